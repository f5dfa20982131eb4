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
    if (!(seconds > 0.0) || !std::isfinite(seconds)) return;
    std::lock_guard lock(mutex_);
    if (mode_ != AudioOutputMode::Headless) return;
    // Whole frames now, the remainder (within half a frame) carried: 60 steps of 1/60 s make
    // exactly kSampleRate frames however the sixtieths round.
    carryFrames_ += seconds * kSampleRate;
    const double whole = std::floor(carryFrames_ + 0.5);
    carryFrames_ -= whole;
    for (double left = whole; left > 0.0;) {
        const int n = static_cast<int>(std::min<double>(left, kBlockFrames));
        MixLocked(discard_.data(), n);
        left -= n;
    }
}

void AudioMixer::MixLocked(float* out, int frames) {
    std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * kChannels, 0.0f);
    for (int done = 0; done < frames;) {
        const int n = std::min(frames - done, kBlockFrames);
        float* block = out + static_cast<std::ptrdiff_t>(done) * kChannels;
        for (AudioPlayer* source : sources_) source->Render(block, n, scratch_.data());
        if (masterVolume_ != 1.0f) {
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
    std::lock_guard lock(mutex_);
    std::erase(sources_, source);
}

}  // namespace engine
