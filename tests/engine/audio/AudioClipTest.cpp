/*
 * Tests loading, creating, reading and playing audio clips, mostly with files written on the spot
 * into a temporary folder. Known tones are encoded, loaded back through AudioClip and compared by
 * sample, pitch or loudness, depending on whether the format is lossless. Playback is driven by
 * hand through the shared AudioMixer, either by advancing time or by mixing into a buffer, so
 * results don't depend on a real clock. Failure cases capture the log and look for one error line
 * along with a null clip or a false return. Streamed clips are held against decoded ones, which
 * serve as the reference.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Log.h"

#include "tests/engine/audio/AudioTestFiles.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <span>

namespace engine {
namespace {

using test::TempFolder;
using test::Tone;

// Mutes the default log sink while a test runs, since many cases cause errors on purpose.
// LogCapture still sees the lines. The mute is global, so TearDown must lift it.
class AudioClipTest : public ::testing::Test {
protected:
    void SetUp() override { Log::SetDefaultSinkMuted(true); }
    void TearDown() override { Log::SetDefaultSinkMuted(false); }

    TempFolder folder_;
};

// The normal path: decode a file, read its samples, play it.
TEST_F(AudioClipTest, LoadsAWavFileAndPlaysIt) {
    const std::string path = folder_.File("Beep.wav");
    ASSERT_TRUE(test::WriteTone(path, SF_FORMAT_WAV | SF_FORMAT_FLOAT,
                                {.frequency = 48000, .channels = 2, .frames = 24000}));

    std::shared_ptr<AudioClip> clip = AudioClip::LoadFromFile(path);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), "Beep");
    EXPECT_EQ(clip->Samples(), 24000);
    EXPECT_EQ(clip->Frequency(), 48000);
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_DOUBLE_EQ(clip->Length(), 0.5);

    // GetData counts frames, not floats: 100 stereo frames need 200 floats.
    std::vector<float> first(2 * 100);
    EXPECT_TRUE(clip->GetData(first.data(), 100, 0));

    AudioPlayer source;
    source.SetClip(clip);
    source.Play();
    AudioMixer::Instance().Advance(0.25);
    EXPECT_TRUE(source.IsPlaying());
    // A quarter of a second at 48000 frames per second is 12000 frames.
    EXPECT_EQ(source.TimeSamples(), 12000);
}

struct FormatCase {
    const char* file;
    int format;
    // Chooses between comparing each sample and comparing only length, pitch and loudness.
    bool lossless;
};

class AudioClipFormatTest : public AudioClipTest, public ::testing::WithParamInterface<FormatCase> {};

// Lossless formats give back the very samples; lossy ones the same tone, length within the
// encoder's padding.
TEST_P(AudioClipFormatTest, DecodesLengthRateChannelsAndSamples) {
    const FormatCase& c = GetParam();
    const Tone tone{.frequency = 44100, .channels = 2, .frames = 44100 * 2, .hertz = 440.0, .amplitude = 0.5};
    const std::string path = folder_.File(c.file);
    ASSERT_TRUE(test::WriteTone(path, c.format, tone));

    std::shared_ptr<AudioClip> clip = AudioClip::LoadFromFile(path);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Frequency(), 44100);
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_FALSE(clip->IsStreamed());

    // Samples() is the length per channel, so the interleaved buffer is twice that.
    std::vector<float> samples(static_cast<std::size_t>(clip->Samples()) * 2);
    ASSERT_TRUE(clip->GetData(samples.data(), clip->Samples(), 0));
    if (c.lossless) {
        // Must stop the test on a mismatch, because the loop below indexes both buffers by the
        // size of one.
        ASSERT_EQ(clip->Samples(), tone.frames);
        const std::vector<float> expected = test::SineSamples(tone);
        // The tolerance is one step of 16-bit audio, the precision of the files written.
        for (std::size_t i = 0; i < samples.size(); ++i) ASSERT_NEAR(samples[i], expected[i], 1.0 / 32768) << i;
    } else {
        // Encoders may pad the ends; 2400 frames is about 54 ms at 44100 Hz.
        EXPECT_NEAR(clip->Samples(), tone.frames, 2400);
        // Each channel is measured on its own, so a decoder that garbled just one of them would be
        // noticed.
        EXPECT_NEAR(test::ZeroCrossingHertz(samples, 2, 0, 44100), 440.0, 2.0);
        EXPECT_NEAR(test::ZeroCrossingHertz(samples, 2, 1, 44100), 440.0, 2.0);
        // The RMS of a sine is its amplitude over the square root of 2, here about 0.354.
        EXPECT_NEAR(test::Rms(samples), 0.5 / std::sqrt(2.0), 0.03);
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, AudioClipFormatTest,
                         ::testing::Values(FormatCase{"tone.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, true},
                                           FormatCase{"tone.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, true},
                                           FormatCase{"tone.mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, false},
                                           FormatCase{"tone.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, false}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // case is named by its extension, "wav" for "tone.wav". Two cases
                             // with the same extension would clash.
                             std::string name = info.param.file;
                             return name.substr(name.find('.') + 1);
                         });

TEST_F(AudioClipTest, LoadFromMemoryMatchesLoadFromFile) {
    for (const char* name : {"song.ogg", "song.mp3"}) {
        const std::string path = folder_.File(name);
        const int format = std::string(name).ends_with("ogg") ? (SF_FORMAT_OGG | SF_FORMAT_VORBIS)
                                                              : (SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III);
        ASSERT_TRUE(test::WriteTone(path, format, {.frequency = 22050, .channels = 1, .frames = 22050}));
        const std::vector<char> bytes = test::ReadBytes(path);

        std::shared_ptr<AudioClip> fromFile = AudioClip::LoadFromFile(path);
        // Bytes carry no file name, so one is passed in; the clip takes its name from it without
        // the extension.
        std::shared_ptr<AudioClip> fromMemory = AudioClip::LoadFromMemory(std::as_bytes(std::span(bytes)), name);
        ASSERT_NE(fromFile, nullptr);
        ASSERT_NE(fromMemory, nullptr) << name;
        EXPECT_EQ(fromMemory->Name(), "song");
        ASSERT_EQ(fromMemory->Samples(), fromFile->Samples());
        std::vector<float> a(static_cast<std::size_t>(fromFile->Samples())), b(a.size());
        ASSERT_TRUE(fromFile->GetData(a.data(), fromFile->Samples(), 0));
        ASSERT_TRUE(fromMemory->GetData(b.data(), fromMemory->Samples(), 0));
        // Exact equality is fair even for lossy formats, as both loads decode the same bytes from
        // the start.
        EXPECT_EQ(a, b) << name;
    }
}

// Every kind of unusable input: an error line naming the input, and no clip.
TEST_F(AudioClipTest, BadFilesLogAnErrorAndGiveNoClip) {
    const std::string wav = folder_.File("good.wav");
    ASSERT_TRUE(test::WriteTone(wav, SF_FORMAT_WAV | SF_FORMAT_PCM_16, {.frames = 4800}));
    const std::vector<char> good = test::ReadBytes(wav);

    struct Case {
        const char* name;
        std::vector<char> bytes;
    };
    // The inputs fail at different depths: no bytes at all, bytes of no known format, text behind
    // an audio extension, a WAV header cut short at 20 bytes, and a whole 44-byte PCM header with
    // no samples after it.
    const std::vector<Case> cases = {
        {"empty.wav", {}},
        {"garbage.wav", std::vector<char>(4096, '\x5a')},
        {"text.mp3", std::vector<char>({'n', 'o', 't', ' ', 'a', 'u', 'd', 'i', 'o', '\n'})},
        {"header-cut.wav", std::vector<char>(good.begin(), good.begin() + 20)},
        {"no-frames.wav", std::vector<char>(good.begin(), good.begin() + 44)},
    };
    for (const Case& c : cases) {
        const std::string path = folder_.File(c.name);
        test::WriteBytes(path, c.bytes);
        LogCapture log;
        EXPECT_EQ(AudioClip::LoadFromFile(path), nullptr) << c.name;
        // The folders may be the player's: the line names the file alone.
        EXPECT_TRUE(log.Contains(LogChannel::Error, std::string("[audio] cannot decode clip: ") + c.name)) << c.name;
        EXPECT_FALSE(log.Contains(path)) << c.name;

        // A separate capture, so the line logged by the file load above can't satisfy the check
        // for the memory load.
        LogCapture memoryLog;
        EXPECT_EQ(AudioClip::LoadFromMemory(std::as_bytes(std::span(c.bytes)), c.name), nullptr) << c.name;
        EXPECT_TRUE(memoryLog.Contains(LogChannel::Error, std::string("[audio] cannot decode clip: ") + c.name))
            << c.name;
    }

    LogCapture log;
    const std::string missing = folder_.File("missing.ogg");
    EXPECT_EQ(AudioClip::LoadFromFile(missing), nullptr);
    // A file that isn't there gives the same message as one that can't be decoded.
    EXPECT_TRUE(log.Contains(LogChannel::Error, "[audio] cannot decode clip: missing.ogg"));
    EXPECT_FALSE(log.Contains(missing));
}

// A file cut inside its samples still opens: it keeps what is there, with a warning.
TEST_F(AudioClipTest, TruncatedWavKeepsTheFramesThatAreThere) {
    const std::string path = folder_.File("cut.wav");
    ASSERT_TRUE(test::WriteTone(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, {.channels = 2, .frames = 4800}));
    std::vector<char> bytes = test::ReadBytes(path);
    // A frame is 2 channels of 2 bytes, so the samples take 4800 * 4 bytes and the rest is header.
    // Working it out from the size avoids assuming a header length.
    const std::size_t headerBytes = bytes.size() - 4800 * 4;
    bytes.resize(headerBytes + 1000 * 4 + 2);  // 1000 whole frames and half of the next
    test::WriteBytes(path, bytes);

    LogCapture log;
    std::shared_ptr<AudioClip> clip = AudioClip::LoadFromFile(path);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Samples(), 1000);
    std::vector<float> last(2);
    // Frame 999 is the last whole one; the half frame after it is dropped.
    EXPECT_TRUE(clip->GetData(last.data(), 1, 999));
    // A shortened clip is still usable, so nothing may be logged as an error.
    EXPECT_EQ(log.Count(LogChannel::Error), 0);
}

TEST_F(AudioClipTest, TruncatedMp3DecodesWhatItCan) {
    const std::string path = folder_.File("cut.mp3");
    ASSERT_TRUE(test::WriteTone(path, SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III,
                                {.frequency = 44100, .frames = 44100 * 2}));
    std::vector<char> bytes = test::ReadBytes(path);
    bytes.resize(bytes.size() / 2);
    test::WriteBytes(path, bytes);

    std::shared_ptr<AudioClip> clip = AudioClip::LoadFromFile(path);
    ASSERT_NE(clip, nullptr);
    // Half the bytes should give roughly half of the 88200 frames. The bounds are wide because an
    // encoded file's size doesn't map exactly to frames.
    EXPECT_GT(clip->Samples(), 44100 / 2);
    EXPECT_LT(clip->Samples(), 44100 * 2);
    std::vector<float> all(static_cast<std::size_t>(clip->Samples()) * 2);
    EXPECT_TRUE(clip->GetData(all.data(), clip->Samples(), 0));
}

TEST_F(AudioClipTest, GetDataReadsFromAnOffsetAndRefusesRangesOutsideTheClip) {
    std::shared_ptr<AudioClip> clip = AudioClip::Create("ramp", 100, 2, 48000);
    ASSERT_NE(clip, nullptr);
    std::vector<float> ramp(200);
    // Each float equals its own index, so frame f holds 2f and 2f + 1, and any misplaced read
    // shows up in the values.
    for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<float>(i);
    ASSERT_TRUE(clip->SetData(ramp.data(), 100, 0));

    std::vector<float> out(20, -1.0f);
    ASSERT_TRUE(clip->GetData(out.data(), 10, 90));
    // Frame 90 starts at float 180, and frame 99 ends at float 199.
    EXPECT_EQ(out.front(), 180.0f);
    EXPECT_EQ(out.back(), 199.0f);
    // An empty read is allowed even at offset 100, one past the last frame.
    EXPECT_TRUE(clip->GetData(out.data(), 0, 100));

    struct Range {
        int count, offset;
    };
    // In turn: a range running one frame past the end, a start at the end, a negative offset, a
    // negative count, and a count longer than the clip.
    for (const Range r : {Range{11, 90}, Range{1, 100}, Range{1, -1}, Range{-1, 0}, Range{101, 0}}) {
        // Refilled for each range, so a refused read that still wrote to the start of the buffer
        // would be caught.
        std::fill(out.begin(), out.end(), -1.0f);
        EXPECT_FALSE(clip->GetData(out.data(), r.count, r.offset)) << r.count << " at " << r.offset;
        EXPECT_EQ(out.front(), -1.0f);

        LogCapture log;
        EXPECT_FALSE(clip->SetData(ramp.data(), r.count, r.offset));
        EXPECT_TRUE(log.Contains(LogChannel::Error, "[audio] cannot set data of clip: ramp"));
    }

    // A write at an offset lands there and nowhere else.
    const float two[4] = {-1.0f, -2.0f, -3.0f, -4.0f};
    ASSERT_TRUE(clip->SetData(two, 2, 50));
    ASSERT_TRUE(clip->GetData(out.data(), 4, 49));
    // Four frames from 49 are 8 floats: frame 49 (98, 99), the two new frames, then frame 52 (104,
    // 105). The neighbours prove that the write stayed in its range.
    EXPECT_EQ(std::vector<float>(out.begin(), out.begin() + 8),
              (std::vector<float>{98.0f, 99.0f, -1.0f, -2.0f, -3.0f, -4.0f, 104.0f, 105.0f}));
}

TEST_F(AudioClipTest, CreateRefusesImpossibleShapes) {
    struct Shape {
        int frames, channels, frequency;
    };
    // One bad value at a time: no frames, no channels, too many channels, no frequency, a negative
    // length.
    for (const Shape s : {Shape{0, 1, 48000}, Shape{10, 0, 48000}, Shape{10, 9, 48000}, Shape{10, 2, 0},
                          Shape{-5, 2, 48000}}) {
        LogCapture log;
        EXPECT_EQ(AudioClip::Create("bad", s.frames, s.channels, s.frequency), nullptr);
        EXPECT_TRUE(log.Contains(LogChannel::Error, "[audio] cannot create clip: bad"));
    }
    std::shared_ptr<AudioClip> silent = AudioClip::Create("silent", 10, 1, 8000);
    ASSERT_NE(silent, nullptr);
    // Filled with ones first, so the zeros checked below must come from the clip: new clips start
    // silent.
    std::vector<float> out(10, 1.0f);
    ASSERT_TRUE(silent->GetData(out.data(), 10, 0));
    EXPECT_EQ(out, std::vector<float>(10, 0.0f));
}

// A long clip loaded for streaming keeps no samples, yet reads and plays like a decoded one, at
// any position: MP3 seeks too, which its decoder alone gets wrong. (An MP3 decoder started
// elsewhere in the stream may differ in the last bits, never more.)
TEST_F(AudioClipTest, StreamedClipReadsAndPlaysLikeADecodedOne) {
    struct Case {
        const char* file;
        int format;
        int frequency;
    };
    for (const Case c : {Case{"long.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 8000},
                         Case{"long.mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 16000}}) {
        SCOPED_TRACE(c.file);
        const std::string path = folder_.File(c.file);
        // 31 seconds is long enough for the streaming request to be honoured; the one-second clip
        // at the end is not. At 8000 Hz that makes 248000 frames, so the offsets below are inside
        // the clip.
        const Tone tone{.frequency = c.frequency, .channels = 1, .frames = c.frequency * 31, .hertz = 300.0};
        ASSERT_TRUE(test::WriteTone(path, c.format, tone));
        const std::vector<char> bytes = test::ReadBytes(path);

        std::shared_ptr<AudioClip> decoded = AudioClip::LoadFromFile(path);
        std::shared_ptr<AudioClip> streamed = AudioClip::LoadFromFile(path, {.streamed = true});
        std::shared_ptr<AudioClip> fromMemory =
            AudioClip::LoadFromMemory(std::as_bytes(std::span(bytes)), c.file, {.streamed = true});
        ASSERT_NE(decoded, nullptr);
        ASSERT_NE(streamed, nullptr);
        ASSERT_NE(fromMemory, nullptr);
        EXPECT_FALSE(decoded->IsStreamed());
        EXPECT_TRUE(streamed->IsStreamed());
        EXPECT_TRUE(fromMemory->IsStreamed());
        // The offsets and the read near the end are only comparable if both clips agree on their
        // length.
        ASSERT_EQ(streamed->Samples(), decoded->Samples());

        for (const auto& clip : {streamed, fromMemory}) {
            std::vector<float> a(5000), b(5000);
            // The order forces jumps both ways: far in, back to the start, to an odd position,
            // then up to the very last frame.
            for (int offset : {200000, 0, 123457, decoded->Samples() - 5000}) {
                ASSERT_TRUE(decoded->GetData(a.data(), 5000, offset));
                ASSERT_TRUE(clip->GetData(b.data(), 5000, offset));
                EXPECT_LT(test::MaxDifference(a, b), 1e-5) << offset;
            }
        }

        // One source on each kind of clip, mixed from the same position.
        AudioPlayer source;
        // The mix is stereo although the clips are mono, hence two floats per frame.
        std::vector<float> mixDecoded(2 * 4800), mixStreamed(2 * 4800);
        // Iterates over pointers so that the address can tell which buffer to fill.
        for (auto* clip : {&decoded, &streamed}) {
            source.SetClip(*clip);
            source.SetTime(20.0);
            source.Play();
            AudioMixer::Instance().Mix(clip == &decoded ? mixDecoded.data() : mixStreamed.data(), 4800);
            // Stopped before the next round, so that each mix starts from a fresh Play at 20 s.
            source.Stop();
        }
        EXPECT_LT(test::MaxDifference(mixDecoded, mixStreamed), 1e-5);
        // Two silent mixes would also match, so this makes sure that there was sound to compare.
        EXPECT_GT(test::Rms(mixStreamed), 0.1);
    }

    // A short clip is decoded whole even when streaming is asked for.
    const std::string shortPath = folder_.File("short.flac");
    ASSERT_TRUE(test::WriteTone(shortPath, SF_FORMAT_FLAC | SF_FORMAT_PCM_16, {.frequency = 8000, .frames = 8000}));
    std::shared_ptr<AudioClip> shortClip = AudioClip::LoadFromFile(shortPath, {.streamed = true});
    ASSERT_NE(shortClip, nullptr);
    // One second of audio falls short of what streaming needs, and the option is a request, not a
    // guarantee.
    EXPECT_FALSE(shortClip->IsStreamed());
}

TEST_F(AudioClipTest, StreamedClipWhoseFileGoesAwayReadsSilenceAndLogs) {
    const std::string path = folder_.File("gone.wav");
    ASSERT_TRUE(test::WriteTone(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16,
                                {.frequency = 8000, .channels = 1, .frames = 8000 * 31}));
    std::shared_ptr<AudioClip> clip = AudioClip::LoadFromFile(path, {.streamed = true});
    ASSERT_NE(clip, nullptr);
    // The rest depends on this: a decoded clip would hold its samples and play on without the
    // file.
    ASSERT_TRUE(clip->IsStreamed());
    std::filesystem::remove(path);

    // A player opens its own reader, which now fails: it stays silent and says why.
    LogCapture log;
    AudioPlayer source;
    source.SetClip(clip);
    source.Play();
    std::vector<float> out(2 * 480, 1.0f);
    AudioMixer::Instance().Mix(out.data(), 480);
    // The buffer began as ones, so the mixer has to write silence and not just leave it untouched.
    EXPECT_EQ(out, std::vector<float>(2 * 480, 0.0f));
    EXPECT_TRUE(log.Contains(LogChannel::Error, "[audio] cannot decode clip: gone.wav"));
    // As with failed loads, the line gives the file name but not the folder.
    EXPECT_FALSE(log.Contains(path));
}

}  // namespace
}  // namespace engine
