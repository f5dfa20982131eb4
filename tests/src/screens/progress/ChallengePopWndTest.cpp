// The challenge pop-up from its shipped template: the award item by kind and amount, the first
// song's framed cover, go starting that song, and close handing back to the result window.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "src/data/ChallengeSongTable.h"
#include "src/data/GameState.h"
#include "src/screens/ingame/SettlementWnd.h"
#include "src/screens/progress/ChallengePopWnd.h"
#include "src/ui/WindowRegistry.h"
#include "tests/src/core/TestWorld.h"
#include "tests/src/screens/shop/ShopWorld.h"

namespace screens {
namespace {

// Runs the challenge pop-up on a started shipped game and checks what it shows and what its
// buttons change in GameState. Open() opens the window, steps one frame and hands out the view,
// which the tests then press or read. The result check, PlaySong and IsChallengeSong are static,
// so the destructor puts them back and closes the windows before the next test starts.
class ChallengePopWndTest : public ::testing::Test {
protected:
    ChallengePopWndTest() {
        testing::StartShippedGame(world);
        world.Step();
        ChallengePopWnd::ResultFreeSongCheck = [this] { ++checks; };
    }
    ~ChallengePopWndTest() override {
        // The callback captures this fixture; left set, a later close over a result window would
        // count into a destroyed object.
        ChallengePopWnd::ResultFreeSongCheck = nullptr;
        data::GameState::PlaySong = nullptr;
        data::GameState::IsChallengeSong = false;
        ui::WindowRegistry::CloseAll();
    }

    ChallengePopWndMono& Open() {
        ChallengePopWnd::Instance().Open();
        world.Step();
        return *ChallengePopWnd::Instance().View();
    }

    core::testing::TestWorld world;
    int checks = 0;
};

TEST_F(ChallengePopWndTest, TheAwardItemShowsOneIconByKindAndTheAmountOrTheNoneText) {
    ChallengePopWndMono& view = Open();
    ChallengePopItem& item = *view.m_ChallengePopItem;
    struct Case {
        int kind, amount;
        const char* text;
        bool flash, diamond, shield, ticket;
    };
    // Amounts above zero read "x" plus the number; 0 and -2 both read "-". Kind 4 has no icon but
    // keeps its text, "x2". One item serves all the rows, so each call must also switch off the
    // icon of the row before: flash is on after the first row and has to be off after the second.
    const Case cases[] = {
        {1, 30, "x30", true, false, false, false},  {2, 0, "-", false, true, false, false},
        {3, 1, "x1", false, false, true, false},    {10, -2, "-", false, false, false, true},
        {4, 2, "x2", false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " amount " << c.amount);
        item.SetData(c.kind, c.amount);
        EXPECT_EQ(item.m_numTxt->GetText(), c.text);
        EXPECT_EQ(item.m_flashImgGo->ActiveSelf(), c.flash);
        EXPECT_EQ(item.m_diamondImgGo->ActiveSelf(), c.diamond);
        EXPECT_EQ(item.m_shieldImgGo->ActiveSelf(), c.shield);
        EXPECT_EQ(item.m_adTicketImgGo->ActiveSelf(), c.ticket);
    }
}

TEST_F(ChallengePopWndTest, OpensOnTheFirstAwardAndSongAndGoStartsThatSong) {
    // The pop-up takes up a song when PlaySong is set; in the test below, which leaves it unset,
    // m_songData stays null.
    data::GameState::PlaySong = std::make_shared<data::SongData>();
    const auto first = data::ChallengeSongTable::Instance().FirstSongDataChallenge();
    ASSERT_TRUE(first);
    // Cleared first, so that a true value after the click can come from the go button alone.
    first->SetHasPlayed(false);
    const int plays = data::GameState::ChallengeSongPlayTimes();
    ChallengePopWndMono& view = Open();
    EXPECT_TRUE(ChallengePopWnd::Instance().WinStyle().Contains(ui::WindowOptions::HideResources));
    ASSERT_TRUE(view.m_rewardData);
    EXPECT_EQ(view.m_rewardData, data::ChallengeRewardTable::Instance().TableData().front());
    EXPECT_EQ(view.m_songData, first);
    engine::Transform& frames = view._coverBg->GetTransform();
    // With two frames or fewer the loop below would never reach index 2 and would pass without
    // seeing a frame switched on.
    ASSERT_GE(frames.ChildCount(), 3);
    for (int i = 0; i < frames.ChildCount(); ++i) EXPECT_EQ(frames.GetChild(i)->GetGameObject().ActiveSelf(), i == 2);

    view.m_goBtn->onClick.Invoke();
    EXPECT_TRUE(first->HasPlayed());
    EXPECT_TRUE(data::GameState::IsChallengeSong);
    EXPECT_FALSE(data::GameState::UseExpert);
    EXPECT_EQ(data::GameState::ChallengeSongPlayTimes(), plays + 1);
    EXPECT_TRUE(ChallengePopWnd::Exist());  // the level's loading closes it
}

TEST_F(ChallengePopWndTest, GoWithoutASongPlayedLogsAndEntersNothing) {
    // Capturing starts before the window opens, so a message from the opening or from the click is
    // caught.
    engine::LogCapture log;
    const int plays = data::GameState::ChallengeSongPlayTimes();
    ChallengePopWndMono& view = Open();
    EXPECT_FALSE(view.m_songData);
    view.OnClickGo();
    EXPECT_EQ(data::GameState::ChallengeSongPlayTimes(), plays);
    EXPECT_FALSE(data::GameState::IsChallengeSong);
    EXPECT_TRUE(log.Contains("no first challenge song"));
}

TEST_F(ChallengePopWndTest, CloseRunsTheResultCheckOnceOnlyOverTheResultWindow) {
    // No result window is open on this first close, so the count stays 0; the second close runs
    // over one and brings the total to 1.
    Open().m_closeBtn->onClick.Invoke();
    EXPECT_FALSE(ChallengePopWnd::Exist());
    EXPECT_EQ(checks, 0);

    SettlementWnd::Instance().Open();
    Open().m_closeBtn->onClick.Invoke();
    world.Step();
    EXPECT_FALSE(ChallengePopWnd::Exist());
    EXPECT_EQ(checks, 1);
}

}  // namespace
}  // namespace screens
