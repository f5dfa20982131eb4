// The skate changer and the boards: equip, preview and cache rules, the effect in a level, the
// colour changes of the variants and their tint through the registry.

#include <gtest/gtest.h>

#include "src/gameplay/Gamer.h"
#include "src/gameplay/skins/ISkate.h"
#include "src/gameplay/skins/SkateSkinChanger.h"
#include "src/gameplay/skins/SkinStrings.h"
#include "tests/src/gameplay/skins/SkinsFixture.h"

namespace gameplay::skins {
namespace {

// Puts boards on the SkateParent of actor 3031, who is live before a test body starts. The base
// fixture supplies the world, the tables and the board templates.
class SkateSkinTest : public testing::SkinsFixture {
protected:
    // Runs ChangeSkin inside the StartSkinUtil and EndSkinUtil bracket, so a test sees the board
    // after the bracket has closed. `model` is passed on as it is, though the changer takes the
    // model from the record of `id`.
    engine::GameObject* Equip(int id, const std::string& model, ChangeAction action = {}, bool effect = false) {
        SkateSkinChanger& changer = SkateSkinChanger::Instance();
        changer.StartSkinUtil();
        engine::GameObject* go = changer.ChangeSkin(id, "Models/Skates", model, human->SkateParent.Get(), action, effect);
        changer.EndSkinUtil();
        return go;
    }
    static engine::Color TintOf(engine::GameObject* board) {
        return board->GetComponent<ModifyColorObj>()->m_materials[0]->GetColor("_Color");
    }
    // The base must run first, because Live needs the tables and templates it writes. A failed
    // ASSERT here makes gtest skip the test body, so tests can use `human` without a check.
    void SetUp() override {
        SkinsFixture::SetUp();
        human = Live(3031);
        ASSERT_NE(human, nullptr);
    }
    PlayerHuman* human = nullptr;
};

TEST_F(SkateSkinTest, EquipFallsBackToTheDefaultAndIgnoresTheModelArgument) {
    int reported = 0;
    // The row of 5116 has LoadMode 1 and the fixture writes no template for it, so the changer
    // settles on 5101 and passes that id to the callback.
    engine::GameObject* board = Equip(5116, "skate_5116", [&](int id) { reported = id; });
    EXPECT_EQ(reported, 5101) << "a board not downloaded is replaced by the default";
    ASSERT_NE(board, nullptr);
    EXPECT_NE(board->GetComponent<SkateNormal>(), nullptr);
    EXPECT_EQ(human->Skate(), board->GetComponent<ISkate>());
    // Row 5101 has AddNum 101, so 100 becomes 101, and 110 % of that is 111.1, cut to 111. Without
    // the board's buff the result would be 110.
    int score = 100;
    human->ChangeScoreEvent.Invoke(score);
    EXPECT_EQ(score, 111) << "the default board's 101 %, then the sword's 110 %";

    // The template of skate_5110 carries SkateCloud and that of skate_5111 carries SkateFish, so
    // the component found tells which name was loaded.
    board = Equip(5110, "skate_5111");
    ASSERT_NE(board, nullptr);
    EXPECT_NE(board->GetComponent<SkateCloud>(), nullptr) << "the record's model, not the argument";

    SkateSkinChanger& changer = SkateSkinChanger::Instance();
    changer.StartSkinUtil();
    changer.ShowSkin(5111, "Models/Skates", "", human->SkateParent.Get(), false, false);
    EXPECT_EQ(changer.savedChangeId, 5111);
    // Id 0 is passed, yet 5111 is reported: the id comes from the one ShowSkin saved, while the
    // model comes from the argument.
    engine::GameObject* cached = changer.ChangeSkinInCache(0, "Models/Skates", "skate_5109", human->SkateParent.Get(),
                                                          [&](int id) { reported = id; }, false);
    changer.EndSkinUtil();
    EXPECT_EQ(reported, 5111);
    ASSERT_NE(cached, nullptr);
    EXPECT_NE(cached->GetComponent<SkateDuck>(), nullptr) << "the cache call loads the model it is given";
}

TEST_F(SkateSkinTest, TheEffectHidesTheParentOnlyInALevel) {
    Equip(5101, "", {}, true);
    EXPECT_TRUE(human->SkateParent->GetGameObject().ActiveSelf()) << "no level controller: nothing hidden";
    engine::GameObject::Create("Gamer")->AddComponent<Gamer>();
    Equip(5101, "", {}, true);
    EXPECT_FALSE(human->SkateParent->GetGameObject().ActiveSelf());
    // The two steps bracket the delay: the parent is still hidden after 11 frames and visible by
    // the 13th.
    world.Step(11);
    EXPECT_FALSE(human->SkateParent->GetGameObject().ActiveSelf());
    world.Step(2);
    EXPECT_TRUE(human->SkateParent->GetGameObject().ActiveSelf()) << "shown again 0.2 s later";
}

TEST_F(SkateSkinTest, ArrayBoardsColourAtOnceAndTintOnceRegistered) {
    engine::GameObject* cloud = Equip(5110, "");
    ASSERT_NE(cloud, nullptr);
    auto* skate = cloud->GetComponent<SkateCloud>();
    world.Step(1);
    skate->ChangeColor(2);
    EXPECT_EQ(skate->m_renderer->GetSharedMaterial(), Mat("C2"));
    EXPECT_EQ(TintOf(cloud), engine::Color(0, 0, 1, 1)) << "registered: the tint lands in the call";
    // SkateJson gives the board four materials, C0 to C3, so 5 is past the last index, 3.
    skate->ChangeColor(5);
    EXPECT_EQ(skate->m_renderer->GetSharedMaterial(), Mat("C2")) << "outside the array: nothing";

    // A board whose tint target registers two frames later gets its tint then, not before.
    auto* obj = cloud->GetComponent<ModifyColorObj>();
    // With the component disabled, ChangeColor(1) still swaps the material at once, but the tint
    // stays at the blue of index 2 for two frames. The green of index 1 arrives in the frame after
    // the component is enabled again.
    obj->SetEnabled(false);
    skate->ChangeColor(1);
    EXPECT_EQ(skate->m_renderer->GetSharedMaterial(), Mat("C1"));
    world.Step(2);
    EXPECT_EQ(TintOf(cloud), engine::Color(0, 0, 1, 1));
    obj->SetEnabled(true);
    world.Step(1);
    EXPECT_EQ(TintOf(cloud), engine::Color(0, 1, 0, 1));

    engine::GameObject* normal = Equip(5101, "");
    auto* plank = normal->GetComponent<SkateNormal>();
    const engine::Color before = TintOf(normal);
    plank->ChangeDefaultColor();
    EXPECT_EQ(plank->m_renderer->GetSharedMaterial(), Mat("C1")) << "always element 1";
    plank->ChangeColor(3);
    EXPECT_EQ(plank->m_renderer->GetSharedMaterial(), Mat("C3"));
    EXPECT_EQ(TintOf(normal), before) << "the default board never tints";
}

TEST_F(SkateSkinTest, ABoardWithoutARecordIgnoresColourChanges) {
    engine::GameObject* go = engine::GameObject::Create("Loose");
    go->AddComponent<engine::MeshFilter>();
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    // No changer has equipped this bare ISkate, so it has no skate record. The three frames before
    // the check give a delayed colour change time to show itself.
    auto* skate = go->AddComponent<ISkate>();
    skate->m_renderer = renderer;
    const auto material = renderer->GetSharedMaterial();
    skate->ChangeColor(1);
    skate->ChangeDefaultColor();
    world.Step(3);
    EXPECT_EQ(renderer->GetSharedMaterial(), material);
}

TEST_F(SkateSkinTest, VariantPlacementsFollowTheRiderAndTheLevel) {
    PlayerHuman* rin = Live(3001);
    ASSERT_NE(rin, nullptr);
    engine::GameObject* go = engine::GameObject::Create("Halloween");
    // The object stays inactive until m_boardTs is set, so the component does not start up without
    // the transform it has to place.
    go->SetActive(false);
    engine::GameObject* board = engine::GameObject::Create("Board", &go->GetTransform());
    auto* halloween = go->AddComponent<SkateHalloween2024>();
    halloween->m_boardTs = &board->GetTransform();
    go->SetActive(true);
    world.Step(1);
    EXPECT_EQ(board->GetTransform().LocalPosition(), engine::Vector3(-0.01f, -2.05f, 1.52f));
    EXPECT_FLOAT_EQ(board->GetTransform().LocalScale().z, 1.3f);

    engine::GameObject* preview = engine::GameObject::Create(std::string(str::kFishPreviewParentA));
    engine::GameObject* fish = engine::GameObject::Create("Fish", &preview->GetTransform());
    fish->GetTransform().SetLocalScale({2, 2, 2});
    fish->AddComponent<SkateFish>();
    world.Step(2);
    EXPECT_FLOAT_EQ(fish->GetTransform().LocalScale().x, 2.0f) << "a preview parent keeps the authored scale";
    // The parent still bears the preview name, but in a level the fish takes scale 1.3 anyway.
    // Switching it off and on makes the component choose again with the new flag.
    data::GameState::IsInGame = true;
    fish->SetActive(false);
    fish->SetActive(true);
    world.Step(2);
    EXPECT_FLOAT_EQ(fish->GetTransform().LocalScale().x, 1.3f);
}

}  // namespace
}  // namespace gameplay::skins
