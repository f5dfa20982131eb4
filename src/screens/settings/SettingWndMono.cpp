/*
 * Connects the two slider rows to the saved steering rate and game speed. A slider change goes
 * through OnValueChanged, which updates the text, restarts the bubble's countdown and calls the
 * callbacks that save the value. SettingWndMono::Start attaches those callbacks before it puts the
 * saved values in, and the order matters. The bubble is run by one task per slider, which shares
 * timer_ with the change handler.
 */
#include "src/screens/settings/SettingWndMono.h"

#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "src/core/GameConst.h"
#include "src/screens/prepare/PrepareWnd.h"
#include "src/screens/songs/SongListWnd.h"
#include "src/services/AdsManager.h"

namespace screens {

ENGINE_DEFINE_COMPONENT(SettingSlider, engine::Component)
ENGINE_DEFINE_COMPONENT(SettingWndMono, engine::Component)

// ---- SettingSlider ----------------------------------------------------------------------------

void SettingSlider::Awake() {
    if (engine::ui::Slider* slider = m_slider.Get()) {
        // SetOriValue reaches the text and the callbacks only through this listener, so it has to
        // be attached before a first value is set.
        slider->onValueChanged.AddListener([this](float v) { OnValueChanged(v); }, this);
    }
}

void SettingSlider::Start() {
    if (m_currentImgGo) m_currentImgGo->SetActive(false);
    if (m_handleGo) ui::EventTriggerListener::Get(m_handleGo.Get())->onPointerDown += [this](auto&) { OnHandleDown(); };
}

void SettingSlider::SetOriValue(float value) {
    if (engine::ui::Slider* slider = m_slider.Get()) slider->SetValue(value);
}

void SettingSlider::OnHandleDown() {
    // A second press replaces the running task, so an older one cannot hide the bubble early.
    if (bubbleTask_) bubbleTask_.Stop();
    bubbleTask_ = StartTask(BubbleRoutine());
    if (m_currentImgGo) m_currentImgGo->SetActive(true);
}

void SettingSlider::OnValueChanged(float v) {
    if (engine::ui::Text* text = m_currentValueTxt.Get()) text->SetText(engine::FormatRoundTrip(v));
    // Pushes the hiding back: a change 1.5 s after the press hides the bubble about 3.5 s after
    // the press. With no task running this has no visible effect, since a change alone does not
    // show the bubble.
    timer_ = 0.0f;
    ValueChangeCallback(v);
}

engine::Task SettingSlider::BubbleRoutine() {
    timer_ = 0.0f;
    // timer_ is a member rather than a local so that OnValueChanged can reset it while this task
    // waits for the next frame.
    while (timer_ < kBubbleSeconds) {
        co_await engine::NextFrame();
        timer_ += engine::Time::DeltaTime();
    }
    if (m_currentImgGo) m_currentImgGo->SetActive(false);
    // Empties the handle, so the next press does not try to stop a finished task.
    bubbleTask_ = {};
}

void SettingSlider::DeclareFields(engine::FieldList<SettingSlider>& f) {
    f.Add("m_slider", &SettingSlider::m_slider);
    f.Add("m_currentValueTxt", &SettingSlider::m_currentValueTxt);
    f.Add("m_currentImgGo", &SettingSlider::m_currentImgGo);
    f.Add("m_handleGo", &SettingSlider::m_handleGo);
}

// ---- SettingWndMono ---------------------------------------------------------------------------

void SettingWndMono::Start() {
    if (engine::ui::VerticalLayoutGroup* layout = m_layoutGroup.Get()) {
        engine::ui::RectOffset padding = layout->Padding();
        // The padding is read, changed and written back whole, which keeps the other three sides
        // as the template has them.
        padding.top = kTopMargin;
        layout->SetPadding(padding);
    }
    if (SettingSlider* s = m_sensitiveSlider.Get()) s->ValueChangeCallback += SetSensitivity;
    if (SettingSlider* s = m_gameSpeedSlider.Get()) s->ValueChangeCallback += SetGameSpeed;
    // The callbacks are attached: a saved value outside a slider's range is written back limited.
    if (SettingSlider* s = m_sensitiveSlider.Get()) s->SetOriValue(core::GameConst::RoateRate());
    if (SettingSlider* s = m_gameSpeedSlider.Get()) s->SetOriValue(core::GameConst::GameSpeed());
    if (!PrepareWnd::Exist()) services::AdsManager::Instance().HideBanner();
}

// The song list is tested first and wins when both windows exist. With neither, the banner is left
// alone.
void SettingWndMono::OnDestroy() {
    if (SongListWnd::Exist()) {
        services::AdsManager::Instance().HideBanner();
    } else if (PrepareWnd::Exist() && PrepareWnd::IsVisible() && !PrepareWnd::Instance().IsShowList) {
        services::AdsManager::Instance().ShowBanner();
    }
}

// Static, as is SetGameSpeed, so the slider's callback list holds no pointer to this component.
void SettingWndMono::SetSensitivity(float value) { core::GameConst::SetRoateRate(value); }

void SettingWndMono::SetGameSpeed(float value) { core::GameConst::SetGameSpeed(value); }

void SettingWndMono::DeclareFields(engine::FieldList<SettingWndMono>& f) {
    f.Add("m_sensitiveSlider", &SettingWndMono::m_sensitiveSlider);
    f.Add("m_gameSpeedSlider", &SettingWndMono::m_gameSpeedSlider);
    f.Add("m_layoutGroup", &SettingWndMono::m_layoutGroup);
}

}  // namespace screens
