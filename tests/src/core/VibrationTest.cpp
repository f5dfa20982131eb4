/*
 * Replaces the platform's vibration with a desktop one that records its calls, then checks which
 * requests reach it. A request passes only if the saved setting is exactly 1, a level scene has
 * been set up and its arguments are valid; cancelling skips the setting. Delayed requests are
 * counted down by a component in the test world, which therefore has to be stepped.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/platform/Platform.h"
#include "src/core/VibrationService.h"
#include "src/data/GameState.h"
#include "src/gameplay/Gamer.h"
#include "tests/src/core/TestWorld.h"

namespace core {
namespace {

using Call = engine::DesktopVibration::Call;

class VibrationTest : public ::testing::Test {
protected:
    VibrationTest() {
        auto made = std::make_unique<engine::DesktopVibration>();
        // The plain pointer is taken before ownership moves to the platform; the tests read the
        // recorded calls through it.
        vibration = made.get();
        engine::Platform::SetVibration(std::move(made));
        data::GameState::SetIsVibrate(1);
    }
    // A static member outlives the test world, so it is cleared here for the next test to start
    // without a level's permission.
    ~VibrationTest() override { VibrationService::enabled = nullptr; }
    void EnterLevel() { engine::GameObject::Create("level")->AddComponent<gameplay::Gamer>()->InitializeScene(); }

    testing::TestWorld world;
    engine::DesktopVibration* vibration = nullptr;
};

TEST_F(VibrationTest, VibratesOnlyWhenSwitchedOnAndAllowed) {
    VibrationService::Vibrate(30);  // no level scene yet: not allowed
    EXPECT_TRUE(vibration->Calls().empty());
    EnterLevel();
    VibrationService::Vibrate(30);
    ASSERT_EQ(vibration->Calls().size(), 1u);
    EXPECT_EQ(vibration->Calls()[0].milliseconds, 30);

    data::GameState::SetIsVibrate(0);
    VibrationService::Vibrate(30);
    data::GameState::SetIsVibrate(2);  // only an exact 1 switches it on
    VibrationService::Vibrate(30);
    EXPECT_EQ(vibration->Calls().size(), 1u);
    // Cancel does not look at the switch.
    VibrationService::Cancel();
    EXPECT_EQ(vibration->Calls().back().kind, Call::Kind::Cancel);
}

TEST_F(VibrationTest, BadDurationsAndPatternsAreIgnored) {
    EnterLevel();
    VibrationService::Vibrate(0);
    VibrationService::Vibrate(-5);
    VibrationService::Vibrate(std::vector<std::int64_t>{}, -1);
    // The pattern has entries 0 to 3, so a repeat index of 4 is just past the end. The next call
    // tries -2, and the accepted one further down uses 1.
    VibrationService::Vibrate(std::vector<std::int64_t>{0, 40, 20, 40}, 4);
    VibrationService::Vibrate(std::vector<std::int64_t>{0, 40, 20, 40}, -2);
    EXPECT_TRUE(vibration->Calls().empty());
    VibrationService::Vibrate(std::vector<std::int64_t>{0, 40, 20, 40}, 1);
    ASSERT_EQ(vibration->Calls().size(), 1u);
    EXPECT_EQ(vibration->Calls()[0].kind, Call::Kind::Pattern);
    EXPECT_EQ(vibration->Calls()[0].repeat, 1);
}

TEST_F(VibrationTest, QueuedVibrationsFireAfterTheirFrames) {
    EnterLevel();
    world.Step();  // the delayed-vibration component starts
    VibrationService::VibrateDelay(0, 3);
    VibrationService::VibrateDelay(0, 1);
    VibrationService::VibrateDelay(0, 0);  // fires at the next end of frame, not never
    world.Step();
    // The counts 1 and 0 both fire in this first step. The count of 3 stays silent in the second
    // step and fires in the third.
    EXPECT_EQ(vibration->Calls().size(), 2u);
    world.Step();
    EXPECT_EQ(vibration->Calls().size(), 2u);
    world.Step();
    ASSERT_EQ(vibration->Calls().size(), 3u);
    // The first argument of VibrateDelay was 0, yet the call lasts 15 ms: that argument is not
    // passed on as the duration.
    EXPECT_EQ(vibration->Calls()[2].milliseconds, 15);
    world.Step(5);
    EXPECT_EQ(vibration->Calls().size(), 3u);
}

}  // namespace
}  // namespace core
