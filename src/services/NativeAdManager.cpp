/*
 * Picks the best-paying loaded advert for a request and drives the native-advert plug-in. Awake
 * builds the price entries, then Start waits for the tables before it initialises the plug-in,
 * requests adverts and starts the cold-start and idle tasks. Plug-in messages come back through
 * handlers that set or clear the price text in nativeEntries, while the mediation prices arrive
 * through the SetMax methods. Occasions such as idle, focus or a caller's request go through
 * ShowBestNative, which asks NativeSDKPriceHigh for a winner and shows it. An empty price takes a
 * source out of the comparison.
 */
#include "src/services/NativeAdManager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/store/Prefs.h"
#include "src/app/GameHelper.h"
#include "src/app/MainScript.h"
#include "src/core/GameLog.h"
#include "src/core/GameUtils.h"
#include "src/data/AdConfigTable.h"
#include "src/data/GameState.h"
#include "src/data/SavedValues.h"
#include "src/gameplay/Gamer.h"
#include "src/screens/ingame/ReviveWnd.h"
#include "src/screens/ingame/SettlementWnd.h"
#include "src/screens/prepare/PrepareWnd.h"
#include "src/services/AdSlotIds.h"
#include "src/services/AdsManager.h"
#include "src/services/AnalyticDataHelper.h"
#include "src/services/ServiceStrings.h"
#include "src/ui/UIRoot.h"
#include "src/ui/WindowRegistry.h"

