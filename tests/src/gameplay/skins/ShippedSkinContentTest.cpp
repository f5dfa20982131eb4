// The skin changers on the shipped files: each changer finds the generated content where it looks
// for it (sword colour textures, cloth materials and cloth models, board colours, the cloth
// combining on the actor, the screens' effects), through its own load path.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/content/Template.h"
#include "engine/content/Texture.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/Mesh.h"
#include "engine/scene3d/ParticleSystem.h"
#include "engine/scene3d/Renderer.h"
#include "engine/scene3d/Scene3D.h"
#include "engine/store/Paths.h"
#include "src/assets/EffectAssetLoader.h"
#include "src/core/GameConst.h"
#include "src/core/GameShaders.h"
#include "src/data/ActorTable.h"
#include "src/data/ClothTable.h"
#include "src/data/GameState.h"
#include "src/data/SkateTable.h"
#include "src/data/SwordTable.h"
#include "src/gameplay/PlayerHuman.h"
#include "src/gameplay/rings/CharacterCombine.h"
#include "src/gameplay/skins/ClothChangers.h"
#include "src/gameplay/skins/ISkate.h"
#include "src/gameplay/skins/ModifyColorManager.h"
#include "src/gameplay/skins/PlayerManager.h"
#include "src/gameplay/skins/SkateSkinChanger.h"
#include "src/gameplay/skins/SwordSkinChanger.h"
#include "tests/src/core/TestWorld.h"
#include "tests/src/gameplay/skins/ColorRegistry.h"
#include "tests/src/gameplay/skins/ShippedContent.h"
#include "tests/support/ExpectedErrors.h"
#include "tests/support/LogLines.h"

namespace gameplay::skins {
namespace {

namespace fs = std::filesystem;
using skins::testing::kHitSoundsMissing;
using skins::testing::kRemoteModels;
using skins::testing::MakeColorRegistry;
using skins::testing::kResources;
using skins::testing::Overlay;
using skins::testing::ReadShippedTable;
using skins::testing::ShippedTable;

// Id and Model of the cloth rows worn by `playerId`.
std::vector<std::pair<int, std::string>> ClothRows(int playerId) {
    const ShippedTable t = ReadShippedTable("Cloths");
    std::vector<std::pair<int, std::string>> rows;
    for (std::size_t i = 2; i < t.lines.size(); ++i) {
        const auto& r = t.lines[i];
        // The reader drops an empty last cell, so a row can be shorter than the heading; the
        // length is checked before the PlayerId cell is read.
        if (r.size() > t.column.at("PlayerId") && r[t.column.at("PlayerId")] == std::to_string(playerId))
            rows.emplace_back(std::stoi(r[0]), r[t.column.at("Model")]);
    }
    return rows;
}

// Error and warning lines, leaving out the rider's hit sounds.
std::string Complaints(const test_support::ExpectedErrors& log) { return test_support::Complaints(log, kHitSoundsMissing); }

// Runs the changers on a live actor over a merged view of shipped and downloadable files, so that
// items of either LoadMode load from one resource folder without any download. The tests share the
// static game state and the changers' single instances, which is why each test builds its own
// actor through Live before using a changer.
class ShippedSkinContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Install(world.Engine());
        core::GameShaders::Register();
        // The downloaded actors' models are read with resources/ as one folder.
        Overlay(kResources, kRemoteModels, world.Root() / "merged");
        // The path has to be switched before the reloads below, so that the tables are read from
        // the merged folder.
        engine::Paths::SetResourcesPath(world.Root() / "merged");
        data::ActorTable::Instance().Reload();
        data::ClothTable::Instance().Reload();
        data::SkateTable::Instance().Reload();
        data::SwordTable::Instance().Reload();
        MakeColorRegistry();
        engine::GameObject::Create("PlayerParent")->AddComponent<PlayerParent>();
        manager = PlayerManager::Instance();
        // The flag is static and outlives the test, so it is reset both here and in TearDown.
        data::GameState::IsInGame = false;
    }
    void TearDown() override {
        data::GameState::IsInGame = false;
        // Points the static path away from the merged folder and back to the test world's own
        // resources folder.
        engine::Paths::SetResourcesPath(world.Root() / "resources");
    }

    // The actor made live from its template (a downloaded one as if preloaded).
    PlayerHuman* Live(int actorId) {
        const auto actor = data::ActorTable::Instance().GetItem(actorId);
        // The function returns a value, and gtest's ASSERT macros work only in functions returning
        // void; hence an EXPECT followed by an early return of null.
        EXPECT_TRUE(actor) << actorId;
        if (!actor) return nullptr;
        // A downloaded actor's template is put into the manager's map by hand under its Model, the
        // key that a preload would use. LoadPlayer can then be called the same way for both load
        // modes.
        if (actor->LoadMode == 1)
            manager->m_actorTemplates[actor->Model] = engine::Resources::Load<engine::Template>("Prefabs/Characters/" + actor->Model);
        data::GameState::ReviewPlayerId = actorId;
        manager->LoadPlayer(actor->Model, *actor, false, false);
        // The cast gives null when the manager holds no player or one of another type, so callers
        // assert the result before using it.
        return dynamic_cast<PlayerHuman*>(manager->player.Get());
    }

