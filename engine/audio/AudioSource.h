#pragma once
// engine/audio/AudioSource.h — the component through which scene objects play sound.
//
// Owns one AudioPlayer; its declared fields (clip, playOnAwake, loop, volume, pitch, mute) can be
// set in templates. With playOnAwake it starts when first enabled. Deactivating the object pauses
// nothing on its own (as a phone engine does, a disabled source stops); re-enabling with
// playOnAwake plays again. Everything else is the player's API, reached through Player().

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Component {
    ENGINE_COMPONENT(AudioSource)
public:
    AudioSource();
    ~AudioSource() override;

    AudioPlayer& Player() { return *player_; }
    const AudioPlayer& Player() const { return *player_; }

    std::shared_ptr<AudioClip> Clip() const { return player_->Clip(); }
    void SetClip(std::shared_ptr<AudioClip> clip) { player_->SetClip(std::move(clip)); }
    void Play() { player_->Play(); }
    void Stop() { player_->Stop(); }
    void Pause() { player_->Pause(); }
    void UnPause() { player_->UnPause(); }
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f) {
        player_->PlayOneShot(std::move(clip), volumeScale);
    }
    bool IsPlaying() const { return player_->IsPlaying(); }
    bool Loop() const { return player_->Loop(); }
    void SetLoop(bool loop) { player_->SetLoop(loop); }
    float Volume() const { return player_->Volume(); }
    void SetVolume(float volume) { player_->SetVolume(volume); }
    float Pitch() const { return player_->Pitch(); }
    void SetPitch(float pitch) { player_->SetPitch(pitch); }
    bool Mute() const { return player_->Mute(); }
    void SetMute(bool mute) { player_->SetMute(mute); }
    // Play position in seconds of the clip.
    double Time() const { return player_->Time(); }
    void SetTime(double seconds) { player_->SetTime(seconds); }
    // Play position in the clip's own sample frames.
    std::int64_t TimeSamples() const { return player_->TimeSamples(); }
    void SetTimeSamples(std::int64_t frames) { player_->SetTimeSamples(frames); }
    // Magnitudes of one channel of this source's latest output; false (zeros) while silent.
    bool GetSpectrumData(float* out, int size, int channel) const { return player_->GetSpectrumData(out, size, channel); }

    bool playOnAwake = true;

    void OnEnable() override;
    void OnDisable() override;

    static void DeclareFields(FieldList<AudioSource>& f);

private:
    std::unique_ptr<AudioPlayer> player_;
};

}  // namespace engine
