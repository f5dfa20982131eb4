// The advert manager's own rules: the first loads, the cold-start app-open advert, the banner and
// the interstitial clock.

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Ads.h"
#include "engine/platform/Platform.h"
#include "src/core/Strings.h"
#include "src/data/AdConfigTable.h"
#include "src/data/GameState.h"
#include "src/data/SavedValues.h"
#include "src/services/AdSlotIds.h"
#include "src/services/AdsManager.h"
#include "tests/src/core/TestWorld.h"

namespace services {
namespace {

engine::DesktopAdMediation& Mediation() { return static_cast<engine::DesktopAdMediation&>(engine::Platform::Ads()); }

TEST(AdsManagerTest, AppOpenAdvertShowsOnceWhenLoaded) {
    core::testing::TestWorld world;
    AdsManager& ads = AdsManager::Instance();
    ads.ResetRunState();
    Mediation().SetLoadDelay(0.1f);
    Mediation().Initialize("");
    ads.ShowOpenAd();  // not started, nothing loaded
    EXPECT_FALSE(ads.OpenAdColdStartShowed);
    ads.CheckAdLoad();
    EXPECT_FALSE(ads.OpenAdLoadEnd);
    world.Step(20);
    EXPECT_TRUE(ads.OpenAdLoadEnd);
    EXPECT_TRUE(ads.mAdNetwork.OpenAdIsFirstInGame());
    ads.ShowOpenAd();
    EXPECT_EQ(Mediation().Showing(), AdSlotIds::OpenID());
    EXPECT_TRUE(ads.OpenAdColdStartShowed);
    EXPECT_FALSE(ads.mAdNetwork.OpenAdIsFirstInGame()) << "kept for the next runs";
    world.Step(70);
    world.Step(20);  // loaded again
    ads.ShowOpenAd();
    EXPECT_EQ(Mediation().Showing(), "") << "once a run";

    // A failed load ends the loading too.
    ads.ResetRunState();
    Mediation().FailNextLoad(AdSlotIds::OpenID());
    ads.CheckAdLoad();
    world.Step(20);
    EXPECT_TRUE(ads.OpenAdLoadEnd);
}

TEST(AdsManagerTest, BannerShowsAndHides) {
    core::testing::TestWorld world;
    AdsManager& ads = AdsManager::Instance();
    ads.ResetRunState();
    const std::string unit(core::str::kBannerAdUnitId);
    ads.ShowBanner();
    EXPECT_TRUE(Mediation().BannerVisible(unit));
    ads.HideBanner();
    EXPECT_FALSE(Mediation().BannerVisible(unit));
    ads.removeAds = true;
    ads.ShowBanner();
    EXPECT_FALSE(Mediation().BannerVisible(unit));
}

TEST(AdsManagerTest, InterstitialClockCountsFromTheLastOne) {
    core::testing::TestWorld world;
    AdsManager& ads = AdsManager::Instance();
    ads.ResetRunState();
    world.WriteResource("Tables/AdConfigClock.txt", "x\nId\tCanOpenAd\tcd\n7009\t0\t0\n");
    data::AdConfigTable::Instance().Reload("AdConfigClock");
    data::GameState::CloseInterAdTime = data::Now();
    world.Step(60);
    // No interstitial asked for yet, first one unpaced: every gap has passed.
    EXPECT_FLOAT_EQ(ads.GetShowInterPastTime_FirstTimeCanShow(), AdsManager::kNoInterstitialYet);
    world.WriteResource("Tables/AdConfigClock.txt", "x\nId\tCanOpenAd\tcd\n7009\t1\t0\n");
    data::AdConfigTable::Instance().Reload("AdConfigClock");
    EXPECT_NEAR(ads.GetShowInterPastTime_FirstTimeCanShow(), 1.0f, 0.02f);
    engine::Paths::SetResourcesPath({});
    data::AdConfigTable::Instance().Reload();
}

}  // namespace
}  // namespace services
