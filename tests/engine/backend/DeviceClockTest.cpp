// The clock that makes the engine's time follow the sound device: it follows the device's pace,
// corrects smoothly and never runs backwards. Driven by a fake steady clock and a fake device.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/backend/DeviceClock.h"

namespace engine::backend {
namespace {

// A device that consumes blocks at `rate` times real speed, reporting with `jitter` seconds of
// lateness on every other callback, stepped together with a fake steady clock.
struct FakeDevice {
    double now = 0.0;
    double rate = 1.0;
    double jitter = 0.0;
    double nextCallback = 0.0;
    int block = 512;
    double nextFrame = 0.0;
    int callbacks = 0;
    bool running = true;
    DeviceClock clock{[this] { return now; }};

    // Advances to `until`, calling back the device on its schedule, and returns the clock's
    // readings every `frame` seconds.
    void Run(double until, double frame, std::vector<double>& readings) {
        while (now < until) {
            const double callbackAt = nextCallback + ((callbacks % 2) ? jitter : 0.0);
            if (running && callbackAt <= nextFrame) {
                now = std::max(now, callbackAt);
                clock.OnDeviceFrames(block, 48000);
                ++callbacks;
                nextCallback += block / 48000.0 / rate;
            } else {
                now = nextFrame;
                readings.push_back(clock.RealSeconds());
                nextFrame += frame;
                if (!running) nextCallback = nextFrame;
            }
        }
    }
};

TEST(DeviceClockTest, RunsOnTheSteadyClockWithoutADevice) {
    double now = 100.0;
    DeviceClock clock([&] { return now; });
    EXPECT_DOUBLE_EQ(clock.RealSeconds(), 0.0);
    now += 1.5;
    EXPECT_DOUBLE_EQ(clock.RealSeconds(), 1.5);
    EXPECT_DOUBLE_EQ(clock.DeviceSeconds(), 0.0);
}

TEST(DeviceClockTest, FollowsTheDevicePaceSmoothlyAndNeverBackwards) {
    struct Case {
        const char* name;
        double rate;
        double jitter;
    };
    // A device 1% fast or slow (a sound card whose crystal is off), with and without late callbacks.
    for (const Case c : {Case{"exact", 1.0, 0.0}, Case{"fast", 1.01, 0.0}, Case{"slow", 0.99, 0.0},
                         Case{"jittery fast", 1.01, 0.004}}) {
        SCOPED_TRACE(c.name);
        FakeDevice device;
        device.rate = c.rate;
        device.jitter = c.jitter;
        std::vector<double> readings;
        const double frame = 1.0 / 60.0;
        device.Run(30.0, frame, readings);
        ASSERT_GT(readings.size(), 1000u);
        for (std::size_t i = 1; i < readings.size(); ++i) {
            const double step = readings[i] - readings[i - 1];
            ASSERT_GE(step, 0.0) << "reading " << i << " went backwards";
            ASSERT_LE(step, frame * (1.0 + DeviceClock::kMaxSlew) + 1e-9) << "reading " << i << " jumped";
            ASSERT_GE(step, frame * (1.0 - DeviceClock::kMaxSlew) - 1e-9) << "reading " << i << " stalled";
        }
        // After settling, clock time moved as far as the device's play position did.
        const double deviceGone = device.clock.DeviceSeconds();
        std::vector<double> later;
        const double clockBefore = device.clock.RealSeconds();
        const double deviceBefore = deviceGone;
        device.Run(40.0, frame, later);
        const double clockMoved = device.clock.RealSeconds() - clockBefore;
        const double deviceMoved = device.clock.DeviceSeconds() - deviceBefore;
        EXPECT_NEAR(clockMoved, deviceMoved, 0.015);
    }
}

TEST(DeviceClockTest, PausedDeviceLetsTheClockRunAndResumesWithoutAJump) {
    FakeDevice device;
    std::vector<double> readings;
    const double frame = 1.0 / 60.0;
    device.Run(2.0, frame, readings);
    device.running = false;
    device.clock.SetDeviceRunning(false);
    device.Run(5.0, frame, readings);
    device.running = true;
    device.Run(8.0, frame, readings);
    for (std::size_t i = 1; i < readings.size(); ++i) {
        const double step = readings[i] - readings[i - 1];
        ASSERT_GE(step, frame * (1.0 - DeviceClock::kMaxSlew) - 1e-9) << i;
        ASSERT_LE(step, frame * (1.0 + DeviceClock::kMaxSlew) + 1e-9) << i;
    }
    EXPECT_NEAR(readings.back(), 8.0, 0.05) << "a pause is real time gone by";
}

}  // namespace
}  // namespace engine::backend
