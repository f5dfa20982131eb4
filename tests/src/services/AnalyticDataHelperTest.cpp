/*
 * Checks which events reach behaviour analytics and event analytics by reading back the lines that
 * each call leaves in the events file. Tests that start the tracker or create the report singleton
 * may leave lines of their own, so several tests note the line count first and drop that many from
 * the front before comparing. What is sent depends on the saved tracking state, the reporting
 * country and counters that survive a restart. The form factor test stands apart: it checks a
 * plain calculation and reads no events.
 */
#include "src/services/AnalyticDataHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/store/Prefs.h"
#include "src/data/GameState.h"
#include "src/data/SongData.h"
#include "src/services/CloudServiceStarter.h"
#include "src/services/DeviceTypeHelper.h"
#include "src/services/GameReport.h"
#include "src/services/ItemEventReporter.h"
#include "src/services/ServiceStrings.h"
#include "tests/src/core/TestWorld.h"
#include "tests/src/services/EventsFile.h"

namespace services {
namespace {

using testing::EventLines;

// Keeps file order and repeats, so comparing the result checks the order and number of events as
// well as their names.
std::vector<std::string> Names(const std::vector<nlohmann::ordered_json>& lines) {
    std::vector<std::string> names;
    for (const auto& line : lines) names.push_back(line["name"].get<std::string>());
    return names;
}

class AnalyticDataHelperTest : public ::testing::Test {
protected:
    // The world is a member of the fixture, so it already exists when SetUp runs and still exists
    // during TearDown. Both resets are needed because the tracker's state is static and would
    // carry over between tests.
    void SetUp() override { AnalyticDataHelper::ResetRunState(); }
    void TearDown() override { AnalyticDataHelper::ResetRunState(); }

    // The tracker as the start-up template carries it, activated as the start-up does.
    void StartTracker(bool defaultOpen) {
        engine::GameObject* object = engine::GameObject::Create("Tracker");
        // The object stays inactive until DefaultOpen is set, so activation finds the value the
        // test asked for.
        object->SetActive(false);
        object->AddComponent<AnalyticDataHelper>()->DefaultOpen = defaultOpen;
        object->SetActive(true);
        world.Step();
    }

