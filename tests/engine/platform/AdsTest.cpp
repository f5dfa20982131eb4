/*
 * Plays adverts through their whole life on the desktop ad services and checks which events come
 * out, in what order and when. The tests make the game's calls through Platform::Ads() or
 * Platform::SecondAds(), and use the concrete desktop object to arrange failures, delays and
 * revenue. Nothing is reported until Run moves time on. An AdLog attached to one format's events
 * collects them as text lines for comparison.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "PlatformFixture.h"

namespace engine {
namespace {

// Records every event of one format as "Event(unit)" lines, with details where they matter.
struct AdLog {
    std::vector<std::string> lines;
    // Filled only by events that pass an info to Note, so its indexes match those of the lines
    // only while no failure has been recorded.
    std::vector<AdInfo> infos;
    // Load and display failures share this list, in the order they came.
    std::vector<AdError> errors;
    // The handlers keep a pointer to this log, so it must stay in place for as long as its events
    // can still be raised.
    void Attach(AdEvents& e) {
        e.Loaded.Add([this](const std::string& u, const AdInfo& i) { Note("Loaded", u, &i); });
        e.LoadFailed.Add([this](const std::string& u, const AdError& err) {
            errors.push_back(err);
            Note("LoadFailed", u, nullptr);
        });
        e.Displayed.Add([this](const std::string& u, const AdInfo& i) { Note("Displayed", u, &i); });
        // This event has an info too, but it is left out, so that neither kind of failure adds to
        // the infos.
        e.DisplayFailed.Add([this](const std::string& u, const AdError& err, const AdInfo&) {
            errors.push_back(err);
            Note("DisplayFailed", u, nullptr);
        });
        e.Hidden.Add([this](const std::string& u, const AdInfo& i) { Note("Hidden", u, &i); });
        e.Clicked.Add([this](const std::string& u, const AdInfo& i) { Note("Clicked", u, &i); });
        e.RevenuePaid.Add([this](const std::string& u, const AdInfo& i) { Note("RevenuePaid", u, &i); });
        e.RewardReceived.Add([this](const std::string& u, const AdReward& r, const AdInfo& i) {
            // The amount becomes part of the name: a reward of 1 gives "RewardReceived1(unit)".
            Note("RewardReceived" + std::to_string(r.amount), u, &i);
        });
    }
    void Note(const std::string& what, const std::string& unit, const AdInfo* info) {
        lines.push_back(what + "(" + unit + ")");
        // Stored as a copy, so a test can read it long after the event.
        if (info != nullptr) infos.push_back(*info);
    }
};

class AdsTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // The service is installed after the base fixture is set up. The pointer kept here does
        // not own it.
        ads = &Use<DesktopAdMediation>(Platform::SetAds);
    }
    DesktopAdMediation* ads = nullptr;
};

TEST_F(AdsTest, FailedLoadReportsItsFailureAndTheNextLoadSucceeds) {
    AdLog log;
    log.Attach(Platform::Ads().Events(AdFormat::Rewarded));
    // Holds for one load only; the second load below succeeds without anything being reset.
    ads->FailNextLoad("reward-unit");
    Platform::Ads().Load(AdFormat::Rewarded, "reward-unit");
    // A load takes 0.5 seconds, so nothing has come at 0.4 and the answer is there at 0.6.
    Run(0.4f);
    EXPECT_TRUE(log.lines.empty()) << "loads take half a second";
    Run(0.2f);
    ASSERT_EQ(log.lines, (std::vector<std::string>{"LoadFailed(reward-unit)"}));
    EXPECT_EQ(log.errors[0].code, AdError::kNoFill);
    // The error also tells which networks were tried: here a single one, with its own error text.
    ASSERT_EQ(log.errors[0].waterfall.responses.size(), 1u);
    EXPECT_FALSE(log.errors[0].waterfall.responses[0].error.empty());
    EXPECT_FALSE(Platform::Ads().IsReady(AdFormat::Rewarded, "reward-unit"));

    Platform::Ads().Load(AdFormat::Rewarded, "reward-unit");
    Run(0.6f);
    EXPECT_EQ(log.lines.back(), "Loaded(reward-unit)");
    EXPECT_TRUE(Platform::Ads().IsReady(AdFormat::Rewarded, "reward-unit"));
}

TEST_F(AdsTest, RewardedAdvertLoadsShowsPaysRewardsAndCloses) {
    AdServiceConfiguration started;
    // Added before Initialize, because the configuration arrives through this event during the Run
    // that follows.
    Platform::Ads().Initialized.Add([&](const AdServiceConfiguration& c) { started = c; });
    Platform::Ads().Initialize(Platform::Setting(IAdMediation::kAccountKeySetting, "test-key"));
    Run(0.4f);
    ASSERT_TRUE(Platform::Ads().IsInitialized());
    EXPECT_EQ(started.countryCode, Platform::Device().CountryCode());
    EXPECT_EQ(started.consentGeography, ConsentGeography::Other);

    AdLog log;
    log.Attach(Platform::Ads().Events(AdFormat::Rewarded));
    // Set before the load, and expected later in the info of the RevenuePaid event.
    ads->SetRevenue("reward-unit", 0.025, "NetworkA");
    Platform::Ads().Load(AdFormat::Rewarded, "reward-unit");
    Run(0.6f);
    ASSERT_TRUE(Platform::Ads().IsReady(AdFormat::Rewarded, "reward-unit"));

    // The placement given here must come back in the info of the events.
    Platform::Ads().Show(AdFormat::Rewarded, "reward-unit", "revive");
    // The game stops its clock behind a full-screen advert; the advert closes all the same.
    Time::SetTimeScale(0.0f);
    // The display and its revenue come almost at once, while the reward and the close are still
    // ahead.
    Run(0.04f);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Loaded(reward-unit)", "Displayed(reward-unit)",
                                                   "RevenuePaid(reward-unit)"}));
    EXPECT_EQ(ads->Showing(), "reward-unit");
    ads->Click("reward-unit");
    // With the time scale at zero, the reward and the close can only arrive if a show runs on
    // unscaled time. Loads are different and wait for scaled time, as a later test checks.
    Run(1.0f);
    Time::SetTimeScale(1.0f);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Loaded(reward-unit)", "Displayed(reward-unit)",
                                                   "RevenuePaid(reward-unit)", "Clicked(reward-unit)",
                                                   "RewardReceived1(reward-unit)", "Hidden(reward-unit)"}));
    // No failure has been recorded, so infos and lines match: 0 is Loaded, 1 is Displayed and 2 is
    // RevenuePaid.
    const AdInfo& paid = log.infos[2];
    EXPECT_EQ(paid.revenue, 0.025);
    EXPECT_EQ(paid.networkName, "NetworkA");
    EXPECT_EQ(paid.placement, "revive");
    EXPECT_EQ(paid.format, AdFormat::Rewarded);
    EXPECT_FALSE(Platform::Ads().IsReady(AdFormat::Rewarded, "reward-unit")) << "a shown advert is used up";
    EXPECT_EQ(ads->Showing(), "");
}

// The case without any control comes last, on the same unit, and so shows that the earlier
// controls did not outlast the show they were set for.
TEST_F(AdsTest, OutcomeControlsChangeTheNextShowOrLoadOnly) {
    AdLog log;
    log.Attach(Platform::Ads().Events(AdFormat::Rewarded));
    enum class Control { None, CloseEarly, RewardLate };
    struct Case {
        const char* name;
        Control control;
        float seconds;
        // Sampled 0.36 seconds into the show. An advert told to close at 0.3 is gone by then,
        // while the other two are still up.
        bool closedAfterAThirdOfASecond;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"closed early", Control::CloseEarly, 0.3f, true, {"Displayed(u)", "RevenuePaid(u)", "Hidden(u)"}},
        {"late reward", Control::RewardLate, 0.5f, false,
         {"Displayed(u)", "RevenuePaid(u)", "Hidden(u)", "RewardReceived1(u)"}},
        {"as usual", Control::None, 0.0f, false, {"Displayed(u)", "RevenuePaid(u)", "RewardReceived1(u)", "Hidden(u)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every round needs its own load, because a shown advert is used up.
        Platform::Ads().Load(AdFormat::Rewarded, "u");
        Run(0.6f);
        // Drops the Loaded line, so that only the events of the show are compared.
        log.lines.clear();
        if (c.control == Control::CloseEarly) ads->CloseNextShowEarly("u", c.seconds);
        if (c.control == Control::RewardLate) ads->RewardNextShowLate("u", c.seconds);
        Platform::Ads().Show(AdFormat::Rewarded, "u");
        Run(0.36f);
        EXPECT_EQ(ads->Showing().empty(), c.closedAfterAThirdOfASecond);
        Run(2.0f);
        EXPECT_EQ(log.lines, c.lines);
    }

    log.lines.clear();
    // This part comes last because it leaves the unit loading for good.
    ads->HangNextLoad("u");
    Platform::Ads().Load(AdFormat::Rewarded, "u");
    Run(5.0f);
    // A second request does not free the unit: a new load would have answered within the next
    // second.
    Platform::Ads().Load(AdFormat::Rewarded, "u");
    Run(1.0f);
    EXPECT_TRUE(log.lines.empty()) << "a hung load never answers, and the unit stays loading";
    EXPECT_FALSE(Platform::Ads().IsReady(AdFormat::Rewarded, "u"));
}

TEST_F(AdsTest, ShowsThatCannotHappenReportDisplayFailures) {
    AdLog log;
    log.Attach(Platform::Ads().Events(AdFormat::Interstitial));
    // Nothing has been loaded, so the show fails as not ready, and it says so through the event
    // rather than to the caller.
    Platform::Ads().Show(AdFormat::Interstitial, "inter-1");
    Run(0.02f);
    ASSERT_EQ(log.lines, (std::vector<std::string>{"DisplayFailed(inter-1)"}));
    EXPECT_EQ(log.errors.back().code, AdError::kNotReady);

    Platform::Ads().Load(AdFormat::Interstitial, "inter-1");
    Run(0.6f);
    // Here the advert is loaded and the show itself fails, with a different code. The advert is
    // used up all the same, which is why another load is needed below.
    ads->FailNextShow("inter-1");
    Platform::Ads().Show(AdFormat::Interstitial, "inter-1");
    Run(0.02f);
    EXPECT_EQ(log.lines.back(), "DisplayFailed(inter-1)");
    EXPECT_EQ(log.errors.back().code, AdError::kDisplayFailed);
    EXPECT_FALSE(Platform::Ads().IsReady(AdFormat::Interstitial, "inter-1"));

    // An interstitial's timeline has no reward.
    Platform::Ads().Load(AdFormat::Interstitial, "inter-1");
    Run(0.6f);
    Platform::Ads().Show(AdFormat::Interstitial, "inter-1");
    Run(1.1f);
    // Only the last three lines belong to this show; the failures and loads before it are still in
    // the log.
    EXPECT_EQ(std::vector<std::string>(log.lines.end() - 3, log.lines.end()),
              (std::vector<std::string>{"Displayed(inter-1)", "RevenuePaid(inter-1)", "Hidden(inter-1)"}));

    // A unit keeps the format it was first used as.
    LogCapture capture;
    // The unit was first used as an interstitial above, so asking for it as a rewarded advert logs
    // an error.
    Platform::Ads().Load(AdFormat::Rewarded, "inter-1");
    EXPECT_TRUE(capture.Contains(LogChannel::Error, "[platform] advert unit used as another format: inter-1"));
}

TEST_F(AdsTest, LoadsWaitForScaledTime) {
    Platform::Ads().Load(AdFormat::AppOpen, "open-unit");
    Time::SetTimeScale(0.0f);
    // A whole second passes, twice the time a load needs, but none of it counts while the scale is
    // zero.
    Run(1.0f);
    EXPECT_FALSE(Platform::Ads().IsReady(AdFormat::AppOpen, "open-unit"));
    Time::SetTimeScale(1.0f);
    Run(0.6f);
    EXPECT_TRUE(Platform::Ads().IsReady(AdFormat::AppOpen, "open-unit"));
}

TEST_F(AdsTest, BannerPaysOncePerLoadWhileShown) {
    AdLog log;
    log.Attach(Platform::Ads().Events(AdFormat::Banner));
    // Creating a banner also starts its load; there is no separate Load call in this test.
    Platform::Ads().CreateBanner("banner", BannerPosition::BottomCenter, Color::Black());
    Platform::Ads().ShowBanner("banner");
    Run(0.6f);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Loaded(banner)", "RevenuePaid(banner)"}));
    EXPECT_TRUE(ads->BannerVisible("banner"));
    Platform::Ads().HideBanner("banner");
    EXPECT_FALSE(ads->BannerVisible("banner"));
    // Hiding and showing again brings no second payment, since the banner has not been loaded
    // anew. The log stays at two lines.
    Platform::Ads().ShowBanner("banner");
    Run(0.1f);
    EXPECT_EQ(log.lines.size(), 2u);

    ads->FailNextLoad("banner");
    // Creating the same banner again starts a new load, and that is the one told to fail.
    Platform::Ads().CreateBanner("banner", BannerPosition::BottomCenter, Color::Black());
    Run(0.6f);
    EXPECT_EQ(log.lines.back(), "LoadFailed(banner)");
}

TEST_F(AdsTest, SecondNetworkLoadsAndShowsItsSlots) {
    // The fixture installs only the first service, so this test adds the second one itself. Its
    // loads and shows follow the same order of events.
    auto& second = Use<DesktopSecondAdNetwork>(Platform::SetSecondAds);
    Platform::SecondAds().Initialize("app-id");
    Platform::SecondAds().SetApplicationInfo("https://store.example.test/app");
    EXPECT_EQ(second.ApplicationInfo(), "https://store.example.test/app");
    AdLog log;
    log.Attach(Platform::SecondAds().Events(AdFormat::Interstitial));
    Platform::SecondAds().Load(AdFormat::Interstitial, "slot");
    Run(0.6f);
    Platform::SecondAds().Show(AdFormat::Interstitial, "slot");
    Run(1.1f);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Loaded(slot)", "Displayed(slot)", "RevenuePaid(slot)", "Hidden(slot)"}));
    // No revenue or network was set for this slot, so the info carries the service's own name.
    EXPECT_EQ(log.infos[0].networkName, "DesktopSecondNetwork");
}

}  // namespace
}  // namespace engine
