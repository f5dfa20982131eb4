#include <gtest/gtest.h>

#include <vector>

#include "UITestSupport.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/core/TypeImpl.h"
#include "engine/ui/Mask.h"

namespace engine::ui {
namespace {

using test::UITest;

std::vector<Vector2> Positions(const VertexHelper& vh) {
    std::vector<Vector2> out;
    for (const UIVertex& v : vh.Vertices()) out.emplace_back(v.position.x, v.position.y);
    return out;
}

TEST_F(UITest, RadialFillBuildsTheSweptFan) {
    // A 100 x 100 image (local square -50..50), filled radially.
    RectTransform& rt = Make("Dial", {100, 100});
    auto* image = rt.GetGameObject().AddComponent<Image>();
    image->SetType(Image::Type::Filled);
    struct Case {
        Image::FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        std::vector<Vector2> fan;  // centre first, then along the sweep
    };
    const Case cases[] = {
        // A quarter from the top, clockwise: the top-right quadrant.
        {Image::FillMethod::Radial360, 2, true, 0.25f, {{0, 0}, {0, 50}, {50, 50}, {50, 0}}},
        // Half from the bottom, counter-clockwise: the right half.
        {Image::FillMethod::Radial360, 0, false, 0.5f, {{0, 0}, {0, -50}, {50, -50}, {50, 50}, {0, 50}}},
        // An eighth from the top, clockwise: a triangle to the top-right corner.
        {Image::FillMethod::Radial360, 2, true, 0.125f, {{0, 0}, {0, 50}, {50, 50}}},
        // A corner pivot: half of 90 degrees from the bottom left, clockwise (from the left edge).
        {Image::FillMethod::Radial90, 0, true, 0.5f, {{-50, -50}, {-50, 50}, {50, 50}}},
        // An edge pivot: half of 180 degrees from the bottom, clockwise (from the left).
        {Image::FillMethod::Radial180, 0, true, 0.5f, {{0, -50}, {-50, -50}, {-50, 50}, {0, 50}}},
    };
    for (const Case& c : cases) {
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillClockwise(c.clockwise);
        image->SetFillAmount(c.amount);
        image->Rebuild();
        const std::vector<Vector2> got = Positions(image->Mesh());
        ASSERT_EQ(got.size(), c.fan.size()) << "amount " << c.amount;
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i].x, c.fan[i].x, 0.01f) << "vertex " << i << " of amount " << c.amount;
            EXPECT_NEAR(got[i].y, c.fan[i].y, 0.01f) << "vertex " << i << " of amount " << c.amount;
        }
        EXPECT_EQ(image->Mesh().CurrentIndexCount(), 3 * (static_cast<int>(c.fan.size()) - 2));
    }
    // Texture coordinates follow the positions across the sprite's rectangle.
    image->SetFillMethod(Image::FillMethod::Radial360);
    image->SetFillOrigin(2);
    image->SetFillAmount(0.25f);
    image->Rebuild();
    EXPECT_EQ(Vector2(image->Mesh().Vertices()[2].uv0), Vector2(1.0f, 1.0f));
    image->SetFillAmount(0.0f);
    image->Rebuild();
    EXPECT_EQ(image->Mesh().CurrentVertCount(), 0);
}

TEST_F(UITest, SlicedImageKeepsItsBorders) {
    auto texture = Texture::Create(40, 40);
    auto sprite = Sprite::Create(texture, {0, 0, 40, 40}, {0.5f, 0.5f}, 100.0f, {10, 10, 10, 10});
    RectTransform& rt = Make("Panel", {200, 100});
    auto* image = rt.GetGameObject().AddComponent<Image>();
    image->SetSprite(sprite);
    image->SetType(Image::Type::Sliced);
    image->Rebuild();
    // Nine quads; the corner quad keeps 10 x 10 whatever the size.
    ASSERT_EQ(image->Mesh().CurrentVertCount(), 36);
    const auto& v = image->Mesh().Vertices();
    EXPECT_EQ(Vector2(v[0].position), Vector2(-100, -50));
    EXPECT_EQ(Vector2(v[2].position), Vector2(-90, -40));
    EXPECT_EQ(Vector2(v[2].uv0), Vector2(0.25f, 0.25f));
    image->SetFillCenter(false);
    image->Rebuild();
    EXPECT_EQ(image->Mesh().CurrentVertCount(), 32);
    // Preferred size of a sliced image is its borders.
    EXPECT_FLOAT_EQ(image->PreferredWidth(), 20.0f);
    image->SetType(Image::Type::Simple);
    image->SetNativeSize();
    EXPECT_EQ(rt.GetRect().Size(), Vector2(40, 40));
}

