// Advert pacing through the facade: the interstitial gates, the shared interstitial handlers of a
// pending request, the result-screen form and the rewarded-advert source, against the desktop
// advert mediation (loads 0.1 s, adverts up 1 s).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/platform/Ads.h"
#include "engine/platform/Platform.h"
#include "src/app/FacadeStrings.h"
#include "src/app/GameHelper.h"
#include "src/app/IAdRewardReceiver.h"
#include "src/core/Developer.h"
#include "src/core/GameTuning.h"
#include "src/core/Strings.h"
#include "src/data/AdConfigTable.h"
#include "src/data/GameState.h"
#include "src/data/SavedValues.h"
#include "src/services/AdSlotIds.h"
#include "src/services/AdsManager.h"
#include "src/services/AnalyticDataHelper.h"
#include "src/services/ServiceStrings.h"
#include "tests/src/core/TestWorld.h"

namespace app {
namespace {

using services::AdsManager;

struct Receiver : IAdRewardReceiver {
    int rewards = 0;
    void OnAdRewarded() override { ++rewards; }
};

struct Pacing {
    int adiOther = 30;
    int adiSettlement = 45;
    int advToAdi = 20;
    bool checkNoUS = false;
    bool firstAdiCD = false;
};

class GameHelperAdsTest : public ::testing::Test {
protected:
    void SetUp() override {
        AdsManager::Instance().ResetRunState();
        GameHelper::ResetRunState();
        data::GameState::CountryCodeByIp = std::string();
        data::GameState::CountryCodeSIM.clear();
        data::GameState::CountryCodePhoneSet.clear();
        data::GameState::LastSuccessShowReviveAdi = true;
        data::GameState::CloseInterAdTime = data::Now();  // as the start-up does
        core::SetDeveloperMode(false);
        Mediation().SetLoadDelay(0.1f);
        Mediation().SetShowDuration(1.0f);
        SetPacing({});
        // The tracker is not started here: tracking is switched on as it would be.
        services::AnalyticDataHelper::OpenTrack = true;
    }
    void TearDown() override {
        services::AnalyticDataHelper::ResetRunState();
        engine::Paths::SetResourcesPath({});
        data::AdConfigTable::Instance().Reload();
    }

    static engine::DesktopAdMediation& Mediation() {
        return static_cast<engine::DesktopAdMediation&>(engine::Platform::Ads());
    }
    static std::string Inter() { return services::AdSlotIds::Interstitial_android(); }
    static std::string Reward() { return services::AdSlotIds::Reward_Android(); }

    void SetPacing(const Pacing& p) {
        world.WriteResource("Tables/AdConfigPacing.txt",
                            "x\nId\tCanOpenAd\tcd\n7003\t1\t" + std::to_string(p.adiSettlement) + "\n7004\t1\t" +
                                std::to_string(p.adiOther) + "\n7008\t1\t" + std::to_string(p.advToAdi) +
                                "\n7009\t" + (p.firstAdiCD ? "1" : "0") + "\t0\n7011\t" + (p.checkNoUS ? "1" : "0") +
                                "\t0\n");
        data::AdConfigTable::Instance().Reload("AdConfigPacing");
    }
    // The mediation started and the first adverts loaded.
    void StartAdverts() {
        Mediation().Initialize("");
        AdsManager::Instance();
        world.Step(30);  // started after 0.3 s
        AdsManager::Instance().CheckAdLoad();
        world.Step(90);  // the first loads a second after the start
        // No rewarded advert closed within the last hour.
        AdsManager::Instance().lastRewardedCloseTime = data::Now().AddSeconds(-3600.0);
        ASSERT_TRUE(Mediation().IsInitialized());
        ASSERT_TRUE(Mediation().IsReady(engine::AdFormat::Interstitial, Inter()));
    }
    // Shows one interstitial to its end, so the run has had one; then waits `seconds`.
    void ShowOneThenWait(float seconds) {
        GameHelper::ShowIntersAd(str::kAdiPosPause, true, "", {});
        ASSERT_EQ(Mediation().Showing(), Inter());
        world.Step(70);
        ASSERT_EQ(Mediation().Showing(), "");
        world.Step(static_cast<int>(seconds * 60.0f) - 70);
    }

