// The mediation provider: retry delays, double mode, the events each callback tracks, the day's
// first eCPM and the banner's back-off, driven through the service's own callbacks.

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "src/core/GameConst.h"
#include "src/core/Strings.h"
#include "src/services/ServiceStrings.h"
#include "tests/src/services/AdsWorld.h"
#include "tests/src/services/EventsFile.h"

namespace services {
namespace {

using testing::AdsWorld;
using testing::I1;
using testing::I2;
using testing::Mediation;
using testing::O;
using testing::R;

// Gives the names of the "track" records from index from onward, in file order. The index counts
// all lines of the file, skipped ones included, so a caller takes EventLines().size() before
// acting and passes that.
std::vector<std::string> TrackedSince(std::size_t from) {
    std::vector<std::string> names;
    const auto lines = testing::EventLines("behaviour-analytics");
    for (std::size_t i = from; i < lines.size(); ++i) {
        if (lines[i]["kind"] != "track") continue;
        const std::string name = lines[i]["name"].get<std::string>();
        // The first-play reports' numbered events go by the player's country: not the provider's.
        const bool report =
            name.rfind(str::kEventReportAdiPrefix, 0) == 0 || name.rfind(str::kEventReportAdvPrefix, 0) == 0;
        // A name is dropped only when it has one of the two prefixes and also ends in a digit; a
        // report event with the prefix but no number stays in the list. The cast is needed because
        // std::isdigit is undefined for a negative char.
        const bool numbered = report && std::isdigit(static_cast<unsigned char>(name.back()));
        if (!numbered) names.push_back(name);
    }
    return names;
}

TEST(MediationAdProviderTest, RetryDelaysGrowThenWrap) {
    struct Case {
        float wrap;
        std::vector<float> delays;
    };
    // With a wrap of 1 the first six calls double from 2 to 64, the seventh returns the wrap value
    // 1 and the eighth starts again at 2. With a wrap of 0 the seventh returns 0, and the next is
    // still 2, so the sequence does not grow out of the wrap value.
    const Case cases[] = {{1.0f, {2, 4, 8, 16, 32, 64, 1, 2, 4}}, {0.0f, {2, 4, 8, 16, 32, 64, 0, 2}}};
    for (const Case& c : cases) {
        // The test never changes count itself: NextRetryDelay advances it between calls. It starts
        // at 0 for each case, or the second case would begin in the middle of the first one's
        // sequence.
        int count = 0;
        std::vector<float> delays;
        for (std::size_t i = 0; i < c.delays.size(); ++i) {
            delays.push_back(MediationAdProvider::NextRetryDelay(count, c.wrap));
        }
        EXPECT_EQ(delays, c.delays) << "wrap " << c.wrap;
    }
}

TEST(MediationAdProviderTest, FailedLoadsScheduleRetriesPerFormat) {
    AdsWorld w;
    w.Start();
    MediationAdProvider& p = w.Provider();
    const engine::AdError noFill{engine::AdError::kNoFill, "no fill", 0, "", {}};
    std::vector<float> rewarded, inter, open;
    // Seven failures are the shortest run that reaches the wrap: six give 2 to 64, the seventh
    // gives 1 for rewarded and interstitial but 0 for app-open. Each delay is read straight after
    // its failure, since the next failure overwrites the field.
    for (int i = 0; i < 7; ++i) {
        Mediation().Events(engine::AdFormat::Rewarded).LoadFailed.Invoke(R(), noFill);
        rewarded.push_back(p.lastRewardedRetryDelay);
        Mediation().Events(engine::AdFormat::Interstitial).LoadFailed.Invoke(I1(), noFill);
        inter.push_back(p.lastInterstitialRetryDelay);
        Mediation().Events(engine::AdFormat::AppOpen).LoadFailed.Invoke(O(), noFill);
        open.push_back(p.lastOpenAdRetryDelay);
        // The pending app-open retry has run.
        p.CancelInvoke(std::string(str::kInvokeLoadOpenAd));
    }
    EXPECT_EQ(rewarded, (std::vector<float>{2, 4, 8, 16, 32, 64, 1}));
    EXPECT_EQ(inter, (std::vector<float>{2, 4, 8, 16, 32, 64, 1}));
    EXPECT_EQ(open, (std::vector<float>{2, 4, 8, 16, 32, 64, 0}));

    // App-open: nothing while a retry is pending or offline; a load resets the count.
    Mediation().Events(engine::AdFormat::AppOpen).LoadFailed.Invoke(O(), noFill);
    // The seventh failure wrapped the count, so this eighth one counts as the first again.
    EXPECT_EQ(p.openAdRetryCount, 1);
    Mediation().Events(engine::AdFormat::AppOpen).LoadFailed.Invoke(O(), noFill);
    EXPECT_EQ(p.openAdRetryCount, 1) << "pending";
    // Without a name this clears the retry that still waits. Otherwise the next failure would be
    // ignored for being pending, and the offline rule would not be tested.
    p.CancelInvoke();
    static_cast<engine::DesktopNetwork&>(engine::Platform::Network())
        .SetReachability(engine::NetworkReachability::NotReachable);
    Mediation().Events(engine::AdFormat::AppOpen).LoadFailed.Invoke(O(), noFill);
    EXPECT_EQ(p.openAdRetryCount, 1) << "offline";
    // The load counts as ended although the last failure scheduled no retry.
    EXPECT_TRUE(w.ads->OpenAdLoadEnd);
    Mediation().Events(engine::AdFormat::Rewarded).Loaded.Invoke(R(), engine::AdInfo{});
    EXPECT_EQ(p.rewardedRetryCount, 0);
}

TEST(MediationAdProviderTest, DoubleModeByDeviceClassAndCountry) {
    struct Case {
        int deviceLevel;
        const char* country;
        bool second;
    };
    // The first two rows fix the limit for the device level: 4 is too low, 5 is enough. The third
    // shows that the country "RU" turns double mode on at level 4, and the last that a low level
    // with no known country leaves it off.
    const Case cases[] = {{4, "US", false}, {5, "US", true}, {4, "RU", true}, {1, "", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << c.deviceLevel << " " << c.country);
        AdsWorld w;
        // The level and the country are both in place before the first step, so loads made while
        // the world starts already see them.
        engine::Prefs::SetInt(core::str::kKeyDeviceLevel, c.deviceLevel);
        data::GameState::CountryCodeByIp = c.country;
        w.world.Step(30);
        w.Provider().cacheInterstitialVideo();
        w.world.Step(10);
        // I1 must be ready in each case; only I2 depends on the mode.
        EXPECT_TRUE(Mediation().IsReady(engine::AdFormat::Interstitial, I1()));
        EXPECT_EQ(Mediation().IsReady(engine::AdFormat::Interstitial, I2()), c.second);
        // Later requests load I2 only in double mode, once I1 is ready.
        w.Provider().cacheInterstitialVideo();
        w.world.Step(10);
        EXPECT_EQ(Mediation().IsReady(engine::AdFormat::Interstitial, I2()), c.second);
        // The country is a static that outlives the AdsWorld, so it is emptied here for the next
        // case and for later tests.
        data::GameState::CountryCodeByIp = std::string();
    }
}

TEST(MediationAdProviderTest, CallbacksTrackTheirEventsInOrder) {
    AdsWorld w;
    w.world.Step(30);
    // Taken after the start-up steps, so what they tracked stays out of the comparison.
    const std::size_t before = testing::EventLines("behaviour-analytics").size();
    engine::AdInfo info;
    info.adUnitIdentifier = I1();
    info.networkName = "Net";
    info.revenue = 0.02;
    const engine::AdError error{engine::AdError::kNoFill, "no fill", 0, "", {}};
    Mediation().Events(engine::AdFormat::Interstitial).Loaded.Invoke(I1(), info);
    Mediation().Events(engine::AdFormat::Interstitial).LoadFailed.Invoke(I1(), error);
    // Set after the interstitial's load and failure, so those two callbacks are tracked in the
    // ordinary way and only the display counts as a substitute.
    w.ads->UseAdiInsteadAdv = true;
    Mediation().Events(engine::AdFormat::Interstitial).Displayed.Invoke(I1(), info);
    info.adUnitIdentifier = R();
    Mediation().Events(engine::AdFormat::Rewarded).Loaded.Invoke(R(), info);
    Mediation().Events(engine::AdFormat::Rewarded).Displayed.Invoke(R(), info);
    Mediation().Events(engine::AdFormat::Rewarded).RewardReceived.Invoke(R(), engine::AdReward{}, info);
    // A substitute interstitial on screen asks for the unpriced native units first.
    std::vector<std::string> expected = {"adi_request_success", std::string(str::kEventAdLoaded),
                                         std::string(str::kEventAdLoadFailed), std::string(str::kEventAdFailure)};
    // One request per native unit, all of them before "adi_show". The four names before them come
    // from the interstitial's Loaded and LoadFailed callbacks, two each.
    expected.insert(expected.end(), NativeAdManager::kNativeUnitCount, std::string(str::kEventNativeRequest));
    for (const char* name : {"adi_show", "adv_request_success", str::kEventAdLoaded.data(), "adv_show",
                             "adv_reward_success"}) {
        expected.emplace_back(name);
    }
    // The whole list is compared, so an extra event, a missing one or a changed order fails here.
    EXPECT_EQ(TrackedSince(before), expected);

    // A substitute interstitial is reported under the rewarded format.
    for (const auto& line : testing::EventLines("behaviour-analytics")) {
        // This loop alone would pass if no "adi_show" existed; the comparison above has already
        // shown that there is one.
        if (line["name"] == "adi_show") {
            EXPECT_EQ(line["properties"][std::string(str::kPropAdFormat)], str::kFormatRewarded);
        }
    }
}

TEST(MediationAdProviderTest, TheDaysFirstEcpmOnce) {
    AdsWorld w;
    w.world.Step(30);
    // Whatever the start-up steps did, the next load now counts as the day's first.
    data::GameState::SetDaySetEcpm(false);
    engine::AdInfo info;
    info.adUnitIdentifier = I1();
    info.revenue = 0.025;
    Mediation().Events(engine::AdFormat::Interstitial).Loaded.Invoke(I1(), info);
    // The value is the revenue of one impression times 1000: 0.025 gives 25. The second load would
    // give 500, but the day's value is already set.
    EXPECT_DOUBLE_EQ(data::GameState::EcpmRevenue, 25.0);
    info.revenue = 0.5;
    Mediation().Events(engine::AdFormat::Interstitial).Loaded.Invoke(I1(), info);
    EXPECT_DOUBLE_EQ(data::GameState::EcpmRevenue, 25.0);
}

TEST(MediationAdProviderTest, BannerLoadFailuresRetryWithTheBackOff) {
    AdsWorld w;
    w.world.Step(30);
    MediationAdProvider& p = w.Provider();
    const engine::AdError error{engine::AdError::kNoFill, "no fill", 0, "", {}};
    std::vector<float> delays;
    // Each round sends two failures, and only the first may advance the back-off. If the second
    // counted too, the recorded delays would be 2, 8 and 32 in place of 2, 4 and 8.
    for (int i = 0; i < 3; ++i) {
        Mediation().Events(engine::AdFormat::Banner).LoadFailed.Invoke(core::GameConst::bannerId(), error);
        delays.push_back(p.lastBannerRetryDelay);
        EXPECT_EQ(p.bannerStatus, AdProviderBase::BannerStatus::FAILED);
        // A failure while a retry waits adds none.
        Mediation().Events(engine::AdFormat::Banner).LoadFailed.Invoke(core::GameConst::bannerId(), error);
        // The retry has run, and the banner failed again.
        p.CancelInvoke(std::string(str::kInvokeCreateBanner));
    }
    EXPECT_EQ(delays, (std::vector<float>{2, 4, 8}));
}

TEST(MediationAdProviderTest, ShowingPassesThePlacementAndStopsOpenNatives) {
    AdsWorld w;
    w.Start();
    w.Provider().showAdVideo("UnlockSong");
    EXPECT_FALSE(w.ads->CanShowOpenNativeAd());
    EXPECT_EQ(Mediation().Showing(), R());
    // Long enough for the rewarded advert to finish and close and for the short block after the
    // close to run out.
    w.Seconds(1.5f);
    // Closed: allowed again 0.1 s later.
    EXPECT_TRUE(w.ads->CanShowOpenNativeAd());
    w.Provider().init();
    EXPECT_TRUE(w.Provider().isInitialized());
}

}  // namespace
}  // namespace services
