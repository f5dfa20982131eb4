// The song card over its shipped template: the buttons of each lock kind and the daily look, the
// diamond price and what it spends, one level entry at a time, the advert unlock by each answer
// of the advert stand-in, the count-down and its one refresh per day end, the star panel.

#include <gtest/gtest.h>

#include <any>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/core/Log.h"
#include "engine/platform/Ads.h"
#include "engine/platform/Platform.h"
#include "src/app/GameHelper.h"
#include "src/core/EventNames.h"
#include "src/core/GameConst.h"
#include "src/core/MessageDispatcher.h"
#include "src/core/Strings.h"
#include "src/data/GameState.h"
#include "src/data/LanguageManager.h"
#include "src/screens/songs/SongItem.h"
#include "src/screens/songs/SongListWnd.h"
#include "src/screens/songs/SongStrings.h"
#include "src/services/AdSlotIds.h"
#include "src/services/AdsManager.h"
#include "src/services/NativeAdManager.h"
#include "src/ui/internal/WindowSupport.h"
#include "tests/src/screens/songs/SongsWorld.h"

namespace screens {
namespace {

using data::GameState;
using engine::DateTime;

// 1 unlocked; 2 advert; 3 diamonds at 30; 4 a kind nothing unlocks; 5 diamonds, malformed price;
// 6 a placeholder.
const std::vector<std::string> kSongs = {"1\t1\t0\t\t0\t0\t0\t0", "2\t2\t1\t\t1\t0\t0\t0", "3\t3\t2\t30\t2\t0\t0\t0",
                                         "4\t4\t3\t\t3\t0\t0\t0", "5\t5\t2\tabc\t0\t0\t0\t0", "6\t6\t99\t\t0\t0\t0\t0"};

// Loads the template, hangs a new instance under the interface root and hands back its SongItem.
// The result is null when the template is missing, nothing was instantiated or the object has no
// SongItem, so callers that go on to use the card check it first.
SongItem* MakeCard(const char* path = "Prefabs/UI/Items/SongItem") {
    std::shared_ptr<engine::Template> prefab = ui::internal::WindowTemplate(path);
    if (!prefab) return nullptr;
    engine::GameObject* object = prefab->Instantiate(&ui::UIRoot::Instance()->GetTransform(), false);
    return object != nullptr ? object->GetComponent<SongItem>() : nullptr;
}
// An empty reference counts as not shown, so a part missing from the template reads as hidden
// instead of crashing the test. A component is judged by the active flag of the object it sits on.
template <typename T>
bool Shown(const engine::Ref<T>& ref) {
    // The choice has to be made at compile time: with a plain if, both branches would have to
    // compile for every T.
    if constexpr (std::is_same_v<T, engine::GameObject>) return ref && ref->ActiveSelf();
    else return ref && ref->GetGameObject().ActiveSelf();
}
engine::DesktopAdMediation& Mediation() { return static_cast<engine::DesktopAdMediation&>(engine::Platform::Ads()); }
std::string RewardUnit() { return services::AdSlotIds::Reward_Android(); }

// googletest builds a new fixture object for each test, so stars, locks and diamonds changed in
// one test do not reach the next. Tests that need a clean world for every row of a table build
// their own SongsWorld inside the loop instead.
class SongItemTest : public ::testing::Test {
protected:
    SongItemTest() : songs(kSongs) {}
    testing::SongsWorld songs;
};

TEST_F(SongItemTest, TheButtonsFollowTheLockKindAndTheDailyLook) {
    SongItem* card = MakeCard();
    ASSERT_NE(card, nullptr);
    // The same song appears with and without the daily look: songs 2 and 3 trade their advert or
    // diamond button for the play button and lose the star panel. Song 4 has a lock kind without a
    // button, so only its stars show.
    struct Case {
        int song;
        bool daily;
        bool play, advert, diamonds, stars;
    } cases[] = {
        {1, false, true, false, false, true},  {2, false, false, true, false, true},
        {3, false, false, false, true, true},  {4, false, false, false, false, true},
        {2, true, true, false, false, false},  {3, true, true, false, false, false},
    };
    // One card serves all the rows, so each binding must also undo what the row before it switched
    // on. Nothing is stepped between SetData and the checks: the binding itself has to leave the
    // card finished.
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.song << (c.daily ? " daily" : ""));
        GameState::SetEnterSettlementCount(c.daily ? 4 : 0);
        // The stamp is the world's present time, and the 12:00:00 expected below rests on that
        // clock standing twelve hours before the end of the day.
        GameState::SetDailyFreeSongTime(data::Now());
        songs.Song(c.song)->SetisDailyFreeSong(c.daily);
        // Each row starts from two stars so that a reset can be seen. A daily song can be played
        // but still counts as locked, so the two daily rows end at 0 as well.
        songs.Song(c.song)->SetStarNum(2);
        card->SetData(songs.Song(c.song));
        EXPECT_EQ(Shown(card->m_playBtn), c.play);
        EXPECT_EQ(Shown(card->m_adBtn), c.advert);
        EXPECT_EQ(Shown(card->m_diamondBtn), c.diamonds);
        EXPECT_EQ(Shown(card->m_songCardStarPanel), c.stars);
        EXPECT_EQ(Shown(card->m_dailySongBg), c.daily);
        EXPECT_EQ(Shown(card->m_normalSongBg), !c.daily);
        EXPECT_EQ(card->HasDailyTimer(), c.daily);
        if (c.advert) {
            // Advert tickets read 0 in this game: the advert icon, never the ticket's.
            EXPECT_TRUE(Shown(card->m_adIcon));
            EXPECT_FALSE(Shown(card->m_adTicketIcon));
        }
        if (c.diamonds) {
            EXPECT_EQ(card->m_diamonTxt->GetText(), "30");
        }
        if (c.daily) {
            EXPECT_EQ(card->DailyFreeTimeTxt->GetText(), "12:00:00");
        }
        // A locked song's results are reset on every binding; an unlocked one keeps its stars.
        EXPECT_EQ(songs.Song(c.song)->StarNum(), c.song == 1 ? 2 : 0);
    }
}

