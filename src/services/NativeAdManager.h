#pragma once
// src/services/NativeAdManager.h — the price list of the advert sources: which ready source pays
// best for a full-screen advert.
//
// The sources are the mediation's interstitial and its rewarded video, each at the revenue its
// last load reported. The rewarded video is listed while it loads too (at its last price), so a
// rewarded request can wait for it. This platform has no native advert source: ShowNativeAd logs.

#include <optional>
#include <string>

#include "src/core/Singleton.h"

namespace services {

struct AdPriceEntry {
    std::string adUnitId;
    bool Native = false;
    double price = 0.0;
};

class NativeAdManager : public core::Singleton<NativeAdManager> {
public:
    // The best-priced available source: the interstitial (useInter), or the rewarded video and an
    // interstitial paying more, which stands in for it (useReward); ties go to the rewarded video. `isStay30s` asks for long-display sources, of
    // which there are none here.
    std::optional<AdPriceEntry> NativeSDKPriceHigh(bool useInter, bool useReward, bool isStay30s) const;
    // The named source when it is available; none otherwise.
    std::optional<AdPriceEntry> Source(const std::string& adUnitId) const;
    // A rewarded request is being served by the price list rather than by the video alone, and back.
    void UseNativeInsteadAdVideo() { nativeInsteadAdVideo = true; }
    void ResetNativeInsteadAdVideo() { nativeInsteadAdVideo = false; }
    void ShowNativeAd(const std::string& adUnitId);

    bool nativeInsteadAdVideo = false;

private:
    friend class core::Singleton<NativeAdManager>;
    NativeAdManager() = default;
};

}  // namespace services
