// The card unlocked window from its shipped template: grade and bonus, the fade of the unlock
// animation, equip (or the toast for another actor's cloth) and the closed message.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/core/Log.h"
#include "engine/scene3d/Scene3D.h"
#include "engine/store/Paths.h"
#include "engine/ui/UI.h"
#include "src/app/GameHelper.h"
#include "src/core/EventNames.h"
#include "src/core/GameShaders.h"
#include "src/core/MessageDispatcher.h"
#include "src/data/ActorTable.h"
#include "src/data/ClothTable.h"
#include "src/data/GameState.h"
#include "src/data/SkateTable.h"
#include "src/screens/shop/CardUnlockedWnd.h"
#include "src/ui/WindowRegistry.h"
#include "tests/src/core/TestWorld.h"
#include "tests/src/screens/shop/ShopWorld.h"

namespace screens {
namespace {

// Opens the card unlocked window on a given record and checks its first look, its timed fade and
// what its two buttons do. The fixture listens for the window's closed message and notes how often
// it came and whether the window still existed at that moment. Open steps one frame, so the frame
// counts in the tests begin one frame after the window appears. The buttons act within the click,
// so their results are read without stepping.
class CardUnlockedWndTest : public ::testing::Test {
protected:
    CardUnlockedWndTest() {
        testing::StartShippedGame(world);
        world.Step();
        closedHandler = core::MessageHandler([this](core::Message&) {
            ++closed;
            existedAtClose = CardUnlockedWnd::Exist();
        });
        // The listener captures this fixture, so it has to be removed before the fixture goes. The
        // handler is kept as a member so that removal can pass the same one with the same
        // arguments.
        core::MessageDispatcher::AddListener(core::EventNames::CloseCardUnlockedWnd, closedHandler, true);
    }
    ~CardUnlockedWndTest() override {
        core::MessageDispatcher::RemoveListener(core::EventNames::CloseCardUnlockedWnd, closedHandler, true);
        ui::WindowRegistry::CloseAll();
    }

    CardUnlockedWndMono& Open(std::shared_ptr<data::ShopItemData> record) {
        app::GameHelper::OpenWnd<CardUnlockedWnd>([&] { CardUnlockedWnd::Instance().SetData(record); });
        world.Step();
        return *CardUnlockedWnd::Instance().View();
    }

    core::testing::TestWorld world;
    core::MessageHandler closedHandler;
    int closed = 0;
    // Starts as true, so false can only come from a message that arrived after the window was
    // gone.
    bool existedAtClose = true;
};

TEST_F(CardUnlockedWndTest, GradeBShowsItsBackgroundAndTheLevelOneBonusAndTheFadeEndsAtZero) {
    engine::LogCapture log;
    auto skate = std::make_shared<data::SkateData>();
    skate->Id = 990301;
    skate->Grade = "B";
    skate->AddType = 3;
    // Shown as +5%, the part above 100. At the current level 3 it would be 105 + 4 × 2 = 113, or
    // 13%, so the expected text proves that the level is not counted.
    skate->AddNum = 105;
    skate->LvAddNum = 4;
    skate->SetCurrentLv(3);
    const bool effectA = true;
    CardUnlockedWndMono& view = Open(skate);
    EXPECT_TRUE(view.m_bgB->ActiveSelf());
    EXPECT_FALSE(view.m_bgA->ActiveSelf() || view.m_bgS->ActiveSelf());
    EXPECT_FALSE(view.m_Effect_S->ActiveSelf());
    EXPECT_EQ(view.m_Effect_A->ActiveSelf(), effectA);  // the template's state
    EXPECT_TRUE(view.m_diamondGo->ActiveSelf());
    EXPECT_FALSE(view.m_hpGo->ActiveSelf());
    EXPECT_EQ(view.m_addNumTxt->GetText(), "+5%");

    // 0.6 s, the animation on, 0.6 s, one frame, then 67 steps of 0.015 down to 0.
    EXPECT_FALSE(view.m_unlockAnim->Enabled());
    // With the frame in Open this makes 41 frames, 0.68 s, just past the first wait of 0.6 s.
    world.Step(40);
    EXPECT_TRUE(view.m_unlockAnim->Enabled());
    // Now 77 frames: the fade starts near frame 73 and has made only a few steps. Six steps would
    // still leave 0.91.
    world.Step(36);
    EXPECT_GT(view.m_unlockAnimCG->Alpha(), 0.9f);
    // 67 steps are needed because 66 × 0.015 is only 0.99. The 67th would pass zero, so the exact
    // 0 also shows that the alpha is clamped.
    world.Step(70);
    EXPECT_FLOAT_EQ(view.m_unlockAnimCG->Alpha(), 0.0f);
    for (const auto& line : log.Lines()) EXPECT_NE(line.channel, engine::LogChannel::Error) << line.text;
}

TEST_F(CardUnlockedWndTest, EquipOfAnotherActorsClothOnlyToastsAndClosesThenTellsTheOpener) {
    const int actor = data::GameState::SelectedPlayerId();
    std::shared_ptr<data::ClothData> other;
    for (const auto& cloth : data::ClothTable::Instance().TableData()) {
        // The cloth must belong to an actor that is not selected but exists in the table. Any
        // match will do, and the last one is kept.
        if (cloth->PlayerId != actor && data::ActorTable::Instance().GetItem(cloth->PlayerId)) other = cloth;
    }
    ASSERT_TRUE(other);
    const int clothBefore = data::ActorTable::Instance().CurrentClothId();
    CardUnlockedWndMono& view = Open(other);
    view.m_equipBtn->onClick.Invoke();
    EXPECT_FALSE(CardUnlockedWnd::Exist());
    // The message still comes although nothing was equipped, and both the worn cloth and the
    // selected actor stay as they were.
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(existedAtClose);
    EXPECT_EQ(data::ActorTable::Instance().CurrentClothId(), clothBefore);
    EXPECT_EQ(data::GameState::SelectedPlayerId(), actor);
}

TEST_F(CardUnlockedWndTest, EquipOfAnUnlockedActorSavesItAndCloseAlwaysTellsTheOpener) {
    // Two actors that ship with the game and are free.
    const int before = data::GameState::SelectedPlayerId();
    // Takes whichever of the two is not selected, so that equipping it is a visible change.
    const int other = before == 3033 ? 3001 : 3033;
    const auto actor = data::ActorTable::Instance().GetItem(other);
    ASSERT_TRUE(actor);
    ASSERT_TRUE(actor->IsUnlock());
    CardUnlockedWndMono& view = Open(actor);
    view.m_equipBtn->onClick.Invoke();
    EXPECT_EQ(data::GameState::SelectedPlayerId(), other);
    EXPECT_EQ(closed, 1);
    // The selection is global game state, so it is put back before the window is opened a second
    // time.
    data::GameState::SetSelectedPlayerId(before);

    Open(actor).m_closeBtn->onClick.Invoke();
    // The close button sends the message too: the count goes from 1 to 2.
    EXPECT_EQ(closed, 2);
    EXPECT_FALSE(CardUnlockedWnd::Exist());
}

}  // namespace
}  // namespace screens
