// The single-skin pop-up from its shipped template: offers of each kind and broken ones, the
// ticket try-on, and the remind toggle saved on close.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/core/Log.h"
#include "engine/scene3d/Scene3D.h"
#include "engine/store/Paths.h"
#include "engine/ui/UI.h"
#include "src/app/GameHelper.h"
#include "src/core/Developer.h"
#include "src/core/GameShaders.h"
#include "src/core/GameTuning.h"
#include "src/data/ClothTable.h"
#include "src/data/GameState.h"
#include "src/data/OfferPackTable.h"
#include "src/data/PlayerResources.h"
#include "src/data/SavedValues.h"
#include "src/data/SkateTable.h"
#include "src/data/SwordTable.h"
#include "src/screens/shop/SingleItemPopWnd.h"
#include "src/services/AdsManager.h"
#include "src/ui/WindowRegistry.h"
#include "tests/src/core/TestWorld.h"
#include "tests/src/screens/shop/ShopWorld.h"

namespace screens {
namespace {

// Opens the pop-up over the shipped game with offers made by hand and follows them to the try-on.
// An offer travels through the offer table: the helper stores it there, opens the window, steps a
// frame and returns the view for the test to press. Clicks then lead through the advert service to
// the skin's trial time and the offer's try-on flag. The table, the advert service and the
// developer setting are shared by the whole process, so the destructor and the tests put them
// back.
class SingleItemPopWndTest : public ::testing::Test {
protected:
    SingleItemPopWndTest() {
        testing::StartShippedGame(world);
        if (!data::GameState::mAccount) data::GameState::mAccount = std::make_shared<data::PlayerResources>();
        // Gives the start-up object a frame of its own before a window is opened.
        world.Step();
    }
    ~SingleItemPopWndTest() override {
        // The window closes first, while its offer is still in the table; the offer and the advert
        // state are cleared after it so that the next test starts without them.
        ui::WindowRegistry::CloseAll();
        data::OfferPackTable::Instance().SingleItemData.reset();
        services::AdsManager::Instance().ResetRunState();
    }

    // The defaults form a valid placement of three numbers each, so a case needs to name only the
    // part it breaks.
    static std::shared_ptr<data::OfferPackData> Offer(int id, std::string type, std::string item,
                                                      std::string pos = "0|-0.5|0", std::string rot = "0|150|0",
                                                      std::string scale = "1|1|1") {
        auto offer = std::make_shared<data::OfferPackData>();
        offer->Id = id;
        offer->Type = std::move(type);
        offer->ItemId = std::move(item);
        offer->SinglePos = std::move(pos);
        offer->SingleRotate = std::move(rot);
        offer->SingleScale = std::move(scale);
        offer->SetIsTryOn(false);
        return offer;
    }

    SingleItemPopWndMono& Open(std::shared_ptr<data::OfferPackData> offer) {
        // Has to come before the opening, since the window gets its offer from the table. A null
        // offer is passed on as it is, to stand for a missing one.
        data::OfferPackTable::Instance().SingleItemData = std::move(offer);
        app::GameHelper::OpenWnd<SingleItemPopWnd>();
        world.Step();
        return *SingleItemPopWnd::Instance().View();
    }

