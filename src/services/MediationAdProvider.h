#pragma once
// src/services/MediationAdProvider.h — the advert provider over the advertising mediation
// service: starts it, requests rewarded, interstitial and app-open adverts with a growing retry
// delay, shows them for the advert manager, and turns every callback of the service into
// analytics events, prices for the native advert manager, revenue reports and notifications to
// the advert manager.
//
// Units: rewarded R, interstitials I1 and I2 (AdSlotIds), app-open O, banner B (GameConst).
// Retries after a failed load wait 2^(n+1) s, n the failures since the last success: 2, 4, ...,
// 64, then 1 s (0 for app-open) and up again. Double mode (a second interstitial unit) is on
// where GameUtils.CheckRU holds or on a device of level 5 and up. Logs carry units, formats,
// statuses and counts only. Main thread only; the service's callbacks arrive in its Poll.

#include <string>
#include <string_view>

#include "engine/platform/Ads.h"
#include "src/services/AdProviderBase.h"
#include "src/services/AdRevenueInfo.h"

namespace services {

class MediationAdProvider : public AdProviderBase {
    ENGINE_COMPONENT(MediationAdProvider)
public:
    // ---- Replaced slots ----
    bool OpenAdIsFirstInGame() const override;
    void SetOpenAdIsFirstInGame(bool value) override;
    void showInterstitialVideo_New() override;
    void showAdVideo(const std::string& placeId) override;
    void cacheInterstitialVideo() override;
    bool showOpenAd() override;
    void OnNativeAdPaidEvent(const AdRevenueInfo& info) override;
    bool isAdVideoAvailable() override;
    bool isInterstitialVideoAvailable() override;
    void showAdVideo() override;
    void showDebugView() override;
    void showInterstitialVideo() override;
    bool isInterstitialVideoAvailable_New() override;
    void init() override;
    void cacheAdVideo() override;

    // Retry targets.
    void LoadRewardedAd() { cacheAdVideo(); }
    void LoadInterstitial() { cacheInterstitialVideo(); }
    // Asks the service for the app-open unit.
    void LoadOpenAd();

    // The delay before the next retry, and the counter moved on: 2^(count+1) s; past 64 s the
    // counter starts again and the delay is `wrapDelay`.
    static float NextRetryDelay(int& count, float wrapDelay);
    // Whether a second interstitial unit is used.
    static bool DoubleMode();
    // The network responses of a failed request, for the failure event.
    static std::string DescribeWaterfall(const engine::AdWaterfall& waterfall);
    // The format text of a unit: I1 or I2 interstitial, R rewarded, O app-open, B banner, else
    // the default format text.
    static std::string_view FormatOfUnit(const std::string& unit);

    std::string appKey;
    int rewardedRetryCount = 0;
    int interstitialRetryCount = 0;
    int openAdRetryCount = 0;
    int bannerRetryCount = 0;
    bool firstInterstitialLoad = true;
    // The delay of the last retry scheduled per format (seconds; tests read them).
    float lastRewardedRetryDelay = -1.0f;
    float lastInterstitialRetryDelay = -1.0f;
    float lastOpenAdRetryDelay = -1.0f;
    float lastBannerRetryDelay = -1.0f;

protected:
    void OnDestroy() override;

private:
    void Hook();
    void Unhook();
    void OnServiceInitializedFirst();
    void TrackFailure(const std::string& unit, const engine::AdError& error, std::string_view format);
    void RecordDayEcpm(double revenue);
    void ReportAdRevenue(const AdRevenueInfo& record, double revenue);
    // The attribution report and the reporter's calls, per impression unless app-open.
    void ReportRevenue(const AdRevenueInfo& record, double revenue, std::string_view format,
                       const std::string& country);
    void ReportOpenAdRevenue(const AdRevenueInfo& record, double revenue);
    std::string_view InterstitialDisplayFormat() const;

    // Handlers, by format.
    void OnInterstitialAdLoadedEvent(const std::string& unit, const engine::AdInfo& info);
    void OnInterstitialAdLoadFailedEvent(const std::string& unit, const engine::AdError& error);
    void OnInterstitialAdDisplayedEvent(const std::string& unit, const engine::AdInfo& info);
    void OnInterstitialAdDisplayFailedEvent(const std::string& unit, const engine::AdError& error,
                                            const engine::AdInfo& info);
    void OnInterstitialAdHiddenEvent(const std::string& unit, const engine::AdInfo& info);
    void OnInterstitialAdClickedEvent(const std::string& unit, const engine::AdInfo& info);
    void OnInterstitialAdRevenuePaidEvent(const std::string& unit, const engine::AdInfo& info);
    void OnRewardedAdLoadedEvent(const std::string& unit, const engine::AdInfo& info);
    void OnRewardedAdLoadFailedEvent(const std::string& unit, const engine::AdError& error);
    void OnRewardedAdDisplayedEvent(const std::string& unit, const engine::AdInfo& info);
    void ReportRewardedRevenueEvent(const std::string& unit, const engine::AdInfo& info);
    void OnRewardedAdFailedToDisplayEvent(const std::string& unit, const engine::AdError& error,
                                          const engine::AdInfo& info);
    void OnRewardedAdClickedEvent(const std::string& unit, const engine::AdInfo& info);
    void OnRewardedAdHiddenEvent(const std::string& unit, const engine::AdInfo& info);
    void OnRewardedAdReceivedRewardEvent(const std::string& unit, const engine::AdReward& reward,
                                         const engine::AdInfo& info);
    void OnRewardedAdRevenuePaidEvent(const std::string& unit, const engine::AdInfo& info);
    void OnBannerAdLoadedEvent(const std::string& unit, const engine::AdInfo& info);
    void OnBannerAdLoadFailedEvent(const std::string& unit, const engine::AdError& error);
    void OnBannerAdRevenuePaidEvent(const std::string& unit, const engine::AdInfo& info);
    void OnAppOpenLoadedEvent(const std::string& unit, const engine::AdInfo& info);
    void OnAppOpenFailedEvent(const std::string& unit, const engine::AdError& error);
    void OnAppOpenDisplayEvent(const std::string& unit, const engine::AdInfo& info);
    void OnAppOpenDisplayFailedEvent(const std::string& unit, const engine::AdError& error, const engine::AdInfo& info);
    void OnAppOpenRevenuePaidEvent(const std::string& unit, const engine::AdInfo& info);

    bool hooked_ = false;
};

// The record the revenue reports read, from a mediated advert.
AdRevenueInfo RevenueRecord(const engine::AdInfo& info, std::string_view format);

}  // namespace services
