/*
 * Opens the preparation window by building a level without a screen, then checks what it shows,
 * what it counts and how it hands over to the level. A start can be asked for by a pointer down on
 * the play area, by one of two pop-ups or by StartGame. The window then closes over several
 * frames, and its closing task sends the start-game message that the test world counts in starts.
 * Tests therefore step frames before they look at the outcome. Game state is static and outlives a
 * window, so many checks compare with a value read before the action.
 */
#include <gtest/gtest.h>

#include <string>

#include "PrepareWorld.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "src/core/GameConst.h"
#include "src/data/SkinHelper.h"
#include "src/gameplay/NormalVCamMgr.h"
#include "src/screens/prepare/PrepareWnd.h"
#include "src/screens/prepare/PrepareWndMono.h"
#include "src/screens/progress/PreparePopWnds.h"
#include "src/screens/songs/SongListWnd.h"
#include "src/app/FacadeStrings.h"
#include "engine/core/Log.h"
#include "src/ui/EventTriggerListener.h"
#include "src/ui/WindowRegistry.h"
#include "src/ui/internal/WindowSupport.h"

namespace screens {
namespace {

using data::GameState;
using testing::PrepareWorld;

engine::GameObject* Child(const char* name) {
    // Null when no window is open. The back button test relies on hidden controls being found too,
    // since it reads a false ActiveSelf from the result.
    return PrepareWnd::Exist() ? ui::internal::FindControl(PrepareWnd::Instance().WndObject(), name, true) : nullptr;
}

// This count belongs to the current day: the last test in the file sees it return to 1 when the
// clock moves on, while the total keeps growing.
int DayCount() { return GameState::GetRecordDataForDayInt(core::GameConst::DailyEnterPrepareWndCount, 0); }

TEST(PrepareWndTest, TheLevelBuildOpensTheWindowWithTheSongsBestScoreAndTheOpeningIsCounted) {
    struct Case {
        int starNum;
        int litStars;
    };
    // Any saved star count lights at most the icons there are.
    for (const Case c : {Case{-1, 0}, Case{0, 0}, Case{2, 2}, Case{3, 3}, Case{7, 3}}) {
        SCOPED_TRACE(c.starNum);
        PrepareWorld w;
        // Score and stars are stored before Build, because the window fills its texts and icons
        // while it opens.
        w.Song(1)->SetHighScore(4321);
        w.Song(1)->SetStarNum(c.starNum);
        // Both tutorial marks are raised after the world's constructor, which lowers
        // IsTutorialGame, so the checks at the end see the opening itself clear them.
        GameState::SetNeedTutorial(1);
        GameState::IsTutorialGame = true;
        // These counters carry over from case to case, so the checks look for a growth of one and
        // not for fixed numbers.
        const int day = DayCount(), opens = GameState::PrepareWndOpenTimes(), scenes = GameState::SceneIndex();
        const int run = GameState::OpenPrepareTimes;
        w.Build();
        ASSERT_TRUE(PrepareWnd::Exist());
        PrepareWnd& wnd = PrepareWnd::Instance();
        ASSERT_NE(wnd.m_prepareWndMono.Get(), nullptr);
        ASSERT_NE(wnd.songNameTxt.Get(), nullptr);
        ASSERT_NE(wnd.m_prepareWndMono->m_bestScoreTxt.Get(), nullptr);
        ASSERT_NE(wnd.m_prepareWndMono->m_starRoot.Get(), nullptr);
        EXPECT_EQ(wnd.songNameTxt->GetText(), w.Song(1)->Name);
        EXPECT_EQ(wnd.m_prepareWndMono->m_bestScoreTxt->GetText(), "4321");
        int lit = 0;
        engine::Transform& stars = wnd.m_prepareWndMono->m_starRoot->GetTransform();
        // A lit star is an active child of the root. A saved count of 7 gives 3 here and a saved
        // -1 gives 0.
        for (int i = 0; i < stars.ChildCount(); ++i) lit += stars.GetChild(i)->GetGameObject().ActiveSelf() ? 1 : 0;
        EXPECT_EQ(lit, c.litStars);
        EXPECT_EQ(DayCount(), day + 1);
        EXPECT_EQ(GameState::PrepareWndOpenTimes(), opens + 1);
        EXPECT_EQ(GameState::SceneIndex(), scenes + 1);
        EXPECT_EQ(GameState::OpenPrepareTimes, run + 1);
        // The tutorial-due flag is spent: the window opens as a normal preparation.
        EXPECT_EQ(GameState::NeedTutorial(), 0);
        EXPECT_FALSE(GameState::IsTutorialGame);
    }
}

TEST(PrepareWndTest, TheBackButtonShowsOnlyAfterAFirstResultAndNeverForAChallenge) {
    struct Case {
        bool challenge;
        int results;
        bool shown;
    };
    for (const Case c : {Case{false, 0, false}, Case{false, 1, true}, Case{true, 1, false}, Case{true, 0, false}}) {
        SCOPED_TRACE(std::to_string(c.challenge) + " " + std::to_string(c.results));
        PrepareWorld w;
        GameState::SetEnterSettlementCount(c.results);
        w.Build();
        // Set after the level is built, so the first opening ran without it and the reopening
        // below is what shows its effect.
        GameState::IsChallengeSong = c.challenge;
        ASSERT_TRUE(PrepareWnd::Exist());
        // BindView read the state: open the window once more to see this case's state.
        PrepareWnd::Instance().Close();
        // Close needs frames to finish, so the reopening waits until the old window is gone.
        w.StepUntil([] { return !PrepareWnd::Exist(); });
        PrepareWnd::Instance().Open();
        EXPECT_EQ(Child("BackBtn")->ActiveSelf(), c.shown);
        // The flag is static and ~PrepareWorld does not touch it, so it is lowered here for
        // whatever test runs next.
        GameState::IsChallengeSong = false;
    }
}

// The start as the player makes it: a pointer down on the play area.
void Tap() {
    engine::GameObject* area = PrepareWnd::Instance().tapToPlayArea.Get();
    ASSERT_NE(area, nullptr);
    engine::ui::PointerEventData data(nullptr);
    ui::EventTriggerListener::Get(area)->OnPointerDown(data);
}

TEST(PrepareWndTest, ATapStartsTheLevelOnceWhateverElseAsksForAStart) {
    PrepareWorld w;
    w.Build();
    ASSERT_TRUE(PrepareWnd::Exist());
    std::shared_ptr<data::SongData> song = w.Song(1);
    const int pops = GameState::RecordChallengePopCount(), plays = GameState::PlayCountForAd();
    Tap();
    EXPECT_TRUE(song->PlayedPrepareWnd());
    EXPECT_FALSE(data::SkinHelper::CanPlayEffect()) << "no skin effects while the window closes";
    // A second tap, the pop-ups' start and a start one frame into the close.
    Tap();
    // This is the third request within one frame. Together with the attempt one frame later there
    // are up to four, and they must add up to a single start.
    PrepareWnd::Instance().StartGame();
    w.world.Step(1);
    // The window may be gone after a frame, so the late request is made only if it still exists.
    if (PrepareWnd::Exist()) PrepareWnd::Instance().StartGame();
    const int frames = w.StepUntil([&w] { return w.starts > 0; });
    EXPECT_EQ(w.starts, 1);
    // Three frame waits and 0.1 s; the camera had not hidden the rings, so no tilt wait.
    EXPECT_LE(frames, 12);
    EXPECT_TRUE(GameState::IsStartGame);
    EXPECT_FALSE(PrepareWnd::Exist()) << "the window closes with the start";
    EXPECT_TRUE(data::SkinHelper::CanPlayEffect());
    // The condition is never true, so exactly 120 frames pass. A second start that came late would
    // show up in the count below.
    w.StepUntil([] { return false; }, 120);
    // The two counters checked next must also have grown by one and not once per request.
    EXPECT_EQ(w.starts, 1);
    EXPECT_EQ(GameState::RecordChallengePopCount(), pops + 1);
    EXPECT_EQ(GameState::PlayCountForAd(), plays + 1);
}

TEST(PrepareWndTest, TheStartWaitsForTheTiltBackAndForTheRings) {
    struct Case {
        const char* name;
        bool ringsHiddenByTilt;
        bool ringsInactive;
        int minFrames;
        int maxFrames;
    };
    // Frames from the tap to the start-game message, by the state of the camera and the rings.
    for (const Case c : {Case{"rings shown", false, false, 6, 12}, Case{"rings hidden by a tilt", true, false, 45, 52},
                         Case{"rings inactive for 30 frames", false, true, 30, 33}}) {
        SCOPED_TRACE(c.name);
        PrepareWorld w;
        w.Build();
        ASSERT_TRUE(PrepareWnd::Exist());
        gameplay::Gamer* gamer = w.gamer.Get();
        if (c.ringsHiddenByTilt) {
            // The camera gets 60 frames to tilt, and the ASSERT then confirms that the rings are
            // hidden before the tap. Otherwise the case would measure an ordinary start.
            gamer->normalVCamMgr->SetRotationX(10.5f, false);
            w.StepUntil([] { return false; }, 60);
            ASSERT_FALSE(gamer->normalVCamMgr->EndShowRings());
        }
        if (c.ringsInactive) gamer->ringsParent->GetGameObject().SetActive(false);
        Tap();
        int frames = 0;
        // Written out instead of using StepUntil because the rings have to come back at a given
        // frame. Frame 30 still runs with them inactive, so a start between 30 and 33 means that
        // the task waited for them and then went on promptly. The cap of 200 ends the loop if no
        // start comes.
        while (w.starts == 0 && frames < 200) {
            w.world.Step(1);
            ++frames;
            if (c.ringsInactive && frames == 30) gamer->ringsParent->GetGameObject().SetActive(true);
        }
        EXPECT_EQ(w.starts, 1);
        EXPECT_GE(frames, c.minFrames);
        EXPECT_LE(frames, c.maxFrames);
        EXPECT_FALSE(PrepareWnd::Exist());
    }
}

TEST(PrepareWndTest, AClosingTaskLeavesANewerWindowAlone) {
    PrepareWorld w;
    w.Build();
    ASSERT_TRUE(PrepareWnd::Exist());
    Tap();
    // The window object goes before its closing task ends, and the next opening makes another.
    engine::DestroyImmediate(PrepareWnd::Instance().WndObject());
    ui::WindowRegistry::CloseAll();
    PrepareWnd::Instance().Open();
    ASSERT_TRUE(PrepareWnd::Exist());
    // Long enough for the old closing task to run to its end, which is when it could wrongly act
    // on the new window.
    w.StepUntil([] { return false; }, 120);
    EXPECT_EQ(w.starts, 1) << "the requested start still goes";
    EXPECT_TRUE(PrepareWnd::Exist()) << "the old task does not close the new window";
    // The request was made through the old window and must not be left standing for the new one.
    EXPECT_FALSE(PrepareWnd::Instance().startRequested);
}

TEST(PrepareWndTest, CloseWithoutAStartClosesTheWindowAndStartsNothing) {
    PrepareWorld w;
    w.Build();
    ASSERT_TRUE(PrepareWnd::Exist());
    // Raised so that the last check can see the close lower it.
    GameState::IsRetryToPrepareWnd = true;
    PrepareWnd::Instance().Close();
    // The second call arrives while the first close is under way and must change nothing.
    PrepareWnd::Instance().Close();
    w.StepUntil([] { return false; }, 60);
    EXPECT_FALSE(PrepareWnd::Exist());
    EXPECT_EQ(w.starts, 0);
    EXPECT_FALSE(GameState::IsStartGame);
    EXPECT_FALSE(GameState::IsRetryToPrepareWnd);
}

}  // namespace
}  // namespace screens

