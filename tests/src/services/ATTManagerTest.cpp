/*
 * Checks when the tracking request may be made again and what becomes of the player's answer. A
 * recorded request is compared by day code, so the tests move the world's clock and ask again. The
 * answer reaches the component as a native message addressed by object and method name, and ends
 * up as a saved 0 or 1 and an analytics event.
 */
#include "src/services/ATTManager.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/platform/NativeBridge.h"
#include "engine/platform/Platform.h"
#include "src/data/GameState.h"
#include "src/services/CloudServiceStarter.h"
#include "tests/src/core/TestWorld.h"
#include "tests/src/services/EventsFile.h"

namespace services {
namespace {

using engine::DateTime;

TEST(ATTManagerTest, TheDayCodeCountsTheDayOfTheMonth) {
    struct Case {
        DateTime date;
        int code;
    };
    // The code is the year followed by the two-digit day, without the month: 7 March and 7 April
    // 2024 both give 202407, and 31 December gives 202431.
    for (const Case& c : {Case{DateTime(2024, 3, 7, 10, 0, 0), 202407}, Case{DateTime(2024, 4, 7, 23, 59, 0), 202407},
                          Case{DateTime(2024, 12, 31, 0, 0, 0), 202431}, Case{DateTime(2025, 1, 1, 0, 0, 0), 202501}}) {
        EXPECT_EQ(ATTManager::DayCode(c.date), c.code) << c.date.ToString();
    }
}

TEST(ATTManagerTest, ARecordedRequestHoldsForItsDayCode) {
    core::testing::TestWorld world;
    const auto at = [&](const DateTime& d) { world.Clock().SetStart(d.ToTimePoint()); };
    at(DateTime(2024, 3, 7, 9, 0, 0));
    EXPECT_TRUE(ATTManager::CheckRequestAtt()) << "nothing recorded yet";
    ATTManager::RecordRequestAtt();
    EXPECT_FALSE(ATTManager::CheckRequestAtt());
    at(DateTime(2024, 3, 7, 23, 59, 59));
    EXPECT_FALSE(ATTManager::CheckRequestAtt());
    at(DateTime(2024, 4, 7, 12, 0, 0));
    EXPECT_FALSE(ATTManager::CheckRequestAtt()) << "7 April shares 7 March's code";
    at(DateTime(2024, 3, 8, 0, 0, 0));
    EXPECT_TRUE(ATTManager::CheckRequestAtt());
}

TEST(ATTManagerTest, TheAnswerIsSavedAndReported) {
    core::testing::TestWorld world;
    CloudServiceStarter::Obtain().cloudStatus = CloudServiceStatus::READY;
    engine::GameObject* object = engine::GameObject::Create("AttReceiver");
    object->AddComponent<ATTManager>();
    world.Step();
    struct Case {
        std::string text;
        int saved;
        const char* event;
    };
    for (const Case& c : {Case{"Authorized", 1, "att_authorized"}, Case{"Denied", 0, "att_not_authorized"},
                          Case{"", 0, "att_not_authorized"}, Case{"authorized", 0, "att_not_authorized"}}) {
        // The opposite of the expected value is saved first, so a message that changed nothing
        // would fail the check.
        data::GameState::SetATTResult(c.saved == 1 ? 0 : 1);
        // The comparison is exact: lower-case "authorized" and an empty text both count as a
        // refusal.
        ASSERT_TRUE(engine::NativeMessages::Deliver("AttReceiver", "OnReceiveCallback", c.text));
        EXPECT_EQ(data::GameState::ATTResult(), c.saved) << "'" << c.text << "'";
        EXPECT_EQ(testing::EventLines("event-analytics").back()["name"], c.event) << "'" << c.text << "'";
    }
    EXPECT_EQ(testing::EventLines("event-analytics").front()["name"], "att_start");

    // The platform's own road: the prompt answers the component by name.
    ATTManager::RequestAuthorizationTracking();
    // The answer comes back over later frames. The last case left 0 saved, so the 1 must come from
    // this request.
    world.Step(60);
    EXPECT_EQ(data::GameState::ATTResult(), 1);
}

}  // namespace
}  // namespace services
