// The skins' hot paths: one colour change through the tint registry, switching between two live
// actors with their skins re-applied from built-in models, and a score gain through three buffs.
// "allocs" counts heap allocations per iteration; "made" counts actor models made or loaded in
// the timed loop (must stay 0).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/Scene3D.h"
#include "engine/store/Paths.h"
#include "engine/store/Prefs.h"
#include "src/core/GameShaders.h"
#include "src/data/ActorTable.h"
#include "src/data/GameState.h"
#include "src/gameplay/IPlayer.h"
#include "src/gameplay/PlayerShield.h"
#include "src/gameplay/skins/ModifyColorManager.h"
#include "src/gameplay/skins/PlayerManager.h"
#include "src/gameplay/skins/SkinBuff.h"

// Defined in AllocationCounter.cpp, which replaces the global operator new.
long long AllocationCount();

namespace gameplay::skins {
namespace {

class SkinWorld {
public:
    SkinWorld() : root_(std::filesystem::temp_directory_path() / "game-skins-bench") {
        engine::Log::SetDefaultSinkMuted(true);
        // Clears what an interrupted run may have left, so the settings start empty. It must come
        // before the folder is created and the settings file opened.
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        engine::Paths::SetPersistentDataPath(root_);
        engine::Paths::SetResourcesPath(std::filesystem::path(GAME_SOURCE_DIR) / "resources");
        engine::Prefs::Open(root_ / "prefs.sqlite");
        engine_ = std::make_unique<engine::Engine>();
        // Install takes the engine, so it can only follow its construction.
        engine::Scene3D::Install(*engine_);
        core::GameShaders::Register();
    }
    ~SkinWorld() {
        engine_.reset();
        engine::Prefs::Close();
        // The resources path is set through a static call and would otherwise outlast this world.
        engine::Paths::SetResourcesPath({});
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine_->Step(1.0f / 60.0f);
    }

private:
    std::filesystem::path root_;
    std::unique_ptr<engine::Engine> engine_;
};

void Report(benchmark::State& state, long long allocations) {
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

void BM_ModifyColorManagerSetColor(benchmark::State& state) {
    SkinWorld world;
    engine::GameObject* go = engine::GameObject::Create("Registry");
    go->AddComponent<ModifyColorrrrr>()->gradient =
        engine::Gradient({{{1, 0, 0, 1}, 0.0f}, {{0, 1, 0, 1}, 0.3f}, {{0, 0, 1, 1}, 0.6f}, {{1, 1, 0, 1}, 1.0f}}, {});
    ModifyColorManager* registry = go->AddComponent<ModifyColorManager>();
    auto add = [](data::SkinType kind, int count) {
        for (int i = 0; i < count; ++i) {
            engine::GameObject* target = engine::GameObject::Create("Target");
            // The object stays inactive while its component is filled, so anything that runs on
            // activation sees the complete lists.
            target->SetActive(false);
            auto* obj = target->AddComponent<ModifyColorObj>();
            obj->m_skinType = kind;
            // The four lists run in parallel: entry j of each belongs to the same material, so
            // they must grow together. Only entry 2 has its alpha flag set, one material in four.
            for (int j = 0; j < 4; ++j) {
                obj->m_materials.push_back(engine::Material::Create("Unlit/Color", "tint"));
                obj->m_rendererColorPropertyNames.emplace_back("_Color");
                obj->m_alphas.push_back(200.0f);
                obj->m_useAlphas.push_back(j == 2);
            }
            target->SetActive(true);
        }
    };
    // The three calls make 75 targets with four materials each, so 300 materials are registered
    // when timing starts.
    add(data::SkinType::Sword, 30);
    add(data::SkinType::Skate, 15);
    add(data::SkinType::Actor, 30);
    int index = 0;
    const long long before = AllocationCount();
    for (auto _ : state) {
        registry->SetColor(index);
        // Wraps 0, 1, 2, 3, 0, which works as a mask because 4 is a power of two. Two calls in a
        // row never ask for the same index, so no iteration repeats the previous colour.
        index = (index + 1) & 3;
    }
    Report(state, AllocationCount() - before);
}
BENCHMARK(BM_ModifyColorManagerSetColor);

void BM_SwitchBetweenTwoLoadedActors(benchmark::State& state) {
    SkinWorld world;
    engine::GameObject::Create("PlayerParent")->AddComponent<PlayerParent>();
    PlayerManager* manager = PlayerManager::Instance();
    for (int id : {3005, 3033}) {
        const auto actor = data::ActorTable::Instance().GetItem(id);
        data::GameState::ReviewPlayerId = id;
        // 3005 has no model of its own here: it is made from the default actor's template.
        manager->m_actorTemplates[actor->Model] =
            engine::Resources::Load<engine::Template>("Prefabs/Characters/actor_tala");
        manager->LoadPlayer(actor->Model, *actor, false, false);
    }
    // Half a second of frames lets the loading settle before the two sizes are taken as baselines.
    world.Step(30);
    const auto models = manager->m_actorModels.size();
    const auto templates = manager->m_actorTemplates.size();
    // 3033 was loaded last, so starting with 3005 makes the first timed call a real change of
    // actor.
    int id = 3005;
    int made = 0;
    const long long before = AllocationCount();
    for (auto _ : state) {
        manager->ChangeHumanModel(id);
        id = id == 3005 ? 3033 : 3005;
        // Pausing stops the clock but not the allocation counter, so allocations made in the
        // stepped frame are still included in "allocs".
        state.PauseTiming();
        world.Step(1);  // the replaced skins go at the end of the frame
        // Counts models added and templates gone, both against the sizes before the loop. The
        // difference is added again on every pass: one extra model made in the first of 100
        // iterations gives 100, so the figure tells zero from non-zero and is not a number of
        // models.
        made += static_cast<int>(manager->m_actorModels.size() - models) +
                static_cast<int>(templates - manager->m_actorTemplates.size());
        state.ResumeTiming();
    }
    Report(state, AllocationCount() - before);
    state.counters["made"] = made;
}
BENCHMARK(BM_SwitchBetweenTwoLoadedActors)->Unit(benchmark::kMicrosecond);

void BM_ScoreGainThroughThreeBuffs(benchmark::State& state) {
    SkinWorld world;
    auto* player = engine::GameObject::Create("Actor")->AddComponent<gameplay::Player>();
    // Nothing in the loop calls the buffs directly; the score event is the only way in. They are
    // built on *player and declared after world, so they are destroyed before it.
    ScoreBuff actor(*player, 110), skate(*player, 105), sword(*player, 120);
    int gain = 16;
    const long long before = AllocationCount();
    for (auto _ : state) {
        // A fresh copy for each pass, because the event receives a variable that its listeners may
        // change. Passing gain itself would let changes build up from one iteration to the next.
        int value = gain;
        player->ChangeScoreEvent.Invoke(value);
        benchmark::DoNotOptimize(value);
    }
    Report(state, AllocationCount() - before);
}
BENCHMARK(BM_ScoreGainThroughThreeBuffs);

}  // namespace
}  // namespace gameplay::skins
