// The revive windows over a failed level: the five-second count-down, each advert outcome, the
// message-box path, giving up, the expert retry and callbacks that arrive after the window.
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Ads.h"
#include "engine/platform/Platform.h"
#include "src/core/EventNames.h"
#include "src/data/GameState.h"
#include "src/gameplay/ScoreManager.h"
#include "src/screens/ingame/ReviveWnd.h"
#include "src/screens/ingame/SettlementWnd.h"
#include "src/screens/progress/MessageBoxWnd.h"
#include "src/services/AdSlotIds.h"
#include "src/services/AdsManager.h"
#include "src/services/NativeAdManager.h"
#include "tests/src/screens/ingame/IngameWorld.h"

namespace screens {
namespace {

using testing::IngameWorld;

class ReviveWndTest : public ::testing::Test {
protected:
    void SetUp() override {
        revives_ = 0;
        restarts_ = 0;
        w_ = std::make_unique<IngameWorld>();
        w_->BuildWithDisplay();
        core::MessageDispatcher::AddListener(core::EventNames::Revive, [this](core::Message&) { ++revives_; }, true);
        core::MessageDispatcher::AddListener(core::EventNames::RestartGame, [this](core::Message&) { ++restarts_; }, true);
    }
    void TearDown() override {
        data::GameState::UseExpert = false;
        services::AdsManager::Instance().InterRewardLoaded = false;
        w_.reset();
    }
    ReviveWndBaseMono* Fail() {
        w_->FailToReviveWindow();
        w_->world.Step(1);
        if (data::GameState::UseExpert) return ReviveExpertWnd::Exist() ? ReviveExpertWnd::Instance().View() : nullptr;
        return ReviveWnd::Exist() ? ReviveWnd::Instance().View() : nullptr;
    }
    std::unique_ptr<IngameWorld> w_;
    int revives_ = 0;
    int restarts_ = 0;
};

// Left alone: 5, 4, 3, 2, 1 a second apart, the end text at 5 s, the level failed a frame later.
TEST_F(ReviveWndTest, CountDownRunsOutAndTheLevelFails) {
    ReviveWndBaseMono* view = Fail();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(IngameWnd::IsVisible()) << "the fail sequence hid the display";
    EXPECT_EQ(gameplay::ScoreManager::Instance().HP, 0);
    std::string seen = view->CountDownText();
    for (int s = 1; s <= 4; ++s) {
        w_->world.Step(60);
        seen += view->CountDownText();
    }
    EXPECT_EQ(seen, "54321");
    w_->world.Step(60);
    EXPECT_TRUE(ReviveWnd::Exist());
    w_->world.Step(2);
    EXPECT_FALSE(ReviveWnd::Exist());
    EXPECT_TRUE(SettlementWnd::Exist());
    EXPECT_EQ(revives_, 0);
}

// The advert button without a ticket: each outcome of the rewarded advert, on the desktop
// advert stand-in.
TEST_F(ReviveWndTest, EachAdvertOutcome) {
    enum class Outcome { Granted, ClosedWithoutReward, NotLoaded, RewardAfterTheAdvert, WindowClosedFirst };
    struct Case {
        const char* name;
        Outcome outcome;
        bool revived;
        bool windowOpen;
    };
    const Case cases[] = {
        {"granted", Outcome::Granted, true, false},
        {"closed without reward", Outcome::ClosedWithoutReward, false, true},
        {"not loaded", Outcome::NotLoaded, false, true},
        {"reward after the advert closed", Outcome::RewardAfterTheAdvert, false, true},
        {"window closed first", Outcome::WindowClosedFirst, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        auto& mediation = static_cast<engine::DesktopAdMediation&>(engine::Platform::Ads());
        const std::string unit = services::AdSlotIds::Reward_Android();
        mediation.SetLoadDelay(0.1f);
        mediation.SetShowDuration(1.0f);
        mediation.Initialize("");
        if (c.outcome == Outcome::ClosedWithoutReward) mediation.CloseNextShowEarly(unit, 0.2f);
        if (c.outcome == Outcome::RewardAfterTheAdvert) mediation.RewardNextShowLate(unit, 0.5f);
        if (c.outcome == Outcome::NotLoaded) {
            mediation.HangNextLoad(unit);
            mediation.FailNextLoad(services::AdSlotIds::Interstitial_android());
            mediation.FailNextLoad(services::AdSlotIds::Interstitial_android_new());
            auto& natives = static_cast<engine::DesktopNativeAdPlugin&>(engine::Platform::NativeAds());
            for (const std::string& id : services::NativeAdManager::NativeUnitIds()) natives.HangNextLoad(id);
        }
        services::AdsManager::Instance().CheckAdLoad();
        w_->world.Step(90);
        ReviveWndBaseMono* view = Fail();
        ASSERT_NE(view, nullptr);
        engine::Ref<ReviveWndBaseMono> viewRef(view);
        view->OnClickAdRevive();
        services::AdsManager& ads = services::AdsManager::Instance();
        if (c.outcome == Outcome::WindowClosedFirst) {
            ReviveWnd::Instance().Close();
            EXPECT_FALSE(ads.FailLoadRewardAds) << "cleared by the close";
            EXPECT_FALSE(ads.RewardedDidCloseAndNotGiven) << "the view's own, cleared by the close";
        }
        for (int f = 0; f < 240 && revives_ == 0; ++f) w_->world.Step(1);
        EXPECT_EQ(revives_, c.revived ? 1 : 0);
        EXPECT_EQ(ReviveWnd::Exist(), c.windowOpen);
        if (c.windowOpen) {
            ASSERT_TRUE(viewRef);
            EXPECT_TRUE(viewRef->CountingDown()) << "counting again";
        }
        if (c.revived) {
            EXPECT_TRUE(IngameWnd::IsVisible());
        }
    }
}

// The rewarded advert fails to load while an interstitial-reward advert is loaded: the message
// box opens; its close button restarts the count-down; its confirm sets health 1 without a revive.
TEST_F(ReviveWndTest, MessageBoxPath) {
    ReviveWndBaseMono* view = Fail();
    ASSERT_NE(view, nullptr);
    view->OnClickAdRevive();
    services::AdsManager::Instance().InterRewardLoaded = true;
    services::AdsManager::Instance().FailLoadRewardAds();
    ASSERT_TRUE(MessageBoxWnd::Exist());
    MessageBoxWnd::Instance().OnClickClose();
    EXPECT_TRUE(view->CountingDown());
    view->OnClickAdRevive();
    services::AdsManager::Instance().FailLoadRewardAds();
    ASSERT_TRUE(MessageBoxWnd::Exist());
    MessageBoxWnd::Instance().OnClickConfirm();
    EXPECT_EQ(gameplay::ScoreManager::Instance().HP, 1);
    EXPECT_EQ(revives_, 0);
    EXPECT_TRUE(ReviveWnd::Exist());
}

// Back at 2 s ends the level at once; no later tick follows. A revive message while nothing waits
// failed changes nothing in the level.
TEST_F(ReviveWndTest, BackEndsTheLevelAndStrayRevivesAreIgnored) {
    ReviveWndBaseMono* view = Fail();
    ASSERT_NE(view, nullptr);
    w_->world.Step(120);
    view->OnClickBack();
    EXPECT_FALSE(ReviveWnd::Exist());
    EXPECT_TRUE(SettlementWnd::Exist());
    EXPECT_FALSE(w_->gamer->waitingRevive);
    core::MessageDispatcher::SendMessage(core::EventNames::Revive);
    ReviveTimePanel* panel = IngameWnd::Exist() ? IngameWnd::Instance().GetReviveTimePanel() : nullptr;
    EXPECT_TRUE(panel == nullptr || !panel->GetGameObject().ActiveSelf()) << "no count-down for a stray revive";
}

// Expert play: the expert window with its retry, which leaves for the preparation window through
// the restart message; no result screen.
TEST_F(ReviveWndTest, ExpertRetry) {
    data::GameState::UseExpert = true;
    ReviveWndBaseMono* view = Fail();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(ReviveWnd::Exist());
    auto* expert = static_cast<ReviveExpertWndMono*>(view);
    EXPECT_TRUE(expert->m_retryBtn->ActiveSelf());
    expert->OnClickRetry();
    EXPECT_TRUE(data::GameState::IsRetryToPrepareWnd);
    EXPECT_EQ(restarts_, 1);
    EXPECT_FALSE(ReviveExpertWnd::Exist());
    EXPECT_FALSE(SettlementWnd::Exist());
    data::GameState::IsRetryToPrepareWnd = false;
}

}  // namespace
}  // namespace screens
