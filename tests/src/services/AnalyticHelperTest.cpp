#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/platform/Platform.h"
#include "src/services/AnalyticHelper.h"
#include "tests/src/core/TestWorld.h"

namespace services {
namespace {

std::string Events(const core::testing::TestWorld& world) {
    engine::Platform::FlushEvents();
    std::ifstream in(world.Root() / "persistent/platform/events.jsonl");
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(AnalyticHelperTest, EventsCarryTheReturningUserFlag) {
    core::testing::TestWorld world;
    engine::Properties data;
    data.Assign("song", std::string("8001"));
    AnalyticHelper::FireEvent(AnalyticEvent::vk_button_play, &data, true, false);
    // The caller's map gets the entries that were added.
    EXPECT_TRUE(data.Contains("returning_user"));
    AnalyticHelper::FireEvent(AnalyticEvent::vk_button_play, nullptr, false, true);
    const std::string events = Events(world);
    EXPECT_NE(events.find("vk_button_play"), std::string::npos);
    EXPECT_NE(events.find("8001"), std::string::npos);
    EXPECT_NE(events.find("attribution"), std::string::npos);
}

}  // namespace
}  // namespace services
