#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/Renderer.h"
#include "src/ui/SceneColorChanger.h"
#include "src/ui/TextProQuad.h"
#include "tests/src/core/TestWorld.h"

namespace ui {
namespace {

TEST(RingSceneWidgetsTest, SceneColoursFadeForOneShaderAndJumpForTheOthers) {
    core::testing::TestWorld world;
    auto* changer = engine::GameObject::Create("Scene")->AddComponent<SceneColorChanger>();
    ASSERT_EQ(SceneColorChanger::Instance(), changer);
    auto fading = engine::Material::Create("Ring", "tunnel");
    auto plain = engine::Material::Create("Unlit/Color", "sky");
    changer->entries = {{fading, "_Color"}, {plain, "_Color"}};
    changer->targetColors = {engine::Color(1, 0, 0, 1), engine::Color(0, 0, 1, 1)};
    changer->startColor = engine::Color(0, 0, 0, 1);
    changer->fadeShader = "Ring";
    changer->fadeTime = 0.5f;

    changer->ChangeColor(1);
    EXPECT_EQ(plain->GetColor("_Color"), engine::Color(0, 0, 1, 1)) << "at once";
    EXPECT_EQ(fading->GetColor("_Color").b, 0.0f) << "from the start colour";
    world.Step(15);
    EXPECT_GT(fading->GetColor("_Color").b, 0.3f);
    EXPECT_LT(fading->GetColor("_Color").b, 0.7f);
    world.Step(20);
    EXPECT_EQ(fading->GetColor("_Color"), engine::Color(0, 0, 1, 1));

    changer->ChangeColor(7);
    EXPECT_EQ(plain->GetColor("_Color"), engine::Color(0, 0, 1, 1)) << "an index without a colour changes nothing";
}

TEST(RingSceneWidgetsTest, TextKeepsItsTags) {
    core::testing::TestWorld world;
    engine::GameObject* obj = engine::GameObject::Create("Stripe");
    auto* quad = obj->AddComponent<TextProQuad>();
    auto* pro = obj->AddComponent<TextPro>();
    quad->SetTextPro(pro);
    quad->SetTextProText("<sprite=card> x2");
    EXPECT_EQ(quad->OriginalText(), "<sprite=card> x2");
}

}  // namespace
}  // namespace ui
