// The scroll list base: entries sized by their own templates, per-template pools, the margins.

#include <gtest/gtest.h>

#include <vector>

#include "src/ui/lists/ScrollListBase.h"
#include "tests/src/ui/lists/ListFixture.h"

namespace ui {
namespace {

using engine::GameObject;
using engine::ui::RectTransform;

// Holds what the tests below share: a builder that wires a list to templates of unequal length,
// and records of the fill and click callbacks.
class ScrollListBaseTest : public ::testing::Test, public testing::ListFixture {
protected:
    // Templates 100, 60 and 80 long along the axis, 10 between entries.
    ScrollListBase* MakeList(bool vertical, engine::Vector2 viewport, const std::function<void(ScrollListBase&)>& configure = {}) {
        RectTransform& view = Make("List", viewport);
        RectTransform& content = Make("Content", {0, 0}, &view);
        // The content is pinned to the edge where the list starts and stretched across the other
        // axis. With the top left pivot, scrolling forward means a positive y on a vertical list
        // and a negative x on a horizontal one.
        content.SetAnchors(vertical ? engine::Vector2{0, 1} : engine::Vector2{0, 0}, vertical ? engine::Vector2{1, 1} : engine::Vector2{0, 1});
        content.SetPivot({0, 1});
        auto* area = view.GetGameObject().AddComponent<engine::ui::ScrollRect>();
        area->SetContent(&content);
        area->SetHorizontal(!vertical);
        area->SetVertical(vertical);
        // Unrestricted movement without inertia leaves the content exactly where a test puts it,
        // even past an end, so positions can be compared after a step.
        area->movementType = engine::ui::ScrollRect::MovementType::Unrestricted;
        area->inertia = false;
        auto* list = view.GetGameObject().AddComponent<ScrollListBase>();
        list->m_Direction = vertical ? ListDirection::Vertical : ListDirection::Horizontal;
        list->m_Spacing = 10;
        // The order here fixes the template indices the tests pass: 0 is 100 long, 1 is 60 and 2
        // is 80.
        for (float length : {100.0f, 60.0f, 80.0f}) {
            RectTransform& t = Make("T", vertical ? engine::Vector2{200, length} : engine::Vector2{length, 200}, &content, false);
            t.SetAnchors({0, 1}, {0, 1});
            t.SetPivot({0, 1});
            list->m_CellTemplates.emplace_back(&t.GetGameObject());
        }
        // Runs before Init, so fields set by a test, such as the marker, are in place when the
        // list is initialised.
        if (configure) configure(*list);
        list->Init([this](GameObject* c, int i) { fills.push_back({c, i}); }, [this](GameObject*, int i) { clicks.push_back(i); });
        return list;
    }
    struct Fill {
        GameObject* cell;
        int index;
    };
    // Grows over the whole test; nothing here clears it, so the latest fill is read with back().
    std::vector<Fill> fills;
    std::vector<int> clicks;
};

TEST_F(ScrollListBaseTest, EntriesTakeTheirTemplatesSizesAndPositions) {
    ScrollListBase* list = MakeList(true, {200, 400});
    for (int k = 0; k < 3; ++k) EXPECT_EQ(list->PoolSize(k), 1) << k;  // each template's measured copy
    EXPECT_FLOAT_EQ(list->TemplateSizes()[1].y, 60.0f);
    std::vector<int> kinds{0, 1, 2};
    list->ShowList(3, &kinds);
    const auto& infos = *list->CellInfos();
    // Each entry starts after the previous one's length plus the spacing: 0, then 100 + 10 = 110,
    // then 110 + 60 + 10 = 180.
    EXPECT_FLOAT_EQ(infos[0].pos.y, 0.0f);
    EXPECT_FLOAT_EQ(infos[1].pos.y, -110.0f);
    EXPECT_FLOAT_EQ(infos[2].pos.y, -180.0f);
    // The spacing after the last entry counts too: 100 + 60 + 80 + 3 × 10 = 270.
    EXPECT_FLOAT_EQ(list->GetSize(3, kinds, ListDirection::Vertical), 270.0f);
    EXPECT_FLOAT_EQ(list->ContentRect()->SizeDelta().y, 400.0f);  // at least the viewport
    EXPECT_FLOAT_EQ(infos[1].size.y, 60.0f);
    EXPECT_EQ(list->PoolSize(1), 0);  // its copy shows entry 1
    // Cell names count from 0 while the callback's index counts from 1, so entry 2 is named "2"
    // and filled as 3.
    EXPECT_EQ(infos[2].obj->Name(), "2");
    EXPECT_EQ(fills.back().index, 3);

    // Thirteen indices for fifty entries: the rest template 0, the caller's list padded.
    std::vector<int> thirteen{0, 1, 2, 0, 2, 0, 0, 1, 0, 2, 2, 1, 0};
    // The vector is passed by pointer and grows in place from 13 to 50, so a caller that reuses it
    // sees the padding.
    list->ShowList(50, &thirteen);
    ASSERT_EQ(thirteen.size(), 50u);
    EXPECT_EQ((*list->CellInfos())[12].templateIndex, 0);
    EXPECT_EQ((*list->CellInfos())[10].templateIndex, 2);
    for (std::size_t i = 13; i < 50; ++i) EXPECT_EQ(thirteen[i], 0);
    // The same count keeps the old records whatever indices come this time.
    std::vector<int> ones(50, 1);
    list->ShowList(50, &ones);
    EXPECT_EQ((*list->CellInfos())[10].templateIndex, 2);
    // No list: all template 0.
    list->ShowList(0, nullptr);
    list->ShowList(5, nullptr);
    for (const auto& info : *list->CellInfos()) EXPECT_EQ(info.templateIndex, 0);
}

TEST_F(ScrollListBaseTest, HorizontalMarginsAndTheJumpToTheStart) {
    ScrollListBase* list = MakeList(false, {300, 200});
    std::vector<int> kinds(20, 0);  // 100 wide + 10: entry 3 starts at 330
    list->ShowList(20, &kinds);
    struct Case {
        float x;  // the content's anchored x
        bool entry3InView;
    };
    // At 28 the edge is at 302, 2 past the viewport's end, and the entry still has a cell; at 27.5
    // it is at 302.5 and has none. Going from 28 back to 27.5 also checks that a cell already
    // shown is given up.
    for (const Case& c : {Case{0, false}, Case{28, true}, Case{27.5f, false}}) {
        list->ContentRect()->SetAnchoredPosition({-c.x, 0});
        Step();
        // Entry 3's left edge sits at 330 − x, the viewport ends at 300.
        EXPECT_EQ(static_cast<bool>((*list->CellInfos())[3].obj), c.entry3InView) << c.x;
    }
    // Entry 0 spans 0 to 100, so at 1000 it lies 900 before the viewport and holds no cell.
    list->ContentRect()->SetAnchoredPosition({-1000, 0});
    Step();
    EXPECT_FALSE((*list->CellInfos())[0].obj);
    list->StopScroll();
    // The position is back at the start before any frame runs; the cell of entry 0 is checked only
    // after the next step.
    EXPECT_FLOAT_EQ(list->ContentRect()->AnchoredPosition().x, 0.0f);
    Step();
    EXPECT_TRUE((*list->CellInfos())[0].obj);
}

TEST_F(ScrollListBaseTest, AClickMovesTheMarkerBeforeTheCallbackAndDragsArePublished) {
    RectTransform& marker = Make("Marker", {10, 10});
    ScrollListBase* list = MakeList(true, {200, 400}, [&](ScrollListBase& l) { l.m_SelectFlag = &marker.GetGameObject(); });
    std::vector<int> kinds{0, 1, 2};
    list->ShowList(3, &kinds);
    GameObject* cell = (*list->CellInfos())[1].obj.Get();
    bool markerInCellAtCallback = false;
    // A second Init replaces the callbacks and the cell fetched before it still works: the click
    // is recorded once, as 2 for entry 1.
    list->Init([](GameObject*, int) {}, [&](GameObject* c, int i) {
        // The parent has to be read inside the callback, since after the click it would look the
        // same whichever came first.
        markerInCellAtCallback = marker.GetTransform().Parent() == &c->GetTransform();
        clicks.push_back(i);
    });
    engine::ui::PointerEventData e(nullptr);
    cell->GetComponent<lists::CellClickTarget>()->OnPointerClick(e);
    EXPECT_TRUE(markerInCellAtCallback);
    EXPECT_EQ(clicks, std::vector<int>{2});
    int begins = 0, drags = 0, ends = 0;
    list->onBeginDragEvent = [&](engine::ui::PointerEventData&) { ++begins; };
    list->onDragEvent = [&](engine::ui::PointerEventData&) { ++drags; };
    list->onEndDragEvent = [&](engine::ui::PointerEventData&) { ++ends; };
    list->OnBeginDrag(e);
    list->OnDrag(e);
    list->OnDrag(e);
    list->OnEndDrag(e);
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(drags, 2);
    EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace ui
