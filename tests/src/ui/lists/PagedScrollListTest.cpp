// The paged recycling list: positions, visibility at the bounds, recycling, callbacks, arrows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "src/ui/lists/PagedScrollList.h"
#include "tests/src/ui/lists/ListFixture.h"

namespace ui {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::ui::RectTransform;

class PagedListTest : public ::testing::Test, public testing::ListFixture {
protected:
    // A vertical list 300 wide, three 100 × 100 cells a line, of the given viewport height.
    PagedScrollList* MakeList(float viewportHeight, const std::function<void(PagedScrollList&)>& configure = {}) {
        const ScrollParts parts = MakeScroll("Paged", {300, viewportHeight}, true, {10, 10});
        parts.cell.GetGameObject().AddComponent<engine::ui::Image>();
        parts.area.movementType = engine::ui::ScrollRect::MovementType::Unrestricted;
        parts.area.inertia = false;
        auto* list = parts.view.GetGameObject().AddComponent<PagedScrollList>();
        list->m_Direction = ListDirection::Vertical;
        list->m_Row = 3;
        list->m_CellSizeRate = {1.0f / 3.0f, 1.0f / 3.0f};
        if (configure) configure(*list);
        list->Init([this](GameObject* c, int i) { fills.push_back({c, i}); },
                   [this](GameObject*, int i) { clicks.push_back(i); });
        return list;
    }
    // Active cells of the content.
    static int LiveCells(PagedScrollList& list) {
        int n = 0;
        for (const auto& info : list.CellInfos()) n += info.obj && info.obj->ActiveSelf() ? 1 : 0;
        return n;
    }
    void Scroll(PagedScrollList& list, float y) {
        list.ContentRect()->SetAnchoredPosition({0, y});
        Step();
    }
    struct Fill {
        GameObject* cell;
        int index;
    };
    std::vector<Fill> fills;
    std::vector<int> clicks;
};

TEST_F(PagedListTest, LinesOfCellsAreLaidOutAndOnlyTheOnesInViewLive) {
    PagedScrollList* list = MakeList(250);
    EXPECT_FLOAT_EQ(list->CellWidth(), 100.0f);
    EXPECT_FLOAT_EQ(list->CellHeight(), 100.0f);
    list->ShowList(7);
    // Three lines, the last holding one cell; the bottom line's top edge at 200 is in view.
    EXPECT_FLOAT_EQ(list->ContentRect()->SizeDelta().y, 300.0f);
    ASSERT_EQ(list->CellInfos().size(), 7u);
    EXPECT_FLOAT_EQ(list->CellInfos()[6].pos.x, 0.0f);
    EXPECT_FLOAT_EQ(list->CellInfos()[6].pos.y, -200.0f);
    EXPECT_FLOAT_EQ(list->CellInfos()[5].pos.x, 200.0f);
    ASSERT_EQ(fills.size(), 7u);
    EXPECT_EQ(fills.front().index, 1);
    EXPECT_EQ(fills.back().index, 7);
    EXPECT_EQ(fills.back().cell->Name(), "6");
    EXPECT_EQ(list->FirstVisible(), 0);
    EXPECT_EQ(list->LastVisible(), 6);

    // A long list: lines from 100 above to the viewport's bottom edge live, both bounds included.
    fills.clear();
    list->ShowList(300);
    EXPECT_FLOAT_EQ(list->ContentRect()->AnchoredPosition().y, 0.0f);
    EXPECT_EQ(LiveCells(*list), 9);
    struct Case {
        float y;
        int live;
        int firstLiveLine;
    };
    const Case cases[] = {{150, 12, 1}, {100, 12, 0}, {5000, 12, 49}, {0, 9, 0}};
    for (const Case& c : cases) {
        fills.clear();
        Scroll(*list, c.y);
        EXPECT_EQ(LiveCells(*list), c.live) << c.y;
        int first = -1;
        for (std::size_t i = 0; i < list->CellInfos().size() && first < 0; ++i) {
            if (list->CellInfos()[i].obj) first = static_cast<int>(i);
        }
        EXPECT_EQ(first / 3, c.firstLiveLine) << c.y;
        for (const Fill& f : fills) EXPECT_EQ(f.cell->Name(), std::to_string(f.index - 1)) << c.y;
    }
    // The same scrolling again makes no new cell objects.
    const int objects = list->PoolSize() + LiveCells(*list);
    for (const Case& c : cases) Scroll(*list, c.y);
    EXPECT_EQ(list->PoolSize() + LiveCells(*list), objects);

    // The same count keeps the scroll position; nothing: the viewport's length, no cell.
    Scroll(*list, 700);
    list->ShowList(300);
    EXPECT_FLOAT_EQ(list->ContentRect()->AnchoredPosition().y, 700.0f);
    list->ShowList(0);
    EXPECT_FLOAT_EQ(list->ContentRect()->SizeDelta().y, 250.0f);
    EXPECT_EQ(LiveCells(*list), 0);
    EXPECT_EQ(list->FirstVisible(), -1);
    EXPECT_EQ(list->LastVisible(), -1);
}

TEST_F(PagedListTest, IndicesFromOneAndBadIndicesChangeNothing) {
    PagedScrollList* list = MakeList(250);
    engine::LogCapture log;
    list->UpdateCell(1);  // before the first ShowList: nothing
    list->UpdateList();
    EXPECT_TRUE(fills.empty());
    list->ShowList(30);
    fills.clear();
    list->UpdateCell(1);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].index, 1);
    for (int bad : {0, 31, -4}) list->UpdateCell(bad);
    EXPECT_EQ(fills.size(), 1u);
    EXPECT_EQ(log.Count(engine::LogChannel::Error), 3);
    list->UpdateList();
    EXPECT_EQ(fills.size(), 1u + 9u);

    // Clicks report the cell's name + 1; a renamed cell is logged and reports nothing.
    GameObject* cell = list->CellInfos()[4].obj.Get();
    engine::ui::PointerEventData e(nullptr);
    cell->GetComponent<lists::CellClickTarget>()->OnPointerClick(e);
    EXPECT_EQ(clicks, std::vector<int>{5});
    cell->SetName("five");
    cell->GetComponent<lists::CellClickTarget>()->OnPointerClick(e);
    EXPECT_EQ(clicks, std::vector<int>{5});
    EXPECT_TRUE(log.Contains(engine::LogChannel::Error, "five"));
}

