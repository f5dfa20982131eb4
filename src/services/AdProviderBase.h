#pragma once
// src/services/AdProviderBase.h — the advert provider: the one object through which the advert
// manager loads, asks about and shows rewarded, interstitial and app-open adverts.
//
// A scene component; the game has one implementation (MediationAdProvider), wired to the advert
// manager's mAdNetwork. The base itself answers every readiness question and showOpenAd with
// true and does nothing else, so a manager wired to the bare base sees every advert as ready
// and shows nothing. Banners are driven by the advert manager itself; bannerStatus is moved to
// SHOWED and HIDE only by it. Main thread only; call init once before anything else.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/TypeImpl.h"
#include "src/services/AdRevenueInfo.h"

namespace services {

class AdProviderBase : public engine::Component {
    ENGINE_COMPONENT(AdProviderBase)
public:
    enum class BannerStatus : int { LOADING = 0, LOADED = 1, SHOWED = 2, HIDE = 3, FAILED = 4 };

    // ---- Slots, in the order of the provider interface ----
    // True until the first chance to show an app-open advert has been passed over.
    virtual bool OpenAdIsFirstInGame() const { return openAdIsFirstInGame_; }
    virtual void SetOpenAdIsFirstInGame(bool value) { openAdIsFirstInGame_ = value; }
    // Shows the second interstitial unit.
    virtual void showInterstitialVideo_New() {}
    virtual void showBanner() {}
    // Shows the rewarded unit; `placeId` is only logged.
    virtual void showAdVideo(const std::string& /*placeId*/) {}
    // Requests interstitial adverts.
    virtual void cacheInterstitialVideo() {}
    virtual void hideBanner() {}
    // False when the chance was passed over (nothing shown).
    virtual bool showOpenAd() { return true; }
    // Reports the revenue of a native advert.
    virtual void OnNativeAdPaidEvent(const AdRevenueInfo& /*info*/) {}
    // Whether the rewarded unit has an advert ready.
    virtual bool isAdVideoAvailable() { return true; }
    virtual void loadBanner() {}
    virtual bool isAdVideoAvailable(const std::string& /*placeId*/) { return true; }
    // Whether the first interstitial unit has an advert ready.
    virtual bool isInterstitialVideoAvailable() { return true; }
    virtual void showAdVideo() {}
    virtual bool isInterstitialVideoAvailable(const std::string& /*placeId*/) { return true; }
    virtual void showDebugView() {}
    virtual void showInterstitialVideo(const std::string& /*placeId*/) {}
    // Shows the first interstitial unit.
    virtual void showInterstitialVideo() {}
    virtual void cacheInterstitialVideo(const std::string& /*placeId*/) {}
    virtual void cacheAdVideo(const std::string& /*placeId*/) {}
    // Whether the second interstitial unit has an advert ready.
    virtual bool isInterstitialVideoAvailable_New() { return true; }
    // Starts the service; once.
    virtual void init() {}
    // Requests a rewarded advert.
    virtual void cacheAdVideo() {}
    // False until the service has reported that it is initialised.
    bool isInitialized() const { return isInitialized_; }

    BannerStatus bannerStatus = BannerStatus::LOADING;

protected:
    bool isInitialized_ = false;

private:
    bool openAdIsFirstInGame_ = true;
};

}  // namespace services
