// The game facade's advert operations: the interstitial gates, the rewarded-advert source and
// the shared interstitial handlers.

#include <string>
#include <utility>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/platform/NativeBridge.h"
#include "engine/platform/Platform.h"
#include "src/app/FacadeStrings.h"
#include "src/app/GameHelper.h"
#include "src/app/IAdRewardReceiver.h"
#include "src/core/Developer.h"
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

void TrackShouldShow() {
    engine::Properties properties;
    properties.Assign(std::string(services::str::kPropAdPosition), services::AdsManager::Instance().currentAdPosition);
    services::AnalyticDataHelper::Track(services::str::kEventAdiShouldShow, properties);
}

bool GapPassed(std::string_view logText, float seconds, int gap) {
    engine::Log::Error(std::string(logText) + std::to_string(seconds));
    return seconds >= static_cast<float>(gap);
}

}  // namespace

bool GameHelper::AdiCDOtherPassed() {
    return GapPassed(str::kLogAdiCDOther, services::AdsManager::Instance().GetShowInterPastTime_FirstTimeCanShow(),
                     data::AdConfigTable::Instance().AdiCDOther());
}

bool GameHelper::AdiCDSettlementPassed() {
    return GapPassed(str::kLogAdiCDSettlement,
                     services::AdsManager::Instance().GetShowInterPastTime_FirstTimeCanShow(),
                     data::AdConfigTable::Instance().AdiCDSettlement());
}

bool GameHelper::AdvToAdiCDPassed() {
    return GapPassed(str::kLogAdvToAdiCD, services::AdsManager::Instance().GetShowAdvPastTime(),
                     data::AdConfigTable::Instance().AdvToAdiCD());
}

void GameHelper::EndIntersAdRequest(bool shown) {
    // Taken out before running: a handler may ask for the next interstitial at once.
    engine::Event<> done = std::move(ShowIntersAdCallback);
    engine::Event<> failed = std::move(ShowIntersAdFailCallback);
    ShowIntersAdCallback = engine::Event<>();
    ShowIntersAdFailCallback = engine::Event<>();
    if (shown) done.Invoke();
    else failed.Invoke();
}

void GameHelper::ShowIntersAd(std::string_view adiPostion, bool comparePrice, std::string_view adiID,
                              AdFailCallback failCallback) {
    IsShowIntersAd = false;
    IsShowAdi = false;
    services::AdsManager& ads = services::AdsManager::Instance();
    const std::string failText(services::str::kAdNotAvailable);
    if (data::GameState::IsFirstStore || !ads.mAdNetwork.isInitialized()) {
        engine::Log::Info(engine::Format(str::kLogAdRefused, adiPostion, "no advert service"));
        EndIntersAdRequest(false);
        if (failCallback) failCallback(failText);
        return;
    }
    if (comparePrice && (core::GameUtils::CheckUS() || data::AdConfigTable::Instance().IsCheckNoUS())) {
        // The rewarded-advert gap is measured only once the interstitial gap has passed.
        const bool passed = AdiCDOtherPassed() && AdvToAdiCDPassed();
        if (!passed) {
            engine::Log::Info(engine::Format(str::kLogAdRefused, adiPostion, "too soon"));
            if (adiPostion == str::kAdiPosRevive) data::GameState::LastSuccessShowReviveAdi = false;
            if (failCallback) failCallback(failText);
            EndIntersAdRequest(false);
            return;
        }
    }
    ads.currentAdPosition = std::string(adiPostion);
    TrackShouldShow();
    ads.ShowInterstitialVideo(
        services::AdPlacement::ShowInts,
        [] {
            data::GameState::SetIsShowFirstInSettlement(true);
            data::GameState::SetPlayCountForAd(0);
            data::GameState::SetReplayTime(1);
            services::AdsManager::Instance().LastIntersInPrepareWndTime = data::Now();
        },
        comparePrice, std::string(adiID), std::move(failCallback));
}

void GameHelper::ShowIntersAd(bool isSettlement, std::string_view adiPostion) {
    IsShowIntersAd = false;
    IsShowAdi = false;
    services::AdsManager& ads = services::AdsManager::Instance();
    if (!AdiCDSettlementPassed() || !ads.mAdNetwork.isInitialized()) {
        EndIntersAdRequest(false);
        return;
    }
    core::GameLog::Debug(std::string(str::kLogSettlementInter) + (data::GameState::IsNoFirstGame() ? "true" : "false"));
    ads.currentAdPosition = std::string(adiPostion);
    TrackShouldShow();
    if (!isSettlement) return;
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
    // Rewards without adverts: a developer build with the developer setting on only.
    if (core::DeveloperMode() || data::GameState::IsFirstStore) {
        OnAdDidCallback(type, source);
        ads.RewardAdDidClose(true);
        return;
    }
    engine::Log::Info(std::string(str::kLogRewardAsked));
    const std::string marker = services::AdSlotIds::Reward_Android();
    engine::Properties properties;
    properties.Assign(std::string(services::str::kPropAdPosition), ads.currentAdPosition);
    properties.Assign(std::string(services::str::kPropAdKind), std::string(services::str::kAdKindRewarded));
    properties.Assign(std::string(services::str::kPropAdSource), marker);
    services::AnalyticDataHelper::Track(services::str::kEventAdvShouldShow, properties);

    services::NativeAdManager& prices = services::NativeAdManager::Instance();
    prices.UseNativeInsteadAdVideo();
    const std::optional<services::AdPriceEntry> best = prices.NativeSDKPriceHigh(false, true, false);
    if (!best) {
        ui::ToastWnd::Show(data::TextLookup::Name(services::str::kKeyAdNotAvailable), false);
        if (failCallback) failCallback(std::string(services::str::kAdNotAvailable));
    } else if (best->Native) {
        ads.UsePriceNativeAdv = true;
        prices.ShowNativeAd(best->adUnitId);
    } else if (best->adUnitId == marker) {
        prices.ResetNativeInsteadAdVideo();
        ads.TryShowRewardAds(type, std::move(failCallback), source, wait);
    } else {
        ads.UseAdiInsteadAdv = true;
        ads.RecordRewardRequest(type, source);
        ShowIntersAd(ads.currentAdPosition, false, best->adUnitId, std::move(failCallback));
    }
}

void GameHelper::OnAdDidCallback(services::AdPlacement type, IAdRewardReceiver* source) {
    engine::Log::Info(engine::Format(str::kLogAdReward, services::AdPlacementName(type),
                                     source != nullptr ? source->ToString() : std::string()));
    if (source != nullptr) source->OnAdRewarded();
}

void GameHelper::ShowInterRewardAd() { engine::Platform::RewardedInterstitial().Show(); }

}  // namespace app
