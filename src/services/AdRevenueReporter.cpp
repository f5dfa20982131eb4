/*
 * Takes the revenue of single advert impressions and spreads it over several independent counters,
 * each with its own saved state. Level events and lifetime events add the amount to a saved sum
 * and compare it with fixed limits, while impression events report the amount itself, scaled or
 * not. A normal unscaled impression also feeds the daily sums, which are compared with the
 * thresholds of the player's country. Those thresholds start from built-in values and are replaced
 * as a whole by a saved, shipped or downloaded document that parses. Sums are written back before
 * their limits are tested, so an amount that fires nothing still counts next time.
 */
#include "src/services/AdRevenueReporter.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/Platform.h"
#include "engine/store/Prefs.h"
#include "src/app/GameHelper.h"
#include "src/core/CommonUtils.h"
#include "src/data/SavedValues.h"
#include "src/data/TextResources.h"
#include "src/services/AnalyticDataHelper.h"
#include "src/services/AnalyticHelper.h"
#include "src/services/CloudServiceStarter.h"
#include "src/services/ServiceStrings.h"

namespace services {

ENGINE_DEFINE_COMPONENT(AdRevenueReporter, engine::Component)

namespace {

// Asked again for each direct event, so a service that becomes ready during the run is used from
// the next event on.
bool CloudReady() { return CloudServiceStarter::Obtain().cloudStatus == CloudServiceStatus::READY; }

std::string Currency() { return std::string(str::kCurrencyCode); }

engine::DateTime ReadDate(std::string_view key) {
    engine::DateTime date;
    // A missing date reads as the default text, and a damaged one is replaced by the same default,
    // so both cases look like a counter that has not been used yet.
    if (!engine::DateTime::TryParse(engine::Prefs::GetString(key, str::kDateNeverRead), date)) {
        engine::DateTime::TryParse(str::kDateNeverRead, date);
    }
    return date;
}

// The daily sums start again on the first use of each calendar day.
void ResetIfNewDay(std::string_view sumKey, std::string_view indexKey, std::string_view dateKey) {
    const engine::DateTime now = data::Now();
    // While the saved date is still current, the sum and index are left alone, which makes it
    // harmless to call this before every update.
    if (!core::CommonUtils::IsNewerDay(now, ReadDate(dateKey))) return;
    if (sumKey == str::kKeyOnceDayRevenue) engine::Prefs::SetString(sumKey, engine::FormatRoundTrip(0.0));
    else AdRevenueReporter::WriteSaved(sumKey, 0.0);
    // Index 4 is the last of the five thresholds and the lowest one, so a new day starts again at
    // the easiest step.
    engine::Prefs::SetInt(indexKey, 4);
    // Without the new date, each later impression of the day would clear the sum again.
    engine::Prefs::SetString(dateKey, now.ToShortDateString());
}

// The process's number format: the one fixed culture, read strictly.
double ReadCurrentFormat(std::string_view key) {
    // Unlike ReadSaved, this does not turn commas into points; text that does not parse is logged
    // and counts as 0.
    const std::string text = engine::Prefs::GetString(key, str::kRevenueDefaultText);
    double value = 0.0;
    if (!engine::TryParseDouble(text, value)) {
        engine::Log::Warning(engine::Format(str::kLogRevenueUnreadable, key, text));
        return 0.0;
    }
    return value;
}

}  // namespace

const std::array<std::string_view, AdRevenueReporter::kLtvCount>& AdRevenueReporter::ltvEventKeys() {
    // Paired by position with ltvThresholds: index 3 is 0.25 and "ltv_revenue_025", index 15 is
    // 0.9 and "ltv_revenue_090". A change to one list has to be made at the same index in the
    // other. The texts are also the saved flag names, so renaming one lets its event fire again
    // for existing players.
    static const std::array<std::string_view, kLtvCount> keys = {
        "ltv_revenue_010", "ltv_revenue_015", "ltv_revenue_020", "ltv_revenue_025", "ltv_revenue_030",
        "ltv_revenue_035", "ltv_revenue_040", "ltv_revenue_045", "ltv_revenue_050", "ltv_revenue_055",
        "ltv_revenue_060", "ltv_revenue_065", "ltv_revenue_070", "ltv_revenue_075", "ltv_revenue_080",
        "ltv_revenue_090", "ltv_revenue_100", "ltv_revenue_110", "ltv_revenue_120", "ltv_revenue_130",
        "ltv_revenue_140", "ltv_revenue_150"};
    return keys;
}

AdRevenueReporter::ThresholdMap AdRevenueReporter::BuiltInThresholds() {
    // Each list runs from the highest value to the lowest, the order PercentileEvents relies on
    // when it walks from index 4 down to 0.
    return {{std::string(str::kThresholdCountryFirst), {0.305, 0.193, 0.136, 0.1, 0.073}},
            {std::string(str::kThresholdCountrySecond), {0.049, 0.03, 0.02, 0.015, 0.011}},
            {std::string(str::kThresholdCountryThird), {0.053, 0.033, 0.023, 0.017, 0.012}}};
}

// ---- Saved values -------------------------------------------------------------------------------

double AdRevenueReporter::ReadSaved(std::string_view key, bool logUnreadable) {
    std::string text = engine::Prefs::GetString(key, str::kRevenueDefaultText);
    // A value saved with a decimal comma still reads: "0,25" becomes "0.25".
    std::replace(text.begin(), text.end(), ',', '.');
    double value = 0.0;
    if (!engine::TryParseDouble(text, value)) {
        if (logUnreadable) engine::Log::Warning(engine::Format(str::kLogRevenueUnreadable, key, text));
        return 0.0;
    }
    return value;
}

void AdRevenueReporter::WriteSaved(std::string_view key, double value) {
    // Round-trip text keeps the full double, so many small additions do not lose precision through
    // saving and loading.
    engine::Prefs::SetString(key, engine::FormatRoundTrip(value));
}

// ---- Thresholds ---------------------------------------------------------------------------------

std::optional<AdRevenueReporter::ThresholdMap> AdRevenueReporter::ParseThresholds(const std::string& text) {
    const std::optional<nlohmann::json> parsed = engine::ParseJson(text);
    // The result is all or nothing: one bad entry rejects the whole document, so a caller cannot
    // end up with a partly replaced map. An empty object parses to an empty map, which both
    // callers treat as nothing to apply.
    if (!parsed || !parsed->is_object()) return std::nullopt;
    const nlohmann::json& document = *parsed;
    ThresholdMap result;
    for (const auto& [country, list] : document.items()) {
        // Five daily thresholds, highest first, each written with a decimal point.
        if (!list.is_array() || list.size() != 5) return std::nullopt;
        std::vector<double> values;
        for (const nlohmann::json& number : list) {
            // A JSON number without a decimal point is stored as an integer and fails this test:
            // 1.0 is accepted, 1 is not.
            if (!number.is_number_float()) return std::nullopt;
            values.push_back(number.get<double>());
        }
        result[country] = std::move(values);
    }
    return result;
}

void AdRevenueReporter::LoadThresholds() {
    // A saved document wins over the shipped one, because a successful download is saved under
    // this key. The shipped text is read when nothing is saved yet.
    std::string document = engine::Prefs::GetString(str::kKeyRevenueThresholds);
    if (document.empty()) {
        if (auto shipped = data::LoadTextResource(str::kThresholdResource)) {
            document = std::move(*shipped);
            engine::Prefs::SetString(str::kKeyRevenueThresholds, document);
        }
    }
    // On rejection countryThresholds keeps what it held, which at first start is the built-in map.
    if (auto parsed = ParseThresholds(document); parsed && !parsed->empty()) {
        countryThresholds = std::move(*parsed);
    } else {
        engine::Log::Warning(engine::Format(str::kLogThresholdsRejected, str::kKeyRevenueThresholds));
    }
    // Started whether or not the local document was usable. Impressions arriving before the
    // download ends are measured against the thresholds loaded so far.
    StartTask(RefreshThresholdsRoutine());
}

engine::Task AdRevenueReporter::RefreshThresholdsRoutine() {
    const std::string url =
        engine::Platform::Setting(std::string(str::kSettingThresholdUrl), std::string(str::kDefaultThresholdUrl));
    if (url.empty()) {
        engine::Log::Info(std::string(str::kLogThresholdsNoAddress));
        co_return;
    }
    std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Get(url);
    co_await request->Send();
    // Every early exit below leaves both the map in use and the saved document unchanged, so a
    // failed or malformed download costs nothing but the refresh.
    if (request->Result() != engine::WebRequestResult::Success) {
        engine::Log::Info(engine::Format(str::kLogThresholdsDownload, request->ErrorText()));
        co_return;
    }
    const std::string text = request->Text();
    std::optional<ThresholdMap> parsed = ParseThresholds(text);
    if (!parsed) {
        engine::Log::Warning(engine::Format(str::kLogThresholdsRejected, url));
        co_return;
    }
    if (parsed->empty()) co_return;
    countryThresholds = std::move(*parsed);
    // Saved after the text has parsed, so that the next start can load it without a network. The
    // raw text is kept, not the map, because LoadThresholds parses it again.
    engine::Prefs::SetString(str::kKeyRevenueThresholds, text);
}

// ---- Level events -------------------------------------------------------------------------------

void AdRevenueReporter::SendDirect(std::string_view name, double value, std::string_view adType, bool withAdType) {
    // An event dropped here is not queued, and callers are not told. LevelEvent, for example,
    // still clears its sum afterwards.
    if (!CloudReady()) return;
    std::vector<engine::AnalyticsParameter> parameters;
    parameters.push_back({engine::IEventAnalytics::kParameterValue, value});
    parameters.push_back({engine::IEventAnalytics::kParameterCurrency, Currency()});
    if (withAdType) parameters.push_back({std::string(str::kPropAdType), std::string(adType)});
    engine::Platform::EventAnalytics().LogEvent(std::string(name), parameters);
}

void AdRevenueReporter::LevelEvent(const Level& level, double revenue, const std::vector<std::string_view>& direct,
                                   bool tracked) {
    double sum = ReadSaved(level.key, level.key == str::kKeyPendingRevenue001) + revenue;
    // Saved before any test, so a sum that stays below its level is there for the next impression.
    WriteSaved(level.key, sum);
    engine::Log::Info(engine::Format(str::kLogRevenueSum, level.key, sum));
    // A sum this large is treated as a bad amount: a saved 0.05 plus 3.97 gives 4.02, which goes
    // out as the abnormal event and is cleared without the level events being sent.
    if (sum >= 4.0) {
        engine::Properties properties;
        properties.Assign(std::string(engine::IEventAnalytics::kParameterValue), sum);
        AnalyticDataHelper::Track(str::kEventRevenueAbnormal, properties);
        WriteSaved(level.key, 0.0);
        return;
    }
    // The levels are single-precision values: 0.05 + 0.05 does not pass 0.1.
    const double threshold = static_cast<double>(level.level);
    // The single-precision levels make the comparison matter. 0.01f is slightly below 0.01, so
    // with >= a sum of exactly 0.01 passes, while 0.05f is slightly above 0.05, so with > a sum of
    // exactly 0.05 does not.
    if (!(level.atLevel ? sum >= threshold : sum > threshold)) return;
    // Matched by position with the names in direct, so a caller may pass at most three. A sum of
    // 0.012 goes out as 0.012, 0.0096 and 0.0108.
    static constexpr double kTwinFactors[] = {1.0, 0.8, 0.9};
    for (std::size_t i = 0; i < direct.size(); ++i) SendDirect(direct[i], sum * kTwinFactors[i], {}, false);
    // The tracked road does not depend on the cloud services, so these events leave even when
    // SendDirect has dropped its copies.
    if (tracked) {
        for (std::size_t i = 0; i < direct.size(); ++i) {
            engine::Properties properties;
            properties.Assign(std::string(engine::IEventAnalytics::kParameterValue), sum * kTwinFactors[i]);
            properties.Assign(std::string(engine::IEventAnalytics::kParameterCurrency), Currency());
            AnalyticDataHelper::Track(direct[i], properties);
        }
    }
    WriteSaved(level.key, 0.0);
}

void AdRevenueReporter::ImpressionSuccessRevenue01Event(double revenue) {
    LevelEvent({str::kKeyPendingRevenue01, 0.1f, false}, revenue, {str::kEventRevenue01}, false);
}

void AdRevenueReporter::ImpressionSuccessRevenue005Event(double revenue) {
    LevelEvent({str::kKeyPendingRevenue005, 0.05f, false}, revenue, {str::kEventRevenue005}, false);
}

void AdRevenueReporter::ImpressionSuccessRevenue001Event(double revenue) {
    // The one level with three names, and the one whose events are also tracked. Its key is also
    // the one for which LevelEvent logs an unreadable sum.
    LevelEvent({str::kKeyPendingRevenue001, 0.01f, true}, revenue,
               {str::kEventRevenue001, str::kEventRevenue001Twin08, str::kEventRevenue001Twin09}, true);
}

void AdRevenueReporter::ImpressionSuccessRevenue0001Event(double revenue) {
    LevelEvent({str::kKeyPendingRevenue0001, 0.001f, true}, revenue, {str::kEventRevenue0001}, false);
}

// ---- Impression events --------------------------------------------------------------------------

bool AdRevenueReporter::Impression(double revenue, double factor, double abnormal, std::string_view ad_type,
                                   const AdRevenueInfo& adInfo, const std::vector<std::string_view>& direct,
                                   std::string_view tracked, bool valueIsRevenue) {
    // The limit is compared with the scaled value. With factor 5 and limit 100 an impression is
    // abnormal from a revenue of 20, with factor 10 from a revenue of 10, and with factor 1 and
    // limit 1 from a revenue of 1.
    const double r = revenue * factor;
    engine::Log::Info(engine::Format(str::kLogRevenueImpression, tracked, r));
    if (r >= abnormal) {
        engine::Properties properties;
        properties.Assign(std::string(engine::IEventAnalytics::kParameterValue), r);
        properties.Assign(std::string(engine::IEventAnalytics::kParameterCurrency), Currency());
        properties.Assign(std::string(str::kPropAdType), std::string(ad_type));
        AnalyticDataHelper::Track(str::kEventRevenueAbnormal, properties);
        // Tells the caller to stop: the direct events and the normal tracked event are skipped,
        // and ImpressionSuccessEvent leaves the daily sums alone.
        return false;
    }
    for (std::string_view name : direct) SendDirect(name, r, ad_type, true);
    engine::Properties properties;
    properties.Assign(std::string(engine::IEventAnalytics::kParameterCurrency), Currency());
    // The tracked event names the format from adInfo, while the direct and abnormal events use the
    // ad_type argument.
    properties.Assign(std::string(str::kPropAdType), adInfo.AdFormat);
    properties.Assign(std::string(str::kPropNetwork), adInfo.NetworkName);
    properties.Assign(std::string(str::kPropAdUnit), adInfo.AdUnitIdentifier);
    // Sent as text with up to 15 significant digits. The unscaled event takes the amount from
    // adInfo, the scaled ones send r.
    properties.Assign(std::string(engine::IEventAnalytics::kParameterValue),
                      engine::FormatGeneral(valueIsRevenue ? adInfo.Revenue : r, 15));
    AnalyticDataHelper::Track(tracked, properties);
    return true;
}

void AdRevenueReporter::ImpressionSuccessEvent(double revenue, std::string_view ad_type, const AdRevenueInfo& adInfo) {
    if (Impression(revenue, 1.0, 1.0, ad_type, adInfo, {str::kEventImpression, str::kEventImpressionSecond},
                   str::kEventImpression, true)) {
        // An abnormal amount must not reach the daily sums, where it could pass several thresholds
        // at once.
        PercentileEvents(revenue);
    }
}

void AdRevenueReporter::ImpressionSuccessEvent_5(double revenue, std::string_view ad_type,
                                                 const AdRevenueInfo& adInfo) {
    Impression(revenue, 5.0, 100.0, ad_type, adInfo, {str::kEventImpression5}, str::kEventImpression5, false);
}

void AdRevenueReporter::ImpressionSuccessEvent_10(double revenue, std::string_view ad_type,
                                                  const AdRevenueInfo& adInfo) {
    Impression(revenue, 10.0, 100.0, ad_type, adInfo, {str::kEventImpression10}, str::kEventImpression10, false);
}

void AdRevenueReporter::ImpressionSuccessEvent_New(double revenue, std::string_view ad_type,
                                                   const AdRevenueInfo& adInfo) {
    // This event has no abnormal limit and no factor; the amount is passed on as given, and as a
    // number rather than text.
    SendDirect(str::kEventImpressionNew, revenue, ad_type, true);
    engine::Properties properties;
    properties.Assign(std::string(engine::IEventAnalytics::kParameterValue), revenue);
    properties.Assign(std::string(engine::IEventAnalytics::kParameterCurrency), Currency());
    properties.Assign(std::string(str::kPropAdType), std::string(ad_type));
    properties.Assign(std::string(str::kPropAdUnit), adInfo.AdUnitIdentifier);
    properties.Assign(std::string(str::kPropNetwork), adInfo.NetworkName);
    AnalyticDataHelper::Track(str::kEventImpressionNew, properties);
}

// ---- Country percentile events ------------------------------------------------------------------

void AdRevenueReporter::PercentileEvents(double revenue) {
    const std::string country = app::GameHelper::GetCountryCode();
    // An empty country code goes straight to the same exit as an unlisted one: it is logged, and
    // the daily sums are not touched.
    auto it = country.empty() ? countryThresholds.end() : countryThresholds.find(country);
    if (it == countryThresholds.end()) {
        engine::Log::Info(engine::Format(str::kLogNoThresholds, country));
        return;
    }
    const std::vector<double>& list = it->second;
    // Turns the index into the name's number: index 4 gives 50 and index 0 gives 10. The value
    // sent is the running sum, not the single impression.
    auto fire = [](std::string_view prefix, int index, double value) {
        engine::Properties properties;
        properties.Assign(std::string(engine::IEventAnalytics::kParameterCurrency), Currency());
        properties.Assign(std::string(engine::IEventAnalytics::kParameterValue), value);
        const std::string name =
            std::string(prefix) + std::to_string(index * 10 + 10) + std::string(str::kEventPercentileSuffix);
        engine::Log::Info(engine::Format(str::kLogPercentile, name, value));
        AnalyticHelper::FireEvent(name, &properties, true, true, false);
    };
    // Guards the list access against a saved index of any value. It also ends the day's events,
    // since the index becomes -1 after the highest threshold has fired.
    auto inRange = [&list](int index) { return index >= 0 && static_cast<std::size_t>(index) < list.size(); };

    ResetIfNewDay(str::kKeyDayRevenue, str::kKeyDayLevelIndex, str::kKeyDayRevenueDate);
    const double day = ReadSaved(str::kKeyDayRevenue, true) + revenue;
    WriteSaved(str::kKeyDayRevenue, day);
    int dayIndex = engine::Prefs::GetInt(str::kKeyDayLevelIndex, 4);
    // One step per impression. With 0.073 at index 4 and 0.1 at index 3, a first impression of
    // 0.15 fires the 50 event and moves to index 3; the next one fires the 40 event, because the
    // sum is already above 0.1.
    if (inRange(dayIndex) && day > list[static_cast<std::size_t>(dayIndex)]) {
        fire(str::kEventPercentileDayPrefix, dayIndex, day);
        engine::Prefs::SetInt(str::kKeyDayLevelIndex, --dayIndex);
    }

    // This second daily counter has its own sum, index and date, so the two advance independently
    // although they see the same revenue.
    ResetIfNewDay(str::kKeyOnceDayRevenue, str::kKeyOnceLevelIndex, str::kKeyOnceRevenueDate);
    // Kept in the process's number format, unlike the other sums.
    const double once = ReadCurrentFormat(str::kKeyOnceDayRevenue) + revenue;
    engine::Prefs::SetString(str::kKeyOnceDayRevenue, engine::FormatRoundTrip(once));
    int onceIndex = engine::Prefs::GetInt(str::kKeyOnceLevelIndex, 4);
    // The sum is already saved here, so revenue keeps adding up even when no threshold is left.
    if (!inRange(onceIndex)) return;
    const double threshold = list[static_cast<std::size_t>(onceIndex)];
    // The flag's key is the threshold's text; a set flag keeps the index where it is for good.
    const std::string flag = engine::FormatRoundTrip(threshold);
    if (once > threshold && engine::Prefs::GetInt(flag, 0) != 1) {
        engine::Prefs::SetInt(flag, 1);
        fire(str::kEventPercentileOncePrefix, onceIndex, once);
        engine::Prefs::SetInt(str::kKeyOnceLevelIndex, onceIndex - 1);
    }
}

// ---- Lifetime events ----------------------------------------------------------------------------

void AdRevenueReporter::FireLtv(int index) {
    const std::string_view name = ltvEventKeys()[static_cast<std::size_t>(index)];
    engine::Log::Info(engine::Format(str::kLogLtvEvent, name));
    // Marks the event as fired under its own name before reporting it; ImpressSuccessAdRevenue
    // reads this flag to avoid a repeat.
    engine::Prefs::SetInt(name, 1);
    AnalyticHelper::FireEvent(std::string(name), nullptr, true, true, false);
    AnalyticDataHelper::Track(name);
}

void AdRevenueReporter::ImpressSuccessAdRevenue(double revenue) {
    // AdRevenueAddNum is added on every call and becomes part of the saved total, not a one-time
    // offset.
    const double total = ReadSaved(str::kKeyTotalRevenue, false) + AdRevenueAddNum + revenue;
    WriteSaved(str::kKeyTotalRevenue, total);
    engine::Log::Info(engine::Format(str::kLogLtvTotal, total));
    // Finds the highest threshold the total has reached. The last index is the starting value
    // because it has no upper neighbour to compare with. A total below the first threshold also
    // leaves the loop with this index, and the test after the loop then rejects it. The search
    // needs ltvThresholds in ascending order.
    int reached = kLtvCount - 1;
    for (int i = 0; i + 1 < kLtvCount; ++i) {
        if (ltvThresholds[static_cast<std::size_t>(i)] <= total &&
            total < ltvThresholds[static_cast<std::size_t>(i) + 1]) {
            reached = i;
            break;
        }
    }
    const auto fired = [](int i) { return engine::Prefs::GetInt(ltvEventKeys()[static_cast<std::size_t>(i)], 0) == 1; };
    // A reached event already fired blocks the lower ones too: they fire only alongside a new one.
    if (!(ltvThresholds[static_cast<std::size_t>(reached)] <= total) || fired(reached)) return;
    FireLtv(reached);
    // Catches up on levels that were jumped over. If the total goes from 0.12 to 0.27, index 3
    // fires first, then 0.15 and 0.2; the 0.1 event is skipped because its flag is already set.
    for (int j = 0; j < reached; ++j) {
        if (!fired(j)) FireLtv(j);
    }
}

}  // namespace services
