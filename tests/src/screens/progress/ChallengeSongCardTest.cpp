// The challenge song card from its shipped template, over a small chain built by the test:
// slider, head, full bar and star offer by total stars against the needs, the award's states and
// its one payment, and the red point.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "src/data/ChallengeSongTable.h"
#include "src/data/GameState.h"
#include "src/data/PlayerResources.h"
#include "src/screens/progress/ChallengeSongCard.h"
#include "src/screens/progress/ChallengeWnd.h"
#include "src/ui/WindowRegistry.h"
#include "tests/src/core/TestWorld.h"
#include "tests/src/screens/shop/ShopWorld.h"

namespace screens {
namespace {

using data::GameState;

// Puts one card into the open challenge window and binds it to hand-made data: a song needing 10
// stars, a next song needing 20 and an award at 15 between them. Bind() sets the account's total,
// clears the window's slider target and then calls SetData, after which the tests read the card's
// parts and the target it offered to the window. The account is static and replaced for each test,
// and the window has to be open before the card is made, because the card becomes a child of its
// view.
class ChallengeSongCardTest : public ::testing::Test {
protected:
    ChallengeSongCardTest() {
        testing::StartShippedGame(world);
        world.Step();
        GameState::mAccount = std::make_shared<data::PlayerResources>();
        GameState::mAccount->SetTotalStar(0);
        ChallengeWnd::Instance().Open();
        // One frame for the window's set-up and one for its list load, before the view is used.
        world.Step(2);
        view = ChallengeWnd::Instance().View();
        auto prefab = engine::Resources::Load<engine::Template>("Prefabs/UI/Items/ChallengeSongCard");
        engine::GameObject* made = prefab->Instantiate(&view->GetGameObject().GetTransform(), false);
        card = made->GetComponent<ChallengeSongCard>();
        world.Step();
        song.SongId = 990001;
        song.Stars = 10;
        next.SongId = 990002;
        next.Stars = 20;
        // Plain addresses of fixture members are handed to the song and later to the card. They
        // hold for the whole test, as the destructor's body closes the windows before the members
        // go.
        song.NextSongDataChallenge = &next;
        award = std::make_shared<data::ChallengeRewardData>();
        award->Id = 990;
        award->NeedStars = 15;
        award->RewardType = 2;
        award->RewardNum = 100;
        award->SetHasGet(false);
        song.CurrentChallengeRewardData = award;
    }
    ~ChallengeSongCardTest() override {
        ui::WindowRegistry::CloseAll();
        GameState::mAccount.reset();
    }
    void Bind(int stars) {
        GameState::mAccount->SetTotalStar(stars);
        // Cleared before binding, so a target left by an earlier binding cannot pass for this
        // one's offer; null afterwards means that none was made.
        view->m_sliderTopTs = nullptr;
        card->SetData(&song);
    }

