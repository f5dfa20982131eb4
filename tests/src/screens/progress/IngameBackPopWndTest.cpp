// The pause pop-up over a running level: resume plays on from the pause, back ends the level
// without completing it; the banner is hidden both ways and never shown before a finished game.

#include <gtest/gtest.h>

#include <string>

#include "engine/scene3d/Screen.h"
#include "engine/ui/RectTransform.h"
#include "src/core/GameUtils.h"
#include "src/data/GameState.h"
#include "src/screens/ingame/IngameWnd.h"
#include "src/screens/progress/IngameBackPopWnd.h"
#include "src/screens/progress/ProgressStrings.h"
#include "src/services/AdProviderBase.h"
#include "src/services/AdsManager.h"
#include "tests/src/screens/prepare/PrepareWorld.h"
#include "tests/src/screens/progress/ProgressWorld.h"

namespace screens {
namespace {

using Banner = services::AdProviderBase::BannerStatus;

// Plays a real level for half a second, pauses it and then leaves the pause pop-up by either of
// its buttons. PlayThenPause() brings the level to that state and records its time, Pop() fetches
// the pop-up that the pause opened, and the tests compare the level, the ingame window and the
// banner before and after the tap. The layout case needs no level and opens the pop-up directly.
class IngameBackPopWndTest : public ::testing::Test {
protected:
    // A level playing for half a second, then paused.
    void PlayThenPause() {
        w.Build();
        core::MessageDispatcher::SendMessage(core::EventNames::StartGame);
        // The gamer may not exist yet in the first frames, so it is tested before its flag. The
        // wait can also run out, which is why the flag is asserted afterwards.
        w.StepUntil([this] { return w.gamer && w.gamer->isPlaying; });
        ASSERT_TRUE(w.gamer->isPlaying);
        w.world.Step(30);
        ASSERT_TRUE(IngameWnd::IsVisible());
        w.gamer->GamePause();
        // The reference for both checks after the pause: the time must stand still here and go on
        // from here.
        pausedAt = w.gamer->PassedTime;
    }
    // Null when the pause opened nothing, so that a test can assert on it before using the window.
    IngameBackPopWnd* Pop() const { return IngameBackPopWnd::Exist() ? &IngameBackPopWnd::Instance() : nullptr; }
    testing::PrepareWorld w;
    double pausedAt = 0.0;
};

TEST_F(IngameBackPopWndTest, ResumePlaysOnFromThePause) {
    // One finished game is what allows the banner; the back test sets 0 and expects none.
    data::GameState::SetPlayGameTimes(1);
    PlayThenPause();
    IngameBackPopWnd* pop = Pop();
    ASSERT_NE(pop, nullptr);
    EXPECT_FALSE(IngameWnd::IsVisible());
    EXPECT_EQ(services::AdsManager::Instance().GetBannerStatus(), Banner::SHOWED);
    w.world.Step(30);
    // Thirty frames pass under the pop-up, and the level's time must not move at all.
    EXPECT_DOUBLE_EQ(w.gamer->PassedTime, pausedAt);
    testing::ProgressWorld::Tap(pop->Control(std::string(str::kPauseResume)));
    EXPECT_FALSE(IngameBackPopWnd::Exist());
    EXPECT_NE(services::AdsManager::Instance().GetBannerStatus(), Banner::SHOWED);
    EXPECT_TRUE(IngameWnd::IsVisible());
    // Play does not have to be back in the same frame as the tap, so up to 30 frames are allowed.
    w.StepUntil([this] { return w.gamer->isPlaying; }, 30);
    EXPECT_TRUE(w.gamer->isPlaying);
    EXPECT_GE(w.gamer->PassedTime, pausedAt);
    // The half second spent paused must not be added to the level's time; had it been counted,
    // this limit would be reached.
    EXPECT_LT(w.gamer->PassedTime, pausedAt + 0.5);
}

TEST_F(IngameBackPopWndTest, BackEndsTheLevelNotCompleted) {
    data::GameState::SetPlayGameTimes(0);
    PlayThenPause();
    IngameBackPopWnd* pop = Pop();
    ASSERT_NE(pop, nullptr);
    EXPECT_NE(services::AdsManager::Instance().GetBannerStatus(), Banner::SHOWED) << "no banner before a finished game";
    testing::ProgressWorld::Tap(pop->Control(std::string(str::kPauseBack)));
    EXPECT_FALSE(IngameBackPopWnd::Exist());
    // Unlike resume, back leaves the level stopped and out of the game state, and the ingame
    // window does not return.
    EXPECT_FALSE(w.gamer->isPlaying);
    EXPECT_FALSE(data::GameState::IsInGame);
    EXPECT_FALSE(IngameWnd::IsVisible());
    EXPECT_NE(services::AdsManager::Instance().GetBannerStatus(), Banner::SHOWED);
}

TEST(IngameBackPopWndLayoutTest, OnATabletResumeStands30UnitsHigher) {
    testing::ProgressWorld w;
    float y[2] = {0.0f, 0.0f};
    for (int pad = 0; pad < 2; ++pad) {
        engine::Screen::SetResolution(pad ? 1536 : 1080, pad ? 2048 : 1920);
        // Confirms that the chosen sizes really count as phone and tablet, since otherwise both
        // passes would measure the same layout.
        ASSERT_EQ(core::GameUtils::IsPad(), pad == 1);
        IngameBackPopWnd::Instance().Open();
        // The control hands out a plain transform; the cast gives null if it is not a rect
        // transform, which the assertion below catches.
        auto* rect = dynamic_cast<engine::ui::RectTransform*>(
            &IngameBackPopWnd::Instance().Control(std::string(str::kPauseResume))->GetTransform());
        ASSERT_NE(rect, nullptr);
        y[pad] = rect->AnchoredPosition().y;
        IngameBackPopWnd::Instance().Close();
        w.world.Step(1);
    }
    EXPECT_FLOAT_EQ(y[1], y[0] + 30.0f);
    engine::Screen::Reset();
}

}  // namespace
}  // namespace screens
