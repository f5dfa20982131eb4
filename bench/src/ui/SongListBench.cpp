// The song list window over its shipped template: opening it with 300 songs (its template cached)
// until the list is filled and laid out, and scrolling its list of full song cards one screen a
// frame, with the allocations of a frame.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/store/Paths.h"
#include "engine/store/Prefs.h"
#include "engine/ui/UI.h"
#include "bench/src/ShippedResources.h"
#include "src/GameTypes.h"
#include "src/app/GameHelper.h"
#include "src/data/GameState.h"
#include "src/data/PlayerResources.h"
#include "src/data/SongManager.h"
#include "src/screens/songs/SongListWnd.h"
#include "src/ui/UIRoot.h"
#include "src/ui/WindowRegistry.h"
#include "bench/src/ui/ScrollLoop.h"
#include "bench/src/ui/SongListWorld.h"

namespace screens {
namespace {

// Opens the window at the reference screen size (the bare interface root of the benchmark has no
// sized layers of its own).
void OpenSized() {
    app::GameHelper::OpenWnd<SongListWnd>();
    engine::GameObject* object = SongListWnd::Instance().WndObject();
    auto* rect = object != nullptr ? dynamic_cast<engine::ui::RectTransform*>(&object->GetTransform()) : nullptr;
    if (rect == nullptr) return;
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetSizeDelta({1080.0f, 1920.0f});
}

ui::ScrollViewMultiplePrefabs* FilledList(int count) {
    ui::ScrollViewMultiplePrefabs* list = SongListWnd::Exist() ? SongListWnd::Instance().SongList() : nullptr;
    return list != nullptr && list->Data() != nullptr && list->Data()->Count() == count ? list : nullptr;
}

void BM_OpenSongListWith300Songs(benchmark::State& state) {
    SongListWorld world(300);
    // The first opening loads and caches the templates.
    OpenSized();
    world.Step();
    SongListWnd::Instance().Close();
    world.Step();
    for (auto _ : state) {
        OpenSized();
        world.Step();
        engine::ui::UI::UpdateCanvases();
        ui::ScrollViewMultiplePrefabs* list = FilledList(300);
        if (list == nullptr || list->HolderCount() == 0) state.SkipWithError("the list did not fill");
        state.PauseTiming();
        SongListWnd::Instance().Close();
        world.Step();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenSongListWith300Songs)->Unit(benchmark::kMillisecond);

void BM_SongListScrollFullCards(benchmark::State& state) {
    SongListWorld world(300);
    OpenSized();
    world.Step();
    ui::ScrollViewMultiplePrefabs* list = FilledList(300);
    if (list == nullptr) {
        state.SkipWithError("the list did not fill");
        return;
    }
    engine::ui::UI::UpdateCanvases();
    const float screen = list->ViewportLength();
    if (screen <= 0.0f) {
        state.SkipWithError("the list has no viewport");
        return;
    }
    ui::bench::ScrollOneScreenPerFrame(state, *list, screen);
}
BENCHMARK(BM_SongListScrollFullCards)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace screens
