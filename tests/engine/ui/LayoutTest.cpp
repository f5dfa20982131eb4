/*
 * Lays out small hierarchies and compares the resulting rectangles with sums worked out by hand.
 * Each test adds a layout group or a fitter to an element and calls Frame() before it reads a
 * rectangle, because the frame's rebuild is what applies layout changes. A rectangle is relative
 * to its element's own pivot, so a position in the parent's space is LocalPosition plus the edge
 * in question. The children start at sizes other than the expected ones, so a matching size has to
 * come from the layout.
 */
#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace engine::ui {
namespace {

using test::UITest;

TEST_F(UITest, VerticalGroupWithFitterGrowsWithItsChildren) {
    // A list panel: padding 10, spacing 5, children of preferred heights 40, 60, 80 that take the
    // panel's width; a fitter makes the panel exactly as tall as its content.
    RectTransform& panel = Make("Panel", {300, 0});
    auto* group = panel.GetGameObject().AddComponent<VerticalLayoutGroup>();
    group->SetPadding({10, 10, 10, 10});
    group->SetSpacing(5);
    // Keeps the rows at their preferred heights instead of letting them stretch over spare height.
    group->SetChildForceExpandHeight(false);
    // The group works out the preferred height and the fitter applies it to the panel, which
    // starts at height 0.
    auto* fitter = panel.GetGameObject().AddComponent<ContentSizeFitter>();
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    const float heights[] = {40, 60, 80};
    std::vector<RectTransform*> rows;
    for (float h : heights) {
        RectTransform& row = Make("Row", {10, 10}, {0, 0}, &panel);
        row.GetGameObject().AddComponent<LayoutElement>()->SetPreferredHeight(h);
        rows.push_back(&row);
    }
    Frame();
    // Three rows have two gaps between them: 10 + 40 + 5 + 60 + 5 + 80 + 10 = 210.
    EXPECT_FLOAT_EQ(panel.GetRect().height, 10 + 40 + 5 + 60 + 5 + 80 + 10);
    const float top = panel.GetRect().YMax();
    float y = top - 10;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Rect r = rows[i]->GetRect();
        // The panel's 300 less 10 of padding on each side.
        EXPECT_FLOAT_EQ(r.width, 280.0f);
        EXPECT_FLOAT_EQ(r.height, heights[i]);
        // The row's top edge in the panel's space.
        EXPECT_FLOAT_EQ(rows[i]->LocalPosition().y + r.YMax(), y);
        // With the panel's top at 105, the rows' top edges lie at 95, 50 and -15.
        y -= heights[i] + 5;
    }

    // A fourth row marks the layout dirty; the next frame's rebuild takes it in once.
    RectTransform& extra = Make("Row", {10, 10}, {0, 0}, &panel);
    extra.GetGameObject().AddComponent<LayoutElement>()->SetPreferredHeight(20);
    Frame();
    EXPECT_FLOAT_EQ(panel.GetRect().height, 210.0f + 5 + 20);
}

TEST_F(UITest, HorizontalGroupSharesSpaceByFlexibleWidth) {
    RectTransform& bar = Make("Bar", {400, 50});
    auto* group = bar.GetGameObject().AddComponent<HorizontalLayoutGroup>();
    // Leaves the spare width to the flexible weights alone, so the fixed element stays at 100.
    group->SetChildForceExpandWidth(false);
    RectTransform& fixed = Make("Fixed", {0, 0}, {0, 0}, &bar);
    fixed.GetGameObject().AddComponent<LayoutElement>()->SetPreferredWidth(100);
    RectTransform& one = Make("One", {0, 0}, {0, 0}, &bar);
    one.GetGameObject().AddComponent<LayoutElement>()->SetFlexibleWidth(1);
    RectTransform& two = Make("Two", {0, 0}, {0, 0}, &bar);
    two.GetGameObject().AddComponent<LayoutElement>()->SetFlexibleWidth(2);
    Frame();
    EXPECT_FLOAT_EQ(fixed.GetRect().width, 100.0f);
    // The fixed element leaves 400 - 100 = 300, which weights 1 and 2 split into 100 and 200.
    EXPECT_FLOAT_EQ(one.GetRect().width, 100.0f);
    EXPECT_FLOAT_EQ(two.GetRect().width, 200.0f);
    // The centre of the last element: the bar's left edge at -200, plus 200 for the two elements
    // before it, plus half its own width.
    EXPECT_FLOAT_EQ(two.LocalPosition().x, -200 + 200 + 100.0f);
}

TEST_F(UITest, GridPlacesCellsInRowsFromTheStartCorner) {
    RectTransform& area = Make("Grid", {330, 500});
    auto* grid = area.GetGameObject().AddComponent<GridLayoutGroup>();
    grid->SetCellSize({100, 50});
    grid->SetSpacing({10, 5});
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    // Three columns take 3 * 100 + 2 * 10 = 320 of the 330 available, so five cells make rows of
    // three and two.
    grid->SetConstraintCount(3);
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(&Make("Cell", {1, 1}, {0, 0}, &area));
    Frame();
    // Cell 4 is the second of row two: x = 110, y = 55 from the top-left corner.
    const Rect r = cells[4]->GetRect();
    EXPECT_FLOAT_EQ(r.width, 100.0f);
    EXPECT_FLOAT_EQ(cells[4]->LocalPosition().x + r.x, -165.0f + 110.0f);
    EXPECT_FLOAT_EQ(cells[4]->LocalPosition().y + r.YMax(), 250.0f - 55.0f);
    // Two rows and one gap: 50 + 5 + 50.
    EXPECT_FLOAT_EQ(grid->PreferredHeight(), 105.0f);
}

TEST_F(UITest, AspectRatioFitterFitsInsideItsParent) {
    RectTransform& frame = Make("Frame", {400, 400});
    RectTransform& picture = Make("Picture", {10, 10}, {0, 0}, &frame);
    auto* fitter = picture.GetGameObject().AddComponent<AspectRatioFitter>();
    fitter->SetAspectRatio(2.0f);
    fitter->SetAspectMode(AspectRatioFitter::AspectMode::FitInParent);
    Frame();
    // At a ratio of 2 the full width of 400 needs a height of 200, which fits; the full height of
    // 400 would need a width of 800.
    EXPECT_FLOAT_EQ(picture.GetRect().width, 400.0f);
    EXPECT_FLOAT_EQ(picture.GetRect().height, 200.0f);
    fitter->SetAspectMode(AspectRatioFitter::AspectMode::EnvelopeParent);
    Frame();
    // Enveloping takes the other choice: the height fills the parent and the width runs past it.
    EXPECT_FLOAT_EQ(picture.GetRect().width, 800.0f);
    EXPECT_FLOAT_EQ(picture.GetRect().height, 400.0f);
}

TEST_F(UITest, TextFitterTakesThePreferredSizeOfItsText) {
    // Starts at zero size, so whatever is measured below comes from the text.
    RectTransform& label = Make("Label", {0, 0});
    auto* text = label.GetGameObject().AddComponent<Text>();
    text->SetFontSize(40);
    text->SetText("Hello");
    auto* fitter = label.GetGameObject().AddComponent<ContentSizeFitter>();
    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    Frame();
    const float oneWord = label.GetRect().width;
    EXPECT_GT(oneWord, 40.0f);
    EXPECT_GT(label.GetRect().height, 40.0f);
    text->SetText("Hello Hello");
    Frame();
    // Two words and the space between them are wider than twice one word.
    EXPECT_GT(label.GetRect().width, oneWord * 2);
}

}  // namespace
}  // namespace engine::ui
