// Hot paths of the interface module: rebuilding a window, shaping a long mixed text, scrolling a
// long recycled list. Allocations are counted by replacing the global allocator.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeImpl.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RtlText.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "engine/core/Text.h"
#include "engine/ui/internal/TextGenerator.h"
#include "engine/ui/lists/RecycledList.h"

namespace {
// Constant-initialised, so the replaced operator new can count into it even while other static
// objects are still being constructed.
std::atomic<long long> g_allocations{0};
}  // namespace

// The counting allocator pairs malloc with free on purpose; the compiler cannot see the pairing
// across the replaced operators.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    // Relaxed order is enough because the counter guards no other data; only its total matters.
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would look like a failed allocation here, so an empty
    // request asks for one byte.
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
// Memory from the operator above comes from malloc, so both delete forms must hand it to free. The
// default array forms forward to these operators and are therefore counted too.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace engine::ui {
namespace {

// The cast is unchecked: the object must have been created with RectTransform::StaticType(), as
// every object in these benchmarks is.
RectTransform& Rt(GameObject* go) { return static_cast<RectTransform&>(go->GetTransform()); }

// Creates the object under the parent with a RectTransform from the start, which is what makes the
// unchecked cast in Rt valid. The caller gets a reference and has nothing to delete.
RectTransform& Child(RectTransform& parent, const char* name, Vector2 size) {
    GameObject* go = GameObject::Create(name, &parent, RectTransform::StaticType());
    Rt(go).SetSizeDelta(size);
    return Rt(go);
}

// The window shared by several benchmarks. The engine is the first member, so it exists before the
// constructor body creates any object. The pointers are plain references into the scene and Window
// deletes none of them.
struct Window {
    Engine engine;
    GameObject* root = nullptr;
    std::vector<Text*> texts;
    std::vector<Graphic*> graphics;

