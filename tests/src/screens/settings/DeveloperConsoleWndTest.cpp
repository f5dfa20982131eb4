/*
 * Drives the developer console through its text boxes and buttons, and checks both what a command
 * changes in saved or running state and whether the console stays shown, hides or closes. Command
 * tests go through Run, which opens the console, types, runs and reports the resulting state; the
 * others work on the controls directly. Their world turns developer mode on and puts it back
 * afterwards. The tests that need the console skip themselves outside developer builds, while the
 * last one turns the mode off and checks that nothing opens.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "SettingsWorld.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "engine/store/Prefs.h"
#include "src/app/GameHelper.h"
#include "src/core/Developer.h"
#include "src/core/GameConst.h"
#include "src/core/GameLog.h"
#include "src/core/GameTuning.h"
#include "src/data/GameState.h"
#include "src/data/PlayerResources.h"
#include "src/data/ShopItemData.h"
#include "src/data/ShopItemManager.h"
#include "src/screens/settings/DeveloperConsoleWnd.h"
#include "src/data/DataStrings.h"
#include "src/data/SongManager.h"
#include "src/screens/settings/SettingsStrings.h"
#include "src/screens/shop/SongDataTableWnd.h"
#include "src/ui/ToastWnd.h"
#include "src/ui/UIResourceBar.h"

namespace screens {
namespace {

using data::GameState;
using testing::SettingsWorld;

// Hidden means that the window still exists but is not visible; Closed means that it is gone.
enum class State { Shown, Hidden, Closed };

// The saved actor (the getter falls back to 3001 while a model is not loaded).
int SavedActor() { return engine::Prefs::GetInt(data::str::kGsSelectedPlayerId, 0); }

State ConsoleState() {
    if (!DeveloperConsoleWnd::Exist()) return State::Closed;
    return DeveloperConsoleWnd::IsVisible() ? State::Shown : State::Hidden;
}

class ConsoleWorld : public SettingsWorld {
public:
    ConsoleWorld() { core::SetDeveloperMode(true); }
    // Developer mode and the log level are process-wide, so both are put back; the
    // logdebug+loginfo case, for one, leaves the level at Info.
    ~ConsoleWorld() {
        core::SetDeveloperMode(false);
        core::GameLog::SetDebugLevel(core::EDebugLevel::Debug);
    }
    DeveloperConsoleWnd& Open() {
        app::GameHelper::OpenWnd<DeveloperConsoleWnd>();
        world.Step(1);
        return DeveloperConsoleWnd::Instance();
    }
    State Run(const std::string& text) {
        DeveloperConsoleWnd& console = Open();
        EXPECT_TRUE(console.commandBox);
        // The expectation above has already recorded the failure; this return just avoids using a
        // null box.
        if (!console.commandBox) return State::Closed;
        console.commandBox->SetText(text);
        console.RunCommand();
        world.Step(1);
        return ConsoleState();
    }
};

TEST(DeveloperConsoleWndTest, CommandTextsOverTheMatchingRules) {
    if (!core::kDeveloperBuild) GTEST_SKIP() << "the console exists only in developer builds";
    struct Case {
        const char* text;
        State after;
        std::function<bool()> effect;
    };
    // audiodelay takes seconds and saves milliseconds, so 0.25 becomes 250 and -0.0305 loses its
    // half and becomes -30. The actor results fit a wrap over three ids from 3001: 4 leaves 1 and
    // gives 3002, -1 becomes 2 and gives 3003. In upper case the word is not removed, so no number
    // is read and 3001 is saved. Taking 20 diamonds from an empty account leaves 0, not -20.
    const Case cases[] = {
        // Equal against contains, and a trailing blank.
        {"autoplay", State::Hidden, [] { return core::GameTuning::Instance()->isCheatInGame(); }},
        {"autoplay ", State::Shown, [] { return !core::GameTuning::Instance()->isCheatInGame(); }},
        {"adddiamond500", State::Hidden, [] { return GameState::mAccount->Gem() == 500; }},
        {" adddiamond -20 ", State::Hidden, [] { return GameState::mAccount->Gem() == 0; }},
        // A rest that is no number ends the press: no change, no hiding.
        {"adddiamond many", State::Shown, [] { return GameState::mAccount->Gem() == 0; }},
        // Two words: both run, in table order (debug, then info).
        {"logdebug+loginfo", State::Hidden,
         [] { return core::GameLog::DebugLevel() == core::EDebugLevel::Info && GameState::DebugLevel() == 2; }},
        // Close-first: closed even when the value then fails; the word is removed as typed.
        {"actor4", State::Closed, [] { return SavedActor() == 3002; }},
        {"actor-1", State::Closed, [] { return SavedActor() == 3003; }},
        {"ACTOR1", State::Closed, [] { return SavedActor() == 3001; }},
        {"audiodelay0.25", State::Closed, [] { return GameState::MusicDelayTime() == 250; }},
        {"audiodelay-0.0305", State::Closed, [] { return GameState::MusicDelayTime() == -30; }},
        {"audiodelay inf", State::Closed, [] { return !engine::Prefs::HasKey(data::str::kGsMusicDelayTime); }},
        // Case: the lower-case tests.
        {"RingArrowOn", State::Closed, [] { return GameState::UseRingArrow(); }},
        {"Bloomon", State::Shown, [] { return !core::GameTuning::Instance()->bloom(); }},
        {"bloompass-9", State::Closed, [] { return core::GameTuning::Instance()->bloomNumOfPass() == 5; }},
        {"bloompass3", State::Closed, [] { return core::GameTuning::Instance()->bloomNumOfPass() == 3; }},
        {"chestkeys9", State::Shown, [] { return GameState::mAccount->ChestKeyNum() == 3; }},
        {"unlocksong1", State::Closed,
         [] {
             auto song = data::SongManager::Instance().GetItem(1);
             return song->IsUnLock() == 1 && song->StarNum() == 3;
         }},
        {"unlocksong999", State::Closed, [] { return ui::ToastWnd::Exist(); }},
        {"tutorial", State::Closed, [] { return GameState::NeedTutorial() == 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        // A new world for each row, so gems, delays or actors saved by one command cannot satisfy
        // the next row's check.
        ConsoleWorld w;
        // Nothing saved reads as 1, so without this the tutorial row would pass even if its
        // command did nothing.
        GameState::SetNeedTutorial(0);
        EXPECT_EQ(w.Run(c.text), c.after);
        EXPECT_TRUE(c.effect());
    }
}

TEST(DeveloperConsoleWndTest, FillCardsGivesEverySkinTheCardsForItsUnlockAndItsTopLevel) {
    if (!core::kDeveloperBuild) GTEST_SKIP();
    ConsoleWorld w;
    EXPECT_EQ(w.Run("fillcards"), State::Closed);
    int checked = 0;
    for (const auto& record : data::ShopItemManager::Instance().GetAllShopItems()) {
        auto item = std::dynamic_pointer_cast<data::ShopItemData>(record);
        ASSERT_NE(item, nullptr);
        // The unlock cost plus one upgrade cost for each level above the first: with 10 to unlock,
        // 5 per upgrade and Lv 3 that is 10 + 5 * 2 = 20 cards.
        EXPECT_EQ(item->CurrentCardNum(), item->UnlockNeedCardNum + item->UpgradeNeedCardNum * (item->Lv - 1));
        ++checked;
    }
    // An empty shop list would skip the loop and pass unnoticed.
    EXPECT_GT(checked, 0);
}

TEST(DeveloperConsoleWndTest, WipeDeletesEverySavedValueAndQuitsBeforeAnythingElse) {
    if (!core::kDeveloperBuild) GTEST_SKIP();
    ConsoleWorld w;
    auto& app = static_cast<engine::DesktopApplication&>(engine::Platform::App());
    const int quits = app.QuitRequests();
    // Gives the wipe something to delete; without it the key would be absent anyway.
    GameState::SetMusicDelayTime(40);
    w.Run("wipeall tutorial");
    EXPECT_FALSE(engine::Prefs::HasKey(data::str::kGsMusicDelayTime));
    EXPECT_EQ(app.QuitRequests(), quits + 1);
    EXPECT_EQ(GameState::NeedTutorial(), 1) << "nothing saved: the default";
    EXPECT_FALSE(engine::Prefs::HasKey(data::str::kGsMusicDelayTime));
}

TEST(DeveloperConsoleWndTest, TheSensitivityBoxSavesNumbersOnlyAndHoldsTheFloor) {
    if (!core::kDeveloperBuild) GTEST_SKIP();
    struct Case {
        const char* text;
        float saved;
    };
    // "2.5" and " +3 " are saved as they read, blanks and sign allowed; -1 and 0.01 are raised to
    // the floor of 0.1. Text that is not a finite number leaves the 1.5 that was there.
    for (const Case c : {Case{"2.5", 2.5f}, Case{" +3 ", 3.0f}, Case{"-1", 0.1f}, Case{"0.01", 0.1f}, Case{"abc", 1.5f},
                         Case{"NaN", 1.5f}, Case{"Infinity", 1.5f}, Case{"-inf", 1.5f}, Case{"", 1.5f}}) {
        SCOPED_TRACE(c.text);
        ConsoleWorld w;
        DeveloperConsoleWnd& console = w.Open();
        ASSERT_TRUE(console.sensitivityBox);
        EXPECT_EQ(console.sensitivityBox->GetText(), "1.5");
        // Setting the text is enough to save it: no submit or close follows.
        console.sensitivityBox->SetText(c.text);
        EXPECT_FLOAT_EQ(core::GameConst::RoateRate(), c.saved);
    }
}

TEST(DeveloperConsoleWndTest, TheStarsButtonAddsThree) {
    if (!core::kDeveloperBuild) GTEST_SKIP();
    ConsoleWorld w;
    DeveloperConsoleWnd& console = w.Open();
    EXPECT_EQ(console.CanvasLayer(), ui::CanvasLayer::Guide);
    SettingsWorld::PressButton(SettingsWorld::Child(console, std::string(str::kConsoleStars)));
    EXPECT_EQ(GameState::mAccount->TotalStar(), 3);
}

TEST(DeveloperConsoleWndTest, TheSongTableButtonOpensTheTableAndClosesTheConsole) {
    if (!core::kDeveloperBuild) GTEST_SKIP();
    ConsoleWorld w;
    DeveloperConsoleWnd& console = w.Open();
    SettingsWorld::PressButton(SettingsWorld::Child(console, std::string(str::kConsoleSongTable)));
    w.world.Step(1);
    EXPECT_TRUE(SongDataTableWnd::Exist());
    EXPECT_EQ(ConsoleState(), State::Closed);
}

// Outside a developer session (always so in a shipped build) no route opens the console.
TEST(DeveloperConsoleWndTest, OutsideADeveloperSessionTheConsoleNeverOpensNorRuns) {
    // A plain SettingsWorld, because ConsoleWorld would turn developer mode on. There is no build
    // check either: this must hold in developer builds and shipped ones alike.
    SettingsWorld w;
    core::SetDeveloperMode(false);
    app::GameHelper::OpenWnd<DeveloperConsoleWnd>();
    EXPECT_FALSE(DeveloperConsoleWnd::IsVisible());
    // Called on the instance directly, so that running a command is tested apart from opening the
    // window.
    DeveloperConsoleWnd::Instance().RunCommand();
    w.world.Step(2);
    EXPECT_EQ(ConsoleState(), State::Closed);
    // The diamond counter's taps: eight quick ones open nothing either.
    for (int i = 0; i < ui::UIResourceBar::kCheatTaps; ++i) {
        w.root->ResourceBar().OnDiamondTap();
        w.world.Step(6);
    }
    EXPECT_EQ(ConsoleState(), State::Closed);
}

}  // namespace
}  // namespace screens
