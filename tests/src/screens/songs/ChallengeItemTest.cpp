// The challenge card: the invented player count and the genre label, the weekly scores asked once
// per enable (offline and signed out: no request), the top player's picture and its time limit,
// the title's slide and a play that starts one level.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/platform/GameServices.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "src/data/GameState.h"
#include "src/screens/songs/ChallengeItem.h"
#include "src/screens/songs/SongItem.h"
#include "src/screens/songs/SongStrings.h"
#include "src/services/LeaderboardManager.h"
#include "src/ui/UIRoot.h"
#include "src/ui/internal/WindowSupport.h"
#include "tests/src/screens/songs/SongsWorld.h"

namespace screens {
namespace {

using data::GameState;

engine::DesktopGameServices& GameServices() { return static_cast<engine::DesktopGameServices&>(engine::Platform::GameServices()); }

// Replaces the platform's whole network object, so the setting outlasts the test that made it
// unless it is set again.
void SetOnline(bool online) {
    auto network = std::make_unique<engine::DesktopNetwork>();
    network->SetReachability(online ? engine::NetworkReachability::ViaLocalAreaNetwork : engine::NetworkReachability::NotReachable);
    engine::Platform::SetNetwork(std::move(network));
}

class ChallengeItemTest : public ::testing::Test {
protected:
    // Each test starts offline with the leaderboard's initialisation forgotten, so a card made
    // without SignIn has no scores to ask for.
    ChallengeItemTest() : songs({"1\t1\t0\t\t0\t1\t0\t0"}) {
        services::LeaderboardManager::ForgetInit();
        SetOnline(false);
        GameServices().pictureDelay = 0.5f;
    }
    // Network and picture delay belong to the platform, not to this fixture. They are put back
    // here because one test raises the delay to 60 seconds.
    ~ChallengeItemTest() override {
        SetOnline(true);
        GameServices().pictureDelay = 0.5f;
    }
    // Returns null when the template cannot be loaded or has no ChallengeItem. The single step
    // lets Start run, so callers get a card that has already filled its texts.
    ChallengeItem* Make() {
        std::shared_ptr<engine::Template> prefab = ui::internal::WindowTemplate("Prefabs/UI/Items/ChallengeItem");
        if (!prefab) return nullptr;
        engine::GameObject* object = prefab->Instantiate(&ui::UIRoot::Instance()->GetTransform(), false);
        songs.world.Step();  // Start
        return object != nullptr ? object->GetComponent<ChallengeItem>() : nullptr;
    }
    // The network must be reachable before Login, and the 60 frames give the login time to finish.
    // The assertion ends only this helper, not the test that calls it.
    void SignIn() {
        SetOnline(true);
        services::LeaderboardManager::Instance()->Login({}, {});
        songs.world.Step(60);
        ASSERT_TRUE(services::LeaderboardManager::Instance()->IsLogin());
    }
    // Switching the object off and on makes the scores due again, which setting a song alone does
    // not.
    static void Reenable(ChallengeItem* card) {
        card->GetGameObject().SetActive(false);
        card->GetGameObject().SetActive(true);
    }

