// The item templates on the generated models: every row of the actor, skate and sword tables
// (LoadMode 1 ones from the remote sources, read together with resources/) instantiates with its
// references into the model set, and every character, model and effect template loads without
// an error line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/content/Template.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene3d/ParticleSystem.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/Renderer.h"
#include "engine/scene3d/Scene3D.h"
#include "engine/store/Paths.h"
#include "src/core/GameShaders.h"
#include "src/gameplay/PlayerBinding.h"
#include "src/gameplay/PlayerHuman.h"
#include "src/gameplay/PlayerShield.h"
#include "src/gameplay/PlayerSurfaceEffect.h"
#include "src/gameplay/skins/ISkate.h"
#include "src/gameplay/skins/ISword.h"
#include "src/gameplay/skins/ModifyColorManager.h"
#include "tests/src/core/TestWorld.h"
#include "tests/src/gameplay/skins/ShippedContent.h"
#include "tests/support/ExpectedErrors.h"
#include "tests/support/LogLines.h"

namespace gameplay::skins {
namespace {

namespace fs = std::filesystem;
using skins::testing::kHitSoundsMissing;
using skins::testing::kRemoteModels;
using skins::testing::kResources;
using skins::testing::Overlay;
using skins::testing::ReadShippedTable;
using skins::testing::ShippedTable;

// The rows of an item table whose LoadMode is `mode` (0 shipped, 1 downloaded): id and Model.
std::vector<std::pair<int, std::string>> ItemRows(const std::string& table, const char* mode) {
    const ShippedTable t = ReadShippedTable(table);
    std::vector<std::pair<int, std::string>> rows;
    // With fewer than two lines there is no column map and the lookups below would throw. The
    // empty result is reported by the caller's own check for rows.
    if (t.lines.size() < 2) return rows;
    for (std::size_t i = 2; i < t.lines.size(); ++i) {
        const auto& r = t.lines[i];
        // The order of the tests matters. The length check comes first, so a blank line, which has
        // no cells, is dropped before r[0] is touched; the empty id is dropped because std::stoi
        // would throw on it. The mode is compared as text, so "1" matches only a cell holding
        // exactly 1.
        if (r.size() <= t.column.at("LoadMode") || r[0].empty() || r[t.column.at("LoadMode")] != mode) continue;
        rows.emplace_back(std::stoi(r[0]), r[t.column.at("Model")]);
    }
    return rows;
}

// Loads and instantiates templates straight from the resource folder, without tables or a player
// manager. Tests that need the downloadable models replace the path set here.
class ShippedTemplatesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Install(world.Engine());
        core::GameShaders::Register();
        engine::Paths::SetResourcesPath(kResources);
    }
    void TearDown() override { engine::Paths::SetResourcesPath(world.Root() / "resources"); }

    // Returns null, with a failure already recorded, when the template does not load. An EXPECT is
    // used because gtest's ASSERT cannot be used in a function that returns a value.
    engine::GameObject* Make(const std::string& path) {
        auto templ = engine::Resources::Load<engine::Template>(path);
        EXPECT_TRUE(templ) << path;
        return templ ? templ->Instantiate(nullptr, false) : nullptr;
    }

    core::testing::TestWorld world;
};

// Warning lines, leaving out the rider's hit sounds.
std::string Warnings(const test_support::ExpectedErrors& log) { return test_support::Warnings(log, kHitSoundsMissing); }

// Every material on the object's renderers has a registered shader that knows each property
// the material sets.
void ExpectCleanMaterials(engine::GameObject& go) {
    // The fatal check on the shader leaves only this helper, so the caller goes on to its next
    // item after a failure.
    for (auto* renderer : go.GetComponentsInChildren<engine::Renderer>(true)) {
        for (const auto& material : renderer->GetSharedMaterials()) {
            // Empty material slots are passed over; only materials that are set are checked.
            if (!material) continue;
            const engine::Shader* shader = material->GetShader();
            ASSERT_NE(shader, nullptr) << renderer->GetGameObject().Name();
            // Goes through the ids the material itself sets, so a property the shader does not
            // declare is reported with the names of both object and property.
            for (int id : material->SetPropertyIds())
                EXPECT_NE(shader->FindProperty(id), nullptr) << renderer->GetGameObject().Name() << " " << engine::Shader::IDToName(id);
        }
    }
}

