// The character manager: live models from templates, switching actors, the worn skins and the
// buff, the skate poses per actor and board, and the previews.

#include <gtest/gtest.h>

#include "src/gameplay/skins/ISkate.h"
#include "src/gameplay/skins/ISword.h"
#include "src/gameplay/rings/CharacterCombine.h"
#include "tests/src/gameplay/skins/SkinsFixture.h"

namespace gameplay::skins {
namespace {

class PlayerManagerTest : public testing::SkinsFixture {};

// Compares by distance, under a thousandth of a unit, because positions that went through parent
// transforms carry rounding.
bool Near(const engine::Vector3& a, const engine::Vector3& b) { return glm::length(a - b) < 1e-3f; }

TEST_F(PlayerManagerTest, LoadPlayerMakesALiveModelOnceAndDressesIt) {
    PlayerHuman* first = Live(3033);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Id, 3033);
    EXPECT_TRUE(manager->m_actorModels.contains("actor_tala"));
    // A template is turned into the live model and not copied, so a model is in one map or the
    // other.
    EXPECT_FALSE(manager->m_actorTemplates.contains("actor_tala")) << "the template leaves when made live";
    EXPECT_TRUE(manager->playerHandle);
    EXPECT_TRUE(manager->playerRotater);
    EXPECT_TRUE(manager->CharacterCombine);
    EXPECT_EQ(first->SkateParent->ChildCount(), 1) << "the saved skate";
    EXPECT_EQ(first->WeaponParent->ChildCount(), 1) << "the saved sword";
    EXPECT_NE(first->Skate(), nullptr);

    PlayerHuman* second = Live(3001);
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(first->GetGameObject().ActiveSelf()) << "the previous actor is hidden";
    // The count is taken after both actors are live; if switching back loaded the actor again, the
    // number of templates or the returned pointer would differ.
    const auto templates = manager->m_actorTemplates.size();
    EXPECT_EQ(Live(3033), first) << "a switch back reuses the live model";
    EXPECT_EQ(manager->m_actorTemplates.size(), templates);
    EXPECT_TRUE(first->GetGameObject().ActiveSelf());

