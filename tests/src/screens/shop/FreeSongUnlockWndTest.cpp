// Free songs for interstitials: the result screens' count across a day, the daily cap, members,
// and the window that unlocks as many songs as the player lacks unplayed ones.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "src/app/GameHelper.h"
#include "src/data/GameState.h"
#include "src/data/PlayerResources.h"
#include "src/data/SongManager.h"
#include "src/screens/shop/FreeSongUnlockWnd.h"
#include "src/screens/songs/SongItem.h"
#include "src/ui/WindowRegistry.h"
#include "tests/src/core/TestWorld.h"
#include "tests/src/screens/shop/ShopWorld.h"

namespace screens {
namespace {

using data::GameState;

// Feeds the result screens' progress display with a panel, bar and text made by the fixture, and
// then tests the window it opens. Each simulated result screen sets the interstitial flag and
// refreshes, and the daily counters in GameState carry the count from one screen to the next. Song
// unlock and played marks are set before a window opens, since they decide how many songs it
// offers. The fixture's objects belong to no window, so the destructor destroys them itself.
class FreeSongUnlockWndTest : public ::testing::Test {
protected:
    FreeSongUnlockWndTest() {
        testing::StartShippedGame(world);
        if (!GameState::mAccount) GameState::mAccount = std::make_shared<data::PlayerResources>();
        // Members are not counted, so the tests start from a non-member whatever is stored.
        GameState::SetIsVIP(false);
        world.Step();
        panel = engine::GameObject::Create("FreeSongPanel");
        // Starts hidden, so a visible panel proves that Refresh showed it.
        panel->SetActive(false);
        // Created with a RectTransform because BarWidth casts to one by reference, which throws
        // for a plain transform.
        bar = engine::GameObject::Create("Bar", nullptr, engine::ui::RectTransform::StaticType())->AddComponent<engine::ui::Image>();
        count = engine::GameObject::Create("Count")->AddComponent<engine::ui::Text>();
        progress = FreeSongProgress{panel, bar, count};
    }
    ~FreeSongUnlockWndTest() override {
        ui::WindowRegistry::CloseAll();
        // The flag is static and would otherwise count as a started interstitial in the next test.
        app::GameHelper::IsShowIntersAd = false;
        engine::DestroyImmediate(panel);
        engine::DestroyImmediate(&bar->GetGameObject());
        engine::DestroyImmediate(&count->GetGameObject());
    }

    // One result screen; `interstitial` when its interstitial started.
    void ResultScreen(bool interstitial) {
        app::GameHelper::IsShowIntersAd = interstitial;
        // The flag must be set first, as the refresh reads it to decide whether this screen
        // counts.
        progress.Refresh();
    }

    float BarWidth() const { return dynamic_cast<engine::ui::RectTransform&>(bar->GetTransform()).SizeDelta().x; }

    // Marks every playable song played but `unplayed` of them.
    static void LeaveUnplayed(int unplayed) {
        for (const auto& song : data::SongManager::Instance().TableData()) {
            // Skips locked songs: those with a nonzero unlock type that are not unlocked. Type 0
            // is playable whatever its unlock state.
            if (song->UnlockType != 0 && song->IsUnLock() != 1) continue;
            // The first songs stay unplayed while the counter is above 0. With 2, the first two
            // get false and the third, at 0, gets true.
            song->SetPlayed(unplayed <= 0);
            --unplayed;
        }
    }

