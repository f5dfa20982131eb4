// Frame-loop costs: per-frame calls of many objects and resuming many waiting tasks.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeImpl.h"

// Defined in bench/engine/content/AllocationCounter.cpp, which replaces the global operator new.
long long AllocationCount();

namespace engine {
namespace {

class Empty : public Component {
    ENGINE_COMPONENT(Empty)
public:
    void Update() override {}
};
ENGINE_DEFINE_COMPONENT(Empty, Component)

void BM_FrameWithActiveObjects(benchmark::State& state) {
    Engine engine;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) GameObject::Create("o")->AddComponent<Empty>();
    engine.Step(0.016f);
    for (auto _ : state) engine.Step(0.016f);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameWithActiveObjects)->Arg(10000)->Unit(benchmark::kMillisecond);

Task Waiter() {
    for (;;) co_await NextFrame();
}

void BM_ResumeWaitingTasks(benchmark::State& state) {
    Engine engine;
    const int count = static_cast<int>(state.range(0));
    auto* host = GameObject::Create("host")->AddComponent<Empty>();
    for (int i = 0; i < count; ++i) host->StartTask(Waiter());
    engine.Step(0.016f);
    for (auto _ : state) engine.Step(0.016f);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_ResumeWaitingTasks)->Arg(10000)->Unit(benchmark::kMillisecond);

Task OneFrameTask() { co_await NextFrame(); }

// Tasks started and ended every frame (the game starts one per attack): 100 start each frame and
// the 100 of the frame before end. After warm-up the frames and records come from their pools.
void BM_Start100ShortTasksPerFrame(benchmark::State& state) {
    Engine engine;
    auto* host = GameObject::Create("host")->AddComponent<Empty>();
    auto frame = [&] {
        for (int i = 0; i < 100; ++i) host->StartTask(OneFrameTask());
        engine.Step(0.016f);
    };
    for (int i = 0; i < 10; ++i) frame();
    const long long before = AllocationCount();
    for (auto _ : state) frame();
    state.counters["allocs_per_frame"] =
        static_cast<double>(AllocationCount() - before) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_Start100ShortTasksPerFrame)->Unit(benchmark::kMicrosecond);

struct Virtual {
    virtual ~Virtual() = default;
    virtual void Call() {}
};
struct Derived : Virtual {
    void Call() override { benchmark::ClobberMemory(); }
};

// The floor to compare with: a plain loop of virtual calls.
void BM_PlainVirtualLoop(benchmark::State& state) {
    std::vector<std::unique_ptr<Virtual>> items;
    for (int i = 0; i < state.range(0); ++i) items.push_back(std::make_unique<Derived>());
    for (auto _ : state) {
        for (auto& item : items) item->Call();
    }
}
BENCHMARK(BM_PlainVirtualLoop)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
