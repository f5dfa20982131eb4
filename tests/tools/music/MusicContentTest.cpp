// The game's music as a player's decoder reads it: every song row has its audio and grid, the
// audio meets the loudness rules, its drums fall where the grid says, and nothing is stale.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/core/Text.h"
#include "src/core/Strings.h"
#include "src/gameplay/GameplayStrings.h"
#include "tools/music/Manifest.h"
#include "tools/music/Master.h"
#include "tools/music/SongRows.h"
#include "tools/music/Sounds.h"

namespace fs = std::filesystem;

namespace music {
// Test names and failures show the row by its file name, not its bytes.
inline void PrintTo(const SongRow& row, std::ostream* os) { *os << row.Cell("File"); }
}  // namespace music

namespace {

const fs::path kSource = GAME_SOURCE_DIR;
const fs::path kBinary = GAME_BINARY_DIR;
const fs::path kMusic = kSource / "resources" / "Audio" / "Music";
const fs::path kSounds = kSource / "resources" / "Audio" / "Sounds";

std::vector<music::SongRow> Rows() {
    std::string error;
    auto rows = music::ReadSongRows(kSource / "resources" / "Tables", error);
    EXPECT_TRUE(error.empty()) << error;
    return rows;
}

std::string Name(const testing::TestParamInfo<music::SongRow>& info) { return info.param.Cell("File"); }

// Mono samples of a clip decoded by the engine.
std::vector<float> Mono(const engine::AudioClip& clip) {
    std::vector<float> inter(size_t(clip.Samples()) * size_t(clip.Channels()));
    clip.GetData(inter.data(), clip.Samples(), 0);
    std::vector<float> mono(size_t(clip.Samples()));
    for (size_t i = 0; i < mono.size(); ++i) {
        float sum = 0.0f;
        for (int c = 0; c < clip.Channels(); ++c) sum += inter[i * size_t(clip.Channels()) + size_t(c)];
        mono[i] = sum / float(clip.Channels());
    }
    return mono;
}

music::Stereo StereoOf(const engine::AudioClip& clip) {
    std::vector<float> inter(size_t(clip.Samples()) * size_t(clip.Channels()));
    clip.GetData(inter.data(), clip.Samples(), 0);
    music::Stereo s(size_t(clip.Samples()));
    for (size_t i = 0; i < s.Frames(); ++i) {
        s.left[i] = inter[i * size_t(clip.Channels())];
        s.right[i] = inter[i * size_t(clip.Channels()) + (clip.Channels() > 1 ? 1 : 0)];
    }
    return s;
}

// A plain percussive onset detector over two bands: 200 Hz to 4 kHz (four poles below: every
// drum speaks there, the kick through its click, while a bass's low harmonics would only ripple
// the windows) and above 4 kHz.
struct Bands {
    int rate = 48000;
    std::vector<float> mid, high;
};

Bands Split(const std::vector<float>& x, int rate) {
    auto coef = [rate](double hz) { return float(1.0 - std::exp(-2.0 * 3.14159265358979 * hz / rate)); };
    const float aLow = coef(200.0), aHigh = coef(4000.0);
    Bands b;
    b.rate = rate;
    b.mid.resize(x.size());
    b.high.resize(x.size());
    float lows[4] = {0, 0, 0, 0};
    float h = 0.0f;
    for (size_t i = 0; i < x.size(); ++i) {
        h += aHigh * (x[i] - h);
        b.high[i] = x[i] - h;
        float v = h;
        for (float& l : lows) {
            l += aLow * (v - l);
            v -= l;
        }
        b.mid[i] = v;
    }
    return b;
}

// Mean power of samples [from, from + n), with a floor at -60 dBFS so that a codec's pre-echo
// rising out of silence is not a hit.
double Power(const std::vector<float>& band, long from, long n) {
    double sum = 0.0;
    for (long i = std::max(0L, from); i < from + n && i < long(band.size()); ++i) sum += double(band[size_t(i)]) * double(band[size_t(i)]);
    return sum / double(n) + 1e-6;
}

// How much a band's power steps up at `t` (8 ms after against 8 ms before), the most found
// within `tolerance`: a hit at t shows as a step there, in either band, whatever rings under it.
double StepNear(const Bands& b, double t, double tolerance) {
    const long w = b.rate / 125;
    double best = -100.0;
    for (long d = -long(tolerance * b.rate); d <= long(tolerance * b.rate); d += b.rate / 1000) {
        const long at = long(std::llround(t * b.rate)) + d;
        for (const auto* band : {&b.mid, &b.high})
            best = std::max(best, 10.0 * std::log10(Power(*band, at, w) / Power(*band, at - w, w)));
    }
    return best;
}

// The onset curve for finding hits nobody wrote down: power over 32 ms windows every 2 ms, the
// larger rise of the two bands over 6 ms, stamped with the window's end. The window spans two
// periods of a 70 Hz bass, so a sustained tone reads as steady and not as a string of hits.
constexpr size_t kWindowHops = 16;

struct OnsetCurve {
    double hopSeconds = 0.002;
    std::vector<double> rise;
    std::vector<double> level;  // the louder band's power, dB
    double TimeOf(size_t f) const { return double(f + kWindowHops) * hopSeconds; }
};

OnsetCurve Curve(const Bands& b) {
    const size_t hop = size_t(b.rate / 500);
    const size_t win = hop * kWindowHops;
    OnsetCurve curve;
    curve.hopSeconds = double(hop) / b.rate;
    const size_t frames = b.mid.size() > win ? (b.mid.size() - win) / hop : 0;
    curve.rise.assign(frames, 0.0);
    curve.level.assign(frames, -200.0);
    for (const auto* band : {&b.mid, &b.high}) {
        std::vector<double> e(frames);
        for (size_t f = 0; f < frames; ++f) e[f] = 10.0 * std::log10(Power(*band, long(f * hop), long(win)));
        for (size_t f = 3; f < frames; ++f) curve.rise[f] = std::max(curve.rise[f], e[f] - e[f - 3]);
        for (size_t f = 0; f < frames; ++f) curve.level[f] = std::max(curve.level[f], e[f]);
    }
    return curve;
}

// Peaks of the curve above `threshold` dB: (time, rise). With `lasting`, only rises that hold:
// 20 ms on, the level still stands 6 dB above where the rise began (the ripple of a low tone
// falls back within its period).
std::vector<std::pair<double, double>> Peaks(const OnsetCurve& c, double threshold, bool lasting = false) {
    std::vector<std::pair<double, double>> out;
    for (size_t f = 3; f + 10 < c.rise.size(); ++f) {
        if (!(c.rise[f] > threshold && c.rise[f] >= c.rise[f - 1] && c.rise[f] > c.rise[f + 1])) continue;
        if (lasting && c.level[f + 10] < c.level[f - 3] + 6.0) continue;
        out.push_back({c.TimeOf(f), c.rise[f]});
    }
    return out;
}

// A drum is heard where the power steps up at least this much near its time; a rise this strong
// anywhere is a hit a listener cannot miss, so it must be on the grid.
constexpr double kHeardDb = 0.5;
constexpr double kClearDb = 4.0;
constexpr double kStrongDb = 12.0;

class SongRowTest : public testing::TestWithParam<music::SongRow> {};

TEST_P(SongRowTest, AudioDecodesAtFortyEightKilohertzWithinTheLoudnessRules) {
    const auto& row = GetParam();
    const fs::path file = kMusic / (row.Cell("File") + ".ogg");
    ASSERT_TRUE(fs::exists(file)) << file;
    auto clip = engine::AudioClip::LoadFromFile(file.string());
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Frequency(), 48000);
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_GE(clip->Length(), 90.0);
    EXPECT_LE(clip->Length(), 180.0);
    music::Loudness l = music::Measure(StereoOf(*clip), true);
    EXPECT_LE(l.truePeakDb, -1.0);
    EXPECT_NEAR(l.integratedLufs, music::kTargetLufs, 1.0);
}

