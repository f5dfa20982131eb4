// The game's scroll lists on their hot paths: the song list scrolled a screen a frame, one scroll
// step of a long paged list, and the pull-to-refresh list's layout tables.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "src/GameTypes.h"
#include "src/screens/songs/SongItem.h"
#include "src/ui/lists/ListStrings.h"
#include "src/ui/lists/PagedScrollList.h"
#include "src/ui/lists/PullRefreshList.h"
#include "src/ui/lists/ScrollViewMultiplePrefabs.h"
#include "bench/src/ui/ScrollLoop.h"

namespace ui {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::ui::RectTransform;

// The cast is unchecked, so the object must have been created with RectTransform::StaticType(), as
// those in these benchmarks are.
RectTransform& Rect(GameObject* go) { return static_cast<RectTransform&>(go->GetTransform()); }

// With `active` false the child stays off until the caller turns it on, which leaves time to add
// and wire its components first. The card and cell templates are never turned on here.
RectTransform& Child(RectTransform& parent, const std::string& name, Vector2 size, bool active = true) {
    GameObject* go = GameObject::Create(name, &parent, RectTransform::StaticType());
    if (!active) go->SetActive(false);
    Rect(go).SetSizeDelta(size);
    return Rect(go);
}

// 10,000 normal song cards, one screen a frame from end to end and back to the top; with the
// argument 1 each card also shows its song's name in a text element.
void BM_SongListScrollOneScreenPerFrame(benchmark::State& state) {
    engine::Log::SetDefaultSinkMuted(true);
    engine::Engine engine;
    game::RegisterComponentTypes();
    engine::ui::UI::SetScreenSize({1080, 1920});
    GameObject* root = GameObject::Create("Canvas", nullptr, RectTransform::StaticType());
    root->AddComponent<engine::ui::Canvas>();
    RectTransform& card = Child(Rect(root), "Card", {1040, 235}, false);
    card.GetGameObject().AddComponent<engine::ui::Image>();
    auto* item = card.GetGameObject().AddComponent<screens::SongItem>();
    RectTransform& name = Child(card, "Name", {600, 60});
    // The Name child exists for both arguments, so the two runs differ by the text element alone
    // and not by the number of objects in a card.
    if (state.range(0) != 0) item->songNameTxt = name.GetGameObject().AddComponent<engine::ui::Text>();
    Child(card, std::string(lists::str::kSongCardInner), {10, 10});
    Child(card, std::string(lists::str::kSongCardSeparator), {10, 2});
    RectTransform& view = Child(Rect(root), "SongList", {1080, 1600}, false);
    view.GetGameObject().AddComponent<engine::ui::RectMask2D>();
    auto* list = view.GetGameObject().AddComponent<ScrollViewMultiplePrefabs>();
    list->Parameters.normalSongCardPrefab = &card;
    list->Parameters.diySongCardPrefab = &card;
    list->Parameters.levelItemContainerPrefab = &card;
    // The list's object is turned on only after its three prefab slots are set, so nothing the
    // list does once active finds them empty.
    view.GetGameObject().SetActive(true);
    engine.Step(1.0f / 60);
    std::vector<std::shared_ptr<SongListItemModel>> models;
    char buffer[32];
    for (int i = 0; i < 10000; ++i) {
        auto m = std::make_shared<NormalSongCardModel>();
        auto song = std::make_shared<data::SongData>();
        // Padding to five digits turns 7 into "song 00007", and the highest index, 9999, still
        // fits.
        std::snprintf(buffer, sizeof buffer, "song %05d", i);  // names of one length
        song->Name = buffer;
        m->SongData = song;
        models.push_back(m);
    }
    list->Data()->ResetItems(std::move(models));
    engine::ui::UI::UpdateCanvases();
    // Read after the canvas update, so the scroll distance per frame comes from the laid-out view
    // and not from a number repeated here.
    const float screen = list->ViewportLength();
    ui::bench::ScrollOneScreenPerFrame(state, *list, screen);
}
BENCHMARK(BM_SongListScrollOneScreenPerFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// One scroll step of a paged list of 10,000 entries in 3 columns.
void BM_PagedListScrollStep(benchmark::State& state) {
    engine::Log::SetDefaultSinkMuted(true);
    engine::Engine engine;
    engine::ui::UI::SetScreenSize({1080, 1920});
    GameObject* root = GameObject::Create("Canvas", nullptr, RectTransform::StaticType());
    root->AddComponent<engine::ui::Canvas>();
    RectTransform& view = Child(Rect(root), "Paged", {900, 1500});
    RectTransform& content = Child(view, "Content", {0, 0});
    // Anchored along the view's whole top edge with a width delta of 0, the content takes the
    // view's width of 900. With its pivot at the top, a growing y moves it up and brings later
    // rows into view.
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0, 1});
    RectTransform& cell = Child(content, "Cell", {10, 10}, false);
    cell.SetAnchors({0, 1}, {0, 1});
    cell.SetPivot({0, 1});
    cell.GetGameObject().AddComponent<engine::ui::Image>();
    auto* area = view.GetGameObject().AddComponent<engine::ui::ScrollRect>();
    area->SetContent(&content);
    area->SetHorizontal(false);
    // The benchmark places the content itself, so the scroll area must not pull it back to its
    // bounds.
    area->movementType = engine::ui::ScrollRect::MovementType::Unrestricted;
    auto* list = view.GetGameObject().AddComponent<PagedScrollList>();
    list->m_Direction = ListDirection::Vertical;
    list->m_Row = 3;
    list->m_CellSizeRate = {1.0f / 3.0f, 1.0f / 3.0f};
    long long filled = 0;
    // Summing the indexes gives each fill a visible effect. One pass over 10,000 entries adds
    // 49,995,000, so a 32-bit sum would overflow after some 43 passes.
    list->Init([&](GameObject*, int i) { filled += i; });
    list->ShowList(10000);
    const float step = 300.0f;
    // The integer division gives 3333 full rows, so the end is 3333 * 300 - 1500 = 998400, and the
    // last row, with its single entry, is left out.
    const float end = static_cast<float>(10000 / 3) * 300.0f - 1500.0f;
    float y = 0.0f;
    for (int i = 0; i < 40; ++i) {  // the pool grows to its size
        y += step;
        content.SetAnchoredPosition({0, y});
        list->OnScrollChanged({0, 0});
    }
    for (auto _ : state) {
        // The warm-up leaves y at 12000. From there y climbs by 300 to exactly 998400, and the
        // next step goes back to 0, so one iteration in each round is a jump to the top and not a
        // single step.
        y = y + step > end ? 0.0f : y + step;
        content.SetAnchoredPosition({0, y});
        // No engine frame runs in this loop, so the handler is called by hand. Its argument stays
        // the same, and only the content's position tells one step from the next.
        list->OnScrollChanged({0, 0});
    }
    benchmark::DoNotOptimize(filled);
}
BENCHMARK(BM_PagedListScrollStep)->Unit(benchmark::kMicrosecond);

