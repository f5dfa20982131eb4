#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Log.h"

#include "tests/engine/audio/AudioTestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

namespace engine {
namespace {

using test::Tone;

// A clip whose every sample tells where it came from: frame i holds i (left) and -i (right).
std::shared_ptr<AudioClip> RampClip(int frames, int frequency = AudioMixer::kSampleRate) {
    std::shared_ptr<AudioClip> clip = AudioClip::Create("ramp", frames, 2, frequency);
    std::vector<float> data(static_cast<std::size_t>(frames) * 2);
    for (int i = 0; i < frames; ++i) {
        data[2 * static_cast<std::size_t>(i)] = static_cast<float>(i);
        data[2 * static_cast<std::size_t>(i) + 1] = -static_cast<float>(i);
    }
    clip->SetData(data.data(), frames, 0);
    return clip;
}

std::shared_ptr<AudioClip> SineClip(const Tone& tone) {
    std::shared_ptr<AudioClip> clip = AudioClip::Create("sine", tone.frames, tone.channels, tone.frequency);
    const std::vector<float> data = test::SineSamples(tone);
    clip->SetData(data.data(), tone.frames, 0);
    return clip;
}

std::vector<float> MixFrames(int frames) {
    std::vector<float> out(static_cast<std::size_t>(frames) * 2);
    AudioMixer::Instance().Mix(out.data(), frames);
    return out;
}

class AudioPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        mixer_.SetOutputMode(AudioOutputMode::Headless);
        mixer_.SetMasterVolume(1.0f);
        // The ramps' samples count frames, far beyond full scale: read them unbent.
        mixer_.SetLimiterEnabled(false);
    }
    void TearDown() override { mixer_.SetLimiterEnabled(true); }

    AudioMixer& mixer_ = AudioMixer::Instance();
};

// The normal path: a clip on a source, played while the engine steps frames.
TEST_F(AudioPlayerTest, PlayPositionFollowsTheSteppedFrames) {
    AudioPlayer source;
    source.SetClip(SineClip({.frequency = 48000, .frames = 48000 * 2}));
    source.Play();
    for (int frame = 0; frame < 60; ++frame) mixer_.Advance(1.0 / 60.0);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.TimeSamples(), 48000);
    EXPECT_DOUBLE_EQ(source.Time(), 1.0);
}

// Whatever the frame time and the clip's own rate, the position is exactly the stepped time.
TEST_F(AudioPlayerTest, SteppedTimeAccumulatesWithoutDrift) {
    struct Case {
        int clipRate;
        double dt;
        int steps;
        std::int64_t expected;
    };
    for (const Case c : {Case{48000, 1.0 / 60, 600, 480000}, Case{48000, 1.0 / 144, 144, 48000},
                         Case{44100, 1.0 / 60, 60, 44100}, Case{22050, 1.0 / 30, 90, 66150},
                         Case{48000, 0.0173, 100, 83040}}) {
        AudioPlayer source;
        source.SetClip(SineClip({.frequency = c.clipRate, .channels = 1, .frames = c.clipRate * 12}));
        source.Play();
        for (int i = 0; i < c.steps; ++i) mixer_.Advance(c.dt);
        EXPECT_EQ(source.TimeSamples(), c.expected) << c.clipRate << " Hz, dt " << c.dt;
    }
}

