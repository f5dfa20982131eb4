/*
 * Drives recycled lists and grids frame by frame and checks which items their holders show, where
 * they sit and how many holders exist. The adapter reads row models from its data list, and its
 * hooks create, match, bind and measure holders. A test fills the data list or moves the scroll
 * offset, usually steps a frame, then reads the result back from the holders. List parameters must
 * be set before the first frame, since that frame starts the adapter and creates the data list
 * that tests fill.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "UITestSupport.h"
#include "engine/core/TypeImpl.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/lists/RecycledGrid.h"
#include "engine/ui/lists/RecycledList.h"

namespace engine::ui {
namespace {

using namespace lists;
using test::UITest;

struct RowModel {
    int kind = 0;  // 0 plain rows, 1 headers
    float height = 100.0f;
};

struct RowHolder : ItemViewsHolder {
    Image* image = nullptr;
    int kind = 0;
    int binds = 0;
    // Needs root to be set already. The binding hook uses the image unchecked, so each prefab must
    // carry an Image on its root object, as those built by Template do.
    void CollectViews() override { image = root->GetGameObject().GetComponent<Image>(); }
};

struct RowParams : ListParams {
    Ref<RectTransform> headerPrefab;
};

// A game-side adapter: two kinds of rows, each recycled only into its own kind.
class RowList : public ListAdapter<RowParams, RowHolder> {
    ENGINE_COMPONENT(RowList)
public:
    // Null until Start runs; MakeList steps one frame before returning, so tests can use it at
    // once.
    std::unique_ptr<ListData<RowModel>> Data;
    bool measure = false;
    int drags = 0;
    int throwOnCreate = -1;  // the item whose holder creation throws
    int throwOnBind = -1;

    void Start() override {
        // Created before the base Start, so any hook reached from there finds its models.
        Data = std::make_unique<ListData<RowModel>>(*this, true);
        ListAdapter::Start();
    }
    void OnDrag(PointerEventData& e) override {
        ++drags;
        ListAdapter::OnDrag(e);
    }

protected:
    std::unique_ptr<RowHolder> CreateViewsHolder(int itemIndex) override {
        if (itemIndex == throwOnCreate) throw std::runtime_error("no holder for this row");
        auto h = std::make_unique<RowHolder>();
        const int kind = Data->Get(itemIndex)->kind;
        h->Init(kind == 0 ? Parameters.itemPrefab.Get() : Parameters.headerPrefab.Get(), Content(), itemIndex);
        // Remembered on the holder because ItemIndex changes with reuse, while the prefab it was
        // built from does not; IsRecyclable compares this value with the new item's kind.
        h->kind = kind;
        return h;
    }
    bool IsRecyclable(RowHolder& h, int itemIndex) override { return h.kind == Data->Get(itemIndex)->kind; }
    void UpdateViewsHolder(RowHolder& h) override {
        ++h.binds;
        if (h.ItemIndex == throwOnBind) throw std::runtime_error("cannot bind this row");
        // The colour follows from the index alone: item 8 gives 8 % 7 = 1, so a red of 1/7.
        h.image->SetColor(Color(static_cast<float>(h.ItemIndex % 7) / 7.0f, 0, 0, 1));
        // Requested from binding, so measuring covers the items that were bound; the rest keep
        // their default length.
        if (measure) ScheduleSecondLayoutPass();
    }
    // Returns the model's height instead of reading the rect, so tests know each measured size
    // exactly.
    float MeasureItem(RowHolder& h) override { return Data->Get(h.ItemIndex)->height; }
};
ENGINE_DEFINE_COMPONENT(RowList, ListAdapterBase)

class ListTest : public UITest {
protected:
    RectTransform* Template(const std::string& name, Vector2 size) {
        GameObject* t = GameObject::Create(name, &RectOf(canvasObject), RectTransform::StaticType());
        RectOf(t).SetSizeDelta(size);
        t->AddComponent<Image>();
        // The template is a live object under the canvas; inactive, it is not drawn beside the
        // rows made from it.
        t->SetActive(false);
        return &RectOf(t);
    }
    // A list with its parameters set before it starts (the first frame).
    RowList* MakeList(Vector2 viewport = {400, 800}, const std::function<void(RowParams&)>& configure = {}) {
        RectTransform& view = Make("List", viewport);
        view.GetGameObject().AddComponent<Image>();
        view.GetGameObject().AddComponent<RectMask2D>();
        auto* list = view.GetGameObject().AddComponent<RowList>();
        list->Parameters.itemPrefab = Template("Row", {400, 100});
        list->Parameters.headerPrefab = Template("Header", {400, 100});
        // Runs after the default prefabs are set, so a test can replace them, and before the frame
        // that starts the list.
        if (configure) configure(list->Parameters);
        Frame();
        return list;
    }
    static std::vector<std::shared_ptr<RowModel>> Rows(int n, int headerEvery = 0) {
        std::vector<std::shared_ptr<RowModel>> rows;
        for (int i = 0; i < n; ++i) {
            auto m = std::make_shared<RowModel>();
            // With headerEvery 5, items 0, 5, 10 and so on are headers. Zero means no headers, and
            // testing it first avoids a modulo by zero.
            m->kind = headerEvery > 0 && i % headerEvery == 0 ? 1 : 0;
            rows.push_back(m);
        }
        return rows;
    }
};

TEST_F(ListTest, TenThousandItemsScrollEndToEndWithAConstantHolderCount) {
    RowList* list = MakeList();
    list->Data->ResetItems(Rows(10000));
    Frame();
    EXPECT_DOUBLE_EQ(list->GetNormalizedPosition(), 1.0);
    EXPECT_FLOAT_EQ(list->ContentLength(), 1000000.0f);
    const int holders = list->HolderCount();
    // An 800-unit viewport shows 8 rows of 100, or 9 when the offset cuts through a row.
    EXPECT_LE(holders, 9);
    EXPECT_EQ(list->GetItemViewsHolder(0)->ItemIndex, 0);

    // One screen per frame, start to end.
    int frames = 0;
    while (list->ScrollOffset() < list->ContentLength() - list->ViewportLength()) {
        // The min keeps the last step from passing the end, which also lets the loop finish.
        list->SetScrollOffset(std::min(list->ScrollOffset() + 800.0f, list->ContentLength() - list->ViewportLength()));
        Frame();
        ++frames;
        ASSERT_EQ(list->HolderCount(), holders);
        // Each holder in view shows the item at its place.
        const RowHolder* first = list->GetItemViewsHolder(0);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->ItemIndex, static_cast<int>(list->ScrollOffset() / 100.0f));
        EXPECT_FLOAT_EQ(first->root->AnchoredPosition().y, -100.0f * static_cast<float>(first->ItemIndex));
    }
    // The largest offset is 1,000,000 - 800 = 999,200, and 999,200 / 800 gives 1249 steps.
    EXPECT_EQ(frames, 1249);
    EXPECT_NEAR(list->GetNormalizedPosition(), 0.0, 1e-6);
    EXPECT_EQ(list->GetItemViewsHolder(list->VisibleItemsCount() - 1)->ItemIndex, 9999);
    EXPECT_TRUE(list->IsItemVisible(9999));
    EXPECT_FALSE(list->IsItemVisible(0));

    // Back to the start at once, then to an item in the middle.
    list->SetNormalizedPosition(1.0);
    EXPECT_EQ(list->GetItemViewsHolder(0)->ItemIndex, 0);
    list->ScrollTo(5000);
    EXPECT_EQ(list->GetItemViewsHolder(0)->ItemIndex, 5000);
    EXPECT_EQ(list->HolderCount(), holders);
}

TEST_F(ListTest, HoldersAreRecycledOnlyWithinTheirKind) {
    RowList* list = MakeList();
    list->Data->ResetItems(Rows(1000, 5));
    for (int i = 0; i < 200; ++i) {
        // Steps of 250 are two and a half rows, so every other offset cuts a row at both edges.
        list->SetScrollOffset(static_cast<float>(i) * 250.0f);
        Frame();
        for (int v = 0; v < list->VisibleItemsCount(); ++v) {
            const RowHolder* h = list->GetItemViewsHolder(v);
            ASSERT_EQ(h->kind, list->Data->Get(h->ItemIndex)->kind);
        }
    }
    // Headers and rows each keep a small pool.
    EXPECT_LE(list->HolderCount(), 14);
}

TEST_F(ListTest, SecondPassMeasuresItemsInView) {
    RowList* list = MakeList();
    auto rows = Rows(50);
    for (int i = 0; i < 50; ++i) rows[static_cast<std::size_t>(i)]->height = i % 2 == 0 ? 50.0f : 150.0f;
    // Set before the reset, so the first binding already asks for the second pass.
    list->measure = true;
    list->Data->ResetItems(rows);
    Frame();
    // Items in view were measured; the third starts after 50 + 150.
    EXPECT_FLOAT_EQ(list->ItemSize(0), 50.0f);
    EXPECT_FLOAT_EQ(list->ItemSize(1), 150.0f);
    EXPECT_FLOAT_EQ(list->ItemStart(2), 200.0f);
    EXPECT_FLOAT_EQ(list->GetItemViewsHolderIfVisible(2)->root->AnchoredPosition().y, -200.0f);
    // Items never in view keep the default length.
    EXPECT_FLOAT_EQ(list->ItemSize(40), 100.0f);
}

TEST_F(ListTest, DragsReachTheAdapterAndVelocitySurvivesACountChange) {
    RowList* list = MakeList();
    list->Parameters.inertia = true;
    list->Data->ResetItems(Rows(200));
    Frame();
    // The list is centred at (500, 1000), so the whole path stays over it. The pointer travels
    // 300; the range accepted below, 220 to 340, holds that as well as the 280 left without the
    // first 20-unit move.
    Gesture({500, 1000}, {{500, 1020}, {500, 1100}, {500, 1300}});
    EXPECT_GT(list->drags, 0);
    EXPECT_NEAR(list->ScrollOffset(), 280.0f, 60.0f);
    const float speed = list->Velocity().y;
    EXPECT_GT(speed, 0.0f);
    // The data list was made to keep the velocity when the count changes.
    list->Data->ResetItems(Rows(300));
    EXPECT_FLOAT_EQ(list->Velocity().y, speed);
    list->Data->ResetItems(Rows(300));
    EXPECT_FLOAT_EQ(list->Velocity().y, 0.0f);
}

TEST_F(ListTest, SmoothScrollArrivesAndReports) {
    RowList* list = MakeList();
    list->Data->ResetItems(Rows(100));
    Frame();
    bool done = false;
    list->SmoothScrollTo(50, 0.5f, 0.0f, 0.0f, [&] { done = true; });
    // At 1/60 s a frame, 20 frames are 0.33 s of the 0.5 s scroll; 40 frames are 0.67 s, past its
    // end.
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_FALSE(done);
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_TRUE(done);
    EXPECT_EQ(list->GetItemViewsHolder(0)->ItemIndex, 50);
}

// ---- Grid -------------------------------------------------------------------------------

struct Cell : CellViewsHolder {};

class CellGrid : public GridAdapter<GridParams, Cell> {
    ENGINE_COMPONENT(CellGrid)
public:
    // Appended to on each binding and never cleared, so comparing it with 0 to 9 also proves that
    // no cell was bound twice.
    std::vector<int> updated;

protected:
    void UpdateCellViewsHolder(Cell& cell) override { updated.push_back(cell.ItemIndex); }
    float MeasureGroup(GroupHolder& g) override { return g.NumActiveCells > 0 ? 120.0f : 0.0f; }
};
ENGINE_DEFINE_COMPONENT(CellGrid, ListAdapterBase)

TEST_F(ListTest, GridShowsRowsOfCells) {
    RectTransform& view = Make("Grid", {330, 600});
    auto* grid = view.GetGameObject().AddComponent<CellGrid>();
    grid->Parameters.cellPrefab = Template("Cell", {100, 100});
    grid->Parameters.cellsPerGroup = 3;
    grid->Parameters.defaultItemSize = 120.0f;
    Frame();
    grid->ResetItems(10);
    Frame();
    // Items of a grid are its rows: 10 cells at 3 per row make 4, the last with one cell. At 120
    // each they take 480 of the 600 units, so all are in view.
    EXPECT_EQ(grid->ItemsCount(), 4);
    EXPECT_EQ(grid->CellsCount(), 10);
    EXPECT_EQ(grid->updated, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    const auto* last = grid->GetItemViewsHolder(3);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->NumActiveCells, 1);
    // Unused cells of a short row still exist, but are inactive.
    EXPECT_FALSE(last->Cell(1)->root->GetGameObject().ActiveSelf());
    EXPECT_EQ(grid->GetCellViewsHolderIfVisible(7)->ItemIndex, 7);
    // Cells sit side by side in their row.
    Frame();
    const Cell* a = grid->GetCellViewsHolderIfVisible(0);
    const Cell* b = grid->GetCellViewsHolderIfVisible(1);
    EXPECT_GT(b->root->LocalPosition().x, a->root->LocalPosition().x);
}

// ---- Looping strip ----------------------------------------------------------------------

TEST_F(ListTest, LoopingStripWrapsItsItems) {
    RowList* strip = MakeList({800, 200}, [&](RowParams& p) {
        p.orientation = Orientation::Horizontal;
        p.loopItems = true;
        p.itemPrefab = Template("Chip", {200, 200});
    });
    strip->Data->ResetItems(Rows(5));
    Frame();
    const int holders = strip->HolderCount();
    for (int i = 1; i <= 40; ++i) {
        strip->SetScrollOffset(static_cast<float>(i) * 130.0f);
        Frame();
        // At offset 0 the 800-unit viewport shows 4 chips of 200; at 130 it covers 130 to 930 and
        // touches 5, hence one extra holder.
        ASSERT_LE(strip->HolderCount(), holders + 1);
        const RowHolder* first = strip->GetItemViewsHolder(0);
        // For i = 8 the requested offset is 1040: floor(5.2) = 5, and 5 % 5 = 0, so the first chip
        // leads again.
        EXPECT_EQ(first->ItemIndex, static_cast<int>(std::floor(static_cast<float>(i) * 130.0f / 200.0f)) % 5);
    }
    // The offset stays within one turn of the strip.
    EXPECT_LT(strip->ScrollOffset(), strip->ContentLength());
}

}  // namespace
}  // namespace engine::ui

namespace engine::ui {
namespace {

// A hook that throws is logged with its item; the list lays out again afterwards.
TEST_F(ListTest, AThrowingHookNeverStopsTheLayout) {
    RowList* list = MakeList();
    list->throwOnCreate = 2;
    list->throwOnBind = 5;
    // Must exist before the reset, so that errors logged from there on are captured.
    LogCapture log;
    list->Data->ResetItems(Rows(40));
    Frame();
    EXPECT_TRUE(log.Contains(LogChannel::Error, "no holder for this row"));
    EXPECT_TRUE(log.Contains(LogChannel::Error, "cannot bind this row"));
    EXPECT_FALSE(list->IsItemVisible(2));
    EXPECT_TRUE(list->IsItemVisible(3));
    EXPECT_TRUE(list->IsItemVisible(5));  // placed, its binding failed
    // Only creation is repaired; binding item 5 still throws. Scrolling away and back makes the
    // list lay out item 2 anew.
    list->throwOnCreate = -1;
    list->SetScrollOffset(1500.0f);
    Frame();
    EXPECT_EQ(list->GetItemViewsHolder(0)->ItemIndex, 15);
    list->SetScrollOffset(0.0f);
    Frame();
    EXPECT_TRUE(list->IsItemVisible(2));
}

}  // namespace
}  // namespace engine::ui
