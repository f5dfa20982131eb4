#pragma once
// src/screens/settings/SettingWndMono.h — the settings window's view: the two slider rows and the
// banner rules, and the slider behaviour used by both rows.
//
// SettingSlider shows its value in a bubble while the handle is pressed and the value changes:
// the bubble shows on pressing the handle and hides 2 s (scaled, summed frame time) after the
// press or the last change, even while the handle is still held. Every value goes to the
// ValueChangeCallback callbacks at once. Main thread only.
//
// Sections: SettingSlider · SettingWndMono

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Task.h"
#include "engine/core/TypeImpl.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "src/ui/EventTriggerListener.h"

namespace screens {

// ---- SettingSlider ----------------------------------------------------------------------------

class SettingSlider : public engine::Component {
    ENGINE_COMPONENT(SettingSlider)
public:
    // Seconds the bubble stays after the press or the last change.
    static constexpr float kBubbleSeconds = 2.0f;

    engine::Ref<engine::ui::Slider> m_slider;
    engine::Ref<engine::ui::Text> m_currentValueTxt;
    engine::Ref<engine::GameObject> m_currentImgGo;
    engine::Ref<engine::GameObject> m_handleGo;
    // Every new value, in the order added.
    ui::Delegate<float> ValueChangeCallback;

    void Awake() override;
    void Start() override;
    // Sets the slider's value; a change runs the change path (text, timer, callbacks).
    void SetOriValue(float value);
    void OnHandleDown();
    void OnValueChanged(float v);
    bool BubbleShown() const { return m_currentImgGo && m_currentImgGo->ActiveSelf(); }
    static void DeclareFields(engine::FieldList<SettingSlider>& f);

private:
    engine::Task BubbleRoutine();

    engine::TaskHandle bubbleTask_;
    float timer_ = 0.0f;
};

// ---- SettingWndMono ---------------------------------------------------------------------------

class SettingWndMono : public engine::Component {
    ENGINE_COMPONENT(SettingWndMono)
public:
    static constexpr int kTopMargin = 15;

    engine::Ref<SettingSlider> m_sensitiveSlider;
    engine::Ref<SettingSlider> m_gameSpeedSlider;
    engine::Ref<engine::ui::VerticalLayoutGroup> m_layoutGroup;

    void Start() override;
    void OnDestroy() override;
    static void DeclareFields(engine::FieldList<SettingWndMono>& f);

    // The callbacks the sliders get: each value is saved at once.
    static void SetSensitivity(float value);
    static void SetGameSpeed(float value);
};

}  // namespace screens
