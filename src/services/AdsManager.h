#pragma once
// src/services/AdsManager.h — the advert manager (first version): the bottom banner, the
// interstitial and the cold-start app-open advert, through the platform's advert mediation.

#include <string>
#include <string_view>

#include "src/core/Singleton.h"

namespace services {

class AdsManager : public core::Singleton<AdsManager> {
public:
    // Shows the bottom banner unless adverts are removed.
    void ShowBanner();
    // Shows an interstitial at a placement when the network has one ready.
    void ShowIntersAd(bool isSettlement, std::string_view placement);
    // Starts the first loads of the full-screen adverts (once a run).
    void CheckAdLoad();
    // Shows the cold-start app-open advert once, when it has loaded and no level has started.
    void ShowOpenAd();
    // Recomputes the keywords sent with advert requests; `info` names the caller.
    void SetMaxReportKeywords(const std::string& info);

    bool removeAds = false;
    int bannerShows = 0;
    int interstitialShows = 0;
    bool adLoadChecked = false;
    bool OpenAdColdStartShowed = false;
    // Set by the interface root 0.1 s after an advert closed.
    bool CanShowOpenNativeAd = false;
    std::string reportKeywords;

private:
    friend class core::Singleton<AdsManager>;
    AdsManager() = default;
};

}  // namespace services
