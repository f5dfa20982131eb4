// Point creation: which onsets become rings, where the star marks go, how close runs turn into
// spinning rings, and what a song too short to play does.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "src/app/GameHelper.h"
#include "src/app/LoadingWnd.h"
#include "src/assets/NoteAssetLoader.h"
#include "src/data/LanguageManager.h"
#include "src/diy/BasicController.h"
#include "src/diy/DiyStrings.h"
#include "src/gameplay/GameplayStrings.h"
#include "src/ui/ToastWnd.h"
#include "tests/src/core/TestWorld.h"

namespace diy {
namespace {

namespace fs = std::filesystem;

// 1024 analysis frames of a 64 s clip: frame k lies at exactly k / 16 s.
constexpr int kFrames = 1024;
// 1024 frames over 64 s make 16 a second. Sixteenths are exact in binary, so the expected times in
// milliseconds differ from k / 16 s by truncation alone: frame 25 is 1.5625 s and gives 1562.
constexpr int kSamples = kFrames * BasicController::kFrameSpacing;
constexpr float kLength = 64.0f;

// Wraps hand-made onsets, given as frame and strength with rank 0, as analysis data. The four
// series are one shared empty vector, since ring creation is tested here on the onsets alone.
analysis::AnalysisData Onsets(const std::map<int, float>& strengths) {
    auto map = std::make_shared<std::map<int, analysis::Onset>>();
    for (const auto& [k, s] : strengths) (*map)[k] = analysis::Onset(k, s, 0);
    auto empty = std::make_shared<std::vector<float>>();
    return analysis::AnalysisData("all", empty, empty, empty, empty, map);
}

class BasicControllerTest : public ::testing::Test {
protected:
    BasicControllerTest() {
        // The window prefabs are written before any test can open a loading window or a toast.
        world.WriteResource("Prefabs/UI/LoadingWnd.json", R"({"name": "Loading", "components": [{"type": "LoadingWndMono"}]})");
        world.WriteResource("Prefabs/UI/ToastWnd.json", R"({"name": "Toast"})");
        controller = engine::GameObject::Create("SongList")->AddComponent<BasicController>();
        // A fixed seed makes the random angles and spin directions the same on each run.
        engine::Random::InitState(1234);
    }
    // The windows are reached through global instances, so one left open would be found by the
    // next test. Exist is asked first, so that Instance is used on an open window.
    ~BasicControllerTest() override {
        if (ui::ToastWnd::Exist()) ui::ToastWnd::Instance().Close();
        if (app::LoadingWnd::Exist()) app::LoadingWnd::Instance().Close();
    }
    std::vector<float> Times() const {
        std::vector<float> t;
        for (const auto& r : controller->rings()) t.push_back(r->Time);
        return t;
    }