TEST_F(AudioPlayerTest, PauseHoldsStopRewindsAndTheEndStops) {
    AudioPlayer source;
    source.SetClip(RampClip(4800));
    source.Play();
    mixer_.Advance(0.02);
    EXPECT_EQ(source.TimeSamples(), 960);

    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    mixer_.Advance(0.02);
    EXPECT_EQ(source.TimeSamples(), 960);
    EXPECT_EQ(MixFrames(1), std::vector<float>(2, 0.0f));

    source.UnPause();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(MixFrames(1), (std::vector<float>{960.0f, -960.0f}));

    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.TimeSamples(), 0);
    source.UnPause();  // only a pause is undone
    EXPECT_FALSE(source.IsPlaying());

    // Play after a pause resumes where the pause held it.
    source.Play();
    mixer_.Advance(0.01);
    source.Pause();
    source.Play();
    EXPECT_EQ(source.TimeSamples(), 480);

    // Running out: the last frame is heard, then the source stops and rewinds.
    source.SetTimeSamples(4790);
    const std::vector<float> tail = MixFrames(12);
    EXPECT_EQ(tail[2 * 9], 4799.0f);
    EXPECT_EQ(tail[2 * 10], 0.0f);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.TimeSamples(), 0);
}

TEST_F(AudioPlayerTest, LoopingWrapsSeamlessly) {
    AudioPlayer source;
    source.SetClip(RampClip(1000));
    source.SetLoop(true);
    source.Play();
    const std::vector<float> out = MixFrames(2500);
    for (int i = 0; i < 2500; ++i) ASSERT_EQ(out[2 * static_cast<std::size_t>(i)], static_cast<float>(i % 1000)) << i;
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.TimeSamples(), 500);
}

TEST_F(AudioPlayerTest, SettingThePositionMovesWhatIsHeard) {
    AudioPlayer source;
    source.SetTimeSamples(10);  // no clip: ignored
    EXPECT_EQ(source.TimeSamples(), 0);

    source.SetClip(RampClip(48000));
    source.SetTimeSamples(12345);
    EXPECT_EQ(source.TimeSamples(), 12345);
    source.Play();
    EXPECT_EQ(MixFrames(2), (std::vector<float>{12345.0f, -12345.0f, 12346.0f, -12346.0f}));

    source.SetTime(0.5);
    EXPECT_EQ(source.TimeSamples(), 24000);
    EXPECT_DOUBLE_EQ(source.Time(), 0.5);
    source.SetTimeSamples(-5);
    EXPECT_EQ(source.TimeSamples(), 0);
    source.SetTime(99.0);
    EXPECT_EQ(source.TimeSamples(), 48000);

    // A new clip starts over; the same clip again leaves the source alone.
    source.SetTimeSamples(100);
    source.SetClip(source.Clip());
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.TimeSamples(), 100);
    source.SetClip(RampClip(10));
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.TimeSamples(), 0);
}

TEST_F(AudioPlayerTest, PositionCountsTheClipsOwnFrames) {
    AudioPlayer source;
    source.SetClip(SineClip({.frequency = 22050, .channels = 1, .frames = 22050 * 2}));
    source.SetTime(1.5);
    EXPECT_EQ(source.TimeSamples(), 33075);
    source.Play();
    mixer_.Advance(0.25);
    EXPECT_EQ(source.TimeSamples(), 33075 + 5512);
    EXPECT_NEAR(source.Time(), 1.75, 1.0 / 22050);
}

// A 44.1 kHz second lasts 48000 output frames and keeps its pitch and level.
TEST_F(AudioPlayerTest, ResamplingKeepsDurationPitchAndLevel) {
    AudioPlayer source;
    source.SetClip(SineClip({.frequency = 44100, .channels = 2, .frames = 44100, .hertz = 1000.0, .amplitude = 0.5}));
    source.Play();
    std::vector<float> heard;
    int frames = 0;
    while (source.IsPlaying() && frames < 96000) {
        const std::vector<float> block = MixFrames(480);
        heard.insert(heard.end(), block.begin(), block.end());
        frames += 480;
    }
    EXPECT_EQ(frames, 48000);
    // The last block ends exactly with the clip: its final frames are sound, not padding.
    const std::vector<float> settled(heard.begin() + 2 * 1000, heard.end() - 2 * 1000);
    EXPECT_NEAR(test::ZeroCrossingHertz(settled, 2, 0, 48000), 1000.0, 0.5);
    EXPECT_NEAR(test::Rms(settled), 0.5 / std::sqrt(2.0), 0.005);
}