TEST_P(SongRowTest, GridDrumsAreWhereTheAudioHitsAndTheAudioHitsOnlyOnTheGrid) {
    const auto& row = GetParam();
    auto clip = engine::AudioClip::LoadFromFile((kMusic / (row.Cell("File") + ".ogg")).string());
    ASSERT_TRUE(clip);
    auto grid = nlohmann::json::parse(music::ReadFile(kBinary / "music" / "grids" / (row.Cell("File") + ".json")));
    EXPECT_EQ(grid["bpm"].get<double>(), row.bpm);
    const Bands bands = Split(Mono(*clip), clip->Frequency());
    const OnsetCurve curve = Curve(bands);
    std::vector<double> all, drums;
    for (const auto& o : grid["onsets"]) {
        all.push_back(o["t"].get<double>());
        const std::string inst = o["inst"];
        if (inst == "kick" || inst == "snare" || inst == "clap" || inst == "hat" || inst == "open_hat" || inst == "tom")
            drums.push_back(o["t"].get<double>());
    }
    auto near = [](const std::vector<double>& sorted, double t, double tolerance) {
        auto it = std::lower_bound(sorted.begin(), sorted.end(), t - tolerance);
        return it != sorted.end() && *it <= t + tolerance;
    };
    size_t missed = 0;
    std::vector<double> steps;
    for (double t : drums) {
        steps.push_back(StepNear(bands, t, 0.010));
        if (steps.back() < kHeardDb) {
            ++missed;
            ADD_FAILURE() << "no step at the drum onset at " << t << " s (" << steps.back() << " dB)";
        }
    }
    EXPECT_EQ(missed, 0u) << "of " << drums.size() << " drum onsets";
    // Every hit steps up somewhere near its time; most step up clearly, which a grid off by even
    // a few milliseconds would not show.
    if (!steps.empty()) {
        std::nth_element(steps.begin(), steps.begin() + long(steps.size() / 2), steps.end());
        EXPECT_GE(steps[steps.size() / 2], kClearDb) << "median step at the grid's drum onsets";
    }
    size_t stray = 0;
    for (const auto& d : Peaks(curve, kStrongDb, true))
        if (!near(all, d.first, 0.010)) ++stray;
    EXPECT_EQ(stray, 0u) << "strong onsets off the grid";
}

