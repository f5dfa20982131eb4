// Delayed calls in game time, and cancelling exactly the ones that In scheduled.

#include <gtest/gtest.h>

#include <memory>

#include "src/core/TimeEventManager.h"
#include "src/services/DelayTimer.h"
#include "tests/src/core/TestWorld.h"

namespace services {
namespace {

TEST(DelayTimerTest, CancelAllDropsOnlyWhatInScheduled) {
    core::testing::TestWorld world;
    int delayed = 0;
    int other = 0;
    DelayTimer::In(0.5f, [&] { ++delayed; });
    world.Step(40);  // past 0.5 s: the first call ran
    EXPECT_EQ(delayed, 1);

    DelayTimer::In(0.5f, [&] { ++delayed; });
    DelayTimer::In(1.0f, [&] { ++delayed; });
    core::TimeEventManager::Instance()->AddTimeEvent(std::make_shared<core::TimedAction>(0.5f, [&] { ++other; }, 1, 0.0f));
    DelayTimer::CancelAll();
    world.Step(90);
    EXPECT_EQ(delayed, 1);
    EXPECT_EQ(other, 1);

    // Scheduling goes on after a cancel.
    DelayTimer::In(0.1f, [&] { ++delayed; });
    world.Step(10);
    EXPECT_EQ(delayed, 2);
}

}  // namespace
}  // namespace services
