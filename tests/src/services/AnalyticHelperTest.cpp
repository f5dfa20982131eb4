#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/Platform.h"
#include "src/services/AnalyticHelper.h"
#include "tests/src/core/TestWorld.h"

namespace services {
namespace {

// The platform's record of what reached the services, one JSON line an event.
std::vector<std::string> Events(const core::testing::TestWorld& world) {
    engine::Platform::FlushEvents();
    std::ifstream in(world.Root() / "persistent/platform/events.jsonl");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

bool Has(const std::string& line, const std::string& fragment) { return line.find(fragment) != std::string::npos; }

TEST(AnalyticHelperTest, EventsCarryTheReturningUserFlag) {
    core::testing::TestWorld world;
    ASSERT_EQ(AnalyticHelper::returningUser(), 0) << "no earlier run in a fresh world";
    engine::Properties data;
    data.Assign("song", std::string("8001"));
    AnalyticHelper::FireEvent(AnalyticEvent::vk_button_play, &data, true, false);
    // The caller's map gets the flag, as the 32-bit integer the services expect.
    const engine::PropertyValue* flag = data.Find("returning_user");
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(*flag, engine::PropertyValue(std::int32_t{0}));

    // A flag the caller set is left as it is; with `report` the event goes to attribution too.
    engine::Properties own;
    own.Assign("returning_user", std::int32_t{1});
    AnalyticHelper::FireEvent(AnalyticEvent::vk_button_play, &own, false, true);

    const std::vector<std::string> events = Events(world);
    ASSERT_EQ(events.size(), 3u) << ::testing::PrintToString(events);
    EXPECT_TRUE(Has(events[0], R"("service":"event-analytics")")) << events[0];
    EXPECT_TRUE(Has(events[0], R"("name":"vk_button_play")")) << events[0];
    EXPECT_TRUE(Has(events[0], R"("params":{"song":"8001","returning_user":0})")) << events[0];
    EXPECT_TRUE(Has(events[1], R"("params":{"returning_user":1})")) << events[1];
    EXPECT_TRUE(Has(events[2], R"("service":"attribution")")) << events[2];
    EXPECT_TRUE(Has(events[2], R"("values":{"returning_user":"1"})")) << events[2];
}

}  // namespace
}  // namespace services