// A short clip plays from its copy at the output rate; samples written while it plays are heard
// at once, and in every later play.
TEST_F(AudioPlayerTest, AShortClipRewrittenWhilePlayingSoundsItsNewSamples) {
    std::shared_ptr<AudioClip> clip = SineClip({.frequency = 44100, .channels = 1, .frames = 44100, .amplitude = 0.5});
    AudioPlayer source;
    source.SetClip(clip);
    source.SetLoop(true);
    source.Play();
    EXPECT_NEAR(test::Rms(MixFrames(4800)), 0.5 / std::sqrt(2.0), 0.01);
    const std::vector<float> silence(44100, 0.0f);
    ASSERT_TRUE(clip->SetData(silence.data(), 44100, 0));
    MixFrames(480);
    EXPECT_LT(test::Rms(MixFrames(4800)), 1e-4);
    source.Stop();
    source.SetClip(nullptr);
    source.SetClip(clip);
    source.Play();
    MixFrames(480);
    EXPECT_LT(test::Rms(MixFrames(4800)), 1e-4);
}

TEST_F(AudioPlayerTest, PitchScalesSpeedAndFrequency) {
    AudioPlayer source;
    source.SetClip(SineClip({.frequency = 48000, .channels = 1, .frames = 48000, .hertz = 500.0}));
    source.SetPitch(2.0f);
    source.Play();
    const std::vector<float> out = MixFrames(12000);
    EXPECT_EQ(source.TimeSamples(), 24000);
    EXPECT_NEAR(test::ZeroCrossingHertz(out, 2, 0, 48000), 1000.0, 1.0);
    mixer_.Advance(0.25);
    EXPECT_FALSE(source.IsPlaying());

    source.SetPitch(0.0f);
    EXPECT_EQ(source.Pitch(), AudioPlayer::kMinPitch);
}

TEST_F(AudioPlayerTest, VolumeMuteMasterAndChannelsShapeTheOutput) {
    std::shared_ptr<AudioClip> mono = AudioClip::Create("dc", 48000, 1, 48000);
    std::vector<float> half(48000, 0.5f);
    mono->SetData(half.data(), 48000, 0);

    AudioPlayer a, b;
    a.SetClip(mono);
    b.SetClip(RampClip(48000));
    b.SetTimeSamples(2);
    a.SetVolume(0.5f);
    a.Play();
    b.Play();
    // Mono goes to both sides; sources add up.
    EXPECT_EQ(MixFrames(1), (std::vector<float>{0.25f + 2.0f, 0.25f - 2.0f}));

    mixer_.SetMasterVolume(0.5f);
    b.SetMute(true);
    EXPECT_EQ(MixFrames(1), (std::vector<float>{0.125f, 0.125f}));
    mixer_.Advance(0.01);
    EXPECT_EQ(b.TimeSamples(), 4 + 480);  // muted, still moving

    a.SetVolume(3.0f);
    EXPECT_EQ(a.Volume(), 1.0f);
    mixer_.SetMasterVolume(-1.0f);
    EXPECT_EQ(mixer_.MasterVolume(), 0.0f);
    EXPECT_EQ(MixFrames(1), std::vector<float>(2, 0.0f));
}

TEST_F(AudioPlayerTest, OneShotsOverlapAndLeaveThePositionAlone) {
    std::shared_ptr<AudioClip> blip = AudioClip::Create("blip", 100, 1, 48000);
    std::vector<float> ones(100, 1.0f);
    blip->SetData(ones.data(), 100, 0);

    AudioPlayer source;
    EXPECT_FALSE(source.IsPlaying());
    source.PlayOneShot(blip, 0.5f);
    source.PlayOneShot(blip);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.Clip(), nullptr);
    EXPECT_EQ(MixFrames(1), (std::vector<float>{1.5f, 1.5f}));
    MixFrames(99);
    EXPECT_FALSE(source.IsPlaying());

    source.SetClip(RampClip(48000));
    source.Play();
    mixer_.Advance(0.01);
    source.PlayOneShot(blip);
    mixer_.Advance(0.001);
    EXPECT_EQ(source.TimeSamples(), 480 + 48);
    source.Stop();
    source.Play();
    EXPECT_EQ(MixFrames(1), (std::vector<float>{0.0f, 0.0f}));  // Stop ended the one-shot too
}

