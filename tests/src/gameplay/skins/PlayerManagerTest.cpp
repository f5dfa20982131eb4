#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "src/gameplay/skins/PlayerManager.h"
#include "tests/src/core/TestWorld.h"

namespace gameplay::skins {
namespace {

TEST(PlayerManagerTest, UnViewPlayerPutsTheModelsBackAMomentLater) {
    core::testing::TestWorld world;
    PlayerManager* manager = PlayerManager::Instance();
    engine::GameObject* home = engine::GameObject::Create("playerParent");
    engine::GameObject* preview = engine::GameObject::Create("preview");
    preview->GetTransform().SetPosition({5, 0, 0});
    engine::GameObject* model = engine::GameObject::Create("model", &preview->GetTransform());
    manager->playerParent = &home->GetTransform();
    manager->m_actorModels = {model};
    manager->ModelTs = &model->GetTransform();

    manager->UnViewPlayer();  // no current character: nothing
    world.Step(10);
    EXPECT_EQ(model->GetTransform().Parent(), &preview->GetTransform());

    manager->player = model->AddComponent<gameplay::Player>();
    manager->UnViewPlayer();
    world.Step(2);
    EXPECT_EQ(model->GetTransform().Parent(), &preview->GetTransform());
    world.Step(3);
    EXPECT_EQ(model->GetTransform().Parent(), &home->GetTransform());
    EXPECT_EQ(model->GetTransform().Position(), engine::Vector3(5, 0, 0));  // world placement kept
    EXPECT_NEAR(model->GetTransform().LocalEulerAngles().z, 90.0f, 1e-3f);
}

}  // namespace
}  // namespace gameplay::skins