    core::testing::TestWorld world;
    PlayerManager* manager = nullptr;
};

TEST_F(ShippedSkinContentTest, ShippedColourSwordsFindTheirColourTextures) {
    PlayerHuman* human = Live(3033);
    ASSERT_NE(human, nullptr);
    world.Step(20);
    // Both ids must have Color 2 in the table; the assertion below stops the test if the shipped
    // row changes, since the colour dictionary checks would then be about another kind of sword.
    for (int id : {4101, 4106}) {
        SCOPED_TRACE(id);
        ASSERT_EQ(data::SwordTable::Instance().GetItem(id)->Color, 2);
        // A new log for each sword ties a complaint to the id in the trace instead of mixing it
        // with those of the sword before.
        test_support::ExpectedErrors log;
        SwordSkinChanger& changer = SwordSkinChanger::Instance();
        changer.StartSkinUtil();
        ASSERT_NE(changer.ChangeSkin(id, "Models/Swords", "", human->WeaponParent.Get(), {}, false), nullptr);
        changer.EndSkinUtil();
        // The change can go on after ChangeSkin returns, so frames are stepped until it ends. The
        // limit of 100 makes a change that never ends fail the next check instead of hanging the
        // run.
        for (int frames = 0; changer.InChangeSkin() && frames < 100; ++frames) world.Step(1);
        EXPECT_FALSE(changer.InChangeSkin());
        // The size is asserted first, because the loop over an empty dictionary would pass without
        // having looked at a single texture.
        ASSERT_EQ(changer.ColorSpriteDic.size(), 4u);
        for (const auto& [key, texture] : changer.ColorSpriteDic) EXPECT_TRUE(texture) << key;
        EXPECT_TRUE(changer.ColorSpriteDefault);
        EXPECT_EQ(Complaints(log), "");
    }
}

TEST_F(ShippedSkinContentTest, TheMaterialActorWearsEveryOneOfItsClothMaterials) {
    PlayerHuman* human = Live(3001);
    ASSERT_NE(human, nullptr);
    ASSERT_TRUE(human->BodyRenderer);
    const auto rows = ClothRows(3001);
    // Without this guard a table with no rows for the actor would skip the loop and pass.
    ASSERT_FALSE(rows.empty());
    for (const auto& [id, model] : rows) {
        SCOPED_TRACE(model);
        test_support::ExpectedErrors log;
        ClothMaterialChanger& changer = ClothMaterialChanger::Instance();
        changer.StartSkinUtil();
        changer.ShowSkin(human->BodyRenderer.Get(), id, false, false);
        changer.EndSkinUtil();
        // No frame is stepped after ShowSkin, so the new materials must already be on the renderer
        // when the changer calls return. The actor stays the same for all rows, so each cloth is
        // put on over the one before it.
        for (const auto& material : human->BodyRenderer->GetSharedMaterials()) {
            ASSERT_TRUE(material);
            EXPECT_EQ(material->GetShader()->Name(), "Game/Toon");
            EXPECT_TRUE(material->MainTexture());
        }
        EXPECT_EQ(Complaints(log), "");
    }
}

