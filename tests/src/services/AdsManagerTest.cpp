// The advert manager: who a rewarded advert pays on each road and under each outcome of the
// services, the pacing clocks, the saved open counter, the banner and the cold-start advert.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TypeImpl.h"
#include "src/app/IAdRewardReceiver.h"
#include "src/core/GameConst.h"
#include "src/data/AdConfigTable.h"
#include "src/data/DataStrings.h"
#include "src/data/SavedValues.h"
#include "src/services/CloudServiceStarter.h"
#include "src/services/ServiceStrings.h"
#include "tests/src/services/AdsWorld.h"
#include "tests/src/services/EventsFile.h"

namespace services {
namespace {

// A window's component that hosts a delayed call.
class BannerOwner : public engine::Component {
    ENGINE_COMPONENT(BannerOwner)
};
ENGINE_DEFINE_COMPONENT(BannerOwner, engine::Component)

using testing::AdsWorld;
using testing::I1;
using testing::InterReward;
using testing::Mediation;
using testing::NativePlugin;
using testing::NativeUnit;
using testing::R;

// Who was paid or told, in order.
struct Journal : app::IAdRewardReceiver {
    std::vector<std::string> calls;
    void OnAdRewarded() override { calls.push_back("source"); }
    std::string Text() const {
        std::string text;
        // The comma goes in only once something has been written, so two calls give
        // "source,reward" and an empty list gives "".
        for (const std::string& c : calls) text += (text.empty() ? "" : ",") + c;
        return text;
    }
};

// Registers every callback a caller can hand over, writing into `journal`.
void Register(AdsManager& ads, Journal& journal) {
    // The callbacks hold the journal by reference, so it has to outlive the request. The failure
    // callback passed with the show call is not registered here and writes its own word,
    // "failCallback".
    ads.AddRewardedViewCallback([&journal] { journal.calls.push_back("reward"); }, "pos", "type");
    ads.AddRewardedViewNoCompleteCallback([&journal] { journal.calls.push_back("noComplete"); });
    ads.AddRewardAdFailCallback([&journal] { journal.calls.push_back("fail"); });
    ads.RewardedDidCloseAndNotGiven = [&journal] { journal.calls.push_back("notGiven"); };
    ads.FailLoadRewardAds = [&journal] { journal.calls.push_back("failLoad"); };
    ads.FailLoadInterRewardAds = [&journal] { journal.calls.push_back("failInter"); };
}

// The road is the kind of advert that answers the request; the control is what the simulated
// service does wrong with it. Both are set up before the advert is asked for.
enum class Road { Video, Interstitial, Native, InterReward };
enum class Control { Normal, EarlyClose, LateReward, DisplayFailure, LoadHangs, LoadsFail };

struct RewardCase {
    Road road;
    Control control;
    const char* paid;  // the journal after the advert, in order
};

TEST(AdsManagerTest, RewardedOutcomesPayOnceOnTheServicesReport) {
    // An empty text means that nobody may be told anything. Words after each other give the
    // required order, so "source,reward" fails if the callback runs before the receiver.
    const RewardCase cases[] = {
        {Road::Video, Control::Normal, "source,reward"},
        {Road::Video, Control::EarlyClose, "notGiven,noComplete"},
        // A reward reported after the close belongs to no request any more.
        {Road::Video, Control::LateReward, "notGiven,noComplete"},
        {Road::Video, Control::DisplayFailure, "fail"},
        {Road::Video, Control::LoadHangs, "failCallback,failLoad"},
        // Failing loads during the wait only retry: the caller hears once, at the give-up.
        {Road::Video, Control::LoadsFail, "failCallback,failLoad"},
        // A substitute interstitial pays when displayed, without the source.
        {Road::Interstitial, Control::Normal, "reward"},
        {Road::Interstitial, Control::EarlyClose, "reward"},
        {Road::Interstitial, Control::DisplayFailure, "fail"},
        // A substitute native advert pays at its close.
        {Road::Native, Control::Normal, "reward"},
        {Road::Native, Control::DisplayFailure, "fail"},
        // The native rewarded interstitial pays its source on the reward report.
        {Road::InterReward, Control::Normal, "source"},
        {Road::InterReward, Control::EarlyClose, ""},
        {Road::InterReward, Control::LateReward, "source"},
        {Road::InterReward, Control::DisplayFailure, "failInter"},
    };
    for (const RewardCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "road " << static_cast<int>(c.road) << " control "
                                          << static_cast<int>(c.control));
        AdsWorld w;
        if (c.road == Road::Interstitial) Mediation().SetRevenue(I1(), 0.05);
        // Hanging or failing is arranged before Start, so the very first load is the one affected.
        if (c.control == Control::LoadHangs) Mediation().HangNextLoad(R());
        if (c.control == Control::LoadsFail) Mediation().FailNextLoad(R());
        w.Start();
        AdsManager& ads = *w.ads;
        if (c.road == Road::Native) {
            NativeAdManager& natives = NativeAdManager::Instance();
            w.world.Step(2);
            // The native unit gets a price of 0.5 so that it can be chosen as the substitute, and
            // it is loaded only when the advert is meant to show.
            NativePlugin().SetUnit(NativeUnit(1), 0.5, "Net");
            NativePlugin().Call(engine::INativeAdPlugin::kInitialize);
            if (c.control != Control::DisplayFailure) {
                NativePlugin().Call(engine::INativeAdPlugin::kLoad, {NativeUnit(1)});
            }
            w.world.Step(10);
            // A price without a loaded advert: the plug-in has nothing to show.
            if (c.control == Control::DisplayFailure) natives.nativeEntries[0].Price = "0.5";
        }
        if (c.road == Road::InterReward) {
            InterReward().Load();
            w.world.Step(10);
            if (c.control == Control::EarlyClose) InterReward().CloseNextShowWithoutReward();
            if (c.control == Control::LateReward) InterReward().RewardNextShowLate();
            if (c.control == Control::DisplayFailure) InterReward().FailNextShow();
        } else if (c.road != Road::Native) {
            // The interstitial road fakes the interstitial unit's outcome and not the rewarded
            // one's, because that is the advert that will be on the screen.
            const std::string unit = c.road == Road::Video ? R() : I1();
            if (c.control == Control::EarlyClose) Mediation().CloseNextShowEarly(unit, 0.2f);
            if (c.control == Control::LateReward) Mediation().RewardNextShowLate(unit);
            if (c.control == Control::DisplayFailure) Mediation().FailNextShow(unit);
        }
        auto journal = std::make_unique<Journal>();
        Register(ads, *journal);
        // The journal's address is copied into the lambda, so it stays valid after the
        // unique_ptr's get() result is gone, as long as the journal lives.
        auto failCallback = [j = journal.get()](const std::string&) { j->calls.push_back("failCallback"); };
        switch (c.road) {
            // The video road calls the manager directly. The interstitial and native roads go
            // through the helper, which is where a substitute can take the place of the video.
            case Road::Video: ads.TryShowRewardAds(AdPlacement::UnlockSong, failCallback, journal.get(), true); break;
            case Road::InterReward: app::GameHelper::ShowInterRewardAd(AdPlacement::UnlockSong, journal.get()); break;
            default: app::GameHelper::ShowRewardAd(AdPlacement::UnlockSong, failCallback, journal.get(), true); break;
        }
        // The frames have to outlast both the advert and, in the hanging and failing cases, the
        // wait that ends in giving up.
        for (int frame = 0; frame < 720; ++frame) {
            // Every load fails while the tip waits.
            if (c.control == Control::LoadsFail) Mediation().FailNextLoad(R());
            w.world.Step();
        }
        EXPECT_EQ(journal->Text(), c.paid);
        // The request is over: nothing of it is left for the next one.
        if (c.road != Road::InterReward) {
            EXPECT_EQ(ads.RewardSource(), nullptr);
            EXPECT_TRUE(ads.m_onRewardAdDidClose.Empty());
        } else if (!std::string(c.paid).empty()) {
            EXPECT_EQ(ads.RewardSource(), nullptr);
        }
        // The substitute flags belong to one request; left set, they would steer the next one.
        EXPECT_FALSE(ads.UseAdiInsteadAdv);
        EXPECT_FALSE(ads.UsePriceNativeAdv);
    }
}

TEST(AdsManagerTest, EachRequestPaysOnlyItsOwnCallbacksAndNoDestroyedReceiver) {
    AdsWorld w;
    w.Start();
    AdsManager& ads = *w.ads;
    int first = 0;
    int second = 0;
    // The first closes early; the second is watched to the end.
    Mediation().CloseNextShowEarly(R(), 0.2f);
    ads.AddRewardedViewCallback([&] { ++first; }, "pos", "type");
    ads.TryShowRewardAds(AdPlacement::UnlockSong, {}, nullptr, true);
    w.Seconds(3.0f);
    ads.AddRewardedViewCallback([&] { ++second; }, "pos", "type");
    ads.TryShowRewardAds(AdPlacement::UnlockSong, {}, nullptr, true);
    w.Seconds(3.0f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);

    // A receiver, and a callback owned by an object, destroyed while the advert plays.
    auto receiver = std::make_unique<Journal>();
    engine::GameObject* owner = engine::GameObject::Create("Window");
    int owned = 0;
    // The owner passed last ties the callback to that object's life, so destroying the object
    // should also withdraw the callback.
    ads.AddRewardedViewCallback([&] { ++owned; }, "pos", "type", owner);
    ads.TryShowRewardAds(AdPlacement::UnlockSong, {}, receiver.get(), true);
    // The advert must be on the screen before the receiver and the owner go, or the test would
    // cover a destroyed caller before the show instead of during it.
    w.world.Step(10);
    ASSERT_EQ(Mediation().Showing(), R());
    receiver.reset();
    engine::DestroyImmediate(owner);
    w.Seconds(3.0f);
    EXPECT_EQ(owned, 0);
    // The request still runs to its end, though nobody is left to be paid.
    EXPECT_EQ(ads.mAdPlayState, AdPlayState::NONE);
}

TEST(AdsManagerTest, PlayStateFollowsTheAdvert) {
    AdsWorld w;
    w.Start();
    AdsManager& ads = *w.ads;
    std::vector<AdPlayState> seen;
    ads.TryShowRewardAds(AdPlacement::UnlockSong, {}, nullptr, true);
    for (int i = 0; i < 120; ++i) {
        w.world.Step();
        // The state is sampled after each frame and repeats are dropped, so the list holds changes
        // only, and a state entered and left within one frame does not appear.
        if (seen.empty() || seen.back() != ads.mAdPlayState) seen.push_back(ads.mAdPlayState);
    }
    // The reward and the close arrive in one frame: GIVEN lasts within it.
    const std::vector<AdPlayState> expected = {AdPlayState::Load, AdPlayState::PLAY, AdPlayState::CLOSE,
                                               AdPlayState::NONE};
    EXPECT_EQ(seen, expected);
}

struct GapCase {
    const char* name;
    float offset;  // seconds after the gap
    bool passed;
};

// The three pacing checks read marks that the test can set, so each is tried just inside its gap,
// exactly at it and after it, without waiting.
TEST(AdsManagerTest, PacingGapsPassAtLeastAtTheirSeconds) {
    AdsWorld w;
    // Three rows carry the gaps tested below, 45, 30 and 20 seconds; row 7009 has 0 here, which
    // leaves the first interstitial unpaced, and 1 in the second table, which paces it.
    w.world.WriteResource("Tables/AdConfigPacing.txt",
                          "x\nId\tCanOpenAd\tcd\n7003\t1\t45\n7004\t1\t30\n7008\t1\t20\n7009\t0\t0\n");
    data::AdConfigTable::Instance().Reload("AdConfigPacing");
    w.Start();
    AdsManager& ads = *w.ads;
    // Before the run's first interstitial every gap has passed, even a failed request ends that.
    EXPECT_FLOAT_EQ(ads.GetShowInterPastTime_FirstTimeCanShow(), AdsManager::kNoInterstitialYet);
    ads.ShowInterstitialVideo(AdPlacement::ShowInts, {}, false, "no such unit", {});
    // The request for an unknown unit shows nothing but still sets the mark, so the time since it
    // is now near zero.
    EXPECT_LT(ads.GetShowInterPastTime_FirstTimeCanShow(), 5.0f);

    const GapCase cases[] = {{"inside", -0.5f, false}, {"at", 0.0f, true}, {"after", 1.0f, true}};
    // Pairs each check with the clock it reads: two gaps count from the last interstitial, and the
    // 20 s one from the last rewarded close.
    struct Gap {
        int seconds;
        bool (*passed)();
        engine::DateTime* mark;
    };
    const Gap gaps[] = {{30, &app::GameHelper::AdiCDOtherPassed, &ads.lastInterstitialTime},
                        {45, &app::GameHelper::AdiCDSettlementPassed, &ads.lastInterstitialTime},
                        {20, &app::GameHelper::AdvToAdiCDPassed, &ads.lastRewardedCloseTime}};
    // With the 30 s gap the marks lie 29.5, 30 and 31 seconds back. The first fails and the exact
    // 30 passes. No frame is stepped in between, so the clock cannot drift off the boundary.
    for (const Gap& gap : gaps) {
        for (const GapCase& c : cases) {
            SCOPED_TRACE(::testing::Message() << gap.seconds << " s gap, " << c.name);
            *gap.mark = data::Now().AddSeconds(-(gap.seconds + c.offset));
            EXPECT_EQ(gap.passed(), c.passed);
        }
    }

    // With the first interstitial paced the run's creation counts as the last one.
    w.world.WriteResource("Tables/AdConfigPacing.txt", "x\nId\tCanOpenAd\tcd\n7009\t1\t0\n");
    data::AdConfigTable::Instance().Reload("AdConfigPacing");
    ads.ResetRunState();
    // No interstitial has been requested since the reset, so the 12 seconds can only be counted
    // from the reset itself.
    w.world.Clock().Advance(12.0);
    EXPECT_NEAR(ads.GetShowInterPastTime_FirstTimeCanShow(), 12.0f, 0.1f);
    engine::Paths::SetResourcesPath({});
    // The table instance is shared with later tests, so the default table is loaded again in place
    // of the pacing one.
    data::AdConfigTable::Instance().Reload();
}

TEST(AdsManagerTest, NumberedOpenEventsCountAcrossRuns) {
    std::vector<int> fired;
    {
        AdsWorld w;
        for (int i = 0; i < 7; ++i) w.ads->RewardedVideoAdDidOpen();
        // A restart: the count is saved.
        engine::Prefs::Save();
        // Stands for a restart: the run's state is dropped while the saved count of 7 has to
        // remain, so the nine opens that follow are numbers 8 to 16.
        w.ads->ResetRunState();
        for (int i = 0; i < 9; ++i) w.ads->RewardedVideoAdDidOpen();
        for (const auto& line : testing::EventLines()) {
            const std::string name = line["name"].get<std::string>();
            // The same open may be written for several services; only the attribution lines are
            // collected, so a number is not counted twice.
            if (name.rfind(str::kEventRewardOpenPrefix, 0) == 0 && line["service"] == "attribution") {
                fired.push_back(std::stoi(name.substr(str::kEventRewardOpenPrefix.size())));
            }
        }
        EXPECT_EQ(data::GameState::RewardAdOpenCount(), 16);
    }
    // The first run gives 1, 3 and 6. The second gives 9 and 15, which could not appear in that
    // form if the count began again at 1, as it would send 1, 3, 6 and 9.
    EXPECT_EQ(fired, (std::vector<int>{1, 3, 6, 9, 15}));
}

TEST(AdsManagerTest, SubstituteInterstitialAndUnknownUnitRequests) {
    AdsWorld w;
    w.Start();
    AdsManager& ads = *w.ads;
    int shopFails = 0;
    std::vector<std::string> fails;
    app::GameHelper::ShowIntersAdFailCallback.Add([&] { ++shopFails; });
    // An unknown unit is refused within the call, with no frame in between. Both the shared
    // failure callback and the one passed with the request hear of it.
    ads.ShowInterstitialVideo(AdPlacement::ShowInts, {}, false, "no such unit",
                              [&](const std::string& text) { fails.push_back(text); });
    EXPECT_EQ(shopFails, 1);
    EXPECT_EQ(fails, (std::vector<std::string>{std::string(str::kAdNotAvailable)}));
    EXPECT_FALSE(ads.firstInterstitialPending);

    // Price comparison with no priced source: the caller hears too.
    NativeAdManager::Instance().interEntry1.Price.clear();
    NativeAdManager::Instance().interEntry2.Price.clear();
    ads.ShowInterstitialVideo(AdPlacement::ShowInts, {}, true, "",
                              [&](const std::string& text) { fails.push_back(text); });
    EXPECT_EQ(fails.size(), 2u);

    // A shown interstitial: the shown callback, then the closing handlers once it is hidden.
    int shown = 0;
    int closed = 0;
    app::GameHelper::ShowIntersAdCallback.Add([&] { ++closed; });
    ads.ShowInterstitialVideo(AdPlacement::ShowInts, [&] { ++shown; }, false, I1(), {});
    // The shown callback has run before the call returns, while closed is checked only after 1.5
    // seconds, when the advert has been hidden.
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(ads.AdiAvailable);
    EXPECT_EQ(Mediation().Showing(), I1());
    w.Seconds(1.5f);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(ads.PendingInterstitial(), "");
}

// Created and visible are separate expectations, because a banner can exist while it is still
// hidden.
struct BannerCase {
    const char* name;
    bool online;
    bool inLevel;
    int playTimes;
    bool notFirst;  // ShowBannerNotFirst instead of ShowBanner
    bool visible;
    bool created;
};

TEST(AdsManagerTest, BannerCallsAndSituations) {
    const BannerCase cases[] = {
        {"show", true, false, 0, false, true, true},
        // The service's start creates the banner; showing waits for a first game.
        {"not first, no game yet", true, false, 0, true, false, true},
        {"not first, a game played", true, false, 1, true, true, true},
        {"offline: nothing created, asked again later", false, false, 0, false, false, false},
    };
    for (const BannerCase& c : cases) {
        SCOPED_TRACE(c.name);
        AdsWorld w;
        data::GameState::SetPlayGameTimes(c.playTimes);
        // The network is cut before the first frames are stepped, since the services' start during
        // those frames would otherwise create the banner.
        if (!c.online) {
            static_cast<engine::DesktopNetwork&>(engine::Platform::Network())
                .SetReachability(engine::NetworkReachability::NotReachable);
        }
        w.world.Step(30);
        if (c.notFirst) w.ads->ShowBannerNotFirst();
        else w.ads->ShowBanner();
        // The status is read before further frames run, so it shows what the call itself set; the
        // plug-in's banner is looked at afterwards.
        const AdProviderBase::BannerStatus status = w.ads->GetBannerStatus();
        w.world.Step(30);
        EXPECT_EQ(Mediation().BannerVisible(core::GameConst::bannerId()), c.visible);
        EXPECT_EQ(w.ads->bannerCreated, c.created);
        if (c.visible) {
            EXPECT_EQ(status, AdProviderBase::BannerStatus::SHOWED);
            // The interface keeps a strip for the banner, and it has to be switched on and off
            // together with it.
            EXPECT_TRUE(w.root->BannerBottom()->ActiveSelf());
            w.ads->HideBanner();
            EXPECT_FALSE(Mediation().BannerVisible(core::GameConst::bannerId()));
            EXPECT_EQ(w.ads->GetBannerStatus(), AdProviderBase::BannerStatus::HIDE);
            EXPECT_FALSE(w.root->BannerBottom()->ActiveSelf());
        }
    }
}

TEST(AdsManagerTest, DelayedBannerDiesWithItsOwnerAndALevelKeepsItHidden) {
    AdsWorld w;
    engine::GameObject* owner = engine::GameObject::Create("Window");
    // The delay belongs to the owner's component. The owner goes after 1 of its 2 seconds, and the
    // check comes at 3, when the banner would otherwise have been shown.
    w.ads->DelayShowBanner(owner->AddComponent<BannerOwner>(), 2.0f);
    w.Seconds(1.0f);
    engine::Destroy(owner);
    w.Seconds(2.0f);
    EXPECT_FALSE(Mediation().BannerVisible(core::GameConst::bannerId()));

    data::GameState::IsInGame = true;
    // Creating the banner succeeds during a level, but it starts hidden and stays so over the
    // following frames.
    EXPECT_TRUE(w.ads->CreateBanner(core::GameConst::bannerId(), engine::BannerPosition::BottomCenter));
    EXPECT_EQ(w.ads->GetBannerStatus(), AdProviderBase::BannerStatus::HIDE);
    w.world.Step(30);
    EXPECT_FALSE(Mediation().BannerVisible(core::GameConst::bannerId()));
    // The flag is static and would carry over into later tests.
    data::GameState::IsInGame = false;
}

TEST(AdsManagerTest, ColdStartAppOpenAdvertSkipsAFreshInstallation) {
    AdsWorld w;
    engine::Prefs::SetString(data::str::kKeyChannel, str::kDefaultChannel);
    app::MainScript::isTableInited = true;
    w.Start();
    w.Seconds(0.5f);
    // The app-open unit loaded once the tables were in: a fresh installation passes it over.
    EXPECT_TRUE(w.ads->OpenAdLoadEnd);
    // The cold-start chance counts as used even though no advert appeared, which is why the later
    // ShowOpenAd call shows nothing.
    EXPECT_TRUE(w.ads->OpenAdColdStartShowed);
    EXPECT_EQ(Mediation().Showing(), "");
    EXPECT_FALSE(w.Provider().OpenAdIsFirstInGame());
    // The next cold start of the run does nothing; a later show may show it.
    w.ads->ShowOpenAd();
    EXPECT_EQ(Mediation().Showing(), "");
    // This asks the provider directly, past the manager's once-per-run check, and the
    // fresh-installation mark has been cleared by now.
    EXPECT_TRUE(w.Provider().showOpenAd());
    EXPECT_EQ(Mediation().Showing(), testing::O());
}

struct KeywordCase {
    int memoryMb;
    double ecpm;
    std::string_view memory;
    int ecpmClass;
};

TEST(AdsManagerTest, TargetingReportClasses) {
    // The rows sit around the borders: 2048 MB is small, 3072 and 7168 are middle and 7680 is
    // large; 19.9 falls in class 1 and 20.0 in class 2, 39.99 in class 3 and 40.0 in class 4.
    const KeywordCase cases[] = {{3072, 19.9, str::kMemoryMiddle, 1}, {7168, 20.0, str::kMemoryMiddle, 2},
                                 {7680, 39.99, str::kMemoryLarge, 3}, {2048, 40.0, str::kMemorySmall, 4}};
    for (const KeywordCase& c : cases) {
        EXPECT_EQ(AdsManager::MemoryClass(c.memoryMb), c.memory) << c.memoryMb;
        EXPECT_EQ(AdsManager::EcpmClass(c.ecpm), c.ecpmClass) << c.ecpm;
    }
}

TEST(AdsManagerTest, NativeRewardedInterstitialAfterAnInterstitialRequestGrantsNothing) {
    AdsWorld w;
    Journal journal;
    w.ads->RecordInterRewardRequest(AdPlacement::ShowInts, &journal);
    // The placement of the recorded request decides: a reward report after a ShowInts request
    // leaves the receiver unpaid.
    w.ads->OnUserEarnedReward("x");
    EXPECT_EQ(journal.Text(), "");
    w.ads->RecordInterRewardRequest(AdPlacement::Continue, &journal);
    w.ads->OnUserEarnedReward("x");
    // The first report uses up the request, so a second one must not pay again.
    w.ads->OnUserEarnedReward("again");
    EXPECT_EQ(journal.Text(), "source");
}

}  // namespace
}  // namespace services

