#include "src/services/AdsManager.h"

#include <string>

#include "engine/platform/Ads.h"
#include "engine/platform/Platform.h"
#include "src/core/Strings.h"

namespace services {

void AdsManager::ShowBanner() {
    if (removeAds) return;
    ++bannerShows;
    engine::Platform::Ads().Show(engine::AdFormat::Banner, std::string(core::str::kBannerAdUnitId));
}

void AdsManager::ShowIntersAd(bool, std::string_view placement) {
    if (removeAds) return;
    const std::string unit(core::str::kInterstitialAdUnitId);
    if (!engine::Platform::Ads().IsReady(engine::AdFormat::Interstitial, unit)) return;
    ++interstitialShows;
    engine::Platform::Ads().Show(engine::AdFormat::Interstitial, unit, std::string(placement));
}

}  // namespace services

namespace services {

void AdsManager::CheckAdLoad() {
    if (adLoadChecked || removeAds) return;
    adLoadChecked = true;
    engine::IAdMediation& ads = engine::Platform::Ads();
    ads.Load(engine::AdFormat::Interstitial, std::string(core::str::kInterstitialAdUnitId));
    ads.Load(engine::AdFormat::Rewarded, std::string(core::str::kRewardedAdUnitId));
    ads.Load(engine::AdFormat::AppOpen, std::string(core::str::kAppOpenAdUnitId));
}

void AdsManager::ShowOpenAd() {
    if (removeAds || OpenAdColdStartShowed) return;
    engine::IAdMediation& ads = engine::Platform::Ads();
    const std::string unit(core::str::kAppOpenAdUnitId);
    if (!ads.IsInitialized() || !ads.IsReady(engine::AdFormat::AppOpen, unit)) return;
    OpenAdColdStartShowed = true;
    ads.Show(engine::AdFormat::AppOpen, unit);
}

void AdsManager::SetMaxReportKeywords(const std::string& info) { reportKeywords = info; }

}  // namespace services
