// The centred page list: page targets, the nearest entry on release, the glide and the wrap.

#include <gtest/gtest.h>

#include <vector>

#include "src/ui/lists/CenteredPageList.h"
#include "tests/src/ui/lists/ListFixture.h"

namespace ui {
namespace {

using engine::GameObject;
using engine::ui::RectTransform;

class CenteredTest : public ::testing::Test, public testing::ListFixture {
protected:
    // A viewport 1000 wide over cells 200 wide, 20 apart.
    CenteredPageList* MakeList(int count) {
        const ScrollParts parts = MakeScroll("Carousel", {1000, 300}, false, {200, 300});
        parts.area.movementType = engine::ui::ScrollRect::MovementType::Unrestricted;
        parts.area.inertia = false;
        auto* list = parts.view.GetGameObject().AddComponent<CenteredPageList>();
        list->m_Spacing = 20;
        list->m_CellTemplate = &parts.cell.GetGameObject();
        list->Init([](GameObject*, int) {});
        list->SetAutoCenteredFunc([this](GameObject*, int i) { centred.push_back(i); });
        list->ShowList(count);
        return list;
    }
    static void Drag(CenteredPageList& list, float releaseAt) {
        engine::ui::PointerEventData e(nullptr);
        list.OnBeginDrag(e);
        list.ContentRect()->SetAnchoredPosition({releaseAt, 0});
        list.OnEndDrag(e);
    }
    std::vector<int> centred;
};

TEST_F(CenteredTest, ReleaseGlidesTheNearestEntryToTheMiddleAndReportsItOnce) {
    CenteredPageList* list = MakeList(10);
    ASSERT_EQ(list->PageTargets().size(), 10u);
    EXPECT_FLOAT_EQ(list->PageTargets()[0], 400.0f);
    EXPECT_FLOAT_EQ(list->PageTargets()[1], 180.0f);
    EXPECT_FLOAT_EQ(list->PageTargets()[2], -40.0f);
    // A fresh list glides entry 0 to the middle and reports it.
    Step(60);
    EXPECT_EQ(centred, std::vector<int>{1});

    Drag(*list, 100);  // 80 from entry 1, 300 from entry 0, 140 from entry 2
    const float x0 = 100;
    Step();
    EXPECT_EQ(list->targetIndex, 1);
    EXPECT_NEAR(list->ContentRect()->AnchoredPosition().x, x0 + (180 - x0) * 0.25f, 1e-3f);  // a quarter a frame
    Step(40);
    EXPECT_TRUE(list->HasArrived());
    EXPECT_FLOAT_EQ(list->ContentRect()->AnchoredPosition().x, 180.0f);
    EXPECT_EQ(centred, (std::vector<int>{1, 2}));
    GameObject* big = list->CellInfos()[1].obj.Get();
    EXPECT_FLOAT_EQ(big->GetTransform().LocalScale().x, 1.2f);

    list->SetIndex(1);  // the same: nothing
    EXPECT_TRUE(list->HasNotified());
    list->SetIndex(3);
    EXPECT_FLOAT_EQ(big->GetTransform().LocalScale().x, 1.0f);
    world.Step(1, 0.1f);  // a long frame: 0.1 × 15 ≥ 1, straight onto the target
    EXPECT_FLOAT_EQ(list->ContentRect()->AnchoredPosition().x, list->PageTargets()[3]);
}

TEST_F(CenteredTest, DraggingPastTheLastEntryBringsTheFirstOnesInFromTheRight) {
    CenteredPageList* list = MakeList(6);
    Step(2);
    // Far to the left: the entries after 5 are 0, 1, ... one pitch apart.
    engine::ui::PointerEventData e(nullptr);
    list->OnBeginDrag(e);
    for (float x = 0; x >= -1100; x -= 50) {
        list->ContentRect()->SetAnchoredPosition({x, 0});
        Step();
    }
    EXPECT_FLOAT_EQ(list->CellInfos()[0].pos.x, list->CellInfos()[5].pos.x + 220.0f);
    EXPECT_FLOAT_EQ(list->PageTargets()[0], list->PageTargets()[5] - 220.0f);
}

}  // namespace
}  // namespace ui