// The layout tables of 10,000 items of varying height.
void BM_PullListLayoutTables(benchmark::State& state) {
    engine::Log::SetDefaultSinkMuted(true);
    engine::Engine engine;
    GameObject* root = GameObject::Create("Canvas", nullptr, RectTransform::StaticType());
    root->AddComponent<engine::ui::Canvas>();
    RectTransform& view = Child(Rect(root), "Pull", {800, 1500}, false);
    Child(view, "Content", {0, 0});
    // Content is the view's first and only child at this point, so GetChild(0) is the object made
    // on the line above.
    view.GetGameObject().AddComponent<engine::ui::ScrollRect>()->SetContent(&static_cast<RectTransform&>(*view.GetChild(0)));
    auto* list = view.GetGameObject().AddComponent<PullRefreshList>();
    // Heights run from 80 to 129 and repeat every 50 items: item 49 is 129 high and item 50 is 80
    // again. The 10,000 heights add up to 1,045,000.
    list->OnHeight = [](int i) { return 80 + i % 50; };
    view.GetGameObject().SetActive(true);
    list->SetCount(10000);
    for (auto _ : state) {
        list->TryCalcSizesPositions();
        benchmark::DoNotOptimize(list->ContentLength());
    }
}
BENCHMARK(BM_PullListLayoutTables)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ui
