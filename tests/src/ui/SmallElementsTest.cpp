// Count-downs over stepped frames, the next-button hint by result screens reached, and the kinds
// of table records.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "src/core/GameUtils.h"
#include "src/data/ActorTable.h"
#include "src/data/GameState.h"
#include "src/data/SceneTable.h"
#include "src/data/SignRewardTable.h"
#include "src/data/SongData.h"
#include "src/ui/SmallElements.h"
#include "tests/src/core/TestWorld.h"

namespace ui {
namespace {

// Checks small interface elements by their visible results. The count-down tests step the world by
// a number of frames and read the text and a completion counter, the button test activates a
// button after setting the stored number of result screens, and the record test wraps table
// records and reads the kind they are given.
class SmallElementsTest : public ::testing::Test {
protected:
    // CountdownText is added while the object is inactive, so its text and its flag are set before
    // it can become active. The requested state is restored last, and `active` false gives a
    // count-down that stays hidden.
    CountdownText* Countdown(bool onlyTime, bool active = true) {
        engine::GameObject* go = engine::GameObject::Create("Count");
        go->SetActive(active);
        auto* text = go->AddComponent<engine::ui::Text>();
        go->SetActive(false);
        auto* count = go->AddComponent<CountdownText>();
        count->Text = text;
        count->OnlyShowTime = onlyTime;
        go->SetActive(active);
        return count;
    }
    core::testing::TestWorld world;
};

TEST_F(SmallElementsTest, CountdownsTickEverySecondAndEndOnce) {
    CountdownText* count = Countdown(true);
    int done = 0;
    count->TimeCompleteAction = [&] { ++done; };
    count->StartTimg(3);
    EXPECT_EQ(count->Text->GetText(), core::GameUtils::FormatTime(3));
    // 61 frames reach the first tick but not the second, so the text goes from 3 to 2.
    world.Step(61);
    EXPECT_EQ(count->Text->GetText(), core::GameUtils::FormatTime(2));
    count->StartTimg(1);  // restarts: one task only
    world.Step(61);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(count->Counting());
    // The count-down that was restarted had 2 left. Had it survived, it would have ended within
    // these 180 frames and raised `done` again.
    world.Step(180);
    EXPECT_EQ(done, 1);

    count->StartTimg(0);  // zero: the first tick ends it
    EXPECT_EQ(count->Text->GetText(), core::GameUtils::FormatTime(0));
    world.Step(61);
    EXPECT_EQ(done, 2);

    CountdownText* hidden = Countdown(true, false);
    hidden->TimeCompleteAction = [&] { ++done; };
    hidden->StartTimg(1);
    EXPECT_EQ(hidden->Text->GetText(), core::GameUtils::FormatTime(1));  // written once
    world.Step(120);
    EXPECT_EQ(done, 2);  // never counts

    count->StartTimg(5);
    count->SetActive(false);  // stops without the action
    count->SetActive(true);
    // 400 frames would be enough for all five ticks, as one takes at most 61. The unchanged
    // counter shows that activating the object again doesn't resume the count.
    world.Step(400);
    EXPECT_EQ(done, 2);
}

TEST_F(SmallElementsTest, TheNextButtonHintsOnlyEarlyPlayers) {
    for (int times : {0, 1, 2}) {
        data::GameState::SetSettlementTimes(times);
        engine::GameObject* go = engine::GameObject::Create("Next");
        go->SetActive(false);
        auto* next = go->AddComponent<NextBtn>();
        next->Circle = engine::GameObject::Create("Circle");
        next->Touch = engine::GameObject::Create("Touch");
        // Both hints are hidden by hand first, so a visible one can only come from the button's
        // activation below, which decides at once, without a step. Counts 0 and 1 show them, 2
        // leaves them hidden.
        next->Circle->SetActive(false);
        next->Touch->SetActive(false);
        go->SetActive(true);
        EXPECT_EQ(next->Circle->ActiveSelf(), times <= 1) << times;
        EXPECT_EQ(next->Touch->ActiveSelf(), times <= 1) << times;
    }
}

TEST_F(SmallElementsTest, RecordKindsByClass) {
    // A class derived from the reward record must still count as a reward, so the kind can't
    // depend on an exact type match.
    struct Derived : data::SignRewardData {};
    EXPECT_EQ(TableItemEntry(std::make_shared<data::SongData>()).type, TableItemType::song);
    EXPECT_EQ(TableItemEntry(std::make_shared<data::ActorData>()).type, TableItemType::actor);
    EXPECT_EQ(TableItemEntry(std::make_shared<data::SceneData>()).type, TableItemType::scene);
    EXPECT_EQ(TableItemEntry(std::make_shared<Derived>()).type, TableItemType::reward);
    EXPECT_EQ(TableItemEntry(nullptr).type, TableItemType::none);
}

}  // namespace
}  // namespace ui