namespace services {
namespace {

// What a rewarded unlock, an interstitial with a click and their revenue leave in the events file,
// in order (other lines may come between).
TEST(AdsManagerTest, TheEventsFileRecordsAnUnlockAnInterstitialAClickAndRevenue) {
    AdsWorld w;
    CloudServiceStarter::Obtain().cloudStatus = CloudServiceStatus::READY;
    w.Start();
    // The callback does nothing; its position and type texts are there to describe the unlock.
    w.ads->AddRewardedViewCallback([] {}, "song_unlock", "reward");
    app::GameHelper::ShowRewardAd(AdPlacement::UnlockSong, {}, nullptr, true);
    w.Seconds(1.5f);
    // The named unit: no pacing gate stands between.
    app::GameHelper::ShowIntersAd("pause", false, I1(), {});
    // The interstitial has to be on the screen when the click arrives, and it is closed only by
    // the longer wait that follows.
    w.world.Step(5);
    Mediation().Click(I1());
    w.Seconds(1.5f);
    const std::vector<testing::EventKey> expected = {
        {"behaviour-analytics", "track", "adv_should_show"},
        {"behaviour-analytics", "track", "adv_show"},
        {"attribution", "ad_revenue", std::string(str::kMonetizationNetwork)},
        {"event-analytics", "event", std::string(str::kEventImpressionNew)},
        {"behaviour-analytics", "track", "adv_reward_success"},
        {"behaviour-analytics", "track", "adi_should_show"},
        {"event-analytics", "event", "adi_show_success"},
        {"behaviour-analytics", "track", "adi_show"},
        {"behaviour-analytics", "track", "adi_show_success"},
        {"event-analytics", "event", "adi_adclick"},
    };
    const std::vector<testing::EventKey> keys = testing::EventKeys();
    std::size_t next = 0;
    // Walks the recorded keys once and moves on only when the next expected key turns up. Extra
    // lines are skipped, but a key that comes too early does not count, so the order is checked as
    // well.
    for (const testing::EventKey& key : keys) {
        if (next < expected.size() && key == expected[next]) ++next;
    }
    // On failure, next points at the first expected key not found; the min keeps the index inside
    // the list.
    EXPECT_EQ(next, expected.size()) << "missing from here: "
                                     << ::testing::PrintToString(expected[std::min(next, expected.size() - 1)]) << "\n"
                                     << ::testing::PrintToString(keys);
    CloudServiceStarter::Obtain().cloudStatus = CloudServiceStatus::INIT;
}

}  // namespace
}  // namespace services
