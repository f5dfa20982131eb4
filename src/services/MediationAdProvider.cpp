/*
 * Runs rewarded, interstitial, app-open and banner adverts through a cycle of request, show and
 * callback on one mediation service. init registers the handlers through Hook before it starts the
 * service, and OnDestroy takes them off again. A loaded callback clears the retry counter of its
 * format, while a failed one can move the counter on and schedule another attempt through Invoke.
 * When a rewarded or interstitial advert closes, its handler requests the next one before it tells
 * AdsManager. AdsManager, NativeAdManager and UIRoot may be absent when a callback arrives, so
 * each lookup is followed by a null test.
 */
#include "src/services/MediationAdProvider.h"

#include <cmath>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/store/Prefs.h"
#include "src/app/GameHelper.h"
#include "src/app/MainScript.h"
#include "src/core/GameConst.h"
#include "src/core/GameUtils.h"
#include "src/data/GameState.h"
#include "src/data/SavedValues.h"
#include "src/data/TextResources.h"
#include "src/services/AdRevenueReporter.h"
#include "src/services/AdSlotIds.h"
#include "src/services/AdsManager.h"
#include "src/services/AnalyticDataHelper.h"
#include "src/services/AnalyticHelper.h"
#include "src/services/NativeAdManager.h"
#include "src/services/ServiceStrings.h"
#include "src/ui/UIRoot.h"

