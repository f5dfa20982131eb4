// The flip-page list: page stops, the page chosen on release, the glide and the icons.

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "src/ui/lists/FlipPageScrollList.h"
#include "tests/src/ui/lists/ListFixture.h"

namespace ui {
namespace {

using engine::GameObject;
using engine::ui::RectTransform;

// Builds a list with the options a test asks for and imitates a release at a chosen scroll
// position; the tests then read the page, its target and the icons.
class FlipPageTest : public ::testing::Test, public testing::ListFixture {
protected:
    // A horizontal list of 100 × 100 cells, three in view.
    FlipPageScrollList* MakeList(const std::function<void(FlipPageScrollList&)>& configure = {}) {
        const ScrollParts parts = MakeScroll("Flip", {300, 100}, false, {100, 100});
        parts.area.inertia = false;
        auto* list = parts.view.GetGameObject().AddComponent<FlipPageScrollList>();
        // The options are set before Init and ShowList, so both already run with them.
        if (configure) configure(*list);
        list->Init([](GameObject*, int) {});
        return list;
    }
    // The position is set before the drag begins, so the drag itself covers no distance and the
    // outcome rests on where the content stands against the current page.
    static void Release(FlipPageScrollList& list, float at) {
        list.ScrollArea()->SetHorizontalNormalizedPosition(at);
        engine::ui::PointerEventData e(nullptr);
        list.OnBeginDrag(e);
        list.OnEndDrag(e);
    }
};

TEST_F(FlipPageTest, TenEntriesGiveTenStopsAndAReleaseMovesOnePage) {
    FlipPageScrollList* list = MakeList();
    list->ShowList(10);
    ASSERT_EQ(list->PageStops().size(), 10u);
    // Stops are one entry apart, not one view of three cells: ten entries divide the range into
    // nine steps.
    for (int k = 0; k < 10; ++k) EXPECT_FLOAT_EQ(list->PageStops()[static_cast<std::size_t>(k)], static_cast<float>(k) / 9.0f);
    struct Case {
        float at;
        int page;
    };
    // However far the drag went, one page on or back.
    for (const Case& c : {Case{0.9f, 1}, Case{0.2f, 2}, Case{0.0f, 1}, Case{1.0f, 2}}) {
        // Each case starts from the page the last one reached. From page 0, 0.9 goes on to 1; 0.2
        // is past 1/9 and gives 2; 0.0 is before 2/9 and goes back to 1; 1.0 gives 2 again.
        Release(*list, c.at);
        EXPECT_EQ(list->PageIndex(), c.page) << c.at;
        EXPECT_FLOAT_EQ(list->TargetPosition(), static_cast<float>(c.page) / 9.0f) << c.at;
    }
    // A list no longer than a page has the one stop, and a release changes nothing.
    list->ShowList(1);
    Release(*list, 0.7f);
    EXPECT_EQ(list->PageStops().size(), 1u);
    // The 2 is left over from the last case: showing a shorter list does not reset the page index.
    EXPECT_EQ(list->PageIndex(), 2);
}

TEST_F(FlipPageTest, NearestStopOnReleaseAndAGlideOfATwelfthAFrame) {
    // With m_IsMaxRange set, a release may cross several pages: here it goes from 0 straight to 5.
    FlipPageScrollList* list = MakeList([](FlipPageScrollList& l) { l.m_IsMaxRange = true; });
    list->ShowList(10);
    Release(*list, 0.52f);  // between 4/9 and 5/9, nearer to 5/9
    EXPECT_EQ(list->PageIndex(), 5);
    // Moves the content but not the target, so the glide starts from a known place.
    list->ScrollArea()->SetHorizontalNormalizedPosition(0.0f);
    const float target = 5.0f / 9.0f;
    float expected = 0.0f;
    for (int frame = 0; frame < 3; ++frame) {
        Step();
        // Each frame covers a twelfth of what is left, so the steps shrink: 0.5556 / 12 is 0.0463
        // at first, then 0.5093 / 12 is 0.0424.
        expected += (target - expected) / 12.0f;
        EXPECT_NEAR(list->ScrollArea()->HorizontalNormalizedPosition(), expected, 1e-4f) << frame;
    }
    // This call counts pages from 1 and PageIndex from 0, so 10 means the last stop, with index 9.
    list->SetToPageIndex(10);
    EXPECT_FLOAT_EQ(list->TargetPosition(), 1.0f);
    list->SetToPageIndex(11);  // outside the stops: logged, unchanged
    EXPECT_EQ(list->PageIndex(), 9);
}

TEST_F(FlipPageTest, NavigationIconsAreCentredAndMarkThePage) {
    auto selected = std::make_shared<engine::Sprite>();
    auto normal = std::make_shared<engine::Sprite>();
    FlipPageScrollList* list = MakeList([&](FlipPageScrollList& l) {
        l.m_IsOpenNavIcon = true;
        l.m_IconSpacing = 30;
        l.m_SelectIcon = selected;
        l.m_NormalIcon = normal;
    });
    list->ShowList(4);
    ASSERT_EQ(list->NavIcons().size(), 4u);
    // Icon i stands at (i - 4 / 2) * 30, from -60 for the first to 30 for the last.
    const float xs[] = {-60, -30, 0, 30};
    for (int i = 0; i < 4; ++i) {
        const engine::ui::Image* icon = list->NavIcons()[static_cast<std::size_t>(i)].Get();
        EXPECT_FLOAT_EQ(icon->GetTransform().LocalPosition().x, xs[i]) << i;
        EXPECT_EQ(icon->GetSprite(), i == 0 ? selected : normal) << i;
    }
    Release(*list, 0.9f);
    EXPECT_EQ(list->NavIcons()[1]->GetSprite(), selected);
    EXPECT_EQ(list->NavIcons()[0]->GetSprite(), normal);
    list->ShowList(4);  // the icons are re-used
    // A second set of icons would make this 8.
    EXPECT_EQ(list->GetTransform().Find("Navigation")->ChildCount(), 4);
}

}  // namespace
}  // namespace ui
