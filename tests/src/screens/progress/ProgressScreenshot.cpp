// The challenge window and the level-up reward window from their shipped templates under the
// virtual display, saved to the build folder (screenshots/challenge.png, screenshots/level-up.png).
// Skipped without a display.

#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>

#include "engine/scene3d/Screen.h"
#include "engine/store/Paths.h"
#include "engine/store/Prefs.h"
#include "src/data/GameState.h"
#include "src/data/LanguageManager.h"
#include "src/data/PlayerLevelTable.h"
#include "src/data/PlayerResources.h"
#include "src/screens/progress/ChallengeWnd.h"
#include "src/screens/progress/LevelUpGetItemWnd.h"
#include "src/ui/UIRoot.h"
#include "src/ui/WindowRegistry.h"
#include "tests/engine/backend/DisplayFixture.h"
#include "tests/src/ui/ScreenshotWorld.h"
#include "tests/support/ShippedResources.h"

namespace screens {
namespace {

// Renders a window off the shipped resources, saves the frame as a PNG and reads it back to see
// that something was drawn. Shoot does the whole run: it builds a temporary resource folder,
// points the engine's paths and preferences at it, creates the display world, calls the given
// function to open the window, and clears everything away again. The two tests differ only in the
// player data they set and the window they open.
constexpr int kWidth = 540, kHeight = 960;

// Opens a window with `open` over the shipped resources and the interface root, steps a second
// and saves the frame; the frame's middle line must not be all the black of an empty frame.
void Shoot(const std::string& name, const std::function<void()>& open) {
    namespace fs = std::filesystem;
    // The process id keeps test processes running side by side out of each other's folders;
    // remove_all clears what an earlier process with the same id may have left.
    const fs::path temp = fs::temp_directory_path() / ("progress-shot-" + std::to_string(::getpid()));
    fs::remove_all(temp);
    test_support::LinkShippedResources(temp);
    ui::testing::WriteShotRoot(temp / "resources");
    // The paths are set before the preferences open and the world starts, so both work in the
    // temporary folder.
    engine::Paths::SetResourcesPath(temp / "resources");
    engine::Paths::SetPersistentDataPath(temp / "persistent");
    engine::Prefs::Open(temp / "persistent/prefs.sqlite");
    {
        // Lives in a scope of its own, so it is destroyed before the preferences close and the
        // paths are reset.
        ui::testing::ScreenshotWorld shot(kWidth, kHeight);
        ASSERT_TRUE(shot.Valid());
        data::GameState::mAccount = std::make_shared<data::PlayerResources>();
        data::LanguageManager::Instance().Initialize(data::LanguageManager::Instance().TableName(), "English");
        ASSERT_NE(shot.MakeRoot(), nullptr);
        // Called only now because the callers write to the account and need the interface root.
        open();
        // 90 frames of 1/60 s are 1.5 s of game time, which lets the window's opening play out
        // before the capture.
        for (int i = 0; i < 90; ++i) shot.Engine().Step(1.0f / 60.0f);
        const fs::path path = fs::path(GAME_BINARY_DIR) / ("screenshots/" + name + ".png");
        fs::create_directories(path.parent_path());
        ASSERT_TRUE(shot.Capture(path.string()));
        int w = 0, h = 0, n = 0;
        // The last argument asks for three channels whatever the file holds, so the step of 3
        // below is right; n receives the file's own channel count and is not used.
        stbi_uc* png = stbi_load(path.string().c_str(), &w, &h, &n, 3);
        ASSERT_NE(png, nullptr);
        int brightest = 0;
        for (int x = 0; x < w; ++x) {
            // For a 540 by 960 image this walks row 480, starting at byte 480 * 540 * 3. The cast
            // makes the product size_t.
            const stbi_uc* p = png + (static_cast<std::size_t>(h / 2) * w + x) * 3;
            brightest = std::max(brightest, p[0] + p[1] + p[2]);
        }
        // The sum of the three channels runs from 0 to 765. A grey of 40 gives 120 and still
        // fails, 41 gives 123 and passes.
        EXPECT_GT(brightest, 120);
        stbi_image_free(png);
        std::printf("%s: %s\n", name.c_str(), path.string().c_str());
        // The windows close while the account they may read still exists.
        ui::WindowRegistry::CloseAll();
        data::GameState::mAccount.reset();
    }
    // Closed before the folder holding its database file is deleted.
    engine::Prefs::Close();
    engine::Paths::SetResourcesPath({});
    engine::Paths::SetPersistentDataPath({});
    engine::Screen::Reset();
    fs::remove_all(temp);
}

TEST(ProgressScreenshotTest, TheChallengeListPositionedAtThePlayersStars) {
    SKIP_WITHOUT_DISPLAY();
    Shoot("challenge", [] {
        // The stars are set before the window opens, since the list takes its position from them.
        data::GameState::mAccount->SetTotalStar(25);
        data::GameState::SetOpenChallengeWndTimes(1);
        ChallengeWnd::Instance().Open();
    });
}

TEST(ProgressScreenshotTest, TheLevelUpRewardWindow) {
    SKIP_WITHOUT_DISPLAY();
    Shoot("level-up", [] {
        data::PlayerLevelTable::Instance().SetPlayerLevel(7);
        data::GameState::mAccount->SetTotalStar(25);
        LevelUpGetItemWnd::Instance().Open();
    });
}

}  // namespace
}  // namespace screens
