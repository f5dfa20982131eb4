// The colour registry and its targets, the self-contained tint, the material fader and the mover.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/scene3d/LineRenderer.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/ParticleSystem.h"
#include "src/core/GameShaders.h"
#include "src/gameplay/Mover.h"
#include "src/gameplay/skins/MaterialColorFader.h"
#include "src/gameplay/skins/ModifyColorManager.h"
#include "src/gameplay/skins/ModifyColorrrrr.h"
#include "tests/src/core/TestWorld.h"
#include "tests/support/ExpectedErrors.h"

namespace gameplay::skins {
namespace {

// Blue has alpha 0.5 while the others have 1, which lets a test see whether a key's own alpha was
// kept.
const engine::Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 0.5f};

// Three colour keys and no alpha keys. The indices in the tests count the colour keys: 0 is red, 1
// green, 2 blue, and 3 is already outside.
engine::Gradient Palette() { return engine::Gradient({{kRed, 0.0f}, {kGreen, 0.5f}, {kBlue, 1.0f}}, {}); }

// A new material per call, so tinting one entry cannot change another by sharing.
std::shared_ptr<engine::Material> Mat() { return engine::Material::Create("Unlit/Color", "m"); }

class ModifyColorTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameObject* go = engine::GameObject::Create("Registry");
        // The palette sits on the same object as the manager and is filled before the manager is
        // added.
        go->AddComponent<ModifyColorrrrr>()->gradient = Palette();
        registry = go->AddComponent<ModifyColorManager>();
    }
    // A target of `kind` with `n` materials on "_Color", made disabled so its lists are set first.
    ModifyColorObj* Target(data::SkinType kind, int n, std::vector<float> alphas, std::vector<bool> flags) {
        engine::GameObject* go = engine::GameObject::Create("Target");
        go->SetActive(false);
        auto* obj = go->AddComponent<ModifyColorObj>();
        obj->m_skinType = kind;
        for (int i = 0; i < n; ++i) {
            obj->m_materials.push_back(Mat());
            obj->m_rendererColorPropertyNames.emplace_back("_Color");
        }
        obj->m_alphas = std::move(alphas);
        obj->m_useAlphas = std::move(flags);
        // Becoming active is what makes the target join the registry, so from here on the lists
        // are in use.
        go->SetActive(true);
        return obj;
    }
    static engine::Color ColorOf(const ModifyColorObj* obj, int j) { return obj->m_materials[j]->GetColor("_Color"); }

    core::testing::TestWorld world;
    ModifyColorManager* registry = nullptr;
};

TEST_F(ModifyColorTest, ListsTintByPositionAndCarryAReplacedAlpha) {
    // Three materials but two alphas: positions 0 and 1 are tinted, and position 2 keeps its
    // colour.
    ModifyColorObj* shortAlphas = Target(data::SkinType::Sword, 3, {255, 255}, {false, false, false});
    registry->SetSwordColor(1);
    EXPECT_EQ(ColorOf(shortAlphas, 0), kGreen);
    EXPECT_EQ(ColorOf(shortAlphas, 1), kGreen);
    EXPECT_NE(ColorOf(shortAlphas, 2), kGreen) << "only the positions all four lists have";

    registry->SetSwordColor(3);  // as many keys as that: nothing
    EXPECT_EQ(ColorOf(shortAlphas, 0), kGreen);

    engine::Destroy(&shortAlphas->GetGameObject());
    world.Step(1);
    // The flagged 128 replaces the key's alpha at position 0. Position 1 is not flagged, so its
    // own 10 is ignored and 128 / 255 carries on.
    ModifyColorObj* carried = Target(data::SkinType::Skate, 2, {128, 10}, {true, false});
    // 51 / 255 = 0.2 replaces the carried 128 / 255, and the next target, which is not flagged,
    // inherits it. The result therefore depends on the order in which the targets joined.
    ModifyColorObj* first = Target(data::SkinType::Skate, 1, {51}, {true});
    ModifyColorObj* second = Target(data::SkinType::Skate, 1, {255}, {false});
    registry->SetSkateColor(0);
    EXPECT_FLOAT_EQ(ColorOf(carried, 0).a, 128 / 255.0f);
    EXPECT_FLOAT_EQ(ColorOf(carried, 1).a, 128 / 255.0f) << "the flagged alpha carries on";
    EXPECT_FLOAT_EQ(ColorOf(first, 0).a, 0.2f);
    EXPECT_FLOAT_EQ(ColorOf(second, 0).a, 0.2f) << "into the next target of the same call";
    EXPECT_EQ(ColorOf(second, 0).r, 1.0f);

    ModifyColorObj* other = Target(data::SkinType::Actor, 1, {255}, {false});
    // A new call starts from the key's own alpha again: blue keeps its 0.5 and not the 0.2 left by
    // the skate call. The skate targets are not touched either.
    registry->SetColor(2);
    EXPECT_EQ(ColorOf(other, 0), kBlue) << "the key's own alpha before any flagged entry";
    EXPECT_FLOAT_EQ(ColorOf(first, 0).a, 0.2f);
}

