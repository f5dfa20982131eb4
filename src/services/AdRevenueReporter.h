#pragma once
// src/services/AdRevenueReporter.h — turns the revenue of every advert impression into analytics
// events: running sums that fire when they pass a fixed level, a report per impression, daily
// percentile events against the player's country thresholds, and 22 lifetime events.
//
// Events leave by three roads: tracked (AnalyticDataHelper::Track), named (AnalyticHelper::
// FireEvent, paged and to attribution) and direct (the event analytics service, only while the
// cloud services are READY; dropped otherwise). Sums, indexes, dates and fired flags are saved;
// a saved number that does not read counts as 0. The country thresholds come from a shipped
// document, refreshed from a remote address (a setting) at every start; a document of any other
// form than an object of five-number arrays written with decimal points changes nothing.
// Made on first use; lives for the run. Main thread only.

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Task.h"
#include "engine/core/TypeImpl.h"
#include "src/core/BehaviourSingleton.h"
#include "src/services/AdRevenueInfo.h"

namespace services {

class AdRevenueReporter : public core::BehaviourSingleton<AdRevenueReporter> {
    ENGINE_COMPONENT(AdRevenueReporter)
public:
    using ThresholdMap = std::map<std::string, std::vector<double>>;
    static constexpr int kLtvCount = 22;

    // Reads the saved (else the shipped) document, then starts the refresh.
    void LoadThresholds();
    // The map of a threshold document; none when it has another form.
    static std::optional<ThresholdMap> ParseThresholds(const std::string& text);
    static ThresholdMap BuiltInThresholds();

    // ---- Level events ----
    void ImpressionSuccessRevenue01Event(double revenue);
    void ImpressionSuccessRevenue005Event(double revenue);
    void ImpressionSuccessRevenue001Event(double revenue);
    void ImpressionSuccessRevenue0001Event(double revenue);
    // ---- Impression events ----
    void ImpressionSuccessEvent(double revenue, std::string_view ad_type, const AdRevenueInfo& adInfo);
    void ImpressionSuccessEvent_5(double revenue, std::string_view ad_type, const AdRevenueInfo& adInfo);
    void ImpressionSuccessEvent_10(double revenue, std::string_view ad_type, const AdRevenueInfo& adInfo);
    void ImpressionSuccessEvent_New(double revenue, std::string_view ad_type, const AdRevenueInfo& adInfo);
    // ---- Lifetime events ----
    void ImpressSuccessAdRevenue(double revenue);

    // Saved doubles: the invariant ones read commas as points; OnceDayRevenue is written and read
    // in the process's number format only.
    static double ReadSaved(std::string_view key, bool logUnreadable);
    static void WriteSaved(std::string_view key, double value);

    double AdRevenueAddNum = 0.0;
    std::array<double, kLtvCount> ltvThresholds = {0.1, 0.15, 0.2, 0.25, 0.3, 0.35, 0.4, 0.45, 0.5, 0.55, 0.6,
                                                   0.65, 0.7, 0.75, 0.8, 0.9, 1.0, 1.1, 1.2, 1.3, 1.4, 1.5};
    static const std::array<std::string_view, kLtvCount>& ltvEventKeys();
    ThresholdMap countryThresholds = BuiltInThresholds();

private:
    struct Level {
        std::string_view key;
        float level;
        bool atLevel;  // passes at the level, not only above it
    };
    void LevelEvent(const Level& level, double revenue, const std::vector<std::string_view>& direct, bool tracked);
    // False when the impression was abnormal (reported as such and nothing more).
    bool Impression(double revenue, double factor, double abnormal, std::string_view ad_type,
                    const AdRevenueInfo& adInfo, const std::vector<std::string_view>& direct, std::string_view tracked,
                    bool valueIsRevenue);
    void PercentileEvents(double revenue);
    void SendDirect(std::string_view name, double value, std::string_view adType, bool withAdType);
    void FireLtv(int index);
    engine::Task RefreshThresholdsRoutine();
};

}  // namespace services
