/*
 * Runs an audio source component inside a stepped engine: activating its object starts the clip,
 * frames move the position, and deactivating stops it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

TEST(AudioSourceTest, PlaysOnEnableAndAdvancesWithFrames) {
    Engine engine;
    engine.AddSystem(FrameSlot::Time, "audio", [] { AudioMixer::Instance().Advance(Time::UnscaledDeltaTime()); });
    auto clip = AudioClip::Create("tone", 48000 * 2, 1, 48000);
    GameObject* go = GameObject::Create("speaker");
    // Inactive while the clip is assigned, so playback starts from the activation below.
    go->SetActive(false);
    auto* source = go->AddComponent<AudioSource>();
    source->SetClip(clip);
    go->SetActive(true);
    EXPECT_TRUE(source->IsPlaying());
    for (int i = 0; i < 30; ++i) engine.Step(1.0f / 60.0f);
    // 30 steps of 1/60 s make half a second: 0.5 * 48000 = 24000 frames.
    EXPECT_EQ(source->TimeSamples(), 24000);
    go->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
}

}  // namespace
}  // namespace engine
