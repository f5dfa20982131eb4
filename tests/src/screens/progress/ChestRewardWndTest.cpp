// The gift reward pop-up with the shipped template: every way out hides the banner it showed,
// runs only its own opener action, and the close control first lets an open result window check
// the free-song reward.

#include <gtest/gtest.h>

#include <string>

#include "src/app/GameHelper.h"
#include "src/data/GameState.h"
#include "src/screens/ingame/SettlementWnd.h"
#include "src/screens/progress/ChestRewardWnd.h"
#include "src/screens/progress/SongRecommendWnd.h"
#include "src/services/AdProviderBase.h"
#include "src/services/AdsManager.h"
#include "tests/src/screens/progress/ProgressWorld.h"

namespace screens {
namespace {

using Banner = services::AdProviderBase::BannerStatus;

TEST(ChestRewardWndWaysOutTest, EachWayOutHidesTheBannerAndRunsOnlyItsAction) {
    testing::ProgressWorld w;
    for (const char* way : {"claim", "close", "no thanks", "close over a result window"}) {
        const std::string what = way;
        int continues = 0, closes = 0, clicks = 0;
        if (what == "close over a result window") SettlementWnd::Instance().Open();
        app::GameHelper::OpenWnd<ChestRewardWnd>([&] {
            ChestRewardWnd& wnd = ChestRewardWnd::Instance();
            wnd.SetButtonData("Claim", ui::PayButtonKind::Normal, 1, 1, 1, 1, "result", "popup");
            wnd.SetCloseCanShow(true);
            wnd.continueEvent = [&] { ++continues; };
            wnd.closeEvent = [&] { ++closes; };
            wnd.clickBtnEvent = [&] { ++clicks; };
        });
        ASSERT_TRUE(ChestRewardWnd::Exist()) << what;
        ChestRewardWnd& wnd = ChestRewardWnd::Instance();
        EXPECT_EQ(services::AdsManager::Instance().GetBannerStatus(), Banner::SHOWED) << what;
        if (what == "claim") testing::ProgressWorld::Tap(&wnd.Button()->frame->GetGameObject());
        if (what.rfind("close", 0) == 0) testing::ProgressWorld::Tap(wnd.closeImgGo.Get());
        if (what == "no thanks") testing::ProgressWorld::Tap(wnd.noTxtGo.Get());
        EXPECT_FALSE(ChestRewardWnd::Exist()) << what;
        EXPECT_NE(services::AdsManager::Instance().GetBannerStatus(), Banner::SHOWED) << what;
        EXPECT_EQ(continues, what == "claim" ? 1 : 0) << what;
        EXPECT_EQ(closes, what.rfind("close", 0) == 0 ? 1 : 0) << what;
        EXPECT_EQ(clicks, 0) << what << ": a claim empties the click action before the button looks";
        // The free-song switch is off: the check takes no stars and opens nothing.
        EXPECT_FALSE(SongRecommendWnd::Exist()) << what;
        if (SettlementWnd::Exist()) SettlementWnd::Instance().Close();
        w.world.Step(1);
    }
}

}  // namespace
}  // namespace screens