// LoadMode 0 rows from resources/, LoadMode 1 rows from the remote sources read over it.
class ItemTemplatesTest : public ShippedTemplatesTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ItemTemplatesTest, EveryItemRowInstantiatesWithItsReferencesIntoTheModel) {
    // The parameter is the LoadMode cell as text. For "1" the path is moved to the merged folder
    // before anything loads, since remote templates may refer to files that exist only under
    // resources/.
    const bool remote = std::string(GetParam()) == "1";
    if (remote) {
        Overlay(kResources, kRemoteModels, world.Root() / "merged");
        engine::Paths::SetResourcesPath(world.Root() / "merged");
    }
    test_support::ExpectedErrors log;
    const auto actors = ItemRows("Actors", GetParam()), skates = ItemRows("Skates", GetParam()),
               swords = ItemRows("Swords", GetParam());
    // Each table must supply at least one row of this mode; an empty list would let its loop pass
    // without checking anything.
    ASSERT_FALSE(actors.empty());
    ASSERT_FALSE(skates.empty());
    ASSERT_FALSE(swords.empty());

    for (const auto& [id, model] : actors) {
        SCOPED_TRACE(model);
        engine::GameObject* go = Make("Prefabs/Characters/" + model);
        ASSERT_NE(go, nullptr);
        auto* human = go->GetComponent<PlayerHuman>();
        ASSERT_NE(human, nullptr);
        ASSERT_TRUE(human->ModelTs);
        // The level's surface rides are measured from this pose.
        EXPECT_NEAR(glm::distance(human->ModelTs->LocalPosition(), engine::Vector3(0.0f, 0.02f, 3.965f)), 0.0f, 1e-4f);
        EXPECT_NEAR(human->ModelTs->LocalEulerAngles().z, 90.0f, 1e-3f);
        // The three anchors hold the sword, board and cloth. Each must be below the model
        // transform, so that what is attached to it follows the model's pose.
        for (engine::Transform* anchor : {human->WeaponParent.Get(), human->SkateParent.Get(), human->ClothParent.Get()}) {
            ASSERT_NE(anchor, nullptr);
            EXPECT_TRUE(anchor->IsChildOf(*human->ModelTs)) << anchor->GetGameObject().Name();
        }
        EXPECT_EQ(human->WeaponParent->GetGameObject().Name(), "WeaponPoint");
        ASSERT_TRUE(human->BodyRenderer);
        EXPECT_EQ(human->BodyRenderer->GetGameObject().Name(), "Body");
        ASSERT_EQ(human->ClothBodyObjs.size(), 3u);
        for (const auto& part : human->ClothBodyObjs) EXPECT_TRUE(part);
        ASSERT_TRUE(human->animator);
        EXPECT_TRUE(human->animator->Controller());
        EXPECT_TRUE(human->ChangeSwordEffect);
        EXPECT_TRUE(human->ChangeSkateEffect);
        EXPECT_TRUE(human->m_antlerParentGo);
        // The parts below are reached through the binding's getters, so these checks cover both
        // the template's references and the binding that hands them out.
        gameplay::PlayerBinding* binding = human->PlayerBinding();
        ASSERT_NE(binding, nullptr);
        EXPECT_NE(binding->ExplodeParent(), nullptr);
        EXPECT_NE(binding->CorrectTs(), nullptr);
        EXPECT_NE(binding->DiMeshRenderer(), nullptr);
        EXPECT_NE(binding->ChangeClothEffect(), nullptr);
        EXPECT_NE(binding->HitLeft(), nullptr);
        EXPECT_NE(binding->HitRight(), nullptr);
        // The surface ride: an arc of six emitters and the end burst.
        PlayerSurfaceEffect* surface = binding->PlayerSurfaceEffect();
        ASSERT_NE(surface, nullptr);
        ASSERT_TRUE(surface->m_surfaceEffect);
        ASSERT_EQ(surface->m_surfaceEffect->GetTransform().ChildCount(), 6);
        for (int i = 0; i < 6; ++i)
            EXPECT_NE(surface->m_surfaceEffect->GetTransform().GetChild(i)->GetGameObject().GetComponent<engine::ParticleSystem>(),
                      nullptr)
                << i;
        // The object reference and the particle system reference must name the same object;
        // switching one on while playing the other would otherwise have no visible effect.
        EXPECT_EQ(surface->m_surfaceEffectGo.Get(), &surface->m_surfaceEffect->GetGameObject());
        EXPECT_TRUE(surface->m_endGo);
        EXPECT_TRUE(surface->m_endEffect);
        // The shield: bubble, time bar with its two bars' widths, break burst.
        PlayerShield* shield = binding->PlayerShield();
        ASSERT_NE(shield, nullptr);
        EXPECT_TRUE(shield->m_shieldGo);
        EXPECT_TRUE(shield->m_shieldSliderGo);
        EXPECT_TRUE(shield->m_explodEffect);
        EXPECT_TRUE(shield->m_redSR);
        EXPECT_TRUE(shield->m_bgSR);
        // These two are fatal because the following lines dereference them.
        ASSERT_TRUE(shield->m_redRts);
        ASSERT_TRUE(shield->m_normalRts);
        EXPECT_GT(shield->m_normalRts->GetRect().width, 0.0f);
        // Each bar is referenced twice, as a transform and as a rect. Both must belong to one
        // object, or a bar's width would be read from something other than what is moved.
        EXPECT_EQ(&shield->m_redTs->GetGameObject(), &shield->m_redRts->GetGameObject());
        EXPECT_EQ(&shield->m_normalTs->GetGameObject(), &shield->m_normalRts->GetGameObject());
        ASSERT_NE(binding->HpText(), nullptr);
        ExpectCleanMaterials(*go);
    }

