/*
 * Checks how events are completed, converted and routed to event analytics and attribution, and
 * how returning users and sessions are recognised. The tests fire events through the static helper
 * and read the resulting lines back from the events file. The cloud status decides whether event
 * analytics hears anything, while attribution does not depend on it. Two further inputs come from
 * prefs and the engine clock: a saved start day marks a returning user, and the time between pause
 * and return decides whether a new session begins.
 */
#include "src/services/AnalyticHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/store/Prefs.h"
#include "src/data/SavedValues.h"
#include "src/services/CloudServiceStarter.h"
#include "src/services/ServiceStrings.h"
#include "tests/src/core/TestWorld.h"
#include "tests/src/services/EventsFile.h"

namespace services {
namespace {

using nlohmann::ordered_json;
using testing::EventLines;

class AnalyticHelperTest : public ::testing::Test {
protected:
    // Clears the helper's static state, such as the current page and the returning user flag, but
    // not the saved prefs. The start day test relies on that difference to play a second run.
    void SetUp() override { AnalyticHelper::ResetRunState(); }
    void TearDown() override { AnalyticHelper::ResetRunState(); }

    void SetCloud(CloudServiceStatus status) { CloudServiceStarter::Obtain().cloudStatus = status; }

    core::testing::TestWorld world;
};

TEST_F(AnalyticHelperTest, EventsCarryTheReturningUserFlagAndThePage) {
    // Event analytics drops events in any other status, so the analytics lines below would be
    // missing.
    SetCloud(CloudServiceStatus::READY);
    engine::Properties data;
    data.Assign("song", std::string("8001"));
    AnalyticHelper::FireEvent(AnalyticEvent::vk_button_play, &data, true, false);
    // The caller's map gets the flag; while no page is known, no location entry.
    EXPECT_EQ(*data.Find("returning_user"), engine::PropertyValue(std::int32_t{0}));
    EXPECT_EQ(data.Find("page"), nullptr);

    AnalyticHelper::SetLocaltion("SongList");
    engine::Properties own;
    own.Assign("returning_user", std::int32_t{1});
    // The last argument also sends the event to attribution, which is why this one call yields two
    // lines. The map already holds the flag as 1 and that value is kept, although the helper's own
    // flag is 0.
    AnalyticHelper::FireEvent(AnalyticEvent::vk_button_play, &own, true, true);
    // By name the flag is always written and the page is added over what the map holds.
    engine::Properties named;
    named.Assign("returning_user", std::int32_t{1});
    named.Assign("page", std::string("elsewhere"));
    // Here the helper's values win: returning_user goes from 1 to 0 and page from "elsewhere" to
    // the current page.
    AnalyticHelper::FireEvent("custom_event", &named, true, false, false);
    // The third argument is what asks for the page, so this event carries only the flag even
    // though a page is known. The null map shows that the flag is added without one.
    AnalyticHelper::FireEvent("unpaged", nullptr, false, false, false);

    const auto lines = EventLines();
    // Four fired events give six lines: SetLocaltion adds its own event and the second call is
    // written once per service.
    ASSERT_EQ(lines.size(), 6u) << ordered_json(lines).dump();
    EXPECT_EQ(lines[0]["params"], ordered_json::parse(R"({"song":"8001","returning_user":"0"})"));
    EXPECT_EQ(lines[1]["name"], "page_songlist") << "the location is reported as an event of its own";
    EXPECT_EQ(lines[1]["params"], ordered_json::object());
    EXPECT_EQ(lines[2]["params"], ordered_json::parse(R"({"returning_user":"1","page":"page_songlist"})"));
    EXPECT_EQ(lines[3]["service"], "attribution");
    EXPECT_EQ(lines[3]["values"], ordered_json::parse(R"({"returning_user":"1","page":"page_songlist"})"));
    EXPECT_EQ(lines[4]["params"], ordered_json::parse(R"({"returning_user":"0","page":"page_songlist"})"));
    EXPECT_EQ(lines[5]["params"], ordered_json::parse(R"({"returning_user":"0"})"));
}

// Each type a caller puts in, on both roads, with the cloud services in each status.
TEST_F(AnalyticHelperTest, ValuesArriveTypedOnlyWhileTheCloudIsReady) {
    struct Case {
        CloudServiceStatus status;
        bool analytics;
    };
    for (const Case c : {Case{CloudServiceStatus::INIT, false}, Case{CloudServiceStatus::READY, true},
                         Case{CloudServiceStatus::FAILED, false}}) {
        SetCloud(c.status);
        engine::Properties data;
        data.Assign("i32", std::int32_t{-7});
        // 2 to the power of 40 is 1099511627776, too large for 32 bits, so a narrowing conversion
        // on either road would show.
        data.Assign("i64", std::int64_t{1} << 40);
        data.Assign("dbl", 0.5);
        data.Assign("flag", true);
        data.Assign("text", std::string("x y"));
        // The events file keeps growing across the loop, so each status looks only at the lines
        // added after this point.
        const auto before = EventLines().size();
        AnalyticHelper::SendEvent("typed", &data, true);
        AnalyticHelper::SendEvent("bare", nullptr, true);
        auto lines = EventLines();
        lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(before));
        std::vector<ordered_json> analytics;
        std::vector<ordered_json> attribution;
        // Sorting the lines by service lets each road be checked by itself, whatever order the two
        // wrote in.
        for (auto& line : lines) (line["service"] == "attribution" ? attribution : analytics).push_back(line);
        ASSERT_EQ(attribution.size(), 2u) << "attribution hears whatever asks for it";
        EXPECT_EQ(attribution[0]["values"],
                  ordered_json::parse(R"({"i32":"-7","i64":"1099511627776","dbl":"0.5","flag":"true","text":"x y"})"));
        EXPECT_EQ(attribution[1]["values"], ordered_json::object());
        ASSERT_EQ(analytics.size(), c.analytics ? 2u : 0u) << static_cast<int>(c.status);
        if (!c.analytics) continue;
        const ordered_json& params = analytics[0]["params"];
        // Only the 64-bit integer and the double stay numbers; the 32-bit integer and the bool
        // arrive as text, and attribution gets everything as text. Comparing the dumped string
        // also fixes the order of the keys.
        EXPECT_EQ(params.dump(), R"({"i32":"-7","i64":1099511627776,"dbl":0.5,"flag":"true","text":"x y"})");
        EXPECT_TRUE(params["i64"].is_number_integer());
        EXPECT_TRUE(params["dbl"].is_number_float());
        EXPECT_EQ(analytics[1]["name"], "bare");
    }
}

// What counts is that a start day was saved before, not how long ago: the second run falls on the
// same day and still gives 1. The first run finds nothing saved, reports 0 and stores the day for
// the next.
TEST_F(AnalyticHelperTest, AStartDaySavedByAnEarlierRunMakesAReturningUser) {
    SetCloud(CloudServiceStatus::READY);
    AnalyticHelper::Initialize();
    EXPECT_EQ(AnalyticHelper::returningUser(), 0) << "the very first run";
    EXPECT_EQ(engine::Prefs::GetInt(str::kKeyAnalyticStartDay), data::Now().DayOfYear());
    AnalyticHelper::FireEvent(AnalyticEvent::vk_open, nullptr, false, false);
    // A second run on the same folder, the same day.
    AnalyticHelper::ResetRunState();
    AnalyticHelper::Initialize();
    EXPECT_EQ(AnalyticHelper::returningUser(), 1);
    AnalyticHelper::FireEvent(AnalyticEvent::vk_open, nullptr, false, false);
    const auto lines = EventLines("event-analytics");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["params"]["returning_user"], "0");
    EXPECT_EQ(lines[1]["params"]["returning_user"], "1");
}

