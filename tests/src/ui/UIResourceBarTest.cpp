// The resource bar from its shipped template: counters that rise, drop or stay, the refresh
// message, the flash add button over each window case, the developer tap counter, the drag and
// the landing icons.

#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Tween.h"
#include "engine/ui/Text.h"
#include "src/app/GameHelper.h"
#include "src/core/Developer.h"
#include "src/core/MessageDispatcher.h"
#include "src/data/GameState.h"
#include "src/screens/ingame/ReviveWnd.h"
#include "src/screens/ingame/SettlementWnd.h"
#include "src/screens/progress/LevelUpGetItemWnd.h"
#include "src/screens/progress/StopMusicPopWnd.h"
#include "src/screens/settings/DeveloperConsoleWnd.h"
#include "src/screens/shop/IAPWnd.h"
#include "src/screens/shop/NotEnoughWnd.h"
#include "src/ui/EventTriggerListener.h"
#include "src/ui/ToastWnd.h"
#include "src/ui/UIResourceBar.h"
#include "src/ui/WidgetStrings.h"
#include "tests/src/ui/WidgetWorld.h"

namespace ui {
namespace {

// Drives the resource bar through account values, its own handlers and a simulated click, then
// reads back texts, scales, windows and announcements. The tables run their rows one after another
// on the same bar, so each loop first resets what its checks depend on, such as open windows, the
// message counter or the pause between taps. Time passes only through steps of a sixtieth of a
// second, so frame counts stand for durations. The in-level flag and the developer mode live
// outside the fixture and are put back by the tests that change them.
class UIResourceBarTest : public ::testing::Test {
protected:
    std::string GemText() {
        engine::GameObject* value = UIElementBase::Control(str::kSlotValueText, w.bar().Slot(ResourceBarFlags::Gem)->Root());
        return value->GetComponent<engine::ui::Text>()->GetText();
    }
    // The pop is seen as a scale on the value text, which rests at 1.
    engine::Vector3 GemScale() {
        return UIElementBase::Control(str::kSlotValueText, w.bar().Slot(ResourceBarFlags::Gem)->Root())
            ->GetTransform()
            .LocalScale();
    }
    testing::WidgetWorld w;
};

TEST_F(UIResourceBarTest, CountersPopWhenTheyRiseAndAnnounceChangesFromAPositiveValue) {
    int announced = 0;
    // Kept in a variable because the same handler is passed again to remove the listener at the
    // end.
    const core::MessageHandler counter([&](core::Message&) { ++announced; });
    w.bar().AddValueChangeListener(counter);
    w.bar().AddMessageListener();
    struct Case {
        int gem;
        bool message;
        bool pop;
    };
    // Each row starts from the amount the row before left: 0, 5, 8, 3, 3. A message needs a change
    // from a positive amount and a pop needs a rise, so 5 to 8 gives both and 8 to 3 the message
    // alone.
    const Case cases[] = {
        {5, false, true},   // from 0: pops without a message
        {8, true, true},    // rises
        {3, true, false},   // drops
        {3, false, false},  // unchanged
    };
    for (const Case& c : cases) {
        data::GameState::mAccount->SetGem(c.gem);
        announced = 0;
        // Set to a value other than 0 so that the check below can see the refresh clear the tap
        // count.
        w.bar().cheatNum = 3;
        app::GameHelper::UpdateResourceBar(14);  // any kind refreshes every slot
        EXPECT_EQ(GemText(), std::to_string(c.gem));
        EXPECT_EQ(announced, c.message ? 1 : 0) << c.gem;
        EXPECT_EQ(w.bar().cheatNum, 0);
        w.world.Step(6);  // 0.1 s into a pop
        EXPECT_EQ(GemScale().x > 1.5f, c.pop) << c.gem;
        // Half a second more ends the pop, so the next row starts from a resting scale.
        w.world.Step(30);
        EXPECT_FLOAT_EQ(GemScale().x, 1.0f);
    }
    w.bar().RemoveValueChangeListener(counter);
    // Flashes read 1 when fresh (stored as 0), tickets 0: the bar shows what the account says.
    EXPECT_EQ(w.bar().Slot(ResourceBarFlags::Flash)->LastValue(), 1.0f);
    EXPECT_EQ(w.bar().Slot(ResourceBarFlags::AdTicket)->LastValue(), 0.0f);
}

TEST_F(UIResourceBarTest, TheFlashAddButtonOverEachWindow) {
    struct Case {
        const char* what;
        bool inGame, stopMusic, revive, notEnough, settlement;
        bool countDownRestarted, toast, itemShop;
    };
    // The last three columns are the results: count-down restarted, toast shown, item shop opened.
    // The fourth row differs from the third only in the open notice, and that alone is enough to
    // suppress the toast and the restart.
    const Case cases[] = {
        {"during a level nothing", true, false, false, false, false, false, false, false},
        {"under the stop-music pop-up nothing", false, true, false, false, false, false, false, false},
        {"on a revive window the notice", false, false, true, false, false, true, true, false},
        {"unless the notice is up", false, false, true, true, false, false, false, false},
        {"otherwise the item shop, result closed", false, false, false, false, true, false, false, true},
        {"but not under the notice", false, false, false, true, false, false, false, false},
    };
    for (const Case& c : cases) {
        // The step after closing lets the closed windows' objects go, so that no window of the
        // previous row is left to steer the button.
        WindowRegistry::CloseAll();
        w.world.Step();
        data::GameState::IsInGame = c.inGame;
        if (c.stopMusic) screens::StopMusicPopWnd::Instance().Open();
        if (c.revive) {
            screens::ReviveWnd::Instance().Open();
            w.world.Step(90);  // the view started and counted down to 4 and 3
        }
        if (c.notEnough) screens::NotEnoughWnd::Instance().Open();
        if (c.settlement) screens::SettlementWnd::Instance().Open();
        w.bar().OnFlashAdd();
        if (c.revive) {
            // The notice is a toast: the count-down starts again from 5 after it (shown at its
            // first step, the next frame).
            w.world.Step();
            screens::ReviveWndBaseMono* view = screens::ReviveWnd::Instance().View();
            ASSERT_NE(view, nullptr) << c.what;
            // After 90 frames the count had already fallen below 5, so a 5 here can only come from
            // a restart. In the row with the notice already open it must have gone on counting.
            EXPECT_EQ(view->CountDownText() == "5", c.countDownRestarted) << c.what;
        }
        EXPECT_EQ(ToastWnd::Exist(), c.toast) << c.what;
        EXPECT_EQ(screens::IAPWnd::Exist(), c.itemShop) << c.what;
        if (c.itemShop) {
            // The shop is asked to show the flash offers, and the result window must be gone, not
            // just hidden.
            EXPECT_TRUE(screens::IAPWnd::Instance().showFlashAsked) << c.what;
            EXPECT_FALSE(screens::SettlementWnd::Exist()) << c.what;
        }
        data::GameState::IsInGame = false;
    }
}

TEST_F(UIResourceBarTest, QuickDiamondTapsOpenTheConsoleOnlyInADeveloperSession) {
    struct Case {
        const char* what;
        bool setting;
        int taps;
        int framesBetween;
        bool opens;
        int cheatNum;
    };
    // The rows are built from the bar's own constant, so they follow it if the threshold changes.
    const int n = UIResourceBar::kCheatTaps;
    // With 30 frames between taps the pause is 0.5 s and the count goes on; with 70 it is about
    // 1.17 s and each tap starts again at 1. The tap that reaches n sets the count back to 0 even
    // with the setting off, but opens the console only with the setting on in a developer build.
    const Case cases[] = {
        {"quick taps below the threshold", true, n - 1, 30, false, n - 1},
        {"the tap that passes it", true, n, 30, core::kDeveloperBuild, 0},
        {"a pause restarts the count", true, n, 70, false, 1},
        {"without the setting the gesture only counts", false, n, 30, false, 0},
    };
    for (const Case& c : cases) {
        if (screens::DeveloperConsoleWnd::Exist()) screens::DeveloperConsoleWnd::Instance().Close();
        core::SetDeveloperMode(c.setting);
        // Two seconds without a tap keep the rows apart. The first row leaves n - 1 taps, and
        // without this pause the next row's first tap could complete them.
        w.world.Step(120);
        for (int i = 0; i < c.taps; ++i) {
            w.bar().OnDiamondTap();
            w.world.Step(c.framesBetween);
        }
        EXPECT_EQ(screens::DeveloperConsoleWnd::Exist(), c.opens) << c.what;
        EXPECT_EQ(w.bar().cheatNum, c.cheatNum) << c.what;
    }
    core::SetDeveloperMode(false);
}

TEST_F(UIResourceBarTest, TheHeadOpensTheLevelUpRewardsOutsideALevel) {
    engine::GameObject* head = w.bar().Control(str::kBarHeadImage);
    ASSERT_NE(head, nullptr);
    engine::ui::PointerEventData tap(nullptr);
    // The in-level case comes first because it must open nothing; after the other case the window
    // would already exist.
    for (const bool inGame : {true, false}) {
        data::GameState::IsInGame = inGame;
        // Calls the click callback attached to the head image directly, so no pointer position or
        // ray cast is involved.
        EventTriggerListener::Get(head)->onPointerClick(tap);
        w.world.Step();
        EXPECT_EQ(screens::LevelUpGetItemWnd::Exist(), !inGame) << (inGame ? "in a level" : "outside");
    }
    data::GameState::IsInGame = false;
}

TEST_F(UIResourceBarTest, DragPositionsAndLandingIcons) {
    // The cast is to a reference, so a bar without a RectTransform throws here instead of giving a
    // null pointer.
    auto& rect = dynamic_cast<engine::ui::RectTransform&>(w.bar().SelfObject()->GetTransform());
    const engine::Vector2 start = rect.AnchoredPosition();
    w.bar().OnDragVertical(-40.0f);
    EXPECT_EQ(rect.AnchoredPosition(), start + engine::Vector2(0, -40));
    // The bar remembers two places, the start and the last dragged one. Going back to the start
    // does not forget the drag, so the next call can return to -40.
    w.bar().ResetToOriAnchorPos();
    EXPECT_EQ(rect.AnchoredPosition(), start);
    w.bar().ResetToCurrentAnchorPos();
    EXPECT_EQ(rect.AnchoredPosition(), start + engine::Vector2(0, -40));
    w.bar().ResetToOriAnchorPos();
    w.bar().OnDragVertical(0.0f);  // the start becomes the current place
    w.bar().ResetToCurrentAnchorPos();
    EXPECT_EQ(rect.AnchoredPosition(), start);

    // The landing icons must be found even while the bar is hidden.
    w.bar().Hide();
    ASSERT_NE(w.bar().GetFlashTF(), nullptr);
    EXPECT_EQ(w.bar().GetFlashTF()->GetGameObject().Name(), str::kSlotIcon);
    EXPECT_EQ(w.bar().GetFlashTF()->Parent()->GetGameObject().Name(), str::kBarFlashSlot);
    EXPECT_NE(w.bar().GetDiamondTF(), w.bar().GetAdTicketTF());

    // No refresh is called between this and the check: the star text has to follow the account by
    // itself.
    data::GameState::mAccount->SetTotalStar(17);
    EXPECT_EQ(UIElementBase::Control(str::kBarStarText, w.bar().SelfObject())->GetComponent<engine::ui::Text>()->GetText(),
              "17");
}

}  // namespace
}  // namespace ui