TEST_F(SongItemTest, TheDifficultyMarkColoursAndShowsOneCoverBackground) {
    SongItem* card = MakeCard();
    ASSERT_NE(card, nullptr);
    card->SetData(songs.Song(3));  // Hard 2
    EXPECT_EQ(card->cornerMark->GetColor(), core::GameConst::ExpertColor);
    EXPECT_EQ(card->cornerMarkTxt->GetColor(), core::GameConst::ExpertColor);
    EXPECT_EQ(card->CornerMarkKey(), std::string(str::kKeyCornerExpert));
    engine::Transform& backgrounds = card->m_coverBg->GetTransform();
    // The child index equals the song's Hard value: song 3 has Hard 2, so child 2 alone is active.
    for (int i = 0; i < backgrounds.ChildCount(); ++i) EXPECT_EQ(backgrounds.GetChild(i)->GetGameObject().ActiveSelf(), i == 2) << i;
    // A placeholder leaves the card as it was.
    card->SetData(songs.Song(6));
    EXPECT_EQ(card->CornerMarkKey(), std::string(str::kKeyCornerExpert));
    // A difficulty outside the four keeps nothing of the song bound before.
    songs.Song(1)->Hard = 7;
    card->SetData(songs.Song(1));
    EXPECT_EQ(card->CornerMarkKey(), "");
    EXPECT_EQ(card->cornerMark->GetColor(), engine::Color::White());
}