    testing::SongsWorld songs;
};

// The second card reads the same song, so it must build on the first count rather than draw a new
// one. If the first showed 10000, the next shows 10007, and the day's 7 are spent: the counter is
// back at 0.
TEST_F(ChallengeItemTest, ThePlayerCountIsInventedOnceAndGrowsByTheDaysPlayers) {
    ChallengeItem* card = Make();
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(card->SongData());
    const int first = card->SongData()->VirtualPlayerCount();
    EXPECT_GE(first, 10000);
    EXPECT_LE(first, 999998);
    EXPECT_EQ(card->m_playerCntTxt->GetText(), std::to_string(first));
    GameState::SetDayAddVirtualPlayerCount(7);
    ChallengeItem* next = Make();
    EXPECT_EQ(next->m_playerCntTxt->GetText(), std::to_string(first + 7));
    EXPECT_EQ(GameState::DayAddVirtualPlayerCount(), 0);
    EXPECT_FALSE(card->m_leftTimeTxt->GetText().empty());
}

TEST_F(ChallengeItemTest, TheGenreLabelAndColourByKey) {
    ChallengeItem* card = Make();
    ASSERT_NE(card, nullptr);
    const std::shared_ptr<data::ChallengeSongData> song = card->SongData();
    // The song is shared table data that the loop overwrites, so its own genres are kept here and
    // restored at the end.
    const std::string shipped = song->Genres;
    struct Case {
        const char* genres;
        const char* label;
        int r, g, b;
    } cases[] = {{"DANCE", "DANCE", 228, 79, 255}, {"DJ", "DJ", 79, 255, 104},   {"EDM", "EDM", 41, 217, 255},
                 {"POP", "POP", 253, 188, 76},     {"ROCK", "ROCK", 253, 76, 166}, {"POP|ROCK", "ROCK", 253, 76, 166}};
    // With POP|ROCK the card must show ROCK in ROCK's colour, so the genre listed first does not
    // simply win. Colours are compared on the 0 to 255 scale within half a step, which absorbs the
    // float conversion.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.genres);
        song->Genres = c.genres;
        card->SetSongData(song);
        EXPECT_EQ(card->m_genresTxt->GetText(), c.label);
        const engine::Color colour = card->m_genresTxt->GetColor();
        EXPECT_NEAR(colour.r * 255.0f, c.r, 0.5f);
        EXPECT_NEAR(colour.g * 255.0f, c.g, 0.5f);
        EXPECT_NEAR(colour.b * 255.0f, c.b, 0.5f);
    }
    song->Genres = shipped;
}

TEST_F(ChallengeItemTest, OfflineOrSignedOutShowsTheOfflineTextWithoutARequest) {
    ChallengeItem* card = Make();
    ASSERT_NE(card, nullptr);
    songs.world.Step(60);
    EXPECT_EQ(card->m_scoreTxt->GetText(), str::kChallengeOffline);
    EXPECT_EQ(card->m_bestScoreTxt->GetText(), str::kChallengeOffline);
    EXPECT_FALSE(card->m_bestPlayerHead->GetGameObject().ActiveSelf());

    // A reachable network is not enough. The card is enabled again so that a request would be due,
    // and the text must still be the offline one.
    SetOnline(true);  // reachable, still signed out
    Reenable(card);
    songs.world.Step(60);
    EXPECT_EQ(card->m_bestScoreTxt->GetText(), str::kChallengeOffline);
}

TEST_F(ChallengeItemTest, ScoresAreAskedOncePerEnableAndTheHeadFollowsThePicture) {
    SignIn();
    // This card exists only to learn the leaderboard id. It is destroyed at once so that the next
    // card is the only one on show, and the score is added before that card asks.
    ChallengeItem* probe = Make();
    const std::string board = probe->SongData()->leaderboardId;
    engine::DestroyImmediate(&probe->GetGameObject());
    GameServices().AddScore(board, "top-player", "Top", 4321, engine::DateTime::Now());

    ChallengeItem* card = Make();
    // 20 frames are a third of a second, enough for the score but short of the 0.5 second picture
    // delay. The 60 frames that follow carry the clock past it.
    songs.world.Step(20);
    EXPECT_EQ(card->m_bestScoreTxt->GetText(), "4321");
    EXPECT_FALSE(card->m_bestPlayerHead->GetGameObject().ActiveSelf()) << "the picture comes later";
    songs.world.Step(60);
    EXPECT_TRUE(card->m_bestPlayerHead->GetGameObject().ActiveSelf());
    EXPECT_NE(card->m_bestPlayerHead->GetTexture(), nullptr);

    // A new song while the scores are not due asks for nothing.
    card->m_bestScoreTxt->SetText("stale");
    // The planted text would be overwritten by any answer, so finding it intact a second later
    // shows that no request was made.
    card->SetSongData(card->SongData());
    songs.world.Step(60);
    EXPECT_EQ(card->m_bestScoreTxt->GetText(), "stale");
    Reenable(card);
    songs.world.Step(60);
    EXPECT_EQ(card->m_bestScoreTxt->GetText(), "4321");
}

TEST_F(ChallengeItemTest, APictureThatNeverComesShowsAnEmptyHeadAfterFiveSeconds) {
    SignIn();
    // The picture would take 60 seconds, far beyond the limit of five. The checks fall at 4 and 6
    // seconds, one on each side of it.
    GameServices().pictureDelay = 60.0f;
    ChallengeItem* card = Make();
    songs.world.Step(4 * 60);
    EXPECT_FALSE(card->m_bestPlayerHead->GetGameObject().ActiveSelf());
    songs.world.Step(2 * 60);
    EXPECT_TRUE(card->m_bestPlayerHead->GetGameObject().ActiveSelf());
    EXPECT_EQ(card->m_bestPlayerHead->GetTexture(), nullptr);
}

TEST_F(ChallengeItemTest, TheTitleSlidesInAndPlayStartsOnce) {
    ChallengeItem* card = Make();
    // The title starts left of its place, is still left of it after 15 frames, and rests at
    // exactly 0 after 18.
    card->Show();
    EXPECT_LT(card->m_titleTxtRts->AnchoredPosition().x, 0.0f);
    songs.world.Step(15);
    EXPECT_LT(card->m_titleTxtRts->AnchoredPosition().x, 0.0f);
    songs.world.Step(3);
    EXPECT_EQ(card->m_titleTxtRts->AnchoredPosition().x, 0.0f);

    const int plays = GameState::ChallengeSongPlayTimes();
    // Set beforehand so that the later check proves the play clears it. The two clicks follow
    // without a frame between them, so the second must be refused at once, not after an update.
    GameState::UseExpert = true;
    card->OnClickPlay();
    card->OnClickPlay();
    EXPECT_EQ(GameState::ChallengeSongPlayTimes(), plays + 1);
    EXPECT_TRUE(GameState::IsChallengeSong);
    EXPECT_FALSE(GameState::UseExpert);
    EXPECT_TRUE(SongItem::EntryPending());
}

}  // namespace
}  // namespace screens
