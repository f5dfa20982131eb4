// Beats of our own songs: every rendered song with a beat grid in tools/music/grids/, analysed as
// an import analyses a picked file, against the grid's beats. Prints tempo, F, P, R and the mean
// offset per song.
//
// The grid's beats are firstBeat + k x 60 / bpm, folded by octaves into the tracker's range at the
// clip's frame length (a beat every 11.25 to 22.5 analysis frames); halving keeps whichever
// alternation of beats matches better. Beats from 5 s on are matched one to one within 70 ms;
// F = 2PR / (P + R) must reach 0.8, but for the known misses listed with their measured cause.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "tests/src/diy/DiyAudio.h"

namespace {

namespace fs = std::filesystem;

constexpr double kWindow = 0.070;  // seconds either side
constexpr double kFrom = 5.0;      // seconds: the tracker's start is not judged
constexpr double kMinFramesPerBeat = 11.25;
constexpr double kMaxFramesPerBeat = 22.5;
constexpr double kMinF = 0.8;

// Songs below kMinF, with the measured cause; the analysis is not tuned to them.
const std::map<std::string, std::string> kKnownMisses = {};

struct Match {
    double f = 0, p = 0, r = 0, meanOffsetMs = 0;
};

// One-to-one matching of two ascending beat lists within kWindow, from kFrom to `end`.
Match Compare(const std::vector<double>& found, const std::vector<double>& truth, double end) {
    std::vector<double> a, b;
    for (double t : found) if (t >= kFrom && t <= end) a.push_back(t);
    for (double t : truth) if (t >= kFrom && t <= end) b.push_back(t);
    std::size_t i = 0, j = 0, matched = 0;
    double offsets = 0;
    while (i < a.size() && j < b.size()) {
        const double d = a[i] - b[j];
        if (std::fabs(d) <= kWindow) {
            ++matched;
            offsets += d;
            ++i;
            ++j;
        } else if (d < 0) {
            ++i;
        } else {
            ++j;
        }
    }
    Match m;
    m.p = a.empty() ? 0 : static_cast<double>(matched) / static_cast<double>(a.size());
    m.r = b.empty() ? 0 : static_cast<double>(matched) / static_cast<double>(b.size());
    m.f = m.p + m.r > 0 ? 2 * m.p * m.r / (m.p + m.r) : 0;
    m.meanOffsetMs = matched > 0 ? 1000.0 * offsets / static_cast<double>(matched) : 0;
    return m;
}

std::vector<double> GridBeats(double firstBeat, double period, double length) {
    std::vector<double> beats;
    for (double t = firstBeat; t <= length; t += period) beats.push_back(t);
    return beats;
}

TEST(OwnSongBeatsTest, OurSongsBeatsFollowTheirGrids) {
    const fs::path source = GAME_SOURCE_DIR;
    std::vector<fs::path> grids;
    for (const auto& e : fs::directory_iterator(source / "tools" / "music" / "grids")) {
        if (e.path().filename().string().rfind("song_", 0) == 0 && e.path().extension() == ".json") grids.push_back(e.path());
    }
    std::sort(grids.begin(), grids.end());
    ASSERT_FALSE(grids.empty());
    core::testing::TestWorld world;
    std::printf("%-11s %7s %7s %6s %6s %6s %8s\n", "song", "grid", "found", "F", "P", "R", "offset");
    int judged = 0;
    for (const fs::path& gridPath : grids) {
        std::ifstream in(gridPath);
        const nlohmann::json grid = nlohmann::json::parse(in);
        const std::string file = grid.at("file").get<std::string>();
        const fs::path audio = source / "resources" / "Audio" / "Music" / (file + ".ogg");
        ASSERT_TRUE(fs::exists(audio)) << file << ": the music is rendered by the build (game_music)";
        const std::shared_ptr<engine::AudioClip> clip = engine::AudioClip::LoadFromFile(audio.string());
        ASSERT_TRUE(clip) << file;
        diy::analysis::Cadencer* driver = diy::testing::MakeDriver(file);
        driver->NewSong(clip);
        ASSERT_TRUE(diy::testing::StepUntil(world, [&] { return driver->songLoaded(); })) << file;

        const double frame = 1470.0 / clip->Frequency();
        std::vector<double> found;
        for (const int b : driver->beatTracker().beatIndices()) found.push_back(b * frame);
        std::map<float, int> tally;
        for (const int b : driver->beatTracker().beatIndices()) ++tally[driver->beats()[b].bpm];
        const float foundBpm =
            tally.empty() ? 0.0f : std::max_element(tally.begin(), tally.end(), [](auto& x, auto& y) { return x.second < y.second; })->first;

        // The grid folded into the tracker's range.
        double period = 60.0 / grid.at("bpm").get<double>();
        const double firstBeat = grid.at("firstBeat").get<double>();
        const double length = std::min<double>(grid.at("length").get<double>(), clip->Samples() / static_cast<double>(clip->Frequency()));
        int halvings = 0;
        while (period / frame < kMinFramesPerBeat) {
            period *= 2;
            ++halvings;
        }
        while (period / frame > kMaxFramesPerBeat) period /= 2;
        Match best = Compare(found, GridBeats(firstBeat, period, length), length);
        if (halvings > 0) {
            const Match other = Compare(found, GridBeats(firstBeat + period / 2, period, length), length);
            if (other.f > best.f) best = other;
        }
        std::printf("%-11s %7.1f %7.1f %6.3f %6.3f %6.3f %6.1fms\n", file.c_str(), 60.0 / period, static_cast<double>(foundBpm),
                    best.f, best.p, best.r, best.meanOffsetMs);
        ++judged;
        if (kKnownMisses.count(file) == 0) {
            EXPECT_GE(best.f, kMinF) << file;
        }
        engine::DestroyImmediate(&driver->GetGameObject());
        world.Step();
    }
    EXPECT_GT(judged, 0);
}

}  // namespace
