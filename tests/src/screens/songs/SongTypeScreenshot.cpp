// The song categories window from its shipped template under the virtual display, over a small
// song table with favourites and unlocked songs, saved to the build folder
// (screenshots/song-categories.png). Skipped without a display.

#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

#include "engine/scene3d/Screen.h"
#include "engine/store/Paths.h"
#include "engine/store/Prefs.h"
#include "src/data/GameState.h"
#include "src/data/PlayerResources.h"
#include "src/data/SongManager.h"
#include "src/screens/songs/SongTypeWnd.h"
#include "src/ui/UIRoot.h"
#include "src/ui/WindowRegistry.h"
#include "tests/engine/backend/DisplayFixture.h"
#include "tests/src/ui/ScreenshotWorld.h"
#include "tests/support/ShippedResources.h"

namespace screens {
namespace {

// Builds a throwaway resource tree in the temp directory with a seven-song table of its own,
// renders the opened categories window for 40 frames, and checks that one pixel of the saved
// picture is not near black. The global paths must point at that tree before the song table is
// loaded. The screenshot world lives in an inner scope, so it is gone before the preferences are
// closed, the paths are cleared and the directory is deleted.
TEST(SongTypeScreenshotTest, TheCategoriesWindowWithItsPanels) {
    SKIP_WITHOUT_DISPLAY();
    namespace fs = std::filesystem;
    const fs::path temp = fs::temp_directory_path() / ("songtype-shot-" + std::to_string(::getpid()));
    fs::remove_all(temp);
    test_support::LinkShippedResources(temp);
    ui::testing::WriteShotRoot(temp / "resources");
    // Removed rather than overwritten: opening a linked file for writing would empty the file it
    // points to.
    fs::remove(temp / "resources/Tables/SongsOrder.txt");
    {
        // The enclosing block closes the stream, so the whole table is on disk before Reload reads
        // it.
        std::ofstream table(temp / "resources/Tables/SongsOrder.txt");
        table << "x\nSongId\tSortId\tUnlockType\tUnlockNum\tHard\tGenres\tName\tAuthor\tCover\tFile\n";
        const char* names[] = {"Night ride", "Neon steps", "Glass hearts", "Last train", "Slow wave", "Red sky", "Tide"};
        for (int i = 0; i < 7; ++i) {
            // Songs 1, 4 and 7 get UnlockType 0 and the others 1, UnlockNum stays empty, and Hard
            // runs 0, 1, 2, 3, 0, 1, 2.
            table << i + 1 << "\t" << i + 1 << "\t" << (i % 3 == 0 ? 0 : 1) << "\t\t" << i % 4 << "\tPOP\t" << names[i]
                  << "\tThe band\t20001\ta\n";
        }
    }
    engine::Paths::SetResourcesPath(temp / "resources");
    engine::Paths::SetPersistentDataPath(temp / "persistent");
    engine::Prefs::Open(temp / "persistent/prefs.sqlite");
    {
        ui::testing::ScreenshotWorld shot(540, 960);
        ASSERT_TRUE(shot.Valid());
        data::GameState::mAccount = std::make_shared<data::PlayerResources>();
        data::SongManager::Instance().Reload("SongsOrder");
        for (int id : {2, 3, 5, 6}) data::SongManager::Instance().GetItem(id)->SetFevorite(1);
        ui::UIRoot* root = shot.MakeRoot();
        ASSERT_NE(root, nullptr);
        root->ResourceBar().Show();
        SongTypeWnd::Instance().Open();
        for (int i = 0; i < 40; ++i) shot.Engine().Step(1.0f / 60.0f);
        ASSERT_TRUE(SongTypeWnd::Exist());

        const fs::path path = fs::path(GAME_BINARY_DIR) / "screenshots/song-categories.png";
        fs::create_directories(path.parent_path());
        ASSERT_TRUE(shot.Capture(path.string()));
        int w = 0, h = 0, n = 0;
        // The last argument forces three bytes per pixel while n reports the file's own channel
        // count, so the offset below multiplies by 3 and not by n. At 540 by 960 it lands on row
        // 576, column 270.
        stbi_uc* png = stbi_load(path.string().c_str(), &w, &h, &n, 3);
        ASSERT_NE(png, nullptr);
        // The genre panel in the middle of the screen: not the black of an empty frame.
        const stbi_uc* panel = png + (static_cast<std::size_t>(h * 6 / 10) * w + w / 2) * 3;
        EXPECT_GT(panel[0] + panel[1] + panel[2], 60);
        stbi_image_free(png);
        std::printf("song categories: %s\n", path.string().c_str());
        // The windows close while the account and the world they were opened in still exist.
        ui::WindowRegistry::CloseAll();
        data::GameState::mAccount.reset();
    }
    data::SongManager::Instance().Reload();
    engine::Prefs::Close();
    engine::Paths::SetResourcesPath({});
    engine::Paths::SetPersistentDataPath({});
    engine::Screen::Reset();
    fs::remove_all(temp);
}

}  // namespace
}  // namespace screens