TEST(SongItemDiamonds, AreSpentOnceAndOnlyForAWellFormedPrice) {
    // Song 3 costs 30: with 29 nothing is spent, 30 leaves 0 and 31 leaves 1. Song 5 has the price
    // "abc", which is logged as an error and leaves the 100 diamonds untouched.
    struct Case {
        int song;
        int gems;
        int gemsAfter;
        bool entered;
        bool errorLogged;
    } cases[] = {
        {3, 29, 29, false, false}, {3, 30, 0, true, false}, {3, 31, 1, true, false}, {5, 100, 100, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.song << " with " << c.gems);
        // Lock flags, diamonds and the pending entry all change in a successful row, and a pending
        // entry blocks every later click, so each row needs its own world.
        testing::SongsWorld world(kSongs);
        SongItem* card = MakeCard();
        ASSERT_NE(card, nullptr);
        world.Account().SetGem(c.gems);
        card->SetData(world.Song(c.song));
        // Capturing starts after the binding, so only errors logged by the clicks are counted.
        engine::LogCapture log;
        card->OnClickDiamond();
        card->OnClickDiamond();  // a double tap
        EXPECT_EQ(world.Account().Gem(), c.gemsAfter);
        EXPECT_EQ(SongItem::EntryPending(), c.entered);
        EXPECT_EQ(world.Song(c.song)->IsUnLock(), c.entered ? 1 : 0);
        EXPECT_EQ(log.Contains(engine::LogChannel::Error, "diamond price is not a count"), c.errorLogged);
    }
    // A price must be a whole count that fits. Read loosely, "3.5" would cost 3 and leave 97, and
    // "-5" would raise the diamonds to 105; 99999999999 is beyond the 2147483647 of a 32-bit int.
    for (const char* price : {"-5", "3.5", "", "99999999999"}) {
        testing::SongsWorld world(kSongs);
        SongItem* card = MakeCard();
        world.Song(5)->UnlockNum = price;
        world.Account().SetGem(100);
        card->SetData(world.Song(5));
        card->OnClickDiamond();
        EXPECT_EQ(world.Account().Gem(), 100) << price;
        EXPECT_FALSE(SongItem::EntryPending()) << price;
    }
    // Before the account is made even a price of 0 unlocks nothing.
    testing::SongsWorld world(kSongs);
    SongItem* card = MakeCard();
    world.Song(5)->UnlockNum = "0";
    card->SetData(world.Song(5));
    // The account is dropped only after the binding, so the click is the step that meets the null
    // account. A price of 0 rules out a short purse as the reason for the refusal.
    GameState::mAccount.reset();
    card->OnClickDiamond();
    EXPECT_FALSE(SongItem::EntryPending());
    EXPECT_EQ(world.Song(5)->IsUnLock(), 0);
}

// EntryPending is static and so shared by all cards: a click on one card has to silence the others
// too, even one bound to a new song in the meantime.
TEST_F(SongItemTest, WhileAnEntryIsPendingNoCardClickActs) {
    SongItem* played = MakeCard();
    SongItem* other = MakeCard();
    ASSERT_TRUE(played && other);
    played->SetData(songs.Song(1));
    other->SetData(songs.Song(3));
    songs.Account().SetGem(100);
    played->OnClickPlay();
    ASSERT_TRUE(SongItem::EntryPending());
    other->OnClickDiamond();
    other->SetData(songs.Song(2));
    other->OnClickAdvert();
    EXPECT_EQ(songs.Account().Gem(), 100);
    EXPECT_EQ(songs.Song(3)->IsUnLock(), 0);
    // An advert request would leave a handler in this slot, so an empty slot shows that the click
    // stopped before asking.
    EXPECT_TRUE(services::AdsManager::Instance().m_onRewardAdDidClose.Empty()) << "no advert was asked for";
}

