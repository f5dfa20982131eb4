/*
 * Checks how a level is set up: the data its controller receives, the environment scene chosen for
 * it, and a message sent through the facade. No full level runs; the scene component sits on an
 * inactive object and its methods are called directly. The environment choice reads shared game
 * state and the sword table, so within that test the order of the settings decides what each check
 * sees.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "src/app/GameHelper.h"
#include "src/app/AppStrings.h"
#include "src/app/LevelScene.h"
#include "src/data/GameState.h"
#include "src/data/SwordTable.h"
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
    // Must come before the component is added, since adding it to an active object would wake it
    // at once.
    holder->SetActive(false);
    LevelScene* scene = holder->AddComponent<LevelScene>();

    // Selects the trial's template for the next call only. That call clears the flag, so the
    // second call below takes the normal path.
    core::GameConst::isSettingScene = true;
    gameplay::Gamer* trial = scene->InitGameScene(data);
    ASSERT_NE(trial, nullptr);
    // Searching from position 0 matches only at the start, so a suffix on the instance's name does
    // no harm.
    EXPECT_EQ(trial->GetGameObject().Name().rfind("Trial", 0), 0u) << "the trial's own template";
    EXPECT_FALSE(core::GameConst::isSettingScene) << "cleared once used";
    EXPECT_EQ(trial->mSceneName, "Universe");
    EXPECT_EQ(trial->notes, std::vector<std::string>{"Song_N"});
    EXPECT_EQ(trial->notes2, std::vector<std::string>{"Song_E"});
    // Compares pointers: the controller holds the very song object that was passed in, not an
    // equal copy.
    EXPECT_EQ(trial->currentSong, data.playSong);
    EXPECT_NE(gameplay::rings::MeshCutter::Instance().SliceRoot(), nullptr) << "the pieces' pool exists";
    // Removed at once and not at the end of a frame, so the trial's controller is gone before the
    // next one is made.
    engine::DestroyImmediate(&trial->GetGameObject());

    // No normal template yet: a bare controller stands in, with a log line.
    engine::LogCapture log;
    gameplay::Gamer* normal = scene->InitGameScene(data);
    ASSERT_NE(normal, nullptr);
    EXPECT_TRUE(log.Contains("level controller template missing"));
    EXPECT_EQ(normal->currentSong, data.playSong);
}

TEST(LevelSceneTest, TheEnvironmentSceneFollowsPreparationsHolidayItemsAndTheGreenSetting) {
    core::testing::TestWorld world;
    using data::GameState;
    for (const int opened : {0, 1, 2}) {
        // Below three openings the choice is fixed to the first regular scene; from three on it is
        // drawn at random.
        GameState::SetPrepareWndOpenTimes(opened);
        EXPECT_EQ(LevelScene::ChooseEnvironmentScene(), str::kEnvSceneRegular1) << opened;
        EXPECT_FALSE(GameState::IsHalloweenScene());
    }
    GameState::SetPrepareWndOpenTimes(3);
    std::set<std::string> seen;
    // With an even chance for each scene, 200 draws miss a given one with odds of (2/3)^200, about
    // 1 in 10^35. Comparing whole sets also catches a scene that should not be drawn.
    for (int i = 0; i < 200; ++i) seen.insert(LevelScene::ChooseEnvironmentScene());
    EXPECT_EQ(seen, (std::set<std::string>{std::string(str::kEnvSceneRegular1), std::string(str::kEnvSceneRegular2),
                                           std::string(str::kEnvSceneRegular3)}));
    // A holiday sword wins over the regular choice; the green setting wins over everything.
    data::SwordTable::Instance().SetSwordId(4118);
    // Confirms that the sword is in use, so a failure below concerns the choice and not the table.
    ASSERT_EQ(data::SwordTable::Instance().SwordId(), 4118);
    EXPECT_EQ(LevelScene::ChooseEnvironmentScene(), str::kEnvSceneHalloween);
    EXPECT_TRUE(GameState::IsHalloweenScene());
    GameState::UseOldHalloweenScene = true;
    EXPECT_EQ(LevelScene::ChooseEnvironmentScene(), str::kEnvSceneOldHalloween);
    GameState::UseOldHalloweenScene = false;
    // The holiday sword is still in use here, which is what shows that the green setting outranks
    // it.
    GameState::SetUseGreenScene(true);
    EXPECT_EQ(LevelScene::ChooseEnvironmentScene(), str::kEnvSceneGreen);
    EXPECT_FALSE(GameState::IsXmasScene());
}

TEST(LevelSceneTest, FacadeSendsAtOnceWithTheObjectDatum) {
    core::testing::TestWorld world;
    // Leaves the listener added below as the only one that can answer.
    core::MessageDispatcher::ClearListeners();
    bool received = false;
    core::MessageDispatcher::AddListener(
        "FacadeTest",
        [&](core::Message& m) {
            // The pointer form of the cast gives null for another type and does not throw. The
            // flag therefore turns true only for a payload that is a bool holding false.
            const bool* on = std::any_cast<bool>(&m.Data);
            received = on != nullptr && !*on;
        },
        true);
    // The first argument is an empty value and the last is the payload, so the listener must be
    // handed the last one. No frame is stepped before the check, so a queued message would fail
    // it.
    GameHelper::SendMessage(std::any(), {}, "FacadeTest", std::any(false));
    EXPECT_TRUE(received) << "delivered inside the call";
    // The listener refers to a local of this test and must be gone before that local is.
    core::MessageDispatcher::ClearListeners();
}

}  // namespace
}  // namespace app