    for (const auto& [id, model] : skates) {
        SCOPED_TRACE(model);
        engine::GameObject* go = Make("Prefabs/Models/Skates/" + model);
        ASSERT_NE(go, nullptr);
        auto* skate = go->GetComponent<ISkate>();
        ASSERT_NE(skate, nullptr);
        EXPECT_TRUE(skate->m_renderer);
        EXPECT_TRUE(skate->m_trailGo);
        EXPECT_TRUE(skate->m_shopEffect);
        // The array must reach past the default index: a default of 1 needs at least two
        // materials. A size equal to the index would leave the default colour without an entry.
        if (auto* array = go->GetComponent<SkateArrayBase>()) {
            EXPECT_GT(static_cast<int>(array->m_matArr.size()), array->DefaultSpriteIdx());
            for (const auto& m : array->m_matArr) EXPECT_TRUE(m);
        }
        EXPECT_NE(go->GetComponent<ModifyColorObj>(), nullptr);
        // Checks for a particular variant run only when that component is present, so boards of
        // other types pass over them.
        if (auto* rocket = go->GetComponent<SkateRocket>()) {
            EXPECT_TRUE(rocket->m_render2);
        }
        if (auto* pumpkin = go->GetComponent<SkateHalloween2024>()) {
            EXPECT_TRUE(pumpkin->m_boardTs);
        }
        ExpectCleanMaterials(*go);
    }

    for (const auto& [id, model] : swords) {
        SCOPED_TRACE(model);
        engine::GameObject* go = Make("Prefabs/Models/Swords/" + model);
        ASSERT_NE(go, nullptr);
        auto* sword = go->GetComponent<ISword>();
        ASSERT_NE(sword, nullptr);
        // Swords 4101.. carry Sower0, Sword1, Sword2, ... in order.
        EXPECT_EQ(sword->GetType().Name(), id == 4101 ? std::string("Sower0") : "Sword" + std::to_string(id - 4101));
        // Fatal because the object's name is read through it on the next line.
        ASSERT_TRUE(sword->renderer);
        EXPECT_EQ(sword->renderer->GetGameObject().Name(), "Edge");
        EXPECT_TRUE(sword->m_childTs);
        // GetComponent also answers for derived types, as the ISword lookup above shows by
        // returning a sword of its own concrete type. The blocks below are therefore not
        // exclusive: a sword is checked by each block whose type it has or derives from.
        if (auto* sower = go->GetComponent<Sower0>()) {
            EXPECT_TRUE(sower->renderer2);
            EXPECT_TRUE(sower->effectRender);
        }
        if (auto* e1 = go->GetComponent<SwordE1>()) {
            EXPECT_TRUE(e1->m_effectRender);
            EXPECT_TRUE(e1->m_effectMat);
        }
        // Each variant's extra renderers and materials, set where its colouring reads them.
        if (auto* r2 = go->GetComponent<SwordR2>()) {
            EXPECT_TRUE(r2->m_render2);
            EXPECT_FALSE(r2->m_defaultMaterials2.empty());
        }
        if (auto* w = go->GetComponent<SwordW>()) {
            EXPECT_TRUE(w->m_weaponRender1);
            EXPECT_TRUE(w->m_weaponMat1);
            // The effect materials and their names are two separate lists that must have the same
            // length, one name to one material.
            EXPECT_EQ(w->m_effectMatList.size(), w->m_effectMatNameStrList.size());
            // The second weapon renderer is required of this one id only; other swords with the
            // same component may leave it empty.
            if (id == 4135) {
                EXPECT_TRUE(w->m_weaponRender2);
            }
        }
        if (auto* s17 = go->GetComponent<Sword17>()) {
            EXPECT_TRUE(s17->m_render2 && s17->m_render3 && s17->m_render4);
        }
        if (auto* s18 = go->GetComponent<Sword18>()) {
            EXPECT_TRUE(s18->m_effectRender1 && s18->m_effectRender2 && s18->m_effectRender3 && s18->m_effectRender4 && s18->m_effectMat2);
        }
        if (auto* s23 = go->GetComponent<Sword23>()) {
            EXPECT_TRUE(s23->m_render2 && s23->m_render3);
        }
        if (auto* s13 = go->GetComponent<Sword13>()) {
            EXPECT_TRUE(s13->m_shopEffect);
        }
        // k is the number in the component's name: id 4113 gives 12, which is Sword12, and id 4101
        // gives 0, which is Sower0.
        const int k = id - 4101;
        // These are ids 4113, 4114, 4116, 4117, 4118, 4121 and 4125. Each needs an effect anchor
        // with exactly this object name; for the others nothing is asked of EffectTs.
        if (k == 12 || k == 13 || k == 15 || k == 16 || k == 17 || k == 20 || k == 24) {
            ASSERT_NE(sword->EffectTs(), nullptr);
            EXPECT_EQ(sword->EffectTs()->GetGameObject().Name(), "EffectTs");
        }
        // Exactly one such effect on Sword12 and none on any other sword, so a copy left in
        // another template fails as well.
        EXPECT_EQ(go->GetComponentsInChildren<Sword12Effect>(true).size(), k == 12 ? 1u : 0u);
        EXPECT_NE(go->GetComponent<ModifyColorObj>(), nullptr);
        ExpectCleanMaterials(*go);
    }
    // The instantiated objects are still in the world, so these frames also bring out errors
    // raised when their components run. The log is read only afterwards.
    world.Step(2);
    EXPECT_EQ(log.Errors(), 0) << log.All();
    EXPECT_EQ(Warnings(log), "");
}

