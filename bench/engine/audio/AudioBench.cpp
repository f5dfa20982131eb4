// Hot paths of the mixer: one device block of many sources, and one spectrum read.

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioPlayer.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace {

using engine::AudioClip;
using engine::AudioMixer;
using engine::AudioPlayer;

std::shared_ptr<AudioClip> Sine(int frequency, int channels, double hertz, double amplitude = 0.1) {
    const int frames = frequency * 2;
    std::shared_ptr<AudioClip> clip = AudioClip::Create("sine", frames, channels, frequency);
    std::vector<float> data(static_cast<std::size_t>(frames) * channels);
    for (int i = 0; i < frames; ++i) {
        for (int c = 0; c < channels; ++c) {
            data[static_cast<std::size_t>(i) * channels + c] =
                static_cast<float>(amplitude * std::sin(2.0 * std::numbers::pi * hertz * i / frequency));
        }
    }
    clip->SetData(data.data(), frames, 0);
    return clip;
}

// 32 looping sources, one 10 ms block (480 frames at 48 kHz). Argument: the clips' rate.
// One 10 ms block of the mixer's output each iteration.
void MixBlocks(benchmark::State& state) {
    std::vector<float> out(480 * AudioMixer::kChannels);
    for (auto _ : state) {
        AudioMixer::Instance().Mix(out.data(), 480);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
}

void BM_Mix32Sources(benchmark::State& state) {
    const int rate = static_cast<int>(state.range(0));
    std::vector<std::unique_ptr<AudioPlayer>> sources;
    for (int i = 0; i < 32; ++i) {
        auto source = std::make_unique<AudioPlayer>();
        source->SetClip(Sine(rate, i % 4 == 0 ? 1 : 2, 200.0 + 37.0 * i));
        source->SetLoop(true);
        source->SetVolume(0.5f);
        source->SetTime(0.01 * i);
        source->Play();
        sources.push_back(std::move(source));
    }
    MixBlocks(state);
    state.SetItemsProcessed(state.iterations() * 32 * 480);
}
BENCHMARK(BM_Mix32Sources)->Arg(48000)->Arg(44100)->Unit(benchmark::kMicrosecond);

// A level's block: the song and eight hits, all at -1 dBFS, one 10 ms block, so that most of
// the sum lies above the limiter's knee (its worst case). Argument: limiter off (0) or on (1).
void BM_MixLevelBlock(benchmark::State& state) {
    AudioMixer::Instance().SetLimiterEnabled(state.range(0) != 0);
    std::vector<std::unique_ptr<AudioPlayer>> sources;
    for (int i = 0; i < 9; ++i) {
        auto source = std::make_unique<AudioPlayer>();
        source->SetClip(Sine(48000, 2, 220.0 + 110.0 * i, 0.891));
        source->SetLoop(true);
        source->SetTime(0.003 * i);
        source->Play();
        sources.push_back(std::move(source));
    }
    MixBlocks(state);
    AudioMixer::Instance().SetLimiterEnabled(true);
    state.SetItemsProcessed(state.iterations() * 480);
}
BENCHMARK(BM_MixLevelBlock)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// One 1024-bin spectrum of a playing source.
void BM_Spectrum1024(benchmark::State& state) {
    AudioPlayer source;
    source.SetClip(Sine(48000, 2, 1000.0));
    source.SetLoop(true);
    source.Play();
    AudioMixer::Instance().Advance(0.1);
    std::vector<float> spectrum(1024);
    for (auto _ : state) {
        source.GetSpectrumData(spectrum.data(), 1024, 0);
        benchmark::DoNotOptimize(spectrum.data());
    }
}
BENCHMARK(BM_Spectrum1024)->Unit(benchmark::kMicrosecond);

}  // namespace
