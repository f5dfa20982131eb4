// The widgets' hot paths: one frame of the flying-icon motion law for 100 icons, the open and
// close of a window from a cached 50-object template (active-window switch included), and a
// gradient over 4,000 vertices. Allocations are counted by the replaced global allocator.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Anim.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/store/Paths.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Graphic.h"
#include "src/ui/FlyEffectManager.h"
#include "src/ui/UIGradient.h"
#include "src/ui/UIRoot.h"
#include "src/ui/WindowBase.h"
#include "src/ui/WindowRegistry.h"

// Defined in AllocationCounter.cpp, which replaces the global operator new.
long long AllocationCount();

namespace ui {
namespace {

// An engine with saved settings and shipped resources in a private folder.
class BenchWorld {
public:
    // The folder's name is the same in every run, so files left from an earlier one are deleted
    // first. Paths are set before the settings open and the engine starts. Anim::Install also
    // drops tweens left from an earlier engine, which matters because the library may call a
    // benchmark function several times, each call with a new world.
    BenchWorld() : root_(std::filesystem::temp_directory_path() / "game-ui-bench") {
        engine::Log::SetDefaultSinkMuted(true);
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "resources/Prefabs/UI");
        engine::Paths::SetPersistentDataPath(root_);
        engine::Paths::SetResourcesPath(root_ / "resources");
        engine::Prefs::Open(root_ / "prefs.sqlite");
        engine = std::make_unique<engine::Engine>();
        engine::Anim::Install(*engine);
    }
    // The engine goes first, then the settings file is closed, and only then is the folder that
    // holds it deleted.
    ~BenchWorld() {
        engine.reset();
        engine::Prefs::Close();
        std::filesystem::remove_all(root_);
    }
    // `file` is relative to the resources folder. A stream creates no folders, so the target
    // folder must exist already; the constructor makes Prefabs/UI.
    void Write(const std::string& file, const std::string& text) const {
        std::ofstream(root_ / "resources" / file) << text;
    }
    std::unique_ptr<engine::Engine> engine;

private:
    std::filesystem::path root_;
};

// One iteration is one frame: each of the 100 movers advances once by 1/60 s. Icons, target and
// movers are made once, outside the timed loop.
void BM_FlyingIconsOneFrame(benchmark::State& state) {
    BenchWorld world;
    engine::GameObject* target = engine::GameObject::Create("Target");
    target->GetTransform().SetPosition({0.0f, 1e6f, 10.0f});  // far: nobody lands while timed
    std::vector<TrackMover*> movers;
    for (int i = 0; i < 100; ++i) {
        engine::GameObject* go = engine::GameObject::Create("Icon");
        go->GetTransform().SetPosition({static_cast<float>(i), 0.0f, 0.0f});
        go->GetTransform().SetEulerAngles({270.0f, 90.0f, 0.0f});
        auto* mover = go->AddComponent<TrackMover>();
        mover->moveVelocity = 2.0f;
        mover->maxVelocity = 12.0f;
        mover->StartMove(&target->GetTransform(), TrackEndType::UI_TF);
        movers.push_back(mover);
    }
    // Read after the setup, so that creating the icons and growing the vector do not count as
    // allocations of a frame.
    const long long before = AllocationCount();
    for (auto _ : state) {
        for (TrackMover* m : movers) benchmark::DoNotOptimize(m->Advance(1.0f / 60.0f));
    }
    // The maximum with 1 keeps the division defined when no iteration ran.
    state.counters["allocs/frame"] =
        static_cast<double>(AllocationCount() - before) / static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
}
BENCHMARK(BM_FlyingIconsOneFrame)->Unit(benchmark::kMicrosecond);

class BenchWnd : public WindowBase<BenchWnd> {
public:
    static constexpr std::string_view PrefabeName = "Prefabs/UI/BenchWnd";
};
// Stays open below the measured window, so that each close of BenchWnd leaves another window to
// become the active one.
class BaseWnd : public WindowBase<BaseWnd> {
public:
    static constexpr std::string_view PrefabeName = "Prefabs/UI/BaseWnd";
};

void BM_WindowOpenClose(benchmark::State& state) {
    BenchWorld world;
    std::string children;
    // 49 children and the root make the 50 objects. The comma goes before each child except the
    // first, as JSON allows none after the last.
    for (int i = 0; i < 49; ++i) {
        children += std::string(i ? "," : "") + R"({"name": "c)" + std::to_string(i) +
                    R"(", "transform": {"type": "RectTransform"}, "components": [{"type": "Image"}]})";
    }
    world.Write("Prefabs/UI/BenchWnd.json",
                R"({"name": "BenchWnd", "transform": {"type": "RectTransform"}, "children": [)" + children + "]}");
    world.Write("Prefabs/UI/BaseWnd.json", R"({"name": "BaseWnd", "transform": {"type": "RectTransform"}})");
    BaseWnd::Instance().Open();
    BenchWnd::Instance().Open();  // loads and caches the template
    BenchWnd::Instance().Close();
    // Runs a frame so that the objects of the warm-up window are gone before timing starts.
    world.engine->Step(1.0f / 60.0f);
    // Counts the windows closed since the last frame. Stepping after every close would add the
    // cost of pausing the timer to each iteration; with one step in 64, at most 64 * 50 = 3,200
    // closed objects pile up in between.
    int sinceStep = 0;
    for (auto _ : state) {
        BenchWnd& window = BenchWnd::Instance();
        window.Open();
        benchmark::DoNotOptimize(WindowRegistry::ActiveWindow());
        window.Close();
        if (++sinceStep == 64) {
            state.PauseTiming();
            world.engine->Step(1.0f / 60.0f);  // the closed objects go
            sinceStep = 0;
            state.ResumeTiming();
        }
    }
    WindowRegistry::CloseAll();
}
BENCHMARK(BM_WindowOpenClose)->Unit(benchmark::kMicrosecond);

void BM_GradientOver4000Vertices(benchmark::State& state) {
    BenchWorld world;
    engine::GameObject* go = engine::GameObject::Create("Quad", nullptr, engine::ui::RectTransform::StaticType());
    go->AddComponent<engine::ui::Image>();
    auto* gradient = go->AddComponent<UIGradient>();
    engine::ui::VertexHelper source;
    // Lays 1,000 quads of 10 by 10 out in 25 rows of 40, four vertices each. Quad 41 has column 41
    // % 40 = 1 and row 41 / 40 = 1 (integer division), so its corner is at (10, 10).
    for (int q = 0; q < 1000; ++q) {
        const float x = static_cast<float>(q % 40) * 10.0f, y = static_cast<float>(q / 40) * 10.0f;
        engine::ui::UIVertex quad[4];
        quad[0].position = {x, y, 0};
        quad[1].position = {x, y + 10, 0};
        quad[2].position = {x + 10, y + 10, 0};
        quad[3].position = {x + 10, y, 0};
        source.AddUIVertexQuad(quad);
    }
    engine::ui::VertexHelper vh;
    for (auto _ : state) {
        state.PauseTiming();
        // Each pass starts from the same unmodified mesh; otherwise the gradient would be applied
        // on top of its own earlier result. The copy is made with the timer paused.
        vh = source;
        state.ResumeTiming();
        gradient->ModifyMesh(vh);
        benchmark::DoNotOptimize(vh.Vertices().data());
    }
}
BENCHMARK(BM_GradientOver4000Vertices)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ui
