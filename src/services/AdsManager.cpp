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
