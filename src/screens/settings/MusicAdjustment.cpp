/*
 * Keeps a working delay in seconds, loaded from the saved milliseconds in Awake, and shows it as
 * text and as a marker on the track while the clip repeats. The base's Setup stores the callbacks,
 * measures clip and track and then calls the virtual SetClipTime, where a panel turns a clip time
 * back into a delay (defaultTime minus clip time), stores it and moves its marker. Update moves
 * the play head by the summed play time. Setup has to run before Update or AddDelay: until then
 * the callbacks are empty and the clip length is 0. End is the shared way out.
 */
#include "src/screens/settings/MusicAdjustment.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "src/app/GameHelper.h"
#include "src/core/GameConst.h"
#include "src/core/GameLog.h"
#include "src/core/VibrationService.h"
#include "src/data/GameState.h"
#include "src/screens/settings/SettingsStrings.h"

namespace screens {

ENGINE_DEFINE_COMPONENT(MusicAdjustmentBlock, engine::Component)
ENGINE_DEFINE_COMPONENT(MusicAdjustmentPanelBase, engine::Component)
ENGINE_DEFINE_COMPONENT(SliderMusicAdjustmentPanel, MusicAdjustmentPanelBase)
ENGINE_DEFINE_COMPONENT(NewMusicAdjustmentPanel, MusicAdjustmentPanelBase)

namespace {

// The one action the slider panel passes as onClose.
void DoNothing() {}

// Saved milliseconds of a working delay in seconds, truncated toward zero.
int DelayMs(float seconds) { return static_cast<int>(seconds * 1000.0f); }

}  // namespace

// ---- MusicAdjustmentBlock ---------------------------------------------------------------------

void MusicAdjustmentBlock::Awake() {
    if (m_img) m_img->GetGameObject().SetActive(false);
}

// The slider panel calls this on each frame the play head is at or below the marker, so hit_ is
// what keeps the vibration and burst to one per playback until Reshow clears it.
void MusicAdjustmentBlock::Hit() {
    if (hit_) return;
    hit_ = true;
    if (m_img) m_img->GetGameObject().SetActive(false);
    core::VibrationService::Vibrate(core::GameConst::Vibrate_Time_Fierce);
    if (m_effect) m_effect->Play();
}

void MusicAdjustmentBlock::Reshow() {
    if (m_img) m_img->GetGameObject().SetActive(true);
    hit_ = false;
}

void MusicAdjustmentBlock::DeclareFields(engine::FieldList<MusicAdjustmentBlock>& f) {
    f.Add("m_img", &MusicAdjustmentBlock::m_img);
    f.Add("m_effect", &MusicAdjustmentBlock::m_effect);
}

// ---- Shared panel state -----------------------------------------------------------------------

float MusicAdjustmentPanelBase::CutToHundredths(float value) {
    // Nudged 0.001 away from zero before the cut, on purpose: 0.2995 shows as 0.30.
    const float nudged = value > 0.0f ? value + 0.001f : value - 0.001f;
    // Without the nudge a float a hair under 0.29 would cut to 0.28. A small negative value gives
    // minus zero, which still compares >= 0 and so gets the plus sign in DelayText.
    return std::trunc(nudged * 100.0f) / 100.0f;
}

// Digits "0.3" over the template "0.00" give "0.30", so the template supplies the trailing zeros.
// Digits longer than the template are appended: "12.25" overwrites four characters with "12.2",
// then adds the "5".
std::string MusicAdjustmentPanelBase::DelayText(float value, const std::string& templateText) {
    std::string text = templateText;
    const std::string digits = engine::FormatRoundTrip(std::fabs(value));
    text.replace(0, std::min(digits.size(), text.size()), digits.substr(0, std::min(digits.size(), text.size())));
    if (digits.size() > text.size()) text += digits.substr(text.size());
    return (value >= 0.0f ? "+" : "-") + text + "s";
}

void MusicAdjustmentPanelBase::Setup(std::function<float()> getDelay, std::function<void(float)> setDelay,
                                     std::function<void()> onShow, std::function<void()> onClose) {
    getDelay_ = std::move(getDelay);
    setDelay_ = std::move(setDelay);
    onShow_ = std::move(onShow);
    onClose_ = std::move(onClose);
    // A missing clip counts as length 0, which TrackY checks before it divides.
    clipLength_ = clip ? static_cast<float>(clip->Length()) : 0.0f;
    auto* source = GetGameObject().AddComponent<engine::AudioSource>();
    source->SetClip(clip);
    // The source itself would repeat without end; the panels' Update stops it by play time, which
    // keeps sound and play head starting together.
    source->SetLoop(true);
    source_ = source;
    core::GameLog::Warn(str::kLogClipLength, clipLength_);
    if (engine::ui::RectTransform* rect = viewport.Get()) {
        const engine::Rect r = rect->GetRect();
        viewportWidth_ = r.width;
        viewportHeight_ = r.height;
    }
    // Has to follow the callbacks and the measurements above: the override stores through
    // setDelay_ and places the marker with clipLength_ and viewportHeight_. The loaded delay is
    // thereby cut to hundredths at once.
    SetClipTime(defaultTime - WorkingDelay());
    AfterSetup();
}

// Goes through clip time so that one path updates text, delay and marker. With defaultTime 2.0,
// delay 0.10 and value 0.05 it passes 1.85, which SetClipTime reads back as 0.15; a larger delay
// moves the marker up.
void MusicAdjustmentPanelBase::AddDelay(float value) { SetClipTime(defaultTime - (WorkingDelay() + value)); }

void MusicAdjustmentPanelBase::SetClipTime(float) {}

void MusicAdjustmentPanelBase::SetY(engine::ui::RectTransform* rect, float y) const {
    if (rect == nullptr) return;
    engine::Vector2 p = rect->AnchoredPosition();
    p.y = y;
    rect->SetAnchoredPosition(p);
}

// In a 4 s clip on a track 800 high, second 1 lies at -200. A negative time gives a position above
// the track's top.
float MusicAdjustmentPanelBase::TrackY(float clipTime) const {
    return clipLength_ > 0.0f ? -(clipTime / clipLength_) * viewportHeight_ : 0.0f;
}

// onClose_ runs first, so the tap panel has saved before the object is deactivated and the window
// is told to close.
void MusicAdjustmentPanelBase::End() {
    if (onClose_) onClose_();
    GetGameObject().SetActive(false);
    if (closeEvent) closeEvent();
}

void MusicAdjustmentPanelBase::Close() { End(); }

void MusicAdjustmentPanelBase::DeclareFields(engine::FieldList<MusicAdjustmentPanelBase>& f) {
    f.Add("defaultTime", &MusicAdjustmentPanelBase::defaultTime);
    f.Add("delayText", &MusicAdjustmentPanelBase::delayText);
    f.Add("line", &MusicAdjustmentPanelBase::line);
    f.Add("preLine", &MusicAdjustmentPanelBase::preLine);
    f.Add("viewport", &MusicAdjustmentPanelBase::viewport);
    f.Add("content", &MusicAdjustmentPanelBase::content);
    f.Add("clip", &MusicAdjustmentPanelBase::clip);
    f.Add("delayTemplate", &MusicAdjustmentPanelBase::delayTemplate);
}

void MusicAdjustmentPanelBase::DeclareMethods(engine::MethodList<MusicAdjustmentPanelBase>& m) {
    m.Add("AddDelay", &MusicAdjustmentPanelBase::AddDelay).Add("Close", &MusicAdjustmentPanelBase::Close);
}

// ---- SliderMusicAdjustmentPanel ---------------------------------------------------------------

void SliderMusicAdjustmentPanel::Awake() {
    // Both callbacks share this value by pointer, so it outlives Awake. The setter also mirrors it
    // in currentDelay_, which OnSave reads; Setup already calls the setter, so saving without
    // touching the slider stores the loaded delay, clamped and cut.
    auto delay = std::make_shared<float>(static_cast<float>(data::GameState::MusicDelayTime()) / 1000.0f);
    Setup([delay] { return *delay; },
          [this, delay](float d) {
              *delay = d;
              currentDelay_ = d;
          },
          {}, DoNothing);
    app::GameHelper::StopBackMusic();
}

void SliderMusicAdjustmentPanel::AfterSetup() {
    // Ends the -1 state in which OnSlider ignores changes, so it has to come after Setup's own
    // SetClipTime has set the slider.
    if (engine::ui::Slider* slider = delaySlider.Get()) lastSliderValue_ = slider->Value();
}

void SliderMusicAdjustmentPanel::ApplyDelay(float value) {
    const float c = CutToHundredths(std::clamp(value, kMinDelay, kMaxDelay));
    if (engine::ui::Text* text = delayText.Get()) text->SetText(DelayText(c, delayTemplate));
    if (setDelay_) setDelay_(c);
}

void SliderMusicAdjustmentPanel::PlaceMarker(float delay) { SetY(content.Get(), TrackY(defaultTime - delay + kMarkerLead)); }

void SliderMusicAdjustmentPanel::SetClipTime(float nowClipTime) {
    ApplyDelay(defaultTime - nowClipTime);
    SetY(content.Get(), TrackY(nowClipTime + kMarkerLead));
    if (engine::ui::Slider* slider = delaySlider.Get()) slider->SetValue(defaultTime - nowClipTime + kSliderOffset);
}

void SliderMusicAdjustmentPanel::OnSlider() {
    // The slider change made by Setup itself is not the player's.
    if (lastSliderValue_ == -1.0f) return;
    engine::ui::Slider* slider = delaySlider.Get();
    if (slider == nullptr) return;
    // A slider value of 0.75 means a delay of 0.35. The marker is then placed from the stored
    // delay, so it matches the clamped and cut text, not the raw slider position.
    ApplyDelay(slider->Value() - kSliderOffset);
    PlaceMarker(WorkingDelay());
    lastSliderValue_ = slider->Value();
}

// Each playback is a silent wait of startWait, then a restart, then the sweep. While waiting, the
// early return leaves the play head where it was last put.
void SliderMusicAdjustmentPanel::Update() {
    const float dt = engine::Time::DeltaTime();
    if (waited_ < startWait) {
        waited_ += dt;
        return;
    }
    engine::AudioSource* source = source_.Get();
    if (needRestart_) {
        needRestart_ = false;
        if (MusicAdjustmentBlock* block = m_MusicAdjustmentBlock.Get()) block->Reshow();
        if (source != nullptr) source->Play();
    }
    playTime_ += dt;
    if (!playing_) {
        // The first pass only arms the loop: the first playback starts after a second wait.
        needRestart_ = true;
        if (source != nullptr) source->Stop();
        playing_ = true;
        waited_ = 0.0f;
        playTime_ = 0.0f;
        return;
    }
    if (playTime_ >= clipLength_) {
        // A second of silence between two playbacks.
        needRestart_ = true;
        if (source != nullptr) source->Stop();
        waited_ = 0.0f;
        playTime_ = 0.0f;
    }
    SetY(line.Get(), TrackY(playTime_));
    // Positions fall as time passes, so <= means reached or passed; a long frame may jump over the
    // exact spot.
    if (line && content && line->AnchoredPosition().y <= content->AnchoredPosition().y) {
        if (MusicAdjustmentBlock* block = m_MusicAdjustmentBlock.Get()) block->Hit();
    }
}

// A delay of 0.25 is stored as 250. This has to precede End, whose close action saves nothing for
// this panel, which is why Cancel simply ends.
void SliderMusicAdjustmentPanel::OnSave() {
    data::GameState::SetMusicDelayTime(DelayMs(currentDelay_));
    End();
}

void SliderMusicAdjustmentPanel::OnCancel() { End(); }

void SliderMusicAdjustmentPanel::OnSetDefault() {
    data::GameState::SetMusicDelayTime(0);
    End();
}

void SliderMusicAdjustmentPanel::Close() { End(); }

void SliderMusicAdjustmentPanel::DeclareFields(engine::FieldList<SliderMusicAdjustmentPanel>& f) {
    f.Add("delaySlider", &SliderMusicAdjustmentPanel::delaySlider);
    f.Add("m_MusicAdjustmentBlock", &SliderMusicAdjustmentPanel::m_MusicAdjustmentBlock);
    f.Add("startWait", &SliderMusicAdjustmentPanel::startWait);
}

void SliderMusicAdjustmentPanel::DeclareMethods(engine::MethodList<SliderMusicAdjustmentPanel>& m) {
    m.Add("OnSlider", &SliderMusicAdjustmentPanel::OnSlider)
        .Add("OnSave", &SliderMusicAdjustmentPanel::OnSave)
        .Add("OnCancel", &SliderMusicAdjustmentPanel::OnCancel)
        .Add("OnSetDefault", &SliderMusicAdjustmentPanel::OnSetDefault);
}

// ---- NewMusicAdjustmentPanel ------------------------------------------------------------------

void NewMusicAdjustmentPanel::Awake() {
    auto delay = std::make_shared<float>(static_cast<float>(data::GameState::MusicDelayTime()) / 1000.0f);
    // The close action holds its own share of the delay and saves it, so each way through End
    // stores the current value.
    Setup([delay] { return *delay; }, [delay](float d) { *delay = d; }, {},
          [delay] { data::GameState::SetMusicDelayTime(DelayMs(*delay)); });
    app::GameHelper::StopBackMusic();
}

void NewMusicAdjustmentPanel::SetClipTime(float nowClipTime) {
    const float c = CutToHundredths(defaultTime - nowClipTime);
    if (engine::ui::Text* text = delayText.Get()) text->SetText(DelayText(c, delayTemplate));
    if (setDelay_) setDelay_(c);
    SetY(content.Get(), TrackY(nowClipTime));
}

// Setting the play time to -1 gives a one-second lead-in during which the play head comes down
// from above the track.
void NewMusicAdjustmentPanel::RestartClip() {
    if (engine::AudioSource* source = source_.Get()) source->Stop();
    playTime_ = -1.0f;
    // The source starts a second later, when the play time reaches 0: play time is the clip's.
    startPending_ = true;
    playing_ = true;
}

// Rounds the tap the way SetClipTime rounds the delay, so both markers compare in the same steps:
// with defaultTime 2.0, a tap at 1.75 gives 0.25 and is drawn at 1.75. The working delay is not
// changed.
void NewMusicAdjustmentPanel::MarkTap(float nowClipTime) {
    const float c = CutToHundredths(defaultTime - nowClipTime);
    SetY(preLine.Get(), TrackY(defaultTime - c));
}

void NewMusicAdjustmentPanel::Update() {
    playTime_ += engine::Time::DeltaTime();
    if (startPending_ && playTime_ >= 0.0f) {
        startPending_ = false;
        if (engine::AudioSource* source = source_.Get()) source->Play();
    }
    if (playing_) {
        if (playTime_ > clipLength_) RestartClip();
        SetY(line.Get(), TrackY(playTime_));
    } else {
        RestartClip();
    }
    // Only the frame in which the first touch begins counts. A touch while the UI has a selected
    // object, such as a delay button, is not taken as a tap on the beat.
    if (engine::Input::TouchCount() > 0 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Began) {
        engine::ui::EventSystem* events = engine::ui::EventSystem::Current();
        if (events == nullptr || events->CurrentSelectedGameObject() == nullptr) MarkTap(playTime_);
    }
}

void NewMusicAdjustmentPanel::DeclareFields(engine::FieldList<NewMusicAdjustmentPanel>&) {}

}  // namespace screens
