#pragma once
// engine/backend/AudioDevice.h — sound output: an SDL audio device pulling the engine's mixer.
//
// What it is for: while it is open the mixer is in device mode (AudioMixer::SetOutputMode) and
// the device's own thread renders AudioMixer::Instance().Mix() at 48 kHz stereo float, one block
// at a time; every block is reported to the DeviceClock given at Open, so the engine's time
// follows the device. Closing it puts the mixer back into headless mode.
//
// Threads: Open, SetPaused and the destructor on the main thread; the mixing runs on SDL's
// audio thread (the mixer is made for that).
//
// Failure: Open returns null and logs "[backend] cannot open audio device: ..." when there is no
// sound device; the game then runs silent with the mixer advancing with the frames.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace engine::backend {

class DeviceClock;

class AudioDevice {
public:
    // Opens the default output device; `clock` may be null. Null (logged) on failure.
    static std::unique_ptr<AudioDevice> Open(DeviceClock* clock, int bufferFrames = 512);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Stops (true) or restarts (false) the pulling; the mixer's sources do not move while stopped.
    void SetPaused(bool paused);
    // True while SetPaused(true) holds.
    bool Paused() const { return paused_; }
    // Frames the device has pulled from the mixer so far.
    std::int64_t FramesPulled() const { return framesPulled_.load(std::memory_order_relaxed); }
    // Frames in one block the device pulls.
    int BufferFrames() const { return bufferFrames_; }
    // SDL's name of the audio driver in use ("pulseaudio", "alsa", "dummy", ...).
    const std::string& Driver() const { return driver_; }

private:
    AudioDevice() = default;
    static void Callback(void* self, std::uint8_t* stream, int bytes);

    std::uint32_t device_ = 0;
    DeviceClock* clock_ = nullptr;
    int bufferFrames_ = 0;
    bool paused_ = false;
    std::string driver_;
    std::atomic<std::int64_t> framesPulled_{0};
};

}  // namespace engine::backend
