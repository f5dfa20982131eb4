/*
 * Checks the constants and settings the game reads: the version file name, the GameTuning
 * properties kept in Prefs, and the GameConst values that follow the screen, the chosen actor and
 * the device level. Each test gets its own TestWorld, and within a test later expectations build
 * on settings written by earlier lines, so the order of the steps matters.
 */
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>

#include "engine/platform/Platform.h"
#include "engine/scene3d/Screen.h"
#include "engine/store/Prefs.h"
#include "src/core/AppConst.h"
#include "src/core/GameConst.h"
#include "src/core/GameTuning.h"
#include "src/core/Strings.h"
#include "src/data/GameState.h"
#include "tests/src/core/TestWorld.h"

namespace core {
namespace {

class ConstantsTest : public ::testing::Test {
protected:
    testing::TestWorld world;
};

// The loader asks for the version list by this name: it must be the one the game ships.
TEST_F(ConstantsTest, TheVersionFileNamedIsTheOneShipped) {
    EXPECT_EQ(AppConst::FILE_VERSION(), "version_1.0.0.txt");
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(GAME_SOURCE_DIR) / "resources" / AppConst::FILE_VERSION()));
}

TEST_F(ConstantsTest, TuningSavesItsProperties) {
    GameTuning* tuning = GameTuning::Instance();
    EXPECT_EQ(tuning->bloomNumOfPass(), 3);
    EXPECT_EQ(tuning->FPSMin(), 58);
    EXPECT_EQ(tuning->ColorRingParticleEmissionRateOverTime(), 45);
    const std::pair<int, int> bloomCases[] = {{-7, 5}, {2, 2}, {-2, 2}, {9, 5}, {INT_MIN, 5}};
    // The sign is dropped and the result capped at 5: -2 reads 2, while -7 and 9 read 5. INT_MIN
    // has no positive counterpart in an int, so plain negation would overflow; it must read 5 too.
    for (const auto& [written, read] : bloomCases) {
        tuning->SetbloomNumOfPass(written);
        EXPECT_EQ(tuning->bloomNumOfPass(), read) << written;
    }
    // Kept in the saved settings (a fresh store reads it), and the field the interface shows follows.
    tuning->SetFPSMin(50);
    engine::Prefs::Close();
    EXPECT_EQ(tuning->FPSMin(), 50);
    EXPECT_EQ(tuning->fpsMin, 50);

    // A flag is true only for an exact 1.
    EXPECT_FALSE(tuning->bloom());
    engine::Prefs::SetInt(str::kKeyBloom, 2);
    EXPECT_FALSE(tuning->bloom());
    tuning->Setbloom(true);
    EXPECT_TRUE(tuning->bloom());
    EXPECT_EQ(engine::Prefs::GetInt(str::kKeyBloom), 1);
}

TEST_F(ConstantsTest, PropertiesFollowSettingsDeviceAndActor) {
    EXPECT_EQ(GameConst::GameSpeed(), 25.0f);
    // The rate follows the screen's shape: 1080 / 1920 = 0.5625 gives 1.5, and the wider 1536 /
    // 2048 = 0.75 gives 3.
    engine::Screen::SetResolution(1080, 1920);
    EXPECT_EQ(GameConst::RoateRate(), 1.5f);
    engine::Screen::SetResolution(1536, 2048);
    EXPECT_EQ(GameConst::RoateRate(), 3.0f);
    // The screen stays at 1536 x 2048, so reading 2 shows that a set rate wins over the derived
    // one.
    GameConst::SetRoateRate(2.0f);
    EXPECT_EQ(GameConst::RoateRate(), 2.0f);

    const std::pair<int, std::string_view> clothCases[] = {
        {3020, str::kClothFolderModel}, {3001, str::kClothFolderMaterial}, {3005, {}}};
    for (const auto& [actor, folder] : clothCases) {
        data::GameState::ReviewPlayerId = actor;
        EXPECT_EQ(GameConst::ClothFolderName(), folder) << actor;
    }
    // The id is shared by the whole process and would carry over into later tests.
    data::GameState::ReviewPlayerId = 0;

    const std::pair<int, int> frameCases[] = {{1, 30}, {2, 30}, {3, 60}, {5, 60}};
    for (const auto& [level, rate] : frameCases) {
        engine::Prefs::SetInt(str::kKeyDeviceLevel, level);
        EXPECT_EQ(GameConst::Frame_Setting(), rate) << level;
    }
}

}  // namespace
}  // namespace core
