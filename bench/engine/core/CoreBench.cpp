// Frame-loop costs: per-frame calls of many objects and resuming many waiting tasks.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeImpl.h"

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
