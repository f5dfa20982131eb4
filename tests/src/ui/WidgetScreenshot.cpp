// Under the virtual display: a window with the resource bar, the main menu and a toast, drawn
// from the shipped templates and written to the build folder.

#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <memory>
#include <string>

#include "engine/anim/Anim.h"
#include "engine/backend/Renderer.h"
#include "engine/backend/Screenshot.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene3d/Scene3D.h"
#include "engine/scene3d/Screen.h"
#include "engine/store/Paths.h"
#include "engine/store/Prefs.h"
#include "engine/ui/UI.h"
#include "src/data/GameState.h"
#include "src/data/PlayerResources.h"
#include "src/screens/shop/ShopWnd.h"
#include "src/ui/ToastWnd.h"
#include "src/ui/UIRoot.h"
#include "src/ui/WindowRegistry.h"
#include "tests/engine/backend/DisplayFixture.h"
#include "tests/src/ui/ScreenshotWorld.h"

namespace ui {
namespace {

// Builds a per-process temporary resource root from the shipped interface files, points the
// engine's global paths and preferences at it, then puts up the bar, menu, shop and toast before
// any frame is stepped, so that all four run together. The captured picture goes to the build
// folder and is read back to check its width and one pixel. The inner block ends the screenshot
// world before the preferences close and the paths are cleared.
constexpr int kWidth = 360, kHeight = 640;

TEST(WidgetScreenshotTest, AWindowWithBarMenuAndToast) {
    SKIP_WITHOUT_DISPLAY();
    // The process id keeps runs at the same time apart. The folder is emptied first because a
    // recursive copy without an overwrite option fails on a file that is already there.
    const std::filesystem::path temp = std::filesystem::temp_directory_path() / ("widgets-shot-" + std::to_string(::getpid()));
    std::filesystem::remove_all(temp);
    std::filesystem::create_directories(temp / "resources/Prefabs/UI");
    std::filesystem::copy(std::filesystem::path(GAME_SOURCE_DIR) / "resources/Prefabs/UI", temp / "resources/Prefabs/UI",
                          std::filesystem::copy_options::recursive);
    // The sprites and fonts the dressed templates name.
    for (const char* folder : {"Sprites/UI", "Sprites/Half/UI", "Fonts"}) {
        std::filesystem::create_directories(temp / "resources" / folder);
        std::filesystem::copy(std::filesystem::path(GAME_SOURCE_DIR) / "resources" / folder, temp / "resources" / folder,
                              std::filesystem::copy_options::recursive);
    }
    testing::WriteShotRoot(temp / "resources");
    engine::Paths::SetResourcesPath(temp / "resources");
    engine::Paths::SetPersistentDataPath(temp / "persistent");
    engine::Prefs::Open(temp / "persistent/prefs.sqlite");
    {
        testing::ScreenshotWorld shot(kWidth, kHeight);
        ASSERT_TRUE(shot.Valid());
        data::GameState::mAccount = std::make_shared<data::PlayerResources>();
        data::GameState::mAccount->SetGem(1250);
        UIRoot* root = shot.MakeRoot();
        ASSERT_NE(root, nullptr);
        root->ResourceBar().Show();
        root->ResourceBar().SetData(std::any(14));
        root->MainMenu().Show();
        screens::ShopWnd::Instance().Open();
        ToastWnd::Show("Not enough diamonds", false);
        // 40 steps of 1/60 second give the windows about 0.67 seconds of engine time before the
        // capture.
        for (int i = 0; i < 40; ++i) shot.Engine().Step(1.0f / 60.0f);

        const std::filesystem::path path = std::filesystem::path(GAME_BINARY_DIR) / "screenshots/widgets.png";
        std::filesystem::create_directories(path.parent_path());
        ASSERT_TRUE(shot.Capture(path.string()));
        int w = 0, h = 0, n = 0;
        // The final 3 asks for three bytes per pixel whatever the file stores, which the offset
        // below relies on; n receives the file's own channel count.
        stbi_uc* png = stbi_load(path.string().c_str(), &w, &h, &n, 3);
        ASSERT_NE(png, nullptr);
        EXPECT_EQ(w, kWidth);
        // The shop's panel fills the middle: not the black of an empty frame.
        const stbi_uc* middle = png + (static_cast<std::size_t>(h / 2) * w + w / 4) * 3;
        // At 360 by 640 the sample is row 320, column 90, so byte (320 * 360 + 90) * 3 = 345870. A
        // black pixel sums to 0 and fails.
        EXPECT_GT(middle[0] + middle[1] + middle[2], 60);
        stbi_image_free(png);
        std::printf("widgets: %s\n", path.string().c_str());

        // The account is a static that would outlive this test, so it is released here, after the
        // windows are closed and while the world still stands.
        WindowRegistry::CloseAll();
        data::GameState::mAccount.reset();
    }
    engine::Prefs::Close();
    engine::Paths::SetResourcesPath({});
    engine::Paths::SetPersistentDataPath({});
    engine::Screen::Reset();
    std::filesystem::remove_all(temp);
}

}  // namespace
}  // namespace ui