    core::testing::TestWorld world;
    engine::GameObject* panel = nullptr;
    engine::ui::Image* bar = nullptr;
    engine::ui::Text* count = nullptr;
    FreeSongProgress progress;
};

TEST_F(FreeSongUnlockWndTest, OnlyStartedInterstitialsCountAndTheThirdOpensTheWindow) {
    ASSERT_TRUE(GameState::ADGetFreeSongSwitch());
    const bool screens[] = {true, false, true, true};
    // The second screen had no interstitial and leaves 1/3 standing. The third count shows 0/3
    // rather than 3/3, because opening the window starts the count again.
    const std::vector<std::string> texts = {"1/3", "1/3", "2/3", "0/3"};
    for (std::size_t i = 0; i < 4; ++i) {
        ResultScreen(screens[i]);
        EXPECT_TRUE(panel->ActiveSelf());
        EXPECT_EQ(count->GetText(), texts[i]) << i;
        EXPECT_EQ(FreeSongUnlockWnd::Exist(), i == 3) << i;
    }
    EXPECT_FLOAT_EQ(BarWidth(), 0.0f);
    EXPECT_EQ(GameState::ADGetFreeSongCount(), 1);
    ResultScreen(true);
    // One count of three fills a third of the 560 wide bar, about 186.67.
    EXPECT_NEAR(BarWidth(), 560.0f / 3.0f, 1e-3f);
}

TEST_F(FreeSongUnlockWndTest, NoCountAfterTheDailyCapOrForAMember) {
    struct Case {
        bool vip;
        int windowsToday;
    };
    // The first case is a non-member who has had five windows today, the second a member who has
    // had none, so each bar to counting is tested alone.
    for (const Case& c : {Case{false, 5}, Case{true, 0}}) {
        GameState::SetIsVIP(c.vip);
        GameState::SetADGetFreeSongCount(c.windowsToday);
        // One short of the third count, so a wrongly counted interstitial would open the window as
        // well as change the number.
        GameState::SetDailyShowAdCount(2);
        panel->SetActive(false);
        ResultScreen(true);
        EXPECT_FALSE(panel->ActiveSelf());
        EXPECT_EQ(GameState::DailyShowAdCount(), 2);
        EXPECT_FALSE(FreeSongUnlockWnd::Exist());
    }
}

TEST_F(FreeSongUnlockWndTest, TheWindowUnlocksSongsByTheUnplayedCount) {
    // The offer is 3 minus the unplayed count, held between 1 and 3: 1 gives 2, while 7 still
    // gives 1 and -1 gives 3.
    for (const auto& [u, n] : std::vector<std::pair<int, int>>{{-1, 3}, {0, 3}, {1, 2}, {2, 1}, {7, 1}}) {
        EXPECT_EQ(FreeSongUnlockWnd::SongsToOffer(u), n) << u;
    }
    for (const int unplayed : {0, 1, 2}) {
        // Repeated in each pass, because the window before it unlocked songs and so added to the
        // playable ones.
        LeaveUnplayed(unplayed);
        engine::LogCapture log;
        app::GameHelper::OpenWnd<FreeSongUnlockWnd>();
        FreeSongUnlockWnd& wnd = FreeSongUnlockWnd::Instance();
        const int offered = FreeSongUnlockWnd::SongsToOffer(unplayed);
        ASSERT_EQ(static_cast<int>(wnd.Chosen().size()), offered);
        // The window keeps three item places whatever the offer; those beyond it are hidden.
        ASSERT_EQ(wnd.Items().size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            const bool shown = static_cast<int>(i) < offered;
            EXPECT_EQ(wnd.Items()[i]->GetGameObject().ActiveSelf(), shown) << unplayed << " " << i;
            if (shown) {
                ASSERT_NE(wnd.Chosen()[i], nullptr);
                EXPECT_EQ(wnd.Chosen()[i]->IsUnLock(), 1);  // unlocked as the window is made
            }
        }
        for (const auto& line : log.Lines()) EXPECT_NE(line.channel, engine::LogChannel::Error) << line.text;
        wnd.CloseAndContinue();
        EXPECT_FALSE(FreeSongUnlockWnd::Exist());
    }
}

TEST_F(FreeSongUnlockWndTest, FewerCandidatesThanOffersHideTheRestAndNoneStopsTheCount) {
    std::vector<std::shared_ptr<data::SongData>> locked = data::SongManager::Instance().GetAlllockSong();
    ASSERT_GE(locked.size(), 1u);
    for (const auto& song : data::SongManager::Instance().TableData()) {
        // Leaves exactly one locked song, so the offer of three finds a single candidate.
        if (song != locked[0]) song->SetIsUnLock(1);
    }
    LeaveUnplayed(0);
    ASSERT_EQ(FreeSongUnlockWnd::SongsToOffer(data::SongManager::Instance().GetUnlockNoPlayCount()), 3);
    app::GameHelper::OpenWnd<FreeSongUnlockWnd>();
    FreeSongUnlockWnd& wnd = FreeSongUnlockWnd::Instance();
    EXPECT_EQ(wnd.Chosen()[0], locked[0]);
    // An offered place without a candidate holds null, and its item is hidden below.
    EXPECT_EQ(wnd.Chosen()[1], nullptr);
    EXPECT_TRUE(wnd.Items()[0]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(wnd.Items()[1]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(wnd.Items()[2]->GetGameObject().ActiveSelf());
    wnd.CloseAndContinue();
    // No song left to give: the panel stays hidden and nothing counts.
    EXPECT_FALSE(GameState::ADGetFreeSongSwitch());
    // Opening the window unlocked the last song, so even a started interstitial leaves the panel
    // as the fixture set it.
    ResultScreen(true);
    EXPECT_FALSE(panel->ActiveSelf());
}

}  // namespace
}  // namespace screens
