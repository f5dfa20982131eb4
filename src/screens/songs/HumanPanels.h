#pragma once
// src/screens/songs/HumanPanels.h — the character panels of the song list's view and of the
// preparation window.
//
// HumanTabPanel: two toggles, woman (3001) and man (3020). Turning one on switches the model;
// the man is locked until a rewarded advert pays, and a marker on his toggle says so. One frame
// after every enable the toggles follow the actor on show.
// HumanUnlockPanel: a button that unlocks actor 3025 by a rewarded advert, and a head whose
// (shared) material blinks between a neutral look (2 s) and a preset look (1 s) while the actor
// is locked and the panel is enabled. The panel hides itself when it starts; the layout shows it.
//
// The advert rewards reach a panel through weak handles: a reward that lands after its panel is
// gone does nothing. Main thread only.

#include <array>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/core/TypeImpl.h"
#include "engine/scene3d/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace screens {

class HumanUnlockPanel : public engine::Component {
    ENGINE_COMPONENT(HumanUnlockPanel)
public:
    static constexpr int kActorId = 3025;
    static constexpr float kNeutralSeconds = 2.0f;
    static constexpr float kPresetSeconds = 1.0f;
    // The preset look's values of the seven head properties (the neutral look is all 0).
    static constexpr std::array<float, 7> kPresetLook = {-0.03f, 0.12f, 0.81f, 8.47f, 1.48f, 1.0f, 1.17f};

    engine::Ref<engine::ui::Button> HumanManBtn;
    engine::Ref<engine::MeshRenderer> m_headMeshRender;
    static void DeclareFields(engine::FieldList<HumanUnlockPanel>& f);

    void SetHumanBtnActive(bool active);
    // Hides the button; while actor 3025 is locked starts the blink and binds the button.
    void RefreshHumanBtn();
    void ResetHead();
    void PresetHead();
    void OnClickHumanMan();
    void OnHumanManRewarded();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void WriteHead(const std::array<float, 7>& values);
    engine::Task RefreshRoutine();
    engine::Task PresetHeadRoutine();
    engine::Task ResetHeadRoutine();
    void RunBlink(engine::Task task);

    engine::WaitForSeconds waitPreset_{kPresetSeconds};
    engine::WaitForSeconds waitNeutral_{kNeutralSeconds};
    engine::TaskHandle refreshTask_;
    engine::TaskHandle blinkTask_;
};

class HumanTabPanel : public engine::Component {
    ENGINE_COMPONENT(HumanTabPanel)
public:
    static constexpr int kWomanId = 3001;
    static constexpr int kManId = 3020;
    // How far the toggles move right on a wide screen: beside the song list, elsewhere.
    static constexpr float kPadShiftSongList = 195.0f;
    static constexpr float kPadShiftOther = 130.0f;

    engine::Ref<engine::ui::Toggle> HumanWomanToggle;
    engine::Ref<engine::ui::Toggle> HumanManToggle;
    engine::Ref<engine::ui::RectTransform> m_HumanWomanToggleRts;
    engine::Ref<engine::ui::RectTransform> m_HumanManToggleRts;
    engine::Ref<engine::GameObject> m_humanManAdGo;
    engine::Ref<engine::ui::Text> m_manNameTxt;
    engine::Ref<engine::ui::Text> m_womanNameTxt;
    engine::Ref<engine::GameObject> m_manSelectGo;
    engine::Ref<engine::GameObject> m_manUnSelectGo;
    engine::Ref<engine::GameObject> m_womanSelectGo;
    engine::Ref<engine::GameObject> m_womanUnSelectGo;
    static void DeclareFields(engine::FieldList<HumanTabPanel>& f);

    void RefreshManAdMark();
    void ShowManSelected();
    void OnWomanToggle(bool on);
    void OnManToggle(bool on);
    void OnManAdvertRewarded();

    void Start() override;
    void OnEnable() override;

private:
    engine::Task SelectTabRoutine();
};

// Marks the object that holds level items; no behaviour.
class LevelItemContainer : public engine::Component {
    ENGINE_COMPONENT(LevelItemContainer)
};

}  // namespace screens
