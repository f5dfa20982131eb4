#pragma once
// src/services/AdsManager.h — the advert manager (first version): the bottom banner and the
// interstitial, through the platform's advert mediation.

#include <string_view>

#include "src/core/Singleton.h"

namespace services {

class AdsManager : public core::Singleton<AdsManager> {
public:
    // Shows the bottom banner unless adverts are removed.
    void ShowBanner();
    // Shows an interstitial at a placement when the network has one ready.
    void ShowIntersAd(bool isSettlement, std::string_view placement);
    bool removeAds = false;
    int bannerShows = 0;
    int interstitialShows = 0;

private:
    friend class core::Singleton<AdsManager>;
    AdsManager() = default;
};

}  // namespace services