    test_support::ExpectedErrors log;
    // An id and model name that exist nowhere. The call must log one error and leave the current
    // character in place, not end up with none.
    data::ActorData ghost;
    ghost.Id = 3999;
    ghost.LoadMode = 1;
    manager->LoadPlayer("actor_ghost", ghost, false, false);
    EXPECT_EQ(manager->player.Get(), first) << "no model and no template: the character stays";
    EXPECT_EQ(log.Errors(), 1) << log.All();
}

TEST_F(PlayerManagerTest, SwitchingAndPreviewingActors) {
    PlayerHuman* tala = Live(3033);
    ASSERT_NE(tala, nullptr);
    // An unusual placement, so that it can be recognised on the character that takes over.
    tala->GetTransform().SetPosition({1, 2, 3});
    manager->ChangeHumanModel(3031);
    ASSERT_NE(manager->player.Get(), tala);
    EXPECT_TRUE(Near(manager->player->GetTransform().Position(), {1, 2, 3})) << "the placement is kept";
    EXPECT_EQ(data::GameState::ReviewPlayerId, 3031);
    int hp = 1;
    manager->player->ChangeHpEvent.Invoke(hp);
    EXPECT_EQ(hp, 3) << "the cloth's buff of 2 (the actor grants none)";

    // The second preview of 3031 must return early: the very same object is expected, not an equal
    // new one.
    IPlayer* bo = manager->player.Get();
    manager->ReviewHumanModel(3031, false, false);
    EXPECT_EQ(manager->player.Get(), bo) << "the previewed actor again: nothing";
    manager->ReviewHumanModel(3001, false, false);
    EXPECT_EQ(manager->player->Id, 3001);
    hp = 1;
    manager->player->ChangeHpEvent.Invoke(hp);
    // The buffs add up on the hp passed in: 1 + 2 from the actor + 1 from the cloth = 4.
    EXPECT_EQ(hp, 1 + 2 + 1) << "actor buff 2 and cloth 3101's 1";

    // Unlocks the actor and also makes it the selected one.
    manager->UnlockHuman2(3020);
    EXPECT_EQ(data::GameState::SelectedPlayerId(), 3020);
    EXPECT_TRUE(data::ActorTable::Instance().GetItem(3020)->IsUnlock());
}

TEST_F(PlayerManagerTest, SkatePosesByActorBoardAndView) {
    // One row per actor, board and view. Rotation is in Euler degrees, and scale is the expected x
    // scale of the skate parent.
    struct Case {
        int actor, skate;
        bool riding, inGame;
        engine::Vector3 position, rotation;
        float scale;
    };
    // The standing scales are products: a base per actor, a standing factor (0.78 for 3033, 0.98
    // for 3001, 0.68 for 3031), and in some rows a board factor such as 0.8 for 5115. So 3033
    // standing on 5115 gives 0.201 × 0.78 × 0.8 = 0.1254. Board 5108 under 3031 appears twice
    // because riding it gives 0.21 outside a game and 0.3 in one.
    const Case cases[] = {
        {3033, 5110, false, false, {-0.398f, -0.005f, 0}, {-98.4f, 64.4f, -168}, 0.201f * 0.78f * 0.75f},
        {3033, 5101, true, false, {-0.398f, 0.011f, 0}, {-92, 19, -117.5f}, 0.201f},
        {3033, 5109, false, false, {-0.398f, 0.011f, 0}, {-132, 5, -100}, 0.201f * 0.78f * 0.75f},
        {3033, 5115, false, false, {-0.399f, -0.01f, 0.113f}, {-98.4f, 64.4f, -168}, 0.201f * 0.78f * 0.8f},
        {3033, 5114, false, false, {-0.398f, 0.011f, 0}, {-182.3f, 66, -39.6f}, 0.201f * 0.78f},
        {3001, 5115, false, false, {0.78f, 0.92f, -0.54f}, {-6.594f, -0.583f, 95.8f}, 0.98f * 0.8f},
        {3001, 5102, true, false, {-0.2f, -0.05f, 0.01f}, {-6.594f, -0.583f, -85.67f}, 1.0f},
        {3001, 5109, false, false, {0.85f, -0.05f, 0.01f}, {23, -0.583f, 95.8f}, 0.98f * 0.75f},
        {3001, 5114, false, false, {0.85f, -0.05f, 0.01f}, {22.09f, 89.7f, 206.2f}, 0.98f},
        {3031, 5106, true, false, {0, 0.009f, 0.111f}, {0, 0, 5.5f}, 0.3f},
        {3031, 5108, true, false, {0, 0.011f, 0.131f}, {0, 0, 5.5f}, 0.21f},
        {3031, 5108, true, true, {0, 0.011f, 0.131f}, {0, 0, 5.5f}, 0.3f},
        {3031, 5110, true, false, {0.067f, 0.003f, 0.046f}, {0, 0, 5.5f}, 0.21f},
        {3031, 5109, false, false, {0.03f, 0.018f, 0.258f}, {0, 17, 180}, 0.3f * 0.68f * 0.75f},
        {3031, 5115, false, false, {-0.213f, 0.013f, 0.266f}, {180, 180, 0}, 0.3f * 0.68f * 0.8f},
        {3031, 5114, false, false, {0.03f, 0.018f, 0.258f}, {-80, 150, 180}, 0.3f * 0.68f},
        {3031, 5120, false, false, {0.03f, 0.018f, 0.258f}, {180, 180, 0}, 0.3f * 0.68f},
    };
    for (const Case& c : cases) {
        PlayerHuman* human = Live(c.actor);
        ASSERT_NE(human, nullptr);
        // SetSkateParent is given no board, so the saved id has to be set before it, and the
        // in-game flag as well.
        data::SkateTable::Instance().SetSkateId(c.skate);
        data::GameState::IsInGame = c.inGame;
        manager->SetSkateParent(c.riding, false);
        engine::Transform& P = *human->SkateParent;
        const std::string where = std::to_string(c.actor) + " on " + std::to_string(c.skate) + (c.riding ? " riding" : " standing");
        EXPECT_TRUE(Near(P.LocalPosition(), c.position)) << where;
        // The same rotation can be written with different Euler angles or as a negated quaternion.
        // Turning one sample vector by both and comparing the results avoids a false difference.
        EXPECT_LT(glm::length(P.LocalRotation() * engine::Vector3(1, 2, 3) - engine::QuaternionEuler(c.rotation) * engine::Vector3(1, 2, 3)), 1e-3f) << where;
        EXPECT_NEAR(P.LocalScale().x, c.scale, 1e-4f) << where;
    }
}

TEST_F(PlayerManagerTest, PreviewPlacesTheModelByBoardAndComesBackLater) {
    PlayerHuman* human = Live(3033);
    ASSERT_NE(human, nullptr);
    data::SkateTable::Instance().SetSkateId(5114);
    engine::GameObject* preview = engine::GameObject::Create("Preview");
    // Of the position, x and y are used; z comes out as -5.3, not the 9 passed in. The model's own
    // x offset is 1.45 here and 1.3 in the second call, which also hangs the character under the
    // preview object at scale 1.5.
    manager->ViewPlayer({1, 2, 9}, true, false, nullptr);
    EXPECT_NEAR(human->ModelTs->LocalPosition().x, 1.45f, 1e-4f);
    EXPECT_TRUE(Near(human->GetTransform().Position(), {1, 2, -5.3f}));
    manager->ViewPlayer({1, 2, 9}, true, true, &preview->GetTransform());
    EXPECT_NEAR(human->ModelTs->LocalPosition().x, 1.3f, 1e-4f);
    EXPECT_EQ(human->GetTransform().Parent(), &preview->GetTransform());
    EXPECT_NEAR(human->GetTransform().LocalScale().x, 1.5f, 1e-4f);

    world.Step(2);
    const engine::Quaternion turned = human->ModelTs->LocalRotation();
    world.Step(1);
    // The current rotation times the inverse of the earlier one is the turn made in between. One
    // frame at 30 degrees a second is 0.5 degrees.
    const float degrees = glm::degrees(glm::angle(human->ModelTs->LocalRotation() * glm::inverse(turned)));
    EXPECT_NEAR(degrees, 30.0f / 60.0f, 1e-2f) << "30 degrees a second without a configured speed";

    // The return is delayed by 0.05 s, which is three frames at 60 a second. After two frames
    // (0.033 s) the character still hangs under the preview, and the third brings it back.
    manager->UnViewPlayer();
    world.Step(2);
    EXPECT_EQ(human->GetTransform().Parent(), &preview->GetTransform()) << "0.05 s later, not before";
    world.Step(1);
    EXPECT_EQ(&human->GetTransform().Parent()->GetGameObject(), &PlayerParent::Instance()->GetGameObject());
    EXPECT_TRUE(Near(human->GetTransform().Position(), {0, 1.653f, -4.5f}));
    const engine::Quaternion stopped = human->ModelTs->LocalRotation();
    // The rotation is compared exactly, since even a small leftover turn would mean the turning
    // still runs.
    world.Step(2);
    EXPECT_EQ(human->ModelTs->LocalRotation(), stopped) << "the turning stopped";

    manager->MovePlayer({4, 5, 6});
    // The 6 passed as z is ignored, and the character stands at z = -3.56.
    EXPECT_TRUE(Near(human->GetTransform().Position(), {4, 5, -3.56f})) << "z is not used";
    manager->SetPlayScale(1.2f);
    EXPECT_NEAR(human->GetGameObject().GetTransform().LocalScale().x, 1.2f, 1e-4f);
}

}  // namespace
}  // namespace gameplay::skins