// The generator turns the parameter into a readable test name, "0" into Shipped and "1" into
// Remote. Names within a suite must be unique, so a further mode would need a case of its own.
INSTANTIATE_TEST_SUITE_P(LoadMode, ItemTemplatesTest, ::testing::Values("0", "1"),
                         [](const auto& info) { return std::string(info.param[0] == '0' ? "Shipped" : "Remote"); });

TEST_F(ShippedTemplatesTest, EveryCharacterModelAndEffectTemplateLoadsWithoutAnErrorLine) {
    test_support::ExpectedErrors log;
    int count = 0;
    for (const char* folder : {"Prefabs/Characters", "Prefabs/Models", "Prefabs/Effects"}) {
        // Walks the same folder that SetUp made the resource path, so a path relative to it is
        // also a valid resource path. Templates added in subfolders are picked up without changing
        // the test.
        for (const auto& entry : fs::recursive_directory_iterator(kResources / folder)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
            std::string path = fs::relative(entry.path(), kResources).generic_string();
            // Resource paths carry no extension, and ".json" is 5 characters:
            // Prefabs/Effects/FeverAir.json becomes Prefabs/Effects/FeverAir. The extension test
            // above makes the cut fit.
            path.resize(path.size() - 5);
            EXPECT_NE(Make(path), nullptr) << path;
            ++count;
        }
    }
    // Guards against folders that exist but hold no templates, where the loop would have checked
    // nothing.
    EXPECT_GT(count, 0);
    // The level's bursts: the first child of each holder carries the particle system it plays.
    std::vector<std::string> bursts = {"FeverAir", "FailEffect"};
    // Adds Explode0 to Explode8, which with the two names above makes eleven bursts.
    for (int i = 0; i < 9; ++i) bursts.push_back("Explode" + std::to_string(i));
    for (const std::string& name : bursts) {
        engine::GameObject* go = Make("Prefabs/Effects/" + name);
        ASSERT_NE(go, nullptr) << name;
        // Must hold before child 0 is asked for on the next line. The particle system is required
        // on that child itself, so one on the holder or deeper down does not count.
        ASSERT_GT(go->GetTransform().ChildCount(), 0) << name;
        EXPECT_NE(go->GetTransform().GetChild(0)->GetGameObject().GetComponent<engine::ParticleSystem>(), nullptr) << name;
    }
    world.Step(2);
    EXPECT_EQ(log.Errors(), 0) << log.All();
    EXPECT_EQ(Warnings(log), "");
}

}  // namespace
}  // namespace gameplay::skins
