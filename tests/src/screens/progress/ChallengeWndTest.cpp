// The challenge window over the shipped challenge table: the first opening against later ones,
// the hidden positioning, the preview band and the settle task, and the weekly bests that the
// leaderboards deliver (and that change nothing once the window is gone).

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/platform/GameServices.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"
#include "src/core/EventNames.h"
#include "src/core/MessageDispatcher.h"
#include "src/data/ChallengeSongTable.h"
#include "src/data/GameState.h"
#include "src/data/PlayerResources.h"
#include "src/gameplay/MusicPlayer.h"
#include "src/screens/progress/ChallengeSongCard.h"
#include "src/screens/progress/ChallengeWnd.h"
#include "src/screens/progress/ProgressStrings.h"
#include "src/services/LeaderboardManager.h"
#include "src/ui/WindowRegistry.h"
#include "tests/src/core/TestWorld.h"
#include "tests/src/screens/shop/ShopWorld.h"

namespace screens {
namespace {

using data::ChallengeSongTable;
using data::GameState;

// Opens the challenge window on the shipped songs with a chosen star total and number of earlier
// openings, then steps frames and reads the list's position, its alpha and the slider target.
// Small helpers search the list's content for the bottom item or for a song's card. Tests start
// offline, and the weekly-best test goes online and logs in by itself. The song rows, account,
// network and opening count outlive a single window, so the fixture or Open() sets them before
// they are used.
class ChallengeWndTest : public ::testing::Test {
protected:
    ChallengeWndTest() {
        // Both lines come before the game starts, so that start-up meets a leaderboard manager
        // without earlier state and a network that cannot be reached.
        services::LeaderboardManager::ForgetInit();
        SetOnline(false);
        testing::StartShippedGame(world);
        world.Step();
        GameState::mAccount = std::make_shared<data::PlayerResources>();
        // The table's rows are shared, and the weekly-best test writes scores and pictures into
        // them; without this reset they would show up in the tests that run after it.
        for (const auto& song : ChallengeSongTable::Instance().TableData()) {
            song->BestScore = std::string(data::str::kChallengeBestScoreInitial);
            song->FriendHeadImg = nullptr;
        }
    }
    ~ChallengeWndTest() override {
        ui::WindowRegistry::CloseAll();
        GameState::mAccount.reset();
    }

    static void SetOnline(bool online) {
        auto network = std::make_unique<engine::DesktopNetwork>();
        network->SetReachability(online ? engine::NetworkReachability::ViaLocalAreaNetwork
                                        : engine::NetworkReachability::NotReachable);
        // The platform takes ownership, so each switch installs a new network object instead of
        // changing the old one.
        engine::Platform::SetNetwork(std::move(network));
    }
    static engine::DesktopGameServices& Boards() {
        // The cast relies on the platform holding the desktop game services, which let a test add
        // scores.
        return static_cast<engine::DesktopGameServices&>(engine::Platform::GameServices());
    }

    // Opens the window with `stars` in total after `openings` earlier list loads.
    ChallengeWndMono& Open(int stars, int openings) {
        // Total and opening count are set before the window opens, as both decide how it positions
        // its list: 0 openings is the first ever, 1 or more a later one.
        GameState::mAccount->SetTotalStar(stars);
        GameState::SetOpenChallengeWndTimes(openings);
        ChallengeWnd::Instance().Open();
        return *ChallengeWnd::Instance().View();
    }
    // The list hides through its canvas group: alpha 0 while it is being positioned, 1 once shown.
    static float Alpha(ChallengeWndMono& view) { return view.m_scrollView->GetComponent<engine::ui::CanvasGroup>()->Alpha(); }
    static ChallengeBottom* Bottom(ChallengeWndMono& view) {
        engine::ui::RectTransform* content = view.m_scrollView->Parameters.content.Get();
        for (int i = 0; i < content->ChildCount(); ++i) {
            engine::GameObject& child = content->GetChild(i)->GetGameObject();
            // Inactive children are passed over, so an item out of use is not taken for the one on
            // screen.
            if (auto* bottom = child.GetComponent<ChallengeBottom>(); bottom != nullptr && child.ActiveSelf()) return bottom;
        }
        return nullptr;
    }
    static ChallengeSongCard* CardOf(ChallengeWndMono& view, int songId) {
        engine::ui::RectTransform* content = view.m_scrollView->Parameters.content.Get();
        for (int i = 0; i < content->ChildCount(); ++i) {
            engine::GameObject& child = content->GetChild(i)->GetGameObject();
            auto* card = child.GetComponent<ChallengeSongCard>();
            // The content also holds items that are not cards, and a card may have no song, so
            // both are ruled out before the id is read. The result is null when no active card
            // shows that song.
            if (card != nullptr && child.ActiveSelf() && card->SongData() != nullptr && card->SongData()->SongId == songId) return card;
        }
        return nullptr;
    }

