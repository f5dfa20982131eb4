// The grouped lists: the gaps groups put around their entries and the group backgrounds.

#include <gtest/gtest.h>

#include <vector>

#include "src/ui/lists/GroupedScrollList.h"
#include "tests/src/ui/lists/ListFixture.h"

namespace ui {
namespace {

using engine::GameObject;
using engine::ui::RectTransform;

// Checks where two kinds of grouped vertical list put their entries and group backgrounds.
// MakeList builds a 100 wide view with a scrolled content and lets a callback add the cell
// templates; the test then calls Init, then ShowList, and compares the results with sums of cell
// size, spacing and gaps. Entry positions run downward from the content's top, so their y is zero
// or negative. The second test also scrolls and shows again, to pin down when backgrounds appear
// and how cells return to their pools.
class GroupedTest : public ::testing::Test, public testing::ListFixture {
protected:
    // configure runs before the list is returned, so the cell templates it sets are in place when
    // a test calls Init. The content stretches across the view and hangs from its top edge.
    template <typename T>
    T* MakeList(float viewportHeight, const std::function<void(T&, RectTransform&)>& configure) {
        RectTransform& view = Make("Grouped", {100, viewportHeight});
        RectTransform& content = Make("Content", {0, 0}, &view);
        content.SetAnchors({0, 1}, {1, 1});
        content.SetPivot({0, 1});
        auto* area = view.GetGameObject().AddComponent<engine::ui::ScrollRect>();
        area->SetContent(&content);
        area->SetHorizontal(false);
        area->movementType = engine::ui::ScrollRect::MovementType::Unrestricted;
        auto* list = view.GetGameObject().AddComponent<T>();
        list->m_Direction = ListDirection::Vertical;
        list->m_Spacing = 10;
        list->groupTemplate = &Make("GroupBg", {10, 10}, nullptr, false).GetGameObject();
        configure(*list, content);
        return list;
    }
    // The cast holds because the object is created with a RectTransform as its transform. The cell
    // is switched off, as it serves as a template and not as an entry.
    static RectTransform& Cell(RectTransform& content, float height) {
        RectTransform& cell = static_cast<RectTransform&>(
            GameObject::Create("Cell", &content, RectTransform::StaticType())->GetTransform());
        cell.SetSizeDelta({100, height});
        cell.SetAnchors({0, 1}, {0, 1});
        cell.SetPivot({0, 1});
        cell.GetGameObject().SetActive(false);
        return cell;
    }
};

TEST_F(GroupedTest, FixedGroupsPushTheirEntriesApartAndGetBackgrounds) {
    auto* list = MakeList<GroupedScrollList>(500, [](GroupedScrollList& l, RectTransform& content) {
        l.m_CellTemplate = &Cell(content, 10).GetGameObject();
        l.m_CellSizeRate = {1.0f, 1.0f};  // 100 × 100 in a content 100 wide
    });
    list->Init([](GameObject*, int) {}, nullptr);
    ASSERT_EQ(list->Groups().size(), 2u);
    list->ShowList(15);
    struct Case {
        int entry;
        float lower;
    };
    // Each entry takes 100 plus spacing 10. The first group adds 20 above entry 1 and 20 below
    // entry 3, the second 50 above entry 5 and 50 below entry 9. So entry 5 is at −550 − 90 =
    // −640.
    for (const Case& c : {Case{0, 0}, Case{1, 20}, Case{4, 40}, Case{5, 90}, Case{9, 90}, Case{10, 140}, Case{14, 140}}) {
        EXPECT_FLOAT_EQ(list->CellInfos()[static_cast<std::size_t>(c.entry)].pos.y, -110.0f * static_cast<float>(c.entry) - c.lower)
            << c.entry;
    }
    // The spacing after the last entry counts too: 1650 for 15 entries plus 140 of gaps is 1790.
    EXPECT_FLOAT_EQ(list->ContentRect()->SizeDelta().y, 15 * 110.0f + 140.0f);
    const SpriteNumberSetter& first = list->Groups()[0];
    EXPECT_FLOAT_EQ(first.pos.y, list->CellInfos()[1].pos.y + 20.0f);  // 20 above entry 1's top
    EXPECT_FLOAT_EQ(first.pos.y - first.size.y, list->CellInfos()[3].pos.y - 100.0f - 20.0f);  // 20 below entry 3
    ASSERT_TRUE(first.obj);
    // Behind the cells.
    EXPECT_LT(first.obj->GetTransform().GetSiblingIndex(), list->CellInfos()[1].obj->GetTransform().GetSiblingIndex());

    list->Init([](GameObject*, int) {}, nullptr);
    EXPECT_EQ(list->Groups().size(), 4u);  // appended on every call
}

TEST_F(GroupedTest, TheSecondListPlacesBackgroundsOnlyWhenItShowsItsEntries) {
    auto* list = MakeList<GroupedScrollListB>(300, [](GroupedScrollListB& l, RectTransform& content) {
        l.m_CellTemplates.emplace_back(&Cell(content, 100).GetGameObject());
        l.m_CellTemplates.emplace_back(&Cell(content, 50).GetGameObject());
    });
    auto groups = std::make_shared<std::vector<SpriteNumberSetter>>();
    groups->emplace_back(0, 1, 5.0f);
    groups->emplace_back(20, 22, 5.0f);
    list->Init([](GameObject*, int) {}, nullptr, groups);
    std::vector<int> kinds{0, 1};
    list->ShowList(30, &kinds);
    EXPECT_FLOAT_EQ((*list->CellInfos())[1].pos.y, -(110.0f + 5.0f));
    // Entries 0 and 1 take 110 and 60 with their spacing; the last spacing is dropped and 5 added
    // at either end, giving 170.
    EXPECT_FLOAT_EQ(list->Groups()[0].size.y, 110.0f + 60.0f - 10.0f + 10.0f);
    EXPECT_TRUE(list->Groups()[0].obj);
    // Entry 20 lies far below the 300 high view at this showing, so its group gets no background.
    EXPECT_FALSE(list->Groups()[1].obj);
    const GameObject* twentieth = nullptr;
    // Scrolled to the second group: still no background (only a showing places them).
    list->ForceSetContentPos({0, list->GetPos(20).y * -1.0f});
    EXPECT_FALSE(list->Groups()[1].obj);
    ASSERT_TRUE((*list->CellInfos())[20].obj);
    twentieth = (*list->CellInfos())[20].obj.Get();
    // Shown again (the same count keeps the scroll): every earlier cell given back first and all
    // laid out anew, so entry 20 may take another cell; entry 0 stays out of view.
    const int pooled = list->PoolSize(0);
    list->ShowList(30, &kinds);
    EXPECT_TRUE((*list->CellInfos())[20].obj);
    EXPECT_FALSE((*list->CellInfos())[0].obj);
    EXPECT_EQ(list->PoolSize(0), pooled);  // as many given back as taken
    EXPECT_NE(twentieth, nullptr);
    // Also 170, but from another sum: 110 + 60 with both spacings and no group gaps. A range that
    // ends before it starts yields 0.
    EXPECT_FLOAT_EQ(list->GetSizeNotFromZero(0, 1, kinds, ListDirection::Vertical), 170.0f);
    EXPECT_FLOAT_EQ(list->GetSizeNotFromZero(3, 2, kinds, ListDirection::Vertical), 0.0f);
}

}  // namespace
}  // namespace ui
