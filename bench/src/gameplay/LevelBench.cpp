// Level play's hot paths: the frame logic of a three-minute level of 1,000 mixed points played by
// the cheat steering at 60 fps without drawing, building that level from its note table, and a
// difficulty switch that rebuilds it. "allocs" counts heap allocations per frame or build (all
// code, the engine included).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include <unistd.h>

#include "engine/anim/Anim.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/store/Paths.h"
#include "engine/store/Prefs.h"
#include "src/core/EventNames.h"
#include "src/core/GameTuning.h"
#include "src/core/MessageDispatcher.h"
#include "src/data/GameState.h"
#include "src/gameplay/Gamer.h"
#include "src/gameplay/PlayerAnimCommands.h"
#include "src/gameplay/PlayerHuman.h"
#include "src/gameplay/RingPoint.h"
#include "src/gameplay/RotateController.h"
#include "src/gameplay/ScoreManager.h"
#include "src/gameplay/skins/PlayerManager.h"

// Defined in AllocationCounter.cpp, which replaces the global operator new.
long long AllocationCount();
long long LiveHeapBytes();

namespace gameplay {
namespace {

// 1,000 points over three minutes: arcs, spins, flexes, swings, supplies, colour switches,
// full rings and diamonds beside arcs.
std::string LongTable(int points = 1000) {
    std::string t =
        "notes\nType\tTime\tColor\tMidAngle\tAngleArea\tPerfectAngleArea\tRotateSpeed\tMinAngleArea\tFlexSpeed\t"
        "SupplyNum\tSupplySpace\tRangeStart\tRotateInfo\tAction\tSoundEff\n";
    std::mt19937 rng(7);
    const int kinds[] = {1, 1, 2, 3, 6, 8, 1, 5, 1, 1};
    int time = 1000;
    for (int i = 0; i < points; ++i) {
        const int type = kinds[i % 10];
        const int mid = static_cast<int>(rng() % 8) * 45;
        const int area = (i % 17 == 0) ? 360 : 60 + static_cast<int>(rng() % 4) * 20;
        const std::string speed = type == 2 ? "60" : type == 6 ? "30" : "0";
        t += std::to_string(type) + "\t" + std::to_string(time) + "\t0\t" + std::to_string(mid) + "\t" +
             std::to_string(area) + "\t40\t" + speed + "\t" + (type == 3 ? "40\t30" : "0\t0") + "\t" +
             (type == 8 ? "2" : "0") + "\t0\t" + (type == 6 ? "30" : "0") + "\t\t\t" + std::to_string(i % 8) + "\n";
        if (i % 9 == 4) t += "7\t0\t0\t" + std::to_string((mid + 180) % 360) + "\t30\t30\t0\t0\t0\t0\t0\t0\t\t\t0\n";
        time += 178;  // 1,000 points in about 178 s
    }
    return t;
}

double ThreadCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1000.0 + static_cast<double>(ts.tv_nsec) / 1.0e6;
}

class LevelWorld {
public:
    LevelWorld()
        : root_(std::filesystem::temp_directory_path() / ("game-level-bench-" + std::to_string(::getpid()))) {
        engine::Log::SetDefaultSinkMuted(true);
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        engine::Paths::SetPersistentDataPath(root_);
        engine::Prefs::Open(root_ / "prefs.sqlite");
        engine_ = std::make_unique<engine::Engine>();
        engine::Anim::Install(*engine_);
        core::GameTuning::Instance()->SetCheatForRun(true);
        auto* rot = engine::GameObject::Create("Rotater");
        auto* rotater = rot->AddComponent<RotateController>();
        auto* human = engine::GameObject::Create("Player", &rot->GetTransform())->AddComponent<PlayerHuman>();
        auto* manager = skins::PlayerManager::Instance();
        manager->player = human;
        manager->playerRotater = rotater;
        manager->playerHandle = std::make_shared<PlayerAnimCommands>(human);
        song_ = std::make_shared<data::SongData>();
        song_->SongId = 1;
        data::GameState::PlaySong = song_;
        table_ = LongTable();
        doubleTable_ = LongTable(2000);
        Gamer::noteSource = [this](const std::string& name) {
            return std::make_shared<engine::TextAsset>(name == "Double" ? doubleTable_ : table_);
        };
        engine::Random::InitState(1);
        gamer = engine::GameObject::Create("Gamer")->AddComponent<Gamer>();
        gamer->notes = {"Long"};
        gamer->notes2 = {"LongExpert"};
        gamer->currentSong = song_;
        gamer->InitializeScene();
        Step();
    }
    ~LevelWorld() {
        Gamer::noteSource = nullptr;
        engine_.reset();
        engine::Prefs::Close();
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    void Step() { engine_->Step(1.0f / 60.0f); }
    void StartLevel() {
        core::MessageDispatcher::SendMessage(core::EventNames::StartGame);
        for (int i = 0; i < 3 && !gamer->isPlaying; ++i) Step();
    }

    Gamer* gamer = nullptr;

private:
    std::filesystem::path root_;
    std::unique_ptr<engine::Engine> engine_;
    std::shared_ptr<data::SongData> song_;
    std::string table_;
    std::string doubleTable_;
};

// One iteration is one frame of play, from 10 s into the song (pools and caches warm) to 176 s.
// The cheat steering misses now and then (it aims at each ring's table angle, and swings and
// flexes move away from it), so health is not taken, as in the settings trial: the whole song plays.
void BM_LevelFrame(benchmark::State& state) {
    LevelWorld world;
    ScoreManager::Instance().IsSetting = true;
    world.StartLevel();
    for (int i = 0; i < 600; ++i) world.Step();
    double worst = 0.0;
    double total = 0.0;
    long long frames = 0;
    long long allocs = 0;
    long long allocatingFrames = 0;
    long long over = 0;
    double worstAt = 0.0;
    double worstCpu = 0.0;
    for (auto _ : state) {
        const long long before = AllocationCount();
        const auto t0 = std::chrono::steady_clock::now();
        const double c0 = ThreadCpuMs();
        world.Step();
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        worstCpu = std::max(worstCpu, ThreadCpuMs() - c0);
        const long long made = AllocationCount() - before;
        allocs += made;
        if (made > 0) ++allocatingFrames;
        if (ms > worst) worstAt = world.gamer->PassedTime;
        worst = std::max(worst, ms);
        if (ms > 1.0) ++over;
        total += ms;
        ++frames;
    }
    state.counters["mean_ms"] = frames > 0 ? total / static_cast<double>(frames) : 0.0;
    state.counters["worst_ms"] = worst;
    state.counters["over_1ms"] = static_cast<double>(over);
    state.counters["worst_at_s"] = worstAt;
    // The thread's own time: a frame preempted on a busy machine counts only what it ran.
    state.counters["worst_cpu_ms"] = worstCpu;
    // A warmed level allocates nothing a frame: both stay 0.
    state.counters["allocs"] = frames > 0 ? static_cast<double>(allocs) / static_cast<double>(frames) : 0.0;
    state.counters["allocating_frames"] = static_cast<double>(allocatingFrames);
    state.counters["judged"] = static_cast<double>(world.gamer->judgements.size());
    state.counters["playing"] = world.gamer->isPlaying ? 1.0 : 0.0;
    ScoreManager::Instance().IsSetting = false;
}
BENCHMARK(BM_LevelFrame)->Iterations(60 * 166)->Unit(benchmark::kMicrosecond);

// Building the level from its note table: rows parsed, grouped, completed, ring points placed.
void BM_LevelBuild(benchmark::State& state) {
    LevelWorld world;
    long long allocs = 0;
    for (auto _ : state) {
        const long long before = AllocationCount();
        world.gamer->ClearPoints();
        world.gamer->BuildPointGroups("Long", 0, 25.0f, false);
        world.gamer->CreatePoints(world.gamer->PointGroups());
        allocs += AllocationCount() - before;
    }
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocs), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LevelBuild)->Unit(benchmark::kMillisecond);

// What one ring costs in memory: the level is built again from a table of twice its rows, so the
// pools must make a new ring object for each ring beyond the first build's; the heap bytes that
// build leaves held, over the rings it added, are the figure (its rows and points included).
// Every ring is made up front, which is why a table's rows are capped.
void BM_LevelMemoryPerRing(benchmark::State& state) {
    LevelWorld world;
    const auto rings = [&world] {
        std::size_t n = 0;
        for (const auto& point : world.gamer->points) n += point->ringDic.size();
        return n;
    };
    double perRing = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        world.gamer->ClearPoints();
        world.gamer->BuildPointGroups("Long", 0, 25.0f, false);
        world.gamer->CreatePoints(world.gamer->PointGroups());
        const std::size_t before = rings();
        world.gamer->ClearPoints();
        state.ResumeTiming();
        const long long held = LiveHeapBytes();
        world.gamer->BuildPointGroups("Double", 0, 25.0f, false);
        world.gamer->CreatePoints(world.gamer->PointGroups());
        perRing = static_cast<double>(LiveHeapBytes() - held) / static_cast<double>(rings() - before);
    }
    state.counters["bytes_per_ring"] = perRing;
}
BENCHMARK(BM_LevelMemoryPerRing)->Iterations(1)->Unit(benchmark::kMillisecond);

// The difficulty buttons: each switch clears the level and builds the other table.
void BM_DifficultyRebuild(benchmark::State& state) {
    LevelWorld world;
    bool expert = false;
    for (auto _ : state) {
        expert = !expert;
        if (expert) world.gamer->SetExpertNoteDataList();
        else world.gamer->SetNormalNoteDataList();
    }
}
BENCHMARK(BM_DifficultyRebuild)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gameplay