// Every cloth of the model-changing actor: its template through the changer's folder, one part
// per body part, each part's mesh and material onto the actor, then combined onto the model.
TEST_F(ShippedSkinContentTest, TheModelActorPutsOnEveryClothModelAndCombinesIt) {
    PlayerHuman* human = Live(3020);
    ASSERT_NE(human, nullptr);
    // Both the combiner and its target are dereferenced after each cloth, so they are required
    // once before the loop.
    ASSERT_TRUE(manager->CharacterCombine);
    ASSERT_TRUE(manager->CharacterCombine->target);
    // Checked once the actor is live. The same folder is passed to ShowSkin below and written out
    // in the mesh paths, so a different value would make the two look in different places.
    EXPECT_EQ(core::GameConst::ClothFolderName(), "Models/Cloths/Model");
    const auto rows = ClothRows(3020);
    ASSERT_FALSE(rows.empty());
    for (const auto& [id, model] : rows) {
        SCOPED_TRACE(model);
        test_support::ExpectedErrors log;
        ClothModelChanger& changer = ClothModelChanger::Instance();
        changer.StartSkinUtil();
        engine::GameObject* go =
            changer.ShowSkin(id, core::GameConst::ClothFolderName(), model, human->ClothParent.Get(), false, false);
        changer.EndSkinUtil();
        ASSERT_NE(go, nullptr);
        ASSERT_EQ(human->ClothBodyObjs.size(), 3u);
        // The order matters: part i is compared with ClothBodyObjs[i], so index 0 must be the top,
        // 1 the bottom and 2 the shoes.
        const char* parts[] = {"Top", "Bottom", "Shoes"};
        for (std::size_t i = 0; i < 3; ++i) {
            // The text after # picks one mesh inside the cloth's model file, so a single model
            // supplies all three parts. Loading it again here must give the same shared mesh that
            // the changer put on the part, not merely an equal one.
            const auto mesh = engine::Resources::Load<engine::Mesh>("Models/Cloths/Model/" + model + "#" + parts[i]);
            ASSERT_TRUE(mesh) << parts[i];
            EXPECT_EQ(human->ClothBodyObjs[i]->GetSharedMesh(), mesh) << parts[i];
            ASSERT_TRUE(human->ClothBodyObjs[i]->GetSharedMaterial()) << parts[i];
            EXPECT_TRUE(human->ClothBodyObjs[i]->GetSharedMaterial()->MainTexture()) << parts[i];
        }
        // Gives the combiner a few frames to work after the parts have changed; the combined mesh
        // is read only after them.
        world.Step(3);
        const auto& combined = manager->CharacterCombine->CombinedMesh();
        ASSERT_TRUE(combined);
        EXPECT_GT(combined->VertexCount(), 0);
        auto* renderer = manager->CharacterCombine->target->GetComponent<engine::SkinnedMeshRenderer>();
        ASSERT_NE(renderer, nullptr);
        // The combined mesh must be the one the target actually wears, not just one that was
        // built.
        EXPECT_EQ(renderer->GetSharedMesh(), combined);
        EXPECT_EQ(Complaints(log), "") << "no bone left unfound";
    }
}

TEST_F(ShippedSkinContentTest, ShippedBoardsShowTheirOwnColours) {
    PlayerHuman* human = Live(3033);
    ASSERT_NE(human, nullptr);
    world.Step(5);
    for (int id = 5101; id <= 5106; ++id) {
        SCOPED_TRACE(id);
        const auto record = data::SkateTable::Instance().GetItem(id);
        ASSERT_TRUE(record);
        // LoadMode 0 means the board ships with the game, so ChangeSkin can load it by folder and
        // Model with no download first.
        ASSERT_EQ(record->LoadMode, 0);
        test_support::ExpectedErrors log;
        SkateSkinChanger& changer = SkateSkinChanger::Instance();
        changer.StartSkinUtil();
        engine::GameObject* go = changer.ChangeSkin(id, "Models/Skates", record->Model, human->SkateParent.Get(), {}, false);
        changer.EndSkinUtil();
        ASSERT_NE(go, nullptr);
        // The lookup goes through the common base and then narrows: a board that does not hold a
        // material array gives null and stops the test here.
        auto* skate = dynamic_cast<SkateArrayBase*>(go->GetComponent<ISkate>());
        ASSERT_NE(skate, nullptr) << "a board of colour materials";
        ASSERT_GE(skate->m_matArr.size(), 4u);
        // Material i must be the shared one at the Model's name plus _i, so the first four entries
        // are _0 to _3 in that order. Swapped entries would show the wrong colour for an index.
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(skate->m_matArr[static_cast<std::size_t>(i)],
                      engine::Resources::Load<engine::Material>("Models/Skates/Colors/" + record->Model + "_" + std::to_string(i)));
        }
        // The default colour is entry 1 of the array, and it is expected on the renderer at once,
        // with no frame stepped.
        skate->ChangeDefaultColor();
        EXPECT_EQ(skate->m_renderer->GetSharedMaterial(), skate->m_matArr[1]);
        // Index 2 differs from the default 1, so the check below can only pass if the material
        // really changed. Two frames are allowed for it.
        skate->ChangeColor(2);
        world.Step(2);
        EXPECT_EQ(skate->m_renderer->GetSharedMaterial(), skate->m_matArr[2]);
        EXPECT_EQ(Complaints(log), "");
    }
}

TEST_F(ShippedSkinContentTest, TheScreensEffectsLoadThroughTheEffectLoader) {
    // One log covers all the names, so the final check also catches complaints raised while
    // instantiating, not only while loading.
    test_support::ExpectedErrors log;
    for (const char* name : {"key", "upgrade", "celebration", "record", "markers", "cheer", "chest", "unlock"}) {
        SCOPED_TRACE(name);
        const auto templ = assets::EffectAssetLoader::Instance().Load(name);
        ASSERT_TRUE(templ);
        engine::GameObject* go = templ->Instantiate(nullptr, false);
        ASSERT_NE(go, nullptr);
        EXPECT_FALSE(go->GetComponentsInChildren<engine::ParticleSystem>(true).empty());
    }
    EXPECT_EQ(Complaints(log), "");
}

}  // namespace
}  // namespace gameplay::skins
