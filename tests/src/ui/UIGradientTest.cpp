// Gradient effects on a 100 x 100 quad (local -50..50): each layout's parameter and blend, the
// fan meshes, a zero extent, the dirtying setters, per-quad tangents and the theme colours.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/scene3d/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/ui/UIGradient.h"
#include "tests/src/core/TestWorld.h"

namespace ui {
namespace {

class UIGradientTest : public ::testing::Test {
protected:
    engine::ui::Image* Quad(engine::Vector2 size = {100, 100}, engine::Color color = engine::Color::White()) {
        engine::GameObject* go = engine::GameObject::Create("Quad", nullptr, engine::ui::RectTransform::StaticType());
        dynamic_cast<engine::ui::RectTransform&>(go->GetTransform()).SetSizeDelta(size);
        auto* image = go->AddComponent<engine::ui::Image>();
        image->SetColor(color);
        return image;
    }
    // The red byte of the first vertex at (x, y).
    static int RedAt(const engine::ui::VertexHelper& vh, float x, float y) {
        for (const engine::ui::UIVertex& v : vh.Vertices()) {
            if (std::abs(v.position.x - x) < 0.01f && std::abs(v.position.y - y) < 0.01f) return v.color.r;
        }
        return -1;
    }
    core::testing::TestWorld world;
};

TEST_F(UIGradientTest, LinearLayoutsRunAcrossTheQuad) {
    struct Case {
        const char* what;
        UIGradientType type;
        float angle, offset;
        int bottomLeft, topLeft, bottomRight;  // red bytes (black to white, multiplied by white)
    };
    const Case cases[] = {
        {"horizontal", UIGradientType::Horizontal, 0, 0, 0, 0, 255},
        {"offset 0.5: -0.5 .. 0.5, halves to even", UIGradientType::Horizontal, 0, 0.5f, 0, 0, 128},
        {"vertical", UIGradientType::Vertical, 0, 0, 0, 255, 0},
        {"angle 0: bottom to top", UIGradientType::Angle, 0, 0, 0, 255, 0},
        {"angle 90: left to right", UIGradientType::Angle, 90, 0, 0, 0, 255},
        {"angle 180: top to bottom", UIGradientType::Angle, 180, 0, 255, 0, 255},
    };
    for (const Case& c : cases) {
        engine::ui::Image* image = Quad();
        auto* gradient = image->GetGameObject().AddComponent<UIGradient>();
        gradient->SetGradientType(c.type);
        gradient->_angle = c.angle;
        gradient->SetOffset(c.offset);
        image->Rebuild();
        EXPECT_EQ(RedAt(image->Mesh(), -50, -50), c.bottomLeft) << c.what;
        EXPECT_EQ(RedAt(image->Mesh(), -50, 50), c.topLeft) << c.what;
        EXPECT_EQ(RedAt(image->Mesh(), 50, -50), c.bottomRight) << c.what;
    }
}

TEST_F(UIGradientTest, BlendsAndFans) {
    // A red-tinted quad: Multiply keeps the tint, Add saturates, Override ignores it.
    struct Blend {
        UIGradientBlendMode mode;
        int rightGreen;  // green byte at the right edge (gradient white there)
        int leftRed;     // red byte at the left edge (gradient black there)
    };
    for (const Blend& b : {Blend{UIGradientBlendMode::Multiply, 0, 0}, Blend{UIGradientBlendMode::Add, 255, 255},
                           Blend{UIGradientBlendMode::Override, 255, 0}}) {
        engine::ui::Image* image = Quad({100, 100}, engine::Color(1, 0, 0, 1));
        image->GetGameObject().AddComponent<UIGradient>()->SetBlendMode(b.mode);
        image->Rebuild();
        EXPECT_EQ(image->Mesh().Vertices()[2].color.g, b.rightGreen) << static_cast<int>(b.mode);
        EXPECT_EQ(image->Mesh().Vertices()[0].color.r, b.leftRed) << static_cast<int>(b.mode);
    }

    engine::ui::Image* radial = Quad({100, 100}, engine::Color(1, 0, 0, 1));
    radial->GetGameObject().AddComponent<UIGradient>()->SetGradientType(UIGradientType::Radial);
    radial->Rebuild();
    ASSERT_EQ(radial->Mesh().CurrentVertCount(), 65);
    EXPECT_EQ(radial->Mesh().CurrentIndexCount(), 64 * 3);
    EXPECT_EQ(radial->Mesh().Vertices()[64].color.g, 0);    // the centre: black
    EXPECT_EQ(radial->Mesh().Vertices()[0].color.g, 255);   // the ring: white on a white base, not the tint

    engine::ui::Image* diamond = Quad({100, 100}, engine::Color(1, 0, 0, 1));
    diamond->GetGameObject().AddComponent<UIGradient>()->SetGradientType(UIGradientType::Diamond);
    diamond->Rebuild();
    ASSERT_EQ(diamond->Mesh().CurrentVertCount(), 7);  // the stream's six and the centre
    EXPECT_EQ(diamond->Mesh().CurrentIndexCount(), 6 * 3);
    EXPECT_EQ(diamond->Mesh().Vertices()[0].color.g, 0);  // the stream's own red colour is the base

    engine::ui::Image* flat = Quad({0, 100});
    flat->GetGameObject().AddComponent<UIGradient>();
    flat->Rebuild();
    EXPECT_EQ(flat->Mesh().Vertices()[0].color.r, 255);  // a zero width leaves the mesh alone
}

// Over a mesh of many tinted quads, each vertex gets exactly the gradient at its own parameter,
// blended with its own colour and rounded halves to even (vertices that share a parameter, and
// ones that do not, follow each other in the mesh).
TEST_F(UIGradientTest, EveryVertexGetsTheGradientAtItsOwnParameter) {
    const engine::Gradient gradient({{engine::Color(1, 0.2f, 0, 1), 0.0f}, {engine::Color(0, 0.6f, 1, 1), 0.4f},
                                     {engine::Color(0.5f, 1, 0.25f, 1), 1.0f}},
                                    {{0.3f, 0.0f}, {1.0f, 0.7f}});
    engine::ui::VertexHelper source;
    for (int q = 0; q < 24; ++q) {
        const float x = static_cast<float>(q % 6) * 7.0f, y = static_cast<float>(q / 6) * 5.0f;
        engine::ui::UIVertex quad[4];
        const engine::Vector2 corners[4] = {{x, y}, {x, y + 5}, {x + 7, y + 5}, {x + 7, y}};
        for (int c = 0; c < 4; ++c) {
            quad[c].position = {corners[c].x, corners[c].y, 0};
            quad[c].color = engine::Color32{static_cast<std::uint8_t>(40 * c + q), static_cast<std::uint8_t>(255 - 9 * q),
                                            static_cast<std::uint8_t>(17 * c), static_cast<std::uint8_t>(200 + c)};
        }
        source.AddUIVertexQuad(quad);
    }
    const auto byte = [](float v) { return static_cast<int>(std::nearbyint(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    for (UIGradientType type : {UIGradientType::Horizontal, UIGradientType::Vertical}) {
        for (UIGradientBlendMode mode : {UIGradientBlendMode::Multiply, UIGradientBlendMode::Add, UIGradientBlendMode::Override}) {
            SCOPED_TRACE(static_cast<int>(type) * 10 + static_cast<int>(mode));
            auto* effect = Quad()->GetGameObject().AddComponent<UIGradient>();
            effect->SetEffectGradient(gradient);
            effect->SetGradientType(type);
            effect->SetBlendMode(mode);
            effect->SetOffset(0.1f);
            engine::ui::VertexHelper vh = source;
            effect->ModifyMesh(vh);
            const float extent = type == UIGradientType::Horizontal ? 42.0f : 20.0f;
            for (int i = 0; i < vh.CurrentVertCount(); ++i) {
                const engine::ui::UIVertex& in = source.Vertices()[static_cast<std::size_t>(i)];
                const float along = type == UIGradientType::Horizontal ? in.position.x : in.position.y;
                const engine::Color g = gradient.Evaluate(along * (1.0f / extent) - 0.1f);
                constexpr float k = 1.0f / 255.0f;
                const float base[4] = {in.color.r * k, in.color.g * k, in.color.b * k, in.color.a * k};
                const float grad[4] = {g.r, g.g, g.b, g.a};
                const engine::Color32 out = vh.Vertices()[static_cast<std::size_t>(i)].color;
                const int got[4] = {out.r, out.g, out.b, out.a};
                for (int ch = 0; ch < 4; ++ch) {
                    const float want = mode == UIGradientBlendMode::Multiply ? base[ch] * grad[ch]
                                       : mode == UIGradientBlendMode::Add    ? base[ch] + grad[ch]
                                                                             : grad[ch];
                    EXPECT_EQ(got[ch], byte(want)) << "vertex " << i << " channel " << ch;
                }
            }
        }
    }
}

TEST_F(UIGradientTest, SettersDirtyTheVertices) {
    engine::ui::Image* image = Quad();
    auto* gradient = image->GetGameObject().AddComponent<UIGradient>();
    image->Rebuild();
    ASSERT_FALSE(image->VerticesDirty());
    gradient->SetOffset(0.25f);
    EXPECT_TRUE(image->VerticesDirty());
    image->Rebuild();
    gradient->SetEffectGradient(engine::Gradient());
    EXPECT_TRUE(image->VerticesDirty());
    image->Rebuild();
    EXPECT_EQ(image->Mesh().Vertices()[0].color.r, 255);  // plain white now
}

TEST_F(UIGradientTest, EachQuadCarriesItsTextureRectangle) {
    engine::ui::Image* image = Quad();
    image->GetGameObject().AddComponent<GradientMeshEffect>();
    image->Rebuild();
    ASSERT_EQ(image->Mesh().CurrentVertCount(), 6);
    for (const engine::ui::UIVertex& v : image->Mesh().Vertices()) {
        EXPECT_EQ(v.tangent, engine::Vector4(0, 0, 1, 1));
    }
}

TEST_F(UIGradientTest, BackgroundColoursAndTheirTasks) {
    engine::GameObject* go = engine::GameObject::Create("Back", nullptr, engine::ui::RectTransform::StaticType());
    auto* raw = go->AddComponent<engine::ui::RawImage>();
    auto material = std::make_shared<engine::Material>();
    raw->SetMaterial(material);
    auto* back = go->AddComponent<UIGradient2>();
    const engine::Color red(1, 0, 0, 1), green(0, 1, 0, 1), blue(0, 0, 1, 1);
    back->SetColor(red, green, blue);
    EXPECT_EQ(back->GetColorTop(), red);
    EXPECT_EQ(back->GetColorBot(), blue);
    // The stored colours are still transparent: a fade ends at once without writing.
    material->SetColor(UIGradient2::kTopColor, green);
    back->Fade(1.0f);
    world.Step(30);
    EXPECT_EQ(back->GetColorTop(), green);
    // A tween for another page than the current one changes nothing.
    back->TweenBackColor(UIGradient2::tweenId + 1, 1.0f);
    world.Step(70);
    EXPECT_EQ(back->GetColorTop(), green);
}

}  // namespace
}  // namespace ui
