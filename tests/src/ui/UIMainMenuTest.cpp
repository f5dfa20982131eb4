// The main menu from its shipped template: what each tab opens, hides and closes, the repeated
// shop tab, the item-shop action and red point, the challenge marks, the decoration switch.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "src/core/EventNames.h"
#include "src/core/MessageDispatcher.h"
#include "src/data/ChallengeSongTable.h"
#include "src/data/GameState.h"
#include "src/data/SwordTable.h"
#include "src/screens/progress/ChallengeWnd.h"
#include "src/screens/settings/SettingWnd.h"
#include "src/screens/shop/IAPWnd.h"
#include "src/screens/shop/ShopCards.h"
#include "src/screens/shop/ShopWnd.h"
#include "src/screens/songs/SongListWnd.h"
#include "src/ui/UIMainMenu.h"
#include "src/ui/WidgetStrings.h"
#include "tests/src/ui/WidgetWorld.h"

namespace ui {
namespace {

// Flips the menu's toggles in code and reads the results from window singletons, child objects and
// game data. A fixture, and with it the widget world in w, is made for each test. Shown reports on
// a named child of a toggle and State turns a window class into a number, so that expected results
// fit in a table. Frames pass only where a test steps the world, so a check made before a step
// sees what the switch did at once.
class UIMainMenuTest : public ::testing::Test {
protected:
    UIMainMenu& menu() { return w.menu(); }
    // A child that is not found reads as not shown. ActiveSelf is the child's own flag, so hidden
    // parents do not affect the answer.
    bool Shown(engine::ui::Toggle* toggle, std::string_view child) {
        engine::GameObject* go = UIElementBase::Control(child, &toggle->GetGameObject());
        return go != nullptr && go->ActiveSelf();
    }
    testing::WidgetWorld w;
};

// Exist is asked first because the tests also use Instance to get a window that is not there yet;
// asking for the state of an absent window must not bring it in.
template <typename W>
int State() {  // 0 absent, 1 hidden, 2 shown
    return !W::Exist() ? 0 : (W::Instance().Visible() ? 2 : 1);
}

TEST_F(UIMainMenuTest, EachTabOpensItsWindowAndPutsAwayTheOthers) {
    // The rows run in order on one menu, each starting from the windows the row before left. The
    // shop goes from 2 to 1 when the challenge tab takes over, so it is only hidden, while the
    // challenge window goes from 2 to 0, so it is closed.
    struct Case {
        const char* tab;
        engine::ui::Toggle* (UIMainMenu::*toggle)() const;
        MainMenuTab cur;
        int songList, shop, itemShop, challenge, setting;
    };
    const Case cases[] = {
        {"shop", &UIMainMenu::ShopToggle, MainMenuTab::SHOP, 1, 2, 0, 0, 1},
        {"challenge", &UIMainMenu::ChallengeToggle, MainMenuTab::CHALLENGE, 1, 1, 0, 2, 1},
        {"item shop", &UIMainMenu::ItemShopToggle, MainMenuTab::CHALLENGE, 1, 1, 2, 0, 1},
        {"song list", &UIMainMenu::MainToggle, MainMenuTab::MAIN, 2, 1, 0, 0, 1},
    };
    // Song list and settings are opened first, so the 1 both have in the first row means the shop
    // tab hid them.
    screens::SongListWnd::Instance().Open();
    screens::SettingWnd::Instance().Open();
    for (const Case& c : cases) {
        (menu().*c.toggle)()->SetIsOn(true);
        // The item shop row expects CHALLENGE, the tab of the row before: the item shop opens its
        // window without becoming the current tab.
        EXPECT_EQ(menu().CurTab(), c.cur) << c.tab;
        EXPECT_EQ(State<screens::SongListWnd>(), c.songList) << c.tab;
        EXPECT_EQ(State<screens::ShopWnd>(), c.shop) << c.tab;
        EXPECT_EQ(State<screens::IAPWnd>(), c.itemShop) << c.tab;
        EXPECT_EQ(State<screens::ChallengeWnd>(), c.challenge) << c.tab;
        EXPECT_EQ(State<screens::SettingWnd>(), c.setting) << c.tab;
        EXPECT_TRUE(Shown((menu().*c.toggle)(), str::kMenuSelectedLook)) << c.tab;
        EXPECT_FALSE(Shown((menu().*c.toggle)(), str::kMenuUnselectedLook)) << c.tab;
        // The checks above come before this step, so the expected states must hold in the same
        // frame as the switch.
        w.world.Step();
    }
    EXPECT_FALSE(Shown(menu().ShopToggle(), str::kMenuSelectedLook));  // the group switched it off
}

TEST_F(UIMainMenuTest, TheShopTabIgnoresASecondSwitchOn) {
    menu().ShopToggle()->SetIsOn(true);
    ASSERT_TRUE(screens::ShopWnd::Exist());
    // Hidden without the menu's part in it, so that a tab that ran again would be seen by its
    // window coming back.
    screens::ShopWnd::Instance().Hide();
    menu().ShopToggle()->SetIsOn(false);
    menu().ShopToggle()->SetIsOn(true);  // still the current tab: nothing
    EXPECT_FALSE(screens::ShopWnd::Instance().Visible());
    EXPECT_FALSE(Shown(menu().ShopToggle(), str::kMenuSelectedLook));
    // Another tab has to become current before the shop tab counts as a change and runs again.
    menu().MainToggle()->SetIsOn(true);
    menu().ShopToggle()->SetIsOn(true);
    EXPECT_TRUE(screens::ShopWnd::Instance().Visible());
}

TEST_F(UIMainMenuTest, TheItemShopActionRunsOnceAndItsRedPointGoes) {
    engine::GameObject* redPoint = UIElementBase::Control(str::kMenuRedPoint, &menu().ItemShopToggle()->GetGameObject());
    ASSERT_NE(redPoint, nullptr);
    // The starting state depends on how often the game was opened today, so the mark is then
    // forced on and its hiding shows in either case.
    EXPECT_EQ(redPoint->ActiveSelf(), data::GameState::DayOpenGameTimes() == 0);
    redPoint->SetActive(true);
    int runs = 0;
    menu().AddOpenIAPWndAction([&] { ++runs; });
    menu().GotoIAPWnd();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(redPoint->ActiveSelf());
    menu().GotoIAPWnd();  // already on: switched off first, so the tab runs again
    // The action is used up by the first run: the tab's second run leaves the counter at 1
    // although the window is shown.
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(screens::IAPWnd::Instance().Visible());
}

// The shop tab's count mark: hidden with nothing to upgrade, the count once the owned cards upgrade
// a skin, recounted by the menu's check (and by its showing).
TEST_F(UIMainMenuTest, TheShopTabsCountMarkShowsTheSkinsTheCardsUpgrade) {
    engine::GameObject* mark = UIElementBase::Control(str::kMenuShopCardPoint, &menu().ShopToggle()->GetGameObject());
    ASSERT_NE(mark, nullptr);
    auto* point = mark->GetComponent<screens::ShopRedPoint>();
    ASSERT_NE(point, nullptr);
    // The table must be in the world's resources before Reload reads it.
    w.world.WriteResource("Tables/Swords.txt", testing::WidgetWorld::Shipped("Tables/Swords.txt"));
    data::SwordTable::Instance().Reload();
    std::shared_ptr<data::SwordData> sword;  // a locked sword below its top level
    // The first match is kept; the null check on sword makes later matches pass by.
    for (const auto& record : data::SwordTable::Instance().TableData()) {
        if (!sword && !record->IsUnlock() && record->CurrentLv() < record->Lv) sword = record;
    }
    ASSERT_TRUE(sword);
    menu().CheckShopRedPoint();
    w.world.Step(5);
    // Other records may already count, so the test works from this number: if it is 0 the mark
    // must be hidden now, and one more upgrade must give 1.
    const int before = point->Count();
    EXPECT_EQ(mark->ActiveSelf(), before != 0);
    sword->SetIsUnlock(true);
    // Exactly the needed number of cards is enough, which tests the lower edge of the condition.
    sword->SetCurrentCardNum(sword->UpgradeNeedCardNum);
    menu().CheckShopRedPoint();
    w.world.Step(5);
    EXPECT_EQ(point->Count(), before + 1);
    EXPECT_TRUE(mark->ActiveSelf());
    EXPECT_TRUE(point->m_bgImg->Enabled());
    EXPECT_EQ(point->m_txt->GetText(), std::to_string(before + 1));
    // The mark first runs when the menu's object shows, after a count found something: it stays.
    menu().SelfObject()->SetActive(true);
    w.world.Step();
    EXPECT_TRUE(mark->ActiveInHierarchy());
    EXPECT_TRUE(point->m_bgImg->Enabled());
    EXPECT_TRUE(point->m_txt->GetGameObject().ActiveSelf());
    // Taking back both values must bring the count down again, so the mark hides if nothing else
    // can be upgraded.
    sword->SetIsUnlock(false);
    sword->SetCurrentCardNum(0);
    menu().CheckShopRedPoint();
    w.world.Step(5);
    EXPECT_EQ(mark->ActiveSelf(), before != 0);
}

TEST_F(UIMainMenuTest, ChallengeMarksAndTheDecorationSwitch) {
    engine::GameObject* redPoint =
        UIElementBase::Control(str::kMenuChallengeRedPoint, &menu().ChallengeToggle()->GetGameObject());
    redPoint->SetActive(true);
    menu().ChallengeToggle()->SetIsOn(true);
    // The tab is left again before the check, so the red point must stay hidden after the visit
    // and not just during it.
    menu().ChallengeToggle()->SetIsOn(false);
    EXPECT_FALSE(redPoint->ActiveSelf());
    EXPECT_FALSE(data::ChallengeSongTable::Instance().UnlockNewChallengeSong());

    // The season depends on the clock, so the answer is read once and every expectation below is
    // chosen from it.
    const bool ended = data::GameState::HalloweenIsEnd();
    EXPECT_EQ(menu().Decoration()->Name(), ended ? str::kMenuNormalDecoration : str::kMenuHalloweenDecoration);
    EXPECT_EQ(UIElementBase::Control(str::kMenuHalloweenExtra, menu().SelfObject())->ActiveSelf(), !ended);
    core::MessageDispatcher::SendMessage(core::EventNames::HalloweenTimeOut);
    // While the season runs the message changes nothing; after its end it swaps.
    EXPECT_EQ(menu().Decoration()->Name(), ended ? str::kMenuNormalDecoration : str::kMenuHalloweenDecoration);
    EXPECT_TRUE(menu().Decoration()->ActiveSelf());
}

}  // namespace
}  // namespace ui
