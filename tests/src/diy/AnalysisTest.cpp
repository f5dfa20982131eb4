// The band analysis, the section detection and the beat tracker's queries and completions, on
// series built by hand so each rule shows on its own.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "src/diy/analysis/Analysis.h"
#include "src/diy/analysis/BeatTracker.h"
#include "src/diy/analysis/Segmenter.h"

namespace diy::analysis {
namespace {

// Runs a band over the magnitudes `m` (one a frame), fed as the first spectrum bin.
std::unique_ptr<Analysis> Analyse(const std::vector<float>& m) {
    // The band covers the range 0 to 900, and every bin but the first stays 0, so its magnitude
    // follows `m` alone. Init gets the frame count before the first Analyze, and the frames are
    // then fed in ascending order.
    auto band = std::make_unique<Analysis>(0, 900, "all");
    band->Init(static_cast<int>(m.size()));
    std::vector<float> spectrum(1023, 0.0f);
    for (std::size_t i = 0; i < m.size(); ++i) {
        spectrum[0] = m[i];
        band->Analyze(spectrum, static_cast<int>(i));
    }
    return band;
}

// Magnitudes whose flux (frame-to-frame change) is `flux`.
std::vector<float> FromFlux(const std::vector<float>& flux) {
    // The magnitudes are the running sum of the flux: {0, 10, 0} gives {0, 10, 10}, so the level
    // stays up after a peak instead of falling back. The sum starts at index 1, so flux[0] is
    // ignored and the first magnitude is 0.
    std::vector<float> m(flux.size(), 0.0f);
    for (std::size_t i = 1; i < flux.size(); ++i) m[i] = m[i - 1] + flux[i];
    return m;
}

std::vector<int> OnsetFrames(const AnalysisData& data) { return data.onsets().Keys(); }

TEST(AnalysisTest, OnsetsAreFluxPeaksAboveTheClampedThreshold) {
    struct Case {
        const char* what;
        std::map<int, float> flux;
        std::vector<int> onsets;
    };
    // Thirteen frames of equally high flux with one higher frame in the middle. The surroundings
    // are strong enough to push the threshold up to its cap, so the 120 at frame 100 is measured
    // against 70.
    std::map<int, float> plateau;
    for (int f = 94; f <= 106; ++f) plateau[f] = 100.0f;
    plateau[100] = 120.0f;
    const Case cases[] = {
        {"a lone peak of 10 clears the threshold of 3", {{100, 10.0f}}, {100}},
        {"a lone peak of 2 does not", {{100, 2.0f}}, {}},
        {"a peak of 120 on a plateau of 100 clears the cap of 70", plateau, {100}},
        {"a peak in the last 20 frames is never decided", {{290, 50.0f}}, {}},
        {"two equal neighbours are neither of them a peak", {{100, 9.0f}, {101, 9.0f}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<float> flux(300, 0.0f);
        // Frames a case does not name keep a flux of 0. With 300 frames, frame 290 falls into the
        // undecided last 20 (280 to 299) although its 50 is far above the threshold.
        for (const auto& [frame, value] : c.flux) flux[frame] = value;
        const auto band = Analyse(FromFlux(flux));
        EXPECT_EQ(OnsetFrames(*band->analysisData()), c.onsets);
        // Exact comparison works because the fluxes are whole numbers, which the running sum holds
        // without rounding: on the plateau the magnitude goes from 600 to 720, and the difference
        // is exactly 120.
        for (const int f : c.onsets) EXPECT_EQ(band->GetOnset(f)->strength, c.flux.at(f));
    }
}

TEST(AnalysisTest, SilenceGivesNothingAndRanksFollowTheNeighbours) {
    const auto silent = Analyse(std::vector<float>(400, 0.0f));
    EXPECT_EQ(silent->analysisData()->onsets().Count(), 0);
    for (const float v : silent->analysisData()->magnitudeAvg()) ASSERT_EQ(v, 0.0f);

    // Onsets every 10 frames from 200; the one at 240 is stronger than its neighbours.
    const float strengths[] = {5, 5, 5, 5, 9, 5, 5, 5, 5};
    std::vector<float> flux(500, 0.0f);
    // The onsets lie at 200, 210 and so on to 280, with the 9 at index 4, which is frame 240. The
    // series runs on to 500, so the last onset is well clear of the undecided end.
    for (int j = 0; j < 9; ++j) flux[200 + 10 * j] = strengths[j];
    const auto band = Analyse(FromFlux(flux));
    // Checked with ASSERT because the ranks below dereference what GetOnset returns for these
    // frames.
    ASSERT_EQ(band->analysisData()->onsets().Count(), 9);
    struct Rank {
        int frame, rank;
    };
    // 240: beats both immediate neighbours; 250: its third neighbours lie more than 25 frames off;
    // 230: too close to the first onset, which never serves as a neighbour.
    for (const Rank r : {Rank{240, 5}, Rank{250, 3}, Rank{230, 0}}) {
        EXPECT_EQ(band->GetOnset(r.frame)->rank, r.rank) << r.frame;
    }
}

TEST(AnalysisTest, TheAverageRunsMidwayBetweenTheSmoothedExtrema) {
    std::vector<float> m(1200);
    // A sine of 4 ± 2 with a period of 200 frames. The stretch from 300 to 900 checked below holds
    // three whole periods, away from both ends of the series.
    for (std::size_t i = 0; i < m.size(); ++i) m[i] = 4.0f + 2.0f * static_cast<float>(std::sin(i * 2.0 * 3.14159265 / 200.0));
    const auto band = Analyse(m);
    const auto& s = band->analysisData()->magnitudeSmooth();
    const auto& v = band->analysisData()->magnitudeAvg();
    float lo = 1e9f, hi = -1e9f;
    for (int i = 300; i < 900; ++i) {
        // The extrema are taken from the smoothed series itself and not assumed to be 2 and 6,
        // since smoothing may flatten the peaks.
        lo = std::min(lo, s[i]);
        hi = std::max(hi, s[i]);
    }
    int filled = 0;
    for (int i = 300; i < 900; ++i) {
        // A 0 marks a frame for which no average was written; the input stays between 2 and 6, so
        // 0 cannot be a real midpoint.
        if (v[i] == 0.0f) continue;
        ++filled;
        ASSERT_NEAR(v[i], 0.5f * (lo + hi), 0.05f) << i;
    }
    // Keeps the loop above from passing on skipped frames alone: more than 500 of the 600 must
    // hold an average.
    EXPECT_GT(filled, 500);
}

// A segmenter over an average and a smoothed magnitude given whole (flat unless given, so the
// change stays at the start of its stretch).
struct SegmentFixture {
    explicit SegmentFixture(std::vector<float> average, std::vector<float> smooth = {}) {
        if (smooth.empty()) smooth.assign(average.size(), 0.0f);
        // One zero series serves as both magnitude and flux; the cases vary just the smoothed
        // magnitude and the average.
        auto empty = std::make_shared<std::vector<float>>(average.size(), 0.0f);
        data = std::make_shared<AnalysisData>("all", empty, empty, std::make_shared<std::vector<float>>(smooth),
                                              std::make_shared<std::vector<float>>(average),
                                              std::make_shared<std::map<int, Onset>>());
        segmenter = std::make_unique<Segmenter>(data);
        segmenter->Init();
        // Init comes first, then the frames in ascending order, as during an analysis. The last
        // frame is left out.
        for (int i = 0; i + 1 < static_cast<int>(average.size()); ++i) segmenter->DetectChanges(i);
    }
    // Declared before the segmenter, so it is destroyed after it.
    std::shared_ptr<AnalysisData> data;
    std::unique_ptr<Segmenter> segmenter;
};

// Builds a series from a start value, a run of constant slope for each pair and a flat tail.
// Ramp({{100, 0.3f}}, 0) has 1 + 100 + 100 = 201 values: 0 at index 0, about 30 at index 100, and
// flat from there on.
std::vector<float> Ramp(std::initializer_list<std::pair<int, float>> slopes, float start, int tail = 100) {
    std::vector<float> v = {start};
    for (const auto& [frames, slope] : slopes) {
        for (int i = 0; i < frames; ++i) v.push_back(v.back() + slope);
    }
    for (int i = 0; i < tail; ++i) v.push_back(v.back());
    return v;
}

TEST(AnalysisTest, SectionChangesNeedALongSteepEnoughStretch) {
    struct Case {
        const char* what;
        std::vector<float> average;
        std::map<int, float> changes;
    };
    // A change is keyed by the frame its stretch starts at. Its value is the level reached, signed
    // by direction, not the height of the step: the fall from 20 by 100 × 0.15 ends at 5 and is
    // recorded as -5.
    const Case cases[] = {
        {"constant", std::vector<float>(300, 5.0f), {}},
        {"0.3 a frame for 100 frames", Ramp({{100, 0.3f}}, 0.0f), {{0, 30.0f}}},
        {"0 to 5 in 20 frames is too short", Ramp({{20, 0.25f}}, 0.0f), {}},
        {"0.1 a frame for 100 frames counts", Ramp({{100, 0.1f}}, 0.0f), {{0, 10.0f}}},
        {"a fall of 15 over 100 frames", Ramp({{100, -0.15f}}, 20.0f), {{0, -5.0f}}},
        {"the same fall turning into a rise needs 22", Ramp({{100, -0.15f}, {40, 0.1f}}, 20.0f), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SegmentFixture f(c.average);
        std::map<int, float> found(f.segmenter->changes().begin(), f.segmenter->changes().end());
        ASSERT_EQ(found.size(), c.changes.size());
        for (const auto& [frame, value] : c.changes) {
            // Checked before the lookup, because operator[] on the map would insert a 0 for a
            // frame that was not found.
            ASSERT_EQ(found.count(frame), 1u);
            // A tolerance is needed since the ramps add up 100 slopes that floats cannot hold
            // exactly.
            EXPECT_NEAR(found[frame], value, 1e-3f);
        }
    }
    // The change lies at the steepest slope of the smoothed magnitude inside the rise.
    std::vector<float> smooth(201, 0.0f);
    // Frames 0 to 40 are 0 and the rest 5, so the one step runs from frame 40 to 41 and the change
    // moves from the start of the rise to 40.
    for (int i = 41; i < 201; ++i) smooth[i] = 5.0f;
    const SegmentFixture steep(Ramp({{100, 0.3f}}, 0.0f), smooth);
    EXPECT_EQ(steep.segmenter->changeIndices(), std::vector<int>{40});
}

TEST(AnalysisTest, ChangeAndBeatQueries) {
    // No analysis data is needed: the queries answer from the lists LoadState sets, and before
    // that they give 0 and false.
    Segmenter s(nullptr);
    EXPECT_EQ(s.NextChangeIndex(5), 0);
    EXPECT_FALSE(s.IsChange(0));
    s.LoadState({}, {100, 300, 500}, {{100, 1.0f}, {300, -2.0f}, {500, 3.0f}});
    struct Q {
        int at, next, prev;
    };
    // Next includes the frame asked about, while previous is strictly earlier: 300 gives 300 and
    // 100. Outside the list both settle on the nearest end, so 600 gives 500 twice and 50 gives
    // 100 twice.
    for (const Q q : {Q{300, 300, 100}, Q{301, 500, 300}, Q{600, 500, 500}, Q{50, 100, 100}, Q{100, 100, 100}}) {
        EXPECT_EQ(s.NextChangeIndex(q.at), q.next) << q.at;
        EXPECT_EQ(s.PrevChangeIndex(q.at), q.prev) << q.at;
    }
    EXPECT_TRUE(s.IsChange(300));
    EXPECT_FALSE(s.IsChange(301));
    EXPECT_EQ(s.NextChange(301), 3.0f);

    BeatTracker t;
    t.Init(1.0f / 30.0f);
    EXPECT_EQ(t.NextBeat(5), Beat{});
    EXPECT_EQ(t.IsBeat(5, 0), 0);
    std::map<int, Beat> beats;
    // A beat of 20 frames at 1/30 s a frame lasts 2/3 s, which is the 90 bpm given with it.
    for (const int f : {100, 120, 140}) beats[f] = Beat{20.0f, 90.0f, f};
    t.LoadState(t.SaveState(), {100, 120, 140}, beats);
    EXPECT_EQ(t.PrevBeatIndex(50), 100);
    EXPECT_EQ(t.NextBeatIndex(500), 140);
    struct B {
        int at, min, is;
    };
    // The result is 1 on a beat, 2 halfway and 4 on a quarter. The second argument is the smallest
    // spacing accepted for the subdivisions: half of 20 is 10, so 110 counts at 10 and not at 11.
    // A whole beat counts even at 99.
    for (const B b : {B{120, 99, 1}, B{110, 10, 2}, B{110, 11, 0}, B{105, 5, 4}, B{115, 5, 4}, B{105, 6, 0}, B{107, 0, 0}}) {
        EXPECT_EQ(t.IsBeat(b.at, b.min), b.is) << b.at << " min " << b.min;
    }
    // A beat frame ends its interval, hence 1 and not 0. Just after it the fraction starts over:
    // 0.1 of 20 frames is 0.005.
    EXPECT_FLOAT_EQ(t.BeatTimer(120.0f), 1.0f);
    EXPECT_NEAR(t.BeatTimer(120.1f), 0.005f, 1e-4f);
}

TEST(AnalysisTest, BeatCompletionNeedsEnoughBeats) {
    // Gives a tracker `count` beats 20 frames apart from frame 100 on. The state is saved after
    // Init and loaded back with another sample count, so the frame length is kept.
    const auto tracker = [](int count, float frameLength, int samples) {
        BeatTracker t;
        t.Init(frameLength);
        auto state = t.SaveState();
        state.sampleCount = samples;
        std::vector<int> indices;
        std::map<int, Beat> beats;
        for (int k = 0; k < count; ++k) {
            indices.push_back(100 + 20 * k);
            beats[indices.back()] = Beat{20.0f, 90.0f, indices.back()};
        }
        t.LoadState(state, indices, beats);
        return t;
    };
    // Nine beats are one too few for completion at the start. The tenth lets the grid run back
    // from 100 in steps of 20, stopping at 20 and not adding a beat at 0.
    BeatTracker nine = tracker(9, 1.0f / 30.0f, 0);
    nine.FillStart();
    EXPECT_EQ(nine.beatIndices().front(), 100);
    BeatTracker ten = tracker(10, 1.0f / 30.0f, 0);
    ten.FillStart();
    EXPECT_EQ(std::vector<int>(ten.beatIndices().begin(), ten.beatIndices().begin() + 5),
              (std::vector<int>{20, 40, 60, 80, 100}));
    EXPECT_EQ(ten.beats()[20].bpm, 90.0f);

    // The fortieth beat lies at 880 and the song ends at 1000. The added beats run from 900 to
    // 980; one at 1000 would lie on the end. At 1e-4 s a frame, 20 frames make 60 / 0.002 = 30000
    // bpm, hence the cap.
    const int last = 100 + 20 * 39;
    BeatTracker short39 = tracker(39, 1e-4f, last + 120);
    short39.FillEnd();
    EXPECT_EQ(short39.beatIndices().size(), 39u);
    // 40 beats, 6 beat lengths left after the last: 5 more, their tempo far above 199 counted as 199.
    BeatTracker forty = tracker(40, 1e-4f, last + 120);
    forty.FillEnd();
    ASSERT_EQ(forty.beatIndices().size(), 45u);
    EXPECT_EQ(forty.beatIndices().back(), last + 100);
    EXPECT_EQ(forty.beats()[last + 100].bpm, 199.0f);

    // A song of 330 frames feeds 320 samples: no search: no beats at all.
    BeatTracker fresh;
    fresh.Init(1.0f / 30.0f);
    // The pulse is perfectly regular, one every 15 frames or 120 bpm, so the empty result comes
    // from the number of samples and not from the lack of a beat.
    for (int i = 0; i < 320; ++i) fresh.TrackBeat(static_cast<float>(i % 15 == 0 ? 20 : 0));
    EXPECT_EQ(fresh.period(), 0);
    EXPECT_TRUE(fresh.beatIndices().empty());
}

}  // namespace
}  // namespace diy::analysis
