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

namespace screens {
namespace {

namespace fs = std::filesystem;

// An engine over the shipped resources with a song table of `count` songs of every lock kind.
class SongListWorld {
public:
    explicit SongListWorld(int count) : root_(fs::temp_directory_path() / "game-songlist-bench") {
        engine::Log::SetDefaultSinkMuted(true);
        fs::remove_all(root_);
        bench::LinkShippedResources(root_);
        std::string table = "x\nSongId\tSortId\tUnlockType\tUnlockNum\tHard\tRightUpTag\tName\tAuthor\tCover\tFile\n";
        for (int i = 1; i <= count; ++i) {
            table += std::to_string(i) + "\t" + std::to_string(i) + "\t" + std::to_string(i % 3) + "\t30\t" +
                     std::to_string(i % 4) + "\t" + std::to_string(i % 2) + "\tsong " + std::to_string(i) +
                     "\tband\t20001\ta\n";
        }
        fs::remove(root_ / "resources/Tables/SongsOrder.txt");
        std::ofstream(root_ / "resources/Tables/SongsOrder.txt") << table;
        engine::Paths::SetPersistentDataPath(root_ / "persistent");
        engine::Paths::SetResourcesPath(root_ / "resources");
        engine::Prefs::Open(root_ / "persistent/prefs.sqlite");
        engine_ = std::make_unique<engine::Engine>();
        engine::Runtime::Install(*engine_);
        game::RegisterComponentTypes();
        engine::ui::UI::SetScreenSize({1080, 1920});
        data::GameState::mAccount = std::make_shared<data::PlayerResources>();
        data::SongManager::Instance().Reload("SongsOrder");
        ui::UIRoot* root = ui::UIRoot::Instance();
        root->ResourceBar().Construct(nullptr, {});
        root->MainMenu().Construct(nullptr, {});
    }
    ~SongListWorld() {
        ui::WindowRegistry::CloseAll();
        engine_->Step(1.0f / 60);
        data::GameState::mAccount.reset();
        engine::Runtime::Shutdown();
        engine_.reset();
        engine::Prefs::Close();
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    void Step() { engine_->Step(1.0f / 60); }

private:
    fs::path root_;
    std::unique_ptr<engine::Engine> engine_;
};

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
