/*
 * Mixes one main clip and overlapping one-shots into the mixer's buffer. The control methods
 * change state under mutex_, while sound is made in Render, which gathers the voices in scratch,
 * adds that to out and copies the block into the history_ ring. GetSpectrumData later reads the
 * newest frames of that ring, so it reports what was rendered, not what is about to play. Clips
 * are opened for streaming before the lock is taken, so a slow open does not hold up Render.
 */
#include "engine/audio/AudioPlayer.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/internal/Spectrum.h"
#include "engine/audio/internal/Voice.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <string>

namespace engine {
namespace {

using audio_detail::SoundFile;
using audio_detail::Voice;

// Enough output for the largest spectrum: 2 * kMaxSpectrumSize frames.
constexpr int kHistoryFrames = 2 * AudioPlayer::kMaxSpectrumSize;

}  // namespace

AudioPlayer::AudioPlayer()
    : mixer_(AudioMixer::Instance()), main_(std::make_unique<Voice>()),
      history_(static_cast<std::size_t>(kHistoryFrames) * 2, 0.0f) {
    // Registering comes after the initializer list, so the voice and the ring already exist if the
    // mixer's thread calls Render at once.
    mixer_.Register(this);
}

// The body runs before members are destroyed, so mutex_, main_ and history_ are still intact while
// the mixer lets go of this player.
AudioPlayer::~AudioPlayer() { mixer_.Unregister(this); }

// ---- Clip and transport ---------------------------------------------------------------------

std::shared_ptr<AudioClip> AudioPlayer::Clip() const {
    std::lock_guard lock(mutex_);
    return main_->Clip();
}

void AudioPlayer::SetClip(std::shared_ptr<AudioClip> clip) {
    std::unique_ptr<SoundFile> stream;
    {
        std::lock_guard lock(mutex_);
        if (main_->Clip() == clip) return;
    }
    if (clip) stream = audio_detail::OpenStream(*clip);
    // Freed after the lock is released: closing a file or dropping a large clip takes a while.
    std::shared_ptr<AudioClip> oldClip;
    std::unique_ptr<SoundFile> oldStream;
    // Declared after the two old owners: locals are destroyed in reverse order, so the mutex is
    // released before they are.
    std::lock_guard lock(mutex_);
    main_->SetClip(std::move(clip), std::move(stream), AudioMixer::kSampleRate, &oldClip, &oldStream);
    // One-shots stay in play, and paused_ keeps its value until Play, Stop or UnPause clears it.
    clipPlaying_ = false;
}

void AudioPlayer::Play() {
    std::lock_guard lock(mutex_);
    if (!main_->Clip()) return;
    // Must come before clipPlaying_ is set; after that the player no longer counts as silent and
    // the old history would stay.
    ForgetHistoryIfSilent();
    clipPlaying_ = true;
    paused_ = false;
}

void AudioPlayer::Stop() {
    std::vector<OneShot> dropped;
    std::lock_guard lock(mutex_);
    clipPlaying_ = false;
    paused_ = false;
    main_->SetPosition(0.0);
    dropped.swap(oneShots_);
}

void AudioPlayer::Pause() {
    std::lock_guard lock(mutex_);
    // Ignored when nothing plays, so this call cannot leave a pause behind that would hold a
    // one-shot started later.
    if (IsPlayingLocked()) paused_ = true;
}

void AudioPlayer::UnPause() {
    std::lock_guard lock(mutex_);
    paused_ = false;
}

void AudioPlayer::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip) return;
    auto voice = std::make_unique<Voice>();
    std::unique_ptr<SoundFile> stream = audio_detail::OpenStream(*clip);
    std::shared_ptr<AudioClip> none;
    std::unique_ptr<SoundFile> noStream;
    voice->SetClip(std::move(clip), std::move(stream), AudioMixer::kSampleRate, &none, &noStream);
    std::lock_guard lock(mutex_);
    ForgetHistoryIfSilent();
    // A negative scale becomes 0: the one-shot runs silently instead of with its waveform
    // inverted.
    oneShots_.push_back({std::move(voice), std::max(volumeScale, 0.0f)});
}

bool AudioPlayer::IsPlaying() const {
    std::lock_guard lock(mutex_);
    return IsPlayingLocked();
}

bool AudioPlayer::IsPlayingLocked() const { return !paused_ && (clipPlaying_ || !oneShots_.empty()); }

// Tests the raw state, not IsPlayingLocked, so a paused player keeps its history. Resetting the
// count is enough, because GetSpectrumData puts zeros in place of frames beyond it.
void AudioPlayer::ForgetHistoryIfSilent() {
    if (!clipPlaying_ && oneShots_.empty()) historyFrames_ = 0;
}

// ---- Settings -------------------------------------------------------------------------------

bool AudioPlayer::Loop() const {
    std::lock_guard lock(mutex_);
    return loop_;
}

void AudioPlayer::SetLoop(bool loop) {
    std::lock_guard lock(mutex_);
    loop_ = loop;
}

float AudioPlayer::Volume() const {
    std::lock_guard lock(mutex_);
    return volume_;
}

