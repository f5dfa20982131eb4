// Sound output: the device pulls the mixer on its own thread, sources move with what it pulled,
// and its clock follows. Uses SDL's dummy driver, which paces itself like a real device without
// needing sound hardware.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/backend/AudioDevice.h"
#include "engine/backend/DeviceClock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine::backend {
namespace {

// A guard against a hang, generous for slow machines: what is tested is the condition.
template <typename Pred>
bool WaitFor(Pred pred, double seconds = 10.0) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        if (pred()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return pred();
}

TEST(AudioDeviceTest, DevicePullsTheMixerAndSourcesMoveWithIt) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto clock = std::make_unique<DeviceClock>();
    DeviceClock* deviceClock = clock.get();
    EngineConfig config;
    config.clock = std::move(clock);
    Engine engine(std::move(config));
    auto clip = AudioClip::Create("tone", 48000 * 10, 2, 48000);
    GameObject* go = GameObject::Create("speaker");
    auto* source = go->AddComponent<AudioSource>();
    source->SetClip(clip);
    source->Play();
    ASSERT_TRUE(source->IsPlaying());

    auto device = AudioDevice::Open(deviceClock, 512);
    ASSERT_NE(device, nullptr) << "SDL's dummy audio driver did not open";
    EXPECT_EQ(AudioMixer::Instance().OutputMode(), AudioOutputMode::Device);
    ASSERT_TRUE(WaitFor([&] { return device->FramesPulled() >= 48000 / 10; })) << "the device did not pull 0.1 s of sound";
    ASSERT_TRUE(WaitFor([&] { return deviceClock->DeviceSeconds() > 0.05; })) << "the clock did not follow the device";

    // Frames the engine steps do not move the source while the device owns the mixer. Pausing
    // takes SDL's device lock, so once SetPaused returns no block is being mixed and none starts.
    device->SetPaused(true);
    const std::int64_t pulled = device->FramesPulled();
    const std::int64_t position = source->TimeSamples();
    for (int i = 0; i < 10; ++i) engine.Step(1.0f / 60.0f);
    EXPECT_EQ(device->FramesPulled(), pulled) << "a paused device pulls nothing";
    EXPECT_EQ(source->TimeSamples(), position);
    EXPECT_EQ(position, pulled) << "the source moved exactly as far as the device pulled";

    device->SetPaused(false);
    EXPECT_TRUE(WaitFor([&] { return device->FramesPulled() > pulled; })) << "the device did not resume";
    device.reset();
    EXPECT_EQ(AudioMixer::Instance().OutputMode(), AudioOutputMode::Headless);
}

}  // namespace
}  // namespace engine::backend