TEST_P(SongRowTest, OutputsAreMadeFromTheCheckedInInputs) {
    const auto& row = GetParam();
    const std::string file = row.Cell("File");
    const std::string songText = music::ReadFile(kSource / "tools" / "music" / "songs" / (file + ".json"));
    ASSERT_FALSE(songText.empty()) << "no song file for " << file;
    std::string recorded = music::ReadFile(kMusic / (file + ".ogg.inputs"));
    EXPECT_EQ(recorded, music::SongInputHash(kSource, songText, row.RenderCells()) + "\n") << "rebuild the music";
    EXPECT_EQ(music::Fnv1a(music::ReadFile(kSource / "tools" / "music" / "grids" / (file + ".json"))),
              music::Fnv1a(music::ReadFile(kBinary / "music" / "grids" / (file + ".json"))))
        << "the committed grid differs from the generated one: copy build/music/grids/" << file << ".json";
}

INSTANTIATE_TEST_SUITE_P(EveryRow, SongRowTest, testing::ValuesIn(Rows()), Name);

TEST(MusicFolder, HoldsOnlyTheSongsTheTablesName) {
    std::set<std::string> named;
    for (const auto& row : Rows()) named.insert(row.Cell("File") + ".ogg");
    for (const auto& e : fs::directory_iterator(kMusic)) {
        if (e.path().extension() != ".ogg") continue;
        EXPECT_TRUE(named.count(e.path().filename().string())) << "no row names " << e.path().filename();
    }
    for (const auto& e : fs::directory_iterator(kSource / "tools" / "music" / "songs"))
        EXPECT_TRUE(named.count(e.path().stem().string() + ".ogg")) << "no row names song file " << e.path().filename();
}

TEST(MusicFolder, ResourcesStayUnderOneHundredFiftyMegabytes) {
    uintmax_t total = 0;
    for (const auto& e : fs::recursive_directory_iterator(kSource / "resources"))
        if (e.is_regular_file()) total += e.file_size();
    EXPECT_LT(total, 150ull * 1000 * 1000) << "resources/ holds " << total << " bytes";
}

TEST(Sounds, EveryNamedSoundExistsAndDecodes) {
    using namespace core::str;
    for (std::string_view name : {kSoundSettlementStar, kSoundTapMainMenu, kSoundPackage, kSoundShield, kSoundAddDiamond,
                                  kSoundAddDiamond2, kSoundLevelup, kSoundOpenCardReward, kSoundGetEachCard,
                                  kSoundFeverStart, kSoundReviveCount, kSoundChangeSkin, kSoundCheer,
                                  kSoundSettlementFailed, kSoundPop, kSoundCollect, kDefaultHitSound}) {
        auto clip = engine::AudioClip::LoadFromFile((kSounds / (std::string(name) + ".ogg")).string());
        ASSERT_TRUE(clip) << name;
        EXPECT_EQ(clip->Frequency(), 48000) << name;
        EXPECT_GT(clip->Length(), 0.05) << name;
    }
    // The strike sounds under the names level play asks for.
    for (int i = 0; i < 10; ++i) {
        const std::string name = engine::ToLowerAscii(std::string(gameplay::str::kHitSoundPrefix) + std::to_string(i));
        auto clip = engine::AudioClip::LoadFromFile((kSounds / (name + ".ogg")).string());
        ASSERT_TRUE(clip) << name;
        EXPECT_EQ(clip->Frequency(), 48000) << name;
    }
    EXPECT_EQ(music::ReadFile(kSounds / "sounds.inputs"), music::Hex(music::ToolHash(kSource)) + "\n") << "rebuild the sounds";
}

TEST(Sounds, TheCommonSoundsOfEveryLevelExistAndHoldTheHitSounds) {
    auto list = nlohmann::json::parse(music::ReadFile(kSource / "resources" / "Config" / "AssetMap" / "commonSounds.json"));
    ASSERT_TRUE(list.is_array());
    std::set<std::string> names;
    for (const auto& n : list) {
        names.insert(n.get<std::string>());
        EXPECT_TRUE(fs::exists(kSounds / (engine::ToLowerAscii(n.get<std::string>()) + ".ogg"))) << n;
    }
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(names.count(std::string(gameplay::str::kHitSoundPrefix) + std::to_string(i))) << i;
    EXPECT_TRUE(names.count(std::string(core::str::kDefaultHitSound)));
}

