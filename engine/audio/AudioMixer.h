#pragma once
// engine/audio/AudioMixer.h — the software mixer every AudioPlayer plays through.
//
// What it is for: one global mixer (AudioMixer::Instance()) renders every playing source into a
// 48 kHz interleaved stereo float stream. Each clip is resampled from its own rate (exact frame
// stepping when the rate is 48 kHz and the pitch 1, libsamplerate otherwise) and scaled by its
// source's volume, then the sum by MasterVolume(), then through a soft-knee limiter
// (kLimiterKnee) so that no sum of full-scale sounds passes full scale.
//
// Where in the frame its work happens: in one of two modes.
//  - Headless (the default, and every test): nothing plays by itself. The engine calls
//    Advance(unscaled frame time) once a frame; it mixes exactly as many frames as that much
//    time holds (rounded, with the remainder carried, so no drift builds up) and discards them.
//    Sources' play positions therefore move in step with the frames the engine steps.
//  - Device: an audio device pulls Mix() from its own thread; Advance does nothing.
//
// Threads: Mix may run on an audio thread while the main thread changes sources. Mix holds the
// mixer's lock for the block it renders and, in turn, each source's own lock while it renders
// that source; a source's calls take only their own lock, for a few field reads or writes, so
// the main thread waits at most for one source's share of a block (tens of microseconds when
// it resamples, far less when it does not). Making or destroying a source, and writing samples
// into a clip (AudioClip::SetData), wait for the block in progress. Opening a streamed clip's
// file happens outside every lock, on the caller's thread. Lock order: mixer, then source.
//
// Ownership: sources register themselves when made and unregister when destroyed; the mixer
// never owns a source.

#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class AudioPlayer;

enum class AudioOutputMode {
    Headless,  // Advance mixes and discards
    Device,    // an audio device calls Mix; Advance does nothing
};

class AudioMixer {
public:
    static constexpr int kSampleRate = 48000;  // output frames per second
    static constexpr int kChannels = 2;        // interleaved left, right

    static AudioMixer& Instance();

    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // ---- Output -------------------------------------------------------------------------

    // Gain applied to the sum of all sources, clamped to [0, 1].
    float MasterVolume() const;
    void SetMasterVolume(float volume);

    AudioOutputMode OutputMode() const;
    // Switching drops the part of a frame Advance had carried.
    void SetOutputMode(AudioOutputMode mode);

    // Renders `frames` frames (frames * kChannels floats) of every playing source into out,
    // overwriting it, and moves the sources on. Any thread; see the threads note above.
    void Mix(float* out, int frames);

    // Seconds of output already mixed that the listener has not heard yet: how far the sources'
    // play positions run ahead of the sound (the device's buffer). 0 headless, where nothing is
    // heard; in device mode whatever the device installed (SetLatencySource) reports, never below 0.
    double OutputLatency() const;
    // Installed by the audio device while it is open; an empty function removes it.
    void SetLatencySource(std::function<double()> source);

    // Soft knee of the output limiter: samples up to this magnitude (-1 dBFS) pass unchanged;
    // above it they bend smoothly towards full scale, which no output sample passes. Music is
    // mastered to -1 dBFS and so are the hit sounds: their sum would clip without it.
    static constexpr float kLimiterKnee = 0.891251f;
    // The limiter's curve for one sample.
    static float Limit(float sample);
    // On by default; off, the output is the plain sum (for analysis of samples beyond full scale).
    bool LimiterEnabled() const;
    void SetLimiterEnabled(bool enabled);

    // Headless only: mixes round(carry + seconds * kSampleRate) frames and discards them, keeping
    // the rounding remainder for the next call. Zero, negative or non-finite time mixes nothing.
    void Advance(double seconds);

private:
    friend class AudioPlayer;
    friend class AudioClip;

    AudioMixer();
    ~AudioMixer();

    std::mutex& Mutex() const { return mutex_; }
    void Register(AudioPlayer* source);
    void Unregister(AudioPlayer* source);
    void MixLocked(float* out, int frames);

    mutable std::mutex mutex_;
    std::vector<AudioPlayer*> sources_;
    std::vector<float> scratch_;
    std::vector<float> discard_;
    float masterVolume_ = 1.0f;
    bool limiter_ = true;
    AudioOutputMode mode_ = AudioOutputMode::Headless;
    double carryFrames_ = 0.0;
    // Guarded by its own lock: the main thread asks while the device thread mixes.
    mutable std::mutex latencyMutex_;
    std::function<double()> latencySource_;
};

}  // namespace engine