// An audio device pulling Mix on its own thread while the main thread works the sources.
TEST_F(AudioPlayerTest, DeviceModeMixesOnAnotherThread) {
    mixer_.SetOutputMode(AudioOutputMode::Device);
    AudioPlayer source;
    source.SetClip(RampClip(48000));
    source.SetLoop(true);
    source.Play();
    mixer_.Advance(1.0);
    EXPECT_EQ(source.TimeSamples(), 0);  // the device drives it, not the frame loop

    constexpr int kBlock = 256;
    std::atomic<bool> done{false};
    std::atomic<int> blocks{0};
    std::vector<float> pulled;  // the device thread's alone until it is joined
    auto startDevice = [&] {
        done = false;
        blocks = 0;
        pulled.clear();
        return std::thread([&] {
            std::vector<float> out(2 * kBlock);
            while (!done) {
                AudioMixer::Instance().Mix(out.data(), kBlock);
                pulled.insert(pulled.end(), out.begin(), out.end());
                ++blocks;
                std::this_thread::sleep_for(std::chrono::microseconds(50));
            }
        });
    };

    // Undisturbed, the device hears the clip's frames one after another, and the position the
    // main thread reads meanwhile only moves forward, to where the device has pulled.
    std::thread device = startDevice();
    std::int64_t lastSeen = 0;
    bool backwards = false;
    while (blocks < 40) {
        const std::int64_t now = source.TimeSamples();
        backwards = backwards || now < lastSeen;
        lastSeen = now;
        AudioPlayer passing;  // sources come and go while the device mixes
        std::this_thread::yield();
    }
    done = true;
    device.join();
    EXPECT_FALSE(backwards);
    const std::size_t frames = pulled.size() / 2;
    ASSERT_LT(frames, 48000u) << "the ramp looped: make the test pull less";
    for (std::size_t i = 0; i < frames; ++i) {
        ASSERT_EQ(pulled[2 * i], static_cast<float>(i)) << "frame " << i;
        ASSERT_EQ(pulled[2 * i + 1], -static_cast<float>(i)) << "frame " << i;
    }
    EXPECT_EQ(source.TimeSamples(), static_cast<std::int64_t>(frames));

    // Worked hard from the main thread, it keeps mixing, and afterwards plays on exactly.
    std::shared_ptr<AudioClip> blip = SineClip({.frequency = 22050, .channels = 1, .frames = 2205});
    device = startDevice();
    for (int i = 0; i < 1000 || blocks < 100; ++i) {
        source.SetPitch(1.0f + static_cast<float>(i % 3) * 0.5f);
        if (i % 7 == 0) source.SetTime(0.25);
        if (i % 50 == 0) source.PlayOneShot(blip, 0.1f);
        if (i % 13 == 0) source.Pause();
        if (i % 13 == 5) source.UnPause();
        AudioPlayer passing;
        std::this_thread::yield();
    }
    done = true;
    device.join();
    EXPECT_GE(blocks, 100);
    EXPECT_TRUE(std::any_of(pulled.begin(), pulled.end(), [](float v) { return v != 0.0f; })) << "nothing was heard";
    source.Stop();
    source.SetPitch(1.0f);
    source.SetTimeSamples(1000);
    source.Play();
    EXPECT_EQ(MixFrames(2), (std::vector<float>{1000.0f, -1000.0f, 1001.0f, -1001.0f}));
    mixer_.SetOutputMode(AudioOutputMode::Headless);
}

}  // namespace
}  // namespace engine