    core::testing::TestWorld world;
};

TEST_F(GameHelperAdsTest, FirstInterstitialOfTheRunPassesEveryGap) {
    StartAdverts();
    data::GameState::CountryCodeByIp = "US";
    data::GameState::SetPlayCountForAd(4);
    data::GameState::SetReplayTime(3);
    engine::LogCapture log;
    GameHelper::ShowIntersAd(str::kAdiPosPause, true, "", {});
    // 19999 s on the clock while no interstitial was asked for; the completion action ran as it showed.
    EXPECT_EQ(Mediation().Showing(), Inter());
    EXPECT_TRUE(log.Contains(str::kLogAdiCDOther.substr(0, 20)));
    EXPECT_TRUE(log.Contains("19999"));
    EXPECT_TRUE(log.Contains(std::string(core::str::kLogAnalyticEvent) + "adi_should_show"));
    EXPECT_TRUE(AdsManager::Instance().AdiAvailable);
    EXPECT_TRUE(GameHelper::IsShowIntersAd);
    EXPECT_TRUE(GameHelper::IsShowAdi);
    EXPECT_EQ(AdsManager::Instance().currentAdPosition, str::kAdiPosPause);
    EXPECT_EQ(data::GameState::PlayCountForAd(), 0);
    EXPECT_EQ(data::GameState::ReplayTime(), 1);
    EXPECT_TRUE(data::GameState::IsShowFirstInSettlement());
}

TEST_F(GameHelperAdsTest, TheFirstInterstitialIsPacedWhenTheTableSaysSo) {
    SetPacing({.firstAdiCD = true});
    StartAdverts();
    data::GameState::CountryCodeByIp = "US";
    world.Step(60 * 10);  // 10 s into the run, the run's start counting as the last interstitial
    GameHelper::ShowIntersAd(str::kAdiPosPause, true, "", {});
    EXPECT_EQ(Mediation().Showing(), "");
}

TEST_F(GameHelperAdsTest, GapsApplyInTheUnitedStatesOrWhenAskedEverywhere) {
    struct Case {
        const char* name;
        bool us;
        bool checkNoUS;
        bool comparePrice;
        float secondsAfterLast;
        bool shown;
        bool rewardGapLogged;  // the rewarded-advert gap is measured only after the other passed
    };
    const Case cases[] = {
        {"us, 10 s after the last", true, false, true, 10.0f, false, false},
        {"us, 31 s after the last", true, false, true, 31.0f, true, true},
        {"elsewhere, 10 s after the last", false, false, true, 10.0f, true, false},
        {"elsewhere with the check on, 10 s", false, true, true, 10.0f, false, false},
        {"us, the source named (no gate)", true, false, false, 10.0f, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdsManager::Instance().ResetRunState();
        SetPacing({.checkNoUS = c.checkNoUS});
        StartAdverts();
        ShowOneThenWait(c.secondsAfterLast);
        world.Step(10);  // the next interstitial loaded
        data::GameState::CountryCodeByIp = c.us ? "US" : "BR";
        engine::LogCapture log;
        GameHelper::ShowIntersAd(str::kAdiPosPause, c.comparePrice, c.comparePrice ? "" : Inter(), {});
        EXPECT_EQ(Mediation().Showing() == Inter(), c.shown);
        EXPECT_EQ(log.Contains(str::kLogAdvToAdiCD), c.rewardGapLogged);
        world.Step(70);
        data::GameState::CountryCodeByIp = std::string();
    }
}

TEST_F(GameHelperAdsTest, AReviveRefusedByTheGateClearsItsSuccessFlag) {
    // Not started: refused before the gate, the flag stays.
    GameHelper::ShowIntersAd(str::kAdiPosRevive, true, "", {});
    EXPECT_TRUE(data::GameState::LastSuccessShowReviveAdi);
    StartAdverts();
    ShowOneThenWait(5.0f);
    data::GameState::CountryCodeByIp = "US";
    GameHelper::ShowIntersAd(str::kAdiPosRevive, true, "", {});
    EXPECT_FALSE(data::GameState::LastSuccessShowReviveAdi);
}

// The handlers added for a request run once for it, whatever ends it, and never for a later one.
TEST_F(GameHelperAdsTest, SharedHandlersBelongToThePendingRequest) {
    enum class End { RefusedUnstarted, RefusedByGap, NotShown, Closed, Dismissed, WindowClosedFirst };
    struct Case {
        const char* name;
        End end;
        int done;        // the completion handler's runs
        int failed;      // the failure handler's runs
        int callerFail;  // the caller's failCallback runs
    };
    const Case cases[] = {
        {"refused, service not started", End::RefusedUnstarted, 0, 1, 1},
        {"refused by the gap", End::RefusedByGap, 0, 1, 1},
        {"failed to show", End::NotShown, 0, 1, 0},
        {"closed after its time", End::Closed, 1, 0, 0},
        {"dismissed early", End::Dismissed, 1, 0, 0},
        {"its window closed while it played", End::WindowClosedFirst, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdsManager::Instance().ResetRunState();
        GameHelper::ShowIntersAdCallback.Clear();
        GameHelper::ShowIntersAdFailCallback.Clear();
        data::GameState::CloseInterAdTime = data::Now();
        if (c.end != End::RefusedUnstarted) StartAdverts();
        if (c.end == End::RefusedByGap) {
            ShowOneThenWait(5.0f);
            data::GameState::CountryCodeByIp = "US";
        }
        if (c.end == End::NotShown) Mediation().FailNextShow(Inter());
        if (c.end == End::Dismissed) Mediation().CloseNextShowEarly(Inter(), 0.2f);

        int done = 0;
        int failed = 0;
        int callerFail = 0;
        int otherWindowDone = 0;
        const int window = 1;
        GameHelper::ShowIntersAdCallback.Add([&] { ++done; }, &window);
        GameHelper::ShowIntersAdFailCallback.Add([&] { ++failed; }, &window);
        GameHelper::ShowIntersAdCallback.Add([&] { ++otherWindowDone; });
        GameHelper::ShowIntersAd(str::kAdiPosRevive, true, "", [&](const std::string& text) {
            ++callerFail;
            EXPECT_EQ(text, services::str::kAdNotAvailable);
        });
        if (c.end == End::WindowClosedFirst) {
            world.Step(10);
            GameHelper::ShowIntersAdCallback.RemoveOwner(&window);
            GameHelper::ShowIntersAdFailCallback.RemoveOwner(&window);
        }
        world.Step(70);  // past the advert's end
        EXPECT_EQ(Mediation().Showing(), "");
        EXPECT_EQ(AdsManager::Instance().PendingInterstitial(), "");
        EXPECT_EQ(done, c.done);
        EXPECT_EQ(failed, c.failed);
        EXPECT_EQ(callerFail, c.callerFail);
        const bool shown = c.end == End::Closed || c.end == End::Dismissed || c.end == End::WindowClosedFirst;
        EXPECT_EQ(otherWindowDone, shown ? 1 : 0);
        EXPECT_TRUE(GameHelper::ShowIntersAdCallback.Empty());
        EXPECT_TRUE(GameHelper::ShowIntersAdFailCallback.Empty());
        data::GameState::CountryCodeByIp = std::string();
    }
}

TEST_F(GameHelperAdsTest, ResultScreenInterstitial) {
    StartAdverts();
    int failed = 0;
    // Not a result screen: reported, nothing shown, no failure.
    GameHelper::ShowIntersAdFailCallback.Add([&] { ++failed; });
    engine::LogCapture log;
    GameHelper::ShowIntersAd(false, str::kAdiPosSettlement);
    EXPECT_TRUE(log.Contains(std::string(core::str::kLogAnalyticEvent) + "adi_should_show"));
    EXPECT_EQ(Mediation().Showing(), "");
    EXPECT_EQ(failed, 0);

    data::GameState::SetPlayCountForAd(3);
    GameHelper::ShowIntersAd(true, str::kAdiPosSettlement);
    EXPECT_EQ(Mediation().Showing(), Inter());
    EXPECT_EQ(data::GameState::PlayCountForAd(), 0);
    world.Step(80);

    // 20 s later the result-screen gap of 45 s has not passed: the shared failure handlers run.
    // (The close of the shown one cleared the handler added before it.)
    world.Step(60 * 20);
    GameHelper::ShowIntersAdFailCallback.Add([&] { ++failed; });
    GameHelper::ShowIntersAd(true, str::kAdiPosSettlement);
    EXPECT_EQ(Mediation().Showing(), "");
    EXPECT_EQ(failed, 1);
}

TEST_F(GameHelperAdsTest, RewardedAdvertGoesToItsReceiver) {
    StartAdverts();
    Receiver receiver;
    int closes = 0;
    AdsManager::Instance().AddRewardedViewCallback([&] { ++closes; }, "pos", "kind");
    engine::LogCapture log;
    // Loaded: shown at once, paid at its close after the reward, the source first.
    GameHelper::ShowRewardAd(services::AdPlacement::UnlockSong, {}, &receiver, true);
    EXPECT_TRUE(log.Contains(std::string(core::str::kLogAnalyticEvent) + "adv_should_show"));
    EXPECT_EQ(Mediation().Showing(), Reward());
    world.Step(59);
    EXPECT_EQ(receiver.rewards, 0);
    EXPECT_EQ(closes, 0);
    world.Step(2);  // up 1 s
    EXPECT_EQ(receiver.rewards, 1);
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(AdsManager::Instance().m_onRewardAdDidClose.Empty());
    EXPECT_LT(AdsManager::Instance().GetShowAdvPastTime(), 0.1f);

    // Loaded again by itself: the next request shows at once.
    world.Step(10);
    GameHelper::ShowRewardAd(services::AdPlacement::UnlockSong, {}, &receiver, true);
    EXPECT_EQ(Mediation().Showing(), Reward());
    world.Step(70);
    EXPECT_EQ(receiver.rewards, 2);
    EXPECT_EQ(closes, 1) << "the close listeners were cleared by the first close";
}

TEST_F(GameHelperAdsTest, TheAfterAdvertActionRunsOnlyOnTheReward) {
    StartAdverts();
    int early = 0, late = 0, second = 0;
    // Closed early: no reward, the action never runs, and the next registration replaces it.
    Mediation().CloseNextShowEarly(Reward(), 0.2f);
    AdsManager::Instance().AddRewardedViewCallback([&] { ++early; }, "pos", "kind");
    EXPECT_EQ(AdsManager::Instance().currentAdPosition, "pos");
    GameHelper::ShowRewardAd(services::AdPlacement::UnlockEquip, {}, nullptr, true);
    world.Step(120);
    EXPECT_EQ(early, 0);
    // A reward reported after the close belongs to no request: the action never runs.
    Mediation().RewardNextShowLate(Reward(), 0.5f);
    AdsManager::Instance().AddRewardedViewCallback([&] { ++late; }, "pos", "kind");
    GameHelper::ShowRewardAd(services::AdPlacement::UnlockEquip, {}, nullptr, true);
    world.Step(120);
    EXPECT_EQ(late, 0);
    AdsManager::Instance().AddRewardedViewCallback([&] { ++second; }, "pos", "kind");
    GameHelper::ShowRewardAd(services::AdPlacement::UnlockEquip, {}, nullptr, true);
    world.Step(120);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(early + late, 0);
}

TEST_F(GameHelperAdsTest, RewardedAdvertThatNeverComes) {
    // A load that never answers: the waiting routine gives up (at once here, with no tip
    // window to wait behind; its own tests wait behind one).
    Mediation().HangNextLoad(Reward());
    StartAdverts();
    Receiver receiver;
    std::vector<std::string> failures;
    AdsManager::Instance().TryShowRewardAds(services::AdPlacement::UnlockSong,
                                            [&](const std::string& t) { failures.push_back(t); }, &receiver, true);
    world.Step(2);
    EXPECT_EQ(failures, std::vector<std::string>{std::string(services::str::kAdNotAvailable)});
    EXPECT_EQ(receiver.rewards, 0);
}

TEST_F(GameHelperAdsTest, NoRewardedSourceTellsTheCaller) {
    Mediation().Initialize("");
    Mediation().FailNextLoad(Reward());
    Mediation().FailNextLoad(Inter());
    AdsManager::Instance().CheckAdLoad();
    world.Step(20);
    Receiver receiver;
    int failures = 0;
    GameHelper::ShowRewardAd(services::AdPlacement::UnlockSong, [&](const std::string&) { ++failures; }, &receiver,
                             true);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(receiver.rewards, 0);
    EXPECT_EQ(Mediation().Showing(), "");
}

TEST_F(GameHelperAdsTest, ABetterPaidInterstitialStandsInAndPaysTheReward) {
    Mediation().SetRevenue(Inter(), 0.05);
    StartAdverts();
    Receiver receiver;
    int closes = 0;
    AdsManager::Instance().m_onRewardAdDidClose.Add([&] { ++closes; });
    GameHelper::ShowRewardAd(services::AdPlacement::UnlockSong, {}, &receiver, true);
    EXPECT_EQ(Mediation().Showing(), Inter());
    EXPECT_TRUE(AdsManager::Instance().UseAdiInsteadAdv);
    world.Step(70);
    // Paid to the callers once it is displayed; the source is not called on this road.
    EXPECT_EQ(receiver.rewards, 0);
    EXPECT_EQ(closes, 1);
}

// A reward earned after its receiver is gone reaches the facade with no receiver: the advert ends,
// the reward is logged for nobody, and neither the gone receiver nor another one is called.
TEST_F(GameHelperAdsTest, ADestroyedReceiverGetsNoReward) {
    struct Counted : IAdRewardReceiver {
        explicit Counted(int& tally) : rewards(tally) {}
        void OnAdRewarded() override { ++rewards; }
        std::string ToString() const override { return "gone window"; }
        int& rewards;
    };
    StartAdverts();
    int goneRewards = 0;
    Receiver bystander;
    auto receiver = std::make_unique<Counted>(goneRewards);
    GameHelper::ShowRewardAd(services::AdPlacement::UnlockSong, {}, receiver.get(), true);
    ASSERT_EQ(Mediation().Showing(), Reward());
    receiver.reset();  // its window closed while the advert played
    engine::LogCapture log;
    world.Step(70);
    EXPECT_EQ(Mediation().Showing(), "");
    EXPECT_EQ(goneRewards, 0);
    EXPECT_EQ(bystander.rewards, 0);
    EXPECT_FALSE(log.Contains("gone window"));
    EXPECT_EQ(AdsManager::Instance().RewardSource(), nullptr);
}

TEST_F(GameHelperAdsTest, RewardsWithoutAdvertsInDeveloperMode) {
    if (!core::kDeveloperBuild) GTEST_SKIP() << "a shipped build never grants rewards without adverts";
    ASSERT_TRUE(core::SetDeveloperMode(true));
    core::GameTuning::Instance()->SetremoveAD(true);
    Receiver receiver;
    int closes = 0;
    AdsManager::Instance().m_onRewardAdDidClose.Add([&] { ++closes; });
    engine::LogCapture log;
    GameHelper::ShowRewardAd(services::AdPlacement::UnlockSong, {}, &receiver, true);
    EXPECT_EQ(receiver.rewards, 1);
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(AdsManager::Instance().m_onRewardAdDidClose.Empty());
    EXPECT_FALSE(log.Contains(core::str::kLogAnalyticEvent));
    core::GameTuning::Instance()->SetremoveAD(false);
    core::SetDeveloperMode(false);
}

}  // namespace
}  // namespace app
