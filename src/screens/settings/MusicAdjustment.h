#pragma once
// src/screens/settings/MusicAdjustment.h — the audio delay calibration: a looping clip with a
// beat, a play head sweeping down a track in step with it, and a target marker where the beat is
// expected for the current delay.
//
// SliderMusicAdjustmentPanel is the game's panel: a slider sets the delay, a block on the track
// vanishes (vibration, burst) when the play head reaches the marker, and Save, Cancel and Default
// end it. NewMusicAdjustmentPanel is the tap panel: the player taps on the beat, a tap marker
// shows where each tap fell, delay buttons move the target marker and closing saves. Both work on
// one working delay in seconds read from GameState::MusicDelayTime when the component is made;
// nothing is saved while a panel runs. Positions are the markers' vertical anchored positions in
// the track: 0 at the top, -(track height) at the bottom. The loops run on summed frame time.
// Main thread only.
//
// Sections: MusicAdjustmentBlock · shared panel state · SliderMusicAdjustmentPanel ·
// NewMusicAdjustmentPanel

#include <functional>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeImpl.h"
#include "engine/scene3d/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace screens {

// ---- MusicAdjustmentBlock ---------------------------------------------------------------------

class MusicAdjustmentBlock : public engine::Component {
    ENGINE_COMPONENT(MusicAdjustmentBlock)
public:
    engine::Ref<engine::ui::Image> m_img;
    engine::Ref<engine::ParticleSystem> m_effect;

    // Hidden until the first playback starts.
    void Awake() override;
    // Once a playback: hides the block, vibrates (GameConst::Vibrate_Time_Fierce), bursts.
    void Hit();
    // Shows the block again for the next playback.
    void Reshow();
    bool IsHit() const { return hit_; }
    static void DeclareFields(engine::FieldList<MusicAdjustmentBlock>& f);

private:
    bool hit_ = false;
};

// ---- Shared panel state -----------------------------------------------------------------------

// What both panels share: callbacks, the clip and its source, the track's size.
class MusicAdjustmentPanelBase : public engine::Component {
    ENGINE_COMPONENT(MusicAdjustmentPanelBase)
public:
    // `value` in whole hundredths of a second, cut toward zero after a deliberate 0.001 nudge away
    // from zero: 0.2995 reads 0.30 and -0.0004 reads 0 ("+").
    static float CutToHundredths(float value);
    // "+0.30s" / "-0.05s": |value| written over the template text's first characters.
    static std::string DelayText(float value, const std::string& templateText);

    float defaultTime = 0.0f;  // clip time of a delay of zero
    engine::Ref<engine::ui::Text> delayText;
    engine::Ref<engine::ui::RectTransform> line;
    engine::Ref<engine::ui::RectTransform> preLine;
    engine::Ref<engine::ui::RectTransform> viewport;
    engine::Ref<engine::ui::RectTransform> content;
    std::shared_ptr<engine::AudioClip> clip;
    std::string delayTemplate = "0.00";
    // Invoked last when the panel ends (the window's close).
    std::function<void()> closeEvent;

    void Setup(std::function<float()> getDelay, std::function<void(float)> setDelay, std::function<void()> onShow,
               std::function<void()> onClose);
    // Changes the delay by `value` seconds.
    void AddDelay(float value);
    virtual void Close();

    float WorkingDelay() const { return getDelay_ ? getDelay_() : 0.0f; }
    // The template's controls call AddDelay and Close by name.
    static void DeclareMethods(engine::MethodList<MusicAdjustmentPanelBase>& m);
    float PlayTime() const { return playTime_; }
    float ClipLength() const { return clipLength_; }
    engine::AudioSource* Source() const { return source_.Get(); }
    static void DeclareFields(engine::FieldList<MusicAdjustmentPanelBase>& f);

protected:
    virtual void SetClipTime(float nowClipTime);
    virtual void AfterSetup() {}
    void SetY(engine::ui::RectTransform* rect, float y) const;
    float TrackY(float clipTime) const;
    void End();

    std::function<float()> getDelay_;
    std::function<void(float)> setDelay_;
    std::function<void()> onShow_;
    std::function<void()> onClose_;
    engine::Ref<engine::AudioSource> source_;
    float viewportWidth_ = 0.0f;
    float viewportHeight_ = 0.0f;
    float clipLength_ = 0.0f;
    float playTime_ = 0.0f;
};

// ---- SliderMusicAdjustmentPanel ---------------------------------------------------------------

class SliderMusicAdjustmentPanel : public MusicAdjustmentPanelBase {
    ENGINE_COMPONENT(SliderMusicAdjustmentPanel)
public:
    static constexpr float kMinDelay = -0.4f;
    static constexpr float kMaxDelay = 0.6f;
    // The slider's value is the delay plus this.
    static constexpr float kSliderOffset = 0.4f;
    // The marker, and the block's hit, stand this long after defaultTime - delay in the clip.
    static constexpr float kMarkerLead = 1.333f;

    engine::Ref<engine::ui::Slider> delaySlider;
    engine::Ref<MusicAdjustmentBlock> m_MusicAdjustmentBlock;
    float startWait = 1.0f;  // seconds of silence before each playback
    bool CanStart = false;   // set by the window; nothing reads it

    void Awake() override;
    void Update() override;
    void OnSlider();
    void OnSave();
    void OnCancel();
    // Stores 0, also on a tablet (where nothing saved reads as 30 ms).
    void OnSetDefault();
    void Close() override;

    void ApplyDelay(float value);
    float CurrentDelay() const { return currentDelay_; }
    static void DeclareFields(engine::FieldList<SliderMusicAdjustmentPanel>& f);
    // The template's slider calls OnSlider, its buttons OnSave, OnCancel and OnSetDefault.
    static void DeclareMethods(engine::MethodList<SliderMusicAdjustmentPanel>& m);

protected:
    void SetClipTime(float nowClipTime) override;
    void AfterSetup() override;

private:
    void PlaceMarker(float delay);

    float currentDelay_ = 0.0f;
    float waited_ = 0.0f;
    float lastSliderValue_ = -1.0f;
    bool needRestart_ = false;
    bool playing_ = false;
};

// ---- NewMusicAdjustmentPanel ------------------------------------------------------------------

class NewMusicAdjustmentPanel : public MusicAdjustmentPanelBase {
    ENGINE_COMPONENT(NewMusicAdjustmentPanel)
public:
    void Awake() override;
    void Update() override;
    void MarkTap(float nowClipTime);
    void RestartClip();
    bool Playing() const { return playing_; }
    static void DeclareFields(engine::FieldList<NewMusicAdjustmentPanel>& f);

protected:
    void SetClipTime(float nowClipTime) override;

private:
    bool playing_ = false;
    bool startPending_ = false;
};

}  // namespace screens
