// The cell tips list: the panel under the clicked line, the lines below it, the arrow.

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Selectable.h"
#include "src/ui/lists/CellTipsScrollList.h"
#include "tests/src/ui/lists/ListFixture.h"

namespace ui {
namespace {

using engine::GameObject;
using engine::ui::RectTransform;

class CellTipsTest : public ::testing::Test, public testing::ListFixture {
protected:
    // Four 100 × 100 cells a line with 10 between; a panel 150 high, 20 from its neighbours.
    CellTipsScrollList* MakeList() {
        const ScrollParts parts = MakeScroll("Tips", {440, 2000}, true, {10, 10});
        tips_ = &Make("Panel", {300, 150}, &parts.content);
        arrow_ = &Make("Arrow", {20, 20}, tips_);
        auto* list = parts.view.GetGameObject().AddComponent<CellTipsScrollList>();
        list->m_Direction = ListDirection::Vertical;
        list->m_Row = 4;
        list->m_Spacing = 10;
        list->m_CellSizeRate = {100.0f / 440.0f, 100.0f / 440.0f};
        list->m_ExpandTips = &tips_->GetGameObject();
        list->m_Arrow = &arrow_->GetGameObject();
        list->m_TipsSpacing = 20;
        list->Init([](GameObject*, int) {}, [this](GameObject*, int i) { clicks.push_back(i); });
        list->ShowList(30);
        return list;
    }
    void Click(CellTipsScrollList& list, int entry) {
        list.CellInfos()[static_cast<std::size_t>(entry)].obj->GetComponent<engine::ui::Button>()->onClick.Invoke();
    }
    static float LineY(CellTipsScrollList& list, int line) { return list.CellInfos()[static_cast<std::size_t>(line * 4)].obj->GetTransform().LocalPosition().y; }
    RectTransform* tips_ = nullptr;
    RectTransform* arrow_ = nullptr;
    std::vector<int> clicks;
};

TEST_F(CellTipsTest, ClicksOpenMoveAndCloseThePanel) {
    CellTipsScrollList* list = MakeList();
    EXPECT_FLOAT_EQ(list->TipsHeight(), 150.0f);
    EXPECT_FALSE(tips_->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(LineY(*list, 2), -220.0f);

    struct Case {
        int entry;
        bool open;
        float panelY;
        float line1, line2, line3;  // after the click; one spacing lower than after the showing
    };
    const Case cases[] = {
        // The second line's cell: the panel below line 2, lines 3 on down by 150 + 40 − 10.
        {5, true, -240, -120, -410, -520},
        // The same cell again: closed, the lines back up (still one spacing lower).
        {5, false, -240, -120, -230, -340},
        // Open under line 3, then another cell while open: it stays open under the new line.
        {9, true, -350, -120, -230, -520},
        {1, true, -130, -300, -410, -520},
    };
    for (const Case& c : cases) {
        Click(*list, c.entry);
        EXPECT_EQ(list->IsTipsOpen(), c.open) << c.entry;
        EXPECT_EQ(tips_->GetGameObject().ActiveSelf(), c.open) << c.entry;
        EXPECT_FLOAT_EQ(tips_->GetTransform().LocalPosition().y, c.panelY) << c.entry;
        EXPECT_FLOAT_EQ(LineY(*list, 1), c.line1) << c.entry;
        EXPECT_FLOAT_EQ(LineY(*list, 2), c.line2) << c.entry;
        EXPECT_FLOAT_EQ(LineY(*list, 3), c.line3) << c.entry;
    }
    EXPECT_FLOAT_EQ(arrow_->AnchoredPosition().x, 110.0f + 50.0f);
    // The panel reports each click from 1 (a real pointer click is also reported by the cell itself).
    EXPECT_EQ(clicks, (std::vector<int>{6, 6, 10, 2}));

    list->ShowList(30);
    EXPECT_FALSE(list->IsTipsOpen());
    EXPECT_FALSE(tips_->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(LineY(*list, 2), -220.0f);
}

}  // namespace
}  // namespace ui
