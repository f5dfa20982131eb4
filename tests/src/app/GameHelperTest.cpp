/*
 * Exercises the GameHelper facade against a small test world: windows, messages, country codes,
 * scene loads, touch input, expert charts and saved dates. Tests that need prefabs or scenes write
 * them as JSON into the world first, then call the helper and check the engine state behind it.
 * Scene loads finish in later frames, so the world is stepped between a load and its checks. Some
 * values last for a whole run, which is why the fixture resets them before each test.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/content/SceneManager.h"
#include "engine/core/Scene.h"
#include "engine/ui/EventSystem.h"
#include "src/app/GameHelper.h"
#include "src/app/LoadingWnd.h"
#include "src/app/StartUpWndMono.h"
#include "src/core/MessageDispatcher.h"
#include "src/core/Strings.h"
#include "src/data/SongData.h"
#include "tests/src/core/TestWorld.h"

namespace app {
namespace {

class GameHelperTest : public ::testing::Test {
protected:
    // The world is a member, so it is already built when this runs. Without the reset, a value
    // kept for the run, such as the phone's country code, could answer in the next test.
    void SetUp() override { GameHelper::ResetRunState(); }
    core::testing::TestWorld world;
};

TEST_F(GameHelperTest, OpenWndOpensThenCallsBack) {
    world.WriteResource("Prefabs/UI/LoadingWnd.json", R"({"name": "Loading"})");
    bool openWhenCalled = false;
    // The callback records whether the window exists at the moment it runs; called before the
    // window was made, it would leave the flag false.
    GameHelper::OpenWnd<LoadingWnd>([&] { openWhenCalled = LoadingWnd::Exist(); });
    EXPECT_TRUE(openWhenCalled);
    EXPECT_TRUE(LoadingWnd::Instance().Visible());

    // Open again on a hidden window: shown, the same object, the callback once.
    engine::GameObject* object = LoadingWnd::Instance().WndObject();
    // Hiding keeps the window object alive, so the pointer comparison below can tell showing it
    // again from building a second one.
    LoadingWnd::Instance().Hide();
    int calls = 0;
    GameHelper::OpenWnd<LoadingWnd>([&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(LoadingWnd::Instance().WndObject(), object);
    EXPECT_TRUE(LoadingWnd::Instance().Visible());
    // The callback is optional, and opening a window that is already visible must not replace its
    // object either.
    GameHelper::OpenWnd<LoadingWnd>();
    EXPECT_EQ(LoadingWnd::Instance().WndObject(), object);
    LoadingWnd::Instance().Close();
}

TEST_F(GameHelperTest, ResourceBarRefreshCarriesTheKind) {
    std::any data;
    core::MessageDispatcher::AddListener(core::str::kMsgUpdateResourceBar, [&](core::Message& m) { data = m.Data; }, true);
    GameHelper::UpdateResourceBar(14);
    // The holder stays empty until the listener runs, so this proves delivery before the cast
    // reads the value.
    ASSERT_TRUE(data.has_value());
    // The cast throws unless the payload is exactly an int, so a kind sent as another integer type
    // fails here as well.
    EXPECT_EQ(std::any_cast<int>(data), 14);
}

TEST_F(GameHelperTest, CountryCodes) {
    auto device = std::make_unique<engine::DesktopDeviceInfo>();
    // Taken before the move: the platform receives ownership of the same object, so this reference
    // stays good and the test can go on changing the device's answers.
    engine::DesktopDeviceInfo& values = *device;
    engine::Platform::SetDevice(std::move(device));
    values.Values().countryCode = "BR";
    values.Values().simCountryCode = "PT";
    EXPECT_EQ(GameHelper::GetCountryCode(), "BR");
    EXPECT_EQ(GameHelper::GetSimCountryCode(), "PT");
    // The phone code is kept for the run; the SIM code is asked for each time.
    values.Values().countryCode = "AR";
    values.Values().simCountryCode = "";
    EXPECT_EQ(GameHelper::GetCountryCode(), "BR");
    EXPECT_EQ(GameHelper::GetSimCountryCode(), "");
}

TEST_F(GameHelperTest, ScenesLoadAddedWhileStartingUp) {
    world.WriteResource("Scenes/Home.json", R"({"objects": [{"name": "home"}]})");
    world.WriteResource("Scenes/StartUp.json", R"({"objects": [{"name": "startup", "components": [{"type": "StartUpWndMono"}]}]})");
    // Scene files make components by type name: the type must be registered first.
    StartUpWndMono::StaticType();
    engine::SceneManager::LoadScene("StartUp");
    ASSERT_NE(StartUpWndMono::Instance(), nullptr);
    world.WriteResource("Scenes/Game.json", R"({"objects": [{"name": "level"}]})");
    // Loads complete in a later frame; while starting up they go beside the start-up scene (the
    // start-up window loads home so itself), and the level takes the home scene's place.
    EXPECT_FALSE(engine::SceneManager::IsLoaded("Home"));
    world.Step(3);  // its first Start, then the two frames of the load
    EXPECT_TRUE(engine::SceneManager::IsLoaded("Home"));
    EXPECT_TRUE(engine::SceneManager::IsLoaded("StartUp"));
    GameHelper::LoadScene("Game");
    world.Step(2);
    EXPECT_TRUE(engine::SceneManager::IsLoaded("Game"));
    EXPECT_FALSE(engine::SceneManager::IsLoaded("Home"));
    EXPECT_TRUE(engine::SceneManager::IsLoaded("StartUp"));

    // Once the start-up scene is gone, a load replaces every loaded scene.
    engine::SceneManager::UnloadSceneAsync(std::string("StartUp"));
    world.Step(2);
    // With no start-up window left, the next load takes the replacing path and not the one that
    // adds beside it. Everything below depends on this.
    ASSERT_EQ(StartUpWndMono::Instance(), nullptr);
    GameHelper::LoadScene("Home");
    world.Step(2);
    EXPECT_TRUE(engine::SceneManager::IsLoaded("Home"));
    EXPECT_FALSE(engine::SceneManager::IsLoaded("Game"));
    EXPECT_TRUE(GameHelper::SetActiveScene("Home"));
    // A name that belongs to no loaded scene is refused with false; Home passes above because its
    // load has completed.
    EXPECT_FALSE(GameHelper::SetActiveScene("Nowhere"));
}

// The exact numbers are pinned, so any change in how an id is derived from its text shows up here.
TEST_F(GameHelperTest, OwnSongIdsAreNegativeAndStable) {
    EXPECT_EQ(GameHelper::GetDIYSongId("abc"), -440920332);
    EXPECT_EQ(GameHelper::GetDIYSongId(""), -166136262);
}

TEST_F(GameHelperTest, TouchEventsSwitchOffAndBackOn) {
    GameHelper::SetTouchEventEnable(true);  // nothing saved yet: nothing happens
    // Made only after the first call, so that call really had no event system to switch.
    auto* events = engine::GameObject::Create("events")->AddComponent<engine::ui::EventSystem>();
    world.Step();
    // Switching off must come first, because it saves the event system that the later call turns
    // on again. The component is disabled and not destroyed, so the pointer stays usable.
    GameHelper::SetTouchEventEnable(false);
    EXPECT_FALSE(events->Enabled());
    GameHelper::SetTouchEventEnable(true);
    EXPECT_TRUE(events->Enabled());
}

// The choice starts at the chart of the unlocked level and steps down past empty names until one
// is found. With level 3 and only the first chart filled, it passes the third and second and gives
// e1. Level 0 counts as level 1, while 4 and -1 give nothing even with all three charts filled.
TEST_F(GameHelperTest, ExpertNoteFallsBackToLowerLevels) {
    struct Case {
        int expert;
        int level;
        const char* note1;
        const char* note2;
        const char* note3;
        std::optional<std::string> want;
    };
    const Case cases[] = {
        {0, 3, "e1", "e2", "e3", std::nullopt},  // no expert mode
        {-1, 3, "e1", "e2", "e3", std::nullopt},
        {1, 0, "e1", "e2", "e3", "e1"},
        {1, 1, "e1", "e2", "e3", "e1"},
        {1, 1, "", "e2", "e3", std::nullopt},  // never looks upwards
        {1, 2, "e1", "e2", "e3", "e2"},
        {1, 2, "e1", "", "e3", "e1"},
        {1, 3, "e1", "e2", "e3", "e3"},
        {1, 3, "e1", "e2", "", "e2"},
        {1, 3, "e1", "", "", "e1"},
        {1, 3, "", "", "", std::nullopt},
        {1, 4, "e1", "e2", "e3", std::nullopt},
        {1, -1, "e1", "e2", "e3", std::nullopt},  // a level below 0 names nothing
    };
    for (const Case& c : cases) {
        data::SongData song;
        song.SongId = 7;
        song.Expert = c.expert;
        song.NoteExpert = c.note1;
        song.NoteExpert2 = c.note2;
        song.NoteExpert3 = c.note3;
        // Written for every row, so no level from an earlier row can reach this one although all
        // rows share one song id.
        song.SetUnlockExpertLevel(c.level);
        EXPECT_EQ(GameHelper::GetExpertNote(song), c.want)
            << c.expert << " " << c.level << " " << c.note1 << "|" << c.note2 << "|" << c.note3;
    }
}

TEST_F(GameHelperTest, SavedDateTimeReadsBackWhatWasSaved) {
    EXPECT_EQ(GameHelper::GetDateTimeInSettings("test.date"), engine::DateTime::MinValue());
    // A leap day with single-digit hour, minute and second: a format that drops padding, seconds
    // or the 29th would not read back equal.
    const engine::DateTime when(2024, 2, 29, 7, 5, 9);
    GameHelper::SaveDateTimeInSettings("test.date", when);
    EXPECT_EQ(GameHelper::GetDateTimeInSettings("test.date"), when);
    // Writes past the helper under the same key. Text that is no date must read as the minimum
    // value, just like a key never saved, and must not bring back the earlier date.
    engine::Prefs::SetString("test.date", "no date");
    EXPECT_EQ(GameHelper::GetDateTimeInSettings("test.date"), engine::DateTime::MinValue());
}

}  // namespace
}  // namespace app
