// The window stack's hot paths: the active window after a change of a 30-window stack on six
// layers (one sort and a scan), and opening and closing a dimmed window from its cached
// 50-object template (registry, dimmed background, active-window switch).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Anim.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/Paths.h"
#include "engine/store/Prefs.h"
#include "src/ui/UIRoot.h"
#include "src/ui/WindowBase.h"
#include "src/ui/WindowRegistry.h"

namespace ui {
namespace {

// Makes the JSON of one canvas layer. The name doubles as the id, because the "ref" entries of the
// UIRoot template find their canvas by it; a layer renamed here must be renamed there too.
std::string Layer(const char* name, int order) {
    return std::string(R"({"name": ")") + name + R"(", "id": ")" + name +
           R"(", "transform": {"type": "RectTransform"}, "components": [{"type": "Canvas", "fields": {"sortingOrder": )" +
           std::to_string(order) + R"(}}], "children": [{"name": "SafeArea", "transform": {"type": "RectTransform"}}]})";
}

class UiWorld {
public:
    // Writes all templates before the engine starts, then loads the UIRoot template and
    // instantiates it, so that windows opened later have their canvases. The sorting orders run
    // from 0 for Main to 50 for Guide in steps of 10.
    UiWorld() : root_(std::filesystem::temp_directory_path() / "game-ui-bench") {
        engine::Log::SetDefaultSinkMuted(true);
        std::filesystem::remove_all(root_);
        Write("Prefabs/UI/UIRoot.json",
              R"({"name": "UIRoot", "components": [{"type": "UIRoot", "fields": {
                   "mMainCanvas": {"ref": "Main"}, "mSubWindowCanvas": {"ref": "SubWindow"}, "mPopupCanvas": {"ref": "Popup"},
                   "mMsgBoxCanvas": {"ref": "MessageBox"}, "mCommonCanvas": {"ref": "Common"}, "mGuideCanvas": {"ref": "Guide"}}}],
                   "children": [)" +
                  Layer("Main", 0) + "," + Layer("SubWindow", 10) + "," + Layer("Popup", 20) + "," +
                  Layer("MessageBox", 30) + "," + Layer("Common", 40) + "," + Layer("Guide", 50) + "]}");
        Write("Prefabs/UI/Common/BackgroundExtWnd.json",
              R"({"name": "Dim", "transform": {"type": "RectTransform"}, "components": [{"type": "Image"}, {"type": "CanvasGroup"}]})");
        Write("Prefabs/UI/Common/BackgroundBlurWnd.json",
              R"({"name": "Blur", "active": false, "transform": {"type": "RectTransform"}, "components": [{"type": "StaticBluredScreen"}]})");
        // A window of 50 objects: a panel with 49 images.
        std::string children;
        for (int i = 0; i < 49; ++i) {
            if (i > 0) children += ",";
            children += R"({"name": "Item)" + std::to_string(i) +
                        R"(", "transform": {"type": "RectTransform"}, "components": [{"type": "Image"}]})";
        }
        Write("Prefabs/UI/BenchWnd.json",
              R"({"name": "BenchWnd", "transform": {"type": "RectTransform"}, "components": [{"type": "Image"}], "children": [)" +
                  children + "]}");
        // A single object without components or children: the thirty stack windows share it, which
        // keeps the cost of their own content small.
        Write("Prefabs/UI/Small.json", R"({"name": "Small", "transform": {"type": "RectTransform"}})");
        engine::Paths::SetPersistentDataPath(root_ / "persistent");
        engine::Paths::SetResourcesPath(root_ / "resources");
        engine::Prefs::Open(root_ / "persistent/prefs.sqlite");
        engine_ = std::make_unique<engine::Engine>();
        engine::Anim::Install(*engine_);
        auto prefab = engine::Resources::Load<engine::Template>("Prefabs/UI/UIRoot");
        if (prefab) prefab->Instantiate(nullptr, false);
        Step();
    }
    // Windows are closed while the engine still exists, and the settings file is closed before its
    // folder goes. A failed delete is ignored, since a destructor must not throw.
    ~UiWorld() {
        WindowRegistry::CloseAll();
        engine_.reset();
        engine::Prefs::Close();
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    void Step() { engine_->Step(1.0f / 60.0f); }

private:
    // Creates the parent folders first, as an output stream does not. Binary mode writes the text
    // byte for byte on every platform.
    void Write(const std::string& file, const std::string& text) const {
        const auto path = root_ / "resources" / file;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    std::filesystem::path root_;
    std::unique_ptr<engine::Engine> engine_;
};

// Thirty window classes, five to a layer.
template <int N>
class StackWnd : public WindowBase<StackWnd<N>> {
public:
    static constexpr std::string_view PrefabeName = "Prefabs/UI/Small";
    // Deals the windows out over the six layers in turn: StackWnd<0>, <6>, <12>, <18> and <24>
    // share layer 0, and StackWnd<7> is on layer 1.
    ui::CanvasLayer CanvasLayer() const override { return static_cast<ui::CanvasLayer>(N % 6); }
};

// The fold over the comma operator opens the windows in ascending N. Each N is a class of its own
// and so has its own instance.
template <int... N>
void OpenAll(std::integer_sequence<int, N...>) {
    (StackWnd<N>::Instance().Open(), ...);
}

void BM_ActiveWindowAfterAChange(benchmark::State& state) {
    UiWorld world;
    OpenAll(std::make_integer_sequence<int, 30>{});
    for (auto _ : state) {
        // Stands in for a change of the stack, without opening or closing anything. It must be
        // inside the loop, so that every iteration pays for the sort and not just the first.
        WindowRegistry::SetSortingOrderDirty();
        benchmark::DoNotOptimize(WindowRegistry::ActiveWindow());
    }
    // Shows the size of the stack beside the time, so a run with fewer windows than intended can
    // be told from a faster one.
    state.counters["windows"] = static_cast<double>(WindowRegistry::AllWindows().size());
}
BENCHMARK(BM_ActiveWindowAfterAChange)->Unit(benchmark::kMicrosecond);

class BenchWnd : public WindowBase<BenchWnd> {
public:
    static constexpr std::string_view PrefabeName = "Prefabs/UI/BenchWnd";

protected:
    // Adds the background option to the style the window already has; this is what makes it a
    // dimmed window.
    void OnCreate() override { mWinStyle = mWinStyle + WindowOptions::Background; }
};

void BM_OpenAndCloseADimmedWindow(benchmark::State& state) {
    UiWorld world;
    // N from 0 to 5 puts one window on each of the six layers, so the measured window opens over a
    // stack that is in use.
    OpenAll(std::make_integer_sequence<int, 6>{});
    // Warm: the template and both backgrounds are made once.
    BenchWnd::Instance().Open();
    BenchWnd::Instance().Close();
    // Lets the object of the warm-up window go, so the first timed opening starts from the same
    // state as the later ones.
    world.Step();
    for (auto _ : state) {
        BenchWnd& w = BenchWnd::Instance();
        w.Open();
        w.Close();
        state.PauseTiming();
        world.Step();  // the closed object goes at the frame's end
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenAndCloseADimmedWindow)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ui

// Expands to the program's main, so only one source file linked into the program may have it.
// Benchmarks in other linked files register themselves before main starts and are run from here
// too.
BENCHMARK_MAIN();