    core::testing::TestWorld world;
};

// A Pad needs both a diagonal above 6.5 inches and a long side less than twice the short one. For
// example, 1170x585 at 200 dpi has a diagonal of about 6.54 inches, which is over the limit, but
// its aspect of exactly 2 still makes it a Phone.
TEST_F(AnalyticDataHelperTest, TheFormFactorFollowsTheDiagonalAndTheAspect) {
    struct Case {
        int width;
        int height;
        float dpi;
        DeviceFormFactor expected;
    };
    const Case cases[] = {
        {1080, 1920, 440.0f, DeviceFormFactor::Phone},  // 5.0 inches
        {1536, 2048, 264.0f, DeviceFormFactor::Pad},    // 9.7 inches, aspect 1
        {1300, 2600, 200.0f, DeviceFormFactor::Phone},  // 14.5 inches, aspect exactly 2
        {1301, 2600, 200.0f, DeviceFormFactor::Pad},    // aspect just below 2
        {650, 0, 100.0f, DeviceFormFactor::Phone},      // 6.5 inches exactly (a degenerate side)
        {1170, 585, 200.0f, DeviceFormFactor::Phone},   // landscape, aspect 2
        {1200, 900, 180.0f, DeviceFormFactor::Pad},     // 8.3 inches, aspect 1
        {1170, 900, 230.0f, DeviceFormFactor::Phone},   // 6.42 inches
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DeviceTypeHelper::GetDeviceType(c.width, c.height, c.dpi), c.expected)
            << c.width << "x" << c.height << " at " << c.dpi;
    }
}

// With no saved state, the first start stores DefaultOpen, here 0. The calls that follow cover
// events, a user property, a pause with its return, and a report from another class, since each of
// these roads must respect the switch.
TEST_F(AnalyticDataHelperTest, TrackingSavedOffSendsNothingToBehaviourAnalytics) {
    StartTracker(false);
    EXPECT_EQ(engine::Prefs::GetInt(str::kKeyTrackState, -1), 0) << "the first start saves the default";
    AnalyticDataHelper::SongFail(3, 12.5f);
    AnalyticDataHelper::SetPageShow("shop", nullptr, 0);
    AnalyticDataHelper::Track("anything");
    AnalyticDataHelper::SetUserProperty(UserPropertyType::lv, std::int32_t{3});
    world.Engine().SetPaused(true);
    world.Engine().SetPaused(false);
    ItemEventReporter::Instance().ClickPrepareSkinPage();
    EXPECT_TRUE(EventLines("behaviour-analytics").empty());

    // The saved state wins over a later default.
    AnalyticDataHelper::ResetRunState();
    StartTracker(true);
    EXPECT_FALSE(AnalyticDataHelper::OpenTrack);
    EXPECT_TRUE(EventLines("behaviour-analytics").empty());
}

TEST_F(AnalyticDataHelperTest, TrackedEventsCarryTheirTypedProperties) {
    StartTracker(true);
    ASSERT_TRUE(AnalyticDataHelper::OpenTrack);
    // Counted after the tracker has started, so that lines written by the start itself are not
    // taken for results of the calls below.
    const auto before = EventLines("behaviour-analytics").size();
    // The number becomes part of the event name. Only song_fail_5 is expected below, so 6 must
    // send nothing.
    for (int sortId : {5, 6}) AnalyticDataHelper::SongFail(sortId, 12.5f);
    AnalyticDataHelper::SetPageShow("shop", nullptr, 0);
    // With a map given, SetPageShow sends that map alone: the page name "ignored" must not appear
    // in the event. With a null map it builds the properties itself and adds page_name.
    engine::Properties given;
    given.Assign("x", std::int32_t{1});
    AnalyticDataHelper::SetPageShow("ignored", &given, 0);
    // The clock moves before the pause, so these 90 s count as play time and must show up in
    // game_time. The pause and return together add game_time and app_return, in that order.
    world.Clock().Advance(90.0);
    world.Engine().SetPaused(true);
    world.Engine().SetPaused(false);
    auto lines = EventLines("behaviour-analytics");
    lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(before));
    ASSERT_EQ(Names(lines), (std::vector<std::string>{"song_fail_5", "page_show", "page_show", "game_time", "app_return"}));
    EXPECT_EQ(lines[0]["properties"]["death_time"], 12.5);
    EXPECT_EQ(lines[1]["properties"]["page_name"], "shop");
    EXPECT_FALSE(lines[1]["properties"].contains("song_id")) << "song id 0 adds no song";
    EXPECT_EQ(lines[2]["properties"]["x"], 1);
    EXPECT_FALSE(lines[2]["properties"].contains("page_name")) << "a given map goes unchanged";
    EXPECT_GE(lines[3]["properties"]["seconds"].get<double>(), 90.0);
    EXPECT_EQ(lines[4]["properties"]["has_paused"], true);
}

