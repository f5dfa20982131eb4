/*
 * Ties a player to a component's life: enabling can start the clip, disabling stops all its sound,
 * and most declared fields go through the player's setters.
 */
#include "engine/audio/AudioSource.h"

#include "engine/core/TypeImpl.h"

namespace engine {

ENGINE_DEFINE_COMPONENT(AudioSource, Component)

AudioSource::AudioSource() : player_(std::make_unique<AudioPlayer>()) {}
AudioSource::~AudioSource() = default;

void AudioSource::OnEnable() {
    if (playOnAwake && player_->Clip()) player_->Play();
}

void AudioSource::OnDisable() { player_->Stop(); }

// playOnAwake is a plain member read in OnEnable; the others are properties, so loaded values get
// the same clamping as calls.
void AudioSource::DeclareFields(FieldList<AudioSource>& f) {
    f.AddProperty("clip", &AudioSource::Clip, &AudioSource::SetClip);
    f.Add("playOnAwake", &AudioSource::playOnAwake);
    f.AddProperty("loop", &AudioSource::Loop, &AudioSource::SetLoop);
    f.AddProperty("volume", &AudioSource::Volume, &AudioSource::SetVolume);
    f.AddProperty("pitch", &AudioSource::Pitch, &AudioSource::SetPitch);
    f.AddProperty("mute", &AudioSource::Mute, &AudioSource::SetMute);
}

}  // namespace engine