// The advert unlock by each answer of the advert stand-in, with the card rebound to another song
// while the advert plays.
TEST(SongItemAdvert, TheRewardUnlocksAndStartsTheSongOfTheClickOnlyWhenReported) {
    struct Case {
        const char* name;
        void (*prepare)();
        int frames;  // stepped after the click
        bool unlocked;
    } cases[] = {
        {"granted", [] {}, 90, true},
        {"closed without reward", [] { Mediation().CloseNextShowEarly(RewardUnit(), 0.2f); }, 90, false},
        // A reward reported after the close belongs to no request: nothing unlocks.
        {"reward after the close", [] { Mediation().RewardNextShowLate(RewardUnit(), 0.5f); }, 120, false},
        {"no advert",
         [] {
             // The rewarded load hangs, both interstitial loads fail and each native unit hangs,
             // so none of these kinds has an advert ready when the card is clicked.
             Mediation().HangNextLoad(RewardUnit());
             Mediation().FailNextLoad(services::AdSlotIds::Interstitial_android());
             Mediation().FailNextLoad(services::AdSlotIds::Interstitial_android_new());
             auto& natives = static_cast<engine::DesktopNativeAdPlugin&>(engine::Platform::NativeAds());
             for (const std::string& unit : services::NativeAdManager::NativeUnitIds()) natives.HangNextLoad(unit);
         },
         240, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::SongsWorld world(kSongs);
        Mediation().SetLoadDelay(0.1f);
        // At 60 frames a second a show takes about 60 frames, which the 90 of the first two rows
        // cover. A reward half a second after the close comes at about frame 90, hence 120 in the
        // third row.
        Mediation().SetShowDuration(1.0f);
        Mediation().Initialize("");
        // The faults apply to the next load or show, so they have to be planted before CheckAdLoad
        // sets the first loads going.
        c.prepare();
        services::AdsManager::Instance().CheckAdLoad();
        // One second until the loads start plus the 0.1 second load delay makes 1.1 seconds; 90
        // frames give 1.5.
        world.world.Step(90);  // the first loads a second after the start
        SongItem* card = MakeCard();
        ASSERT_NE(card, nullptr);
        card->SetData(world.Song(2));
        int notGiven = 0;
        card->OnClickAdvert();
        // The counter is assigned after the click so that nothing the click puts in this slot can
        // replace it. That is early enough, because the advert closes only in the frames stepped
        // below.
        services::AdsManager::Instance().RewardedDidCloseAndNotGiven = [&notGiven] { ++notGiven; };
        // Song 1 is unlocked from the start, so the check on song 2 proves that the reward goes to
        // the song held at the click and not to the one now on the card.
        card->SetData(world.Song(1));  // recycled while the advert plays
        // Stepping stops as soon as an entry is pending; the rows without a reward run through all
        // their frames, so a late unlock would still be caught.
        for (int f = 0; f < c.frames && !SongItem::EntryPending(); ++f) world.world.Step();
        EXPECT_EQ(world.Song(2)->IsUnLock(), c.unlocked ? 1 : 0);
        EXPECT_EQ(SongItem::EntryPending(), c.unlocked);
        // A close without a reward before it is reported exactly once, even if the reward follows
        // later. A granted reward and an advert that never showed report nothing.
        EXPECT_EQ(notGiven, std::string(c.name) == "closed without reward" || std::string(c.name) == "reward after the close" ? 1 : 0);
    }
}

TEST(SongItemCountdown, TheTextPadsEachPartBelowTen) {
    // 9 * 3600 + 5 * 60 + 7 is 32707 seconds: 9 hours leave 307, which is 5 minutes and 7 seconds.
    // Fractions are cut off, not rounded, so 59.9 stays at 00:00:59.
    struct Case {
        double seconds;
        const char* text;
    } cases[] = {{9 * 3600 + 5 * 60 + 7, "09:05:07"}, {10 * 3600, "10:00:00"}, {59.9, "00:00:59"},
                 {23 * 3600 + 59 * 60 + 59, "23:59:59"}, {0, "00:00:00"}};
    for (const Case& c : cases) EXPECT_EQ(SongItem::CountdownText(c.seconds), c.text) << c.seconds;
}

// At the end of the daily song's day the card gives the song back its place and sends one
// refresh, whatever listens: nothing of these moves the day's stamp.
TEST(SongItemMidnight, OneRefreshPerDayEndAndTheSongsPlaceGivenBack) {
    enum class Where { ListClosed, CatTab, OwnSongsTab, OneLockedCandidate };
    for (Where where : {Where::ListClosed, Where::CatTab, Where::OwnSongsTab, Where::OneLockedCandidate}) {
        SCOPED_TRACE(static_cast<int>(where));
        testing::SongsWorld world(kSongs);
        GameState::SetEnterSettlementCount(4);
        if (where == Where::OneLockedCandidate) {
            // With these unlocked, song 2 is the only locked song left beside the placeholder, so
            // a new pick for the next day has no other ordinary locked song to turn to.
            for (int id : {3, 4, 5}) world.Song(id)->SetIsUnLock(1);
        }
        SongListWnd& list = SongListWnd::Instance();
        const auto daily = list.GetDailyFreeSongData();
        ASSERT_TRUE(daily);
        list.SetSongListData({world.Song(1), world.Song(3), daily, world.Song(4)});
        ASSERT_TRUE(daily->isDailyFreeSong());
        // Both numbers are read before midnight, since the end of the day sets OrignSortID back to
        // 0. They must differ, or the later check that the song got its place back would prove
        // nothing.
        const int placed = daily->SortId;
        const int original = daily->OrignSortID;
        ASSERT_NE(placed, original);
        if (where == Where::CatTab || where == Where::OwnSongsTab) {
            // The tab is set before the window opens, because opening selects the tab stored here.
            data::GameState::lastSonglistTabIndex = where == Where::CatTab ? SongListWnd::Cat : SongListWnd::OwnSongs;
            app::GameHelper::OpenWnd<SongListWnd>();
        }
        // One card holds the daily song and the other an ordinary one, so the count also shows
        // that the second card adds no refresh of its own.
        SongItem* first = MakeCard();
        SongItem* second = MakeCard();
        first->SetData(daily);
        second->SetData(world.Song(1));
        int refreshes = 0;
        core::MessageHandler counter = [&refreshes](core::Message&) { ++refreshes; };
        core::MessageDispatcher::AddListener(core::EventNames::RefreshSongList, counter, true);

        world.world.Step(2);
        EXPECT_EQ(refreshes, 0);
        // The jump is measured from the stored stamp: midnight after its day, plus half a second.
        // The stamp itself stays on the old day, so the day goes on looking finished in every
        // later step and only the card's own guard prevents more refreshes.
        testing::SongsWorld::SetNow(data::GameState::DailyFreeSongTime().Date().AddDays(1).AddSeconds(0.5));
        world.world.Step(240);  // four seconds of count-down steps past midnight
        EXPECT_EQ(refreshes, 1);
        EXPECT_FALSE(daily->isDailyFreeSong());
        EXPECT_EQ(daily->SortId, original);
        EXPECT_EQ(daily->OrignSortID, 0);
        // The handler refers to a counter local to this turn of the loop, so it has to be removed
        // before that counter goes out of scope.
        core::MessageDispatcher::RemoveListener(core::EventNames::RefreshSongList, counter, true);
    }
}

// The world rectangle of a laid-out rect as (left, bottom, right, top).
std::array<float, 4> WorldRect(const engine::Transform& t) {
    engine::Vector3 corners[4];
    static_cast<const engine::ui::RectTransform&>(t).GetWorldCorners(corners);
    // Corners 0 and 2 lie diagonally opposite, so these two describe the whole rectangle as long
    // as it is not rotated.
    return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
}
// The comparisons are strict, so rectangles that only share an edge do not overlap: spans 0 to 10
// and 10 to 20 fail at 10 < 10.
bool Overlap(const std::array<float, 4>& a, const std::array<float, 4>& b) {
    return a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3];
}

