#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"

namespace engine::ui {
namespace {

using test::UITest;

class ScrollTest : public UITest {
protected:
    ScrollRect* MakeScroll(Vector2 contentSize) {
        RectTransform& view = Make("View", {400, 400});
        view.GetGameObject().AddComponent<Image>();
        auto* s = view.GetGameObject().AddComponent<ScrollRect>();
        content = &Make("Content", contentSize, {0, 0}, &view);
        content->SetAnchors({0, 1}, {0, 1});
        content->SetPivot({0, 1});
        content->SetAnchoredPosition({0, 0});
        s->SetContent(content);
        Frame();
        return s;
    }
    RectTransform* content = nullptr;
};

TEST_F(ScrollTest, NormalisedPositionConventions) {
    ScrollRect* s = MakeScroll({1000, 1400});
    // At rest at the top-left: vertical 1 (top), horizontal 0 (left).
    EXPECT_FLOAT_EQ(s->VerticalNormalizedPosition(), 1.0f);
    EXPECT_FLOAT_EQ(s->HorizontalNormalizedPosition(), 0.0f);
    s->SetVerticalNormalizedPosition(0.0f);
    EXPECT_NEAR(content->AnchoredPosition().y, 1000.0f, 0.01f);
    s->SetHorizontalNormalizedPosition(1.0f);
    EXPECT_NEAR(content->AnchoredPosition().x, -600.0f, 0.01f);
    s->SetNormalizedPosition({0.5f, 0.5f});
    EXPECT_NEAR(content->AnchoredPosition().y, 500.0f, 0.01f);
    // Pulled past the top: above 1.
    content->SetAnchoredPosition({0, -100});
    EXPECT_GT(s->VerticalNormalizedPosition(), 1.0f);
}

TEST_F(ScrollTest, ShortContentReadsExactlyZeroOrOne) {
    ScrollRect* s = MakeScroll({400, 300});
    // No longer than the viewport: 1 only when the viewport's lower edge lies above the
    // content's (the content pulled down), else 0.
    EXPECT_FLOAT_EQ(s->VerticalNormalizedPosition(), 0.0f);
    content->SetAnchoredPosition({0, -50});
    EXPECT_FLOAT_EQ(s->VerticalNormalizedPosition(), 1.0f);
    content->SetAnchoredPosition({0, 50});
    EXPECT_FLOAT_EQ(s->VerticalNormalizedPosition(), 0.0f);
}

TEST_F(ScrollTest, ElasticSpringsBackAndInertiaDecays) {
    ScrollRect* s = MakeScroll({400, 2000});
    s->SetHorizontal(false);
    // Pulled 100 past the top and let go: back at the top within a second.
    content->SetAnchoredPosition({0, -100});
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_NEAR(content->AnchoredPosition().y, 0.0f, 0.5f);
    // A flick upward keeps moving and slows down; StopMovement stops it.
    content->SetAnchoredPosition({0, 500});
    s->SetVelocity({0, 1000});
    Frame();
    const float after1 = content->AnchoredPosition().y - 500;
    Frame();
    const float after2 = content->AnchoredPosition().y - 500;
    EXPECT_GT(after1, 0.0f);
    EXPECT_GT(after2 - after1, 0.0f);
    EXPECT_LT(after2 - after1, after1);
    s->StopMovement();
    Frame();
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y - 500, after2);
    // Clamped never goes past an end.
    s->movementType = ScrollRect::MovementType::Clamped;
    s->SetVelocity({0, -5000});
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_NEAR(content->AnchoredPosition().y, 0.0f, 0.001f);
    int changes = 0;
    s->onValueChanged.AddListener([&](Vector2) { ++changes; });
    s->SetVerticalNormalizedPosition(0.5f);
    EXPECT_EQ(changes, 1);
}

}  // namespace
}  // namespace engine::ui