    core::testing::TestWorld world;
    ChallengeWndMono* view = nullptr;
    ChallengeSongCard* card = nullptr;
    data::ChallengeSongData song, next;
    std::shared_ptr<data::ChallengeRewardData> award;
};

TEST_F(ChallengeSongCardTest, TotalStarsAgainstTheNeedsSetSliderHeadBarOfferAndAward) {
    enum Offer { None, Marker, Cover };
    struct Case {
        const char* what;
        int stars, nextStars;
        bool last;
        // The value before the slider's own limits: -0.5 reads back as 0.
        float slider;
        bool head, full;
        Offer offer;
        bool awardReady, awardShown, playShown;
    };
    // The slider runs from the song's need to the next one: 15 stars between 10 and 20 give (15 -
    // 10) / (20 - 10) = 0.5, and 5 stars give -0.5. Exactly at the need it shows 0.1 instead of 0.
    // Equal needs would divide by zero and count as full. The last song has no next need and
    // measures against a ceiling of 50, so 60 stars fill the bar, with the head kept on and the
    // full bar off.
    const Case cases[] = {
        {"below the need", 5, 20, false, -0.5f, false, false, None, false, true, false},
        {"at the need", 10, 20, false, 0.1f, true, false, Cover, false, true, true},
        {"part way", 15, 20, false, 0.5f, true, false, Marker, true, true, true},
        {"at the next need", 20, 20, false, 1.0f, false, true, None, true, true, true},
        {"equal needs", 10, 10, false, 1.0f, false, true, None, false, true, true},
        {"last song, past the ceiling", 60, 0, true, 1.0f, true, false, None, false, false, true},
        {"last song above the ceiling", 52, 0, true, 1.0f, true, false, None, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        next.Stars = c.nextStars;
        song.NextSongDataChallenge = c.last ? nullptr : &next;
        song.CurrentChallengeRewardData = c.last ? nullptr : award;
        // The row is found by its label, so the two texts must stay the same. A need of 55 lies
        // above both the ceiling of 50 and the total of 52: the bar is full while the play button
        // stays hidden. The need goes back to 10 at the end of the pass.
        if (c.what == std::string("last song above the ceiling")) song.Stars = 55;
        // Each row is bound twice. Slider, head and full bar must come out the same both times;
        // the window's target may change only while it accepts offers.
        for (const bool offersOpen : {false, true}) {
            view->m_canSetSliderTop = offersOpen;
            Bind(c.stars);
            EXPECT_EQ(card->NextNeedStars(), c.last ? 50 : c.nextStars);
            // The engine's slider keeps its value within 0..1.
            EXPECT_FLOAT_EQ(card->m_slider->Value(), std::max(0.0f, c.slider));
            EXPECT_EQ(card->m_sliderTop->ActiveSelf(), c.head);
            EXPECT_EQ(card->m_sliderRect->ActiveSelf(), c.full);
            engine::Transform* expected = !offersOpen || c.offer == None ? nullptr
                                          : c.offer == Marker            ? static_cast<engine::Transform*>(card->m_sliderStarTs.Get())
                                                                         : card->m_songCoverRts.Get();
            EXPECT_EQ(view->m_sliderTopTs.Get(), expected);
        }
        EXPECT_EQ(card->AwardReady(), c.awardReady);
        EXPECT_EQ(card->m_awardBtn->GetGameObject().ActiveSelf(), c.awardShown);
        EXPECT_EQ(card->m_playBtn->GetGameObject().ActiveSelf(), c.playShown);
        song.Stars = 10;
    }
}

TEST_F(ChallengeSongCardTest, AClaimPaysOnceAndFliesDiamondsWhateverTheKind) {
    struct Case {
        int kind, num;
        int gem, shield;
    };
    // Kind 2 pays gems and kind 3 shields, by the award's number; kind 1 leaves both at 0.
    for (const Case c : {Case{2, 100, 100, 0}, Case{3, 2, 0, 2}, Case{1, 5, 0, 0}}) {
        SCOPED_TRACE(c.kind);
        award->RewardType = c.kind;
        award->RewardNum = c.num;
        // The award and the counters are shared by the passes, so they are reset before the card
        // is bound again.
        award->SetHasGet(false);
        GameState::mAccount->SetGem(0);
        GameState::mAccount->SetShield(0);
        // 16 stars are past the award's need of 15.
        Bind(16);
        ASSERT_TRUE(card->AwardReady());
        card->m_awardBtn->onClick.Invoke();
        // The second click must pay nothing: for kind 2 a repeated payment would leave 200 gems
        // instead of 100.
        card->m_awardBtn->onClick.Invoke();
        EXPECT_TRUE(award->HasGet());
        EXPECT_EQ(GameState::mAccount->Gem(), c.gem);
        EXPECT_EQ(GameState::mAccount->Shield(), c.shield);
        if (c.kind == 1) {
            EXPECT_EQ(GameState::mAccount->Flash(), 0);  // the flash counter stores 0
        }
        EXPECT_TRUE(card->m_gotImgGo->ActiveSelf());
        EXPECT_FALSE(card->m_awardBtn->Interactable());
        EXPECT_FALSE(card->m_awardBtnClickImg->RaycastTarget());
    }
    // Kind 0 shows no award and pays nothing.
    award->RewardType = 0;
    award->SetHasGet(false);
    Bind(16);
    EXPECT_FALSE(card->m_awardBtn->GetGameObject().ActiveSelf());
    // The button is hidden for this kind, so the handler is called directly to show that it
    // refuses by itself.
    card->OnClickAward();
    EXPECT_FALSE(award->HasGet());
}

TEST_F(ChallengeSongCardTest, TheRedPointMarksAnOpenedSongNeverPlayed) {
    // The red point needs both flags, opened and not yet played; 12 stars also meet the song's
    // need of 10.
    song.SetIsChallengeSongUnLock(true);
    song.SetHasPlayed(false);
    Bind(12);
    EXPECT_TRUE(card->m_redpoint->ActiveSelf());
    card->OnClickPlay();
    EXPECT_TRUE(song.HasPlayed());
    // Binding again makes the card read the played flag that the click has just set.
    card->SetData(&song);
    EXPECT_FALSE(card->m_redpoint->ActiveSelf());
}

}  // namespace
}  // namespace screens
