/*
 * Sums the registered sources into interleaved stereo blocks, then applies the master gain and the
 * limiter. Mix and Advance both end in MixLocked, which expects its caller to hold mutex_ because
 * it walks the source list and uses the one shared scratch buffer. The latency callback sits apart
 * under its own lock, so asking for it does not wait for a block.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/audio/internal/Voice.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kBlockFrames = audio_detail::Voice::kBlockFrames;

}  // namespace

AudioMixer& AudioMixer::Instance() {
    static AudioMixer mixer;
    return mixer;
}

// Both buffers hold exactly one block, which is why Advance and MixLocked cut their work into
// pieces of at most kBlockFrames.
AudioMixer::AudioMixer()
    : scratch_(static_cast<std::size_t>(kBlockFrames) * kChannels),
      discard_(static_cast<std::size_t>(kBlockFrames) * kChannels) {}

AudioMixer::~AudioMixer() = default;

float AudioMixer::MasterVolume() const {
    std::lock_guard lock(mutex_);
    return masterVolume_;
}

void AudioMixer::SetMasterVolume(float volume) {
    std::lock_guard lock(mutex_);
    // NaN is tested first because std::clamp would let it through, and it would then spoil every
    // output sample.
    masterVolume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

AudioOutputMode AudioMixer::OutputMode() const {
    std::lock_guard lock(mutex_);
    return mode_;
}

void AudioMixer::SetOutputMode(AudioOutputMode mode) {
    std::lock_guard lock(mutex_);
    mode_ = mode;
    carryFrames_ = 0.0;
}

void AudioMixer::Mix(float* out, int frames) {
    if (!out || frames <= 0) return;
    std::lock_guard lock(mutex_);
    MixLocked(out, frames);
}

void AudioMixer::Advance(double seconds) {
    // Written as a negated comparison so that NaN is refused too.
    if (!(seconds > 0.0) || !std::isfinite(seconds)) return;
    std::lock_guard lock(mutex_);
    if (mode_ != AudioOutputMode::Headless) return;
    // Whole frames now, the remainder (within half a frame) carried: 60 steps of 1/60 s make
    // exactly kSampleRate frames however the sixtieths round.
    carryFrames_ += seconds * kSampleRate;
    // 0.01001 s is 480.48 frames: 480 are mixed and 0.48 carried. The same step again gives
    // 480.96, so 481 are mixed and the carry becomes -0.04.
    const double whole = std::floor(carryFrames_ + 0.5);
    carryFrames_ -= whole;
    for (double left = whole; left > 0.0;) {
        const int n = static_cast<int>(std::min<double>(left, kBlockFrames));
        MixLocked(discard_.data(), n);
        left -= n;
    }
}

double AudioMixer::OutputLatency() const {
    std::lock_guard lock(latencyMutex_);
    if (!latencySource_) return 0.0;
    // Runs under latencyMutex_, so the callback must not call OutputLatency or SetLatencySource.
    // In return, once SetLatencySource has returned, the previous callback is no longer running.
    const double latency = latencySource_();
    return std::isfinite(latency) ? std::max(latency, 0.0) : 0.0;
}

void AudioMixer::SetLatencySource(std::function<double()> source) {
    std::lock_guard lock(latencyMutex_);
    latencySource_ = std::move(source);
}

bool AudioMixer::LimiterEnabled() const {
    std::lock_guard lock(mutex_);
    return limiter_;
}

void AudioMixer::SetLimiterEnabled(bool enabled) {
    std::lock_guard lock(mutex_);
    limiter_ = enabled;
}

float AudioMixer::Limit(float x) {
    const float a = std::fabs(x);
    if (!(a > kLimiterKnee)) return x;  // quiet samples, and NaN, as they are
    // Above the knee the excess is squeezed by tanh into the room left below full scale: the
    // curve meets the straight line at the knee with the same slope and never passes 1.
    constexpr float room = 1.0f - kLimiterKnee;
    // An input of 1.0 exceeds the knee by exactly room, so tanh(1) = 0.762 gives about 0.974; -1.0
    // gives -0.974.
    const float bent = kLimiterKnee + room * std::tanh((a - kLimiterKnee) / room);
    return std::copysign(std::min(bent, 1.0f), x);
}

void AudioMixer::MixLocked(float* out, int frames) {
    std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * kChannels, 0.0f);
    for (int done = 0; done < frames;) {
        const int n = std::min(frames - done, kBlockFrames);
        float* block = out + static_cast<std::ptrdiff_t>(done) * kChannels;
        for (AudioPlayer* source : sources_) source->Render(block, n, scratch_.data());
        // Gain and limiter come after all sources are in the block: the curve is not linear, so
        // limiting each source alone would not bound the sum.
        if (limiter_) {
            for (int i = 0; i < n * kChannels; ++i) block[i] = Limit(block[i] * masterVolume_);
        } else if (masterVolume_ != 1.0f) {
            for (int i = 0; i < n * kChannels; ++i) block[i] *= masterVolume_;
        }
        done += n;
    }
}

void AudioMixer::Register(AudioPlayer* source) {
    std::lock_guard lock(mutex_);
    sources_.push_back(source);
}

void AudioMixer::Unregister(AudioPlayer* source) {
    // Must run before the source is destroyed, as the list holds plain pointers that MixLocked
    // calls through. Taking the lock waits out a block that may be rendering it.
    std::lock_guard lock(mutex_);
    std::erase(sources_, source);
}

}  // namespace engine
