#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "src/app/GameHelper.h"
#include "src/app/LevelScene.h"
#include "src/core/GameConst.h"
#include "src/core/MessageDispatcher.h"
#include "src/data/SongData.h"
#include "src/gameplay/Gamer.h"
#include "src/gameplay/rings/MeshCutter.h"
#include "tests/src/core/TestWorld.h"

namespace app {
namespace {

TEST(LevelSceneTest, TheControllerTakesTheLevelsData) {
    core::testing::TestWorld world;
    world.WriteResource("Prefabs/Level/SettingGamer.json",
                        R"({"name": "Trial", "components": [{"type": "Gamer"}]})");
    LevelInitData data;
    data.sceneName = "Universe";
    data.playSong = std::make_shared<data::SongData>();
    data.notes = {"Song_N"};
    data.notes2 = {"Song_E"};
    data.playerSpeed = 30.0f;
    data.prefabDic["Star"] = engine::GameObject::Create("StarTemplate");
    // Kept inactive: an awake controller would start the whole start-up.
    engine::GameObject* holder = engine::GameObject::Create("Level");
    holder->SetActive(false);
    LevelScene* scene = holder->AddComponent<LevelScene>();

    core::GameConst::isSettingScene = true;
    gameplay::Gamer* trial = scene->InitGameScene(data);
    ASSERT_NE(trial, nullptr);
    EXPECT_EQ(trial->GetGameObject().Name().rfind("Trial", 0), 0u) << "the trial's own template";
    EXPECT_FALSE(core::GameConst::isSettingScene) << "cleared once used";
    EXPECT_EQ(trial->mSceneName, "Universe");
    EXPECT_EQ(trial->notes, std::vector<std::string>{"Song_N"});
    EXPECT_EQ(trial->notes2, std::vector<std::string>{"Song_E"});
    EXPECT_EQ(trial->currentSong, data.playSong);
    EXPECT_NE(gameplay::rings::MeshCutter::Instance().SliceRoot(), nullptr) << "the pieces' pool exists";
    engine::DestroyImmediate(&trial->GetGameObject());

    // No normal template yet: a bare controller stands in, with a log line.
    engine::LogCapture log;
    gameplay::Gamer* normal = scene->InitGameScene(data);
    ASSERT_NE(normal, nullptr);
    EXPECT_TRUE(log.Contains("level controller template missing"));
    EXPECT_EQ(normal->currentSong, data.playSong);
}

TEST(LevelSceneTest, FacadeSendsAtOnceWithTheObjectDatum) {
    core::testing::TestWorld world;
    core::MessageDispatcher::ClearListeners();
    bool received = false;
    core::MessageDispatcher::AddListener(
        "FacadeTest",
        [&](core::Message& m) {
            const bool* on = std::any_cast<bool>(&m.Data);
            received = on != nullptr && !*on;
        },
        true);
    GameHelper::SendMessage(std::any(), {}, "FacadeTest", std::any(false));
    EXPECT_TRUE(received) << "delivered inside the call";
    core::MessageDispatcher::ClearListeners();
}

}  // namespace
}  // namespace app
