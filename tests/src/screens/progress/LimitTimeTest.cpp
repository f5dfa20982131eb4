// The limited-time free period's count-down, in its window and in its widget: the text of the time
// left, the end of the period, and closings that leave no refresh behind.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "src/app/GameHelper.h"
#include "src/data/GameState.h"
#include "src/data/SavedValues.h"
#include "src/screens/progress/LimitTimeFreeSongWnd.h"
#include "src/screens/progress/LimitTimeTxtShow.h"
#include "src/screens/progress/ProgressStrings.h"
#include "src/ui/WindowRegistry.h"
#include "tests/src/screens/progress/ProgressWorld.h"

namespace screens {
namespace {

// Checks the formatting of the time left, then the window and the widget that show it. Each test
// sets the period's start through Left, and both displays work out the remaining time from that
// shared start and the current clock. Moving the start while a window is open is therefore enough
// to bring its end near. The widget also depends on the PeriodRunning hook, which decides whether
// it shows itself, and resets locked songs when the period stops.
class LimitTimeTest : public ::testing::Test {
protected:
    // The hook is static, so one left set would switch the widget on in later tests.
    ~LimitTimeTest() override { LimitTimeTxtShow::PeriodRunning = nullptr; }
    // The period started so that `secondsLeft` remain.
    static void Left(double secondsLeft) {
        // Places the start so that start plus length falls secondsLeft from now. If the length
        // were 60 minutes, 600 seconds left would put the start 3000 seconds in the past; a
        // negative value gives a period already over.
        data::GameState::SetDailyLimitTimeFreeSongTime(
            data::Now().AddSeconds(secondsLeft - 60.0 * data::GameState::LimitTimeMinutes()));
    }
    static std::string Sep() { return std::string(str::kLimitTimeSeparator); }
    static std::string Two(const char* digits) {
        const std::string d(digits);
        // Only a single digit gets the fill in front; two digits pass unchanged.
        return d.size() == 1 ? std::string(str::kLimitTimeFill) + d : d;
    }
    static std::string Clock(const char* h, const char* m, const char* s) { return Two(h) + Sep() + Two(m) + Sep() + Two(s); }
    testing::ProgressWorld w;
};

TEST_F(LimitTimeTest, TheTimeLeftIsPaddedHoursMinutesSecondsWithoutDays) {
    struct Case {
        double left;
        std::string text;
    };
    // 3909 is 3600 + 5 * 60 + 9. The half second of 610.5 is cut off, not rounded. Whole days are
    // dropped: 25 hours show as 1 hour, and two days and 59 seconds as 59 seconds.
    for (const Case& c : {Case{3909.0, Clock("1", "5", "9")}, Case{720.0, Clock("0", "12", "0")},
                          Case{610.5, Clock("0", "10", "10")}, Case{25 * 3600.0, Clock("1", "0", "0")},
                          Case{2 * 86400.0 + 59.0, Clock("0", "0", "59")}}) {
        EXPECT_EQ(LimitTimeLeftText(c.left), c.text) << c.left;
    }
    // Ten is the smallest number that needs no fill.
    EXPECT_EQ(LimitTimeTwoDigits(10), "10");
}

TEST_F(LimitTimeTest, TheWindowCountsDownOnceASecondAndClosesAtTheEnd) {
    ASSERT_GT(data::GameState::LimitTimeMinutes(), 0);
    Left(3909.0);
    // Cleared first, so the check below proves that opening the window sets it.
    data::GameState::SetDayAutoPopLimitWnd(false);
    app::GameHelper::OpenWnd<LimitTimeFreeSongWnd>();
    ASSERT_TRUE(LimitTimeFreeSongWnd::Exist());
    LimitTimeFreeSongWnd& wnd = LimitTimeFreeSongWnd::Instance();
    EXPECT_TRUE(data::GameState::DayAutoPopLimitWnd());
    ASSERT_NE(wnd.TimeText(), nullptr);
    w.world.Step(1);
    // A frame has passed since Left, so slightly under 3909 seconds remain, and cutting the
    // fraction shows 8 seconds instead of 9.
    EXPECT_EQ(wnd.TimeText()->GetText(), Clock("1", "5", "8")) << "the first refresh runs at the next update";
    w.Seconds(1.0f);
    EXPECT_EQ(wnd.TimeText()->GetText(), Clock("1", "5", "7"));

    // The open window picks up the moved start at its next refresh; two seconds then run past the
    // 1.5 that are left.
    Left(1.5);
    w.Seconds(2.0f);
    EXPECT_FALSE(LimitTimeFreeSongWnd::Exist());
    EXPECT_FALSE(wnd.HasTimer());
}

TEST_F(LimitTimeTest, EveryCloseRemovesTheTimer) {
    for (const char* way : {"button", "scene change", "over at once"}) {
        const std::string what = way;
        // With -5 the period ended before the window opens, so the window has to close with no
        // action from the test.
        Left(what == "over at once" ? -5.0 : 600.0);
        data::GameState::SetDayAutoPopLimitWnd(false);
        app::GameHelper::OpenWnd<LimitTimeFreeSongWnd>();
        // Taken while the window is there, because the timer is checked after the close.
        LimitTimeFreeSongWnd* wnd = LimitTimeFreeSongWnd::InstanceNoWndObj();
        ASSERT_NE(wnd, nullptr) << what;
        EXPECT_TRUE(data::GameState::DayAutoPopLimitWnd()) << what;
        if (what == "button") {
            auto* button = wnd->Control(std::string(str::kLimitTimeClose))->GetComponent<engine::ui::Button>();
            ASSERT_NE(button, nullptr);
            button->onClick.Invoke();
        }
        if (what == "scene change") ui::WindowRegistry::CloseAll();
        // Longer than the one-second refresh interval, so a timer left behind would have had its
        // turn.
        w.Seconds(2.0f);
        EXPECT_FALSE(LimitTimeFreeSongWnd::Exist()) << what;
        EXPECT_FALSE(wnd->HasTimer()) << what;
    }
}

TEST_F(LimitTimeTest, TheWidgetHidesWhenThePeriodDoesNotRun) {
    engine::GameObject* go = engine::GameObject::Create("LimitTime");
    auto* text = go->AddComponent<engine::ui::Text>();
    text->SetText("untouched");
    auto* widget = go->AddComponent<LimitTimeTxtShow>();
    widget->timeTxt = text;
    // Stars on a song show that a widget which never ran does not trigger the reset.
    w.Song(1)->SetStarNum(3);
    w.world.Step(2);
    EXPECT_FALSE(go->ActiveSelf()) << "the game's switch is off";
    EXPECT_EQ(text->GetText(), "untouched");
    EXPECT_EQ(w.Song(1)->StarNum(), 3) << "no song reset";
}

TEST_F(LimitTimeTest, TheRunningWidgetCountsThenResetsLockedSongsOnceAndHides) {
    // Static so that the lambda can read it without a capture. The separate assignment sets it
    // again if the test is repeated in one process, as a static initializer runs only once.
    static bool running;
    running = true;
    LimitTimeTxtShow::PeriodRunning = [] { return running; };
    Left(3909.0);
    engine::GameObject* go = engine::GameObject::Create("LimitTime");
    go->AddComponent<engine::ui::Button>();
    auto* text = go->AddComponent<engine::ui::Text>();
    auto* widget = go->AddComponent<LimitTimeTxtShow>();
    widget->timeTxt = text;
    // Song 1 is locked (unlock type 1).
    w.Song(1)->SetIsUnLock(0);
    w.Song(1)->SetStarNum(3);
    w.world.Step(1);
    EXPECT_TRUE(go->ActiveSelf());
    EXPECT_EQ(text->GetText(), LimitTimeLeftText(LimitTimeEnd().SecondsSince(data::Now())));
    // Compares only the leading characters, because the seconds have moved on since Left.
    EXPECT_EQ(text->GetText().substr(0, 5), Clock("1", "5", "0").substr(0, 5));
    go->GetComponent<engine::ui::Button>()->onClick.Invoke();
    EXPECT_TRUE(LimitTimeFreeSongWnd::Exist()) << "a touch opens the window";

    // The change from running to stopped triggers the reset. The stars set again afterwards must
    // survive three more frames, so a stopped widget does not repeat it.
    running = false;
    w.world.Step(1);
    EXPECT_FALSE(go->ActiveSelf());
    EXPECT_EQ(w.Song(1)->StarNum(), 0) << "locked songs reset";
    w.Song(1)->SetStarNum(2);
    w.world.Step(3);
    EXPECT_EQ(w.Song(1)->StarNum(), 2) << "only once";
}

}  // namespace
}  // namespace screens