TEST_F(ModifyColorTest, TargetsJoinWhileEnabledAndLeaveOnce) {
    ModifyColorObj* obj = Target(data::SkinType::Sword, 1, {255}, {false});
    // The target already joined when it became active. Asking again still answers true but must
    // not list it twice.
    EXPECT_TRUE(obj->AddToModifyColor());
    ASSERT_EQ(registry->SwordColorObjs().size(), 1u);
    obj->GetGameObject().SetActive(false);
    EXPECT_FALSE(obj->AddToModifyColor());
    EXPECT_TRUE(registry->SwordColorObjs().empty());
    obj->GetGameObject().SetActive(true);
    EXPECT_EQ(registry->SwordColorObjs().size(), 1u);
    obj->GetGameObject().SetActive(false);
    // The target has left on being disabled, so its destruction finds nothing more to remove.
    engine::Destroy(&obj->GetGameObject());
    world.Step(1);
    EXPECT_TRUE(registry->SwordColorObjs().empty());
    EXPECT_TRUE(registry->SkateColorObjs().empty());
    EXPECT_TRUE(registry->OtherColorObjs().empty());
}

// There is no registry object here, so activating the target makes the manager create itself,
// without a palette. The target still joins, but two colour calls change nothing and together
// leave a single error.
TEST(ModifyColorRegistryTest, ARegistryMadeOnDemandLogsOnceAndTintsNothing) {
    core::testing::TestWorld world;
    test_support::ExpectedErrors log;
    engine::GameObject* go = engine::GameObject::Create("Target");
    go->SetActive(false);
    // The kind is left at its default, and the check below finds the target among the swords.
    auto* obj = go->AddComponent<ModifyColorObj>();
    obj->m_materials = {Mat()};
    obj->m_rendererColorPropertyNames = {"_Color"};
    obj->m_alphas = {255};
    obj->m_useAlphas = {false};
    const engine::Color before = obj->m_materials[0]->GetColor("_Color");
    go->SetActive(true);
    ModifyColorManager* registry = ModifyColorManager::Instance();
    ASSERT_NE(registry, nullptr);
    EXPECT_EQ(registry->SwordColorObjs().size(), 1u);
    registry->SetSwordColor(0);
    registry->SetColor(0);
    EXPECT_EQ(obj->m_materials[0]->GetColor("_Color"), before);
    EXPECT_EQ(log.Errors(), 1) << log.All();
}

TEST_F(ModifyColorTest, SelfContainedTintColoursItsListsParticlesAndTrails) {
    engine::GameObject* go = engine::GameObject::Create("Tint");
    auto* tint = go->AddComponent<ModifyColorrrrr>();
    tint->gradient = Palette();
    tint->materials = {Mat(), Mat()};
    tint->rendererColoPropertyName = {"_Color", "_Color"};
    tint->alphas = {255, 255};
    tint->useAlphas = {false, false};
    tint->textures = {engine::Texture::Create(1, 1), engine::Texture::Create(1, 1)};
    auto* plain = engine::GameObject::Create("Plain")->AddComponent<engine::ParticleSystem>();
    auto* fading = engine::GameObject::Create("Fading")->AddComponent<engine::ParticleSystem>();
    fading->colorOverLifetime.enabled = true;
    // The first two alpha keys are zero, the condition under which the tint replaces the whole
    // gradient. The replacement waits two frames, so the old keys are still expected right after
    // the call and after the first step.
    engine::Gradient keys({{kRed, 0.0f}, {kRed, 1.0f}}, {{0.0f, 0.0f}, {0.0f, 0.5f}, {1.0f, 1.0f}});
    fading->colorOverLifetime.color = engine::MinMaxGradient(keys);
    auto* trail = engine::GameObject::Create("Trail")->AddComponent<engine::TrailRenderer>();
    tint->particleSystems = {plain, fading};
    tint->trailRenderers = {trail};

    tint->SetColor(2);
    EXPECT_EQ(tint->materials[0]->GetColor("_Color"), kBlue);
    // Textures are picked by the same index as the colour. With two textures, index 2 clears the
    // slot, while index 1 further down sets the second one.
    EXPECT_EQ(tint->materials[0]->GetTexture("_MainTex"), nullptr) << "two textures: none for index 2";
    EXPECT_EQ(plain->main.startColor.color, kBlue);
    EXPECT_FALSE(plain->colorOverLifetime.enabled) << "a module that is off keeps off";
    EXPECT_EQ(trail->StartColor().b, 1.0f);
    // The trail takes the colour at its start and fades to zero alpha at its end.
    EXPECT_EQ(trail->EndColor().a, 0.0f);
    EXPECT_EQ(fading->colorOverLifetime.color.gradient, keys) << "alpha keys 0 and 1 are zero";
    world.Step(1);
    EXPECT_EQ(fading->colorOverLifetime.color.gradient, keys);
    world.Step(1);
    const auto& replaced = fading->colorOverLifetime.color.gradient;
    ASSERT_EQ(replaced.AlphaKeys().size(), 3u) << "replaced two frames after the call";
    EXPECT_FLOAT_EQ(replaced.AlphaKeys()[1].alpha, 0.96f);
    EXPECT_FLOAT_EQ(replaced.AlphaKeys()[1].time, 0.145f);

    tint->SetColor(1);
    EXPECT_EQ(tint->materials[1]->GetTexture("_MainTex"), tint->textures[1]);
    // The palette has keys 0 to 2, so index 3 leaves the green of the previous call.
    tint->SetColor(3);
    EXPECT_EQ(tint->materials[1]->GetColor("_Color"), kGreen) << "outside the palette: nothing";
}