namespace services {

ENGINE_DEFINE_COMPONENT(MediationAdProvider, AdProviderBase)

namespace {

engine::IAdMediation& Service() { return engine::Platform::Ads(); }
std::string R() { return AdSlotIds::Reward_Android(); }
std::string I1() { return AdSlotIds::Interstitial_android(); }
std::string I2() { return AdSlotIds::Interstitial_android_new(); }
std::string O() { return AdSlotIds::OpenID(); }

AdsManager* Manager() { return AdsManager::instance(); }
// Can give null until OnServiceInitializedFirst has run NativeAdManager::Create, so callers test
// the result.
NativeAdManager* Natives() { return NativeAdManager::Existing(); }

// The position is read when the event is sent, not when the advert was requested. Without an
// AdsManager the event still goes out, with an empty position.
std::string Position() {
    AdsManager* ads = Manager();
    return ads != nullptr ? ads->currentAdPosition : std::string();
}

void Track(std::string_view name, engine::Properties properties = {}) { AnalyticDataHelper::Track(name, properties); }
void Track(AnalyticEvent event, engine::Properties properties) {
    AnalyticDataHelper::Track(AnalyticEventName(event), properties);
}

// Takes text values only. An event that needs a number, such as the error code or the cold-start
// flag, builds its Properties by hand so that the value keeps its numeric type.
engine::Properties Props(std::initializer_list<std::pair<std::string_view, std::string>> entries) {
    engine::Properties properties;
    for (const auto& [key, value] : entries) properties.Assign(std::string(key), value);
    return properties;
}

void TrackFormat(std::string_view event, std::string_view format) {
    Track(event, Props({{str::kPropAdFormat, std::string(format)}}));
}

}  // namespace

// The caller chooses the format text, so an interstitial shown in place of a rewarded advert can
// be recorded as rewarded. The revenue is copied unscaled, as the amount for this one advert.
AdRevenueInfo RevenueRecord(const engine::AdInfo& info, std::string_view format) {
    return AdRevenueInfo{std::string(format), info.revenue, info.networkName, info.adUnitIdentifier};
}

// ---- Small rules --------------------------------------------------------------------------------

float MediationAdProvider::NextRetryDelay(int& count, float wrapDelay) {
    // With count 0 the delay is 2 s and with count 5 it is 64 s, which still passes the test
    // below. Count 6 gives 128 s, so the seventh failure in a row gets wrapDelay instead and the
    // eighth waits 2 s again.
    float delay = std::pow(2.0f, static_cast<float>(count + 1));
    ++count;
    if (delay > 64.0f) {
        count = 0;
        delay = wrapDelay;
    }
    return delay;
}

// Worked out again on each call rather than stored. With CheckRU false, level 4 gives one
// interstitial unit and level 5 gives two.
bool MediationAdProvider::DoubleMode() { return core::GameUtils::CheckRU() || core::GameUtils::DeviceLevel() >= 5; }

// Entries are joined in the order the service lists them, with no separator beyond what the entry
// format holds. An empty response list gives an empty text.
std::string MediationAdProvider::DescribeWaterfall(const engine::AdWaterfall& waterfall) {
    std::string text;
    for (const engine::AdNetworkResponse& response : waterfall.responses) {
        text += engine::Format(str::kWaterfallEntry, response.networkName, response.latencyMillis,
                               response.credentials, response.error);
    }
    return text;
}

// Compares the unit with the configured ids in turn and the first match wins, so if two formats
// shared an id the earlier test would decide. The result views a constant text and needs no owner.
std::string_view MediationAdProvider::FormatOfUnit(const std::string& unit) {
    if (unit == I1() || unit == I2()) return str::kFormatInterstitial;
    if (unit == R()) return str::kFormatRewarded;
    if (unit == O()) return str::kFormatAppOpen;
    if (unit == core::GameConst::bannerId()) return str::kFormatBanner;
    return str::kFormatDefault;
}

// ---- Slots --------------------------------------------------------------------------------------

bool MediationAdProvider::OpenAdIsFirstInGame() const {
    // A missing key counts as 1, so a fresh install reads as the first game until showOpenAd
    // clears the flag.
    return engine::Prefs::GetInt(str::kKeyOpenAdFirstInGame, 1) == 1;
}

void MediationAdProvider::SetOpenAdIsFirstInGame(bool value) {
    engine::Prefs::SetInt(str::kKeyOpenAdFirstInGame, value ? 1 : 0);
}

// Asks the service each time, since readiness changes as adverts load and are used up.
bool MediationAdProvider::isAdVideoAvailable() {
    const bool ready = Service().IsReady(engine::AdFormat::Rewarded, R());
    engine::Log::Info(engine::Format(str::kLogUnitReady, R(), ready ? "true" : "false"));
    return ready;
}

// Covers the first unit only. cacheInterstitialVideo also uses this answer to choose which unit to
// request, so a caching pass writes this log line too.
bool MediationAdProvider::isInterstitialVideoAvailable() {
    const bool ready = Service().IsReady(engine::AdFormat::Interstitial, I1());
    engine::Log::Info(engine::Format(str::kLogUnitReady, I1(), ready ? "true" : "false"));
    return ready;
}

// Asks about the second unit without looking at DoubleMode. Where double mode is off this class
// does not request that unit.
bool MediationAdProvider::isInterstitialVideoAvailable_New() {
    const bool ready = Service().IsReady(engine::AdFormat::Interstitial, I2());
    engine::Log::Info(engine::Format(str::kLogUnitReady, I2(), ready ? "true" : "false"));
    return ready;
}

// placeId goes to the log only; the advert shown is always the one of the rewarded unit. Readiness
// is not tested here, so callers ask isAdVideoAvailable first.
void MediationAdProvider::showAdVideo(const std::string& placeId) {
    engine::Log::Info(engine::Format(str::kLogProviderShow, R(), placeId));
    // Turned off before the show, because the app-open or native advert must not come up over this
    // one. OnRewardedAdHiddenEvent hands the turning back on to UIRoot, which does it after a
    // delay.
    if (AdsManager* ads = Manager()) ads->SetCanShowOpenNativeAd(false);
    Service().Show(engine::AdFormat::Rewarded, R());
}

// The unit id stands in as the place, which affects nothing but the log line.
void MediationAdProvider::showAdVideo() { showAdVideo(R()); }

void MediationAdProvider::showInterstitialVideo() {
    if (AdsManager* ads = Manager()) ads->SetCanShowOpenNativeAd(false);
    Service().Show(engine::AdFormat::Interstitial, I1());
    // Sent as soon as the show has been asked for, not when the advert is on screen. The confirmed
    // display arrives later through OnInterstitialAdDisplayedEvent, and a failure through
    // OnInterstitialAdDisplayFailedEvent.
    if (AdsManager* ads = Manager()) ads->InterstitialAdShowEvent(I1());
}

// Follows the same steps as showInterstitialVideo, for the second unit. The callbacks of both
// units end in the same handlers, which tell them apart by the unit argument.
void MediationAdProvider::showInterstitialVideo_New() {
    if (AdsManager* ads = Manager()) ads->SetCanShowOpenNativeAd(false);
    Service().Show(engine::AdFormat::Interstitial, I2());
    if (AdsManager* ads = Manager()) ads->InterstitialAdShowEvent(I2());
}

// False means the first-game skip was used up by this call and nothing was shown. True means the
// skip no longer applies; it does not promise that an advert appeared, since a unit that is not
// ready is passed over silently.
bool MediationAdProvider::showOpenAd() {
    if (OpenAdIsFirstInGame()) {
        // Cleared before returning so that the skip happens once: the first call returns false,
        // the second goes on to the readiness test.
        SetOpenAdIsFirstInGame(false);
        return false;
    }
    if (Service().IsReady(engine::AdFormat::AppOpen, O())) Service().Show(engine::AdFormat::AppOpen, O());
    return true;
}

void MediationAdProvider::showDebugView() {
    // Stays on after the debugger closes, as nothing here turns it off again.
    Service().SetVerboseLogging(true);
    Service().ShowDebugger();
}

// Sends the request events before the load, so that in the analytics a request comes ahead of its
// success or failure. There is no readiness test: each call asks the service for a load.
void MediationAdProvider::cacheAdVideo() {
    Track(AnalyticEvent::adv_request, Props({{str::kPropAdUnit, R()}}));
    TrackFormat(str::kEventAdRequest, str::kFormatRewarded);
    Service().Load(engine::AdFormat::Rewarded, R());
}

// The first call requests the units without asking whether they are ready. Later calls request at
// most one unit, the first taking precedence. With both empty in double mode, one call loads I1
// and a later call, made once I1 is ready, loads I2.
void MediationAdProvider::cacheInterstitialVideo() {
    // Counted once per call, even when both units are requested or neither is. The adi_request
    // event below is the one sent per unit.
    TrackFormat(str::kEventAdRequest, str::kFormatInterstitial);
    const bool doubleMode = DoubleMode();
    auto request = [](const std::string& unit) {
        Track(AnalyticEvent::adi_request, Props({{str::kPropAdUnit, unit}}));
    };
    if (firstInterstitialLoad) {
        request(I1());
        if (doubleMode) request(I2());
        // Later calls, the retries among them, go by readiness from here on.
        firstInterstitialLoad = false;
        Service().Load(engine::AdFormat::Interstitial, I1());
        if (doubleMode) Service().Load(engine::AdFormat::Interstitial, I2());
        return;
    }
    if (!isInterstitialVideoAvailable()) {
        request(I1());
        Service().Load(engine::AdFormat::Interstitial, I1());
    } else if (doubleMode && !isInterstitialVideoAvailable_New()) {
        request(I2());
        Service().Load(engine::AdFormat::Interstitial, I2());
    }
}

// Sends no request event, unlike the rewarded and interstitial requests.
void MediationAdProvider::LoadOpenAd() { Service().Load(engine::AdFormat::AppOpen, O()); }

void MediationAdProvider::OnNativeAdPaidEvent(const AdRevenueInfo& info) {
    // As a mediated advert, with the country the service located the player in.
    ReportRevenue(info, info.Revenue, str::kFormatDefault, Service().Configuration().countryCode);
}

// ---- Start --------------------------------------------------------------------------------------

void MediationAdProvider::init() {
    // The flag is set once the service is known to have started, not when init is entered. Until
    // then a repeated call passes this test, and hooked_ is what keeps the handlers from being
    // added twice.
    if (isInitialized_) {
        engine::Log::Error(std::string(str::kLogProviderInitTwice));
        return;
    }
    // Must come before Initialize, or the Initialized callback could be raised with nobody
    // listening.
    Hook();
    // A key assigned beforehand wins over the platform setting.
    if (appKey.empty()) appKey = engine::Platform::Setting(engine::IAdMediation::kAccountKeySetting);
    Service().SetExtraParameter(std::string(str::kMediationExtraKey), std::string(str::kMediationExtraValue));
    if (Service().IsInitialized()) {
        // Started before this provider listened: its answer is not given again.
        OnServiceInitializedFirst();
        isInitialized_ = true;
    } else {
        // isInitialized_ stays false on this path until the service answers; the second
        // Initialized handler in Hook sets it then.
        Service().Initialize(appKey);
    }
    // The shipped thresholds are only a starting value: a stored text that is not empty is kept.
    // If the resource cannot be loaded the preference is left as it was.
    if (engine::Prefs::GetString(str::kKeyRevenueThresholds).empty()) {
        if (const auto shipped = data::LoadTextResource(str::kThresholdResource)) {
            engine::Prefs::SetString(str::kKeyRevenueThresholds, *shipped);
        }
    }
}

// Adds each handler with this as its owner, which is the key Unhook removes by. A handler added
// without the owner would outlive the component and call into a destroyed object.
void MediationAdProvider::Hook() {
    if (hooked_) return;
    hooked_ = true;
    engine::IAdMediation& s = Service();
    using F = engine::AdFormat;
    engine::AdEvents& open = s.Events(F::AppOpen);
    // Closing an app-open advert asks for no step here, and in particular no next advert is
    // requested, unlike the rewarded and interstitial handlers.
    open.Hidden.Add([](const std::string&, const engine::AdInfo&) {}, this);
    open.LoadFailed.Add([this](const std::string& u, const engine::AdError& e) { OnAppOpenFailedEvent(u, e); }, this);
    open.Loaded.Add([this](const std::string& u, const engine::AdInfo& i) { OnAppOpenLoadedEvent(u, i); }, this);
    open.DisplayFailed.Add([this](const std::string& u, const engine::AdError& e, const engine::AdInfo& i) {
        OnAppOpenDisplayFailedEvent(u, e, i);
    }, this);
    open.Displayed.Add([this](const std::string& u, const engine::AdInfo& i) { OnAppOpenDisplayEvent(u, i); }, this);
    open.RevenuePaid.Add([this](const std::string& u, const engine::AdInfo& i) { OnAppOpenRevenuePaidEvent(u, i); },
                         this);
    s.Initialized.Add([this](const engine::AdServiceConfiguration&) { OnServiceInitializedFirst(); }, this);
    if (AdRevenueReporter* reporter = AdRevenueReporter::Instance()) reporter->LoadThresholds();

    engine::AdEvents& inter = s.Events(F::Interstitial);
    inter.Clicked.Add([this](const std::string& u, const engine::AdInfo& i) { OnInterstitialAdClickedEvent(u, i); },
                      this);
    inter.Loaded.Add([this](const std::string& u, const engine::AdInfo& i) { OnInterstitialAdLoadedEvent(u, i); },
                     this);
    inter.LoadFailed.Add(
        [this](const std::string& u, const engine::AdError& e) { OnInterstitialAdLoadFailedEvent(u, e); }, this);
    inter.DisplayFailed.Add([this](const std::string& u, const engine::AdError& e, const engine::AdInfo& i) {
        OnInterstitialAdDisplayFailedEvent(u, e, i);
    }, this);
    inter.Hidden.Add([this](const std::string& u, const engine::AdInfo& i) { OnInterstitialAdHiddenEvent(u, i); },
                     this);
    inter.Displayed.Add([this](const std::string& u, const engine::AdInfo& i) { OnInterstitialAdDisplayedEvent(u, i); },
                        this);
    inter.RevenuePaid.Add(
        [this](const std::string& u, const engine::AdInfo& i) { OnInterstitialAdRevenuePaidEvent(u, i); }, this);

    engine::AdEvents& reward = s.Events(F::Rewarded);
    reward.Loaded.Add([this](const std::string& u, const engine::AdInfo& i) { OnRewardedAdLoadedEvent(u, i); }, this);
    reward.LoadFailed.Add([this](const std::string& u, const engine::AdError& e) { OnRewardedAdLoadFailedEvent(u, e); },
                          this);
    reward.DisplayFailed.Add([this](const std::string& u, const engine::AdError& e, const engine::AdInfo& i) {
        OnRewardedAdFailedToDisplayEvent(u, e, i);
    }, this);
    reward.Displayed.Add([this](const std::string& u, const engine::AdInfo& i) { OnRewardedAdDisplayedEvent(u, i); },
                         this);
    // A second handler on the same event: the one above tracks the display and tells AdsManager,
    // while this one sends the revenue event.
    reward.Displayed.Add([this](const std::string& u, const engine::AdInfo& i) { ReportRewardedRevenueEvent(u, i); },
                         this);
    reward.Clicked.Add([this](const std::string& u, const engine::AdInfo& i) { OnRewardedAdClickedEvent(u, i); }, this);
    reward.Hidden.Add([this](const std::string& u, const engine::AdInfo& i) { OnRewardedAdHiddenEvent(u, i); }, this);
    reward.RewardReceived.Add([this](const std::string& u, const engine::AdReward& r, const engine::AdInfo& i) {
        OnRewardedAdReceivedRewardEvent(u, r, i);
    }, this);
    reward.RevenuePaid.Add(
        [this](const std::string& u, const engine::AdInfo& i) { OnRewardedAdRevenuePaidEvent(u, i); }, this);

    engine::AdEvents& banner = s.Events(F::Banner);
    banner.LoadFailed.Add([this](const std::string& u, const engine::AdError& e) { OnBannerAdLoadFailedEvent(u, e); },
                          this);
    banner.Loaded.Add([this](const std::string& u, const engine::AdInfo& i) { OnBannerAdLoadedEvent(u, i); }, this);
    banner.RevenuePaid.Add([this](const std::string& u, const engine::AdInfo& i) { OnBannerAdRevenuePaidEvent(u, i); },
                           this);
    // Separate from the handler that creates the banner and the native manager. init sets the flag
    // itself when the service was already running, as this callback does not come then.
    s.Initialized.Add([this](const engine::AdServiceConfiguration&) {
        isInitialized_ = true;
        engine::Log::Info(std::string(str::kLogProviderReady));
    }, this);
}

// Safe to call without a matching Hook, because the flag makes it return at once. A format added
// to Hook must be added to the list below as well, or its handlers stay registered.
void MediationAdProvider::Unhook() {
    if (!hooked_) return;
    hooked_ = false;
    engine::IAdMediation& s = Service();
    s.Initialized.RemoveOwner(this);
    for (engine::AdFormat format : {engine::AdFormat::Rewarded, engine::AdFormat::Interstitial,
                                    engine::AdFormat::AppOpen, engine::AdFormat::Banner}) {
        engine::AdEvents& e = s.Events(format);
        e.Loaded.RemoveOwner(this);
        e.LoadFailed.RemoveOwner(this);
        e.Displayed.RemoveOwner(this);
        e.DisplayFailed.RemoveOwner(this);
        e.Hidden.RemoveOwner(this);
        e.Clicked.RemoveOwner(this);
        e.RevenuePaid.RemoveOwner(this);
        e.RewardReceived.RemoveOwner(this);
    }
}

void MediationAdProvider::OnDestroy() { Unhook(); }

// Runs from the Initialized callback, or directly from init when the service had started earlier.
// The banner and the native manager wait for this point because both need a running service.
void MediationAdProvider::OnServiceInitializedFirst() {
    if (AdsManager* ads = Manager()) {
        ads->CreateBannerOnce();
    }
    NativeAdManager::Create();
}

// ---- Shared steps -------------------------------------------------------------------------------

void MediationAdProvider::TrackFailure(const std::string& unit, const engine::AdError& error,
                                       std::string_view format) {
    engine::Properties properties;
    properties.Assign(std::string(str::kPropAdUnit), unit);
    properties.Assign(std::string(str::kPropErrorCode), static_cast<std::int32_t>(error.code));
    properties.Assign(std::string(str::kPropAdFormat), std::string(format));
    properties.Assign(std::string(str::kPropErrorMessage), error.message);
    properties.Assign(std::string(str::kPropWaterfall), DescribeWaterfall(error.waterfall));
    Track(str::kEventAdFailure, properties);
}

// The first loaded rewarded or interstitial advert sets the value, and later ones are ignored
// while the flag stays set. eCPM is revenue per thousand impressions, so an advert worth 0.012 is
// stored as 12.
void MediationAdProvider::RecordDayEcpm(double revenue) {
    if (data::GameState::DaySetEcpm()) return;
    data::GameState::SetDaySetEcpm(true);
    data::GameState::EcpmRevenue = revenue * 1000.0;
    if (AdsManager* ads = Manager()) ads->SetReportKeywords(std::string());
}

// An interstitial that AdsManager uses in place of a rewarded advert counts as rewarded in the
// show events and in the revenue record.
std::string_view MediationAdProvider::InterstitialDisplayFormat() const {
    AdsManager* ads = Manager();
    return ads != nullptr && ads->UseAdiInsteadAdv ? str::kFormatRewarded : str::kFormatInterstitial;
}

// Takes the format from the unit, not from the record. For an interstitial shown as rewarded the
// record says rewarded, while the format sent beside it says interstitial.
void MediationAdProvider::ReportAdRevenue(const AdRevenueInfo& record, double revenue) {
    ReportRevenue(record, revenue, FormatOfUnit(record.AdUnitIdentifier), data::GameState::GetISOCountryCode());
}

void MediationAdProvider::ReportRevenue(const AdRevenueInfo& record, double revenue, std::string_view formatText,
                                        const std::string& country) {
    const std::string format(formatText);
    engine::TextValues extra;
    extra.Assign(std::string(str::kPropCountry), country);
    extra.Assign(std::string(str::kPropAdUnit), record.AdUnitIdentifier);
    extra.Assign(std::string(str::kPropAdFormat), format);
    extra.Assign(std::string(str::kRevenueExtraKey), std::string(str::kRevenueExtraValue));
    // Sent before the reporter is looked up, so attribution gets the revenue even when there is no
    // reporter.
    engine::Platform::Attribution().LogAdRevenue(std::string(str::kMonetizationNetwork),
                                                 std::string(str::kMediationNetworkId),
                                                 std::string(str::kCurrencyCode), revenue, extra);
    AdRevenueReporter* reporter = AdRevenueReporter::Instance();
    if (reporter == nullptr) return;
    // These four get the bare amount, whatever the format. The calls below also get the format and
    // the record.
    reporter->ImpressionSuccessRevenue0001Event(revenue);
    reporter->ImpressionSuccessRevenue001Event(revenue);
    reporter->ImpressionSuccessRevenue005Event(revenue);
    reporter->ImpressionSuccessRevenue01Event(revenue);
    if (format != str::kFormatAppOpen) {
        reporter->ImpressionSuccessEvent(revenue, format, record);
        reporter->ImpressionSuccessEvent_5(revenue, format, record);
        reporter->ImpressionSuccessEvent_10(revenue, format, record);
    }
    reporter->ImpressionSuccessEvent_New(revenue, format, record);
    reporter->ImpressSuccessAdRevenue(revenue);
}

// App-open revenue takes this shorter path: one reporter call, with no attribution report and none
// of the amount-only calls of ReportRevenue.
void MediationAdProvider::ReportOpenAdRevenue(const AdRevenueInfo& record, double revenue) {
    if (AdRevenueReporter* reporter = AdRevenueReporter::Instance()) {
        reporter->ImpressionSuccessEvent_New(revenue, std::string(str::kFormatAppOpen), record);
    }
}

// ---- Interstitial handlers ----------------------------------------------------------------------

void MediationAdProvider::OnInterstitialAdLoadedEvent(const std::string& unit, const engine::AdInfo& info) {
    Track(AnalyticEvent::adi_request_success, Props({{str::kPropAdUnit, unit}, {str::kPropNetwork, info.networkName}}));
    TrackFormat(str::kEventAdLoaded, str::kFormatInterstitial);
    if (NativeAdManager* natives = Natives()) natives->SetMaxInterPrice(info);
    // The counter is shared by both interstitial units, so a load of either one starts the
    // back-off again at 2 s.
    interstitialRetryCount = 0;
    RecordDayEcpm(info.revenue);
}

void MediationAdProvider::OnInterstitialAdLoadFailedEvent(const std::string& unit, const engine::AdError& error) {
    TrackFormat(str::kEventAdLoadFailed, str::kFormatInterstitial);
    TrackFailure(unit, error, str::kFormatInterstitial);
    // Each failure moves the shared counter on. If both units fail one after the other from a
    // count of 0, the first failure gives 2 s and the second 4 s.
    lastInterstitialRetryDelay = NextRetryDelay(interstitialRetryCount, 1.0f);
    engine::Log::Info(engine::Format(str::kLogRetry, str::kFormatInterstitial, lastInterstitialRetryDelay));
    // The retry goes through cacheInterstitialVideo, which chooses the unit by readiness. After a
    // failure of I2 it requests I1 if that one is empty by then, and I2 only when I1 is ready.
    Invoke(std::string(str::kInvokeLoadInterstitial), [this] { LoadInterstitial(); }, lastInterstitialRetryDelay);
}

void MediationAdProvider::OnInterstitialAdDisplayedEvent(const std::string& unit, const engine::AdInfo& info) {
    const std::string_view format = InterstitialDisplayFormat();
    // Standing in for a rewarded advert, the interstitial also triggers the native video caching
    // that OnRewardedAdHiddenEvent does for a real one.
    if (format == str::kFormatRewarded) {
        if (NativeAdManager* natives = Natives()) natives->CacheNativeVideo();
    }
    Track(AnalyticEvent::adi_show, Props({{str::kPropAdPosition, Position()},
                                          {str::kPropAdFormat, std::string(format)},
                                          {str::kPropNetwork, info.networkName},
                                          {str::kPropAdUnit, unit}}));
    if (AdsManager* ads = Manager()) ads->OnInterstitialDisplayedEvent();
}

void MediationAdProvider::OnInterstitialAdDisplayFailedEvent(const std::string& unit, const engine::AdError& error,
                                                             const engine::AdInfo& info) {
    app::GameHelper::IsShowIntersAd = false;
    TrackFailure(unit, error, str::kFormatInterstitial);
    if (NativeAdManager* natives = Natives()) natives->SetMaxInterClosed(info);
    // Requested at once, without the back-off, because the failure was in showing and not in
    // loading.
    cacheInterstitialVideo();
    if (AdsManager* ads = Manager()) ads->InterstitialAdShowFailedEvent(error.message);
}

void MediationAdProvider::OnInterstitialAdHiddenEvent(const std::string& /*unit*/, const engine::AdInfo& info) {
    data::GameState::SetLastClickAppTime(data::Now());
    cacheInterstitialVideo();
    if (ui::UIRoot* root = ui::UIRoot::Existing()) root->DelaySetCanShowOpenNativeAd();
    // Both flags are cleared before AdsManager is told, so code run by the closed event already
    // sees that no interstitial is showing.
    app::GameHelper::IsShowIntersAd = false;
    app::GameHelper::IsShowAdi = false;
    if (AdsManager* ads = Manager()) ads->InterstitialAdClosedEvent();
    if (NativeAdManager* natives = Natives()) natives->SetMaxInterClosed(info);
}

void MediationAdProvider::OnInterstitialAdClickedEvent(const std::string& unit, const engine::AdInfo& /*info*/) {
    if (AdsManager* ads = Manager()) ads->InterstitialAdClickedEvent(unit);
}

void MediationAdProvider::OnInterstitialAdRevenuePaidEvent(const std::string& unit, const engine::AdInfo& info) {
    const std::string_view format = InterstitialDisplayFormat();
    Track(AnalyticEvent::adi_show_success, Props({{str::kPropAdPosition, Position()},
                                                  {str::kPropAdFormat, std::string(format)},
                                                  {str::kPropAdUnit, unit},
                                                  {str::kPropNetwork, info.networkName}}));
    if (NativeAdManager* natives = Natives()) natives->SetMaxInterClosed(info);
    // The record carries the display format, while ReportAdRevenue works out its own from the
    // unit.
    ReportAdRevenue(RevenueRecord(info, format), info.revenue);
}

// ---- Rewarded handlers --------------------------------------------------------------------------

void MediationAdProvider::OnRewardedAdLoadedEvent(const std::string& unit, const engine::AdInfo& info) {
    Track(AnalyticEvent::adv_request_success, Props({{str::kPropAdUnit, unit}, {str::kPropNetwork, info.networkName}}));
    if (NativeAdManager* natives = Natives()) natives->SetMaxRewardPrice(info);
    TrackFormat(str::kEventAdLoaded, str::kFormatRewarded);
    RecordDayEcpm(info.revenue);
    rewardedRetryCount = 0;
}

void MediationAdProvider::OnRewardedAdLoadFailedEvent(const std::string& unit, const engine::AdError& error) {
    TrackFormat(str::kEventAdLoadFailed, str::kFormatRewarded);
    TrackFailure(unit, error, str::kFormatRewarded);
    lastRewardedRetryDelay = NextRetryDelay(rewardedRetryCount, 1.0f);
    engine::Log::Info(engine::Format(str::kLogRetry, str::kFormatRewarded, lastRewardedRetryDelay));
    // There is a single rewarded unit, so the retry asks for the same one again. It is scheduled
    // before AdsManager hears of the failure.
    Invoke(std::string(str::kInvokeLoadRewarded), [this] { LoadRewardedAd(); }, lastRewardedRetryDelay);
    if (AdsManager* ads = Manager()) ads->RewardedVideoAdLoadFailedEvent(error.message);
}

void MediationAdProvider::OnRewardedAdDisplayedEvent(const std::string& unit, const engine::AdInfo& info) {
    Track(AnalyticEvent::adv_show,
          Props({{str::kPropAdPosition, Position()}, {str::kPropNetwork, info.networkName}, {str::kPropAdUnit, unit}}));
    if (AdsManager* ads = Manager()) ads->RewardedVideoAdDidOpen();
}

// Fires when the advert is displayed, with the revenue known at that moment.
// OnRewardedAdRevenuePaidEvent reports separately once the service says the revenue is paid.
void MediationAdProvider::ReportRewardedRevenueEvent(const std::string& /*unit*/, const engine::AdInfo& info) {
    engine::Properties properties;
    properties.Assign(std::string(engine::IEventAnalytics::kParameterCurrency), std::string(str::kCurrencyCode));
    properties.Assign(std::string(engine::IEventAnalytics::kParameterValue), info.revenue);
    AnalyticHelper::FireEvent(std::string(str::kEventRewardedRevenue), &properties, true, false, false);
}

void MediationAdProvider::OnRewardedAdFailedToDisplayEvent(const std::string& unit, const engine::AdError& error,
                                                           const engine::AdInfo& /*info*/) {
    TrackFailure(unit, error, str::kFormatRewarded);
    // Requests a fresh advert straight away, leaving the retry counter untouched.
    cacheAdVideo();
    if (AdsManager* ads = Manager()) ads->RewardedVideoAdShowFailedEvent(error.message);
}

void MediationAdProvider::OnRewardedAdClickedEvent(const std::string& /*unit*/, const engine::AdInfo& /*info*/) {
    if (AdsManager* ads = Manager()) ads->RewardedVideoAdDidClick();
}

// Closing says nothing about whether the reward was earned; that comes through
// OnRewardedAdReceivedRewardEvent alone.
void MediationAdProvider::OnRewardedAdHiddenEvent(const std::string& /*unit*/, const engine::AdInfo& info) {
    if (NativeAdManager* natives = Natives()) {
        natives->SetMaxRewardClosed(info);
        natives->CacheNativeVideo();
    }
    data::GameState::SetLastClickAppTime(data::Now());
    if (ui::UIRoot* root = ui::UIRoot::Existing()) root->DelaySetCanShowOpenNativeAd();
    cacheAdVideo();
    if (AdsManager* ads = Manager()) ads->RewardedVideoAdDidClose();
}

void MediationAdProvider::OnRewardedAdReceivedRewardEvent(const std::string& unit, const engine::AdReward& reward,
                                                          const engine::AdInfo& info) {
    Track(AnalyticEvent::adv_reward_success,
          Props({{str::kPropAdPosition, Position()}, {str::kPropAdUnit, unit}, {str::kPropNetwork, info.networkName}}));
    if (NativeAdManager* natives = Natives()) natives->SetMaxRewardClosed(info);
    // Only the label of the reward is passed on, not an amount.
    if (AdsManager* ads = Manager()) ads->RewardedVideoAdDidGiven(reward.label);
}

void MediationAdProvider::OnRewardedAdRevenuePaidEvent(const std::string& unit, const engine::AdInfo& info) {
    Track(AnalyticEvent::adv_show_success,
          Props({{str::kPropAdPosition, Position()}, {str::kPropAdUnit, unit}, {str::kPropNetwork, info.networkName}}));
    ReportAdRevenue(RevenueRecord(info, str::kFormatRewarded), info.revenue);
}

// ---- Banner handlers ----------------------------------------------------------------------------

void MediationAdProvider::OnBannerAdLoadedEvent(const std::string& /*unit*/, const engine::AdInfo& /*info*/) {
    bannerStatus = BannerStatus::LOADED;
    bannerRetryCount = 0;
}

void MediationAdProvider::OnBannerAdLoadFailedEvent(const std::string& unit, const engine::AdError& error) {
    TrackFailure(unit, error, str::kFormatBanner);
    bannerStatus = BannerStatus::FAILED;
    // Created again after the same back-off as the full-screen loads, never in a tight loop.
    const std::string name(str::kInvokeCreateBanner);
    // A failure that arrives while a retry is pending records its event and status but leaves the
    // counter and the timer alone, so a burst of failures counts as one step.
    if (IsInvoking(name)) return;
    lastBannerRetryDelay = NextRetryDelay(bannerRetryCount, 1.0f);
    engine::Log::Info(engine::Format(str::kLogRetry, str::kFormatBanner, lastBannerRetryDelay));
    Invoke(
        name,
        [] {
            // The manager is looked up when the timer fires, since it may have gone or appeared
            // during the wait.
            if (AdsManager* ads = Manager()) {
                ads->CreateBanner(core::GameConst::bannerId(), engine::BannerPosition::BottomCenter);
            }
        },
        lastBannerRetryDelay);
}

void MediationAdProvider::OnBannerAdRevenuePaidEvent(const std::string& /*unit*/, const engine::AdInfo& info) {
    ReportAdRevenue(RevenueRecord(info, str::kFormatBanner), info.revenue);
}

// ---- App-open handlers --------------------------------------------------------------------------

void MediationAdProvider::OnAppOpenLoadedEvent(const std::string& /*unit*/, const engine::AdInfo& /*info*/) {
    AdsManager* ads = Manager();
    // Means that the load attempt has ended. The failure handler sets it too, so it does not show
    // that an advert is ready.
    if (ads != nullptr) ads->OpenAdLoadEnd = true;
    openAdRetryCount = 0;
    // Returning here leaves coldStartShow set, so a load that ends before the tables are ready
    // does not use up the cold-start chance.
    if (ads == nullptr || !AdsManager::coldStartShow || !app::MainScript::isTableInited) return;
    AdsManager::coldStartShow = false;
    // Set before the show, because OnAppOpenDisplayEvent reads it to mark the advert as a
    // cold-start one.
    AdsManager::coldShowOpenAd = true;
    // The advert is tried only while the game has not started and on the default channel. The
    // cold-start flags move on either way, so a later load does not try again.
    if (!data::GameState::IsStartGame && data::GameState::OtherChannel() == str::kDefaultChannel) showOpenAd();
    ads->OpenAdColdStartShowed = true;
}

void MediationAdProvider::OnAppOpenFailedEvent(const std::string& unit, const engine::AdError& error) {
    TrackFailure(unit, error, str::kFormatAppOpen);
    if (AdsManager* ads = Manager()) ads->OpenAdLoadEnd = true;
    const std::string name(str::kInvokeLoadOpenAd);
    // Nothing is scheduled while offline or while a retry is pending, and the counter stays where
    // it was.
    if (IsInvoking(name) || !app::GameHelper::InternetReachability()) return;
    // The wrap delay is 0 here, so the seventh counted failure in a row retries without a wait,
    // where the other formats wait 1 s.
    lastOpenAdRetryDelay = NextRetryDelay(openAdRetryCount, 0.0f);
    engine::Log::Info(engine::Format(str::kLogRetry, str::kFormatAppOpen, lastOpenAdRetryDelay));
    Invoke(name, [this] { LoadOpenAd(); }, lastOpenAdRetryDelay);
}

void MediationAdProvider::OnAppOpenDisplayEvent(const std::string& /*unit*/, const engine::AdInfo& /*info*/) {
    engine::Properties properties;
    properties.Assign(std::string(str::kPropColdStart), static_cast<std::int32_t>(AdsManager::coldShowOpenAd ? 1 : 0));
    Track(str::kEventOpenAdShown, properties);
    // Cleared after being reported, so the next app-open display is sent with 0 unless another
    // cold start sets it.
    AdsManager::coldShowOpenAd = false;
}

// Reports only: no new request and no notice to AdsManager, unlike the rewarded and interstitial
// counterparts.
void MediationAdProvider::OnAppOpenDisplayFailedEvent(const std::string& unit, const engine::AdError& error,
                                                      const engine::AdInfo& /*info*/) {
    TrackFailure(unit, error, str::kFormatAppOpen);
}

void MediationAdProvider::OnAppOpenRevenuePaidEvent(const std::string& /*unit*/, const engine::AdInfo& info) {
    ReportOpenAdRevenue(RevenueRecord(info, str::kFormatAppOpen), info.revenue);
}

}  // namespace services
