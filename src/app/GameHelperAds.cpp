// The game facade's advert operations: the interstitial gates, the rewarded-advert source and
// the shared interstitial handlers. Windows reach adverts only through these and AdsManager.

#include <string>
#include <utility>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/platform/NativeBridge.h"
#include "engine/platform/Platform.h"
#include "src/app/FacadeStrings.h"
#include "src/app/GameHelper.h"
#include "src/app/IAdRewardReceiver.h"
#include "src/core/GameTuning.h"
#include "src/core/GameLog.h"
#include "src/core/GameUtils.h"
#include "src/data/AdConfigTable.h"
#include "src/data/GameState.h"
#include "src/data/LanguageManager.h"
#include "src/data/SavedValues.h"
#include "src/services/AdsManager.h"
#include "src/services/AdSlotIds.h"
#include "src/services/AnalyticDataHelper.h"
#include "src/services/NativeAdManager.h"
#include "src/services/ServiceStrings.h"
#include "src/ui/ToastWnd.h"

namespace app {

namespace {

// Reads the position from AdsManager, not from an argument, so the caller must set
// currentAdPosition first or the event carries the position of an earlier request.
void TrackShouldShow() {
    engine::Properties properties;
    properties.Assign(std::string(services::str::kPropAdPosition), services::AdsManager::Instance().currentAdPosition);
    services::AnalyticDataHelper::Track(services::str::kEventAdiShouldShow, properties);
}

// The elapsed seconds go to the log whether the gate opens or not. The comparison includes the
// limit: with a gap of 30, 30.0 seconds passes and 29.9 does not.
bool GapPassed(std::string_view logText, float seconds, int gap) {
    engine::Log::Error(std::string(logText) + std::to_string(seconds));
    return seconds >= static_cast<float>(gap);
}

}  // namespace

// Measures from the same AdsManager clock as the settlement gate. Just the configured gap differs,
// so one elapsed time can pass here and fail there.
bool GameHelper::AdiCDOtherPassed() {
    return GapPassed(str::kLogAdiCDOther, services::AdsManager::Instance().GetShowInterPastTime_FirstTimeCanShow(),
                     data::AdConfigTable::Instance().AdiCDOther());
}

bool GameHelper::AdiCDSettlementPassed() {
    return GapPassed(str::kLogAdiCDSettlement,
                     services::AdsManager::Instance().GetShowInterPastTime_FirstTimeCanShow(),
                     data::AdConfigTable::Instance().AdiCDSettlement());
}

// Runs on a different clock from the other two gates, GetShowAdvPastTime, which is why
// RequestInterstitial has to ask both kinds.
bool GameHelper::AdvToAdiCDPassed() {
    return GapPassed(str::kLogAdvToAdiCD, services::AdsManager::Instance().GetShowAdvPastTime(),
                     data::AdConfigTable::Instance().AdvToAdiCD());
}

void GameHelper::EndIntersAdRequest(bool shown) {
    // Taken out before running: a handler may ask for the next interstitial at once.
    engine::Event<> done = std::move(ShowIntersAdCallback);
    engine::Event<> failed = std::move(ShowIntersAdFailCallback);
    // Both slots get fresh events because a move alone need not leave the source empty. A handler
    // that registers a new callback while running then adds to an empty slot and is not lost.
    ShowIntersAdCallback = engine::Event<>();
    ShowIntersAdFailCallback = engine::Event<>();
    // One of the two lists runs; the other is dropped with its local, so each registered handler
    // serves a single request.
    if (shown) done.Invoke();
    else failed.Invoke();
}

namespace {

// The pointer is tested first, so this can be asked before a network object exists.
bool ProviderStarted() {
    services::AdsManager& ads = services::AdsManager::Instance();
    return ads.mAdNetwork && ads.mAdNetwork->isInitialized();
}

// The interstitial request itself; `forReward` keeps the substitute flags of a rewarded request.
void RequestInterstitial(std::string_view adiPostion, bool comparePrice, std::string_view adiID,
                         GameHelper::AdFailCallback failCallback, bool forReward) {
    // Cleared ahead of the gates, so a refused request also leaves both flags false.
    GameHelper::IsShowIntersAd = false;
    GameHelper::IsShowAdi = false;
    services::AdsManager& ads = services::AdsManager::Instance();
    // ShowRewardAd sets UseAdiInsteadAdv just before it comes here with forReward true; clearing
    // it then would lose the mark that this interstitial stands in for a rewarded advert.
    if (!forReward) {
        ads.UsePriceNativeAdv = false;
        ads.UseAdiInsteadAdv = false;
    }
    const std::string failText(services::str::kAdNotAvailable);
    if (data::GameState::IsFirstStore || !ProviderStarted()) {
        engine::Log::Info(engine::Format(str::kLogAdRefused, adiPostion, "no advert service"));
        // No interstitial follows, so the substitute mark must go even for a rewarded request,
        // which skipped the reset above.
        ads.UseAdiInsteadAdv = false;
        GameHelper::EndIntersAdRequest(false);
        if (failCallback) failCallback(failText);
        return;
    }
    // The gaps bind only requests that compare prices, and then only for US players or when the
    // config extends the check to the others. A rewarded substitute passes comparePrice false and
    // so is not held back by them.
    if (comparePrice && (core::GameUtils::CheckUS() || data::AdConfigTable::Instance().IsCheckNoUS())) {
        // The rewarded-advert gap is measured only once the interstitial gap has passed.
        const bool passed = GameHelper::AdiCDOtherPassed() && GameHelper::AdvToAdiCDPassed();
        if (!passed) {
            engine::Log::Info(engine::Format(str::kLogAdRefused, adiPostion, "too soon"));
            // Only the revive position records the refusal; a refusal elsewhere leaves the flag as
            // it was.
            if (adiPostion == str::kAdiPosRevive) data::GameState::LastSuccessShowReviveAdi = false;
            if (failCallback) failCallback(failText);
            GameHelper::EndIntersAdRequest(false);
            return;
        }
    }
    // Set after the gates, so a refusal keeps the previous position, and before TrackShouldShow,
    // which reads it. On the rewarded path adiPostion is a view of this very string: the temporary
    // copies the text before the assignment replaces it, and the view must not be read afterwards.
    ads.currentAdPosition = std::string(adiPostion);
    TrackShouldShow();
    ads.ShowInterstitialVideo(
        services::AdPlacement::ShowInts,
        [] {
            data::GameState::SetIsShowFirstInSettlement(true);
            data::GameState::SetPlayCountForAd(0);
            data::GameState::SetReplayTime(1);
        },
        comparePrice, std::string(adiID), std::move(failCallback));
}

}  // namespace

// The general request: passing false for forReward makes it drop both substitute flags left by an
// earlier rewarded request.
void GameHelper::ShowIntersAd(std::string_view adiPostion, bool comparePrice, std::string_view adiID,
                              AdFailCallback failCallback) {
    RequestInterstitial(adiPostion, comparePrice, adiID, std::move(failCallback), false);
}

void GameHelper::ShowIntersAd(bool isSettlement, std::string_view adiPostion) {
    IsShowIntersAd = false;
    IsShowAdi = false;
    services::AdsManager& ads = services::AdsManager::Instance();
    ads.UsePriceNativeAdv = false;
    ads.UseAdiInsteadAdv = false;
    // The settlement gap applies here without the price or country test of the general form. There
    // is no fail callback, so a refusal reaches the caller through ShowIntersAdFailCallback alone.
    if (!AdiCDSettlementPassed() || !ProviderStarted()) {
        EndIntersAdRequest(false);
        return;
    }
    core::GameLog::Debug(std::string(str::kLogSettlementInter) + (data::GameState::IsNoFirstGame() ? "true" : "false"));
    ads.currentAdPosition = std::string(adiPostion);
    TrackShouldShow();
    // Reported as due only: nothing is shown and no caller waits.
    if (!isSettlement) return;
    // Prices are compared and no advert id is given. Unlike the general request, the handler
    // leaves the replay time untouched.
    ads.ShowInterstitialVideo(
        services::AdPlacement::ShowInts,
        [] {
            data::GameState::SetIsShowFirstInSettlement(true);
            data::GameState::SetPlayCountForAd(0);
        },
        true, std::string(), {});
}

void GameHelper::ShowRewardAd(services::AdPlacement type, AdFailCallback failCallback, IAdRewardReceiver* source,
                              bool wait) {
    services::AdsManager& ads = services::AdsManager::Instance();
    ads.UsePriceNativeAdv = false;
    ads.UseAdiInsteadAdv = false;
    // Rewards without adverts: the developer switch.
    const core::GameTuning* tuning = core::GameTuning::Instance();
    // The reward is granted first and the close step run after it, with no advert request, event
    // or price lookup in between.
    if (tuning != nullptr && tuning->removeAD()) {
        OnAdDidCallback(type, source);
        ads.RunRewardAdDidClose();
        return;
    }
    engine::Log::Info(std::string(str::kLogRewardAsked));
    // Kept in a local because it serves twice: as the source in the event and, below, to tell
    // whether the best offer is the rewarded unit itself.
    const std::string rewardUnit = services::AdSlotIds::Reward_Android();
    engine::Properties properties;
    properties.Assign(std::string(services::str::kPropAdPosition), ads.currentAdPosition);
    properties.Assign(std::string(services::str::kPropAdKind), std::string(services::str::kFormatRewarded));
    properties.Assign(std::string(services::str::kPropAdSource), rewardUnit);
    services::AnalyticDataHelper::Track(services::str::kEventAdvShouldShow, properties);

    services::NativeAdManager& prices = services::NativeAdManager::Instance();
    prices.UseNativeInsteadAdVideo();
    // An empty result means there is nothing to show. Otherwise the entry picks one of three
    // routes: a native advert, the rewarded unit, or an interstitial used in its place.
    const std::optional<services::AdPriceEntry> best = prices.NativeSDKPriceHigh(false, true, false);
    if (!best) {
        ui::ToastWnd::Show(data::TextLookup::Name(services::str::kKeyAdNotAvailable), false);
        ads.EndRewardRequest();
        if (failCallback) failCallback(std::string(services::str::kAdNotAvailable));
    } else if (best->Native) {
        ads.UsePriceNativeAdv = true;
        // Both placements are stored before the native advert is shown, since ShowNativeAd is
        // given just the unit id.
        ads.currentRewardPlacement = ads.lastAdPlacement = type;
        prices.ShowNativeAd(best->adUnitId);
    } else if (best->adUnitId == rewardUnit) {
        prices.ResetNativeInsteadAdVideo();
        ads.TryShowRewardAds(type, std::move(failCallback), source, wait);
    } else {
        // Flag and placement must be in place before the request, which is told by its last
        // argument to keep the flag. If the request is refused for want of a provider, it clears
        // the flag itself.
        ads.UseAdiInsteadAdv = true;
        ads.currentRewardPlacement = type;
        RequestInterstitial(ads.currentAdPosition, false, best->adUnitId, std::move(failCallback), true);
    }
}

void GameHelper::OnAdDidCallback(services::AdPlacement type, IAdRewardReceiver* source) {
    // The receiver may be gone by the time an advert ends, so the pointer is checked before use. A
    // dead or null one still gives a log line, with empty text, but no reward call.
    const bool alive = IAdRewardReceiver::IsAlive(source);
    engine::Log::Info(engine::Format(str::kLogAdReward, services::AdPlacementName(type),
                                     alive ? source->ToString() : std::string()));
    if (alive) source->OnAdRewarded();
}

void GameHelper::ShowInterRewardAd() { ShowInterRewardAd(services::AdPlacement::NONE, nullptr); }

void GameHelper::ShowInterRewardAd(services::AdPlacement type, IAdRewardReceiver* source) {
    // Recorded before Show, which takes neither value, so type and receiver are already stored
    // when the advert starts.
    services::AdsManager::Instance().RecordInterRewardRequest(type, source);
    engine::Platform::RewardedInterstitial().Show();
}

}  // namespace app
