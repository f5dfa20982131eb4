// Advert revenue reporting: the single-precision levels, impression factors and abnormal limits,
// country percentiles across days, lifetime thresholds, saved numbers and threshold documents.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/net/WebRequests.h"
#include "engine/platform/Platform.h"
#include "engine/store/Prefs.h"
#include "src/app/GameHelper.h"
#include "src/data/GameState.h"
#include "src/data/SavedValues.h"
#include "src/services/AdRevenueReporter.h"
#include "src/services/AnalyticDataHelper.h"
#include "src/services/CloudServiceStarter.h"
#include "src/services/ServiceStrings.h"
#include "tests/src/core/TestWorld.h"
#include "tests/src/services/EventsFile.h"

namespace services {
namespace {

// An event as read back from the events file; the value is -1 when the line carries no numeric
// one.
struct Sent {
    std::string name;
    double value;
};

// Each test calls the reporter directly and then reads back what reached three services: Direct
// for event analytics, Tracked for behaviour analytics and Named for attribution. The events
// accumulate during a test, so later checks look at the end of a list or compare sizes.
class AdRevenueReporterTest : public ::testing::Test {
protected:
    void SetUp() override {
        AnalyticDataHelper::OpenTrack = true;
        app::GameHelper::ResetRunState();
        // This country selects the thresholds used for the percentile events, which is why a later
        // test erases "US" to switch them off.
        data::GameState::CountryCodeByIp = "US";
        CloudServiceStarter::Obtain().cloudStatus = CloudServiceStatus::READY;
        reporter = AdRevenueReporter::Instance();
        // Tests clear, erase and replace this map, so each one starts from the built-in thresholds
        // and a zero sum.
        reporter->countryThresholds = AdRevenueReporter::BuiltInThresholds();
        reporter->AdRevenueAddNum = 0.0;
    }
    void TearDown() override {
        data::GameState::CountryCodeByIp = std::string();
        AnalyticDataHelper::ResetRunState();
    }
    // Direct events (the event analytics service) and their values, since `from` lines.
    static std::vector<Sent> Direct() { return Lines("event-analytics"); }
    static std::vector<Sent> Tracked() { return Lines("behaviour-analytics"); }
    static std::vector<Sent> Named() { return Lines("attribution"); }
    static std::vector<std::string> Names(const std::vector<Sent>& sent) {
        std::vector<std::string> names;
        for (const Sent& s : sent) names.push_back(s.name);
        return names;
    }
    static std::vector<Sent> Lines(const std::string& service) {
        std::vector<Sent> out;
        for (const auto& line : testing::EventLines(service)) {
            // Other kinds of line, such as the attribution service's ad_revenue records, are
            // passed over, so the lists hold named events only.
            if (line["kind"] != "event" && line["kind"] != "track") continue;
            double value = -1.0;
            // The services nest their numbers under different field names, so all three are tried
            // and one reader serves them all.
            for (const char* field : {"parameters", "properties", "values"}) {
                if (!line.contains(field)) continue;
                const auto& p = line[field];
                // Only a JSON number is taken. A value written as text, such as "6", leaves -1, so
                // the impression factor test reads its texts from the raw lines.
                if (p.is_object() && p.contains("value") && p["value"].is_number()) value = p["value"].get<double>();
            }
            out.push_back({line["name"].get<std::string>(), value});
        }
        return out;
    }

