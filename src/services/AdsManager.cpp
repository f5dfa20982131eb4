#include "src/services/AdsManager.h"

#include <limits>
#include <string>
#include <utility>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Ads.h"
#include "engine/platform/Platform.h"
#include "engine/store/Prefs.h"
#include "src/app/GameHelper.h"
#include "src/app/IAdRewardReceiver.h"
#include "src/core/GameUtils.h"
#include "src/core/Strings.h"
#include "src/core/UpdateDispatcher.h"
#include "src/data/AdConfigTable.h"
#include "src/data/GameState.h"
#include "src/data/LanguageManager.h"
#include "src/data/SavedValues.h"
#include "src/services/AnalyticDataHelper.h"
#include "src/services/NativeAdManager.h"
#include "src/services/AdSlotIds.h"
#include "src/services/ServiceStrings.h"
#include "src/ui/ToastWnd.h"

namespace services {

namespace {

// The units are account configuration, read from the settings at each use.
std::string InterUnit() { return AdSlotIds::Interstitial_android(); }
std::string RewardUnit() { return AdSlotIds::Reward_Android(); }

}  // namespace

bool AdProviderBase::isInitialized() const { return engine::Platform::Ads().IsInitialized(); }

bool AdProviderBase::OpenAdIsFirstInGame() const { return engine::Prefs::GetInt(str::kKeyOpenAdFirstInGame, 1) == 1; }

void AdProviderBase::SetOpenAdIsFirstInGame(bool first) { engine::Prefs::SetInt(str::kKeyOpenAdFirstInGame, first ? 1 : 0); }

void AdsManager::Hook() {
    engine::IAdMediation& ads = engine::Platform::Ads();
    // Listening again on every call keeps exactly one listener on the service in use, which
    // the platform may have replaced since the last call.
    for (engine::AdFormat format : {engine::AdFormat::Interstitial, engine::AdFormat::Rewarded, engine::AdFormat::AppOpen}) {
        engine::AdEvents& events = ads.Events(format);
        events.Loaded.RemoveOwner(this);
        events.LoadFailed.RemoveOwner(this);
        events.Hidden.RemoveOwner(this);
        events.DisplayFailed.RemoveOwner(this);
        events.RewardReceived.RemoveOwner(this);
        events.Loaded.Add([this](const std::string& unit, const engine::AdInfo& info) {
            units_[unit] = UnitState::Ready;
            prices_[unit] = info.revenue;
        }, this);
        events.LoadFailed.Add([this](const std::string& unit, const engine::AdError&) { units_[unit] = UnitState::Failed; }, this);
    }
    engine::AdEvents& open = ads.Events(engine::AdFormat::AppOpen);
    open.Loaded.Add([this](const std::string&, const engine::AdInfo&) { OpenAdLoadEnd = true; }, this);
    open.LoadFailed.Add([this](const std::string&, const engine::AdError&) { OpenAdLoadEnd = true; }, this);

    engine::AdEvents& inter = ads.Events(engine::AdFormat::Interstitial);
    inter.Hidden.Add([this](const std::string& unit, const engine::AdInfo&) {
        if (unit == pendingInter_) EndInterstitial(true);
    }, this);
    inter.DisplayFailed.Add([this](const std::string& unit, const engine::AdError&, const engine::AdInfo&) {
        if (unit == pendingInter_) EndInterstitial(false);
    }, this);

    engine::AdEvents& reward = ads.Events(engine::AdFormat::Rewarded);
    reward.RewardReceived.Add([this](const std::string&, const engine::AdReward&, const engine::AdInfo&) {
        OnUserEarnedReward(rewardPlacement_, rewardSource_);
        // Some networks report the reward after the close: it is paid then.
        if (rewardShowing_) rewardGiven_ = true;
        else RewardAdDidClose(true);
    }, this);
    reward.Hidden.Add([this](const std::string& unit, const engine::AdInfo&) {
        rewardShowing_ = false;
        lastRewardClose_ = data::Now();
        units_[unit] = UnitState::Idle;
        Load(static_cast<int>(engine::AdFormat::Rewarded), unit);
        RewardAdDidClose(std::exchange(rewardGiven_, false));
    }, this);
    reward.DisplayFailed.Add([this](const std::string& unit, const engine::AdError& error, const engine::AdInfo&) {
        rewardShowing_ = false;
        units_[unit] = UnitState::Idle;
        engine::Log::Warning(engine::Format(str::kLogRewardFail, unit, error.message));
        // The requester is told, as for a video that never loaded.
        if (FailCallback fail = std::exchange(rewardFail_, {})) fail(std::string(str::kAdNotAvailable));
    }, this);
}

void AdsManager::Load(int format, const std::string& unit) {
    UnitState& state = units_[unit];
    if (state == UnitState::Loading || state == UnitState::Ready) return;
    state = UnitState::Loading;
    engine::Platform::Ads().Load(static_cast<engine::AdFormat>(format), unit);
}

void AdsManager::ShowBannerNotFirst() {
    if (data::GameState::PlayGameTimes() > 0) ShowBanner();
}

void AdsManager::ShowBanner() {
    if (removeAds) return;
    ++bannerShows;
    engine::IAdMediation& ads = engine::Platform::Ads();
    const std::string unit(core::str::kBannerAdUnitId);
    if (!bannerCreated_) {
        bannerCreated_ = true;
        ads.CreateBanner(unit, engine::BannerPosition::BottomCenter, engine::Color(0, 0, 0, 0));
    }
    ads.ShowBanner(unit);
}

void AdsManager::HideBanner() { engine::Platform::Ads().HideBanner(std::string(core::str::kBannerAdUnitId)); }

void AdsManager::CheckAdLoad() {
    if (adLoadChecked || removeAds) return;
    adLoadChecked = true;
    Hook();
    Load(static_cast<int>(engine::AdFormat::Interstitial), InterUnit());
    Load(static_cast<int>(engine::AdFormat::Rewarded), RewardUnit());
    Load(static_cast<int>(engine::AdFormat::AppOpen), AdSlotIds::OpenID());
}

void AdsManager::ShowOpenAd() {
    if (removeAds || OpenAdColdStartShowed) return;
    engine::IAdMediation& ads = engine::Platform::Ads();
    const std::string unit = AdSlotIds::OpenID();
    if (!ads.IsInitialized() || !ads.IsReady(engine::AdFormat::AppOpen, unit)) return;
    OpenAdColdStartShowed = true;
    mAdNetwork.SetOpenAdIsFirstInGame(false);
    ads.Show(engine::AdFormat::AppOpen, unit);
}

void AdsManager::ResetRunState() {
    mAdNetwork = AdProviderBase();
    currentAdPosition.clear();
    currentAdPositionType.clear();
    UsePriceNativeAdv = UseAdiInsteadAdv = false;
    m_onRewardAdDidClose.Clear();
    LastIntersInPrepareWndTime = engine::DateTime();
    removeAds = adLoadChecked = OpenAdColdStartShowed = OpenAdLoadEnd = CanShowOpenNativeAd = false;
    bannerShows = interstitialShows = 0;
    reportKeywords.clear();
    units_.clear();
    prices_.clear();
    pendingInter_.clear();
    interRequested_ = bannerCreated_ = rewardShowing_ = rewardGiven_ = false;
    RewardedDidCloseAndNotGiven = {};
    FailLoadRewardAds = {};
    lastRewardClose_ = engine::DateTime();
    rewardPlacement_ = AdPlacement::UnlockSong;
    rewardSource_ = nullptr;
    rewardFail_ = {};
}

void AdsManager::SetMaxReportKeywords(const std::string& info) { reportKeywords = info; }

void AdsManager::SetAdPosition(std::string_view position, std::string_view type) {
    currentAdPosition = std::string(position);
    currentAdPositionType = std::string(type);
}

void AdsManager::AddRewardedViewCallback(std::function<void()> callback, std::string_view adPos, std::string_view adType) {
    SetAdPosition(adPos, adType);
    m_onRewardAdDidClose.Clear();
    if (callback) m_onRewardAdDidClose.Add(std::move(callback));
}

float AdsManager::GetShowAdvPastTime() const {
    if (lastRewardClose_ == engine::DateTime::MinValue()) return std::numeric_limits<float>::max();
    return static_cast<float>(data::Now().SecondsSince(lastRewardClose_));
}

float AdsManager::GetShowInterPastTime_FirstTimeCanShow() const {
    if (!interRequested_ && !data::AdConfigTable::Instance().FirstAdiCD()) return kNoInterstitialYet;
    return static_cast<float>(data::Now().SecondsSince(data::GameState::CloseInterAdTime));
}

void AdsManager::ShowInterstitialVideo(AdPlacement /*type*/, std::function<void()> callback, bool comparePrice,
                                       const std::string& adiID, FailCallback failCallback) {
    interRequested_ = true;
    Hook();
    NativeAdManager& prices = NativeAdManager::Instance();
    const std::optional<AdPriceEntry> source =
        comparePrice ? prices.NativeSDKPriceHigh(true, false, false) : prices.Source(adiID);
    if (!source) {
        app::GameHelper::EndIntersAdRequest(false);
        if (!comparePrice) {
            ui::ToastWnd::Show(data::TextLookup::Name(str::kKeyAdNotAvailable), false);
            if (failCallback) failCallback(std::string(str::kAdNotAvailable));
        }
        return;
    }
    pendingInter_ = source->adUnitId;
    ++interstitialShows;
    if (source->Native) {
        app::GameHelper::IsShowIntersAd = true;
        prices.ShowNativeAd(source->adUnitId);
        return;
    }
    app::GameHelper::IsShowIntersAd = true;
    app::GameHelper::IsShowAdi = true;
    AnalyticDataHelper::Track(str::kEventAdiShowSuccess);
    engine::Log::Info(engine::Format(str::kLogInterShow, source->adUnitId, currentAdPosition));
    units_[source->adUnitId] = UnitState::Idle;
    engine::Platform::Ads().Show(engine::AdFormat::Interstitial, source->adUnitId, currentAdPosition);
    data::GameState::CloseInterAdTime = data::Now();
    if (callback) callback();
}

void AdsManager::EndInterstitial(bool shown) {
    engine::Log::Info(engine::Format(str::kLogInterEnd, pendingInter_, shown ? "closed" : "failed"));
    const std::string unit = std::exchange(pendingInter_, {});
    units_[unit] = UnitState::Idle;
    Load(static_cast<int>(engine::AdFormat::Interstitial), unit);
    // An interstitial that stood in for a rewarded video pays its reward when it has been watched.
    const bool insteadOfReward = std::exchange(UseAdiInsteadAdv, false);
    if (insteadOfReward && shown) OnUserEarnedReward(rewardPlacement_, rewardSource_);
    app::GameHelper::EndIntersAdRequest(shown);
    if (insteadOfReward) RewardAdDidClose(shown);
}

void AdsManager::RewardAdDidClose(bool given) {
    // Taken out first: an action may ask for the next advert at once.
    std::function<void()> notGiven = std::exchange(RewardedDidCloseAndNotGiven, {});
    if (!given) {
        if (notGiven) notGiven();
        return;
    }
    engine::Event<> listeners = std::move(m_onRewardAdDidClose);
    m_onRewardAdDidClose = engine::Event<>();
    listeners.Invoke();
}

void AdsManager::RecordRewardRequest(AdPlacement type, app::IAdRewardReceiver* source) {
    rewardPlacement_ = type;
    rewardSource_ = source;
}

void AdsManager::TryShowRewardAds(AdPlacement type, FailCallback failCallback, app::IAdRewardReceiver* source,
                                  bool /*wait*/) {
    Hook();
    RecordRewardRequest(type, source);
    Load(static_cast<int>(engine::AdFormat::Rewarded), RewardUnit());
    engine::GameObject* host = TaskHost();
    if (core::UpdateDispatcher* tasks = core::UpdateDispatcher::Attach(host)) tasks->DoRoutine(RewardWait(std::move(failCallback)));
}

engine::Task AdsManager::RewardWait(FailCallback failCallback) {
    float waited = 0.0f;
    while (!engine::Platform::Ads().IsReady(engine::AdFormat::Rewarded, RewardUnit()) && waited < kRewardWaitSeconds) {
        co_await engine::NextFrame();
        waited += engine::Time::UnscaledDeltaTime();
    }
    if (!engine::Platform::Ads().IsReady(engine::AdFormat::Rewarded, RewardUnit())) {
        engine::Log::Warning(engine::Format(str::kLogRewardFail, RewardUnit(), str::kAdNotAvailable));
        if (failCallback) failCallback(std::string(str::kAdNotAvailable));
        if (std::function<void()> failed = std::exchange(FailLoadRewardAds, {})) failed();
        co_return;
    }
    engine::Log::Info(engine::Format(str::kLogRewardShow, RewardUnit(), AdPlacementName(rewardPlacement_)));
    rewardFail_ = std::move(failCallback);
    rewardShowing_ = true;
    units_[RewardUnit()] = UnitState::Idle;
    engine::Platform::Ads().Show(engine::AdFormat::Rewarded, RewardUnit(), currentAdPosition);
}

void AdsManager::OnUserEarnedReward(AdPlacement type, app::IAdRewardReceiver* source) {
    rewardFail_ = {};
    if (type == AdPlacement::ShowInts) return;
    app::GameHelper::OnAdDidCallback(type, app::IAdRewardReceiver::IsAlive(source) ? source : nullptr);
}

engine::GameObject* AdsManager::TaskHost() {
    if (!host_) {
        engine::GameObject* object = engine::GameObject::Create("AdsManager");
        engine::DontDestroyOnLoad(object);
        host_ = object;
    }
    return host_.Get();
}

// ---- price list ----

std::optional<AdPriceEntry> NativeAdManager::NativeSDKPriceHigh(bool useInter, bool useReward, bool /*isStay30s*/) const {
    const AdsManager& ads = AdsManager::Instance();
    std::optional<AdPriceEntry> best;
    auto price = [&](const std::string& unit) {
        auto it = ads.prices_.find(unit);
        return it != ads.prices_.end() ? it->second : 0.0;
    };
    if (useReward) {
        auto it = ads.units_.find(RewardUnit());
        const bool listed = it != ads.units_.end() &&
                            (it->second == AdsManager::UnitState::Ready || it->second == AdsManager::UnitState::Loading);
        if (listed || engine::Platform::Ads().IsReady(engine::AdFormat::Rewarded, RewardUnit())) {
            best = AdPriceEntry{RewardUnit(), false, price(RewardUnit())};
        }
    }
    // An interstitial that pays more may stand in for the rewarded video.
    if ((useInter || useReward) && engine::Platform::Ads().IsReady(engine::AdFormat::Interstitial, InterUnit())) {
        const double p = price(InterUnit());
        if (!best || p > best->price) best = AdPriceEntry{InterUnit(), false, p};
    }
    return best;
}

std::optional<AdPriceEntry> NativeAdManager::Source(const std::string& adUnitId) const {
    if (adUnitId == InterUnit() && engine::Platform::Ads().IsReady(engine::AdFormat::Interstitial, adUnitId)) {
        const auto& prices = AdsManager::Instance().prices_;
        auto it = prices.find(adUnitId);
        return AdPriceEntry{adUnitId, false, it != prices.end() ? it->second : 0.0};
    }
    return std::nullopt;
}

void NativeAdManager::ShowNativeIfExistWidthTimeExpand(const std::string& type) {
    if (core::GameUtils::CheckUS()) {
        engine::Log::Info(engine::Format(str::kLogNativeRegion, type));
        return;
    }
    const double since = lastNativeCloseTime == engine::DateTime::MinValue()
                             ? std::numeric_limits<double>::max()
                             : data::Now().SecondsSince(lastNativeCloseTime);
    if (since < kNativeGapSeconds) {
        engine::Log::Info(engine::Format(str::kLogNativeTooSoon, type, static_cast<int>(since)));
        return;
    }
    engine::Log::Info(engine::Format(str::kLogNativeAsked, type));
    ShowBestNative(type);
}

void NativeAdManager::CacheNativeVideo() {
    if (engine::Platform::Ads().IsInitialized()) ++cacheRequests;
}

void NativeAdManager::ShowBestNative(const std::string& type) {
    nativeType = type;
    const std::optional<AdPriceEntry> best = NativeSDKPriceHigh(false, false, false);
    if (best && best->Native) ShowNativeAd(best->adUnitId);
}

void NativeAdManager::ShowNativeAd(const std::string& adUnitId) {
    engine::Log::Warning(engine::Format(str::kLogNoNativeSource, adUnitId));
}

}  // namespace services