TEST_F(PagedListTest, SelectionMarkerFollowsClicksAndArrowsFollowTheScroll) {
    RectTransform& marker = Make("Marker", {10, 10});
    GameObject* firstArrow = &Make("First", {10, 10}).GetGameObject();
    GameObject* endArrow = &Make("End", {10, 10}).GetGameObject();
    PagedScrollList* list = MakeList(250, [&](PagedScrollList& l) {
        l.m_SelectFlag = &marker.GetGameObject();
        l.needAutoSetSelectFlag = true;
        l.selectFlagOffset = {5, -5};
        l.m_PointingFirstArrow = firstArrow;
        l.m_PointingEndArrow = endArrow;
    });
    list->ShowList(30);  // 1000 long over 250
    GameObject* cell = list->CellInfos()[2].obj.Get();
    engine::ui::PointerEventData e(nullptr);
    cell->GetComponent<lists::CellClickTarget>()->OnPointerClick(e);
    EXPECT_EQ(marker.GetTransform().Parent(), &cell->GetTransform());
    EXPECT_FLOAT_EQ(marker.AnchoredPosition().x, 5.0f);

    struct Case {
        float y;
        bool first, end;
    };
    for (const Case& c : {Case{0, false, true}, Case{375, true, true}, Case{750, true, false}}) {
        Scroll(*list, c.y);
        EXPECT_EQ(firstArrow->ActiveSelf(), c.first) << c.y;
        EXPECT_EQ(endArrow->ActiveSelf(), c.end) << c.y;
    }
    list->ShowList(2);  // shorter than the viewport: both hidden
    EXPECT_FALSE(firstArrow->ActiveSelf());
    EXPECT_FALSE(endArrow->ActiveSelf());

    // A second Init keeps the cells and listens once.
    list->Init([this](GameObject* c, int i) { fills.push_back({c, i}); });
    list->ShowList(30);
    fills.clear();
    Scroll(*list, 150);
    EXPECT_EQ(fills.size(), 6u);  // two new lines, each cell filled once
}

}  // namespace
}  // namespace ui
