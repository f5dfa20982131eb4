#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "PlatformFixture.h"

namespace engine {
namespace {

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST_F(PlatformTest, AnalyticsEventIsWrittenToTheEventsFileWithItsTypes) {
    Platform::EventAnalytics().LogEvent("adv_show", {{"placement", std::string("revive")},
                                                     {IEventAnalytics::kParameterValue, 0.02},
                                                     {"count", std::int64_t{3}}});
    Platform::EventAnalytics().SetUserProperty("lv", "12");

    const auto lines = EventLines();
    ASSERT_EQ(lines.size(), 2u);
    const nlohmann::json& event = lines[0];
    EXPECT_EQ(event["service"], "event-analytics");
    EXPECT_EQ(event["kind"], "event");
    EXPECT_EQ(event["name"], "adv_show");
    EXPECT_EQ(event["params"]["placement"], "revive");
    EXPECT_TRUE(event["params"]["value"].is_number_float());
    EXPECT_EQ(event["params"]["value"].get<double>(), 0.02);
    EXPECT_TRUE(event["params"]["count"].is_number_integer());
    // UTC on the engine clock, which has not moved yet.
    const DateTime utc = DateTime::FromUnixSecondsUtc(DateTime(2024, 3, 7, 11, 59).ToUnixSeconds());
    EXPECT_EQ(event["time"], utc.ToString("yyyy-MM-ddTHH:mm:ss") + ".000Z");
    EXPECT_EQ(lines[1]["kind"], "user_property");
    EXPECT_EQ(lines[1]["name"], "lv");
    EXPECT_EQ(lines[1]["value"], "12");
}

TEST_F(PlatformTest, EventAnalyticsInstanceIdArrivesLaterAndIsKept) {
    auto id = Platform::EventAnalytics().GetAppInstanceId();
    EXPECT_FALSE(id->IsDone());
    Run(0.2f);
    ASSERT_TRUE(id->Succeeded());
    EXPECT_FALSE(id->Value().empty());
    // A later run: a service of its own, polled by hand.
    DesktopEventAnalytics reopened;
    auto again = reopened.GetAppInstanceId();
    Run(0.2f);
    reopened.Poll();
    ASSERT_TRUE(again->Succeeded());
    EXPECT_EQ(again->Value(), id->Value());
}

TEST_F(PlatformTest, BehaviourAnalyticsMergesSuperPropertiesAndKeepsFirstEventsAcrossRuns) {
    {
        DesktopBehaviourAnalytics analytics;
        analytics.Initialize("app");
        Properties super;
        super.Assign("device_type", std::string("Phone"));
        super.Assign("ram", std::int32_t{4096});
        analytics.SetSuperProperties(super);
        Properties own;
        own.Assign("is_first", true);
        own.Assign("ram", std::int32_t{1});  // the event's own value wins
        analytics.Track("game_start", own);
        analytics.TrackFirst("device_active");
        analytics.TrackFirst("device_active");
        Properties once;
        once.Assign("first_open", std::string("03/07/2024"));
        analytics.UserSetOnce(once);
    }
    DesktopBehaviourAnalytics reopened;
    reopened.TrackFirst("device_active");
    Properties once;
    once.Assign("first_open", std::string("03/08/2024"));
    reopened.UserSetOnce(once);
    reopened.Track("return");

    std::vector<nlohmann::json> tracked;
    int first = 0, setOnce = 0;
    for (const auto& line : EventLines()) {
        if (line["service"] != "behaviour-analytics") continue;
        if (line["kind"] == "track") tracked.push_back(line);
        first += line["kind"] == "track_first" ? 1 : 0;
        setOnce += line["kind"] == "user_set_once" ? 1 : 0;
    }
    EXPECT_EQ(first, 1) << "a first-time event is sent once per device";
    EXPECT_EQ(setOnce, 1);
    ASSERT_EQ(tracked.size(), 2u);
    EXPECT_EQ(tracked[0]["properties"]["ram"], 1);
    EXPECT_EQ(tracked[0]["properties"]["device_type"], "Phone");
    EXPECT_EQ(tracked[0]["properties"]["is_first"], true);
    EXPECT_EQ(tracked[1]["properties"]["device_type"], "Phone") << "super properties are kept across runs";
    EXPECT_EQ(tracked[1]["properties"]["ram"], 4096);
    EXPECT_EQ(tracked[0]["distinctId"], tracked[1]["distinctId"]);
    // The kept super properties come back in the order they were set.
    EXPECT_EQ(tracked[1]["properties"].begin().key(), "device_type");
}

TEST_F(PlatformTest, AttributionRecordsEventsAndRevenueButNeverItsKey) {
    Platform::SetSetting(IAttribution::kDevKeySetting, "secret-dev-key");
    LogCapture log;
    TextValues data;
    data.Assign("distinct_id", "d-1");
    Platform::Attribution().SetAdditionalData(data);
    Platform::Attribution().Start(Platform::Setting(IAttribution::kDevKeySetting));
    TextValues values;
    values.Assign("ad_type", "REWARDED");
    Platform::Attribution().LogEvent("adi_show_success", values);
    TextValues extra;
    extra.Assign("country_code", "US");
    Platform::Attribution().LogAdRevenue("network-a", "mediation", "USD", 0.013, extra);

    const auto lines = EventLines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[2]["values"]["ad_type"], "REWARDED");
    EXPECT_EQ(lines[3]["kind"], "ad_revenue");
    EXPECT_EQ(lines[3]["revenue"].get<double>(), 0.013);
    EXPECT_EQ(lines[3]["currency"], "USD");
    EXPECT_EQ(ReadAll(dir / "platform" / "events.jsonl").find("secret-dev-key"), std::string::npos);
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find("secret-dev-key"), std::string::npos);
}

TEST_F(PlatformTest, CrashReportCarriesBreadcrumbsKeysAndUser) {
    auto& crashes = Use<DesktopCrashReporter>(Platform::SetCrashReporter);
    Platform::CrashReporter().SetUserId("player-1");
    Platform::CrashReporter().SetCustomKey("song", "42");
    for (int i = 0; i < 70; ++i) Platform::CrashReporter().Log("step " + std::to_string(i));
    Platform::CrashReporter().RecordException("std::runtime_error", "table missing");
    EXPECT_EQ(crashes.Reports(), 1);
    std::ifstream in(dir / "platform" / "crash-reports.jsonl");
    std::string text;
    std::getline(in, text);
    const auto report = nlohmann::json::parse(text);
    EXPECT_EQ(report["type"], "std::runtime_error");
    EXPECT_EQ(report["userId"], "player-1");
    EXPECT_EQ(report["keys"]["song"], "42");
    ASSERT_EQ(report["breadcrumbs"].size(), 64u);
    EXPECT_EQ(report["breadcrumbs"][0], "step 6");
}

}  // namespace
}  // namespace engine