TEST_F(UITest, DrawListBatchesAndAppliesGroupsAndMasks) {
    auto texture = Texture::Create(8, 8);
    auto sprite = Sprite::Create(texture, {0, 0, 8, 8});
    RectTransform& window = Make("Window", {400, 400});
    auto* group = window.GetGameObject().AddComponent<CanvasGroup>();
    window.GetGameObject().AddComponent<RectMask2D>();
    // Two images of one sprite next to each other batch into one command.
    for (int i = 0; i < 2; ++i) {
        RectTransform& icon = Make("Icon", {100, 100}, {-100.0f + 200.0f * static_cast<float>(i), 0}, &window);
        icon.GetGameObject().AddComponent<Image>()->SetSprite(sprite);
    }
    // An image far outside the mask is culled: not drawn, not hit.
    RectTransform& outside = Make("Outside", {50, 50}, {600, 0}, &window);
    auto* hidden = outside.GetGameObject().AddComponent<Image>();
    group->SetAlpha(0.5f);
    Frame();
    const DrawList& list = canvas->GetDrawList();
    ASSERT_EQ(list.commands.size(), 1u);
    EXPECT_EQ(list.commands[0].texture, texture.get());
    EXPECT_EQ(list.commands[0].indexCount, 12u);
    EXPECT_TRUE(list.commands[0].clipEnabled);
    EXPECT_EQ(list.commands[0].clipRect, Rect(-200, -200, 400, 400));
    EXPECT_EQ(list.vertices[0].color.a, 128);
    EXPECT_TRUE(hidden->Culled());
}

// Outline draws four shifted copies under the mesh; the modifier runs after OnPopulateMesh.
TEST_F(UITest, MeshModifiersRewriteTheMesh) {
    RectTransform& rt = Make("Label", {100, 20});
    auto* image = rt.GetGameObject().AddComponent<Image>();
    auto* outline = rt.GetGameObject().AddComponent<Outline>();
    outline->SetEffectDistance({2, 2});
    image->Rebuild();
    ASSERT_EQ(image->Mesh().CurrentVertCount(), 30);
    // The last six vertices are the original quad, drawn on top.
    EXPECT_EQ(image->Mesh().Vertices()[24].position, Vector3(-50, -10, 0));
    EXPECT_EQ(image->Mesh().Vertices()[0].position, Vector3(-48, -8, 0));
    outline->SetEnabled(false);
    image->Rebuild();
    EXPECT_EQ(image->Mesh().CurrentVertCount(), 4);
}

// A game graphic that overrides mesh population and adds its own vertex stream data.
class StripeGraphic : public Graphic {
    ENGINE_COMPONENT(StripeGraphic)
protected:
    void OnPopulateMesh(VertexHelper& vh) override {
        Graphic::OnPopulateMesh(vh);
        for (int i = 0; i < vh.CurrentVertCount(); ++i) vh.Vertex(i).uv3 = Vector4(1, 2, 3, 4);
    }
};
ENGINE_DEFINE_COMPONENT(StripeGraphic, Graphic)

TEST_F(UITest, SubclassesFillTheirOwnMeshAndHitAreasDrawNothing) {
    RectTransform& a = Make("Stripe", {10, 10});
    a.GetGameObject().AddComponent<StripeGraphic>();
    RectTransform& b = Make("Hit", {500, 500});
    b.GetGameObject().AddComponent<HitArea>();
    int rebuilt = 0;
    a.GetGameObject().GetComponent<StripeGraphic>()->MeshRebuilt.Add([&] { ++rebuilt; });
    Frame();
    const DrawList& list = canvas->GetDrawList();
    ASSERT_EQ(list.vertices.size(), 4u);
    EXPECT_EQ(list.vertices[0].uv3, Vector4(1, 2, 3, 4));
    EXPECT_EQ(rebuilt, 1);
    // The hit area is still the topmost hit.
    PointerEventData pd(events);
    pd.position = {500, 1000};
    std::vector<RaycastResult> hits;
    events->RaycastAll(pd, hits);
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits[0].gameObject.Get(), &b.GetGameObject());
    // Nothing changed: the mesh is not rebuilt again.
    Frame();
    EXPECT_EQ(rebuilt, 1);
}

}  // namespace
}  // namespace engine::ui

namespace engine::ui {
namespace {

TEST_F(UITest, NestedSortingCanvasesAndMasksGetTheirOwnDrawState) {
    // A popup layer nested under the main canvas that sorts above it, and a masked panel.
    RectTransform& popup = Make("Popup", {300, 300});
    auto* layer = popup.GetGameObject().AddComponent<Canvas>();
    layer->SetOverrideSorting(true);
    layer->SetSortingOrder(5);
    popup.GetGameObject().AddComponent<Image>();
    RectTransform& panel = Make("Panel", {200, 200});
    panel.GetGameObject().AddComponent<Image>();
    panel.GetGameObject().AddComponent<Mask>()->SetShowMaskGraphic(false);
    Make("Inside", {50, 50}, {0, 0}, &panel).GetGameObject().AddComponent<Image>();
    Frame();
    const std::vector<const DrawList*> lists = UI::DrawLists();
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_EQ(lists[0]->canvas, canvas);
    EXPECT_EQ(lists[1]->canvas, layer);
    EXPECT_EQ(lists[1]->sortingOrder, 5);
    // The main list: the mask writes the stencil without colour, its child draws inside it, then
    // the stencil is restored.
    const auto& commands = lists[0]->commands;
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_TRUE(commands[0].writesStencil);
    EXPECT_FALSE(commands[0].colorWrites);
    EXPECT_EQ(commands[1].stencilDepth, 1);
    EXPECT_TRUE(commands[2].popsStencil);
}

}  // namespace
}  // namespace engine::ui
