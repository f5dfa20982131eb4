#pragma once
// src/services/AdsManager.h — the advert manager: the one entry point for full-screen adverts,
// the bottom banner, the cold-start app-open advert and the start-up preparation of adverts.
//
// Windows ask the game facade (GameHelper::ShowRewardAd, GameHelper::ShowIntersAd), which paces
// and compares prices, then calls this component. It drives its provider (mAdNetwork) and is
// driven back by it: the provider's notifications below arrive from the mediation service's
// callbacks. Only the banner is asked of the mediation service directly.
//
// Rewarded adverts: TryShowRewardAds opens the waiting tip for 3 s, asks again every 2 s and
// shows the advert once ready; the request (placement and weak reward source) lasts until the
// advert closes, fails or the wait gives up, and is forgotten then. A reward is paid once, at
// the close after the service reported it: the source first, then the callers' callbacks
// (m_onRewardAdDidClose). A close without reward runs RewardedDidCloseAndNotGiven, then
// m_onRewardAdNoCompleteClose; a failure runs m_onRewardAdFail. Every request's callbacks are
// cleared when it ends, so none reaches a later request. Load failures during the wait only
// retry: the caller hears once, at the give-up.
// Interstitials: ShowInterstitialVideo hands one of two units (or a better-paying native advert)
// to the provider; an interstitial standing in for a rewarded advert pays that reward when it is
// displayed.
//
// The component is made on first use (Instance) on a kept scene object that the native side
// addresses by name, with its provider beside it. Main thread only.
//
// Index
//   [SECTION] Rewarded adverts
//   [SECTION] Interstitials and pacing
//   [SECTION] Provider notifications
//   [SECTION] Banner, app-open advert and start-up
//   [SECTION] Native rewarded interstitial

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/core/TypeImpl.h"
#include "engine/platform/Ads.h"
#include "src/core/MessageDispatcher.h"
#include "src/services/AdPlacement.h"
#include "src/services/AdProviderBase.h"

namespace app {
class IAdRewardReceiver;
}

namespace services {

enum class AdPlayState : int { NONE = 0, Load = 1, PLAY = 2, GIVEN = 3, FAIL = 4, CLOSE = 5 };

class AdsManager : public engine::Component {
    ENGINE_COMPONENT(AdsManager)
public:
    static void DeclareMethods(engine::MethodList<AdsManager>& m);

    using FailCallback = std::function<void(const std::string&)>;
    // What the interstitial clock reads before the run's first request when the first
    // interstitial is not paced: more than any gap.
    static constexpr float kNoInterstitialYet = 19999.0f;
    static constexpr float kRewardTipSeconds = 3.0f;
    static constexpr float kRewardRetrySeconds = 2.0f;

    // The component of the run, made with its provider on first use (an engine must exist).
    static AdsManager& Instance();
    // The component of the run, or null; never makes one.
    static AdsManager* instance() { return instance_.Get(); }
    // Back to the start of a run: the class set-up flags and every field (tests run many runs).
    void ResetRunState();

    // ---- [SECTION] Rewarded adverts ----
    // The facade's entry: records the request and starts the waiting routine.
    void TryShowRewardAds(AdPlacement type, FailCallback failCallback, app::IAdRewardReceiver* source, bool wait);
    // Shows the rewarded advert now when one is ready; else asks for one (and with `wait` tries
    // once more 3 s later).
    void ShowRewardAds(AdPlacement type, app::IAdRewardReceiver* source, bool wait);
    // Sets the placement texts and makes `callback` the only reward of the next rewarded advert.
    // With an owner the callback dies with it.
    void AddRewardedViewCallback(std::function<void()> callback, std::string_view adPos, std::string_view adType,
                                 const engine::Object* owner = nullptr);
    void AddRewardedViewNoCompleteCallback(std::function<void()> callback, const engine::Object* owner = nullptr);
    void AddRewardAdFailCallback(std::function<void()> callback, const engine::Object* owner = nullptr);
    void SetAdPosition(std::string_view adPos, std::string_view adType);
    bool IsAdVideoAvailable() const;
    // The close of a rewarded advert or what stood in for it: with `given` the callers' reward
    // (m_onRewardAdDidClose), else RewardedDidCloseAndNotGiven and m_onRewardAdNoCompleteClose;
    // the request's callbacks are cleared either way.
    void RewardAdDidClose(bool given);
    // Runs the callers' reward and forgets the request (a substitute that paid, a reward without
    // advert).
    void RunRewardAdDidClose();
    // Forgets the rewarded request in progress: its placement, source and callbacks.
    void EndRewardRequest();

    // ---- [SECTION] Interstitials and pacing ----
    void ShowInterstitialVideo(AdPlacement type, std::function<void()> callback, bool comparePrice,
                               const std::string& adiID, FailCallback failCallback);
    // Seconds since the last interstitial; kNoInterstitialYet before the run's first request
    // unless AdConfigTable.FirstAdiCD is on.
    float GetShowInterPastTime_FirstTimeCanShow() const;
    // Seconds since a rewarded advert last closed (the component's creation counts as one).
    float GetShowAdvPastTime() const;
    // The interstitial unit handed to the provider and not yet closed or failed; "" when none.
    const std::string& PendingInterstitial() const { return pendingInter_; }