    core::testing::TestWorld world;
    AdRevenueReporter* reporter = nullptr;
};

TEST_F(AdRevenueReporterTest, LevelSumsPassTheirSinglePrecisionLevels) {
    // One row runs a list of impressions through one level: op is the reporter method, key its
    // saved pending sum, direct the events expected at event analytics, and left what the sum
    // should hold afterwards, 0 once the level has been passed or the sum was abnormal.
    struct Case {
        void (AdRevenueReporter::*op)(double);
        std::string_view key;
        std::vector<double> impressions;
        std::vector<std::string> direct;
        double left;
    };
    const std::string e01(str::kEventRevenue01), e005(str::kEventRevenue005), e001(str::kEventRevenue001),
        e0001(str::kEventRevenue0001);
    const std::vector<Case> cases = {
        // 0.05 + 0.05 is not above 0.10000000149011612.
        {&AdRevenueReporter::ImpressionSuccessRevenue01Event, str::kKeyPendingRevenue01, {0.05, 0.05}, {}, 0.1},
        {&AdRevenueReporter::ImpressionSuccessRevenue01Event, str::kKeyPendingRevenue01, {0.05, 0.05, 0.001}, {e01}, 0},
        {&AdRevenueReporter::ImpressionSuccessRevenue005Event, str::kKeyPendingRevenue005, {0.025, 0.025}, {}, 0.05},
        {&AdRevenueReporter::ImpressionSuccessRevenue005Event, str::kKeyPendingRevenue005, {0.03, 0.03}, {e005}, 0},
        // At the level passes for 0.01 (0.009999999776482582) ...
        {&AdRevenueReporter::ImpressionSuccessRevenue001Event,
         str::kKeyPendingRevenue001,
         {0.01},
         {e001, std::string(str::kEventRevenue001Twin08), std::string(str::kEventRevenue001Twin09)},
         0},
        // ... but 0.001 is below 0.0010000000474974513.
        {&AdRevenueReporter::ImpressionSuccessRevenue0001Event,
         str::kKeyPendingRevenue0001,
         {0.0005, 0.0005},
         {},
         0.001},
        {&AdRevenueReporter::ImpressionSuccessRevenue0001Event, str::kKeyPendingRevenue0001, {0.0011}, {e0001}, 0},
        // 4 or more is abnormal: reset without the level event.
        {&AdRevenueReporter::ImpressionSuccessRevenue01Event, str::kKeyPendingRevenue01, {4.5}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.key << " after " << c.impressions.size());
        // Rows share keys, so the pending sum is removed first. The first row leaves 0.1; with
        // that still saved, the second row would pass the level on its first 0.05, at 0.15, and
        // not on its third impression.
        engine::Prefs::DeleteKey(c.key);
        // Remembers how many events earlier rows have left, so only those sent by this row are
        // compared.
        const std::size_t before = Direct().size();
        AdRevenueReporter& target = *reporter;
        for (double r : c.impressions) (target.*c.op)(r);
        const std::vector<Sent> all = Direct();
        const std::vector<Sent> sent(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
        EXPECT_EQ(Names(sent), c.direct);
        // The tolerance absorbs double rounding in the repeated additions; the single-precision
        // effect under test is far larger, about 1.5e-9 for the 0.1 level.
        EXPECT_NEAR(AdRevenueReporter::ReadSaved(c.key, false), c.left, 1e-12);
    }
    // The 0.01 family: its twins carry 0.8 and 0.9 of the sum, and go to tracking too.
    const std::vector<Sent> tracked = Tracked();
    ASSERT_GE(tracked.size(), 3u);
    std::vector<double> twins;
    for (const Sent& s : tracked) {
        // The twins' names begin with the name of the 0.01 event, so the prefix finds all three:
        // the event itself at index 0, then 0.8 of the sum (0.008) and 0.9 of it (0.009).
        if (s.name.rfind(str::kEventRevenue001, 0) == 0) twins.push_back(s.value);
    }
    EXPECT_EQ(twins.size(), 3u);
    EXPECT_DOUBLE_EQ(twins[1], 0.01 * 0.8);
    EXPECT_DOUBLE_EQ(twins[2], 0.01 * 0.9);
    // The last row, with its 4.5, is the abnormal one, so its event closes the tracked list.
    EXPECT_EQ(Names(Tracked()).back(), str::kEventRevenueAbnormal);
}

TEST_F(AdRevenueReporterTest, DirectEventsOnlyWhenTheCloudIsReady) {
    CloudServiceStarter::Obtain().cloudStatus = CloudServiceStatus::INIT;
    // Both amounts lie above their levels (0.2 over 0.1 and 0.02 over 0.01), so only the cloud
    // status can hold the direct events back.
    reporter->ImpressionSuccessRevenue01Event(0.2);
    reporter->ImpressionSuccessRevenue001Event(0.02);
    EXPECT_TRUE(Direct().empty());
    // The sums reset all the same, and the 0.01 family still tracks.
    EXPECT_DOUBLE_EQ(AdRevenueReporter::ReadSaved(str::kKeyPendingRevenue01, false), 0.0);
    // The three are the 0.01 event and its two twins; the 0.1 level sends nothing to tracking.
    EXPECT_EQ(Names(Tracked()).size(), 3u);
}

TEST_F(AdRevenueReporterTest, ImpressionFactorsAndAbnormalLimits) {
    // With no thresholds for any country, percentile events stay out of this test.
    reporter->countryThresholds.clear();
    const AdRevenueInfo info{"INTER", 1.2, "Net", "unit-1"};
    // The same 1.2 goes through three methods. Unscaled it is over the limit and is only tracked
    // as abnormal, while the other two multiply it by 5 and 10 and send 6 and 12 as normal
    // impressions.
    reporter->ImpressionSuccessEvent(1.2, "INTER", info);
    reporter->ImpressionSuccessEvent_5(1.2, "INTER", info);
    reporter->ImpressionSuccessEvent_10(1.2, "INTER", info);
    EXPECT_EQ(Names(Direct()), (std::vector<std::string>{std::string(str::kEventImpression5),
                                                         std::string(str::kEventImpression10)}));
    const auto lines = testing::EventLines("behaviour-analytics");
    std::vector<std::string> tracked;
    std::vector<std::string> values;
    for (const auto& line : lines) {
        if (line["kind"] != "track") continue;
        tracked.push_back(line["name"].get<std::string>());
        // The scaled values are written as text, so they are collected as strings; the abnormal
        // event adds none, which leaves two values for three tracked events.
        if (line["properties"].contains("value") && line["properties"]["value"].is_string()) {
            values.push_back(line["properties"]["value"].get<std::string>());
        }
    }
    EXPECT_EQ(tracked, (std::vector<std::string>{std::string(str::kEventRevenueAbnormal),
                                                 std::string(str::kEventImpression5),
                                                 std::string(str::kEventImpression10)}));
    EXPECT_EQ(values, (std::vector<std::string>{"6", "12"}));

    // Below the limit the impression goes both ways, its value as the record's revenue text.
    const AdRevenueInfo small{"INTER", 0.1, "Net", "unit-1"};
    reporter->ImpressionSuccessEvent(0.1, "INTER", small);
    const std::vector<Sent> direct = Direct();
    // An accepted impression sends two direct events, so the pair is read from the end, after the
    // two left by the scaled calls.
    EXPECT_EQ(direct[direct.size() - 2].name, str::kEventImpression);
    EXPECT_EQ(direct.back().name, str::kEventImpressionSecond);
}

TEST_F(AdRevenueReporterTest, CountryPercentilesAcrossADayChangeAndARestart) {
    // The record's own revenue is 0, so the sums below can only come from the first argument of
    // each call.
    const AdRevenueInfo info{"INTER", 0.0, "Net", "unit-1"};
    auto percentiles = [] {
        std::vector<std::string> names;
        for (const Sent& s : Named()) {
            if (s.name.find(str::kEventPercentileSuffix) != std::string::npos) names.push_back(s.name);
        }
        return names;
    };
    const std::string day(str::kEventPercentileDayPrefix), once(str::kEventPercentileOncePrefix),
        suffix(str::kEventPercentileSuffix);
    // The day's sum goes 0.05, 0.13, 0.33. The first amount reaches no threshold; by the third,
    // the 50 and 40 marks have been passed, each reported once for the day and once for good.
    reporter->ImpressionSuccessEvent(0.05, "INTER", info);
    EXPECT_TRUE(percentiles().empty());
    reporter->ImpressionSuccessEvent(0.08, "INTER", info);
    reporter->ImpressionSuccessEvent(0.2, "INTER", info);
    EXPECT_EQ(percentiles(), (std::vector<std::string>{day + "50" + suffix, once + "50" + suffix, day + "40" + suffix,
                                                       once + "40" + suffix}));
    // A restart keeps the day's sums; the next day starts the daily list again at 50 while the
    // once-only list stays silent.
    engine::Prefs::Save();
    // 86400 seconds is one whole day, so the date changes while the time of day stays the same.
    world.Clock().Advance(86400.0);
    reporter->ImpressionSuccessEvent(0.1, "INTER", info);
    const std::vector<std::string> after = percentiles();
    // Four events came from the first day and one from the second: the new day's sum of 0.1
    // reaches the 50 mark again, but only the daily event is repeated.
    EXPECT_EQ(after.size(), 5u);
    EXPECT_EQ(after.back(), day + "50" + suffix);

    // No thresholds for the country: impressions only.
    reporter->countryThresholds.erase("US");
    reporter->ImpressionSuccessEvent(0.5, "INTER", info);
    EXPECT_EQ(percentiles().size(), 5u);
}

TEST_F(AdRevenueReporterTest, LifetimeEventsAndTheBlockingQuirk) {
    // Collects the lifetime events sent so far in the test, in order, so the checks work with
    // running totals.
    auto fired = [] {
        std::vector<std::string> names;
        for (const Sent& s : Named()) {
            if (s.name.rfind("ltv_", 0) == 0) names.push_back(s.name);
        }
        return names;
    };
    const auto& keys = AdRevenueReporter::ltvEventKeys();
    reporter->ImpressSuccessAdRevenue(0.37);
    // A first impression of 0.37 sends the event for the level reached, index 5, before the lower
    // ones, 0 to 4. The order matters to the check, since the reached event comes first and the
    // missed ones follow from the bottom up.
    EXPECT_EQ(fired(), (std::vector<std::string>{std::string(keys[5]), std::string(keys[0]), std::string(keys[1]),
                                                 std::string(keys[2]), std::string(keys[3]), std::string(keys[4])}));
    // The total is now 0.42, one level further. The lower events have all been sent, so only index
    // 6 is added.
    reporter->ImpressSuccessAdRevenue(0.05);
    EXPECT_EQ(fired().size(), 7u);
    EXPECT_EQ(fired().back(), keys[6]);
    // Still within 0.4: the reached event has fired, so nothing does.
    reporter->ImpressSuccessAdRevenue(0.01);
    EXPECT_EQ(fired().size(), 7u);
    // A jump to 1.5 fires the 1.5 event, then every earlier one not yet fired.
    reporter->ImpressSuccessAdRevenue(1.1);
    const std::vector<std::string> all = fired();
    // The total is about 1.53. Index 21 is sent first, then 7 to 20, which is 15 events on top of
    // the 7 already there.
    ASSERT_EQ(all.size(), 22u);
    EXPECT_EQ(all[7], keys[21]);
    EXPECT_EQ(all[8], keys[7]);
}

TEST_F(AdRevenueReporterTest, SavedNumbersInTheCommaStyle) {
    // The invariant sums read a comma as the point; OnceDayRevenue is read in the process's
    // format only, so a comma text counts as 0.
    engine::Prefs::SetString(str::kKeyDayRevenue, "0,05");
    engine::Prefs::SetString(str::kKeyOnceDayRevenue, "0,05");
    const engine::DateTime today = data::Now();
    // The saved dates must be today's; with another date the reporter would start a new day and
    // the comma texts would not be added to.
    engine::Prefs::SetString(str::kKeyDayRevenueDate, today.ToShortDateString());
    engine::Prefs::SetString(str::kKeyOnceRevenueDate, today.ToShortDateString());
    engine::LogCapture log;
    reporter->ImpressionSuccessEvent(0.03, "INTER", AdRevenueInfo{"INTER", 0.03, "Net", "u"});
    // "0,05" was read as 0.05, and 0.03 was added. The other sum, checked next, started from 0 and
    // so holds just 0.03.
    EXPECT_NEAR(AdRevenueReporter::ReadSaved(str::kKeyDayRevenue, false), 0.08, 1e-12);
    EXPECT_EQ(engine::Prefs::GetString(str::kKeyOnceDayRevenue), "0.03");
    // The text that could not be read is reported in the log under its key.
    EXPECT_TRUE(log.Contains(str::kKeyOnceDayRevenue));
    EXPECT_DOUBLE_EQ(AdRevenueReporter::ReadSaved("missing", false), 0.0);
}

TEST_F(AdRevenueReporterTest, ThresholdDocuments) {
    struct Case {
        const char* name;
        const char* text;
        bool accepted;
    };
    // One unusable entry makes the whole document unacceptable: a list of four numbers, a bare
    // number in place of a list, or a 1 that JSON reads as an integer among decimals.
    const Case cases[] = {
        {"good", R"({"US": [0.5, 0.4, 0.3, 0.2, 0.1], "DE": [0.05, 0.04, 0.03, 0.02, 0.01]})", true},
        {"short", R"({"US": [0.5, 0.4, 0.3, 0.2]})", false},
        {"a number without a point", R"({"US": [0.5, 0.4, 0.3, 0.2, 1]})", false},
        {"a non-array", R"({"US": 0.5})", false},
        {"not an object", R"([0.5, 0.4])", false},
        {"not JSON", "<html>", false},
    };
    for (const Case& c : cases) {
        const std::optional<AdRevenueReporter::ThresholdMap> parsed = AdRevenueReporter::ParseThresholds(c.text);
        EXPECT_EQ(parsed.has_value(), c.accepted) << c.name;
    }
    EXPECT_EQ(AdRevenueReporter::ParseThresholds(cases[0].text)->at("DE")[4], 0.01);

    // Loading: a bad saved document leaves the map in use; a good download replaces it and is
    // saved; a bad download changes nothing.
    world.Engine().AddSystem(engine::FrameSlot::WebPolling, "web requests", [] { engine::WebRequests::Poll(); });
    const std::filesystem::path file = world.Root() / "thresholds.json";
    // Replaces the served file as a whole; the temporary stream is closed at the end of the
    // statement, so a request made afterwards reads complete text.
    auto serve = [&](const std::string& text) { std::ofstream(file, std::ios::binary) << text; };
    engine::Platform::SetSetting(std::string(str::kSettingThresholdUrl), "file://" + file.string());
    // The saved text and the served one are bad in different ways, so the checks can tell that the
    // failed download did not overwrite what was saved.
    engine::Prefs::SetString(str::kKeyRevenueThresholds, cases[1].text);
    serve(cases[2].text);
    reporter->LoadThresholds();
    world.Step(10);
    EXPECT_EQ(reporter->countryThresholds, AdRevenueReporter::BuiltInThresholds());
    EXPECT_EQ(engine::Prefs::GetString(str::kKeyRevenueThresholds), cases[1].text);
    serve(cases[0].text);
    reporter->LoadThresholds();
    world.Step(10);
    // The good document has two countries and the built-in map three, so the size alone shows that
    // the map was replaced and not merged.
    EXPECT_EQ(reporter->countryThresholds.size(), 2u);
    EXPECT_EQ(engine::Prefs::GetString(str::kKeyRevenueThresholds), cases[0].text);
    // Nothing is expected to listen on this local port, so the request itself fails, unlike the
    // earlier case of a download that arrives with bad contents. The two countries and the saved
    // text have to survive it.
    engine::Platform::SetSetting(std::string(str::kSettingThresholdUrl), "http://127.0.0.1:1/thresholds.json");
    reporter->LoadThresholds();
    world.Step(30);
    EXPECT_EQ(reporter->countryThresholds.size(), 2u);
    EXPECT_EQ(engine::Prefs::GetString(str::kKeyRevenueThresholds), cases[0].text);
    engine::WebRequests::Shutdown();

    // The shipped document: three countries of five decimals, highest first.
    engine::Prefs::DeleteKey(str::kKeyRevenueThresholds);
    std::ifstream shipped(std::filesystem::path(GAME_SOURCE_DIR) / "resources/Config/AdRevenueThresholds.json");
    // The parentheses around the first iterator matter: without them the line would declare a
    // function instead of building a string.
    const std::string text((std::istreambuf_iterator<char>(shipped)), std::istreambuf_iterator<char>());
    EXPECT_EQ(AdRevenueReporter::ParseThresholds(text), AdRevenueReporter::BuiltInThresholds());
}

}  // namespace
}  // namespace services
