// The own-song start entry: which face it shows over membership, the started flag and the advert
// outcome, and that only a reported reward starts the import.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "src/data/GameState.h"
#include "src/diy/DIYStartItem.h"
#include "src/services/AdsManager.h"
#include "tests/src/core/TestWorld.h"

namespace diy {
namespace {

// Assembles a start entry from bare game objects and drives it through membership, the started
// flag and an advert's end. The constructor fills the item's fields itself, and Face() turns the
// objects' active flags into one word that the tests compare. Each test first sets both GameState
// flags, then lets the item refresh, by a direct call or by a frame step. Advert outcomes come in
// through AdsManager, whose close call carries whether a reward was earned.
class DIYStartItemTest : public ::testing::Test {
protected:
    DIYStartItemTest() {
        engine::GameObject* go = engine::GameObject::Create("Start");
        const auto child = [&](const char* name) {
            engine::GameObject* c = engine::GameObject::Create(name, &go->GetTransform());
            return c;
        };
        adBtn = child("AdBtn");
        playBtn = child("PlayBtn");
        adIcon = engine::GameObject::Create("AdIcon", &adBtn->GetTransform());
        ticket = engine::GameObject::Create("Ticket", &adBtn->GetTransform());
        item = go->AddComponent<DIYStartItem>();
        item->m_adBtn = adBtn->AddComponent<engine::ui::Button>();
        item->m_playBtn = playBtn->AddComponent<engine::ui::Button>();
        item->m_adIcon = adIcon;
        item->m_adTicketGo = ticket;
    }
    std::string Face() const {
        // Exactly one of the two buttons should be active; equal flags give a word that no test
        // expects, so either mistake fails the comparison.
        if (adBtn->ActiveSelf() == playBtn->ActiveSelf()) return "both or none";
        if (playBtn->ActiveSelf()) return "play";
        // Only the icon on with the ticket off counts as the advert face. Icon and ticket both on,
        // or both off, also read as "ticket".
        return adIcon->ActiveSelf() && !ticket->ActiveSelf() ? "advert" : "ticket";
    }

    // Declared first, so the world exists before the constructor body creates objects in it, and
    // it outlives the other members.
    core::testing::TestWorld world;
    engine::GameObject *adBtn, *playBtn, *adIcon, *ticket;
    DIYStartItem* item = nullptr;
};

TEST_F(DIYStartItemTest, FacesFollowMembershipAndTheStartedFlag) {
    struct Case {
        bool member;
        int started;
        const char* face;
    };
    // Tickets read 0 on this platform: the advert icon shows.
    for (const Case c : {Case{true, 0, "play"}, Case{true, 1, "play"}, Case{false, 0, "advert"}, Case{false, 1, "play"}}) {
        SCOPED_TRACE(testing::Message() << c.member << " " << c.started);
        // One item goes through all the cases, so the faces must also switch back: the second case
        // leaves "play" and the third has to return to "advert".
        data::GameState::SetIsVIP(c.member);
        data::GameState::SetDIYADIsAlreadyPlay(c.started);
        item->SetDataToScanning();
        EXPECT_EQ(Face(), c.face);
    }
}

TEST_F(DIYStartItemTest, OnlyAReportedRewardStarts) {
    data::GameState::SetIsVIP(false);
    data::GameState::SetDIYADIsAlreadyPlay(0);
    world.Step();
    ASSERT_EQ(Face(), "advert");
    services::AdsManager& ads = services::AdsManager::Instance();

    // An advert closed before its reward: the face stays, nothing starts.
    ads.AddRewardedViewCallback([this] { item->OnRewardedAdDone(); }, "diy", "start");
    ads.RewardAdDidClose(false);
    EXPECT_EQ(Face(), "advert");
    EXPECT_EQ(data::GameState::DIYADIsAlreadyPlay(), 0);

    ads.AddRewardedViewCallback([this] { item->OnRewardedAdDone(); }, "diy", "start");
    // The reward runs OnRewardedAdDone, and both the face and the flag are read straight after it,
    // with no frame step between.
    ads.RewardAdDidClose(true);
    EXPECT_EQ(Face(), "play");
    EXPECT_EQ(data::GameState::DIYADIsAlreadyPlay(), 1);

    // The play face starts at once, as often as pressed.
    item->OnPlayClick();
    EXPECT_EQ(Face(), "play");
}

TEST_F(DIYStartItemTest, ARewardAfterTheEntryIsGoneDoesNothing) {
    data::GameState::SetIsVIP(false);
    data::GameState::SetDIYADIsAlreadyPlay(0);
    world.Step();
    // The click goes through the item's own handler, so the callback under test is the one the
    // item itself sets up.
    item->OnAdClick();
    engine::Destroy(&item->GetGameObject());
    world.Step();
    // The reward arrives a frame after the entry was destroyed; the flag staying 0 shows that it
    // started nothing.
    services::AdsManager::Instance().RewardAdDidClose(true);
    EXPECT_EQ(data::GameState::DIYADIsAlreadyPlay(), 0);
}

}  // namespace
}  // namespace diy
