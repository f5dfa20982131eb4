// Hot paths of the content module: pooled spawns of level pieces and instantiating templates.
// "allocs" counts heap allocations per iteration (all code, the core's activation included).

#include <benchmark/benchmark.h>

#include <string>

#include "engine/content/ObjectPool.h"
#include "engine/content/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/TypeImpl.h"

// Defined in AllocationCounter.cpp, which replaces the global operator new.
long long AllocationCount();

namespace engine {
namespace {

class BenchPiece : public Component {
    ENGINE_COMPONENT(BenchPiece)
public:
    float speed = 0.0f;
    int lane = 0;
    Color tint = Color::White();
    Ref<GameObject> target;
    static void DeclareFields(FieldList<BenchPiece>& f) {
        f.Add("speed", &BenchPiece::speed).Add("lane", &BenchPiece::lane).Add("tint", &BenchPiece::tint).Add(
            "target", &BenchPiece::target);
    }
};
ENGINE_DEFINE_COMPONENT(BenchPiece, Component)

// A root with `children` children, each carrying a piece that refers to the root.
std::string TreeJson(int children) {
    std::string json = R"({"name": "Root", "id": "root", "components": [{"type": "BenchPiece"}], "children": [)";
    for (int i = 0; i < children; ++i) {
        if (i > 0) json += ",";
        json += R"({"name": "Part)" + std::to_string(i) + R"(", "transform": {"position": [1, 2, 3]},
                   "components": [{"type": "BenchPiece", "fields": {"speed": 2, "lane": 1,
                                   "tint": [1, 0, 0, 1], "target": {"ref": "root"}}}]})";
    }
    return json + "]}";
}

void BM_PoolSpawnRecycle(benchmark::State& state) {
    Engine engine;
    auto ring = Template::FromJson(TreeJson(2), "bench");
    GameObject* track = GameObject::Create("Track");
    // Warm the pool and the containers so the loop measures steady state.
    ObjectPool::Recycle(ObjectPool::Spawn(ring, &track->GetTransform()));
    const long long before = AllocationCount();
    for (auto _ : state) {
        GameObject* copy =
            ObjectPool::Spawn(ring, &track->GetTransform(), Vector3(0, 0, 5), QuaternionIdentity(), Vector3(1));
        benchmark::DoNotOptimize(copy);
        ObjectPool::Recycle(copy);
    }
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(AllocationCount() - before),
                                                  benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PoolSpawnRecycle);

// The core's own cost of one activation and deactivation of the same tree, for comparison.
void BM_ActivateDeactivate(benchmark::State& state) {
    Engine engine;
    auto ring = Template::FromJson(TreeJson(2), "bench");
    GameObject* track = GameObject::Create("Track");
    GameObject* copy = ring->Instantiate(&track->GetTransform());
    const long long before = AllocationCount();
    for (auto _ : state) {
        copy->SetActive(false);
        copy->SetActive(true);
    }
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(AllocationCount() - before),
                                                  benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ActivateDeactivate);

void BM_InstantiateTemplate(benchmark::State& state) {
    Engine engine;
    const int objects = static_cast<int>(state.range(0));
    auto tree = Template::FromJson(TreeJson(objects - 1), "bench");
    GameObject* parent = GameObject::Create("Parent");
    for (auto _ : state) {
        GameObject* copy = tree->Instantiate(&parent->GetTransform());
        benchmark::DoNotOptimize(copy);
        state.PauseTiming();
        DestroyImmediate(copy);
        state.ResumeTiming();
    }
    state.counters["objects"] = objects;
}
BENCHMARK(BM_InstantiateTemplate)->Arg(50)->Unit(benchmark::kMicrosecond);

void BM_LoadTemplateFromJson(benchmark::State& state) {
    Engine engine;
    const std::string json = TreeJson(49);
    for (auto _ : state) {
        auto tree = Template::FromJson(json, "bench");
        benchmark::DoNotOptimize(tree);
    }
}
BENCHMARK(BM_LoadTemplateFromJson)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
