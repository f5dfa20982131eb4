// The skin shop over the shipped templates and tables: opening it (its template cached) until its
// first tab is shown, a tab switch to its rebuilt grid, and the allocations of a frame while a
// card count, a download cover or the red point runs.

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
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "src/data/GameState.h"
#include "src/data/PlayerResources.h"
#include "src/data/SkateTable.h"
#include "src/screens/shop/ShopCards.h"
#include "src/screens/shop/ShopDownloadObj.h"
#include "src/screens/shop/ShopItems.h"
#include "src/screens/shop/ShopWnd.h"
#include "src/ui/UIRoot.h"
#include "src/ui/WindowRegistry.h"

// Defined in AllocationCounter.cpp, which replaces the global operator new.
long long AllocationCount();

namespace screens {
namespace {

class ShopWorld : public ShopBenchWorld {
public:
    ShopWorld() : ShopBenchWorld("game-shop-bench") {
        ui::UIRoot* root = ui::UIRoot::Instance();
        root->ResourceBar().Construct(nullptr, {});
        root->MainMenu().Construct(nullptr, {});
    }
};

// The frames from Open to the first tab: the grid filled (a frame), then shown with the actor
// selected (a frame), and the preview placed (a frame).
void OpenToFirstTab(ShopWorld& world) {
    ShopWnd::Instance().Open();
    // The bare interface root of the benchmark has no sized layers: the window takes the
    // reference screen.
    if (engine::GameObject* object = ShopWnd::Instance().WndObject()) {
        if (auto* rect = dynamic_cast<engine::ui::RectTransform*>(&object->GetTransform())) {
            rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            rect->SetSizeDelta({1080.0f, 1920.0f});
        }
    }
    for (int i = 0; i < 3; ++i) world.Step();
}

bool GridShown() {
    ui::GridViewPrefab* grid = ShopWnd::Exist() ? ShopWnd::Instance().Grid() : nullptr;
    return grid != nullptr && grid->Data() != nullptr && grid->Data()->Count() > 0 && grid->VisibleItemsCount() > 0;
}

void BM_ShopOpenToFirstTab(benchmark::State& state) {
    ShopWorld world;
    OpenToFirstTab(world);  // loads and caches the templates
    ShopWnd::Instance().Close();
    world.Step();
    for (auto _ : state) {
        OpenToFirstTab(world);
        ShopWndMono* view = ShopWnd::Instance().View();
        if (view == nullptr || !view->m_selectShopItem || !GridShown()) state.SkipWithError("the first tab did not show");
        state.PauseTiming();
        ShopWnd::Instance().Close();
        world.Step();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ShopOpenToFirstTab)->Unit(benchmark::kMillisecond);

void BM_ShopTabSwitch(benchmark::State& state) {
    ShopWorld world;
    OpenToFirstTab(world);
    ShopWnd& shop = ShopWnd::Instance();
    const ShopWnd::Tab tabs[] = {ShopWnd::SwordTab, ShopWnd::SkateTab};
    if (!GridShown()) {
        state.SkipWithError("the grid did not show");
        return;
    }
    int i = 0;
    for (auto _ : state) {
        // The toggle's handler and the frame whose task rebuilds the grid.
        shop.TabToggle(tabs[i++ % 2])->SetIsOn(true);
        world.Step();
    }
}
BENCHMARK(BM_ShopTabSwitch)->Unit(benchmark::kMillisecond);

// A shop button of the shipped template outside the shop.
ShopBtnItem* MakeButton(ShopWorld& world) {
    auto prefab = engine::Resources::Load<engine::Template>("Prefabs/UI/Items/ShopBtnItem");
    engine::GameObject* made = prefab ? prefab->Instantiate(nullptr, false) : nullptr;
    world.Step();
    return made != nullptr ? made->GetComponent<ShopBtnItem>() : nullptr;
}

// The allocations of one frame of the engine while `running` holds, after a few frames' warm-up.
template <typename Restart, typename Running>
void MeasureFrames(benchmark::State& state, ShopWorld& world, Restart restart, Running running) {
    long long allocations = 0, frames = 0;
    restart();
    for (int i = 0; i < 3; ++i) world.Step();
    for (auto _ : state) {
        if (!running()) {
            state.PauseTiming();
            restart();
            for (int i = 0; i < 3; ++i) world.Step();
            state.ResumeTiming();
        }
        const long long before = AllocationCount();
        world.Step();
        allocations += AllocationCount() - before;
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(std::max(1LL, frames));
}

// An engine frame with nothing of the shop running: what the frames below add to.
void BM_IdleFrame(benchmark::State& state) {
    ShopWorld world;
    MeasureFrames(state, world, [] {}, [] { return true; });
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond);

void BM_CardCountFrame(benchmark::State& state) {
    ShopWorld world;
    ShopBtnItem* button = MakeButton(world);
    if (button == nullptr || button->CardSlider() == nullptr) {
        state.SkipWithError("no shop button");
        return;
    }
    auto skate = std::make_shared<data::SkateData>();
    skate->Id = 990901;
    skate->Lv = 5;
    skate->UpgradeNeedCardNum = 100000;
    skate->SetIsUnlock(true);
    ShopCardSlider* slider = button->CardSlider();
    MeasureFrames(
        state, world,
        [&] {
            skate->SetCurrentCardNum(0);
            button->SetData(skate);
            skate->SetCurrentCardNum(50000);
            slider->ChangeCardNum(skate, {}, {});
        },
        [&] { return slider->IsChangingSlider(); });
}
BENCHMARK(BM_CardCountFrame)->Unit(benchmark::kMicrosecond);

void BM_DownloadCoverFrame(benchmark::State& state) {
    ShopWorld world;
    auto* object = engine::GameObject::Create("Mark", nullptr, engine::ui::RectTransform::StaticType());
    auto* cover = engine::GameObject::Create("Cover", &object->GetTransform(), engine::ui::RectTransform::StaticType());
    auto* mark = object->AddComponent<ShopDownloadObj>();
    mark->m_loadingImg = cover->AddComponent<engine::ui::Image>();
    auto skate = std::make_shared<data::SkateData>();
    skate->Id = 990902;
    skate->IsLoadingModel = true;
    MeasureFrames(
        state, world,
        [&] {
            skate->LoadingRate = 0.0f;
            mark->SetShopItemData(skate);
        },
        [&] { return mark->Animating(); });
}
BENCHMARK(BM_DownloadCoverFrame)->Unit(benchmark::kMicrosecond);

void BM_RedPointFrame(benchmark::State& state) {
    ShopWorld world;
    auto* object = engine::GameObject::Create("RedPoint", nullptr, engine::ui::RectTransform::StaticType());
    auto* point = object->AddComponent<ShopRedPoint>();
    point->m_txt = engine::GameObject::Create("Count", &object->GetTransform())->AddComponent<engine::ui::Text>();
    world.Step();
    long long allocations = 0, frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        point->CheckCardNum();  // starting the count makes its task
        state.ResumeTiming();
        while (point->Counting()) {
            const long long before = AllocationCount();
            world.Step();
            allocations += AllocationCount() - before;
            ++frames;
        }
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(std::max(1LL, frames));
}
BENCHMARK(BM_RedPointFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace screens
