/*
 * Checks three pieces of skin behaviour on bare objects instead of the table-driven fixture: buffs
 * that alter a player's values, a cloth model copied onto the body pieces, and a sword's choice of
 * texture. Each test creates its TestWorld first, because the objects made afterwards live in it.
 * PlayerManager's single instance links the parts: a test sets its player, combiner or isPlayGame
 * flag before calling the code that depends on them.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/Renderer.h"
#include "src/data/ActorTable.h"
#include "src/gameplay/IPlayer.h"
#include "src/gameplay/rings/CharacterCombine.h"
#include "src/gameplay/skins/PlayerManager.h"
#include "src/gameplay/skins/SkinBuff.h"
#include "src/gameplay/skins/SkinItems.h"
#include "tests/src/core/TestWorld.h"

namespace gameplay::skins {
namespace {

TEST(SkinItemsTest, BuffsChangeTheValuesWhileWornAndAreReplaced) {
    core::testing::TestWorld world;
    auto* player = engine::GameObject::Create("Actor")->AddComponent<gameplay::Player>();
    PlayerManager* manager = PlayerManager::Instance();
    manager->player = player;
    struct Case {
        int addType;
        int addNum;
        int in;
        int out;
        ChangeValueDelegate gameplay::IPlayer::*callback;
    };
    // Types 1 and 4 add: 3 + 2 = 5 and 0 + 1 = 1. Types 2 and 3 take a percentage and drop the
    // fraction: 150 % of 40 is 60, and 50 % of 7 is 3.5, so 3.
    const Case cases[] = {{1, 2, 3, 5, &gameplay::IPlayer::ChangeHpEvent},
                          {2, 150, 40, 60, &gameplay::IPlayer::ChangeScoreEvent},
                          {3, 50, 7, 3, &gameplay::IPlayer::ChangeDiamondsEvent},
                          {4, 1, 0, 1, &gameplay::IPlayer::ChangeCardNumEvent}};
    for (const Case& c : cases) {
        // The buff lives for one pass of the loop: while it exists it is subscribed to the
        // player's event, and its destruction ends that, which the second loop checks.
        SkinBuff buff(*player, c.addType, c.addNum);
        int value = c.in;
        (player->*c.callback).Invoke(value);
        EXPECT_EQ(value, c.out) << c.addType;
    }
    for (const Case& c : cases) EXPECT_FALSE((player->*c.callback).HasSubscribers()) << "unhooked when gone";

    data::ActorData actor;
    actor.AddType = 1;
    actor.AddNum = 2;
    manager->ChangeBuff(actor);
    actor.AddNum = 5;
    manager->ChangeBuff(actor);
    // Starting at 1, the second buff alone gives 1 + 5 = 6; with both in force it would be 8.
    int hp = 1;
    player->ChangeHpEvent.Invoke(hp);
    EXPECT_EQ(hp, 6) << "the new actor buff replaces the old one";
}

TEST(SkinItemsTest, ClothModelFillsTheClothPiecesThenCombinesThem) {
    core::testing::TestWorld world;
    engine::GameObject* actor = engine::GameObject::Create("Actor");
    auto* player = actor->AddComponent<gameplay::Player>();
    auto* piece = engine::GameObject::Create("Body", &actor->GetTransform())->AddComponent<engine::SkinnedMeshRenderer>();
    player->ClothBodyObjs = {piece};
    auto* combine = actor->AddComponent<rings::CharacterCombine>();
    combine->target = actor;
    PlayerManager* manager = PlayerManager::Instance();
    manager->player = player;
    manager->CharacterCombine = combine;

    engine::GameObject* model = engine::GameObject::Create("Cloth");
    auto* source = engine::GameObject::Create("Part", &model->GetTransform())->AddComponent<engine::SkinnedMeshRenderer>();
    auto mesh = engine::Mesh::Create("part");
    // A single triangle, so the combined mesh has exactly three vertices when this one part has
    // gone into it.
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    mesh->SetUv({{0, 0}, {1, 0}, {0, 1}});
    mesh->SetTriangles({0, 1, 2});
    source->SetSharedMesh(mesh);
    auto material = engine::Material::Create("Ring", "cloth");
    source->SetSharedMaterial(material);

    actor->AddComponent<ClothModelChanger>()->ApplyClothModel(model);
    EXPECT_EQ(piece->GetSharedMesh(), mesh);
    ASSERT_TRUE(piece->GetSharedMaterial());
    EXPECT_EQ(piece->GetSharedMaterial()->Name().rfind("cloth", 0), 0u) << "the model's material (combining gives the piece its own copy)";
    // The piece has its mesh and material as soon as the call above returns; the combined mesh is
    // looked for after three frames.
    world.Step(3);
    ASSERT_TRUE(combine->CombinedMesh());
    EXPECT_EQ(combine->CombinedMesh()->VertexCount(), 3);
    EXPECT_FALSE(piece->GetGameObject().ActiveSelf()) << "the pieces hide once combined";
}

TEST(SkinItemsTest, SwordTakesItsColourTextureOnlyInALevel) {
    core::testing::TestWorld world;
    engine::GameObject* obj = engine::GameObject::Create("Sword");
    obj->AddComponent<engine::MeshFilter>();
    auto* renderer = obj->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(engine::Material::Create("Ring", "sword"));
    auto* sword = obj->AddComponent<ISword>();
    sword->renderers = {renderer};
    sword->defaultTexture = engine::Texture::Create(1, 1);
    sword->colorTextures = {engine::Texture::Create(1, 1), engine::Texture::Create(1, 1)};
    PlayerManager::Instance()->isPlayGame = false;
    sword->ChangeColorSprite(1);
    EXPECT_EQ(renderer->GetMaterial()->MainTexture(), sword->defaultTexture);
    PlayerManager::Instance()->isPlayGame = true;
    sword->ChangeColorSprite(1);
    EXPECT_EQ(renderer->GetMaterial()->MainTexture(), sword->colorTextures[1]);
    // The flag sits in the shared PlayerManager instance, so it is put back for the tests that run
    // later.
    PlayerManager::Instance()->isPlayGame = false;
}

}  // namespace
}  // namespace gameplay::skins
