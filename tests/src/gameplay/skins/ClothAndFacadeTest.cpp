// The cloth changers per actor, the facade's skin operations, the skin helper and the try-on end
// dressing the live character, and the shipped default items loading cleanly.

#include <gtest/gtest.h>

#include "engine/content/Template.h"
#include "engine/anim/Animator.h"
#include "engine/content/Resources.h"
#include "engine/store/Paths.h"
#include "src/app/GameHelper.h"
#include "src/core/GameShaders.h"
#include "src/data/OfferPackTable.h"
#include "src/data/SkinHelper.h"
#include "src/gameplay/rings/CharacterCombine.h"
#include "src/gameplay/skins/ClothChangers.h"
#include "src/gameplay/skins/ISkate.h"
#include "src/gameplay/skins/ISword.h"
#include "tests/src/gameplay/skins/SkinsFixture.h"

namespace gameplay::skins {
namespace {

class ClothAndFacadeTest : public testing::SkinsFixture {};

// Follows one body renderer through load, preview, reset and a bad id. Show and change calls stand
// between StartSkinUtil and EndSkinUtil, while the reset is called on its own.
TEST_F(ClothAndFacadeTest, MaterialClothPreviewFillsEverySlotAndTheResetRestoresTheSavedOne) {
    PlayerHuman* rin = Live(3001);
    ASSERT_NE(rin, nullptr);
    world.Step(20);
    ClothMaterialChanger& changer = ClothMaterialChanger::Instance();
    engine::Renderer* body = rin->BodyRenderer.Get();
    // Loading the same path again yields the same shared material, so comparing pointers is enough
    // to tell which cloth is worn.
    const auto saved = engine::Resources::Load<engine::Material>("Materials/Cloths/cloth_3101");
    EXPECT_EQ(body->GetSharedMaterials(), (std::vector<std::shared_ptr<engine::Material>>{saved, saved})) << "the saved cloth at load";

    const auto festive = engine::Resources::Load<engine::Material>("Materials/Cloths/cloth_3110");
    changer.StartSkinUtil();
    changer.ShowSkin(body, 3110, false, false);
    changer.EndSkinUtil();
    // Both slots have to change; a preview that set just the first would leave a mixed body.
    EXPECT_EQ(body->GetSharedMaterials(), (std::vector<std::shared_ptr<engine::Material>>{festive, festive}));
    EXPECT_EQ(data::ActorTable::Instance().GetClothId(3001), 3101) << "a preview saves nothing";

    changer.RresetSkin(3001, false);
    EXPECT_EQ(body->GetSharedMaterial(), saved);
    // The event takes hp by reference and its handlers add to it. Going in as 1 and coming out as
    // 2 means one cloth handler is attached; a reset that kept the old handler beside the new one
    // would give 3.
    int hp = 1;
    rin->ChangeHpEvent.Invoke(hp);
    EXPECT_EQ(hp, 1 + 1) << "the re-applied cloth's 1, once";

    test_support::ExpectedErrors log;
    changer.StartSkinUtil();
    changer.ChangeSkin(body, 3999, false);
    changer.EndSkinUtil();
    EXPECT_EQ(body->GetSharedMaterial(), saved) << "no record: logged, nothing changes";
    EXPECT_EQ(log.Errors(), 1);
}

TEST_F(ClothAndFacadeTest, ModelClothDressesAsManyBodyPartsAsBothHave) {
    PlayerHuman* mika = Live(3020);
    ASSERT_NE(mika, nullptr);
    world.Step(5);
    ASSERT_EQ(mika->ClothBodyObjs.size(), 3u);
    // Each part must have received a mesh. The cloth model is instantiated under ClothParent to
    // take the meshes from, and has to be gone again afterwards.
    for (const auto& part : mika->ClothBodyObjs) EXPECT_TRUE(part->GetSharedMesh()) << "the saved cloth model's parts";
    EXPECT_EQ(mika->ClothBodyObjs[1]->GetSharedMesh(), engine::Resources::Load<engine::Mesh>("Primitives/Sphere"));
    EXPECT_EQ(mika->ClothParent->ChildCount(), 0) << "the carrier is gone after the frame";

    test_support::ExpectedErrors log;
    // A null character is accepted: it logs one error and returns.
    ClothModelChanger::ApplyClothModel(nullptr);
    EXPECT_EQ(log.Errors(), 1);
}

// For this actor a cloth is saved and grants its buff, but the body's materials stay as they were.
// The buff of cloth 3301 is 2, so hp goes from 1 to 3.
TEST_F(ClothAndFacadeTest, OtherActorsKeepTheirLookButWearTheChoice) {
    PlayerHuman* bo = Live(3031);
    ASSERT_NE(bo, nullptr);
    const auto before = bo->BodyRenderer->GetSharedMaterials();
    app::GameHelper::ChangeCloth(3301, "cloth_3301", bo, true);
    EXPECT_EQ(bo->BodyRenderer->GetSharedMaterials(), before);
    EXPECT_EQ(data::ActorTable::Instance().GetClothId(3031), 3301);
    int hp = 1;
    bo->ChangeHpEvent.Invoke(hp);
    EXPECT_EQ(hp, 3);
}

TEST_F(ClothAndFacadeTest, SkateParentPositionsByBoardButNotForActor3033) {
    PlayerHuman* bo = Live(3031);
    struct Case {
        int skate;
        engine::Vector3 position;
    } const cases[] = {{5106, {0, 0.009f, 0.111f}}, {5107, {0, 0.011f, 0.131f}}, {5110, {0.09f, -0.25f, 0.19f}}};
    for (const Case& c : cases) {
        // The call names no actor; it works on the current live character, which is why Live comes
        // first.
        app::GameHelper::SetSkateParentPos(c.skate);
        EXPECT_EQ(bo->SkateParent->LocalPosition(), c.position) << c.skate;
    }
    PlayerHuman* tala = Live(3033);
    // A position that none of the board cases uses, so an unwanted write would show.
    tala->SkateParent->SetLocalPosition({7, 7, 7});
    app::GameHelper::SetSkateParentPos(5110);
    EXPECT_EQ(tala->SkateParent->LocalPosition(), engine::Vector3(7, 7, 7));
}

TEST_F(ClothAndFacadeTest, SkinHelperAndTheTryOnEndChangeWhatTheCharacterWears) {
    PlayerHuman* bo = Live(3031);
    ASSERT_NE(bo, nullptr);
    world.Step(20);
    // One call has to do two things: save the id and swap the board on the live character.
    data::SkinHelper::ChangeSkin(*data::SkateTable::Instance().GetItem(5110));
    world.Step(1);
    EXPECT_EQ(data::SkateTable::Instance().SkateId(), 5110);
    ASSERT_NE(bo->Skate(), nullptr);
    EXPECT_NE(dynamic_cast<SkateCloud*>(bo->Skate()), nullptr) << "the live board changed, not only the saved id";

    data::SkinHelper::ChangeSkin(*data::SwordTable::Instance().GetItem(4120));
    world.Step(20);
    EXPECT_EQ(data::SwordTable::Instance().SwordId(), 4120);
    // Exactly one child means the previous sword was removed and not just covered by the new one.
    ASSERT_EQ(bo->WeaponParent->ChildCount(), 1);
    // The character's sword pointer must belong to the new model, not to the one that was
    // replaced.
    EXPECT_EQ(bo->Sword(), bo->WeaponParent->GetChild(0)->GetGameObject().GetComponent<ISword>());
    EXPECT_EQ(bo->SkinSkill, "skill4120");
}

// Runs on the game's own resource folder instead of a test folder. The loaders, the shaders and
// the path must be in place before the first template is loaded, because loading a character also
// pulls in its controller, and the controller its clips.
TEST(ShippedSkinsTest, TheDefaultItemsLoadWithoutAnErrorLine) {
    core::testing::TestWorld world;
    engine::Scene3D::Install(world.Engine());
    // The actor's animator reads its controller and clips as the game's runtime loads them.
    engine::Resources::RegisterLoader("AnimationClip", {".anim.json"}, [](const std::string& file, std::span<const std::uint8_t> bytes) {
        // The bytes carry no terminating zero, so the string is built from pointer and length.
        return std::static_pointer_cast<engine::Asset>(
            engine::AnimationClip::LoadFromJson(std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size()), file));
    });
    engine::Resources::RegisterLoader(
        "AnimatorController", {".controller.json"}, [](const std::string& file, std::span<const std::uint8_t> bytes) {
            // Keeps everything up to and including the last slash, so "a/b/c.controller.json"
            // gives "a/b/" and clips are looked up beside their controller. Without a slash, npos
            // + 1 wraps to 0 and the folder is empty. The inner lambda captures the folder by
            // value.
            const std::string folder = file.substr(0, file.find_last_of('/') + 1);
            return std::static_pointer_cast<engine::Asset>(engine::AnimatorController::LoadFromJson(
                std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size()), file,
                [folder](const std::string& name) { return engine::Resources::Load<engine::AnimationClip>(folder + name); }));
        });
    core::GameShaders::Register();
    engine::Paths::SetResourcesPath(std::filesystem::path(GAME_SOURCE_DIR) / "resources");
    test_support::ExpectedErrors log;
    for (const char* path : {"Prefabs/App/MainScript", "Prefabs/Characters/actor_tala", "Prefabs/Models/Skates/skate_5101",
                             "Prefabs/Models/Swords/sword_4101"}) {
        auto templ = engine::Resources::Load<engine::Template>(path);
        ASSERT_TRUE(templ) << path;
        EXPECT_NE(templ->Instantiate(nullptr, false), nullptr) << path;
    }
    for (const char* key : {"1", "2", "3", "4", "default"}) {
        EXPECT_TRUE(engine::Resources::Load<engine::Texture>(std::string("Textures/Swords/4101/") + key)) << key;
    }
    // Runs the new instances for one frame, so that messages logged while they start are counted
    // too.
    world.Step(1);
    EXPECT_EQ(log.Errors(), 0) << log.All();
    EXPECT_EQ(log.Count(engine::LogChannel::Warning), 0) << log.All();
    // The resource path is static, so it is pointed back at the world's own folder.
    engine::Paths::SetResourcesPath(world.Root() / "resources");
}

}  // namespace
}  // namespace gameplay::skins
