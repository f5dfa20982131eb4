/*
 * Checks what the desktop analytics, attribution and crash services write to disk. Calls go in
 * through Platform, or through a service built on the spot to act as a later run, and the JSON
 * lines they leave under the fixture's directory are read back. Tests about content mostly use
 * EventLines. Those about the moment a line reaches the disk open the file themselves, because
 * lines wait in memory until the frame ends, the engine pauses or it quits.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

#include "PlatformFixture.h"

namespace engine {
namespace {

// A file that cannot be opened gives an empty string, not an error.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST_F(PlatformTest, AnalyticsEventIsWrittenToTheEventsFileWithItsTypes) {
    // One parameter of each type: text, real and whole number. Each must keep its type in the JSON
    // instead of turning into text.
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
    // The id is never there at once; the caller has to wait for the result to finish.
    EXPECT_FALSE(id->IsDone());
    Run(0.2f);
    ASSERT_TRUE(id->Succeeded());
    EXPECT_FALSE(id->Value().empty());
    // A later run: a service of its own, polled by hand.
    DesktopEventAnalytics reopened;
    auto again = reopened.GetAppInstanceId();
    Run(0.2f);
    // This service is not installed in Platform, so Run moves the time on but does not poll it.
    reopened.Poll();
    ASSERT_TRUE(again->Succeeded());
    EXPECT_EQ(again->Value(), id->Value());
}

TEST_F(PlatformTest, BehaviourAnalyticsMergesSuperPropertiesAndKeepsFirstEventsAcrossRuns) {
    {
        // The inner block ends this service's life before the next one is built, which stands for
        // closing and restarting the app.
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
        // Asked for twice in this run and once more in the next, the event must still give a
        // single line.
        analytics.TrackFirst("device_active");
        Properties once;
        once.Assign("first_open", std::string("03/07/2024"));
        analytics.UserSetOnce(once);
    }
    DesktopBehaviourAnalytics reopened;
    // This service is given no super properties, so any found on its events were kept from the run
    // before.
    reopened.TrackFirst("device_active");
    Properties once;
    once.Assign("first_open", std::string("03/08/2024"));
    // The value differs from the first run's, but the property has already been set once, so no
    // line is written.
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
    // The event's own 1 replaces the super property's 4096 for this event only; the next run's
    // event has 4096 again.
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
    // Capturing starts before the key is handed over, so the log lines of Start are searched too.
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
    // Four calls, four lines: the additional data, the start, the event and the revenue, which
    // puts the last two at 2 and 3.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[2]["values"]["ad_type"], "REWARDED");
    EXPECT_EQ(lines[3]["kind"], "ad_revenue");
    EXPECT_EQ(lines[3]["revenue"].get<double>(), 0.013);
    EXPECT_EQ(lines[3]["currency"], "USD");
    // The raw text is searched rather than chosen fields, so the key would be found wherever it
    // was written.
    EXPECT_EQ(ReadAll(dir / "platform" / "events.jsonl").find("secret-dev-key"), std::string::npos);
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find("secret-dev-key"), std::string::npos);
}

TEST_F(PlatformTest, CrashReportCarriesBreadcrumbsKeysAndUser) {
    auto& crashes = Use<DesktopCrashReporter>(Platform::SetCrashReporter);
    Platform::CrashReporter().SetUserId("player-1");
    Platform::CrashReporter().SetCustomKey("song", "42");
    // Six more than a report keeps. Of steps 0 to 69 the oldest six are dropped, and the 64 left
    // begin with "step 6".
    for (int i = 0; i < 70; ++i) Platform::CrashReporter().Log("step " + std::to_string(i));
    Platform::CrashReporter().RecordException("std::runtime_error", "table missing");
    EXPECT_EQ(crashes.Reports(), 1);
    std::ifstream in(dir / "platform" / "crash-reports.jsonl");
    std::string text;
    // Each report is one line of JSON, so the first line is the whole report.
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

namespace engine {
namespace {

// The events file is written at the end of each frame: a process killed in the middle of a frame
// loses that frame's lines and no others, and leaves no half line behind.
TEST_F(PlatformTest, AKilledRunLosesAtMostTheLinesOfItsLastFrame) {
    constexpr int kFrames = 5;
    constexpr int kPerFrame = 3;
    // The child gets a copy of the fixture, including its directory, so it writes to the file the
    // parent reads afterwards.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        for (int frame = 0; frame < kFrames; ++frame) {
            for (int i = 0; i < kPerFrame; ++i) Platform::EventAnalytics().LogEvent("tap_" + std::to_string(frame));
            // The end of the step is where the frame's three lines are written.
            engine.Step(0.02f);
        }
        // No step follows, so this line is still in memory when the process dies.
        Platform::EventAnalytics().LogEvent("lost_with_the_frame");
        // This signal cannot be caught, so no destructor or exit handler gets a chance to write
        // the waiting line.
        raise(SIGKILL);
        // Reached only if the signal could not be raised. It ends the child without going on into
        // the test framework, and the parent then fails on the check for a signal.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));

    std::ifstream in(dir / "platform" / "events.jsonl");
    std::vector<std::string> names;
    for (std::string line; std::getline(in, line);) {
        // Parsing without exceptions turns a half-written line into a discarded value, which the
        // next check reports together with its text.
        const nlohmann::json doc = nlohmann::json::parse(line, nullptr, false);
        ASSERT_FALSE(doc.is_discarded()) << line;
        names.push_back(doc["name"].get<std::string>());
    }
    // 5 frames of 3 events give 15 lines, ending with "tap_4"; the event after the last step must
    // be missing.
    ASSERT_EQ(names.size(), static_cast<std::size_t>(kFrames * kPerFrame));
    EXPECT_EQ(names.front(), "tap_0");
    EXPECT_EQ(names.back(), "tap_" + std::to_string(kFrames - 1));
}

// Lines are written without the JSON library's document: every text and number still reads back
// as it was given.
TEST_F(PlatformTest, EventLinesReadBackAsGiven) {
    // Covers characters that JSON must escape, a control character among them, and UTF-8 text of
    // several bytes per character.
    const std::vector<std::string> names = {"plain", "quote \" and \\ slash", "line\nbreak\ttab\x01",
                                            "Привет", "مرحبا", "emoji \xF0\x9F\x8E\xB5"};
    for (const std::string& name : names) {
        // The 2.0 has to be written so that it reads back as a real number and not as the integer
        // 2.
        Platform::EventAnalytics().LogEvent(name, {{"text", name}, {"int", std::int64_t{-42}}, {"real", 0.1},
                                                   {"whole", 2.0}});
    }
    // The byte before the space opens a two-byte sequence that never continues. It is replaced by
    // U+FFFD, and the text around it stays.
    Platform::EventAnalytics().LogEvent("bad \xC3 byte");
    const auto lines = EventLines();
    ASSERT_EQ(lines.size(), names.size() + 1);
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(lines[i]["name"], names[i]);
        EXPECT_EQ(lines[i]["params"]["text"], names[i]);
        EXPECT_EQ(lines[i]["params"]["int"].get<std::int64_t>(), -42);
        EXPECT_EQ(lines[i]["params"]["real"].get<double>(), 0.1);
        EXPECT_TRUE(lines[i]["params"]["whole"].is_number_float());
    }
    EXPECT_EQ(lines.back()["name"], "bad \xEF\xBF\xBD byte") << "a byte that is not UTF-8 is replaced";
}

// Pause and quit write the lines of the frame in progress at once.
TEST_F(PlatformTest, PauseAndQuitWriteTheWaitingLines) {
    // Reads the file as it is on disk at that moment. A file that does not exist yet counts as 0
    // lines.
    auto lines = [&] {
        std::ifstream in(dir / "platform" / "events.jsonl");
        int n = 0;
        for (std::string line; std::getline(in, line);) ++n;
        return n;
    };
    Platform::EventAnalytics().LogEvent("before_pause");
    EXPECT_EQ(lines(), 0) << "a line waits for the end of its frame";
    // No step is run in this test, so the line can only have been written by the pause itself.
    engine.SetPaused(true);
    EXPECT_EQ(lines(), 1);
    engine.SetPaused(false);
    Platform::EventAnalytics().LogEvent("before_quit");
    engine.Quit();
    // The total of 2 shows that quitting added the second line and did not write the first one
    // again.
    EXPECT_EQ(lines(), 2);
}

}  // namespace
}  // namespace engine
