// The expandable header list: headers, opening and closing groups, children and backgrounds.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/Selectable.h"
#include "src/ui/lists/ExpandableHeaderScrollList.h"
#include "src/ui/lists/ListStrings.h"
#include "tests/src/ui/lists/ListFixture.h"

namespace ui {
namespace {

using engine::GameObject;
using engine::ui::RectTransform;

// Feeds the list strings such as "3|5|2", one child count for each group, and records what the
// list reports through its two callbacks.
class ExpandableTest : public ::testing::Test, public testing::ListFixture {
protected:
    // Headers 300 × 50 with a background 280 × 40, children 100 × 100 two a line, 10 apart.
    ExpandableHeaderScrollList* MakeList() {
        const ScrollParts parts = MakeScroll("Expand", {300, 2000}, true, {10, 10});
        RectTransform& header = Make(std::string(lists::str::kExpandButtonName), {300, 50}, &parts.content);
        // Anchor and pivot are both the top left corner, so the anchored y is the distance from
        // the top of the content to the top of the header, counted downwards as a negative number.
        header.SetAnchors({0, 1}, {0, 1});
        header.SetPivot({0, 1});
        Make(std::string(lists::str::kExpandBackgroundName), {280, 40}, &header);
        auto* list = parts.view.GetGameObject().AddComponent<ExpandableHeaderScrollList>();
        list->m_Direction = ListDirection::Vertical;
        list->m_Row = 2;
        list->m_Spacing = 10;
        list->m_CellTemplate = &parts.cell.GetGameObject();
        // The rate is a share of the 300 wide view: a third gives cells of 100.
        list->m_CellSizeRate = {1.0f / 3.0f, 1.0f / 3.0f};
        list->m_BackgroundMargin = 5;
        // A header is reported with a null child, which is what the child flag stores. The click
        // recorder sets the flag to true by itself.
        list->Init([this](GameObject*, GameObject* child, int group, int index) { reports.push_back({child != nullptr, group, index}); },
                   [this](GameObject*, GameObject*, int group, int index) { clicks.push_back({true, group, index}); });
        return list;
    }
    static float HeaderY(ExpandableHeaderScrollList& list, int k) {
        return static_cast<RectTransform&>(list.ExpandInfos()[static_cast<std::size_t>(k)].button->GetTransform()).AnchoredPosition().y;
    }
    static void ClickHeader(ExpandableHeaderScrollList& list, int k) {
        list.ExpandInfos()[static_cast<std::size_t>(k)].button->GetComponent<engine::ui::Button>()->onClick.Invoke();
    }
    struct Report {
        bool child;
        int group, index;
        bool operator==(const Report&) const = default;
    };
    std::vector<Report> reports, clicks;
};

TEST_F(ExpandableTest, GroupsOpenAndCloseMovingTheHeadersAfterThem) {
    ExpandableHeaderScrollList* list = MakeList();
    list->ShowList("3|5|2");
    ASSERT_EQ(list->ExpandInfos().size(), 3u);
    // Closed headers lie one spacing from the top and 50 + 10 apart: -10, -70, -130. The content
    // is three times 60, which is 180.
    EXPECT_FLOAT_EQ(HeaderY(*list, 0), -10.0f);
    EXPECT_FLOAT_EQ(HeaderY(*list, 1), -70.0f);
    EXPECT_FLOAT_EQ(HeaderY(*list, 2), -130.0f);
    EXPECT_EQ(reports, (std::vector<Report>{{false, 1, 0}, {false, 2, 0}, {false, 3, 0}}));
    const float closed = list->ContentRect()->SizeDelta().y;
    EXPECT_FLOAT_EQ(closed, 180.0f);

    // Group 2 (five children, two a line): header 3 moves down by three lines, the content grows.
    reports.clear();
    ClickHeader(*list, 1);
    EXPECT_TRUE(list->ExpandInfos()[1].isExpand);
    // Five children at two a line need three lines of 100 + 10, so 330 is added to the offset of
    // the header and to the content height.
    EXPECT_FLOAT_EQ(HeaderY(*list, 2), -130.0f - 330.0f);
    EXPECT_FLOAT_EQ(list->ContentRect()->SizeDelta().y, closed + 330.0f);
    const auto& children = list->ExpandInfos()[1].cellInfos;
    // Group 2's children begin one spacing under their header: 70 + 50 + 10 = 130. Child 3 is the
    // second in its line, so its x is one cell and one gap, 110.
    EXPECT_FLOAT_EQ(children[0].pos.y, -(10.0f + 60.0f * 2 + 0.0f));
    EXPECT_FLOAT_EQ(children[3].pos.x, 110.0f);
    // Object names count group and child from 0, while the callbacks count from 1: the cell "1-4"
    // reports group 2, index 5.
    EXPECT_EQ(children[4].obj->Name(), "1-4");
    EXPECT_EQ(std::count_if(reports.begin(), reports.end(), [](const Report& r) { return r.child; }), 5);
    // The header's background covers the open group.
    auto& background = static_cast<RectTransform&>(*list->ExpandInfos()[1].button->GetTransform().Find(
        std::string(lists::str::kExpandBackgroundName)));
    // The closed height of 40, the 330 of the open lines and the margin of 5 make 375. Closing
    // brings it back to 40.
    EXPECT_FLOAT_EQ(background.SizeDelta().y, 40.0f + 330.0f + 5.0f);

    // A child's click reports its group and index from 1.
    children[4].obj->GetComponent<engine::ui::Button>()->onClick.Invoke();
    EXPECT_EQ(clicks, (std::vector<Report>{{true, 2, 5}}));

    // Closed again: back where it was, children given back.
    ClickHeader(*list, 1);
    EXPECT_FLOAT_EQ(HeaderY(*list, 2), -130.0f);
    EXPECT_FLOAT_EQ(list->ContentRect()->SizeDelta().y, closed);
    // The entry for the child stays in the list; its object handle is what becomes empty.
    EXPECT_FALSE(list->ExpandInfos()[1].cellInfos[0].obj);
    EXPECT_FLOAT_EQ(background.SizeDelta().y, 40.0f);
}

TEST_F(ExpandableTest, ShowingAgainKeepsOpenGroupsOnlyForTheSameGroupCount) {
    ExpandableHeaderScrollList* list = MakeList();
    list->ShowList("3|0|2");
    ClickHeader(*list, 1);  // no children: opens with size 0 and its background stays
    EXPECT_TRUE(list->ExpandInfos()[1].isExpand);
    EXPECT_FLOAT_EQ(list->ExpandInfos()[1].size, 0.0f);
    ClickHeader(*list, 0);
    // Still three groups, so both open ones stay open although their child counts have changed.
    // The next call has two groups and closes them.
    list->ShowList("1|4|4");
    EXPECT_TRUE(list->ExpandInfos()[0].isExpand);
    EXPECT_TRUE(list->ExpandInfos()[1].isExpand);
    list->ShowList("1|4");
    EXPECT_FALSE(list->ExpandInfos()[0].isExpand);

    engine::LogCapture log;
    list->ShowList("3|x|2");
    EXPECT_TRUE(log.Contains(engine::LogChannel::Error, "3|x|2"));
    // A part that is not a number rejects the whole string: the two groups of the previous call
    // remain.
    EXPECT_EQ(list->ExpandInfos().size(), 2u);
}

}  // namespace
}  // namespace ui
