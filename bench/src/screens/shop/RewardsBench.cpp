// The chest window and the reward pop-up over the shipped templates and tables: opening the chest
// window (its templates cached) until its intro plays the first hint, and the frame logic and
// allocations of a frame while the reward pop-up's flight runs through its slots.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "bench/src/screens/shop/ShopBenchWorld.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/store/Paths.h"
#include "engine/store/Prefs.h"
#include "engine/ui/UI.h"
#include "src/app/GameHelper.h"
#include "src/core/GameShaders.h"
#include "src/data/GameState.h"
#include "src/data/PlayerResources.h"
#include "src/screens/shop/ChestWnd.h"
#include "src/screens/shop/RewardPopWnd.h"
#include "src/ui/UIRoot.h"
#include "src/ui/WindowRegistry.h"

// Defined in AllocationCounter.cpp, which replaces the global operator new.
long long AllocationCount();

namespace screens {
namespace {

class RewardsWorld : public ShopBenchWorld {
public:
    RewardsWorld() : ShopBenchWorld("game-rewards-bench") {
        core::GameShaders::Register();
        // The start-up object: the interface root with its layers, bar and fly effects.
        if (auto start = engine::Resources::Load<engine::Template>("Prefabs/App/StartUpObject")) start->Instantiate(nullptr, false);
        Step();
    }
};

// The intro's first hint plays inside the opening (the task's first step runs at once).
void BM_ChestOpenToFirstHint(benchmark::State& state) {
    RewardsWorld world;
    data::GameState::mAccount->SetChestKeyNum(3);
    app::GameHelper::OpenWnd<ChestWnd>();  // loads and caches the templates
    ChestWnd::Instance().Close();
    world.Step();
    for (auto _ : state) {
        app::GameHelper::OpenWnd<ChestWnd>();
        if (!ChestWnd::Exist() || ChestWnd::Instance().Chests().size() != 9) state.SkipWithError("no chests");
        state.PauseTiming();
        ChestWnd::Instance().Close();
        world.Step();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ChestOpenToFirstHint)->Unit(benchmark::kMillisecond);

// One engine frame while the flight runs: four resource slots, 0.3 s apart, each with its gain
// animation; the pop-up reopens when the flight has closed it.
void BM_RewardFlightFrame(benchmark::State& state) {
    RewardsWorld world;
    const auto restart = [] {
        app::GameHelper::OpenRewardPopWnd({2, 1, 10, 2}, {50, 2, 1, 600}, {}, {});
        if (RewardPopWndMono* view = RewardPopWnd::Instance().View()) view->m_closeBtn->onClick.Invoke();
    };
    long long allocations = 0, frames = 0;
    restart();
    world.Step();
    for (auto _ : state) {
        if (!RewardPopWnd::Exist()) {
            state.PauseTiming();
            restart();
            world.Step();
            state.ResumeTiming();
        }
        const long long before = AllocationCount();
        world.Step();
        allocations += AllocationCount() - before;
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(std::max(1LL, frames));
}
BENCHMARK(BM_RewardFlightFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace screens