TEST(Sounds, CalibrationLoopHasItsBeatsOnItsGridAndNoJumpAtTheSeam) {
    auto clip = engine::AudioClip::LoadFromFile((kSounds / (std::string(core::str::kCalibrationClip) + ".wav")).string());
    ASSERT_TRUE(clip);
    auto grid = nlohmann::json::parse(music::ReadFile(kBinary / "music" / "grids" / (std::string(core::str::kCalibrationClip) + ".json")));
    EXPECT_NEAR(clip->Length(), grid["length"].get<double>(), 1.0 / 48000.0);
    auto mono = Mono(*clip);
    // Looped twice, the seam must look like any other point: no step bigger than the largest
    // step inside the clip.
    float maxStep = 0.0f;
    for (size_t i = 1; i < mono.size(); ++i) maxStep = std::max(maxStep, std::fabs(mono[i] - mono[i - 1]));
    EXPECT_LE(std::fabs(mono.front() - mono.back()), maxStep);
    std::vector<float> twice(mono);
    twice.insert(twice.end(), mono.begin(), mono.end());
    const Bands bands = Split(twice, clip->Frequency());
    for (const auto& beat : grid["beats"]) {
        double t = beat.get<double>() + grid["length"].get<double>();  // the second pass: the seam comes before it
        EXPECT_GE(StepNear(bands, t, 0.010), kStrongDb) << "no beat heard at " << t;
    }
}

TEST(Render, TheSameSongFileGivesTheSameBytes) {
    const std::string text = R"({"file": "fixture", "arrangement": "pop_bright", "key": "D", "mode": "major",
        "progression": [1, 5, 6, 4], "seed": 5, "sections": [{"kind": "verse", "bars": 2}, {"kind": "chorus", "bars": 2}]})";
    music::SongFile song;
    std::string error;
    ASSERT_TRUE(music::ParseSongFile(text, "fixture", song, error)) << error;
    // Named for this process: two builds testing at once must not share the folder.
    const fs::path dir = fs::temp_directory_path() / ("music_render_twice-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::string bytes[2];
    for (int i = 0; i < 2; ++i) {
        music::Arranged arranged;
        ASSERT_TRUE(music::Arrange(song, 120.0, arranged, error)) << error;
        const fs::path out = dir / std::to_string(i) / "fixture.ogg";
        fs::create_directories(out.parent_path());
        music::Loudness decoded;
        ASSERT_TRUE(music::Finish(out.string(), music::RenderSong(song, arranged), decoded, error)) << error;
        bytes[i] = music::ReadFile(out);
    }
    EXPECT_FALSE(bytes[0].empty());
    // Hashes, not bytes: a failure should not print a whole file.
    EXPECT_EQ(music::Fnv1a(bytes[0]), music::Fnv1a(bytes[1]));
    fs::remove_all(dir);
}

TEST(Render, BadSongFilesAreRefusedWithWhatAndWhere) {
    struct Case {
        const char* text;
        const char* says;
    } cases[] = {
        {"[1, 2]", "not a JSON object"},
        {R"({"file": "x", "arrangement": "nope", "key": "C", "mode": "major", "progression": [1], "seed": 1,
             "sections": [{"kind": "verse", "bars": 4}]})", "unknown arrangement"},
        {R"({"file": "x", "arrangement": "pop_soft", "key": "H", "mode": "major", "progression": [1], "seed": 1,
             "sections": [{"kind": "verse", "bars": 4}]})", "unknown key"},
        {R"({"file": "x", "arrangement": "pop_soft", "key": "C", "mode": "major", "progression": [9], "seed": 1,
             "sections": [{"kind": "verse", "bars": 4}]})", "degree"},
        {R"({"file": "x", "arrangement": "pop_soft", "key": "C", "mode": "major", "progression": [1], "seed": 1,
             "sections": [{"kind": "solo", "bars": 4}]})", "section kind"},
        {R"({"file": "x", "arrangement": "pop_soft", "key": "C", "mode": "major", "progression": [1], "seed": 1,
             "sections": [{"kind": "verse", "bars": 0}]})", "bars"},
    };
    for (const auto& c : cases) {
        music::SongFile song;
        std::string error;
        EXPECT_FALSE(music::ParseSongFile(c.text, "songs/x.json", song, error)) << c.says;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        EXPECT_NE(error.find("songs/x.json"), std::string::npos) << error;
    }
}

}  // namespace
