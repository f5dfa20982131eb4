/*
 * Connects an SDL output device to the engine's mixer. Open sets the mixer's output mode and
 * latency source before it starts the device; from then on SDL's thread runs Callback, which mixes
 * a block and reports its frames to the optional clock. The destructor closes the device first and
 * then returns the mixer to headless mode.
 */
#include "engine/backend/AudioDevice.h"

#include <SDL.h>

#include "engine/audio/AudioMixer.h"
#include "engine/backend/DeviceClock.h"
#include "engine/core/Log.h"

namespace engine::backend {

std::unique_ptr<AudioDevice> AudioDevice::Open(DeviceClock* clock, int bufferFrames) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("[backend] cannot open audio device: SDL audio (") + SDL_GetError() + ")");
        return nullptr;
    }
    std::unique_ptr<AudioDevice> device(new AudioDevice());
    device->clock_ = clock;
    SDL_AudioSpec want{};
    want.freq = AudioMixer::kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = AudioMixer::kChannels;
    want.samples = static_cast<Uint16>(bufferFrames > 0 ? bufferFrames : 512);
    want.callback = &AudioDevice::Callback;
    // SDL keeps this raw pointer; the object lives on the heap, so handing the unique_ptr to the
    // caller does not move it.
    want.userdata = device.get();
    SDL_AudioSpec have{};
    // No allowed changes: SDL converts for the hardware, so the callback always sees our format.
    device->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device->device_ == 0) {
        Log::Warning(std::string("[backend] cannot open audio device: default output (") + SDL_GetError() + ")");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    device->bufferFrames_ = have.samples;
    const char* driver = SDL_GetCurrentAudioDriver();
    device->driver_ = driver != nullptr ? driver : "?";
    AudioMixer::Instance().SetOutputMode(AudioOutputMode::Device);
    // What the sources have rendered is heard a buffer later: the clock knows how much of the
    // last block is still unplayed; without one, half a block is the best guess.
    const double halfBlock = have.samples / 2.0 / AudioMixer::kSampleRate;
    AudioMixer::Instance().SetLatencySource([clock, halfBlock] { return clock != nullptr ? clock->UnplayedSeconds() : halfBlock; });
    // SDL opens devices paused, so no callback runs before the setup above is complete.
    SDL_PauseAudioDevice(device->device_, 0);
    Log::Info("[backend] audio " + device->driver_ + ", " + std::to_string(have.freq) + " Hz, " +
              std::to_string(have.samples) + " frames a block");
    return device;
}

AudioDevice::~AudioDevice() {
    // SDL lets a running callback finish before this returns, so nothing uses this object or the
    // clock from the audio thread afterwards.
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    if (clock_ != nullptr) clock_->SetDeviceRunning(false);
    AudioMixer::Instance().SetLatencySource(nullptr);
    AudioMixer::Instance().SetOutputMode(AudioOutputMode::Headless);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    SDL_PauseAudioDevice(device_, paused ? 1 : 0);
    // Only the stop is reported here; after a restart the clock hears from the device again
    // through Callback.
    if (paused && clock_ != nullptr) clock_->SetDeviceRunning(false);
}

void AudioDevice::Callback(void* self, std::uint8_t* stream, int bytes) {
    auto* device = static_cast<AudioDevice*>(self);
    // Bytes to stereo float frames: 4096 bytes / 8 = 512.
    const int frames = bytes / static_cast<int>(sizeof(float) * AudioMixer::kChannels);
    AudioMixer::Instance().Mix(reinterpret_cast<float*>(stream), frames);
    // Relaxed order is enough, as the counter guards no other data.
    device->framesPulled_.fetch_add(frames, std::memory_order_relaxed);
    if (device->clock_ != nullptr) device->clock_->OnDeviceFrames(frames, AudioMixer::kSampleRate);
}

}  // namespace engine::backend
