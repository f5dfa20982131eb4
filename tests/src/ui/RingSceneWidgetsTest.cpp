/*
 * Drives the scene colour components and the tagged text on bare objects, without templates, and
 * reads the results back from the materials. The colour components work on parallel lists, where a
 * material, its property name and its flags share an index, while ChangeColor's argument picks the
 * colour. Lists of unequal length and empty flag lists are therefore the cases that matter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/Renderer.h"
#include "src/core/GameShaders.h"
#include "src/core/Strings.h"
#include "src/data/GameState.h"
#include "src/ui/SceneColorChanger.h"
#include "src/ui/TextProQuad.h"
#include "tests/src/core/TestWorld.h"

namespace ui {
namespace {

TEST(RingSceneWidgetsTest, SceneColoursJumpOrStepForTheSceneryShader) {
    core::testing::TestWorld world;
    // Registered before the material below is created from the scenery shader's name.
    core::GameShaders::Register();
    auto* changer = engine::GameObject::Create("Scene")->AddComponent<SceneColorChanger>();
    ASSERT_EQ(SceneColorChanger::Instance(), changer);
    auto special = engine::Material::Create(std::string(core::str::kShaderScenery), "tunnel");
    auto plain = engine::Material::Create("Unlit/Color", "sky");
    auto third = engine::Material::Create("Unlit/Color", "extra");
    third->SetColor("_Color", engine::Color(1, 1, 1, 1));
    // The null entry in the middle must be passed over without disturbing its neighbours.
    changer->changeColorMats = {special, plain, nullptr, third};
    changer->changeColorNames = {"_Color", "_Color", "_Color"};  // three names: the fourth takes no part
    const engine::Color target(0, 0, 1, 1), start(0, 1, 0, 1);
    changer->colors = {engine::Color(1, 0, 0, 1), engine::Color(1, 0, 0, 1), target};
    changer->startColors = {start, start, start};
    changer->StartColor = 1;

    changer->ChangeColor(2);
    EXPECT_EQ(plain->GetColor("_Color"), target) << "at once";
    EXPECT_EQ(third->GetColor("_Color"), engine::Color(1, 1, 1, 1));
    // The scenery shader is treated differently from a plain material: its top colour takes the
    // new colour at once, while its bottom colour receives the start colour one frame later.
    EXPECT_EQ(special->GetColor(std::string(core::str::kPropTopColor)), target);
    EXPECT_FLOAT_EQ(special->GetFloat(std::string(core::str::kPropHeight)), 2.0f);
    EXPECT_NE(special->GetColor(std::string(core::str::kPropBottomColor)), start) << "not before the next frame";
    world.Step();
    EXPECT_EQ(special->GetColor(std::string(core::str::kPropBottomColor)), start);
    // There are three colours, so index 7 lies past the end.
    changer->ChangeColor(7);
    EXPECT_EQ(plain->GetColor("_Color"), target) << "an index without a colour changes nothing";
}

TEST(RingSceneWidgetsTest, TheSecondListTakesAlphaAndBrightness) {
    core::testing::TestWorld world;
    auto* two = engine::GameObject::Create("Scene")->AddComponent<SceneColorTwoMgr>();
    auto a = engine::Material::Create("Unlit/Color", "a");
    auto b = engine::Material::Create("Unlit/Color", "b");
    two->colors = {engine::Color(1, 1, 1, 1)};
    two->startColors = {engine::Color(1, 1, 1, 1)};
    two->colors2 = {engine::Color(0.25f, 0.5f, 0.125f, 0.5f)};
    two->changeColorMats2 = {a, b};
    two->changeColorNames2 = {"_Color", "_Color"};
    struct Case {
        std::vector<bool> useAlpha, useHDR;
        float hdr;
        engine::Color a, b;
    };
    // An empty useHDR list leaves the 0.2 without effect. In the last row the list isn't empty,
    // and a value of 1 doubles red, green and blue, 0.25 to 0.5 for instance, but leaves alpha at
    // 0.5. A false in useAlpha makes that material opaque, and an empty useAlpha list keeps the
    // colour's own alpha.
    const Case cases[] = {
        {{}, {}, 0.2f, {0.25f, 0.5f, 0.125f, 0.5f}, {0.25f, 0.5f, 0.125f, 0.5f}},
        {{true, false}, {}, 0.2f, {0.25f, 0.5f, 0.125f, 0.5f}, {0.25f, 0.5f, 0.125f, 1.0f}},
        {{}, {false}, 1.0f, {0.5f, 1.0f, 0.25f, 0.5f}, {0.5f, 1.0f, 0.25f, 0.5f}},  // entries not read: doubled
    };
    for (const Case& c : cases) {
        two->useAlpha = c.useAlpha;
        two->useHDR = c.useHDR;
        // Set before ChangeColor, which has to see this case's value.
        data::GameState::SetScene09HDRValue(c.hdr);
        two->ChangeColor(0);
        // Exact comparison works because these fractions and their doubles have exact binary
        // forms.
        EXPECT_EQ(a->GetColor("_Color"), c.a);
        EXPECT_EQ(b->GetColor("_Color"), c.b);
    }
}

TEST(RingSceneWidgetsTest, TextKeepsItsTags) {
    core::testing::TestWorld world;
    engine::GameObject* obj = engine::GameObject::Create("Stripe");
    auto* quad = obj->AddComponent<TextProQuad>();
    auto* pro = obj->AddComponent<TextPro>();
    // The quad component was added first, so the link to its text has to be made by hand before
    // any text is set.
    quad->SetTextPro(pro);
    quad->SetTextProText("<sprite=card> x2");
    // An angle-bracket tag isn't the square-bracket form, and the original text comes back
    // unchanged.
    EXPECT_EQ(quad->OriginalText(), "<sprite=card> x2");
}

}  // namespace
}  // namespace ui
