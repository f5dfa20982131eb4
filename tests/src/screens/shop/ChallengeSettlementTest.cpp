// The challenge result view's own tasks: the cheer, the top player's picture once it arrives, and
// the continue that a watched advert pays for.

#include <gtest/gtest.h>

#include <memory>

#include "engine/content/Texture.h"
#include "engine/core/Log.h"
#include "src/app/GameHelper.h"
#include "src/core/EventNames.h"
#include "src/core/MessageDispatcher.h"
#include "src/screens/shop/ChallengeSettlementWnd.h"
#include "src/ui/WindowRegistry.h"
#include "tests/src/core/TestWorld.h"
#include "tests/src/screens/shop/ShopWorld.h"

namespace screens {
namespace {

// Opens the result window in a started game and runs the view's tasks one at a time. Frames are
// stepped where a task waits, and results are checked straight after the call where it must not
// wait. The view handed out by Open belongs to the window opened there, so each test uses it
// before the destructor closes the windows.
class ChallengeSettlementTest : public ::testing::Test {
protected:
    ChallengeSettlementTest() { testing::StartShippedGame(world); }
    ~ChallengeSettlementTest() override { ui::WindowRegistry::CloseAll(); }

    ChallengeSettlement& Open() {
        app::GameHelper::OpenWnd<ChallengeSettlementWnd>();
        ChallengeSettlement* view = ChallengeSettlementWnd::Instance().View();
        EXPECT_NE(view, nullptr);
        return *view;
    }

    core::testing::TestWorld world;
};

TEST_F(ChallengeSettlementTest, CheerPlaysTwoBurstsAndTheFallingOneAfterEightTenths) {
    ChallengeSettlement& view = Open();
    view.StartTask(view.CheerRoutine());
    // No frame has run yet: StartTask itself carries the routine as far as its first wait, with
    // both bursts started.
    EXPECT_TRUE(view.CheerEffect1->IsPlaying());
    EXPECT_TRUE(view.CheerEffect2->IsPlaying());
    int frames = 0;
    // The limit of 100 keeps the test from hanging if the effect never starts. At 60 frames a
    // second 0.8 s is 48 frames, and one more is allowed.
    while (!view.CheerEffectDown->IsPlaying() && frames < 100) {
        world.Step();
        ++frames;
    }
    EXPECT_GE(frames, 48);
    EXPECT_LE(frames, 49);
}

TEST_F(ChallengeSettlementTest, PictureShowsOnceTheProfileHasOne) {
    ChallengeSettlement& view = Open();
    auto profile = std::make_shared<engine::PlayerProfile>();
    view.StartTask(view.FriendHeadRoutine(profile));
    world.Step(10);
    EXPECT_FALSE(view.m_friendHeadImg->GetGameObject().ActiveSelf());
    // The routine waits on this same profile object, so a picture set later reaches it within one
    // frame.
    profile->picture = engine::Texture::Create(4, 4);
    world.Step();
    EXPECT_TRUE(view.m_friendHeadImg->GetGameObject().ActiveSelf());
    EXPECT_EQ(view.m_friendHeadImg->GetTexture(), profile->picture);
}

TEST_F(ChallengeSettlementTest, RewardedContinueRevivesAtOnceAndCloses) {
    Open();
    int revives = 0;
    core::MessageDispatcher::AddListener(core::EventNames::Revive, core::MessageHandler([&](core::Message&) { ++revives; }),
                                         true);
    // A static call that finds the open window itself; no frame passes before the revive and the
    // closing are checked.
    ChallengeSettlement::ContinueAfterAdvert();
    EXPECT_EQ(revives, 1);
    EXPECT_FALSE(ChallengeSettlementWnd::Exist());
}

}  // namespace
}  // namespace screens