    Window() {
        UI::SetScreenSize({1080, 1920});
        root = GameObject::Create("Canvas", nullptr, RectTransform::StaticType());
        root->AddComponent<Canvas>();
        // Ten panels, each a vertical group of rows: 200 elements, 50 of them texts.
        RectTransform& window = Child(Rt(root), "Window", {1000, 1800});
        // This background image is not put in graphics, so loops over that list leave it alone.
        window.GetGameObject().AddComponent<Image>();
        auto* columns = window.GetGameObject().AddComponent<VerticalLayoutGroup>();
        columns->SetSpacing(4);
        int made = 1;
        for (int p = 0; p < 10; ++p) {
            RectTransform& panel = Child(window, "Panel", {1000, 170});
            // Pushed before the panel's cells, so graphics[0] is the first panel's image, the one
            // BM_WindowDrawListRebuild recolours.
            graphics.push_back(panel.GetGameObject().AddComponent<Image>());
            auto* rows = panel.GetGameObject().AddComponent<HorizontalLayoutGroup>();
            rows->SetSpacing(2);
            ++made;
            for (int r = 0; r < 18 && made < 200; ++r, ++made) {
                RectTransform& cell = Child(panel, "Cell", {50, 160});
                // Each panel takes texts at r = 0, 4, 8, 12 and 16, five of its 18 cells, so the
                // ten panels reach exactly 50.
                if (r % 4 == 0 && texts.size() < 50) {
                    auto* t = cell.GetGameObject().AddComponent<Text>();
                    t->SetFontSize(24);
                    // The running number makes every label different: the first cell reads "Item 2
                    // score", because the window and the first panel were counted before it.
                    t->SetText("Item " + std::to_string(made) + " score");
                    texts.push_back(t);
                    // A text is also a Graphic and goes in both lists, so marking every graphic
                    // dirty covers the texts as well.
                    graphics.push_back(t);
                } else {
                    graphics.push_back(cell.GetGameObject().AddComponent<Image>());
                }
            }
        }
        // Does the first build here, so the benchmarks time only the updates that follow it.
        UI::UpdateCanvases();
    }
};

void BM_WindowFullRebuild(benchmark::State& state) {
    Window w;
    RectTransform& window = Rt(&w.root->GetTransform().GetChild(0)->GetGameObject());
    // Equals the width set by the constructor, so the first frame switches to 990 and is already a
    // real change; later frames alternate between the two.
    float width = 1000.0f;
    for (auto _ : state) {
        // A new window size: every layout, every mesh and the draw list are rebuilt.
        width = width == 1000.0f ? 990.0f : 1000.0f;
        window.SetSizeDelta({width, 1800});
        // Marks the meshes directly, so each listed graphic is rebuilt whether or not the new
        // width changed its own rectangle.
        for (Graphic* g : w.graphics) g->SetVerticesDirty();
        UI::UpdateCanvases();
        benchmark::DoNotOptimize(w.root->GetComponent<Canvas>()->GetDrawList().vertices.data());
    }
    state.counters["vertices"] = static_cast<double>(w.root->GetComponent<Canvas>()->GetDrawList().vertices.size());
}
BENCHMARK(BM_WindowFullRebuild)->Unit(benchmark::kMicrosecond);

// A frame in which nothing drawn changed: the Layout slot's whole work, which keeps the draw
// list as it stands ("rebuilt" counts draw lists built per frame: 0).
void BM_WindowUnchangedFrame(benchmark::State& state) {
    Window w;
    // Read after the Window constructor has done its own update, so that build is not counted
    // against the timed frames.
    const std::uint64_t before = UI::DrawListBuilds();
    for (auto _ : state) {
        UI::UpdateCanvases();
        benchmark::DoNotOptimize(w.root->GetComponent<Canvas>()->GetDrawList().vertices.data());
    }
    state.counters["rebuilt"] = benchmark::Counter(static_cast<double>(UI::DrawListBuilds() - before),
                                                   benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WindowUnchangedFrame)->Unit(benchmark::kMicrosecond);

// One image's colour changes each frame: its mesh and the window's draw list are rebuilt, the
// layouts stay.
void BM_WindowDrawListRebuild(benchmark::State& state) {
    Window w;
    bool red = false;
    for (auto _ : state) {
        red = !red;
        // The colour flips every frame, red first and white next, because setting the same colour
        // twice would leave nothing to rebuild.
        w.graphics[0]->SetColor(red ? Color(1, 0, 0, 1) : Color::White());
        UI::UpdateCanvases();
        benchmark::DoNotOptimize(w.root->GetComponent<Canvas>()->GetDrawList().vertices.data());
    }
}
BENCHMARK(BM_WindowDrawListRebuild)->Unit(benchmark::kMicrosecond);

// The canvas's validation walk over the unchanged 200-element window: every rectangle, parents
// before children, as the Layout slot does each frame.
void ValidateWalk(const RectTransform& rt) {
    rt.Validate();
    for (Transform* child : rt.Children()) {
        // A child that AsRect does not recognise is skipped together with everything below it.
        if (const auto* r = AsRect(child)) ValidateWalk(*r);
    }
}
void BM_WindowValidateUnchanged(benchmark::State& state) {
    Window w;
    // No UpdateCanvases call in the loop: the time is that of the walk alone, starting at the
    // canvas root.
    for (auto _ : state) ValidateWalk(Rt(w.root));
}
BENCHMARK(BM_WindowValidateUnchanged)->Unit(benchmark::kMicrosecond);

// A chain of N elements, each the child of the one before; range 1 = 1: the root is resized every
// frame, so every rectangle below it changes; 0: nothing changes.
void BM_DeepLayoutFrame(benchmark::State& state) {
    Engine engine;
    UI::SetScreenSize({1080, 1920});
    GameObject* root = GameObject::Create("Canvas", nullptr, RectTransform::StaticType());
    root->AddComponent<Canvas>();
    RectTransform* top = &Child(Rt(root), "Top", {1000, 1000});
    RectTransform* at = top;
    // Starts at 1 because Top is the first element: a range of 256 gives Top and 255 levels below
    // it. Each pass hangs the new level under the last one made.
    for (int i = 1; i < state.range(0); ++i) {
        at = &Child(*at, "Level", {0, 0});
        // Anchors from {0, 0} to {1, 1} with a zero size delta tie the level's size to its
        // parent's, so resizing Top reaches the deepest element.
        at->SetAnchorMin({0, 0});
        at->SetAnchorMax({1, 1});
    }
    // Settles the new chain before timing; otherwise the "nothing changes" case would pay for the
    // first layout.
    UI::UpdateCanvases();
    const bool resize = state.range(1) != 0;
    float width = 1000.0f;
    for (auto _ : state) {
        if (resize) {
            width = width == 1000.0f ? 990.0f : 1000.0f;
            top->SetSizeDelta({width, 1000});
        }
        UI::UpdateCanvases();
    }
    benchmark::DoNotOptimize(at->GetRect());
}
BENCHMARK(BM_DeepLayoutFrame)->Args({256, 0})->Args({256, 1})->Unit(benchmark::kMicrosecond);

void BM_ShapeAndLayoutMixedText(benchmark::State& state) {
    Engine engine;
    auto font = FontLibrary::Default();
    std::string text;
    // Whole phrases are added until there are at least 1000 code points, so the text usually
    // overshoots and is cut to length below.
    while (engine::CodepointLength(text) < 1000) {
        text += "Level " + std::to_string(text.size() % 97) + " cleared! ";
        text += RtlText::Fix("مرحبا بكم في اللعبة ");
    }
    // Cuts by code points and not by bytes, since an Arabic letter takes several bytes in UTF-8
    // and a byte cut could split one.
    text = std::string(engine::CodepointSubstring(text, 0, 1000));
    internal::ShapedText shaped;
    VertexHelper vh;
    internal::LayoutParams p;
    p.fontSize = 28;
    p.rect = Rect(0, 0, 900, 4000);
    p.mainTexture = font->AtlasPage(GlyphRender::DistanceField, 0);
    // Warm the glyph atlas.
    internal::ParseAndShape(text, true, *font, internal::StyleFlags::Normal, shaped);
    internal::LayoutResult warm;
    internal::Layout(shaped, p, warm, &vh);
    for (auto _ : state) {
        internal::ParseAndShape(text, true, *font, internal::StyleFlags::Normal, shaped);
        // The mesh is shared by all iterations to reuse its storage. Emptying it starts each
        // layout from zero vertices, so the count reported at the end is that of one layout.
        vh.Clear();
        internal::LayoutResult r;
        internal::Layout(shaped, p, r, &vh);
        benchmark::DoNotOptimize(vh.Vertices().data());
    }
    state.counters["chars"] = 1000;
    state.counters["vertices"] = vh.CurrentVertCount();
}
BENCHMARK(BM_ShapeAndLayoutMixedText)->Unit(benchmark::kMicrosecond);

// Looks the image up once, when the views are collected, so that recolouring a recycled row needs
// no component search. The prefab must carry an Image, or the pointer stays null.
struct BenchRow : lists::ItemViewsHolder {
    Image* image = nullptr;
    void CollectViews() override { image = root->GetGameObject().GetComponent<Image>(); }
};

// The smallest adapter that does real work: one hook makes a row from the prefab, the other
// recolours it for the item it now shows.
class BenchList : public lists::ListAdapter<lists::ListParams, BenchRow> {
    ENGINE_COMPONENT(BenchList)
protected:
    std::unique_ptr<BenchRow> CreateViewsHolder(int itemIndex) override {
        auto h = std::make_unique<BenchRow>();
        h->Init(Parameters.itemPrefab.Get(), Content(), itemIndex);
        return h;
    }
    void UpdateViewsHolder(BenchRow& h) override {
        // The red part follows the last digit of the index, so item 37 gets 0.7 and neighbouring
        // items always differ.
        h.image->SetColor(Color(static_cast<float>(h.ItemIndex % 10) / 10.0f, 0.5f, 0.5f, 1.0f));
    }
};
ENGINE_DEFINE_COMPONENT(BenchList, lists::ListAdapterBase)

void BM_RecycledListScrollOneScreenPerFrame(benchmark::State& state) {
    Engine engine;
    UI::SetScreenSize({1080, 1920});
    GameObject* root = GameObject::Create("Canvas", nullptr, RectTransform::StaticType());
    root->AddComponent<Canvas>();
    RectTransform& view = Child(Rt(root), "List", {1000, 1600});
    view.GetGameObject().AddComponent<RectMask2D>();
    // The template row sits beside the list, not inside it, and is switched off below so that it
    // does not appear as a row of its own.
    GameObject* prefab = GameObject::Create("Row", &Rt(root), RectTransform::StaticType());
    Rt(prefab).SetSizeDelta({1000, 120});
    prefab->AddComponent<Image>();
    prefab->SetActive(false);
    auto* list = view.GetGameObject().AddComponent<BenchList>();
    // Must be set before ResetItems, because CreateViewsHolder reads it for every row it makes.
    list->Parameters.itemPrefab = &Rt(prefab);
    engine.Step(1.0f / 60);
    list->ResetItems(10000);
    // Both lengths are read after ResetItems, since the content length depends on the item count.
    // The difference is the furthest offset that still shows a full screen.
    const float screen = list->ViewportLength();
    const float end = list->ContentLength() - screen;
    // Warm up: holders made, draw list storage grown.
    for (float o = 0; o < 20 * screen; o += screen) {
        list->SetScrollOffset(o);
        UI::UpdateCanvases();
    }
    float offset = 0.0f;
    long long allocations = 0;
    long long frames = 0;
    // Taken after the warm-up and reported beside the final count: equal numbers mean the pool of
    // rows did not grow during the timed scrolling.
    const int holders = list->HolderCount();
    for (auto _ : state) {
        // Jumps back to the top when the next screen would pass the end. With a screen of 1600 and
        // an end of 10000, for example, 8000 goes to 9600, and then to 0 because 11200 is too far.
        offset = offset + screen > end ? 0.0f : offset + screen;
        // The counter covers the whole process, so allocations made by other threads during the
        // frame are included.
        const long long before = g_allocations.load(std::memory_order_relaxed);
        list->SetScrollOffset(offset);
        UI::UpdateCanvases();
        allocations += g_allocations.load(std::memory_order_relaxed) - before;
        ++frames;
    }
    // The lower bound of 1 avoids dividing by zero when no frame was run.
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(std::max(1LL, frames));
    state.counters["holders"] = list->HolderCount();
    state.counters["holders_before"] = holders;
}
BENCHMARK(BM_RecycledListScrollOneScreenPerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine::ui