void AudioPlayer::SetVolume(float volume) {
    std::lock_guard lock(mutex_);
    // NaN needs its own test because its comparisons are false, so std::clamp would pass it on
    // into the mix.
    volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

float AudioPlayer::Pitch() const {
    std::lock_guard lock(mutex_);
    return pitch_;
}

void AudioPlayer::SetPitch(float pitch) {
    std::lock_guard lock(mutex_);
    pitch_ = std::isnan(pitch) ? 1.0f : std::clamp(pitch, kMinPitch, kMaxPitch);
}

bool AudioPlayer::Mute() const {
    std::lock_guard lock(mutex_);
    return mute_;
}

void AudioPlayer::SetMute(bool mute) {
    std::lock_guard lock(mutex_);
    mute_ = mute;
}

// ---- Play position --------------------------------------------------------------------------

double AudioPlayer::Time() const {
    std::lock_guard lock(mutex_);
    const std::shared_ptr<AudioClip>& clip = main_->Clip();
    // Position counts the clip's frames, so its own rate applies: frame 22050 of a 44100 Hz clip
    // is 0.5 s.
    return clip ? main_->Position() / clip->Frequency() : 0.0;
}

void AudioPlayer::SetTime(double seconds) {
    std::lock_guard lock(mutex_);
    const std::shared_ptr<AudioClip>& clip = main_->Clip();
    if (clip && !std::isnan(seconds)) main_->SetPosition(seconds * clip->Frequency());
}

std::int64_t AudioPlayer::TimeSamples() const {
    std::lock_guard lock(mutex_);
    // The small allowance keeps a resampled position that lands a hair under a whole frame
    // (44100 / 48000 steps are not exact in binary) on that frame.
    return static_cast<std::int64_t>(std::floor(main_->Position() + 1e-6));
}

void AudioPlayer::SetTimeSamples(std::int64_t frames) {
    std::lock_guard lock(mutex_);
    if (main_->Clip()) main_->SetPosition(static_cast<double>(frames));
}

// ---- Spectrum -------------------------------------------------------------------------------

bool AudioPlayer::GetSpectrumData(float* out, int size, int channel) const {
    if (!out || size <= 0) {
        Log::Error("[audio] bad spectrum request: " + std::to_string(size) + " bins (no buffer)");
        return false;
    }
    // Clearing before the remaining checks means that each later false return leaves zeros in the
    // buffer.
    std::fill(out, out + size, 0.0f);
    if (size < kMinSpectrumSize || size > kMaxSpectrumSize || !std::has_single_bit(static_cast<unsigned>(size)) ||
        channel < 0 || channel > 1) {
        Log::Error("[audio] bad spectrum request: " + std::to_string(size) + " bins, channel " +
                   std::to_string(channel) + " (a power of two from 64 to 8192, channel 0 or 1)");
        return false;
    }
    const int n = 2 * size;
    thread_local std::vector<float> samples;
    samples.resize(static_cast<std::size_t>(n));
    {
        // The lock covers the copy alone; the transform runs after this block, so Render does not
        // wait for it.
        std::lock_guard lock(mutex_);
        if (!IsPlayingLocked()) return false;
        const int available = std::min(historyFrames_, n);
        const int silent = n - available;
        std::fill(samples.begin(), samples.begin() + silent, 0.0f);
        // The newest `available` frames end at historyWrite_, in at most two runs of the ring.
        const int start = (historyWrite_ - available + kHistoryFrames) % kHistoryFrames;
        // With 16384 ring frames, historyWrite_ at 100 and 2048 available, start is 14436: 1948
        // frames come from the ring's end and 100 from its beginning.
        const int firstRun = std::min(available, kHistoryFrames - start);
        const float* ring = history_.data() + channel;
        float* to = samples.data() + silent;
        for (int i = 0; i < firstRun; ++i) to[i] = ring[2 * (start + i)];
        for (int i = firstRun; i < available; ++i) to[i] = ring[2 * (i - firstRun)];
    }
    audio_detail::WindowedSpectrum(samples.data(), size, out);
    return true;
}

// ---- Mixer side -----------------------------------------------------------------------------

void AudioPlayer::Render(float* out, int frames, float* scratch) {
    std::lock_guard lock(mutex_);
    if (!IsPlayingLocked()) return;
    std::fill(scratch, scratch + 2 * frames, 0.0f);
    // Mute is a gain of 0, not a skipped render, so positions still advance and clips still run
    // out.
    const float gain = mute_ ? 0.0f : volume_;
    // False means the clip has ended. Whatever the voice put in scratch before that is still mixed
    // below.
    if (clipPlaying_ && !main_->Render(scratch, frames, gain, pitch_, loop_, AudioMixer::kSampleRate)) {
        clipPlaying_ = false;
        main_->SetPosition(0.0);
    }
    // The index moves on only when the shot stays; erase shifts the next one into slot i, and
    // stepping as well would skip it for this block.
    for (std::size_t i = 0; i < oneShots_.size();) {
        OneShot& shot = oneShots_[i];
        if (shot.voice->Render(scratch, frames, gain * shot.scale, pitch_, false, AudioMixer::kSampleRate)) {
            ++i;
        } else {
            oneShots_.erase(oneShots_.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    for (int i = 0; i < 2 * frames; ++i) out[i] += scratch[i];

    // Keep the block for the spectrum, wrapping around the ring.
    const int kept = std::min(frames, kHistoryFrames);
    // A block longer than the ring keeps just its last kHistoryFrames frames.
    const float* from = scratch + 2 * (frames - kept);
    // With historyWrite_ at 16000 and 512 frames kept, 384 fill the ring's end, 128 go to its
    // beginning, and the next write starts at 128.
    const int first = std::min(kept, kHistoryFrames - historyWrite_);
    std::copy(from, from + 2 * first, history_.begin() + 2 * historyWrite_);
    std::copy(from + 2 * first, from + 2 * kept, history_.begin());
    historyWrite_ = (historyWrite_ + kept) % kHistoryFrames;
    historyFrames_ = std::min(historyFrames_ + kept, kHistoryFrames);
}

}  // namespace engine