namespace services {

ENGINE_DEFINE_COMPONENT(NativeAdManager, engine::Component)

void NativeAdManager::DeclareMethods(engine::MethodList<NativeAdManager>& m) {
    // The plug-in answers by method name, so a handler has to be registered here under the
    // plug-in's constant to be reached.
    m.Add(engine::INativeAdPlugin::kLoaded, &NativeAdManager::AdRequestLoadedCallBack)
        .Add(engine::INativeAdPlugin::kLoadError, &NativeAdManager::AdRequestErrorCallBack)
        .Add(engine::INativeAdPlugin::kShown, &NativeAdManager::AdShowCallBack)
        .Add(engine::INativeAdPlugin::kClosed, &NativeAdManager::AdCloseCallBack)
        .Add(engine::INativeAdPlugin::kClicked, &NativeAdManager::AdClickedCallBack)
        .Add(engine::INativeAdPlugin::kCanShow, &NativeAdManager::AdCanShowCallBack);
}

namespace {

// The fields of a plug-in message; a missing field reads empty.
std::string Field(const std::string& message, std::size_t index) {
    // Fields are separated by '*' and counted from 0. In "0.5*net*unit", index 1 skips one star,
    // begins at position 4 and ends before the next star, giving "net". The last field runs to the
    // end of the text. After a trailing star begin equals the length, for which substr still
    // returns an empty string.
    std::size_t begin = 0;
    for (std::size_t i = 0; i < index; ++i) {
        begin = message.find('*', begin);
        if (begin == std::string::npos) return {};
        ++begin;
    }
    const std::size_t end = message.find('*', begin);
    return message.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}

bool ReadPrice(const std::string& text, double& value) { return engine::TryParseDouble(text, value); }

bool TablesLoaded() { return app::MainScript::isTableInited; }

std::string Position() {
    AdsManager* ads = AdsManager::instance();
    return ads != nullptr ? ads->currentAdPosition : std::string();
}

// Without an AdsManager nothing holds the advert back, so the answer is true.
bool CanShowOpenNative() {
    AdsManager* ads = AdsManager::instance();
    return ads == nullptr || ads->CanShowOpenNativeAd();
}

}  // namespace

// ---- Ordering -----------------------------------------------------------------------------------

int AdPriceEntry::CompareTo(const AdPriceEntry& other) const {
    // Sorting "", "abc", "0.2" and "0.5" with this gives "0.5", "0.2", "abc", "". The presence of
    // a price is settled first, so two empty prices are equal and the parsing below sees non-empty
    // text on both sides.
    const bool mine = !Price.empty();
    const bool theirs = !other.Price.empty();
    if (mine != theirs) return mine ? -1 : 1;
    if (!mine) return 0;
    double a = 0.0;
    double b = 0.0;
    const bool readA = ReadPrice(Price, a);
    const bool readB = ReadPrice(other.Price, b);
    // The sign is reversed against a usual comparison: the higher price returns -1, so an
    // ascending sort puts it at the front.
    if (readA && readB) return a > b ? -1 : (a < b ? 1 : 0);
    if (readA != readB) return readA ? -1 : 1;
    // Two unreadable prices are equal.
    return 0;
}

// ---- Life ---------------------------------------------------------------------------------------

std::array<std::string, NativeAdManager::kNativeUnitCount> NativeAdManager::NativeUnitIds() {
    // Index 0 reads the setting with suffix 1 and index 9 the one with suffix 10. Awake numbers
    // its flags the same way, so a flag in the log leads back to its setting.
    std::array<std::string, kNativeUnitCount> ids;
    for (int i = 0; i < kNativeUnitCount; ++i) {
        const std::string n = std::to_string(i + 1);
        ids[static_cast<std::size_t>(i)] = engine::Platform::Setting(std::string(str::kSettingNativeUnitPrefix) + n,
                                                                    std::string(str::kPlaceholderNativeUnitPrefix) + n);
    }
    return ids;
}

// A component that already exists is adopted before a new one is made, so a first call does not
// add a second manager beside it.
NativeAdManager& NativeAdManager::Instance() {
    if (!instance_) {
        if (NativeAdManager* found = engine::FindObjectOfType<NativeAdManager>(true)) {
            instance_ = found;
        } else {
            engine::GameObject* object = engine::GameObject::Create(std::string(str::kNativeManagerObjectName));
            instance_ = object->AddComponent<NativeAdManager>();
        }
    }
    return *instance_.Get();
}

void NativeAdManager::Awake() {
    engine::DontDestroyOnLoad(&GetGameObject());
    instance_ = this;
    // The plug-in sends its answers to an object by name. This name and the one given to
    // SetReceiver below must stay the same, or the handlers are not reached.
    GetGameObject().SetName(std::string(str::kNativeManagerObjectName));
    logTag = std::string(str::kNativeLogTag);
    requestFormat = std::string(str::kFormatDefault);
    nativeType = std::string(str::kNativeLabelDefault);
    engine::Platform::NativeAds().SetReceiver(std::string(str::kNativeManagerObjectName));
    // Entries start with an empty price, so no source can win until its advert is reported as
    // loaded.
    interEntry1 = AdPriceEntry(AdSlotIds::Interstitial_android(), {}, std::string(str::kFlagInter1), false);
    interEntry2 = AdPriceEntry(AdSlotIds::Interstitial_android_new(), {}, std::string(str::kFlagInter2), false);
    rewardEntry = AdPriceEntry(AdSlotIds::Reward_Android(), {}, std::string(str::kFlagReward), false);
    // Clearing first keeps the list at ten entries, in the order of NativeUnitIds. That order also
    // decides between native units of equal price.
    nativeEntries.clear();
    const auto ids = NativeUnitIds();
    for (std::size_t i = 0; i < ids.size(); ++i) {
        nativeEntries.emplace_back(ids[i], std::string(), std::string(str::kFlagNativePrefix) + std::to_string(i + 1),
                                   true);
    }
    // Thirteen is the most a comparison can hold: ten native units plus interEntry1, interEntry2
    // and rewardEntry.
    candidates.reserve(13);
}

void NativeAdManager::Start() { StartTask(StartupRoutine()); }

void NativeAdManager::OnDestroy() {
    // The pointer is cleared only by the component it refers to, so destroying a duplicate leaves
    // the current one registered.
    if (instance_.Get() == this) instance_ = nullptr;
}

engine::Task NativeAdManager::StartupRoutine() {
    while (!TablesLoaded()) co_await engine::NextFrame();
    // Initialising comes first because it also sends the first load requests, which the cold-start
    // task then waits on.
    InitPlugin();
    TryColdStartNative();
    StartIdleWatch();
}

void NativeAdManager::InitPlugin() {
    engine::Log::Info(logTag + std::string(str::kLogNativeInit));
    engine::Platform::NativeAds().Call(engine::INativeAdPlugin::kInitialize);
    LoadUnpricedNatives();
    engine::Log::Info(logTag + std::string(str::kLogNativeInitDone));
}

void NativeAdManager::LoadUnpricedNatives() {
    // A unit with a price still holds a loaded advert and is skipped. A unit whose request is
    // under way has no price yet, so another call requests it again.
    for (const AdPriceEntry& entry : nativeEntries) {
        if (entry.Price.empty()) LoadNative(entry.adUnitId);
    }
}

void NativeAdManager::LoadNative(const std::string& unit) {
    engine::Properties properties;
    properties.Assign(std::string(str::kPropAdUnit), unit);
    AnalyticDataHelper::Track(str::kEventNativeRequest, properties);
    engine::Platform::NativeAds().Call(engine::INativeAdPlugin::kLoad, {unit});
}

bool NativeAdManager::LevelPlaying() {
    gameplay::Gamer* gamer = gameplay::Gamer::Instance();
    return gamer != nullptr && gamer->isPlaying;
}

// ---- Occasions ----------------------------------------------------------------------------------

void NativeAdManager::TryColdStartNative() {
    // The region is tested before the stored mark is touched, so a start that ends here does not
    // use up the first start.
    if (core::GameUtils::CheckUS()) return;
    // The very first start of the game shows no cold-start advert.
    if (engine::Prefs::GetInt(str::kKeyNativeFirstStart, 1) == 1) {
        engine::Prefs::SetInt(str::kKeyNativeFirstStart, 0);
        return;
    }
    StartTask(ColdStartNativeRoutine());
}

engine::Task NativeAdManager::ColdStartNativeRoutine() {
    // Waits up to 10 s of frame time for any native unit to load. A level that begins meanwhile
    // ends the task. When the time runs out the request is still made: it shows nothing if no unit
    // has a price, but its result is tracked.
    float countdown = 10.0f;
    while (countdown > 0.0f) {
        countdown -= engine::Time::DeltaTime();
        if (anyNativeLoaded) break;
        if (LevelPlaying()) co_return;
        co_await engine::NextFrame();
    }
    // The loop can break on a loaded advert before it has looked at the level, so the level is
    // tested again here.
    if (!LevelPlaying()) ShowBestNative(std::string(str::kFormatAppOpen));
}

void NativeAdManager::StartIdleWatch() {
    // The region is read once, when the watch starts, and not again while the loop runs.
    if (core::GameUtils::CheckUS()) return;
    StartTask(IdleNativeRoutine());
}

engine::Task NativeAdManager::IdleNativeRoutine() {
    for (;;) {
        co_await engine::WaitForSeconds(1.0f);
        // Looks once a second and needs more than 30 s since the last click. While the phone stays
        // idle the test keeps passing, so the request repeats each second until an advert is shown
        // and CanShowOpenNative refuses.
        const bool idle = data::Now().SecondsSince(data::GameState::LastClickAppTime()) > kIdleSeconds;
        if (idle && CanShowOpenNative() && !LevelPlaying()) {
            ShowBestNative(std::string(str::kNativeLabelIdle));
            // Raised after the call, whether or not an advert was shown. With the counter at 0,
            // the first idle request is therefore tracked and the repeats are not; see idleRepeat
            // in NativeSDKPriceHigh.
            ++data::GameState::StayNativeInvokeTimes;
        }
    }
}

void NativeAdManager::OnApplicationFocus(bool focused) {
    if (!focused || core::GameUtils::CheckUS()) return;
    const engine::DateTime now = data::Now();
    // MinValue means that no focus request was made yet, so the first one passes. After a request
    // at 0 s, a return at 8 s is refused and leaves the stamp alone, and one at 11 s passes.
    const bool gapPassed = lastFocusNativeTime == engine::DateTime::MinValue() ||
                           now.SecondsSince(lastFocusNativeTime) > kFocusGapSeconds;
    if (!gapPassed || !CanShowOpenNative()) return;
    // Stamped before the request, so the gap runs from the last attempt even when no advert had a
    // price.
    lastFocusNativeTime = now;
    ShowBestNative(std::string(str::kNativeLabelFocus));
}

void NativeAdManager::ShowNativeIfExistWidthTimeExpand(const std::string& type) {
    if (core::GameUtils::CheckUS()) {
        engine::Log::Info(engine::Format(str::kLogNativeRegion, type));
        return;
    }
    // With no advert closed so far the gap counts as exactly 15 s, which passes the strict test
    // below. The log line drops the fraction, so 14.9 s is written as 14.
    const double since = lastNativeCloseTime == engine::DateTime::MinValue()
                             ? kNativeGapSeconds
                             : data::Now().SecondsSince(lastNativeCloseTime);
    if (since < kNativeGapSeconds) {
        engine::Log::Info(engine::Format(str::kLogNativeTooSoon, type, static_cast<int>(since)));
        return;
    }
    engine::Log::Info(engine::Format(str::kLogNativeAsked, type));
    ShowBestNative(type);
}

void NativeAdManager::ShowBestNative(const std::string& label) {
    // Set before the comparison, which reads the label for its tracking and for the idle-repeat
    // test.
    nativeType = label;
    // An own occasion is no rewarded request: a native advert shown now pays nothing.
    if (AdsManager* ads = AdsManager::instance()) ads->UsePriceNativeAdv = false;
    // With both request flags false the mediation entries are never added, so a winner here comes
    // from the native units.
    const std::optional<AdPriceEntry> winner = NativeSDKPriceHigh(false, false, false);
    if (winner && winner->Native) ShowNativeAd(winner->adUnitId);
}

void NativeAdManager::ShowNativeAd(const std::string& adUnitId) {
    engine::Log::Info(engine::Format(str::kLogNativeShow, logTag, adUnitId));
    const int seconds = TablesLoaded() ? data::AdConfigTable::Instance().NativeShowTime() : 3;
    engine::Platform::NativeAds().Call(engine::INativeAdPlugin::kShow, {adUnitId, static_cast<std::int32_t>(seconds)});
    engine::Log::Info(engine::Format(str::kLogNativeShowAsked, logTag, seconds));
}

void NativeAdManager::CacheNativeVideo() {
    AdsManager* ads = AdsManager::instance();
    if (ads != nullptr && ads->mAdNetwork && ads->mAdNetwork->isInitialized()) LoadUnpricedNatives();
}

void NativeAdManager::SetDebug(int debug) {
    engine::Log::Info(engine::Format(str::kLogNativeDebug, logTag, debug));
    engine::Platform::NativeAds().Call(engine::INativeAdPlugin::kSetDebug, {static_cast<std::int32_t>(debug)});
}

// ---- Price comparison ---------------------------------------------------------------------------

std::optional<AdPriceEntry> NativeAdManager::NativeSDKPriceHigh(bool useInter, bool useReward, bool /*isStay30s*/) {
    // The list is a shared member rebuilt by each call. The winner is returned as a copy, so later
    // calls do not change it.
    candidates.clear();
    nativeOnlyRequest = !useInter && !useReward;
    const bool tables = TablesLoaded();
    const bool byIp = core::GameUtils::CheckRUByIp();
    const bool nativeFirst = tables && data::AdConfigTable::Instance().UseNativeFirst();
    auto add = [this](const AdPriceEntry& entry) {
        // Unpriced sources are left out, so an empty list means that nothing is loaded.
        if (!entry.Price.empty()) candidates.push_back(entry);
    };
    // This branch lets the mediation units compete with the native ones from the start. Otherwise,
    // as when the tables are not loaded, the first pass normally holds native units alone. A
    // rewarded request may also be filled by the interstitial entries.
    if (byIp || (tables && !nativeFirst)) {
        if (useInter) {
            add(interEntry1);
            add(interEntry2);
        } else if (useReward) {
            add(rewardEntry);
            add(interEntry1);
            add(interEntry2);
        }
    }
    // The switch brings the mediation units into the first pass of a rewarded request even with
    // UseNativeFirst on. The empty test prevents adding them twice.
    if (data::GameState::US_ADV_AllCompareSwitch() && useReward && candidates.empty()) {
        add(rewardEntry);
        add(interEntry1);
        add(interEntry2);
        core::GameLog::Debug(str::kLogPriceAllCompare, logTag, candidates.size());
    }
    core::GameLog::Debug(str::kLogPriceNatives, logTag, nativeEntries.size());
    for (const AdPriceEntry& entry : nativeEntries) {
        if (!entry.Price.empty()) candidates.push_back(entry);
        else core::GameLog::Debug(str::kLogPriceUnpriced, logTag, entry.adUnitId);
    }
    // Candidates of equal price keep their order.
    auto best = [this]() -> std::optional<AdPriceEntry> {
        core::GameLog::Debug(str::kLogPriceCount, logTag, candidates.size());
        if (candidates.empty()) return std::nullopt;
        for (const AdPriceEntry& c : candidates) core::GameLog::Debug(str::kLogPriceCandidate, logTag, c.Flag, c.Price);
        // A stable sort is needed for the equal-price rule: mediation entries are added before the
        // native units, so they win a tie in the same pass.
        std::stable_sort(candidates.begin(), candidates.end(),
                         [](const AdPriceEntry& a, const AdPriceEntry& b) { return a.CompareTo(b) < 0; });
        return candidates.front();
    };
    std::optional<AdPriceEntry> winner = best();
    // Kept after the call because the shown and closed handlers report it for the advert that
    // follows. It must also be set before TrackPriceResult, which sends it.
    requestFormat = std::string(nativeOnlyRequest ? str::kFormatDefault
                                : useReward       ? str::kFormatRewarded
                                                  : str::kFormatInterstitial);
    // The second pass runs only when the first found no price at all. With UseNativeFirst on, the
    // compare switch off and CheckRUByIp false, a native unit at "0.2" beats interEntry1 at "0.9";
    // interEntry1 is considered once no native unit has a price.
    if (!winner && (!byIp || nativeFirst)) {
        if (useInter || useReward) {
            candidates.clear();
            if (useInter) {
                add(interEntry1);
                add(interEntry2);
            } else {
                add(rewardEntry);
                add(interEntry1);
                add(interEntry2);
            }
            core::GameLog::Debug(str::kLogPriceFallback, logTag, candidates.size());
            winner = best();
        }
    }
    // The idle watch can ask every second, so repeats are kept out of the analytics.
    const bool idleRepeat = nativeType == str::kNativeLabelIdle && data::GameState::StayNativeInvokeTimes != 0;
    if (!idleRepeat) TrackPriceResult(winner ? &*winner : nullptr);
    if (winner) core::GameLog::Debug(str::kLogPriceWinner, logTag, winner->Flag, winner->adUnitId);
    else core::GameLog::Debug(str::kLogPriceNoWinner, logTag, str::kNoWinnerFlag, str::kNoWinnerUnit);
    return winner;
}

void NativeAdManager::TrackPriceResult(const AdPriceEntry* winner) {
    // Counts once per call, although a native-only request sends two events: the occasion first,
    // then the result.
    ++priceResults;
    if (nativeOnlyRequest) {
        engine::Properties properties;
        properties.Assign(std::string(str::kPropAdPosition), nativeType);
        AnalyticDataHelper::Track(str::kEventNativeShouldShow, properties);
    }
    engine::Properties properties;
    // The value is 1 for a native winner, and 0 both for a mediation winner and for no winner.
    properties.Assign(std::string(str::kPropNative),
                      static_cast<std::int32_t>(winner != nullptr && winner->Native ? 1 : 0));
    properties.Assign(std::string(str::kPropAdFormat), requestFormat);
    AnalyticDataHelper::Track(str::kEventPriceResult, properties);
}

void NativeAdManager::SetMaxInterPrice(const engine::AdInfo& adInfo) {
    // Stored as text like the plug-in's prices, so CompareTo can treat all sources alike.
    const std::string price = engine::FormatRoundTrip(adInfo.revenue);
    if (adInfo.adUnitIdentifier == interEntry1.adUnitId) interEntry1.Price = price;
    else if (adInfo.adUnitIdentifier == interEntry2.adUnitId) interEntry2.Price = price;
}

void NativeAdManager::SetMaxRewardPrice(const engine::AdInfo& adInfo) {
    if (adInfo.adUnitIdentifier == rewardEntry.adUnitId) rewardEntry.Price = engine::FormatRoundTrip(adInfo.revenue);
}

void NativeAdManager::SetMaxInterClosed(const engine::AdInfo& adInfo) {
    // An empty price withdraws the unit from the comparison until SetMaxInterPrice gives it a new
    // one.
    if (adInfo.adUnitIdentifier == interEntry1.adUnitId) interEntry1.Price.clear();
    else if (adInfo.adUnitIdentifier == interEntry2.adUnitId) interEntry2.Price.clear();
}

void NativeAdManager::SetMaxRewardClosed(const engine::AdInfo& adInfo) {
    if (adInfo.adUnitIdentifier == rewardEntry.adUnitId) rewardEntry.Price.clear();
}

// ---- Plug-in handlers ---------------------------------------------------------------------------

void NativeAdManager::AdRequestLoadedCallBack(const std::string& message) {
    // The message reads price, network, unit. Without a price or a unit it is dropped before any
    // state changes. The price is stored unparsed; text that is no number still counts as loaded
    // but ranks behind readable prices.
    const std::string price = Field(message, 0);
    const std::string network = Field(message, 1);
    const std::string unit = Field(message, 2);
    if (price.empty() || unit.empty()) return;
    // This ends the cold-start wait. Closing an advert does not reset it, so it tells that
    // something has loaded, not that an advert is ready now.
    anyNativeLoaded = true;
    for (AdPriceEntry& entry : nativeEntries) {
        if (entry.adUnitId != unit) continue;
        entry.Price = price;
        engine::Log::Info(engine::Format(str::kLogNativeLoaded, logTag, message, entry.Flag));
        break;
    }
    engine::Properties properties;
    const std::string position = Position();
    if (!position.empty()) properties.Assign(std::string(str::kPropAdPosition), position);
    properties.Assign(std::string(str::kPropAdUnit), unit);
    properties.Assign(std::string(str::kPropNetwork), network);
    AnalyticDataHelper::Track(str::kEventNativeLoaded, properties);
}

void NativeAdManager::AdRequestErrorCallBack(const std::string& message) {
    engine::Log::Info(engine::Format(str::kLogNativeMessage, logTag, engine::INativeAdPlugin::kLoadError, message));
}

void NativeAdManager::AdCanShowCallBack(const std::string& message) {
    engine::Log::Info(engine::Format(str::kLogNativeMessage, logTag, engine::INativeAdPlugin::kCanShow, message));
    // Nothing to show: a native advert asked for in place of a rewarded one pays nothing.
    if (AdsManager* ads = AdsManager::instance(); ads != nullptr && ads->UsePriceNativeAdv) {
        // The flag is cleared before the failure is passed on, so the request is already closed if
        // the event leads to a new one.
        ads->UsePriceNativeAdv = false;
        ads->RewardedVideoAdShowFailedEvent(message);
    }
    if (app::GameHelper::IsShowIntersAd) {
        app::GameHelper::IsShowIntersAd = false;
        app::GameHelper::EndIntersAdRequest(false);
    }
}

void NativeAdManager::AdShowCallBack(const std::string& message) {
    engine::Log::Info(engine::Format(str::kLogNativeMessage, logTag, engine::INativeAdPlugin::kShown, message));
    AdsManager* ads = AdsManager::instance();
    // The idle watch and the focus handler ask CanShowOpenNativeAd first, so this keeps them from
    // requesting another advert over this one. AdCloseCallBack starts the release through UIRoot.
    if (ads != nullptr) ads->SetCanShowOpenNativeAd(false);
    AdRevenueInfo info;
    info.AdFormat = std::string(str::kFormatDefault);
    double revenue = 0.0;
    // A revenue that does not read is reported as 0.
    if (!engine::TryParseDouble(Field(message, 0), revenue)) revenue = 0.0;
    info.Revenue = revenue;
    info.NetworkName = Field(message, 1);
    info.AdUnitIdentifier = Field(message, 2);
    // The revenue record needs a provider, but the analytics event below is sent without one too.
    if (ads != nullptr && ads->mAdNetwork) ads->mAdNetwork->OnNativeAdPaidEvent(info);
    engine::Properties properties;
    properties.Assign(std::string(str::kPropAdPosition), Position());
    properties.Assign(std::string(str::kPropAdFormat), requestFormat);
    properties.Assign(std::string(str::kPropAdUnit), info.AdUnitIdentifier);
    properties.Assign(std::string(str::kPropNetwork), info.NetworkName);
    AnalyticDataHelper::Track(str::kEventNativeShown, properties);
    if (ads != nullptr) ads->ShowBanner();
}

void NativeAdManager::AdCloseCallBack(const std::string& message) {
    app::GameHelper::IsShowIntersAd = false;
    engine::Log::Info(engine::Format(str::kLogNativeMessage, logTag, engine::INativeAdPlugin::kClosed, message));
    const engine::DateTime now = data::Now();
    // Closing counts as a click, so the 30 s of the idle watch start again. Without it, an advert
    // shown for idleness could be followed by the next at once.
    data::GameState::SetLastClickAppTime(now);
    data::GameState::NativeType = std::string(str::kNativeLabelDefault);
    lastNativeCloseTime = now;
    if (ui::UIRoot* root = ui::UIRoot::Existing()) root->DelaySetCanShowOpenNativeAd();
    data::GameState::CloseInterAdTime = now;
    // The unit of a close message is its field 1, unlike the other messages.
    const std::string unit = Field(message, 1);
    engine::Properties properties;
    properties.Assign(std::string(str::kPropAdPosition), Position());
    properties.Assign(std::string(str::kPropAdUnit), unit);
    properties.Assign(std::string(str::kPropAdFormat), requestFormat);
    AnalyticDataHelper::Track(str::kEventNativeClosed, properties);
    for (AdPriceEntry& entry : nativeEntries) {
        if (entry.adUnitId != unit) continue;
        // The price has to be cleared before LoadUnpricedNatives, which skips priced units. In the
        // other order the closed unit would not be requested again.
        entry.Price.clear();
        break;
    }
    LoadUnpricedNatives();
    AdsManager* ads = AdsManager::instance();
    // The flag marks a native advert that stands in for a rewarded one. It is cleared before the
    // close is reported, so one advert completes one request.
    if (ads != nullptr && ads->UsePriceNativeAdv) {
        ads->UsePriceNativeAdv = false;
        ads->RunRewardAdDidClose();
    }
    app::GameHelper::EndIntersAdRequest(true);
    // The banner shown with the advert stays while one of these four windows exists, except when
    // PrepareWnd shows its list. Exist is tested before Instance, so the window is only read when
    // it is there.
    const bool keep = screens::SettlementWnd::Exist() || screens::ReviveWnd::Exist() ||
                      screens::ReviveExpertWnd::Exist() || screens::PrepareWnd::Exist();
    const bool listShown = screens::PrepareWnd::Exist() && screens::PrepareWnd::Instance().IsShowList;
    if (ads != nullptr && (!keep || listShown)) ads->HideBanner();
}

void NativeAdManager::AdClickedCallBack(const std::string& message) {
    engine::Log::Info(engine::Format(str::kLogNativeMessage, logTag, engine::INativeAdPlugin::kClicked, message));
    ui::IWindow* active = ui::WindowRegistry::ActiveWindow();
    // With no active window the name is empty, and the click is still tracked.
    const std::string window = active != nullptr ? active->PrefabName() : std::string();
    engine::Properties properties;
    properties.Assign(std::string(str::kPropAdPosition), window);
    properties.Assign(std::string(str::kPropSituation), window);
    properties.Assign(std::string(str::kPropNativeClick), true);
    properties.Assign(std::string(str::kPropAdUnit), Field(message, 2));
    properties.Assign(std::string(str::kPropNetwork), Field(message, 1));
    AnalyticDataHelper::Track(str::kEventNativeClicked, properties);
}

}  // namespace services
