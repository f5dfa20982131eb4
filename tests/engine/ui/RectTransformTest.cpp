#include <gtest/gtest.h>

#include <vector>

#include "UITestSupport.h"
#include "engine/ui/Image.h"

namespace engine::ui {
namespace {

using test::UITest;

void ExpectRect(const Rect& a, const Rect& b) {
    EXPECT_NEAR(a.x, b.x, 0.01f);
    EXPECT_NEAR(a.y, b.y, 0.01f);
    EXPECT_NEAR(a.width, b.width, 0.01f);
    EXPECT_NEAR(a.height, b.height, 0.01f);
}

// World corners as a rectangle (overlay canvases: screen pixels).
Rect ScreenRect(const RectTransform& rt) {
    Vector3 c[4];
    rt.GetWorldCorners(c);
    return Rect::MinMax(c[0].x, c[0].y, c[2].x, c[2].y);
}

TEST_F(UITest, AnchoredLayoutsFollowTheScreenSize) {
    // A window designed for 1080 x 1920, matched on width: a top bar stretched across the top,
    // a panel centred with a fixed size, a corner badge anchored bottom-right.
    auto* scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080, 1920};
    scaler->matchWidthOrHeight = 0.0f;

    RectTransform& bar = Make("Bar", {0, 200});
    bar.SetAnchors({0, 1}, {1, 1});
    bar.SetPivot({0.5f, 1});
    bar.SetAnchoredPosition({0, 0});
    RectTransform& panel = Make("Panel", {600, 400}, {0, 100});
    RectTransform& badge = Make("Badge", {100, 50});
    badge.SetAnchors({1, 0}, {1, 0});
    badge.SetPivot({1, 0});
    badge.SetAnchoredPosition({-20, 20});

