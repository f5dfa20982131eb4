// The model tool's cost (every file of the item tables, in memory), and what showing a rider
// costs from the shipped files: loading and instantiating an actor with a cloth, a board and a
// sword, the way the character manager puts them together.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/content/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene3d/Model.h"
#include "engine/store/Paths.h"
#include "src/core/GameShaders.h"
#include "tools/models/Content.h"

namespace {

namespace fs = std::filesystem;
const fs::path kSource = GAME_SOURCE_DIR;

void BM_ModelToolMakesEveryFile(benchmark::State& state) {
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string error;
        const auto files = models::MakeAll(kSource, error);
        if (!error.empty()) state.SkipWithError(error.c_str());
        bytes = 0;
        for (const auto& f : files) bytes += f.bytes.size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ModelToolMakesEveryFile)->Unit(benchmark::kMillisecond);

// Fresh loads each time (the resource cache is emptied), so this is the first showing of a rider.
void BM_LoadAndInstantiateRiderWithClothBoardAndSword(benchmark::State& state) {
    engine::Engine engine;
    engine::Runtime::Install(engine);
    core::GameShaders::Register();
    engine::Paths::SetResourcesPath(kSource / "resources");
    for (auto _ : state) {
        engine::Resources::UnloadUnusedAssets();
        auto actor = engine::Resources::Load<engine::Model>("Models/Actors/actor_tala");
        auto cloth = engine::Resources::Load<engine::Model>("Models/Cloths/Model/cloth_3201");
        auto board = engine::Resources::Load<engine::Model>("Models/Skates/skate_5101");
        auto sword = engine::Resources::Load<engine::Model>("Models/Swords/sword_4101");
        if (!actor || !cloth || !board || !sword) {
            state.SkipWithError("a shipped model is missing");
            break;
        }
        engine::GameObject* holder = engine::GameObject::Create("Rider");
        engine::GameObject* rig = actor->Instantiate(&holder->GetTransform());
        board->Instantiate(rig->GetTransform().Find("SkatePoint"));
        sword->Instantiate(rig->GetTransform().Find("Hips/Spine/Chest/Shoulder.R/UpperArm.R/LowerArm.R/Hand.R/WeaponPoint"));
        engine::GameObject* carrier = cloth->Instantiate(&holder->GetTransform());
        benchmark::DoNotOptimize(carrier);
        engine::DestroyImmediate(holder);
    }
    engine::Paths::SetResourcesPath({});
}
BENCHMARK(BM_LoadAndInstantiateRiderWithClothBoardAndSword)->Unit(benchmark::kMillisecond);

}  // namespace
