// Stretching a panel over a rectangle of the screen, and adding child objects.

#include "src/assets/SetCanvasBounds.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene3d/Screen.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::ui::RectTransform;

// Covers placing a panel over a pixel rectangle of the screen through its anchors, and attaching
// new child objects that carry a component. Each test creates its own engine before any game
// object. Positions and anchors are read back straight after the call, with no frame stepped.
TEST(SetCanvasBoundsTest, FitToAnchorsThePanelToTheArea) {
    engine::Engine engine;
    engine::Screen::SetResolution(1080, 1920);
    engine::GameObject* root = engine::GameObject::Create("Canvas", nullptr, RectTransform::StaticType());
    engine::GameObject* panel = engine::GameObject::Create("Panel", &root->GetTransform(), RectTransform::StaticType());
    auto* bounds = root->AddComponent<assets::SetCanvasBounds>();
    ASSERT_EQ(bounds->Panel(), &panel->GetTransform());
    EXPECT_FALSE(bounds->PlatformFlag());
    EXPECT_EQ(bounds->PlatformValue(), 80);

    // The area is x, y, width, height in pixels, and anchors are fractions of the screen: the
    // lower edge is 100 / 1920 = 0.052083, the upper (100 + 1720) / 1920 = 0.947917.
    bounds->FitTo({0.0f, 100.0f, 1080.0f, 1720.0f});
    auto* rect = bounds->Panel();
    EXPECT_NEAR(rect->AnchorMin().x, 0.0f, 1e-6f);
    EXPECT_NEAR(rect->AnchorMin().y, 0.052083f, 1e-6f);
    EXPECT_NEAR(rect->AnchorMax().x, 1.0f, 1e-6f);
    EXPECT_NEAR(rect->AnchorMax().y, 0.947917f, 1e-6f);
    // With no size delta the panel's size is exactly the span between its anchors.
    EXPECT_EQ(rect->SizeDelta(), engine::Vector2(0.0f, 0.0f));
    EXPECT_EQ(bounds->Bounds(), engine::Rect(0.0f, 100.0f, 1080.0f, 1720.0f));
    // The resolution is static, so it would otherwise carry over into later tests.
    engine::Screen::Reset();
}

TEST(SetCanvasBoundsTest, WithoutItsPanelFitToOnlyLogs) {
    engine::Engine engine;
    // No child is created, so there is no panel to stretch; the error must name the object.
    auto* bounds = engine::GameObject::Create("Lonely")->AddComponent<assets::SetCanvasBounds>();
    engine::LogCapture log;
    bounds->FitTo({0.0f, 0.0f, 10.0f, 10.0f});
    EXPECT_TRUE(log.Contains(engine::LogChannel::Error, "Lonely"));
}

TEST(TextProUtilTest, AddChildPutsANewComponentUnderTheParent) {
    engine::Engine engine;
    engine::GameObject* parent = engine::GameObject::Create("Parent");
    parent->GetTransform().SetPosition({5.0f, 0.0f, 0.0f});
    // True keeps the child's world position, so it stays at the origin although the parent is at x
    // = 5.
    auto* kept = assets::TextProUtil::AddChild<assets::SetCanvasBounds>(parent, true);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->GetTransform().Parent(), &parent->GetTransform());
    EXPECT_EQ(kept->GetTransform().Position(), engine::Vector3(0.0f, 0.0f, 0.0f));
    // False keeps the local position of zero, which puts the child on its parent.
    auto* local = assets::TextProUtil::AddChild<assets::SetCanvasBounds>(parent, false);
    EXPECT_EQ(local->GetTransform().Position(), engine::Vector3(5.0f, 0.0f, 0.0f));
}

}  // namespace