    core::testing::TestWorld world;
};

TEST_F(SingleItemPopWndTest, OffersAreCheckedAndBrokenOnesChargeNothing) {
    if (!core::kDeveloperBuild) GTEST_SKIP() << "rewards without adverts need the developer setting";
    // This also gives the broken offers a real test: if one did ask for an advert, the reward
    // would come at once and show as a try-on or a closed window.
    ASSERT_TRUE(core::SetDeveloperMode(true));  // a rewarded advert grants at once
    core::GameTuning::Instance()->SetremoveAD(true);
    // Kinds and ids are paired by position, and the first pair has to be a skin: 6 is a sword, 5 a
    // skate and 4 a cloth. So "6|2" with "4108|0" offers sword 4108, while "2|6" fails although a
    // sword comes second. The last two cases have a good skin and a broken placement.
    struct Case {
        const char* what;
        std::shared_ptr<data::OfferPackData> offer;
        bool valid;
    } const cases[] = {
        {"sword", Offer(990401, "6|2", "4108|0"), true},
        {"skate", Offer(990402, "5|3", "5109|0"), true},
        {"cloth", Offer(990403, "4|2", "3204|0"), true},
        {"missing", nullptr, false},
        {"resource kind first", Offer(990404, "2|6", "0|4108"), false},
        {"unknown skin id", Offer(990405, "6", "4999"), false},
        {"kind not a number", Offer(990406, "x|2", "4108|0"), false},
        {"two-number position", Offer(990407, "6", "4108", "0|1"), false},
        {"word in the scale", Offer(990408, "5", "5109", "0|0|0", "0|0|0", "1|big|1"), false},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so a line logged by an earlier broken offer can't count for
        // this one.
        engine::LogCapture log;
        SingleItemPopWndMono& view = Open(c.offer);
        EXPECT_EQ(view.CanTryOn(), c.valid) << c.what;
        bool logged = false;
        for (const auto& line : log.Lines()) {
            logged = logged || line.channel == engine::LogChannel::Error || line.channel == engine::LogChannel::Warning;
        }
        if (!c.valid) {
            EXPECT_TRUE(logged) << c.what;
            // No advert is asked for and nothing is tried on.
            view.m_freeBtn->onClick.Invoke();
            // Called directly too, so the refusal is checked in the method itself and does not
            // rest on the button.
            view.OnTryOnButton();
            // A try-on that succeeds closes the window, so one still open shows that nothing was
            // granted.
            EXPECT_TRUE(SingleItemPopWnd::Exist()) << c.what;
            if (c.offer) {
                EXPECT_FALSE(c.offer->IsTryOn()) << c.what;
            }
        }
        SingleItemPopWnd::Instance().Close();
        world.Step();
    }
    core::SetDeveloperMode(false);
}

TEST_F(SingleItemPopWndTest, TheAdvertsRewardTriesTheSkinOnForTenMinutesAndCloses) {
    if (!core::kDeveloperBuild) GTEST_SKIP() << "rewards without adverts need the developer setting";
    const auto sword = data::SwordTable::Instance().GetItem(4108);
    ASSERT_TRUE(sword);
    // An end in the past means no trial is running, so the end time read below comes from this
    // test's advert.
    sword->SetTimeUnlockEndTime(data::Now().AddSeconds(-1));
    auto offer = Offer(990409, "6|2", "4108|0");
    SingleItemPopWndMono& view = Open(offer);
    // Tickets read 0 here: the advert icon shows.
    EXPECT_FALSE(view.m_adTicketGo->ActiveSelf());
    EXPECT_TRUE(view.m_adIcon->ActiveSelf());
    // The bonus is kept as a percentage of the normal value, so 100 is no bonus and 120 would show
    // as +20%.
    EXPECT_EQ(view.m_addNumTxt->GetText(), "+" + std::to_string(sword->AddNum - 100) + "%");
    // An advert that does not complete tries nothing on.
    ASSERT_TRUE(core::SetDeveloperMode(false));
    view.m_freeBtn->onClick.Invoke();
    services::AdsManager::Instance().RewardAdDidClose(false);
    EXPECT_TRUE(SingleItemPopWnd::Exist());
    EXPECT_FALSE(offer->IsTryOn());
    ASSERT_TRUE(core::SetDeveloperMode(true));
    core::GameTuning::Instance()->SetremoveAD(true);
    // Taken just before the click. The trial should end 600 seconds, ten minutes, later, and the 2
    // seconds allowed cover the time that passes between the two clock readings.
    const engine::DateTime before = data::Now();
    view.m_freeBtn->onClick.Invoke();
    core::SetDeveloperMode(false);
    // No step comes before this: the reward and the closing both happen inside the click.
    EXPECT_FALSE(SingleItemPopWnd::Exist());
    EXPECT_TRUE(offer->IsTryOn());
    const double seconds = sword->TimeUnlockEndTime().SecondsSince(before);
    EXPECT_NEAR(seconds, 600.0, 2.0);
    // The sword is a shipped record, so its trial is ended again and does not reach later tests.
    sword->SetTimeUnlockEndTime(data::Now().AddSeconds(-1));
    offer->SetIsTryOn(false);
}

TEST_F(SingleItemPopWndTest, ClosingSavesTheRemindToggleEitherWay) {
    SingleItemPopWndMono& view = Open(Offer(990410, "4|2", "3204|0"));
    view.m_remindMeToggle->SetIsOn(true);
    view.m_closeBtn->onClick.Invoke();
    // Read before any step, so the closing itself must have saved the value.
    EXPECT_EQ(data::OfferPackTable::Instance().SingleItemRemindTomorrow(), 1);
    world.Step();
    SingleItemPopWndMono& again = Open(Offer(990410, "4|2", "3204|0"));
    // The 1 from the first closing is still stored. Saving only a toggle that is on would leave it
    // there, so this second round has to write a 0 over it.
    again.m_remindMeToggle->SetIsOn(false);
    again.m_closeBtn->onClick.Invoke();
    EXPECT_EQ(data::OfferPackTable::Instance().SingleItemRemindTomorrow(), 0);
}

}  // namespace
}  // namespace screens