namespace screens {
namespace {

using data::GameState;
using testing::PrepareWorld;

// Each entry that starts the level: a tap, the guide pop-up's button, the start-game pop-up's.
enum class Entry { Tap, Guide, StartPop };

// Makes one start request through the given entry. The tap needs the window and is skipped when it
// is gone, while the pop-ups are opened here on their own. The guide asks for the start when it is
// left with Back, the other pop-up through its start button.
void StartFrom(Entry entry) {
    switch (entry) {
        case Entry::Tap: {
            engine::ui::PointerEventData data(nullptr);
            if (PrepareWnd::Exist() && PrepareWnd::Instance().tapToPlayArea) {
                ui::EventTriggerListener::Get(PrepareWnd::Instance().tapToPlayArea.Get())->OnPointerDown(data);
            }
            break;
        }
        case Entry::Guide:
            GuidePopWnd::Instance().Open();
            GuidePopWnd::Instance().Back();
            break;
        case Entry::StartPop:
            StartGamePopWnd::Instance().Open();
            StartGamePopWnd::Instance().OnStartClick();
            break;
    }
}

TEST(PrepareWndStartTest, EveryEntryStartsTheLevelOnceWhicheverCameFirst) {
    for (const Entry first : {Entry::Tap, Entry::Guide, Entry::StartPop}) {
        SCOPED_TRACE(static_cast<int>(first));
        PrepareWorld w;
        w.Build();
        ASSERT_TRUE(PrepareWnd::Exist());
        const int plays = GameState::PlayCountForAd(), pops = GameState::RecordChallengePopCount();
        StartFrom(first);
        // No frame has been stepped since the request, so the pop-ups must be gone within the same
        // call.
        EXPECT_FALSE(GuidePopWnd::Exist()) << "the pop-ups close themselves";
        EXPECT_FALSE(StartGamePopWnd::Exist());
        // All three entries are tried again in the same frame and once more three frames later.
        // That makes seven calls with the first one, for one start and one step of each counter.
        for (const Entry again : {Entry::Tap, Entry::Guide, Entry::StartPop}) StartFrom(again);
        w.world.Step(3);
        for (const Entry again : {Entry::Tap, Entry::Guide, Entry::StartPop}) StartFrom(again);
        w.StepUntil([] { return false; }, 120);
        EXPECT_EQ(w.starts, 1);
        EXPECT_EQ(GameState::PlayCountForAd(), plays + 1);
        EXPECT_EQ(GameState::RecordChallengePopCount(), pops + 1);
        EXPECT_FALSE(PrepareWnd::Exist());
    }
}

TEST(PrepareWndStartTest, BackLeavesTheLevelForTheSongListAndAsksOneInterstitial) {
    PrepareWorld w;
    w.Build();
    ASSERT_TRUE(PrepareWnd::Exist());
    // Raised by hand so that its fall shows that Back left the level.
    GameState::IsInGame = true;
    // Created before Back, because the request for the interstitial is observed through the lines
    // it logs.
    engine::LogCapture log;
    PrepareWnd::Instance().Back();
    w.StepUntil([] { return false; }, 90);
    EXPECT_FALSE(PrepareWnd::Exist());
    EXPECT_TRUE(SongListWnd::Exist());
    EXPECT_FALSE(GameState::IsInGame);
    EXPECT_FALSE(GameState::IsStartGame);
    EXPECT_FALSE(w.gamer) << "the level scene is unloaded";
    EXPECT_EQ(w.starts, 0) << "the closing task ends without a start";
    int asked = 0;
    // Counts lines and not occurrences, so a line that names the position twice still counts once.
    for (const auto& line : log.Lines()) asked += line.text.find(app::str::kAdiPosBackFromPrepare) != std::string::npos ? 1 : 0;
    EXPECT_EQ(asked, 1);
}

TEST(PrepareWndStartTest, OpeningsAreCountedPerDayAndInAll) {
    PrepareWorld w;
    struct Step {
        int daysLater;
        int dayCount;
    };
    const int before = GameState::PrepareWndOpenTimes();
    int openings = 0, moved = 0;
    // daysLater is measured from the first opening, not from the step before. The clock thus moves
    // by 0, 0, 1, 0 and 2 days, the daily count reads 1, 2, 1, 2, 1 and the total grows by 5.
    for (const Step s : {Step{0, 1}, Step{0, 2}, Step{1, 1}, Step{1, 2}, Step{3, 1}}) {
        SCOPED_TRACE(openings);
        if (s.daysLater != moved) {
            testing::SongsWorld::SetNow(data::Now().AddDays(s.daysLater - moved));
            moved = s.daysLater;
        }
        if (PrepareWnd::Exist()) {
            // An open window is left and gone before the next opening, so each pass counts a new
            // one.
            PrepareWnd::Instance().Back();
            w.StepUntil([] { return !PrepareWnd::Exist(); });
        }
        // The first opening comes from the level build; the later ones call Open directly and must
        // be counted the same way.
        if (openings == 0) w.Build();
        else PrepareWnd::Instance().Open();
        ++openings;
        EXPECT_EQ(DayCount(), s.dayCount);
        EXPECT_EQ(GameState::PrepareWndOpenTimes(), before + openings);
    }
}

}  // namespace
}  // namespace screens