namespace gameplay::skins {
namespace {

class PreloadTest : public testing::SkinsFixture {};

TEST_F(PreloadTest, BuiltInModelsPreloadAndUnknownDownloadsClearTheirFlag) {
    data::GameState::SetSelectedPlayerId(3020);
    data::SwordTable::Instance().SetSwordId(4141);
    const auto downloaded = data::SwordTable::Instance().GetItem(4141);
    // The flag is set to true first, so that the preload clearing it can be seen. The sword cannot
    // be found in the asset store, so a flag saying it is loaded would be false.
    downloaded->SetPlayerModelLoaded(true);
    // The preload is a task spread over frames, so the world must be stepped before its results
    // are checked.
    manager->StartTask(manager->PreloadAllInUseItem());
    world.Step(4);
    EXPECT_TRUE(manager->m_actorTemplates.contains("actor_mika"));
    EXPECT_FALSE(manager->allSwords.contains("sword_4141")) << "the asset store does not know it";
    EXPECT_FALSE(downloaded->PlayerModelLoaded());

    test_support::ExpectedErrors log;
    // One built-in model is taken away. The other actors must still be preloaded, which shows that
    // a failed load does not end the task.
    world.RemoveResource("Prefabs/Characters/actor_rin.json");
    manager->StartTask(manager->PreloadAllNewDownloadedPlayer());
    world.Step(1);
    EXPECT_FALSE(manager->m_actorTemplates.contains("actor_rin"));
    for (const char* model : {"actor_bo", "actor_tala"}) EXPECT_TRUE(manager->m_actorTemplates.contains(model)) << model;
    EXPECT_EQ(log.Errors(), 1) << "a missing built-in model is logged and the preload goes on\n" << log.All();
}

}  // namespace
}  // namespace gameplay::skins
