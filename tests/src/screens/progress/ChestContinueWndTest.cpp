// The import confirmation: continue runs the opener's action once (the action clears itself, as
// the song importer's does), close after it only closes.

#include <gtest/gtest.h>

#include <string>

#include "src/app/GameHelper.h"
#include "src/core/GameConst.h"
#include "src/screens/progress/ChestContinueWnd.h"
#include "tests/src/screens/progress/ProgressWorld.h"

namespace screens {
namespace {

// Opens the import confirmation, gives it a file name and two actions, and taps its buttons as a
// player would. Continue runs its action and leaves the window open, while close runs the other
// action and removes the window.
TEST(ChestContinueWndTest, ASecondContinueDoesNothingAndCloseOnlyCloses) {
    testing::ProgressWorld w;
    int continues = 0, closes = 0;
    app::GameHelper::OpenWnd<ChestContinueWnd>();
    ASSERT_TRUE(ChestContinueWnd::Exist());
    ChestContinueWnd& wnd = ChestContinueWnd::Instance();
    EXPECT_EQ(wnd.CanvasLayer(), ui::CanvasLayer::MessageBox);
    EXPECT_EQ(wnd.PopWndPriority(), 2);
    EXPECT_TRUE(wnd.WinStyle().Contains(ui::WindowOptions::KeepOriginal));
    wnd.SetChestData("song.wav");
    EXPECT_EQ(wnd.Control(std::string(kChestContinueText))->GetComponent<engine::ui::Text>()->GetText(), "song.wav");
    wnd.continueEvent = [&] {
        // Counted before the member is cleared, because clearing it can destroy this closure and
        // its captures while it is still running.
        ++continues;
        ChestContinueWnd::Instance().continueEvent = nullptr;
    };
    wnd.closeEvent = [&] { ++closes; };
    ASSERT_NE(wnd.ContinueButton(), nullptr);
    EXPECT_EQ(wnd.ContinueButton()->BtnData().btnColor, core::GameConst::YellowBtn);
    ASSERT_TRUE(wnd.ContinueButton()->frame);
    // The second tap meets an empty action, so the count must stay at 1 and the empty action must
    // do no harm.
    for (int i = 0; i < 2; ++i) testing::ProgressWorld::Tap(&wnd.ContinueButton()->frame->GetGameObject());
    EXPECT_EQ(continues, 1);
    EXPECT_TRUE(ChestContinueWnd::Exist()) << "the window stays for the scene change";
    testing::ProgressWorld::Tap(wnd.Control(std::string(kChestContinueClose)));
    EXPECT_EQ(continues, 1);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(ChestContinueWnd::Exist());
}

}  // namespace
}  // namespace screens
