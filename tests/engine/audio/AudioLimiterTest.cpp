// The mixer's output limiter: a song mastered to -1 dBFS with full-scale hits over it stays
// within full scale, and what is quiet enough passes untouched.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioPlayer.h"

#include "tests/engine/audio/AudioTestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace engine {
namespace {

constexpr double kMinus1dB = 0.891250938;  // -1 dBFS

std::shared_ptr<AudioClip> SineClip(const test::Tone& tone) {
    std::shared_ptr<AudioClip> clip = AudioClip::Create("sine", tone.frames, tone.channels, tone.frequency);
    const std::vector<float> data = test::SineSamples(tone);
    clip->SetData(data.data(), tone.frames, 0);
    return clip;
}

// A hit: a decaying 1 kHz burst peaking at -1 dBFS, a tenth of a second long.
std::shared_ptr<AudioClip> HitClip() {
    constexpr int frames = AudioMixer::kSampleRate / 10;
    std::shared_ptr<AudioClip> clip = AudioClip::Create("hit", frames, 2, AudioMixer::kSampleRate);
    std::vector<float> data(static_cast<std::size_t>(frames) * 2);
    for (int i = 0; i < frames; ++i) {
        const double v = kMinus1dB * std::exp(-i / 1200.0) * std::sin(2.0 * 3.14159265358979 * 1000.0 * i / 48000.0 + 1.2);
        data[2 * static_cast<std::size_t>(i)] = data[2 * static_cast<std::size_t>(i) + 1] = static_cast<float>(v);
    }
    clip->SetData(data.data(), frames, 0);
    return clip;
}

class AudioLimiterTest : public ::testing::Test {
protected:
    void SetUp() override {
        mixer_.SetOutputMode(AudioOutputMode::Headless);
        mixer_.SetMasterVolume(1.0f);
        mixer_.SetLimiterEnabled(true);
    }
    std::vector<float> Mix(int frames) {
        std::vector<float> out(static_cast<std::size_t>(frames) * AudioMixer::kChannels);
        mixer_.Mix(out.data(), frames);
        return out;
    }
    static float Peak(const std::vector<float>& v) {
        float peak = 0.0f;
        for (float s : v) peak = std::max(peak, std::fabs(s));
        return peak;
    }
    AudioMixer& mixer_ = AudioMixer::Instance();
};

TEST_F(AudioLimiterTest, HitsOverTheSongNeverPassFullScale) {
    // The song and the game's eight effect sources, a hit on each every 50 ms so that several
    // sound at once; the peak of the whole mix.
    const auto play = [this](bool limited) {
        mixer_.SetLimiterEnabled(limited);
        AudioPlayer song;
        song.SetClip(SineClip({.frequency = 48000, .channels = 2, .frames = 48000 * 2, .hertz = 220.0, .amplitude = kMinus1dB}));
        song.Play();
        std::vector<std::unique_ptr<AudioPlayer>> effects;
        for (int i = 0; i < 8; ++i) effects.push_back(std::make_unique<AudioPlayer>());
        const std::shared_ptr<AudioClip> hit = HitClip();
        float peak = 0.0f;
        for (int block = 0; block < 30; ++block) {
            AudioPlayer& effect = *effects[static_cast<std::size_t>(block) % effects.size()];
            effect.SetClip(hit);
            effect.SetTime(0.0);
            effect.Play();
            peak = std::max(peak, Peak(Mix(2400)));
        }
        return peak;
    };
    EXPECT_GT(play(false), 1.3f);  // the plain sum goes far past full scale
    const float peak = play(true);
    EXPECT_LE(peak, 1.0f);
    EXPECT_GT(peak, 0.95f);  // bent, not cut down
}

TEST_F(AudioLimiterTest, QuietSamplesPassUnchangedAndTheCurveIsSmoothAndMonotonic) {
    AudioPlayer lone;
    const test::Tone tone{.frequency = 48000, .channels = 2, .frames = 4800, .hertz = 440.0, .amplitude = 0.89};
    lone.SetClip(SineClip(tone));
    lone.Play();
    const std::vector<float> expected = test::SineSamples(tone);
    const std::vector<float> out = Mix(4800);
    ASSERT_EQ(out.size(), expected.size());
    for (std::size_t i = 0; i < out.size(); ++i) ASSERT_EQ(out[i], expected[i]) << i;

    struct Case {
        float in;
        float low;
        float high;
    };
    const Case cases[] = {
        {0.0f, 0.0f, 0.0f},
        {0.5f, 0.5f, 0.5f},
        {-0.891f, -0.891f, -0.891f},  // below the knee: untouched, either sign
        {0.95f, 0.94f, 0.95f},        // just above: bent a little
        {1.0f, 0.96f, 0.99f},
        {-2.0f, -1.0f, -0.99f},
        {1000.0f, 0.99f, 1.0f},
    };
    for (const Case& c : cases) {
        const float y = AudioMixer::Limit(c.in);
        EXPECT_GE(y, c.low) << c.in;
        EXPECT_LE(y, c.high) << c.in;
    }
    float last = 0.0f;
    for (float x = 0.0f; x < 4.0f; x += 0.001f) {
        const float y = AudioMixer::Limit(x);
        ASSERT_GE(y, last) << x;
        ASSERT_LE(y - last, 0.0011f) << x;  // no step: the slope never passes 1
        last = y;
    }
}

}  // namespace
}  // namespace engine