TEST_F(SongItemTest, BothCardVariantsReadTheirLabelsAndShowTheirStarsClearOfTheButtons) {
    // The label "Easy" expected below depends on the language, so it is set here and not left to
    // the environment.
    data::LanguageManager::Instance().Initialize(data::LanguageManager::Instance().TableName(), "English");
    for (const char* path : {"Prefabs/UI/Items/SongItem", "Prefabs/UI/Items/SongItemResult"}) {
        SCOPED_TRACE(path);
        SongItem* card = MakeCard(path);
        ASSERT_NE(card, nullptr);
        songs.Song(1)->SetStarNum(2);
        card->SetData(songs.Song(1));
        // One frame lets the layout settle before any corners are read.
        songs.world.Step();
        EXPECT_EQ(card->m_starTxt->GetText(), "x2");
        EXPECT_EQ(card->cornerMarkTxt->GetText(), "Easy");
        const std::array<float, 4> badge = WorldRect(card->m_starTxt->GetTransform());
        EXPECT_FALSE(Overlap(badge, WorldRect(card->m_starGo->GetTransform())));
        for (const auto& star : card->m_songCardStarPanel->m_starEnableArr) {
            // The slot is the parent of the star image, so the third place is measured too,
            // although only two stars are lit.
            const std::array<float, 4> slot = WorldRect(*star->GetTransform().Parent());
            EXPECT_FALSE(Overlap(slot, badge));
            // All three buttons are measured, although song 1 shows only the play button, because
            // the same template serves the other lock kinds.
            for (const engine::Ref<engine::ui::Button>* button : {&card->m_playBtn, &card->m_adBtn, &card->m_diamondBtn}) {
                EXPECT_FALSE(Overlap(slot, WorldRect((*button)->GetTransform())));
            }
        }
    }
}