// The numbered reports over their saved counters: the first five of a player's life, across a
// restart, to behaviour analytics only in the reporting country.
TEST_F(AnalyticDataHelperTest, NumberedReportsCountOverThePlayersLife) {
    // Event analytics receives nothing until the cloud services are ready, so the status is set
    // before the first report.
    CloudServiceStarter::Obtain().cloudStatus = CloudServiceStatus::READY;
    StartTracker(true);
    // The order of the passes matters. The counters are saved and not cleared between them, so the
    // second pass starts with the interstitial reports already used up by the first.
    for (const bool reportingCountry : {false, true}) {
        const auto analyticsBefore = EventLines("event-analytics").size();
        const auto trackedBefore = EventLines("behaviour-analytics").size();
        GameReport* report = GameReport::Instance();
        report->reportCountry = reportingCountry ? std::string(str::kReportCountry) : "DE";
        for (int i = 0; i < 3; ++i) report->AdiReport();
        // The app restarts: a new singleton reads the same saved counters.
        engine::DestroyImmediate(&report->GetGameObject());
        GameReport::ForgetInit();
        report = GameReport::Instance();
        // The country belongs to the singleton object, so the new one has to be given it again;
        // only the counters come back from storage.
        report->reportCountry = reportingCountry ? std::string(str::kReportCountry) : "DE";
        for (int i = 0; i < 3; ++i) report->AdiReport();
        report->AdvReport();

        auto analytics = EventLines("event-analytics");
        analytics.erase(analytics.begin(), analytics.begin() + static_cast<std::ptrdiff_t>(analyticsBefore));
        auto tracked = EventLines("behaviour-analytics");
        tracked.erase(tracked.begin(), tracked.begin() + static_cast<std::ptrdiff_t>(trackedBefore));
        // Three calls, a restart and three more make six, but only the first five are sent. The
        // fourth being named adi_show_4 shows that the count went on after the restart. AdvReport
        // has its own counter, so it reaches 1 in this pass and 2 in the next.
        const std::vector<std::string> first = {"adi_show_1", "adi_show_2", "adi_show_3", "adi_show_4", "adi_show_5",
                                                "adv_reward_1"};
        const std::vector<std::string> second = {"adv_reward_2"};  // the interstitials are used up
        EXPECT_EQ(Names(analytics), reportingCountry ? second : first);
        EXPECT_EQ(Names(tracked), reportingCountry ? second : std::vector<std::string>{});
        // Without this, the next pass or a later test would get the same object back with its old
        // country.
        engine::DestroyImmediate(&report->GetGameObject());
        GameReport::ForgetInit();
    }
}

TEST_F(AnalyticDataHelperTest, AFinishIsReportedOnlyForASongsFirstNormalFinish) {
    CloudServiceStarter::Obtain().cloudStatus = CloudServiceStatus::READY;
    GameReport* report = GameReport::Instance();
    report->reportCountry = "DE";
    data::SongData a;
    a.SongId = 9101;
    data::SongData b;
    b.SongId = 9102;
    data::SongData c;
    c.SongId = 9103;
    struct Play {
        data::SongData* song;
        bool expert;
    };
    // a, a again (uses up number 2), b in expert (never finished normally: sent), then c, c, a, c.
    for (const Play p : {Play{&a, false}, Play{&a, false}, Play{&b, true}, Play{&c, false}, Play{&c, true},
                         Play{&c, false}, Play{&c, false}}) {
        // FinishSong takes the mode from this static flag, so it must be set before each call.
        data::GameState::UseExpert = p.expert;
        report->FinishSong(*p.song);
    }
    // The flag is static and would otherwise leave expert mode on for later tests.
    data::GameState::UseExpert = false;
    // Every play takes a number, sent or not. A play is sent while the song's normal count, this
    // play included, is at most 1. a: count 1, sent as 1; a again: count 2, so number 2 is
    // missing. b in expert: count 0, sent as 3. c: count 1, sent as 4; c in expert: still 1, sent
    // as 5. The last two plays bring c to 2 and 3 and send nothing.
    EXPECT_EQ(Names(EventLines("event-analytics")),
              (std::vector<std::string>{"song_finish_1", "song_finish_3", "song_finish_4", "song_finish_5"}));
    EXPECT_EQ(a.PlayTimes(), 2);
    EXPECT_EQ(b.PlayTimes_Expert(), 1);
    EXPECT_EQ(c.PlayTimes(), 3);
    EXPECT_EQ(c.PlayTimes_Expert(), 1);
    engine::DestroyImmediate(&report->GetGameObject());
    GameReport::ForgetInit();
}

}  // namespace
}  // namespace services