TEST_F(ModifyColorTest, FaderStepsTheBlendThenSetsTheSecondColour) {
    // The fader works on the Game/PaletteTint shader, which has to be registered before a material
    // can be made from it.
    core::GameShaders::Register();
    engine::GameObject* go = engine::GameObject::Create("Fader");
    go->AddComponent<engine::MeshFilter>();
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    auto material = engine::Material::Create("Game/PaletteTint", "fade");
    renderer->SetSharedMaterial(material);
    auto* fader = go->AddComponent<MaterialColorFader>();
    fader->gradient = Palette();
    fader->startValue = 0.0f;
    fader->endValue = 1.0f;
    fader->times = 4;
    // One frame passes before the fader is asked for its material.
    world.Step(1);
    ASSERT_EQ(fader->Material(), material);

    fader->ModifyColor(1, 0);
    EXPECT_EQ(material->GetColor("_FromColor"), kGreen);
    // Each step is (1 - 0) / 4 = 0.25. The first is taken inside the call itself, and the next
    // three frames bring 0.5, 0.75 and 1.
    EXPECT_FLOAT_EQ(material->GetFloat("_Blend"), 0.25f);
    for (float expected : {0.5f, 0.75f, 1.0f}) {
        world.Step(1);
        EXPECT_FLOAT_EQ(material->GetFloat("_Blend"), expected);
        EXPECT_NE(material->GetColor("_ToColor"), kGreen);
    }
    // The second colour is written one frame after the blend has reached 1, not together with the
    // last step.
    world.Step(1);
    EXPECT_EQ(material->GetColor("_ToColor"), kGreen);
    EXPECT_FLOAT_EQ(material->GetFloat("_Blend"), 1.0f);

    auto other = engine::Material::Create("Unlit/Color", "other");
    renderer->SetSharedMaterial(other);
    auto* second = go->AddComponent<MaterialColorFader>();
    second->gradient = Palette();
    world.Step(1);
    second->ModifyColor(0, 2);
    EXPECT_NE(other->GetColor("_FromColor"), kRed) << "another shader: nothing";
    test_support::ExpectedErrors log;
    // The palette ends at index 2, so index 3 is refused with one error.
    fader->ModifyColor(3, 1);
    EXPECT_EQ(log.Errors(), 1);
}

TEST_F(ModifyColorTest, MoverWaitsForMoveAndGoesAlongItsOwnAxes) {
    engine::GameObject* go = engine::GameObject::Create("Mover");
    // Turned 90 degrees about y, the object's forward axis points along world x, so a mover using
    // world axes would show up in z instead.
    go->GetTransform().SetEulerAngles({0, 90, 0});
    auto* mover = go->AddComponent<gameplay::Mover>();
    mover->SetSpeed(2.0f);
    world.Step(60);
    EXPECT_EQ(go->GetTransform().Position(), engine::Vector3(0, 0, 0));
    mover->Move(true);
    // 60 steps are one second, and at a speed of 2 that is 2 units. The 60 steps before Move(true)
    // must leave the object exactly at the origin.
    world.Step(60);
    EXPECT_NEAR(go->GetTransform().Position().x, 2.0f, 1e-3f) << "forward of an object turned 90 degrees";
    EXPECT_NEAR(go->GetTransform().Position().z, 0.0f, 1e-3f);
    mover->Move(false);
    world.Step(30);
    EXPECT_NEAR(go->GetTransform().Position().x, 2.0f, 1e-3f);
}

}  // namespace
}  // namespace gameplay::skins
