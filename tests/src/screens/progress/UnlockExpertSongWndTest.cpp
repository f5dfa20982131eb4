// The expert-song unlock pop-up: the suffix by level, declining and playing.

#include <gtest/gtest.h>

#include <string>

#include "src/app/GameHelper.h"
#include "src/core/EventNames.h"
#include "src/core/MessageDispatcher.h"
#include "src/data/GameState.h"
#include "src/screens/progress/ProgressStrings.h"
#include "src/screens/progress/UnlockExpertSongWnd.h"
#include "tests/src/screens/progress/ProgressWorld.h"

namespace screens {
namespace {

class UnlockExpertSongWndTest : public ::testing::Test {
protected:
    UnlockExpertSongWndTest() {
        // The view reads the current song while it opens, so it must be set before Open().
        data::GameState::PlaySong = w.Song(1);
        data::GameState::UseExpert = false;
        core::MessageDispatcher::AddListener(core::EventNames::RestartGame, [this](core::Message&) { ++restarts; }, true);
    }
    // The listener captures this fixture by pointer, so it must be gone before the fixture is.
    ~UnlockExpertSongWndTest() override { core::MessageDispatcher::ClearListeners(); }
    // Returns the view component, not the window. The step gives the view a frame to fill its
    // texts; the pointer must be dropped after a close, so the tests call Open() again each time.
    UnlockExpertSongWndMono* Open() {
        app::GameHelper::OpenWnd<UnlockExpertSongWnd>();
        w.world.Step(1);
        if (!UnlockExpertSongWnd::Exist()) return nullptr;
        return UnlockExpertSongWnd::Instance().WndObject()->GetComponent<UnlockExpertSongWndMono>();
    }
    testing::ProgressWorld w;
    int restarts = 0;
};

TEST_F(UnlockExpertSongWndTest, TheExpertLabelTakesTheSuffixOfItsLevel) {
    const std::string label = UnlockExpertSongWndMono::ExpertText(1);
    struct Case {
        int level;
        std::string text;
    };
    // Levels 2 and 3 add their suffix; level 1 and the levels outside that range, 0 and 4, show
    // the bare label.
    for (const Case& c : {Case{1, label}, Case{2, label + std::string(str::kExpertSuffix2)},
                          Case{3, label + std::string(str::kExpertSuffix3)}, Case{4, label}, Case{0, label}}) {
        w.Song(1)->SetUnlockExpertLevel(c.level);
        UnlockExpertSongWndMono* view = Open();
        ASSERT_NE(view, nullptr) << c.level;
        EXPECT_EQ(view->m_expertTxt->GetText(), c.text) << c.level;
        EXPECT_EQ(view->m_songNameTxt->GetText(), w.Song(1)->Name);
        // Declining closes the window, so that the next level gets a newly opened view.
        view->OnClickNoThanks();
        w.world.Step(1);
    }
    // One per case: each of the five openings adds one to the saved count and sends one show
    // event.
    EXPECT_EQ(data::GameState::UnlockExpertWndPopTimes(), 5);
    EXPECT_EQ(testing::ProgressWorld::Count(testing::ProgressWorld::Tracked(), std::string(str::kTrackExpertShow)), 5);
}

TEST_F(UnlockExpertSongWndTest, DeclineKeepsTheDifficultyPlayRestartsInExpert) {
    UnlockExpertSongWndMono* view = Open();
    ASSERT_NE(view, nullptr);
    view->m_noThanksBtn->onClick.Invoke();
    w.world.Step(1);
    EXPECT_FALSE(UnlockExpertSongWnd::Exist());
    EXPECT_FALSE(data::GameState::UseExpert);
    EXPECT_EQ(restarts, 0);

    // Opened again after the decline left restarts at 0, so the single restart counted below can
    // come from Play alone.
    view = Open();
    ASSERT_NE(view, nullptr);
    view->m_playBtn->onClick.Invoke();
    w.world.Step(1);
    EXPECT_FALSE(UnlockExpertSongWnd::Exist());
    EXPECT_TRUE(data::GameState::UseExpert);
    EXPECT_EQ(restarts, 1);
}

TEST_F(UnlockExpertSongWndTest, WithoutASongTheViewShowsNothingAndStillCloses) {
    data::GameState::PlaySong.reset();
    UnlockExpertSongWndMono* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->Song());
    // The label falls back to the text for level 0 when there is no song to ask.
    EXPECT_EQ(view->m_expertTxt->GetText(), UnlockExpertSongWndMono::ExpertText(0));
    view->m_noThanksBtn->onClick.Invoke();
    w.world.Step(1);
    EXPECT_FALSE(UnlockExpertSongWnd::Exist());
}

}  // namespace
}  // namespace screens
