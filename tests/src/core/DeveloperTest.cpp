// The developer setting: on only in a developer build (GAME_DEVELOPER_BUILD) whose saved setting
// is on. The suite runs in both kinds of build (the test build and CI's Release build), so each
// expectation depends on the constant the build compiled in.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "src/core/Developer.h"
#include "src/core/GameTuning.h"
#include "src/core/Strings.h"
#include "tests/src/core/TestWorld.h"

namespace core {
namespace {

TEST(DeveloperTest, DeveloperPathsOpenOnlyInADeveloperBuildWithTheSetting) {
    testing::TestWorld world;
    GameTuning* tuning = GameTuning::Instance();
    ASSERT_NE(tuning, nullptr);

    // A saved cheat flag alone opens nothing.
    tuning->SetisCheatInGame(true);
    EXPECT_FALSE(DeveloperMode());
    EXPECT_FALSE(tuning->isCheatInGame());

    // A saved developer setting (an edited settings file, or one from a developer build) counts
    // only in a developer build.
    engine::Prefs::SetInt(str::kKeyDeveloperMode, 1);
    EXPECT_EQ(DeveloperMode(), kDeveloperBuild);
    EXPECT_EQ(tuning->isCheatInGame(), kDeveloperBuild);

    EXPECT_TRUE(SetDeveloperMode(false));
    EXPECT_FALSE(DeveloperMode());
    EXPECT_FALSE(tuning->isCheatInGame());

    // Switching it on: saved in a developer build, refused with a warning in a shipped one.
    engine::LogCapture log;
    EXPECT_EQ(SetDeveloperMode(true), kDeveloperBuild);
    EXPECT_EQ(log.Contains(engine::LogChannel::Warning, "[developer]"), !kDeveloperBuild);
    EXPECT_EQ(engine::Prefs::GetInt(str::kKeyDeveloperMode, 0), kDeveloperBuild ? 1 : 0);
    engine::Prefs::Close();
    engine::Prefs::Open(world.Root() / "persistent/prefs.sqlite");
    EXPECT_EQ(DeveloperMode(), kDeveloperBuild);
    EXPECT_EQ(tuning->isCheatInGame(), kDeveloperBuild);
}

}  // namespace
}  // namespace core