TEST_F(SongItemTest, TheStarPanelStaysWithinItsImages) {
    SongItem* card = MakeCard();
    ASSERT_NE(card, nullptr);
    SongCardStarPanel& stars = *card->m_songCardStarPanel;
    const int count = static_cast<int>(stars.m_starEnableArr.size());
    ASSERT_EQ(count, 3);
    // Star i is lit when i < n, so -1 lights none and 7 lights all three without reaching past the
    // array.
    for (int n : {-1, 0, 2, 3, 7}) {
        stars.SetStarNum(n);
        for (int i = 0; i < count; ++i) EXPECT_EQ(stars.m_starEnableArr[i]->GetGameObject().ActiveSelf(), i < n) << n << " " << i;
    }
    engine::LogCapture log;
    EXPECT_EQ(stars.GetStarPos(0), nullptr);
    // Positions count from 1: with three stars, 1 to 3 are valid, while 0 and 4 give null.
    EXPECT_EQ(stars.GetStarPos(4), nullptr);
    EXPECT_NE(stars.GetStarPos(3), nullptr);
    EXPECT_EQ(stars.GetStarPos(1)->GetGameObject().Name(), "Anchor");
}

TEST_F(SongItemTest, PreviewsFollowTheBoundSongAcrossRecycling) {
    SongItem* card = MakeCard();
    ASSERT_NE(card, nullptr);
    card->SetData(songs.Song(1));
    core::MessageDispatcher::SendMessage(std::any{}, core::EventNames::StartTryMusic, std::any(1), 0.0f);
    EXPECT_TRUE(card->IsPlayingPreview());
    EXPECT_TRUE(Shown(card->m_musicWave));
    // The song's stored progress of -1 appears on the card as an empty bar, not as a negative
    // fill.
    EXPECT_EQ(card->downLoadProgress->FillAmount(), 0.0f);
    EXPECT_EQ(songs.Song(1)->downLoadProgress, -1.0f);
    // Recycled into another song: its toggle is off; the preview message of the first passes by.
    card->SetData(songs.Song(2));
    EXPECT_FALSE(card->IsPlayingPreview());
    // A placeholder ignores preview messages.
    card->SetData(songs.Song(6));
    core::MessageDispatcher::SendMessage(std::any{}, core::EventNames::StartTryMusic, std::any(6), 0.0f);
    // The message carries 6, the id of the song just handed to SetData, and still starts no
    // preview.
    EXPECT_FALSE(card->IsPlayingPreview());
}

}  // namespace
}  // namespace screens
