#pragma once
// Clips the own-song tests make: noise bursts on a beat grid, and a driver stepped until ready.

#include <chrono>
#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "src/diy/analysis/Cadencer.h"
#include "tests/src/core/TestWorld.h"

namespace diy::testing {

struct GridSpec {
    double seconds = 40.0;
    double bpm = 120.0;
    double firstBeat = 1.0;
    int channels = 2;
    float amplitude = 0.5f;
    // From this time on the bursts are `loudFactor` times as loud (a level step); < 0: none.
    double loudFrom = -1.0;
    double loudUntil = 1e9;
    float loudFactor = 4.0f;
    unsigned seed = 5;
    // Every this many beats a burst this many times as loud (a bar's downbeat); 0: none.
    int accentEvery = 0;
    float accent = 2.0f;
};

// Decaying 30 ms white-noise bursts on every beat of the grid, silence between.
inline std::vector<float> GridSamples(const GridSpec& g, int rate = 44100) {
    const int frames = static_cast<int>(g.seconds * rate);
    std::vector<float> mono(static_cast<std::size_t>(frames), 0.0f);
    std::mt19937 rng(g.seed);
    std::uniform_real_distribution<float> noise(-1.0f, 1.0f);
    const double beat = 60.0 / g.bpm;
    int n = 0;
    for (double t = g.firstBeat; t < g.seconds; t += beat, ++n) {
        const int start = static_cast<int>(t * rate);
        const float accent = g.accentEvery > 0 && n % g.accentEvery == 0 ? g.accent : 1.0f;
        const float amp = accent * g.amplitude * (g.loudFrom >= 0.0 && t >= g.loudFrom && t < g.loudUntil ? g.loudFactor : 1.0f) /
                          (g.loudFrom >= 0.0 ? g.loudFactor : 1.0f);
        for (int i = 0; i < rate * 3 / 100 && start + i < frames; ++i) {
            mono[static_cast<std::size_t>(start + i)] = amp * noise(rng) * std::exp(-i / (rate * 0.01f));
        }
    }
    return mono;
}

inline std::shared_ptr<engine::AudioClip> MakeClip(const std::string& name, const std::vector<float>& mono, int channels,
                                                   int rate = 44100) {
    const int frames = static_cast<int>(mono.size());
    auto clip = engine::AudioClip::Create(name, frames, channels, rate);
    std::vector<float> data(static_cast<std::size_t>(frames) * channels);
    for (int i = 0; i < frames; ++i) {
        for (int c = 0; c < channels; ++c) data[static_cast<std::size_t>(i) * channels + c] = mono[static_cast<std::size_t>(i)];
    }
    clip->SetData(data.data(), frames, 0);
    return clip;
}

inline std::shared_ptr<engine::AudioClip> GridClip(const std::string& name, const GridSpec& g) {
    return MakeClip(name, GridSamples(g), g.channels);
}

// An object with an audio source and a driver, as on the song list's template.
inline analysis::Cadencer* MakeDriver(const std::string& name = "Analysis") {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->AddComponent<engine::AudioSource>();
    return go->AddComponent<analysis::Cadencer>();
}

// Steps frames (with the worker running in real time) until `done`; false after `seconds`.
template <typename Pred>
bool StepUntil(core::testing::TestWorld& world, Pred done, double seconds = 60.0) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        world.Step();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

}  // namespace diy::testing
