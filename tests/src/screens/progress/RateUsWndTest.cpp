// The rate-us window: lit stars, the saved showing record, and submitting.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/app/GameHelper.h"
#include "src/data/GameState.h"
#include "src/data/SavedValues.h"
#include "src/screens/progress/ProgressStrings.h"
#include "src/screens/progress/RateUsWnd.h"
#include "tests/src/screens/progress/ProgressWorld.h"

namespace screens {
namespace {

class RateUsWndTest : public ::testing::Test {
protected:
    // The counter is static and outlives a test, so each test starts it at zero; the saved-count
    // test below expects exactly 2 after two openings.
    RateUsWndTest() { data::GameState::PopRateUsTimesDuringThisRunning = 0; }
    RateUsWnd* Open() {
        app::GameHelper::OpenWnd<RateUsWnd>();
        return RateUsWnd::Exist() ? &RateUsWnd::Instance() : nullptr;
    }
    static int Lit(const RateUsWnd& wnd) {
        int n = 0;
        for (const auto& star : wnd.Stars()) n += star->IsAtive() ? 1 : 0;
        return n;
    }
    // star is a zero-based index into Stars(), so Press(wnd, 2) taps the third star. It must stay
    // below the size of Stars().
    static void Press(RateUsWnd& wnd, int star) {
        testing::ProgressWorld::Tap(&wnd.Stars()[static_cast<std::size_t>(star)]->GetGameObject());
    }
    testing::ProgressWorld w;
};

TEST_F(RateUsWndTest, APressLightsTheStarsUpToIt) {
    struct Case {
        std::vector<int> presses;
        int lit;
    };
    // The last press alone decides the count, which is its index plus one: presses 0, 4, 1 light
    // one star, then five, then fall back to two. So a press must also put out the stars above it.
    for (const Case& c : {Case{{2}, 3}, Case{{2, 0}, 1}, Case{{4}, 5}, Case{{0, 4, 1}, 2}}) {
        RateUsWnd* wnd = Open();
        ASSERT_NE(wnd, nullptr);
        ASSERT_EQ(wnd->Stars().size(), 5u);
        ASSERT_NE(wnd->SubmitButton(), nullptr);
        EXPECT_EQ(Lit(*wnd), 0);
        EXPECT_FALSE(wnd->SubmitButton()->GetGameObject().ActiveInHierarchy()) << "no submit before a star";
        ASSERT_NE(wnd->SubmitButton()->GetTransform().Parent(), nullptr);
        EXPECT_FALSE(wnd->SubmitButton()->GetTransform().Parent()->GetGameObject().ActiveSelf()) << "its dressed slot hides too";
        for (int p : c.presses) Press(*wnd, p);
        EXPECT_EQ(Lit(*wnd), c.lit) << c.presses.size();
        EXPECT_TRUE(wnd->SubmitButton()->GetGameObject().ActiveInHierarchy());
        wnd->Close();
        w.world.Step(1);
    }
}

TEST_F(RateUsWndTest, TheSavedCountReadsMalformedRecordsAsZero) {
    struct Case {
        const char* record;
        int count;
    };
    // The count is the field between the first and the second '#', so "a#2#3" gives 2. An empty
    // field, one with a letter such as "x7", and 99999999999, which exceeds a 32-bit int, give 0
    // instead of an error.
    for (const Case& c : {Case{"01/01/1970#0", 0}, Case{"05/01/2024#4", 4}, Case{"no separator", 0}, Case{"05/01/2024#", 0},
                          Case{"05/01/2024#x7", 0}, Case{"05/01/2024#99999999999", 0}, Case{"a#2#3", 2}}) {
        EXPECT_EQ(RateUsWnd::SavedCount(c.record), c.count) << c.record;
    }
    // Two openings on one day: the count rises by two under today's date; closing adds nothing.
    data::GameState::SetPopRateUsDateAndTimes("garbage");
    // The unreadable record counts as zero, so the two openings take it to 1 and then 2. Each pass
    // closes through the button, which leaves the next pass a new window to open.
    for (int i = 0; i < 2; ++i) {
        ASSERT_NE(Open(), nullptr);
        testing::ProgressWorld::Tap(RateUsWnd::Instance().Control(std::string(str::kRateUsClose)));
        EXPECT_FALSE(RateUsWnd::Exist());
        w.world.Step(1);
    }
    EXPECT_EQ(data::GameState::PopRateUsDateAndTimes(), data::Now().ToShortDateString() + "#2");
    EXPECT_EQ(data::GameState::PopRateUsTimesDuringThisRunning, 2);
    EXPECT_TRUE(testing::ProgressWorld::Fired("btn_rate").empty());
}

TEST_F(RateUsWndTest, SubmitReportsTheStarsAndFiveOpenTheStorePage) {
    for (int stars = 1; stars <= 5; ++stars) {
        // Cleared in each pass, so the flag checked below can come from this pass's submit alone:
        // 1 to 4 stars leave 0, five set 1.
        data::GameState::SetRateUsIsAlready(0);
        RateUsWnd* wnd = Open();
        ASSERT_NE(wnd, nullptr);
        Press(*wnd, stars - 1);
        ASSERT_TRUE(wnd->SubmitButton()->frame);
        testing::ProgressWorld::Tap(&wnd->SubmitButton()->frame->GetGameObject());
        EXPECT_FALSE(RateUsWnd::Exist()) << stars;
        EXPECT_EQ(data::GameState::RateUsIsAlready(), stars == 5 ? 1 : 0) << stars;
        const auto fired = testing::ProgressWorld::Fired("btn_rate");
        // Events pile up over the loop, one per submit, so after the third pass there are three
        // and the newest is at the back.
        ASSERT_EQ(fired.size(), static_cast<std::size_t>(stars));
        EXPECT_EQ(fired.back()["params"][std::string(str::kRateUsStarKey)], std::to_string(stars));
        w.world.Step(1);
    }
}

}  // namespace
}  // namespace screens
