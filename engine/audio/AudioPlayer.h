#pragma once
// engine/audio/AudioPlayer.h — a player of clips: the thing a scene object makes sound with.
//
// What it is for: plays one clip at a time (Play, Pause, UnPause, Stop, loop, volume, pitch,
// mute, a readable and settable play position), any number of overlapping fire-and-forget
// clips (PlayOneShot), and reports the spectrum of what it sent to the mixer most recently.
//
// Ownership and lifetime: a plain object, owned by whoever made it (an engine component holds one
// as a member). It registers with AudioMixer::Instance() when made and unregisters when
// destroyed; it cannot be copied or moved. It keeps its clips alive while it holds them.
//
// Threads: call it from one thread (the main thread). Each call takes the source's own lock for a
// few field reads or writes; the mixer takes the same lock only while it renders this source, so
// calls are safe, and wait little, while an audio device mixes on its own thread.
//
// Where in the frame: nothing moves between calls on its own. The play position moves when the
// mixer renders: in headless mode during AudioMixer::Advance, once a frame. A clip that runs out
// stops the source (position back to 0) there, unless the source loops.
//
// Units: Time()/SetTime in seconds of the clip; TimeSamples()/SetTimeSamples in the clip's own
// sample frames (a 44.1 kHz clip counts 44 100 a second whatever the output rate).

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

class AudioClip;
class AudioMixer;

namespace audio_detail {
class Voice;
}

class AudioPlayer {
public:
    // Bounds of GetSpectrumData's size (bins); the size must also be a power of two.
    static constexpr int kMinSpectrumSize = 64;
    static constexpr int kMaxSpectrumSize = 8192;

    AudioPlayer();
    ~AudioPlayer();
    AudioPlayer(const AudioPlayer&) = delete;
    AudioPlayer& operator=(const AudioPlayer&) = delete;

    // ---- Clip and transport -------------------------------------------------------------

    std::shared_ptr<AudioClip> Clip() const;
    // A different clip stops the source and rewinds to 0; the same clip changes nothing.
    void SetClip(std::shared_ptr<AudioClip> clip);

    // Plays the clip from the current position (0 unless SetTime moved it or a pause kept it);
    // already playing, it goes on. No clip: nothing happens.
    void Play();
    // Stops the clip and every one-shot and rewinds to 0.
    void Stop();
    // Holds the clip and the one-shots where they are; IsPlaying() turns false.
    void Pause();
    // Resumes after Pause; otherwise nothing happens.
    void UnPause();
    // Plays `clip` once from its start, over whatever else plays, at Volume() * volumeScale.
    // Stop ends it, Pause holds it; it leaves Clip() and Time() alone. A null clip is ignored.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
    // True while the clip plays (not paused) or a one-shot still sounds.
    bool IsPlaying() const;

    // ---- Settings -----------------------------------------------------------------------

    bool Loop() const;
    void SetLoop(bool loop);
    // Gain in [0, 1] (clamped), for the clip and the one-shots.
    float Volume() const;
    void SetVolume(float volume);
    // Playback speed factor (1 = normal; 2 = an octave up and twice as fast), clamped to
    // [kMinPitch, kMaxPitch]. Moves Time() accordingly.
    static constexpr float kMinPitch = 1.0f / 16.0f;
    static constexpr float kMaxPitch = 16.0f;
    float Pitch() const;
    void SetPitch(float pitch);
    // Silences the source; it keeps playing and moving.
    bool Mute() const;
    void SetMute(bool mute);

    // ---- Play position ------------------------------------------------------------------

    // Seconds into the clip; 0 without a clip.
    double Time() const;
    // Clamped to [0, clip length]; ignored without a clip.
    void SetTime(double seconds);
    // Sample frames into the clip (whole frames reached); 0 without a clip.
    std::int64_t TimeSamples() const;
    // Clamped to [0, Samples()]; ignored without a clip.
    void SetTimeSamples(std::int64_t frames);

    // ---- Spectrum -----------------------------------------------------------------------

    // Fills out[0..size) with the magnitudes of frequency bins 0..size-1 (bin k is
    // k * 24000 / size Hz) of one output channel (0 left, 1 right) over the source's last
    // 2 * size output frames, under a Blackman-Harris window. Scaled so that a sine of amplitude
    // A at a bin's centre reads A / 2 in that bin. Includes volume and mute, not the master
    // volume. Zeros and false while the source is not playing; zeros and false (logged) when size
    // is not a power of two in [kMinSpectrumSize, kMaxSpectrumSize] or channel is not 0 or 1.
    bool GetSpectrumData(float* out, int size, int channel) const;

private:
    friend class AudioMixer;

    struct OneShot {
        std::unique_ptr<audio_detail::Voice> voice;
        float scale = 1.0f;
    };

    // Mixer side, called under the mixer's lock; takes the source's own. Adds `frames` output
    // frames of this source to out, using scratch (frames * 2 floats) as its own buffer.
    void Render(float* out, int frames, float* scratch);
    bool IsPlayingLocked() const;
    // A source that starts from silence forgets the output it had before.
    void ForgetHistoryIfSilent();

    AudioMixer& mixer_;
    // Guards everything below against the mixer's thread.
    mutable std::mutex mutex_;
    std::unique_ptr<audio_detail::Voice> main_;
    std::vector<OneShot> oneShots_;
    // The clip is in play (playing, or held by a pause).
    bool clipPlaying_ = false;
    bool paused_ = false;
    bool loop_ = false;
    bool mute_ = false;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;

    // The last output frames, interleaved stereo, as a ring; historyFrames_ counts how many of
    // them belong to the current run of playing (older ones read as silence).
    std::vector<float> history_;
    int historyWrite_ = 0;
    int historyFrames_ = 0;
};

}  // namespace engine