    // Members are built before the constructor body and destroyed after the destructor body, so
    // the world is there for the resources written above and for closing the windows.
    core::testing::TestWorld world;
    BasicController* controller = nullptr;
};

TEST_F(BasicControllerTest, OnsetsBecomeRingsInsideTheBoundsAndTheStrongerOfTwoCloseOnesWins) {
    struct Case {
        const char* what;
        std::map<int, float> onsets;
        std::vector<float> times;
    };
    // The window lies between 62.5 ms (one frame, too close) and 125 ms (two frames, accepted). In
    // the rising case 80 to 82 give way in turn, 83 stays at 5187, and 85 is two frames later. In
    // the last case 81 is dropped, and 82 is measured from 80, not from 81.
    const Case cases[] = {
        {"1.5 s and 2 s before the end are both outside", {{24, 5}, {992, 5}, {25, 5}, {991, 5}}, {1562, 61937}},
        {"62.5 ms apart, the stronger wins", {{64, 5}, {65, 7}}, {4062}},
        {"at equal strength the earlier stays", {{64, 5}, {65, 5}}, {4000}},
        {"rising strength replaces ring after ring, the window measured from the latest",
         {{80, 1}, {81, 2}, {82, 3}, {83, 4}, {85, 9}}, {5187, 5312}},
        {"a weaker one inside the window leaves the window where it was", {{80, 5}, {81, 1}, {82, 1}}, {5000, 5125}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each call replaces the rings of the case before, so one controller serves them all.
        controller->MakeRings(Onsets(c.onsets), kFrames, kSamples, kLength);
        EXPECT_EQ(Times(), c.times);
        // When a ring is replaced, its onset has to be replaced too: the two lists stay equally
        // long.
        ASSERT_EQ(controller->onsets().size(), c.times.size());
    }
}

TEST_F(BasicControllerTest, StarMarksOnlyAboveTwentyRings) {
    for (const int count : {20, 21}) {
        SCOPED_TRACE(count);
        // A ring every 2.5 s from 2 s: 10 % of 64 s is 6.4 s, 40 % is 25.6 s.
        std::map<int, float> onsets;
        // Ring i lies at 2 + 2.5 i seconds, so even ring 20 at 52 s is inside the bounds and far
        // from its neighbours; no ring is dropped and the count holds.
        for (int i = 0; i < count; ++i) onsets[32 + 40 * i] = 5.0f;
        controller->MakeRings(Onsets(onsets), kFrames, kSamples, kLength);
        BasicController::Rings rings = controller->rings();
        BasicController::MarkStars(rings, kLength);
        std::vector<int> marked;
        for (std::size_t i = 0; i < rings.size(); ++i) {
            if (rings[i]->Action == gameplay::str::kActionStarToken) marked.push_back(static_cast<int>(i));
        }
        // The first two marks go to the last ring before each share of the song: ring 1 at 4.5 s
        // (ring 2 at 7 s is past 6.4 s) and ring 9 at 24.5 s (ring 10 at 27 s is past 25.6 s). The
        // third goes to the final ring.
        EXPECT_EQ(marked, count == 20 ? std::vector<int>{} : (std::vector<int>{1, 9, 20}));
    }
}

TEST_F(BasicControllerTest, CloseRunsFromRingOneOnSpinAndTheLastRingScrews) {
    // Rings 0 .. 2 a second apart, then rings 3 .. 8 each 187.5 ms after the one before.
    std::map<int, float> late;
    // Frames 80 to 95 in steps of 3 are the six rings of the run. Frame 200 adds a last ring well
    // apart, so the special shape of the last ring does not fall on a ring of the run.
    for (const int k : {32, 48, 64, 80, 83, 86, 89, 92, 95, 200}) late[k] = 5.0f;
    controller->MakeRings(Onsets(late), kFrames, kSamples, kLength);
    controller->ShapeRings();
    const auto& rings = controller->rings();
    ASSERT_EQ(rings.size(), 10u);
    EXPECT_EQ(rings[0]->MidAngle, 270.0f);
    EXPECT_EQ(rings[0]->AngleArea, 90.0f);
    for (int i = 0; i <= 2; ++i) EXPECT_EQ(rings[i]->Type, 1) << i;
    const float speed = rings[3]->RotateSpeed;
    EXPECT_EQ(std::abs(speed), 30.0f);
    // The direction is drawn at random, so it is read from ring 3: a start below 270 climbs by 15
    // a ring and spins at -30, any other start descends and spins at 30. The rest of the run must
    // keep both.
    const float step = rings[3]->MidAngle < 270.0f ? 15.0f : -15.0f;
    EXPECT_EQ(speed, step > 0 ? -30.0f : 30.0f);
    for (int i = 3; i <= 8; ++i) {
        EXPECT_EQ(rings[i]->Type, 2) << i;
        EXPECT_EQ(rings[i]->RotateSpeed, speed) << i;
        if (i > 3) {
            EXPECT_EQ(rings[i]->MidAngle, rings[i - 1]->MidAngle + step) << i;
        }
        // Over the run the angle moves 5 × 15 = 75 degrees, and no ring may leave the half circle
        // around 270 by more than a degree.
        EXPECT_GE(rings[i]->MidAngle, 179.0f);
        EXPECT_LE(rings[i]->MidAngle, 361.0f);
    }
    EXPECT_EQ(rings.back()->Type, 4);
    EXPECT_EQ(rings.back()->AngleArea, 1440.0f);

    // The same spacing from ring 0 on never spins.
    std::map<int, float> early;
    for (const int k : {32, 35, 38, 41, 44, 47, 50, 53}) early[k] = 9.0f;
    controller->MakeRings(Onsets(early), kFrames, kSamples, kLength);
    controller->ShapeRings();
    // The last ring is left out because it becomes type 4 whatever its spacing.
    for (std::size_t i = 0; i + 1 < controller->rings().size(); ++i) {
        EXPECT_EQ(controller->rings()[i]->Type, 1) << i;
        // Strong onsets carry supply copies, except ring 0, which keeps its creation values.
        EXPECT_EQ(controller->rings()[i]->SupplyNum, i == 0 ? 0.0f : 2.0f) << i;
    }
    EXPECT_EQ(controller->rings().back()->Type, 4);
}

TEST_F(BasicControllerTest, PickAngleStaysInsideItsBounds) {
    // Both bounds may be drawn. Many draws are made because a single one would say little about
    // the limits.
    for (int i = 0; i < 200; ++i) {
        const int a = BasicController::PickAngle(240.0f, 300.0f);
        ASSERT_GE(a, 240);
        ASSERT_LE(a, 300);
    }
}

TEST_F(BasicControllerTest, ASongUnderThirtySecondsOnlyTellsThePlayerAndClosesTheLoadingWindow) {
    // The limit itself is long enough: 30.0 s is exactly 1323000 samples and must go on to the
    // import, while 29.9 s is refused.
    for (const double seconds : {29.9, 30.0}) {
        SCOPED_TRACE(seconds);
        const bool tooShort = seconds < 30.0;
        app::GameHelper::ShowLoading(true);
        ASSERT_TRUE(app::LoadingWnd::Exist());
        // Toasts from an earlier pass may still be waiting, so the check below compares against
        // this count and not against zero.
        const std::size_t toasts = ui::ToastWnd::Exist() ? ui::ToastWnd::Instance().Waiting().size() : 0;
        auto clip = engine::AudioClip::Create("song", static_cast<int>(seconds * 44100.0), 2, 44100);
        if (!tooShort) {
            // No driver on the object: the import fails at once instead of waiting for ever.
            controller->SetAudioClip(clip);
            EXPECT_EQ(controller->OutcomeOf(clip.get()), BasicController::Outcome::Failed);
            EXPECT_FALSE(app::LoadingWnd::Exist());
            continue;
        }
        controller->SetAudioClip(nullptr);
        // The toast is checked before the world steps, so the task has to reach its message within
        // StartTask. The loading window has until the next step to close.
        controller->StartTask(controller->CreatePoint(clip));
        const std::size_t now = ui::ToastWnd::Exist() ? ui::ToastWnd::Instance().Waiting().size() : 0;
        ASSERT_GE(now, toasts + 1);
        EXPECT_EQ(ui::ToastWnd::Instance().Waiting().back(), data::TextLookup::Name(str::kKeyDiySongTooShort));
        world.Step();
        EXPECT_FALSE(app::LoadingWnd::Exist());
        // A refused song must leave nothing on disk, not even the folder for its notes.
        EXPECT_FALSE(fs::exists(assets::NoteAssetLoader::DIYNoteFolder()));
    }
}

}  // namespace
}  // namespace diy