    struct Case {
        Vector2 screen;
        float scale;
        Rect bar, panel, badge;  // screen pixels
    };
    const Case cases[] = {
        // Exactly the reference: one unit per pixel.
        {{1080, 1920}, 1.0f, {0, 1720, 1080, 200}, {240, 860, 600, 400}, {960, 20, 100, 50}},
        // Half the width and a taller aspect: everything at half size, the bar still at the top.
        {{540, 1170}, 0.5f, {0, 1070, 540, 100}, {120, 535, 300, 200}, {480, 10, 50, 25}},
    };
    for (const Case& c : cases) {
        UI::SetScreenSize(c.screen);
        Frame();
        EXPECT_FLOAT_EQ(canvas->ScaleFactor(), c.scale);
        ExpectRect(ScreenRect(bar), c.bar);
        ExpectRect(ScreenRect(panel), c.panel);
        ExpectRect(ScreenRect(badge), c.badge);
    }
}

TEST_F(UITest, OffsetsSizeAndPositionAgree) {
    RectTransform& parent = Make("Parent", {400, 300});
    RectTransform& child = Make("Child", {0, 0}, {0, 0}, &parent);
    child.SetAnchors({0, 0}, {1, 1});
    child.SetOffsetMin({10, 20});
    child.SetOffsetMax({-30, -40});
    ExpectRect(child.GetRect(), {-180, -120, 360, 240});
    EXPECT_EQ(child.SizeDelta(), Vector2(-40, -60));

    // Keeping the anchors, the size delta absorbs a new size.
    child.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
    EXPECT_FLOAT_EQ(child.GetRect().width, 100.0f);
    EXPECT_FLOAT_EQ(child.SizeDelta().x, -300.0f);

    // The parent's new size flows into the stretched child; the callback reports it.
    int changes = 0;
    child.DimensionsChanged.Add([&] { ++changes; });
    parent.SetSizeDelta({500, 300});
    EXPECT_FLOAT_EQ(child.GetRect().width, 200.0f);
    EXPECT_EQ(changes, 1);
}

TEST_F(UITest, MovingTheTransformMovesTheAnchoredPosition) {
    RectTransform& parent = Make("Parent", {400, 400});
    RectTransform& child = Make("Child", {50, 50}, {0, 0}, &parent);
    child.SetAnchors({0, 0}, {0, 0});
    child.SetAnchoredPosition({10, 10});
    Frame();
    // World position set directly (a tween or a drag does this): the anchored position follows.
    child.SetPosition(Vector3(500, 1000, 0));
    EXPECT_NEAR(child.AnchoredPosition().x, 200.0f, 0.01f);
    EXPECT_NEAR(child.AnchoredPosition().y, 200.0f, 0.01f);
    // And the anchored position moves the transform.
    child.SetAnchoredPosition({0, 0});
    EXPECT_NEAR(child.Position().x, 300.0f, 0.01f);
    EXPECT_NEAR(child.Position().y, 800.0f, 0.01f);
}

TEST_F(UITest, ReparentingKeepsAnchorsAndInstantiatePlacesUnderTheNewParent) {
    RectTransform& small = Make("Small", {200, 200});
    RectTransform& large = Make("Large", {800, 600});
    RectTransform& item = Make("Item", {0, 0}, {0, 0}, &small);
    item.SetAnchors({0, 0}, {1, 1});
    // Local placement kept: a stretched child stretches over its new parent.
    item.SetParent(&large, false);
    ExpectRect(item.GetRect(), {-400, -300, 800, 600});
    GameObject* copy = Instantiate(item.GetGameObject(), &small, false);
    ExpectRect(static_cast<RectTransform&>(copy->GetTransform()).GetRect(), {-100, -100, 200, 200});
}

// Rectangles validated once are not looked at again until something changes; a change anywhere
// up a deep chain still reaches the bottom, in a frame or through a getter.
TEST_F(UITest, DeepChainFollowsChangesAtAnyLevel) {
    RectTransform& top = Make("Top", {1000, 800});
    std::vector<RectTransform*> chain{&top};
    for (int i = 0; i < 300; ++i) {
        RectTransform& next = Make("Level", {-2, -2}, {0, 0}, chain.back());
        next.SetAnchors({0, 0}, {1, 1});
        chain.push_back(&next);
    }
    Frame();
    ExpectRect(chain.back()->GetRect(), {-200, -100, 400, 200});
    top.SetSizeDelta({1200, 1000});
    ExpectRect(chain.back()->GetRect(), {-300, -200, 600, 400});
    chain[150]->SetSizeDelta({0, 0});
    Frame();
    ExpectRect(chain.back()->GetRect(), {-301, -201, 602, 402});
}

TEST_F(UITest, ScreenPointsMapToLocalPoints) {
    RectTransform& panel = Make("Panel", {200, 100}, {100, 0});
    Frame();
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(panel, {650, 1020}, nullptr, local));
    EXPECT_NEAR(local.x, 50.0f, 0.01f);
    EXPECT_NEAR(local.y, 20.0f, 0.01f);
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(panel, {650, 1020}, nullptr));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(panel, {450, 1020}, nullptr));
}

TEST_F(UITest, LastSiblingDrawsOnTop) {
    RectTransform& a = Make("A", {100, 100});
    RectTransform& b = Make("B", {100, 100});
    a.GetGameObject().AddComponent<Image>();
    b.GetGameObject().AddComponent<Image>();
    Frame();
    const auto* ga = a.GetGameObject().GetComponent<Image>();
    const auto* gb = b.GetGameObject().GetComponent<Image>();
    EXPECT_LT(ga->Depth(), gb->Depth());
    a.SetAsLastSibling();
    Frame();
    EXPECT_GT(ga->Depth(), gb->Depth());
    EXPECT_EQ(canvas->GetDrawList().commands.front().graphic, gb);
}

TEST_F(UITest, SafeAreaFitterCoversTheSafeArea) {
    UI::SetSafeArea({0, 100, 1000, 1800});
    RectTransform& safe = Make("Safe", {0, 0});
    safe.GetGameObject().AddComponent<SafeAreaFitter>();
    Frame();
    ExpectRect(ScreenRect(safe), {0, 100, 1000, 1800});
}

}  // namespace
}  // namespace engine::ui
