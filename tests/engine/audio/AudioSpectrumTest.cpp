#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Log.h"

#include "tests/engine/audio/AudioTestFiles.h"
#include "tests/support/ExpectedErrors.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace engine {
namespace {

using test::Tone;

// Output rate / (2 * bins): the width of one spectrum bin in Hz.
double BinHertz(int bins) { return AudioMixer::kSampleRate / (2.0 * bins); }

// A stereo clip with a sine on the left and silence on the right.
std::shared_ptr<AudioClip> LeftSine(double hertz, double amplitude) {
    const Tone tone{.frequency = 48000, .channels = 1, .frames = 48000, .hertz = hertz, .amplitude = amplitude};
    const std::vector<float> mono = test::SineSamples(tone);
    std::vector<float> stereo(mono.size() * 2, 0.0f);
    for (std::size_t i = 0; i < mono.size(); ++i) stereo[2 * i] = mono[i];
    std::shared_ptr<AudioClip> clip = AudioClip::Create("left", tone.frames, 2, 48000);
    clip->SetData(stereo.data(), tone.frames, 0);
    return clip;
}

class AudioSpectrumTest : public ::testing::Test {
protected:
    void SetUp() override {
        AudioMixer::Instance().SetOutputMode(AudioOutputMode::Headless);
        AudioMixer::Instance().SetMasterVolume(1.0f);
    }
};

// The normal path: a playing sine shows as a peak in its bin.
TEST_F(AudioSpectrumTest, SinePeaksInItsBin) {
    AudioPlayer source;
    source.SetClip(LeftSine(40 * BinHertz(512), 1.0));
    source.Play();
    AudioMixer::Instance().Advance(0.1);

    std::vector<float> spectrum(512);
    ASSERT_TRUE(source.GetSpectrumData(spectrum.data(), 512, 0));
    EXPECT_EQ(std::max_element(spectrum.begin(), spectrum.end()) - spectrum.begin(), 40);
    EXPECT_NEAR(spectrum[40], 0.5f, 0.005f);
}

// Across sizes: the peak's bin and height, little leakage past the window's main lobe, and a
// silent right channel.
TEST_F(AudioSpectrumTest, ScaleAndLeakageHoldForEverySize) {
    struct Case {
        int bins;
        int peakBin;
        double amplitude;
    };
    for (const Case c : {Case{64, 5, 1.0}, Case{256, 100, 0.5}, Case{1024, 300, 0.25}, Case{8192, 1234, 1.0}}) {
        AudioPlayer source;
        source.SetClip(LeftSine(c.peakBin * BinHertz(c.bins), c.amplitude));
        source.SetLoop(true);
        source.Play();
        AudioMixer::Instance().Advance(0.4);

        std::vector<float> left(static_cast<std::size_t>(c.bins)), right(left.size());
        ASSERT_TRUE(source.GetSpectrumData(left.data(), c.bins, 0));
        ASSERT_TRUE(source.GetSpectrumData(right.data(), c.bins, 1));
        EXPECT_NEAR(left[static_cast<std::size_t>(c.peakBin)], c.amplitude / 2, c.amplitude * 0.01) << c.bins;
        for (int k = 0; k < c.bins; ++k) {
            if (std::abs(k - c.peakBin) > 4) {
                ASSERT_LT(left[static_cast<std::size_t>(k)], 1e-3 * c.amplitude) << c.bins << " bin " << k;
            }
            ASSERT_EQ(right[static_cast<std::size_t>(k)], 0.0f) << c.bins << " bin " << k;
        }
    }
}

// The spectrum is of what the source sends: volume scales it, and only fresh output counts.
TEST_F(AudioSpectrumTest, FollowsVolumeAndOnlyWhatThisRunPlayed) {
    AudioPlayer source;
    source.SetClip(LeftSine(10 * BinHertz(256), 1.0));
    source.SetVolume(0.5f);
    source.Play();
    AudioMixer::Instance().Advance(0.1);
    std::vector<float> spectrum(256);
    ASSERT_TRUE(source.GetSpectrumData(spectrum.data(), 256, 0));
    EXPECT_NEAR(spectrum[10], 0.25f, 0.003f);

    // Restarted, the source has sent 10 frames of silence at the clip's start: nothing from
    // before the stop may show.
    source.Stop();
    source.SetClip(AudioClip::Create("quiet", 48000, 1, 48000));
    source.Play();
    AudioMixer::Instance().Advance(10.0 / 48000);
    ASSERT_TRUE(source.GetSpectrumData(spectrum.data(), 256, 0));
    EXPECT_EQ(*std::max_element(spectrum.begin(), spectrum.end()), 0.0f);
}

TEST_F(AudioSpectrumTest, GivesZerosWhileNotPlaying) {
    AudioPlayer source;
    source.SetClip(LeftSine(1000.0, 1.0));
    std::vector<float> spectrum(128, 1.0f);
    EXPECT_FALSE(source.GetSpectrumData(spectrum.data(), 128, 0));
    EXPECT_EQ(spectrum, std::vector<float>(128, 0.0f));

    source.Play();
    AudioMixer::Instance().Advance(0.05);
    source.Pause();
    std::fill(spectrum.begin(), spectrum.end(), 1.0f);
    EXPECT_FALSE(source.GetSpectrumData(spectrum.data(), 128, 0));
    EXPECT_EQ(spectrum, std::vector<float>(128, 0.0f));
}

TEST_F(AudioSpectrumTest, RefusesBadSizesAndChannels) {
    test_support::ExpectedErrors log;
    AudioPlayer source;
    source.SetClip(LeftSine(1000.0, 1.0));
    source.Play();
    AudioMixer::Instance().Advance(0.05);
    struct Case {
        int size, channel;
    };
    std::vector<float> spectrum(16384, 1.0f);
    for (const Case c : {Case{100, 0}, Case{32, 0}, Case{16384, 0}, Case{0, 0}, Case{256, 2}, Case{256, -1}}) {
        log.Clear();
        EXPECT_FALSE(source.GetSpectrumData(spectrum.data(), c.size, c.channel)) << c.size << "/" << c.channel;
        EXPECT_TRUE(log.Contains(LogChannel::Error, "[audio] bad spectrum request")) << c.size << "/" << c.channel;
        EXPECT_TRUE(std::all_of(spectrum.begin(), spectrum.begin() + std::max(c.size, 0),
                                [](float v) { return v == 0.0f; }));
    }
}

}  // namespace
}  // namespace engine
