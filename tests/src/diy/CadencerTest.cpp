// The analysis driver on clips the tests make: where onsets, beats and section changes fall on a
// burst grid, that the block-wise worker gives what a whole-buffer pass gives, and the driver's
// life: supersession, destruction mid-analysis, tiny clips, stored analyses and damaged files.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

#include "engine/core/TypeImpl.h"
#include "src/core/FileUtil.h"
#include "src/diy/DIYSongData.h"
#include "src/diy/analysis/SpectrumUtil.h"
#include "tests/src/diy/DiyAudio.h"

namespace diy::testing {

// Counts the driver's ready messages.
class ReadyProbe : public engine::Component {
    ENGINE_COMPONENT(ReadyProbe)
public:
    int ready = 0;
    void OnReadyToPlay() { ++ready; }
    // Registers the handler under the name the driver's message is sent by; under another name
    // `ready` would stay 0.
    static void DeclareMethods(engine::MethodList<ReadyProbe>& m) { m.Add("OnReadyToPlay", &ReadyProbe::OnReadyToPlay); }
};
ENGINE_DEFINE_COMPONENT(ReadyProbe, engine::Component)

namespace {

namespace fs = std::filesystem;
using analysis::Cadencer;

struct Results {
    std::vector<int> onsets;
    std::vector<float> strengths;
    std::vector<int> beats;
    std::vector<float> bpms;
    std::map<int, float> changes;
    // Compares the floats exactly, so equal results mean the same strengths, tempos and change
    // values to the last bit that matters, not merely close ones.
    bool operator==(const Results&) const = default;
};

// Flattens a driver's results into plain lists: strengths run parallel to the onset frames, and
// tempos to the beat frames.
Results Of(const Cadencer& c) {
    Results r;
    for (const auto& [k, o] : c.all()->onsets()) {
        r.onsets.push_back(k);
        r.strengths.push_back(o.strength);
    }
    r.beats = c.beatTracker().beatIndices();
    for (const int b : r.beats) r.bpms.push_back(c.beats()[b].bpm);
    r.changes = c.changes().map();
    return r;
}

// The analysis as one pass over the whole interleaved stereo buffer of the song.
Results WholeBuffer(const engine::AudioClip& clip) {
    // Whole frames only; a partial frame at the end is dropped. Since frames × 1470 does not
    // exceed the clip's samples, the copy below stays inside `raw`.
    const int frames = clip.Samples() / Cadencer::frameSpacing;
    std::vector<float> raw(static_cast<std::size_t>(clip.Samples()) * clip.Channels());
    clip.GetData(raw.data(), clip.Samples(), 0);
    // A frame is 1470 samples for each of two channels, hence 2940 floats.
    std::vector<float> buffer(static_cast<std::size_t>(frames) * 2940);
    for (std::size_t i = 0; i < buffer.size() / 2; ++i) {
        if (clip.Channels() == 2) {
            buffer[2 * i] = raw[2 * i];
            buffer[2 * i + 1] = raw[2 * i + 1];
        } else {
            // A mono sample goes to both channels, so a mono clip yields the buffer of a stereo
            // clip whose two channels are equal.
            buffer[2 * i] = buffer[2 * i + 1] = raw[i];
        }
    }
    analysis::Analysis band(0, 900, "all");
    band.Init(frames);
    analysis::BeatTracker tracker;
    // At 44100 Hz this is 44100 / 1470 = 30 frames a second, so a frame lasts 1/30 s.
    tracker.Init(1.0f / (static_cast<float>(clip.Frequency()) / 1470.0f));
    analysis::Segmenter segmenter(band.analysisData());
    segmenter.Init();
    std::vector<float> window(4096);
    for (int a = 0; a < frames; ++a) {
        // The window holds the 4096 floats, 2048 stereo pairs, that end where frame a begins:
        // frame 2 reads 1784 to 5879. For frames 0 and 1 the start is held at 0, so their window
        // reaches beyond the start of the frame.
        const int s = std::max(a * 2940 - 4096, 0);
        // Zeros are needed just for a song of one frame, whose 2940 floats are fewer than a
        // window; later windows end inside the buffer.
        for (int i = 0; i < 4096; ++i) window[i] = s + i < static_cast<int>(buffer.size()) ? buffer[s + i] : 0.0f;
        band.Analyze(analysis::SpectrumUtil::GetSpectrum(window), a);
        // The tracker runs 10 frames behind the band, so it gets 10 samples fewer than the song
        // has frames.
        if (a >= 10) tracker.TrackBeat(band.analysisData()->flux()[a - 10]);
        // Section detection runs 350 frames behind. The first 350 calls pass a negative frame, and
        // the last one passes frames - 351.
        segmenter.DetectChanges(a - 350);
    }
    // Completion needs the full list of beats and the final sample count, so it runs after the
    // last frame.
    tracker.FillStart();
    tracker.FillEnd();
    Results r;
    for (const auto& [k, o] : band.analysisData()->onsets()) {
        r.onsets.push_back(k);
        r.strengths.push_back(o.strength);
    }
    r.beats = tracker.beatIndices();
    for (const int b : r.beats) r.bpms.push_back(tracker.beats()[b].bpm);
    r.changes = segmenter.changes().map();
    return r;
}

class CadencerTest : public ::testing::Test {
protected:
    // Loads the clip on the given driver, or on a new one, and steps the world until the analysis
    // is done. A timeout is reported with EXPECT because the ASSERT macros cannot be used in a
    // function that returns a value.
    Cadencer* Analyse(const std::shared_ptr<engine::AudioClip>& clip, Cadencer* driver = nullptr) {
        if (!driver) driver = MakeDriver();
        driver->NewSong(clip);
        EXPECT_TRUE(StepUntil(world, [&] { return driver->songLoaded(); }));
        return driver;
    }
    // Needs at least one value. The map is ordered and max_element keeps the first maximum, so on
    // a tie the lowest tempo wins.
    static float MostCommon(const std::vector<float>& v) {
        std::map<float, int> count;
        for (const float x : v) ++count[x];
        return std::max_element(count.begin(), count.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
    }
    // With an even number of gaps the upper middle one is taken: {15, 16} gives 16. Fewer than two
    // beats have no gap and give 0.
    static int MedianGap(const std::vector<int>& beats) {
        std::vector<int> gaps;
        for (std::size_t i = 1; i < beats.size(); ++i) gaps.push_back(beats[i] - beats[i - 1]);
        std::sort(gaps.begin(), gaps.end());
        return gaps.empty() ? 0 : gaps[gaps.size() / 2];
    }

    core::testing::TestWorld world;
};

// Frames of the grid's bursts.
std::vector<int> BurstFrames(const GridSpec& g) {
    std::vector<int> frames;
    // At 30 frames a second, 120 bpm puts a burst every 0.5 s or 15 frames, and 100 bpm every 0.6
    // s or 18 frames, which are the gaps expected below.
    for (double t = g.firstBeat; t < g.seconds; t += 60.0 / g.bpm) frames.push_back(static_cast<int>(t * 30.0));
    return frames;
}

TEST_F(CadencerTest, OnsetsFollowTheBurstsAndTheTempoTheGrid) {
    struct Case {
        double bpm;
        float tempo;
        int gap;
    };
    // 60 bpm lies below the tracker's range and folds to twice the tempo.
    for (const Case c : {Case{120.0, 120.0f, 15}, Case{100.0, 100.0f, 18}, Case{60.0, 120.0f, 15}}) {
        SCOPED_TRACE(c.bpm);
        GridSpec g;
        g.bpm = c.bpm;
        const Cadencer* driver = Analyse(GridClip("grid", g));
        const Results r = Of(*driver);
        const std::vector<int> bursts = BurstFrames(g);
        // No onset without a burst. The onset comes strictly after the burst's frame because a
        // frame's window ends where the frame begins: a burst in frame b first shows in the window
        // of b + 1.
        for (const int k : r.onsets) {
            EXPECT_TRUE(std::any_of(bursts.begin(), bursts.end(), [k](int b) { return k > b && k <= b + 3; })) << k;
        }
        for (const int b : bursts) {
            // The earliest onset for a burst is b + 1, and the last 20 frames are never decided.
            // From b + 1 >= total - 20 on, that is b + 21 >= total, no onset can be demanded.
            if (b + 21 >= driver->totalFrames()) continue;
            EXPECT_TRUE(std::any_of(r.onsets.begin(), r.onsets.end(), [b](int k) { return k > b && k <= b + 3; })) << b;
        }
        EXPECT_EQ(MostCommon(r.bpms), c.tempo);
        EXPECT_EQ(MedianGap(r.beats), c.gap);
        EXPECT_TRUE(r.changes.empty());
    }
}

TEST_F(CadencerTest, SectionChangesOnlyAtLevelSteps) {
    GridSpec g;
    g.seconds = 90;
    g.amplitude = 1.0f;
    g.accentEvery = 4;
    g.loudFrom = 30;
    g.loudUntil = 60;
    g.loudFactor = 10.0f;
    const Results r = Of(*Analyse(GridClip("steps", g)));
    // Must hold before the first and last entries are taken. The map is ordered by frame, so the
    // first is the rise and the last the fall.
    ASSERT_EQ(r.changes.size(), 2u);
    const auto up = *r.changes.begin();
    const auto down = *r.changes.rbegin();
    // The loud part runs from 30 s to 60 s, frames 900 to 1800. The tolerance of 45 frames is 1.5
    // s.
    EXPECT_NEAR(up.first, 900, 45);
    EXPECT_GT(up.second, 0.0f);
    EXPECT_NEAR(down.first, 1800, 45);
    EXPECT_LT(down.second, 0.0f);
}

TEST_F(CadencerTest, TheBlockwiseWorkerGivesTheWholeBufferResultsForStereoAndMonoAlike) {
    GridSpec g;
    g.seconds = 45;
    g.accentEvery = 3;
    const std::vector<float> mono = GridSamples(g);
    const auto stereo = MakeClip("song", mono, 2);
    const Results whole = WholeBuffer(*stereo);
    // Guards the comparisons below: two nearly empty results would be equal without showing
    // anything.
    ASSERT_GT(whole.beats.size(), 40u);
    EXPECT_EQ(Of(*Analyse(stereo)), whole);
    // The repeated run uses a new driver and must agree too, so nothing left by the first analysis
    // may influence the second.
    EXPECT_EQ(Of(*Analyse(stereo)), whole);
    EXPECT_EQ(Of(*Analyse(MakeClip("song", mono, 1))), whole);
}

TEST_F(CadencerTest, ANewerClipSupersedesTheOneBeingAnalysed) {
    Cadencer* driver = MakeDriver();
    auto* probe = driver->GetGameObject().AddComponent<ReadyProbe>();
    GridSpec g;
    // Long enough that its worker is still running when the newer clips arrive.
    g.seconds = 300;
    const auto first = GridClip("first", g);
    g.seconds = 40;
    const auto second = GridClip("second", g);
    const auto third = GridClip("third", g);

    driver->NewSong(first);
    EXPECT_FALSE(driver->Analysing());  // the load starts a frame later
    world.Step();
    ASSERT_TRUE(driver->Analysing());
    // Ignored while the worker runs.
    driver->SetCalculateTempo(false);
    EXPECT_TRUE(driver->calculateTempo());
    // Two clips in a row while the worker is busy: the second is itself superseded before its
    // turn, so just the third may report ready.
    driver->NewSong(second);
    driver->NewSong(third);
    ASSERT_TRUE(StepUntil(world, [&] { return driver->songLoaded(); }));
    // Gives a late message from a superseded clip time to arrive; the count must still be 1 after
    // it.
    world.Step(3);
    EXPECT_EQ(probe->ready, 1);
    // The second and third clips share one grid, so their results are alike and only the clip
    // tells them apart. The comparison below rules out the first clip's results.
    EXPECT_EQ(driver->clip(), third);
    EXPECT_EQ(Of(*driver), WholeBuffer(*third));

    // A lead below 300 is raised to 300, and a larger one is taken as given.
    driver->SetLead(100);
    EXPECT_EQ(driver->lead(), 300);
    driver->SetLead(500);
    EXPECT_EQ(driver->lead(), 500);
}

TEST_F(CadencerTest, DestroyingTheDriverMidAnalysisStopsTheWorker) {
    GridSpec g;
    // Ten minutes of audio keep the worker busy through the two steps, so the driver is destroyed
    // in the middle of the analysis.
    g.seconds = 600;
    Cadencer* driver = MakeDriver();
    driver->NewSong(GridClip("long", g));
    world.Step(2);
    ASSERT_TRUE(driver->Analysing());
    engine::DestroyImmediate(&driver->GetGameObject());
    // Runs the world once without the driver. The test has no check after this; it passes if
    // destruction returns and nothing still refers to the destroyed object.
    world.Step();
}

TEST_F(CadencerTest, ClipsOfNoFrameOrOneFrameLoadEmpty) {
    // With 1470 samples a frame, 1000 samples make no frame and 2000 make one.
    for (const int samples : {1000, 2000}) {
        SCOPED_TRACE(samples);
        Cadencer* driver = MakeDriver();
        // Added before the load, so that the message is counted however early it comes.
        auto* probe = driver->GetGameObject().AddComponent<ReadyProbe>();
        auto clip = MakeClip("tiny", std::vector<float>(static_cast<std::size_t>(samples), 0.5f), 2);
        Analyse(clip, driver);
        EXPECT_EQ(probe->ready, 1);
        EXPECT_EQ(driver->totalFrames(), samples / 1470);
        EXPECT_EQ(driver->all()->onsets().Count(), 0);
        EXPECT_EQ(driver->NextBeatIndex(0), 0);
        EXPECT_EQ(driver->IsBeat(0), 0);
        EXPECT_FALSE(driver->IsChange(0));
    }
}

class StoredAnalysisTest : public CadencerTest {
protected:
    // Both switches are set before a clip is loaded, so the same driver setup can write a stored
    // analysis and read one back.
    Cadencer* StoringDriver() {
        Cadencer* driver = MakeDriver();
        driver->SetPreCalculate(true);
        driver->SetStoreAnalyses(true);
        return driver;
    }
    std::shared_ptr<engine::AudioClip> Song() {
        GridSpec g;
        g.seconds = 40;
        g.accentEvery = 4;
        return GridClip("stored", g);
    }
};

TEST_F(StoredAnalysisTest, AStoredAnalysisIsRestoredWithoutAWorker) {
    const auto clip = Song();
    const Results analysed = Of(*Analyse(clip, StoringDriver()));
    ASSERT_TRUE(fs::exists(DIYSongData::StoredPath("stored")));

    Cadencer* again = StoringDriver();
    auto* probe = again->GetGameObject().AddComponent<ReadyProbe>();
    // LoadNewSong starts at once, where NewSong waits a frame. The checks follow without a step,
    // so the results must have come from the file during this call.
    again->LoadNewSong(clip);
    EXPECT_FALSE(again->Analysing());
    EXPECT_TRUE(again->songLoaded());
    EXPECT_EQ(probe->ready, 1);
    EXPECT_EQ(again->lastFrame(), again->totalFrames());
    // Equality is exact, so the stored form has to keep each float unchanged.
    EXPECT_EQ(Of(*again), analysed);

    // A clip of the same name but another length is analysed afresh.
    GridSpec g;
    // The stored path follows from the name alone, so this clip finds the 40 s file and must
    // refuse it for its length.
    g.seconds = 41;
    Cadencer* other = StoringDriver();
    other->LoadNewSong(GridClip("stored", g));
    EXPECT_TRUE(other->Analysing());
}

TEST_F(StoredAnalysisTest, ADamagedStoredFileIsDeletedAndTheSongAnalysedAfresh) {
    const auto clip = Song();
    Analyse(clip, StoringDriver());
    const std::string path = DIYSongData::StoredPath("stored");
    const auto good = *core::FileUtil::SafeReadAllBytes(path);
    const auto stored = DIYSongData::FromBytes(good);
    ASSERT_TRUE(stored);
    // The changes below dereference the tracker, the segmenter and the first band, so a file
    // without them must end the test here.
    ASSERT_TRUE(stored->beatTracker && stored->segmenter && !stored->analyses.empty());
    // Reversing a list of one beat would leave it in order, and that case would no longer be
    // damaged.
    ASSERT_GE(stored->beatTracker->beatIndices().size(), 2u);

    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    // Each copy is spoilt in one place: the magic starts at byte 0, the version at byte 4 and the
    // length of the song name at byte 8.
    std::vector<std::uint8_t> magic = good, version = good, longer = good, huge = good;
    magic[0] ^= 0xff;
    version[4] += 1;
    longer.push_back(0);
    // The song name's length, claimed far past the end of the file.
    huge[8] = huge[9] = huge[10] = 0xff;
    // Whole records that describe no song of their length.
    const auto tampered = [&good](const auto& change) {
        // Each case starts from the good bytes, changes the parsed song and writes it out anew.
        // The bytes are therefore well formed, and only a check of the contents can refuse them.
        auto song = DIYSongData::FromBytes(good);
        change(*song);
        return song->ToBytes();
    };
    const auto beats = [](const auto& change) {
        // Adapts a change of the beat state or the beat frames to one of the whole song. The beats
        // stored by frame are put back as they were, so a pushed frame such as length + 5 has no
        // beat entry.
        return [change](DIYSongData& song) {
            analysis::BeatTracker& tracker = *song.beatTracker;
            auto state = tracker.SaveState();
            auto indices = tracker.beatIndices();
            change(state, indices, song.length);
            tracker.LoadState(std::move(state), std::move(indices), tracker.beats().map());
        };
    };
    const Case cases[] = {
        {"empty", {}},
        {"cut in half", std::vector<std::uint8_t>(good.begin(), good.begin() + good.size() / 2)},
        {"another magic", magic},
        {"another version", version},
        {"trailing bytes", longer},
        {"a length past the end", huge},
        {"beats out of order", tampered(beats([](auto&, std::vector<int>& i, int) { std::reverse(i.begin(), i.end()); }))},
        {"a beat past the song", tampered(beats([](auto&, std::vector<int>& i, int length) { i.push_back(length + 5); }))},
        {"a period outside its histogram", tampered(beats([](auto& st, std::vector<int>&, int) { st.period = 100000; }))},
        {"a change before the song", tampered([](DIYSongData& song) {
             auto indices = song.segmenter->changeIndices();
             // Put at the front, so the list stays in ascending order and the negative frame is
             // what is wrong with it.
             indices.insert(indices.begin(), -1);
             song.segmenter->LoadState(song.segmenter->SaveState(), std::move(indices), song.segmenter->changes().map());
         })},
        {"a band shorter than the song", tampered([](DIYSongData& song) {
             const auto& band = *song.analyses.front();
             auto shorter = std::make_shared<std::vector<float>>(band.magnitude());
             // Only the magnitude loses a value; flux, smoothed magnitude, average and onsets are
             // copied whole into a new band.
             shorter->pop_back();
             song.analyses.front() = std::make_shared<analysis::AnalysisData>(
                 band.name, shorter, std::make_shared<std::vector<float>>(band.flux()),
                 std::make_shared<std::vector<float>>(band.magnitudeSmooth()),
                 std::make_shared<std::vector<float>>(band.magnitudeAvg()),
                 std::make_shared<std::map<int, analysis::Onset>>(band.onsets().map()));
         })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The file is written anew for each case, because a refused one is deleted during the
        // load.
        ASSERT_TRUE(core::FileUtil::SafeWriteAllBytes(path, c.bytes));
        Cadencer* driver = StoringDriver();
        driver->LoadNewSong(clip);
        EXPECT_FALSE(fs::exists(path));
        EXPECT_TRUE(driver->Analysing());
        // Ends the fresh analysis with its case, so its worker does not run on, and store the song
        // at the same path, while the next case is being set up.
        engine::DestroyImmediate(&driver->GetGameObject());
    }
}

}  // namespace
}  // namespace diy::testing
