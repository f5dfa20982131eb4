// The song list window from its shipped template under the virtual display, filled with a small
// song table of every lock kind and saved to the build folder (screenshots/song-list.png); and the
// song list of a later day's start of the shipped game, where the rider stands on the stage
// (screenshots/song-list-rider.png). Skipped without a display.

#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <algorithm>
#include <cstdlib>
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
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "engine/content/SceneManager.h"
#include "src/core/CommonUtils.h"
#include "src/core/Strings.h"
#include "src/data/GameState.h"
#include "src/data/LanguageManager.h"
#include "src/data/SavedValues.h"
#include "src/gameplay/skins/PlayerManager.h"
#include "src/data/PlayerResources.h"
#include "src/data/SongManager.h"
#include "src/screens/songs/SongListWnd.h"
#include "src/ui/UIRoot.h"
#include "src/ui/WindowRegistry.h"
#include "tests/engine/backend/DisplayFixture.h"
#include "tests/src/app/WindowFixture.h"
#include "tests/src/ui/ScreenshotWorld.h"
#include "tests/support/ShippedResources.h"

namespace ui {
namespace {

constexpr int kWidth = 540, kHeight = 960;

TEST(SongListScreenshotTest, TheSongListFilledOverTheInterfaceRoot) {
    SKIP_WITHOUT_DISPLAY();
    namespace fs = std::filesystem;
    const fs::path temp = fs::temp_directory_path() / ("songlist-shot-" + std::to_string(::getpid()));
    fs::remove_all(temp);
    test_support::LinkShippedResources(temp);
    {
        testing::WriteShotRoot(temp / "resources");
        fs::remove(temp / "resources/Tables/SongsOrder.txt");
        std::ofstream table(temp / "resources/Tables/SongsOrder.txt");
        table << "x\nSongId\tSortId\tUnlockType\tUnlockNum\tHard\tName\tAuthor\tCover\tFile\n";
        const char* rows[] = {"1\t1\t0\t\t0\tNight ride\tThe band", "2\t2\t1\t\t1\tNeon steps\tOrbit",
                              "3\t3\t2\t30\t2\tGlass hearts\tMira", "4\t4\t0\t\t3\tLast train\tNorth",
                              "5\t5\t1\t\t0\tSlow wave\tDune"};
        for (const char* row : rows) table << row << "\t20001\ta\n";
    }
    engine::Paths::SetResourcesPath(temp / "resources");
    engine::Paths::SetPersistentDataPath(temp / "persistent");
    engine::Prefs::Open(temp / "persistent/prefs.sqlite");
    {
        testing::ScreenshotWorld shot(kWidth, kHeight);
        ASSERT_TRUE(shot.Valid());
        data::GameState::mAccount = std::make_shared<data::PlayerResources>();
        data::GameState::mAccount->SetGem(120);
        data::SongManager::Instance().Reload("SongsOrder");
        data::LanguageManager::Instance().Initialize(data::LanguageManager::Instance().TableName(), "English");
        UIRoot* root = shot.MakeRoot();
        ASSERT_NE(root, nullptr);
        root->ResourceBar().Show();
        root->ResourceBar().SetData(std::any(14));
        root->MainMenu().Show();
        screens::SongListWnd::Instance().Open();
        for (int i = 0; i < 40; ++i) shot.Engine().Step(1.0f / 60.0f);
        ASSERT_TRUE(screens::SongListWnd::Exist());
        ASSERT_NE(screens::SongListWnd::Instance().SongList(), nullptr);
        EXPECT_EQ(screens::SongListWnd::Instance().SongList()->Data()->Count(), 5);

        // The resource bar over the window's top panel leaves the header's title clear.
        engine::Transform* title = screens::SongListWnd::Instance().WndObject()->GetTransform().Find("TopPanel/HeaderTop/Title");
        engine::Transform* bar = root->ResourceBar().SelfObject()->GetTransform().Find("Bg");
        ASSERT_NE(title, nullptr);
        ASSERT_NE(bar, nullptr);
        engine::Vector3 t[4], b[4];
        static_cast<engine::ui::RectTransform*>(title)->GetWorldCorners(t);
        static_cast<engine::ui::RectTransform*>(bar)->GetWorldCorners(b);
        EXPECT_LE(t[2].y, b[0].y) << "the title's top reaches into the resource bar";

        const fs::path path = fs::path(GAME_BINARY_DIR) / "screenshots/song-list.png";
        fs::create_directories(path.parent_path());
        ASSERT_TRUE(shot.Capture(path.string()));
        int w = 0, h = 0, n = 0;
        stbi_uc* png = stbi_load(path.string().c_str(), &w, &h, &n, 3);
        ASSERT_NE(png, nullptr);
        EXPECT_EQ(w, kWidth);
        // A card of the list in the lower half: not the black of an empty frame.
        const stbi_uc* card = png + (static_cast<std::size_t>(h * 6 / 10) * w + w / 2) * 3;
        EXPECT_GT(card[0] + card[1] + card[2], 60);
        stbi_image_free(png);
        std::printf("song list: %s\n", path.string().c_str());

        WindowRegistry::CloseAll();
        data::GameState::mAccount.reset();
    }
    data::SongManager::Instance().Reload();
    engine::Prefs::Close();
    engine::Paths::SetResourcesPath({});
    engine::Paths::SetPersistentDataPath({});
    engine::Screen::Reset();
    fs::remove_all(temp);
}

class LaterDaySongList : public app::testing::WindowFixture {};

TEST_F(LaterDaySongList, TheRiderStandsUprightOnTheStage) {
    using app::testing::Frame;
    // The saved day is yesterday's: the home scene opens the song list, not the first level.
    data::GameState::SetGameDayofYear(core::CommonUtils::GetDayStamp(data::Now().AddDays(-1)));
    ASSERT_NE(engine::SceneManager::LoadScene(std::string(core::str::kStartUpSceneName)), nullptr);
    ASSERT_GT(StepUntil([] { return screens::SongListWnd::Exist(); }, 1200), 0);
    screens::SongListWnd& list = screens::SongListWnd::Instance();
    engine::ui::RectTransform* area = list.CharacterArea();
    ASSERT_NE(area, nullptr);
    ASSERT_NE(list.View(), nullptr);
    engine::GameObject* stage = list.View()->m_stageInHallSceneGo.Get();
    ASSERT_NE(stage, nullptr);
    auto* manager = gameplay::skins::PlayerManager::Instance();
    ASSERT_NE(manager, nullptr);
    ASSERT_GT(StepUntil([&] { return manager->player && manager->player->GetTransform().Parent() == area; }, 600), 0);
    // The loading window of the start has gone.
    Step(90);

    const Frame with = Capture("song-list-rider");
    manager->player->GetGameObject().SetActive(false);
    const Frame without = Capture("song-list-rider-bare", 0.0f);
    manager->player->GetGameObject().SetActive(true);
    ASSERT_FALSE(with.rgb.empty() || without.rgb.empty());
    // The rider's pixels: those its hiding changes.
    int x0 = kWidth, y0 = kHeight, x1 = -1, y1 = -1, count = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const engine::Color32 a = with.At(x, y), b = without.At(x, y);
            if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) <= 30) continue;
            ++count;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
    }
    ASSERT_GT(count, 200) << "the rider is not drawn";
    const app::testing::PixelRect inArea = app::testing::PixelRectOf(area->GetGameObject(), kHeight);
    const app::testing::PixelRect onStage = app::testing::PixelRectOf(*stage, kHeight);
    SCOPED_TRACE(::testing::Message() << "rider " << x0 << "," << y0 << " " << x1 << "," << y1 << "; stage " << onStage.x0
                                      << "," << onStage.y0 << " " << onStage.x1 << "," << onStage.y1);
    // Whole, inside the character area, not cut by an edge.
    EXPECT_TRUE(x0 > inArea.x0 && x1 < inArea.x1 && y0 > inArea.y0 && y1 < inArea.y1);
    // Upright: far taller than wide (lying down it would be the other way round).
    EXPECT_GT(y1 - y0, 2 * (x1 - x0));
    // On the stage: above its middle, with the feet on it.
    const int middle = (x0 + x1) / 2;
    EXPECT_TRUE(middle > onStage.x0 && middle < onStage.x1);
    EXPECT_TRUE(y1 >= onStage.y0 && y1 <= onStage.y1);
    // About as large as the layout means it: most of the stage's width in height.
    EXPECT_GT(y1 - y0, (onStage.x1 - onStage.x0) / 2);
}

}  // namespace
}  // namespace ui