    core::testing::TestWorld world;
};

TEST_F(ChallengeWndTest, TheFirstOpeningEverShowsTheEndAtOnceAndPlaysTheTitle) {
    ChallengeWndMono& view = Open(3, 0);
    // This count rises as soon as the window opens, while the count of openings rises with the
    // list load two frames later.
    EXPECT_EQ(GameState::RecordChallengeWndCount(), 1);
    EXPECT_TRUE(ChallengeWnd::Instance().WinStyle().Contains(ui::WindowOptions::MainMenu));
    world.Step(2);  // set-up, then the list load
    EXPECT_EQ(GameState::OpenChallengeWndTimes(), 1);
    // The list holds two items more than there are songs.
    EXPECT_EQ(view.m_scrollView->Data()->Count(), ChallengeSongTable::Instance().GetAllCount() + 2);
    // Position 0 is the end at which the bottom item is in view.
    EXPECT_NEAR(view.m_scrollView->GetNormalizedPosition(), 0.0, 1e-6);
    EXPECT_FLOAT_EQ(Alpha(view), 1.0f);
    ChallengeBottom* bottom = Bottom(view);
    ASSERT_NE(bottom, nullptr);
    EXPECT_FALSE(bottom->m_titleEffectGo->ActiveSelf());

    world.Step();
    EXPECT_TRUE(bottom->m_titleEffectGo->ActiveSelf());
    // The title starts 640 units to the left and needs 640 / 2000 = 0.32 s, a little over 19
    // frames. After 19 frames it has moved about 633 units and is still short of 0; two more
    // frames carry it past the distance, and it must stop at exactly 0.
    EXPECT_FLOAT_EQ(bottom->m_titleTxtRts->AnchoredPosition().x, -640.0f);
    EXPECT_TRUE(bottom->m_musicCDEffectGo->ActiveSelf());
    // Below the first song's need the bar's star is the target, offers open or not.
    EXPECT_FALSE(view.m_canSetSliderTop);
    EXPECT_EQ(view.m_sliderTopTs.Get(), bottom->m_sliderStarTs.Get());
    EXPECT_TRUE(bottom->m_unlockPanel->ActiveSelf());
    world.Step(19);  // 0.32 s at 2000 a second
    EXPECT_LT(bottom->m_titleTxtRts->AnchoredPosition().x, 0.0f);
    world.Step(2);
    EXPECT_FLOAT_EQ(bottom->m_titleTxtRts->AnchoredPosition().x, 0.0f);
}

TEST_F(ChallengeWndTest, LaterOpeningsPositionHiddenUntilTheMiddleLineOrTheLimit) {
    struct Case {
        int stars;
        int targetSong;  // 0: no target reaches the line
    };
    // With 25 stars the target is on the card of song 20003 and scrolling stops there; with 100
    // stars no target stops it and it runs on to the limit of 0.99.
    for (const Case c : {Case{25, 20003}, Case{100, 0}}) {
        SCOPED_TRACE(c.stars);
        ChallengeWndMono& view = Open(c.stars, 1);
        world.Step(2);
        EXPECT_EQ(GameState::OpenChallengeWndTimes(), 2);
        EXPECT_FLOAT_EQ(Alpha(view), 0.0f);
        int frames = 0;
        // The frame limit turns a list that never appears into a failed assertion instead of an
        // endless loop.
        while (Alpha(view) < 1.0f && frames < 120) {
            world.Step();
            ++frames;
        }
        ASSERT_LT(frames, 120);
        EXPECT_TRUE(view.m_canSetSliderTop);
        if (c.targetSong != 0) {
            ChallengeSongCard* card = CardOf(view, c.targetSong);
            ASSERT_NE(card, nullptr);
            EXPECT_EQ(view.m_sliderTopTs.Get(), card->m_sliderStarTs.Get());
            EXPECT_LT(view.m_scrollView->GetNormalizedPosition(), 0.99);
        } else {
            EXPECT_GE(view.m_scrollView->GetNormalizedPosition(), 0.99);
            // 0.99 / 4 is 0.2475 s, or 14.85 frames at 60 a second, so fewer than 14 would mean
            // that the list jumped.
            EXPECT_GE(frames, 14);  // 0.99 at 4 a second
        }
        // Closed inside the loop, so that the next case goes through a new opening with its own
        // star total.
        ChallengeWnd::Instance().Close();
        world.Step();
    }
}

TEST_F(ChallengeWndTest, DragEndsSettleOnceAndPreviewTheCardInTheBand) {
    ChallengeWndMono& view = Open(25, 1);
    world.Step(30);  // positioned at song 20003's card
    int stops = 0;
    core::MessageHandler counter([&](core::Message& m) {
        // Counts the messages that carry the int -1. The pointer form of any_cast gives null for
        // any other payload type, so other messages pass without an exception.
        if (const int* id = std::any_cast<int>(&m.Data); id != nullptr && *id == -1) ++stops;
    });
    // The handler is a named object because the same one is needed to remove it at the end; it
    // refers to the local counter.
    core::MessageDispatcher::AddListener(core::EventNames::StartTryMusic, counter, true);
    gameplay::MusicPlayer* music = gameplay::MusicPlayer::Instance();
    ASSERT_NE(music, nullptr);
    ASSERT_TRUE(music->TrySongData());  // the band's card once positioned
    const int previewing = music->TrySongData()->SongId;

    // A list still moving keeps the settle task waiting, which leaves time for a second drag end
    // to replace it.
    view.m_scrollView->SetVelocity({0.0f, 500.0f});
    view.OnListEndDrag();
    // A copy of the handle, since the second drag end overwrites the member; the copy shows that
    // the first task was stopped and not left running beside the new one.
    const engine::TaskHandle first = view.m_settleRoutine;
    view.OnListEndDrag();
    EXPECT_FALSE(first.IsRunning());
    EXPECT_TRUE(view.m_settleRoutine.IsRunning());
    // At zero velocity the task finds the list at rest and finishes within the next frame.
    view.m_scrollView->SetVelocity({0.0f, 0.0f});
    world.Step();
    EXPECT_FALSE(view.m_settleRoutine.IsRunning());
    // The same card at rest keeps its preview.
    EXPECT_EQ(stops, 0);
    EXPECT_EQ(music->TrySongData()->SongId, previewing);

    // With no song on preview, the card in the band counts as a new choice: one stop message goes
    // out and the same song is taken up again. No frame is stepped before the checks, so a list at
    // rest settles within the call itself.
    music->SetTrySongData(nullptr);
    view.OnListEndDrag();
    EXPECT_EQ(stops, 1);
    ASSERT_TRUE(music->TrySongData());
    EXPECT_EQ(music->TrySongData()->SongId, previewing);
    core::MessageDispatcher::RemoveListener(core::EventNames::StartTryMusic, counter, true);
}

TEST_F(ChallengeWndTest, WeeklyBestsFillTheCardsAndAnswersAfterClosingChangeNothing) {
    SetOnline(true);
    services::LeaderboardManager* boards = services::LeaderboardManager::Instance();
    boards->Login({}, {});
    // The login is answered over some frames, and the scores below depend on it.
    world.Step(60);
    ASSERT_TRUE(boards->IsLogin());
    const auto first = ChallengeSongTable::Instance().FirstSongDataChallenge();
    // Stamped with the current time, so that the score falls within the running week.
    Boards().AddScore(first->leaderboardId, "rival-1", "Rival", 4321, engine::DateTime::Now());

    Open(3, 0);
    world.Step();  // asked
    ChallengeWnd::Instance().Close();
    // The second opening below gets its score within the same 120 frames, so an unchanged row here
    // means that the answer was dropped, not that it was late.
    world.Step(120);
    EXPECT_EQ(first->BestScore, data::str::kChallengeBestScoreInitial);
    EXPECT_FALSE(first->FriendHeadImg);

    ChallengeWndMono& view = Open(3, 1);
    world.Step(120);
    EXPECT_EQ(first->BestScore, "4321");
    EXPECT_TRUE(first->FriendHeadImg);
    // A board without a weekly score: the no-score text and the player's own picture.
    const auto second = ChallengeSongTable::Instance().GetItem(20002);
    EXPECT_EQ(second->BestScore, str::kChallengeNoScore);
    EXPECT_TRUE(second->FriendHeadImg);
    // The row's data and the card's text are checked separately: a card already on screen has to
    // take over the score that arrives later.
    ChallengeSongCard* card = CardOf(view, first->SongId);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->m_bestScoreTxt->GetText(), "4321");
    EXPECT_TRUE(card->m_bestPlayerHead->GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace screens
