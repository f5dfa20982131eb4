#pragma once
// src/services/NativeAdManager.h — the price list of the advert sources: which ready source pays
// best for a full-screen advert.
//
// The sources are the mediation's interstitial and its rewarded video, each at the revenue its
// last load reported. The rewarded video is listed while it loads too (at its last price), so a
// rewarded request can wait for it. This platform has no native advert source: ShowNativeAd logs.
// The shop and the song list ask for a native advert by occasion; it is held back in the paced
// region and within kNativeGapSeconds of the last native advert's close (each case logged).

#include <optional>
#include <string>

#include "engine/core/DateTime.h"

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
    // Shows the best-priced native advert for the occasion `type`, unless the pacing holds it back.
    void ShowNativeIfExistWidthTimeExpand(const std::string& type);
    // Remembers the occasion and shows the best-priced source when it is native.
    void ShowBestNative(const std::string& type);
    // Asks for a native advert to be loaded ahead, once the advert network is ready. This
    // platform has no native source, so only the request is counted.
    void CacheNativeVideo();
    int cacheRequests = 0;

    static constexpr double kNativeGapSeconds = 15.0;
    bool nativeInsteadAdVideo = false;
    // The occasion of the latest native request.
    std::string nativeType;
    // When a native advert last closed; none yet at the start.
    engine::DateTime lastNativeCloseTime = engine::DateTime::MinValue();

private:
    friend class core::Singleton<NativeAdManager>;
    NativeAdManager() = default;
};

}  // namespace services
