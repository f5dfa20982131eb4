#pragma once
// src/services/AdsManager.h — the advert manager: the bottom banner, interstitials, rewarded
// adverts and the cold-start app-open advert, through the platform's advert mediation; its clocks
// pace the interstitials the game facade asks for.
//
// Interstitials: the facade gates a request, then ShowInterstitialVideo takes the best-priced
// ready source (or the one named) and shows it. The request stays pending until the platform
// reports it hidden (closed or dismissed: the facade's shared completion handlers run) or failed
// to show (its failure handlers run); either way both shared handler sets are cleared, so a
// handler runs for the request it was added for only.
// Rewarded: TryShowRewardAds waits up to kRewardWaitSeconds of frames for the video, then shows
// it; the reward reaches its receiver when the platform reports it earned (also after the close).
// The callers' reward (m_onRewardAdDidClose, one action set by AddRewardedViewCallback) runs once
// and is cleared when an advert that paid closes, or when its reward is reported after the close;
// a close without reward runs RewardedDidCloseAndNotGiven instead and leaves the reward in place;
// a video that never loads runs FailLoadRewardAds once.
// Main thread only; the platform's answers arrive in its Poll, within a frame.

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "src/core/Singleton.h"
#include "src/services/AdPlacement.h"

namespace engine {
class GameObject;
}
namespace app {
class IAdRewardReceiver;
}

namespace services {

// The advert provider as the game sees it.
class AdProviderBase {
public:
    // The mediation has started.
    bool isInitialized() const;
    // No app-open advert has ever been shown on this installation (a saved flag, true on a
    // fresh one): the very first cold start is not held up for one.
    bool OpenAdIsFirstInGame() const;
    void SetOpenAdIsFirstInGame(bool first);
};

class AdsManager : public core::Singleton<AdsManager> {
public:
    // Seconds of frames a rewarded request waits for its video to load.
    static constexpr float kRewardWaitSeconds = 3.0f;
    // What the interstitial clock reads before the first request of a run when the first
    // interstitial is not paced: more than any gap.
    static constexpr float kNoInterstitialYet = 19999.0f;

    using FailCallback = std::function<void(const std::string&)>;

    // Shows the bottom banner unless adverts are removed; HideBanner hides it.
    void ShowBanner();
    void HideBanner();
    // The banner once the player has played a level: the first session keeps the screen clear.
    void ShowBannerNotFirst();
    // Starts the first loads of the full-screen adverts (once a run).
    void CheckAdLoad();
    // Shows the cold-start app-open advert once, when it has loaded and no level has started.
    void ShowOpenAd();
    // Recomputes the keywords sent with advert requests; `info` names the caller.
    void SetMaxReportKeywords(const std::string& info);
    // The position and its kind that advert reports carry.
    void SetAdPosition(std::string_view position, std::string_view type);
    // Makes `callback` the only reward action of the next rewarded advert (asked for right after
    // through the facade) and sets the position and kind its reports carry.
    void AddRewardedViewCallback(std::function<void()> callback, std::string_view adPos, std::string_view adType);

    // Seconds since the last rewarded advert closed (very large before the first).
    float GetShowAdvPastTime() const;
    // Seconds since the last interstitial was shown (the run's start counts as one);
    // kNoInterstitialYet while none was asked for in this run and the first is not paced.
    float GetShowInterPastTime_FirstTimeCanShow() const;

    // Shows an interstitial: with comparePrice the best-priced ready interstitial source, else
    // the source named by adiID (none ready: the facade's failure handlers run, a toast says no
    // advert is available and failCallback gets the failure text). `callback` runs as a
    // mediation interstitial starts showing.
    void ShowInterstitialVideo(AdPlacement type, std::function<void()> callback, bool comparePrice,
                               const std::string& adiID, FailCallback failCallback);
    // Shows the rewarded video for `source` at `type`, waiting for it to load first; gives up
    // with failCallback when it is not there in time. `wait` is passed on by callers only.
    void TryShowRewardAds(AdPlacement type, FailCallback failCallback, app::IAdRewardReceiver* source, bool wait);
    // The placement and receiver the next reward goes to (also when an interstitial stands in).
    void RecordRewardRequest(AdPlacement type, app::IAdRewardReceiver* source);
    // A rewarded advert (or what stood in for it) closed, `given` when it paid its reward: runs
    // and clears m_onRewardAdDidClose, or else runs RewardedDidCloseAndNotGiven; either way that
    // action is cleared.
    void RewardAdDidClose(bool given);
    // The player earned a rewarded advert's reward.
    void OnUserEarnedReward(AdPlacement type, app::IAdRewardReceiver* source);

    // Forgets what this run has shown and loaded, as at the start of a run (tests start many runs
    // in one process).
    void ResetRunState();
    // The interstitial request now pending ("" when none).
    const std::string& PendingInterstitial() const { return pendingInter_; }

    AdProviderBase mAdNetwork;
    std::string currentAdPosition;
    std::string currentAdPositionType;
    bool UsePriceNativeAdv = false;
    bool UseAdiInsteadAdv = false;
    // The callers' reward: runs when a rewarded advert that paid closes; cleared then.
    engine::Event<> m_onRewardAdDidClose;
    // Runs when a rewarded advert closes without its reward.
    std::function<void()> RewardedDidCloseAndNotGiven;
    // Runs once, and is cleared, when the rewarded video has not loaded within the wait.
    std::function<void()> FailLoadRewardAds;
    engine::DateTime LastIntersInPrepareWndTime;

    bool removeAds = false;
    int bannerShows = 0;
    int interstitialShows = 0;
    bool adLoadChecked = false;
    bool OpenAdColdStartShowed = false;
    // The app-open advert has finished loading (loaded or failed).
    bool OpenAdLoadEnd = false;
    // Set by the interface root 0.1 s after an advert closed.
    bool CanShowOpenNativeAd = false;
    std::string reportKeywords;

private:
    friend class core::Singleton<AdsManager>;
    AdsManager() = default;

    enum class UnitState { Idle, Loading, Ready, Failed };

    // Listens to the current platform service's answers (once on each service).
    void Hook();
    void Load(int format, const std::string& unit);
    void EndInterstitial(bool shown);
    engine::Task RewardWait(FailCallback failCallback);
    engine::GameObject* TaskHost();

    std::map<std::string, UnitState> units_;
    std::map<std::string, double> prices_;
    std::string pendingInter_;
    bool interRequested_ = false;
    bool bannerCreated_ = false;
    engine::DateTime lastRewardClose_;
    AdPlacement rewardPlacement_ = AdPlacement::UnlockSong;
    app::IAdRewardReceiver* rewardSource_ = nullptr;
    FailCallback rewardFail_;
    bool rewardShowing_ = false;
    // The rewarded advert on screen has reported its reward.
    bool rewardGiven_ = false;
    engine::Ref<engine::GameObject> host_;

    friend class NativeAdManager;
};

}  // namespace services
