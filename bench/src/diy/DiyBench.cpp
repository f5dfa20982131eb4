// The own-song analysis of a three-minute 44.1 kHz stereo song, from the worker's start to the
// ready message, and the point creation and table write that follow it in one frame.
//
// Counters: seconds per song, real-time factor (analysis seconds per second of audio), seconds
// per minute of audio (target at most 0.05), and the process's peak resident memory beside the
// size of the decoded clip.

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <random>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/store/Paths.h"
#include "engine/store/Prefs.h"
#include "src/diy/BasicController.h"
#include "src/diy/NoteWriter.h"
#include "src/diy/analysis/Cadencer.h"

namespace {

constexpr int kRate = 44100;
constexpr double kSeconds = 180.0;

// A drum-like loop: decaying noise bursts at 120 bpm with an accent on every bar, over a quiet
// tone, so the spectrum is never empty.
std::shared_ptr<engine::AudioClip> Song() {
    const int frames = static_cast<int>(kSeconds * kRate);
    std::vector<float> data(static_cast<std::size_t>(frames) * 2);
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> noise(-1.0f, 1.0f);
    for (int i = 0; i < frames; ++i) {
        const float tone = 0.05f * static_cast<float>(std::sin(2.0 * 3.14159265 * 220.0 * i / kRate));
        data[2 * static_cast<std::size_t>(i)] = data[2 * static_cast<std::size_t>(i) + 1] = tone;
    }
    int n = 0;
    for (double t = 0.5; t < kSeconds; t += 0.5, ++n) {
        const int start = static_cast<int>(t * kRate);
        const float amp = n % 4 == 0 ? 0.8f : 0.4f;
        for (int i = 0; i < kRate / 30 && start + i < frames; ++i) {
            const float v = amp * noise(rng) * std::exp(-i / (kRate * 0.01f));
            data[2 * static_cast<std::size_t>(start + i)] += v;
            data[2 * static_cast<std::size_t>(start + i) + 1] += v;
        }
    }
    auto clip = engine::AudioClip::Create("bench", frames, 2, kRate);
    clip->SetData(data.data(), frames, 0);
    return clip;
}

double PeakMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

class World {
public:
    World() : root_(std::filesystem::temp_directory_path() / "game-diy-bench") {
        engine::Log::SetDefaultSinkMuted(true);
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        engine::Paths::SetPersistentDataPath(root_);
        engine::Prefs::Open(root_ / "prefs.sqlite");
        engine_ = std::make_unique<engine::Engine>();
        engine::Random::InitState(1);
        auto* go = engine::GameObject::Create("Analysis");
        go->AddComponent<engine::AudioSource>();
        driver = go->AddComponent<diy::analysis::Cadencer>();
        controller = go->AddComponent<diy::BasicController>();
    }
    ~World() {
        engine_.reset();
        engine::Prefs::Close();
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    void Step() { engine_->Step(1.0f / 60.0f); }
    const std::filesystem::path& Root() const { return root_; }

    diy::analysis::Cadencer* driver = nullptr;
    diy::BasicController* controller = nullptr;

private:
    std::filesystem::path root_;
    std::unique_ptr<engine::Engine> engine_;
};

void BM_AnalyseThreeMinuteSong(benchmark::State& state) {
    World world;
    const auto clip = Song();
    const double clipMiB = static_cast<double>(clip->Samples()) * 2 * sizeof(float) / (1024.0 * 1024.0);
    double total = 0.0;
    for (auto _ : state) {
        world.driver->LoadNewSong(clip);
        const auto start = std::chrono::steady_clock::now();
        while (!world.driver->songLoaded()) {
            std::this_thread::sleep_for(std::chrono::microseconds(100));
            world.Step();
        }
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        total += s;
        state.SetIterationTime(s);
    }
    const double perSong = total / static_cast<double>(state.iterations());
    state.counters["seconds"] = perSong;
    state.counters["realtime_factor"] = perSong / kSeconds;
    state.counters["s_per_audio_minute"] = perSong / (kSeconds / 60.0);
    state.counters["peak_MiB"] = PeakMiB();
    state.counters["clip_MiB"] = clipMiB;
    state.counters["beats"] = static_cast<double>(world.driver->beatTracker().beatIndices().size());
}
BENCHMARK(BM_AnalyseThreeMinuteSong)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// Point creation (scan, marks, shaping) and the table write of the same song, in one frame.
void BM_PointCreationAndWrite(benchmark::State& state) {
    World world;
    const auto clip = Song();
    world.driver->LoadNewSong(clip);
    while (!world.driver->songLoaded()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        world.Step();
    }
    const std::string folder = (world.Root() / "notes").string();
    for (auto _ : state) {
        world.controller->MakeRings(*world.driver->all(), world.driver->totalFrames(), clip->Samples(),
                                    static_cast<float>(clip->Length()));
        auto rings = world.controller->rings();
        diy::BasicController::MarkStars(rings, static_cast<float>(clip->Length()));
        world.controller->ShapeRings();
        benchmark::DoNotOptimize(diy::NoteWriter::write("bench.txt", world.controller->rings(), folder));
    }
    state.counters["rings"] = static_cast<double>(world.controller->rings().size());
}
BENCHMARK(BM_PointCreationAndWrite)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
