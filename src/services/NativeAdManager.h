#pragma once
// src/services/NativeAdManager.h — native adverts of the phone's native-advert plug-in, and the
// price comparison of the thirteen advert sources: ten native units and the mediation units I1,
// I2 and R.
//
// Each source keeps the price of its loaded advert as decimal text, empty when none is loaded.
// NativeSDKPriceHigh picks the best-paying source for a request: with UseNativeFirst on (outside
// the CheckRUByIp country) the native units compete among themselves first and the mediation
// units only when no native unit has a price; otherwise all compete at once. Candidates of equal
// price keep their order. The component also shows the best native advert on its own: after a
// cold start (never on the first start ever), on regaining focus, after 30 s without a touch,
// and when the shop or the song list asks.
//
// The plug-in is called by method name and answers by name (the handlers below) on the object
// named str::kNativeManagerObjectName. Made when the mediation service has started (or on first
// use); kept across scenes. Main thread only.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/core/TypeImpl.h"
#include "engine/platform/Ads.h"

namespace services {

// One advert source of the price comparison.
struct AdPriceEntry {
    std::string adUnitId;
    // Revenue of the loaded advert as decimal text; empty when none is loaded.
    std::string Price;
    bool Native = false;
    // Names the source in log lines.
    std::string Flag;

    AdPriceEntry() = default;
    AdPriceEntry(std::string adUnitId, std::string price, std::string flag, bool native)
        : adUnitId(std::move(adUnitId)), Price(std::move(price)), Native(native), Flag(std::move(flag)) {}
    // Best first: negative when this entry comes first, 0 when equal, positive when `other` does.
    // A price before none; higher numbers first; a readable price before an unreadable one.
    int CompareTo(const AdPriceEntry& other) const;
};

class NativeAdManager : public engine::Component {
    ENGINE_COMPONENT(NativeAdManager)
public:
    static void DeclareMethods(engine::MethodList<NativeAdManager>& m);
    static constexpr int kNativeUnitCount = 10;
    static constexpr double kNativeGapSeconds = 15.0;
    static constexpr double kFocusGapSeconds = 10.0;
    static constexpr double kIdleSeconds = 30.0;

    // The component of the run, made on its own kept object on first use (an engine must exist).
    static NativeAdManager& Instance();
    static NativeAdManager* Existing() { return instance_.Get(); }
    // The mediation service has started: the component is made when missing.
    static void Create() { Instance(); }

    // The best-paying source for an interstitial (useInter), a rewarded (useReward) or a native
    // request alone (neither); none when no source has a price. `isStay30s` has no effect.
    std::optional<AdPriceEntry> NativeSDKPriceHigh(bool useInter, bool useReward, bool isStay30s);
    // Shows that native unit for AdConfigTable.NativeShowTime seconds (3 before the tables).
    void ShowNativeAd(const std::string& adUnitId);
    // The best native advert under the occasion `type`, unless one closed less than 15 s ago.
    void ShowNativeIfExistWidthTimeExpand(const std::string& type);
    // Requests every unpriced native unit, once the advert provider has started.
    void CacheNativeVideo();
    void UseNativeInsteadAdVideo() { nativeInsteadOfRewarded = true; }
    void ResetNativeInsteadAdVideo() { nativeInsteadOfRewarded = false; }
    // Prices of I1, I2 and R from the mediation service's records; another unit changes nothing.
    void SetMaxInterPrice(const engine::AdInfo& adInfo);
    void SetMaxRewardPrice(const engine::AdInfo& adInfo);
    void SetMaxInterClosed(const engine::AdInfo& adInfo);
    void SetMaxRewardClosed(const engine::AdInfo& adInfo);
    void SetDebug(int debug);
    // Shows the best native source under the occasion `label`.
    void ShowBestNative(const std::string& label);

    // ---- Plug-in handlers (called by name) ----
    void AdRequestLoadedCallBack(const std::string& message);
    void AdRequestErrorCallBack(const std::string& message);
    void AdShowCallBack(const std::string& message);
    void AdCloseCallBack(const std::string& message);
    void AdClickedCallBack(const std::string& message);
    void AdCanShowCallBack(const std::string& message);

    // The native unit identifiers (settings), in their fixed order.
    static std::array<std::string, kNativeUnitCount> NativeUnitIds();

    std::string logTag;
    AdPriceEntry interEntry1, interEntry2, rewardEntry;
    std::vector<AdPriceEntry> nativeEntries;
    std::vector<AdPriceEntry> candidates;
    bool anyNativeLoaded = false;
    bool nativeOnlyRequest = false;
    std::string requestFormat;
    std::string nativeType;
    engine::DateTime lastNativeCloseTime = engine::DateTime::MinValue();
    engine::DateTime lastFocusNativeTime = engine::DateTime::MinValue();
    bool nativeInsteadOfRewarded = false;
    // Price-result events tracked so far (tests read it).
    int priceResults = 0;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;

private:
    engine::Task StartupRoutine();
    engine::Task ColdStartNativeRoutine();
    engine::Task IdleNativeRoutine();
    void InitPlugin();
    void LoadUnpricedNatives();
    void LoadNative(const std::string& unit);
    void TryColdStartNative();
    void StartIdleWatch();
    void TrackPriceResult(const AdPriceEntry* winner);
    static bool LevelPlaying();

    static inline engine::Ref<NativeAdManager> instance_;
};

}  // namespace services