// A new session needs more than 1800 s away: exactly 1800 keeps the old one and 1801 starts the
// next. The first two absences add up to 3599 s and still leave the session at 0, so the times are
// not summed. The 60 s case after the change shows that a short absence keeps the new number.
TEST_F(AnalyticHelperTest, AReturnPastTheGapStartsANewSession) {
    engine::GameObject* object = engine::GameObject::Create("Analytics");
    AnalyticHelper* helper = object->AddComponent<AnalyticHelper>();
    ASSERT_EQ(AnalyticHelper::instance(), helper);
    world.Step();
    // A second component gives way to the first.
    engine::GameObject* other = engine::GameObject::Create("Analytics2");
    other->AddComponent<AnalyticHelper>();
    world.Step();
    EXPECT_EQ(AnalyticHelper::instance(), helper);

    struct Case {
        double awaySeconds;
        int session;
    };
    // Each time away is measured from its own pause.
    for (const Case c : {Case{1799.0, 0}, Case{1800.0, 0}, Case{1801.0, 1}, Case{60.0, 1}, Case{3600.0, 2}}) {
        // No frame is stepped between pause and return, so the clock moves by exactly the time in
        // the table.
        world.Engine().SetPaused(true);
        world.Clock().Advance(c.awaySeconds);
        world.Engine().SetPaused(false);
        EXPECT_EQ(helper->sessionID, c.session) << c.awaySeconds;
    }
    // The number is saved as well as held in the component, and the stored value must match the
    // last session reached.
    EXPECT_EQ(engine::Prefs::GetInt(str::kKeySessionNumber), 2);
}

}  // namespace
}  // namespace services