    // ---- [SECTION] Provider notifications ----
    void RewardedVideoAdDidOpen();
    void RewardedVideoAdDidGiven(const std::string& text);
    void RewardedVideoAdDidClose();
    void RewardedVideoAdShowFailedEvent(const std::string& text);
    // A rewarded load failed: while the wait runs the provider's retry is all that happens.
    void RewardedVideoAdLoadFailedEvent(const std::string& text);
    void RewardedVideoAdDidClick();
    void InterstitialAdShowEvent(const std::string& text);
    void OnInterstitialDisplayedEvent();
    // The interstitial handed to the provider could not be shown.
    void InterstitialAdShowFailedEvent(const std::string& text);
    void InterstitialAdClosedEvent();
    void InterstitialAdClickedEvent(const std::string& text);
    void ShowDebugView();

    // ---- [SECTION] Banner, app-open advert and start-up ----
    // False (nothing asked) while the internet is unreachable.
    bool CreateBanner(const std::string& unit, engine::BannerPosition position);
    void CreateBannerOnce();
    void ShowBanner();
    // Only once the player has played at least one game.
    void ShowBannerNotFirst();
    // Shows the banner `seconds` (scaled) later, unless `owner` is destroyed first.
    void DelayShowBanner(engine::Component* owner, float seconds);
    void HideBanner();
    AdProviderBase::BannerStatus GetBannerStatus() const;
    void ShowOpenAd();
    void CheckAdLoad();
    void FirstLoadPrepareVideo();
    // Asks the provider for an app-open advert (the default channel only).
    void LoadOpenAd();
    // Starts the preparation routine: interstitials after `delay` s; a first load also asks for a
    // rewarded advert and, a second later, the banner.
    void StartPrepareAds(float delay, bool isFirstLoad);
    // The targeting report: one log line; keeps the channel it saw.
    void SetReportKeywords(const std::string& info);
    // The memory and eCPM classes of the targeting report.
    static std::string_view MemoryClass(int memoryMb);
    static int EcpmClass(double ecpm);

    // ---- [SECTION] Native rewarded interstitial (called by name by the native side) ----
    // Records the placement and weak source the native rewarded interstitial pays; none clears.
    void RecordInterRewardRequest(AdPlacement type, app::IAdRewardReceiver* source);
    void SetInterRewardLoaded(const std::string& text);
    void OnInterRewardShowed(const std::string& text);
    void OnInterRewardLoadFail(const std::string& text);
    void OnInterRewardFailedToShowFullScreen(const std::string& text);
    void OnDismissedFullScreenContent(const std::string& text);
    void OnUserEarnedReward(const std::string& text);
    void SdkInitFinishEvent(const std::string& text);

    // ---- Fields ----
    engine::Ref<AdProviderBase> mAdNetwork;
    AdPlayState mAdPlayState = AdPlayState::NONE;
    std::string currentAdPosition;
    std::string currentAdType;
    AdPlacement currentRewardPlacement = AdPlacement::NONE;
    AdPlacement lastAdPlacement = AdPlacement::ShowInts;
    engine::DateTime lastInterstitialTime;
    engine::DateTime lastRewardedCloseTime;
    bool firstInterstitialPending = true;
    engine::Event<> m_onRewardAdDidClose;
    engine::Event<> m_onRewardAdNoCompleteClose;
    engine::Event<> m_onRewardAdFail;
    std::function<void()> RewardedDidCloseAndNotGiven;
    std::function<void()> FailLoadRewardAds;
    bool UsePriceNativeAdv = false;
    bool UseAdiInsteadAdv = false;
    bool AdiAvailable = false;
    bool CanShowOpenNativeAd() const { return canShowOpenNativeAd_; }
    void SetCanShowOpenNativeAd(bool value);

    static inline bool coldStartShow = true;
    static inline bool coldShowOpenAd = false;
    bool OpenAdColdStartShowed = false;
    bool OpenAdLoadEnd = false;
    bool bannerCreated = false;
    bool InterRewardLoaded = false;
    std::function<void()> FailLoadInterRewardAds;
    std::string reportChannel;

    // The weak reward source of the request in progress (null when none or destroyed).
    app::IAdRewardReceiver* RewardSource() const;
    // The rewarded waiting routine is running.
    bool WaitingForReward() const { return waiting_; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Task WaitRewardAdRoutine(AdPlacement type, FailCallback failCallback, app::IAdRewardReceiver* source,
                                     bool wait);
    engine::Task RewardRetryRoutine();
    engine::Task InterstitialShownRoutine();
    engine::Task DelayShowBannerRoutine(float seconds);
    engine::Task PrepareAdsRoutine(float delay, bool isFirstLoad);
    void ShowInterstitial(bool second, const std::function<void()>& callback);
    void ShowBannerStep();
    void RestoreVolumeOnTouch();
    void OnChannelMessage(core::Message& message);
    static void RunAndClear(engine::Event<>& event);
    static std::function<void()> Owned(std::function<void()> callback, const engine::Object* owner);

    static inline engine::Ref<AdsManager> instance_;
    bool canShowOpenNativeAd_ = true;
    app::IAdRewardReceiver* rewardSource_ = nullptr;
    bool waiting_ = false;
    std::string pendingInter_;
    core::MessageHandler channelHandler_;
    int touchToken_ = 0;

    friend class MediationAdProvider;
};

}  // namespace services
