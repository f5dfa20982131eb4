// The message box in front of the rewarded interstitial: every way out, which caller actions ran
// and whether the advert was asked for; the count-down on game time.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "src/app/GameHelper.h"
#include "src/screens/progress/MessageBoxWnd.h"
#include "src/screens/progress/ProgressStrings.h"
#include "src/ui/WindowRegistry.h"
#include "tests/src/screens/progress/ProgressWorld.h"

namespace screens {
namespace {

// Opens the box with counting actions, lets game time pass or taps a control, and compares the
// counters, the advert requests and the tracked events. Confirming, by tap or by the count
// reaching its end, runs the confirm actions and asks for the advert. The close button runs the
// close actions and tracks an event instead, while closing through the registry does neither. The
// test world counts advert requests and keeps the tracked events across openings.
class MessageBoxWndTest : public ::testing::Test {
protected:
    // Opens the box as the revive windows do: texts and one action of each kind (or none).
    MessageBoxWnd* Open(bool withActions = true) {
        // The title and the actions are set inside the opening callback, so they are in place
        // before the count starts to run. Without actions the box keeps what it has by default.
        app::GameHelper::OpenWnd<MessageBoxWnd>([this, withActions] {
            MessageBoxWnd& box = MessageBoxWnd::Instance();
            if (!withActions) return;
            if (box.TitleTxt() != nullptr) box.TitleTxt()->SetText("Title");
            box.ConfirmAction += [this] { ++confirms; };
            box.ClickCloseAction += [this] { ++closes; };
        });
        // Null when the box did not stay open, so callers check before using it.
        return MessageBoxWnd::Exist() ? &MessageBoxWnd::Instance() : nullptr;
    }
    std::string Shown() const {
        MessageBoxWnd* box = MessageBoxWnd::InstanceNoWndObj();
        // Gives an empty string when there is no box or no text, so a missing box fails a
        // comparison instead of crashing.
        return box != nullptr && box->CountdownTxt() != nullptr ? box->CountdownTxt()->GetText() : std::string();
    }
    testing::ProgressWorld w;
    int confirms = 0, closes = 0;
};

TEST_F(MessageBoxWndTest, TheCountDownShowsWholeSecondsThenConfirms) {
    MessageBoxWnd* box = Open();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->CanvasLayer(), ui::CanvasLayer::MessageBox);
    // The first value is read before any time passes; 0 is never expected, as the box closes at
    // the end of the third second.
    std::vector<std::string> seen{Shown()};
    for (int s = 1; s <= 2; ++s) {
        w.Seconds(1.0f);
        seen.push_back(Shown());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"3", "2", "1"}));
    EXPECT_EQ(confirms, 0);
    w.Seconds(1.0f);
    EXPECT_FALSE(MessageBoxWnd::Exist());
    EXPECT_EQ(confirms, 1);
    EXPECT_EQ(w.interRewardShows, 1);
}

TEST_F(MessageBoxWndTest, EveryWayOut) {
    struct Case {
        const char* what;
        float after;  // seconds before the way out is taken
        int confirms, closes, shows, closeEvents;
    };
    // Opening at 3, the text reads 2 after 1.2 s and 1 after 2.2 s, so the close button is tried
    // at each number. 3.1 s is just past the full count. The last case shows that the advert is
    // asked for even when no action is set.
    const Case cases[] = {
        {"count-down end", 3.1f, 1, 0, 1, 0},
        {"confirm part-way", 1.5f, 1, 0, 1, 0},
        {"close at 3", 0.0f, 0, 1, 0, 1},
        {"close at 2", 1.2f, 0, 1, 0, 1},
        {"close at 1", 2.2f, 0, 1, 0, 1},
        {"registry close", 1.5f, 0, 0, 0, 0},
        {"nothing set", 3.1f, 0, 0, 1, 0},
    };
    for (const Case& c : cases) {
        const std::string what = c.what;
        confirms = closes = w.interRewardShows = 0;
        // Events pile up over the cases, so each case compares the counts from before and after
        // it.
        const auto before = testing::ProgressWorld::Tracked();
        MessageBoxWnd* box = Open(what != "nothing set");
        ASSERT_NE(box, nullptr) << what;
        w.Seconds(c.after);
        if (what == "confirm part-way") testing::ProgressWorld::Tap(box->Control(std::string(str::kMsgBoxConfirm)));
        // True for names that begin with "close at", which covers three cases.
        if (what.rfind("close at", 0) == 0) testing::ProgressWorld::Tap(box->Control(std::string(str::kMsgBoxClose)));
        if (what == "registry close") ui::WindowRegistry::CloseAll();
        // Later frames add nothing.
        w.Seconds(5.0f);
        EXPECT_FALSE(MessageBoxWnd::Exist()) << what;
        EXPECT_EQ(confirms, c.confirms) << what;
        EXPECT_EQ(closes, c.closes) << what;
        EXPECT_EQ(w.interRewardShows, c.shows) << what;
        const auto after = testing::ProgressWorld::Tracked();
        // Each opening tracks one show event, however the box is left.
        EXPECT_EQ(testing::ProgressWorld::Count(after, std::string(str::kTrackMsgBoxShow)) -
                      testing::ProgressWorld::Count(before, std::string(str::kTrackMsgBoxShow)),
                  1)
            << what;
        EXPECT_EQ(testing::ProgressWorld::Count(after, std::string(str::kTrackMsgBoxClose)) -
                      testing::ProgressWorld::Count(before, std::string(str::kTrackMsgBoxClose)),
                  c.closeEvents)
            << what;
    }
}

TEST_F(MessageBoxWndTest, StackedActionsAllRunAndAPausedClockHoldsTheCount) {
    MessageBoxWnd* box = Open();
    ASSERT_NE(box, nullptr);
    // Adding 10 tells the actions apart: 11 means that both ran once, 1 or 10 that one was lost.
    // The advert is still asked for only once.
    box->ConfirmAction += [this] { confirms += 10; };
    engine::Time::SetTimeScale(0.0f);
    // Five seconds would outlast the count of three, so the text staying at 3 comes from the
    // stopped clock.
    w.Seconds(5.0f);
    EXPECT_EQ(Shown(), "3");
    EXPECT_TRUE(MessageBoxWnd::Exist());
    // The scale is global and has to return to 1 for the count to go on and for later tests.
    engine::Time::SetTimeScale(1.0f);
    w.Seconds(3.1f);
    EXPECT_EQ(confirms, 11);
    EXPECT_EQ(w.interRewardShows, 1);
    // A fresh box starts again at 3 with no actions.
    box = Open(false);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(Shown(), "3");
    // The actions stacked on the previous box must not carry over to the next opening.
    EXPECT_FALSE(box->ConfirmAction);
}

}  // namespace
}  // namespace screens
