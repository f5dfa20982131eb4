// The providers' offset rules: which frames their listeners hear about as the play position moves
// and the target offset changes, and the new-song event of a provider enabled late.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/diy/analysis/BeatEventProvider.h"
#include "tests/src/diy/DiyAudio.h"

namespace diy::testing {
namespace {

using analysis::BeatEventProvider;

class BeatEventProviderTest : public ::testing::Test {
protected:
    BeatEventProviderTest() {
        driver = MakeDriver();
        driver->NewSong(GridClip("song", GridSpec{}));
        EXPECT_TRUE(StepUntil(world, [&] { return driver->songLoaded(); }));
    }
    BeatEventProvider* Provider(std::vector<int>& frames) {
        auto* p = engine::GameObject::Create("Listener")->AddComponent<BeatEventProvider>();
        p->onFrameChanged.AddListener([&frames](int f, int) { frames.push_back(f); });
        return p;
    }
    // The play position reaches `frame` and the driver dispatches.
    void At(int frame) {
        driver->SetCurrentFrame(frame);
        driver->DispatchEvents();
    }

    core::testing::TestWorld world;
    analysis::Cadencer* driver = nullptr;
};

TEST_F(BeatEventProviderTest, OffsetsAreLimitedAndMoveAsTheRulesSay) {
    struct Case {
        const char* what;
        int before, after;          // target offset up to frame 100, then from frame 101 on
        std::vector<int> frames;    // frames heard at the dispatches of frames 101 and 102
        int offset;
    };
    const Case cases[] = {
        {"steady", 0, 0, {101, 102}, 0},
        {"raised from 0 to 3: caught up within the frame", 0, 3, {101, 102, 103, 104, 105}, 3},
        {"lowered from 5 to 2: at once, frames heard again", 5, 2, {103, 104}, 2},
        {"above lead - 25", 0, 1000, {}, 275},
        {"negative", 0, -5, {101, 102}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<int> frames;
        BeatEventProvider* p = Provider(frames);
        p->targetOffset = c.before;
        p->offset = c.before;
        driver->SetCurrentFrame(100);
        driver->Play();  // events begin after the frame playback started at
        driver->Stop();
        frames.clear();
        p->targetOffset = c.after;
        At(101);
        At(102);
        if (c.after != 1000) {
            EXPECT_EQ(frames, c.frames);
        }
        EXPECT_EQ(p->offset, c.offset);
        EXPECT_EQ(p->targetOffset, std::clamp(c.after, 0, 275));
        engine::DestroyImmediate(&p->GetGameObject());
    }
}

TEST_F(BeatEventProviderTest, ProvidersHearTheirOwnFramesInRegistryOrder) {
    std::vector<std::string> heard;
    auto* early = engine::GameObject::Create("A")->AddComponent<BeatEventProvider>();
    auto* late = engine::GameObject::Create("B")->AddComponent<BeatEventProvider>();
    late->targetOffset = late->offset = 10;
    early->onFrameChanged.AddListener([&](int f, int) { heard.push_back("A" + std::to_string(f)); });
    late->onFrameChanged.AddListener([&](int f, int) { heard.push_back("B" + std::to_string(f)); });
    driver->SetCurrentFrame(200);
    driver->Play();
    driver->Stop();
    At(201);
    EXPECT_EQ(heard, (std::vector<std::string>{"A201", "B211"}));

    // A provider enabled while a song is loaded hears of it at once.
    auto* go = engine::GameObject::Create("C");
    go->SetActive(false);
    auto* third = go->AddComponent<BeatEventProvider>();
    third->offset = 7;
    std::string song;
    int frames = 0;
    third->onNewSong.AddListener([&](const std::string& name, int count) {
        song = name;
        frames = count;
    });
    go->SetActive(true);
    EXPECT_EQ(song, "song");
    EXPECT_EQ(frames, driver->totalFrames());
    EXPECT_EQ(third->offset, 0);
    EXPECT_EQ(BeatEventProvider::eventProviders().back(), third);
}

TEST_F(BeatEventProviderTest, BeatsAndSubBeatsFollowTheTracker) {
    std::vector<int> frames;
    BeatEventProvider* p = Provider(frames);
    std::vector<int> beats;
    std::vector<int> subBeats;
    p->onBeat.AddListener([&](const analysis::Beat& b) { beats.push_back(b.index); });
    p->onSubBeat.AddListener([&](const analysis::Beat&, int n) { subBeats.push_back(n); });
    const int first = driver->NextBeatIndex(300);
    const int next = driver->NextBeatIndex(first + 1);
    driver->SetCurrentFrame(first - 1);
    driver->Play();
    driver->Stop();
    for (int f = first; f <= next; ++f) At(f);
    EXPECT_EQ(beats, (std::vector<int>{first, next}));
    // The beat frame itself ends an interval (its fraction is 1); the next interval begins just
    // after it and passes its quarter, half and three-quarter marks in turn.
    const auto start = std::find(subBeats.begin(), subBeats.end(), 0);
    EXPECT_EQ(std::vector<int>(start, subBeats.end()), (std::vector<int>{0, 1, 2, 3}));
}

}  // namespace
}  // namespace diy::testing
