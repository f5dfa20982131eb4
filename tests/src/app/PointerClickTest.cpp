// A click in the shipped game, as a player makes it: the start-up scene booted as the executable
// boots it (no event system made by the test), the mouse pressed and released through the
// engine's pointer input (what the window backend feeds) over a shipped button, and the effect
// read back. The tests of single widgets make their own event systems, so they cannot see a
// game that ships without one.

#include <gtest/gtest.h>

#include <string>

#include "engine/content/SceneManager.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/runtime/Runtime.h"
#include "engine/store/Prefs.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "src/app/MainScript.h"
#include "src/core/CommonUtils.h"
#include "src/core/Strings.h"
#include "src/data/GameState.h"
#include "src/data/LanguageManager.h"
#include "src/data/SavedValues.h"
#include "src/screens/songs/SongListWnd.h"
#include "src/ui/UIRoot.h"
#include "src/ui/UiStrings.h"
#include "src/ui/WindowRegistry.h"
#include "tests/src/app/FreshStart.h"
#include "tests/src/core/TestWorld.h"

namespace app {
namespace {

using data::GameState;

class PointerClickTest : public ::testing::Test {
protected:
    PointerClickTest() { app::testing::PrepareFreshStart(world); }
    ~PointerClickTest() override {
        ui::WindowRegistry::CloseAll();
        engine::Runtime::Shutdown();
    }
    // Presses and releases the mouse's button over the middle of `target`, a frame each.
    void ClickOn(engine::GameObject& target) {
        auto* rect = dynamic_cast<engine::ui::RectTransform*>(&target.GetTransform());
        ASSERT_NE(rect, nullptr);
        engine::Vector3 corners[4];
        rect->GetWorldCorners(corners);
        const engine::Vector2 middle((corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f);
        engine::Input::InjectMouse(middle);
        world.Step();
        engine::Input::InjectMouse(middle, 0, true);
        world.Step();
        engine::Input::InjectMouse(middle, 0, false);
        world.Step();
    }

    core::testing::TestWorld world;
};

TEST_F(PointerClickTest, TheLanguageSwitchersNextButtonSwitchesAndSavesTheLanguage) {
    GameState::SetGameDayofYear(core::CommonUtils::GetDayStamp(data::Now().AddDays(-1)));
    ASSERT_NE(engine::SceneManager::LoadScene(std::string(core::str::kStartUpSceneName)), nullptr);
    for (int i = 0; i < 600 && !screens::SongListWnd::Exist(); ++i) world.Step();
    ASSERT_TRUE(screens::SongListWnd::Exist());
    // The one event system lives on the start-up object for the whole run.
    ASSERT_NE(engine::ui::EventSystem::Current(), nullptr);
    EXPECT_EQ(engine::ui::EventSystem::Current(), MainScript::Instance()->m_eventSystem.Get());

    // The switcher is a developer's widget: it shows when the console switches it on.
    ui::UIRoot* root = ui::UIRoot::Existing();
    ASSERT_NE(root, nullptr);
    engine::Transform* guide = root->RootLayer(ui::CanvasLayer::Guide);
    ASSERT_NE(guide, nullptr);
    engine::Transform* switcher = guide->Find("UIQvm");
    ASSERT_NE(switcher, nullptr);
    EXPECT_FALSE(switcher->GetGameObject().ActiveSelf()) << "shown before anyone asked for it";
    switcher->GetGameObject().SetActive(true);
    world.Step();
    engine::Transform* next = switcher->Find(std::string(ui::str::kQvmNext));
    ASSERT_NE(next, nullptr);

    const auto& codes = data::LanguageManager::Instance().SupportedList();
    ASSERT_GE(codes.size(), 2u);
    const std::string before = GameState::Language();
    ClickOn(next->GetGameObject());
    const std::string after = GameState::Language();
    EXPECT_NE(after, before);
    engine::Prefs::Close();
    EXPECT_EQ(GameState::Language(), after) << "the choice was not saved";
}

}  // namespace
}  // namespace app
