// The shop's skin grid with its filling rule, and the preparation window's looping strip.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "src/data/ClothTable.h"
#include "src/screens/prepare/IPrepareBtnItem.h"
#include "src/screens/shop/ShopItems.h"
#include "src/ui/lists/GridViewPrefab.h"
#include "src/ui/lists/ListStrings.h"
#include "src/ui/lists/LoopSpinnerView.h"
#include "tests/src/ui/lists/ListFixture.h"

namespace ui {
namespace {

using engine::Vector2;
using engine::ui::RectTransform;

// Ids start at 100, so an id can't be mistaken for an index. Each call makes new objects, so a
// test that compares pointers must keep the vector it passed on; a second call with the same n
// gives equal records at other addresses.
std::vector<std::shared_ptr<data::ClothData>> Cloths(int n) {
    std::vector<std::shared_ptr<data::ClothData>> cloths;
    for (int i = 0; i < n; ++i) {
        auto c = std::make_shared<data::ClothData>();
        c->Id = 100 + i;
        c->Itemname = "cloth " + std::to_string(i);
        cloths.push_back(c);
    }
    return cloths;
}

// Holds a grid of three cells to a row. Three cells of 356 take 1068 of the row's 1100, and two
// rows of 350 take 700 of the default viewport's 1000, so six models are in view at once without
// scrolling.
class ShopGridTest : public ::testing::Test, public testing::ListFixture {
protected:
    // The prefabs and the cell count are set before the object is activated, and the Step after
    // that lets the grid start up before a test fills it.
    GridViewPrefab* MakeGrid(float viewportHeight = 1000) {
        RectTransform& view = Make("Grid", {1100, viewportHeight}, nullptr, false);
        auto* grid = view.GetGameObject().AddComponent<GridViewPrefab>();
        RectTransform& cell = Template("Cell", {356, 350});
        cell.GetGameObject().AddComponent<screens::ShopBtnItem>();
        Make("Views", {356, 350}, &cell);
        RectTransform& row = Template("Row", {1100, 350});
        Make(std::string(lists::str::kShopRowSubTitle), {100, 40}, &row).GetGameObject().AddComponent<screens::ShopSkinTab>();
        Make(std::string(lists::str::kShopRowNoCloth), {800, 300}, &row, false);
        grid->Parameters.cellPrefab = &cell;
        grid->Parameters._CellGroupPrefab = &row;
        grid->Parameters.cellsPerGroup = 3;
        view.GetGameObject().SetActive(true);
        Step();
        return grid;
    }
    // `visible` counts the rows in view and is not an item index. The cast is unchecked, and the
    // tests assert VisibleItemsCount before they ask for a row.
    static ShopGridGroupViewsHolder& Row(GridViewPrefab& grid, int visible) {
        return static_cast<ShopGridGroupViewsHolder&>(*grid.GetItemViewsHolder(visible));
    }
};

// Fewer than two records give a title and two empties, which make up the notice row. From two on,
// every record gets a skin model and empties pad the last row to three: 4 records give 4 skins and
// 2 empties, 6 need no padding.
TEST_F(ShopGridTest, FillingRuleGivesWholeRowsOrTheNoticeRow) {
    struct Case {
        int records;
        // The expected kind at each index. Kinds are told apart by their static Kind objects, so
        // pointers to those are enough.
        std::vector<const lists::ModelKind*> kinds;
    };
    const auto* skin = &ShopSkinModel::Kind;
    const auto* empty = &ShopEmptyModel::Kind;
    const auto* title = &ShopTitleModel::Kind;
    const Case cases[] = {
        {0, {title, empty, empty}},
        {1, {title, empty, empty}},
        {2, {skin, skin, empty}},
        {4, {skin, skin, skin, skin, empty, empty}},
        {6, {skin, skin, skin, skin, skin, skin}},
    };
    for (const Case& c : cases) {
        const auto cloths = Cloths(c.records);
        const auto models = ShopGridModels(cloths, 2);
        // Must be fatal, because the loop below indexes c.kinds by the position in models.
        ASSERT_EQ(models.size(), c.kinds.size()) << c.records;
        for (std::size_t i = 0; i < models.size(); ++i) {
            EXPECT_TRUE(models[i]->Is(*c.kinds[i])) << c.records << " at " << i;
            if (models[i]->Is(ShopSkinModel::Kind)) {
                // Skins come before the padding, so model i belongs to record i. Comparing the
                // shared pointers demands the same object, not an equal copy.
                EXPECT_EQ(models[i]->TableItem, cloths[i]);
            }
        }
        // The first model is a title for 0 and 1 records and a skin for the others, so this checks
        // that both kinds carry the skin type passed in.
        EXPECT_EQ(models[0]->SkinType, 2);
    }
}

// Fills one grid three times, with 4, 1 and 6 records. The order matters: the notice row comes
// between two fillings with buttons, so state left over from either layout would show in the next.
TEST_F(ShopGridTest, RowsShowButtonsFillersOrTheNoticeAndAreRecycledCleanly) {
    GridViewPrefab* grid = MakeGrid();
    const auto four = Cloths(4);
    grid->Data()->ResetItems(ShopGridModels(four, 2));
    Step();
    ASSERT_EQ(grid->VisibleItemsCount(), 2);
    for (int r = 0; r < 2; ++r) {
        ShopGridGroupViewsHolder& row = Row(*grid, r);
        EXPECT_FLOAT_EQ(grid->ItemSize(row.ItemIndex), 350.0f);
        EXPECT_FALSE(row.NoCloth()->ActiveSelf());
        EXPECT_FALSE(row.SubTitle()->GetGameObject().ActiveSelf());
        for (int c = 0; c < 3; ++c) {
            ShopGridCellViewsHolder* cell = row.Cell(c);
            // With four records, row 1 cell 0 is index 3, the last button, and cells 1 and 2 are
            // the fillers 4 and 5.
            const int index = r * 3 + c;
            EXPECT_TRUE(cell->root->GetGameObject().ActiveSelf()) << index;  // fillers keep their place
            // A filler hides its views but keeps its root active, so it still takes up its cell in
            // the row.
            EXPECT_EQ(cell->views->GetGameObject().ActiveSelf(), index < 4) << index;
            if (index < 4) {
                EXPECT_EQ(cell->ShopBtnItem()->Item(), four[static_cast<std::size_t>(index)].get());
            }
            EXPECT_FLOAT_EQ(cell->rootLayoutElement->PreferredWidth(), 356.0f);
            EXPECT_FLOAT_EQ(cell->rootLayoutElement->PreferredHeight(), 350.0f);
        }
    }

    // One record: the notice row, no buttons; then a tab with items shows the cells again.
    grid->Data()->ResetItems(ShopGridModels(Cloths(1), 2));
    Step();
    // The title and its two empties fill exactly one group of three.
    ASSERT_EQ(grid->VisibleItemsCount(), 1);
    EXPECT_TRUE(Row(*grid, 0).NoCloth()->ActiveSelf());
    // Unlike fillers, the cells of the notice row are switched off at the root.
    for (int c = 0; c < 3; ++c) EXPECT_FALSE(Row(*grid, 0).Cell(c)->root->GetGameObject().ActiveSelf());
    const auto six = Cloths(6);
    grid->Data()->ResetItems(ShopGridModels(six, 2));
    Step();
    ASSERT_EQ(grid->VisibleItemsCount(), 2);
    // Both the notice and the cell roots were switched the other way just before, so each row has
    // to set them again when it is bound.
    for (int r = 0; r < 2; ++r) {
        EXPECT_FALSE(Row(*grid, r).NoCloth()->ActiveSelf());
        for (int c = 0; c < 3; ++c) {
            EXPECT_TRUE(Row(*grid, r).Cell(c)->views->GetGameObject().ActiveSelf());
            EXPECT_EQ(Row(*grid, r).Cell(c)->ShopBtnItem()->Item(), six[static_cast<std::size_t>(r * 3 + c)].get());
        }
    }
}

// Calls the handler directly, with no drag begun, and expects the owner's action once for each
// call.
TEST_F(ShopGridTest, DragsReachTheOwnerAfterTheGrid) {
    GridViewPrefab* grid = MakeGrid();
    int drags = 0;
    grid->DragAction = [&](engine::ui::PointerEventData&) { ++drags; };
    engine::ui::PointerEventData e(nullptr);
    grid->OnDrag(e);
    grid->OnDrag(e);
    EXPECT_EQ(drags, 2);
}

class SpinnerTest : public ::testing::Test, public testing::ListFixture {};

// Scrolls a strip of 12 round several times, refills it with 5 and checks after each step that
// every button in view shows the record of its own index.
TEST_F(SpinnerTest, LoopingStripRebindsItsButtonsAndReportsDragEnds) {
    RectTransform& view = Make("Strip", {1000, 300}, nullptr, false);
    auto* strip = view.GetGameObject().AddComponent<LoopSpinnerView>();
    RectTransform& button = Template("Button", {216, 216});
    button.GetGameObject().AddComponent<screens::IPrepareBtnItem>();
    // As with the grid, all parameters are in place before the object is activated.
    strip->Parameters.shopSkinItemPrefab = &button;
    strip->Parameters.orientation = engine::ui::lists::Orientation::Horizontal;
    strip->Parameters.loopItems = true;
    strip->Parameters.spacing = 37;
    strip->Parameters.defaultItemSize = 216;
    view.GetGameObject().SetActive(true);
    Step();
    // Wraps each record in a model of its own and steps once, so the buttons are bound by the time
    // the caller checks them.
    auto fill = [&](const std::vector<std::shared_ptr<data::ClothData>>& cloths) {
        std::vector<std::shared_ptr<PrepareSkinModel>> models;
        for (const auto& c : cloths) {
            auto m = std::make_shared<PrepareSkinModel>();
            m->TableItem = c;
            models.push_back(m);
        }
        strip->Data()->ResetItems(models);
        Step();
    };
    // The fatal assertion leaves only this lambda, not the test. It is there because the loop
    // would pass without checking anything if no button were in view.
    auto expectBound = [&](const std::vector<std::shared_ptr<data::ClothData>>& cloths) {
        ASSERT_GT(strip->VisibleItemsCount(), 0);
        for (int v = 0; v < strip->VisibleItemsCount(); ++v) {
            // In a looping strip the place in view and the item index drift apart, so the record
            // is looked up by the holder's ItemIndex and not by v.
            PrepareSkinViewsHolder* h = strip->GetItemViewsHolder(v);
            EXPECT_EQ(h->Item()->TableItem(), cloths[static_cast<std::size_t>(h->ItemIndex)].get());
        }
    };
    const auto first = Cloths(12);
    fill(first);
    expectBound(first);
    // A button and its gap take 253, so 12 of them make a turn of 3036. Thirty steps of 400 cover
    // 12000, almost four turns, and cross the seam at different places.
    for (int i = 0; i < 30; ++i) {
        strip->SetScrollOffset(strip->ScrollOffset() + 400.0f);  // past the end: the strip loops
        Step();
        expectBound(first);
    }
    EXPECT_LE(strip->HolderCount(), 5);  // 1000 across, 216 + 37 a button: at most five in view
    // Shorter than the first set on purpose: a holder left with an old index such as 9 would read
    // past these five records, so the refill must bring the indices back to 0 to 4.
    const auto second = Cloths(5);
    fill(second);
    expectBound(second);

    int ends = 0;
    // Called once for each OnEndDrag, even though no drag was begun.
    strip->EndDragAction = [&] { ++ends; };
    engine::ui::PointerEventData e(nullptr);
    strip->OnEndDrag(e);
    strip->OnEndDrag(e);
    EXPECT_EQ(ends, 2);
}

}  // namespace
}  // namespace ui
