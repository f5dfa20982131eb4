// Unlock count-downs against the stepped clock, and the skin picture that follows the actor.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "src/core/EventNames.h"
#include "src/core/MessageDispatcher.h"
#include "src/data/GameState.h"
#include "src/data/SavedValues.h"
#include "src/ui/UnlockWidgets.h"
#include "tests/src/core/TestWorld.h"

namespace ui {
namespace {

class UnlockWidgetsTest : public ::testing::Test {
protected:
    core::testing::TestWorld world;
};

TEST_F(UnlockWidgetsTest, ThePanelCountsHoursMinutesSecondsAndHidesAtTheEnd) {
    engine::GameObject* go = engine::GameObject::Create("Panel");
    auto* panel = go->AddComponent<UnlockTimingPanel>();
    panel->m_text = go->AddComponent<engine::ui::Text>();
    panel->m_text->SetText("was");
    struct Case {
        double seconds;
        const char* text;
    };
    for (const Case& c : {Case{86400 + 2 * 3600 + 3 * 60 + 4, "2:3:4"}, Case{9, "0:0:9"}}) {
        panel->SetEndDateTime(data::Now().AddSeconds(c.seconds + 0.5));
        world.Step();
        EXPECT_EQ(panel->m_text->GetText(), c.text);
    }
    world.Step(60 * 10);  // the end is reached
    EXPECT_FALSE(go->ActiveSelf());
    panel->m_text->SetText("kept");
    panel->SetEndDateTime(data::Now());  // now: hidden at once, text left
    EXPECT_FALSE(go->ActiveSelf());
    EXPECT_EQ(panel->m_text->GetText(), "kept");
    panel->SetEndDateTime(data::Now().AddSeconds(30));
    EXPECT_TRUE(go->ActiveSelf());
}

TEST_F(UnlockWidgetsTest, TheSkinPictureFollowsTheActor) {
    // Without loaded actor models the selection reads as the female actor.
    ASSERT_EQ(data::GameState::SelectedPlayerId(), UnlockSkinItem::kFemaleActor);
    engine::GameObject* go = engine::GameObject::Create("Skin");
    auto* item = go->AddComponent<UnlockSkinItem>();
    item->m_womanImgGo = engine::GameObject::Create("Woman");
    item->m_manImgGo = engine::GameObject::Create("Man");
    world.Step();
    EXPECT_TRUE(item->m_womanImgGo->ActiveSelf());
    EXPECT_FALSE(item->m_manImgGo->ActiveSelf());
    item->m_womanImgGo->SetActive(false);
    item->m_manImgGo->SetActive(true);
    core::MessageDispatcher::SendMessage(core::EventNames::ChangePlayerId);  // refreshed from the selection
    EXPECT_TRUE(item->m_womanImgGo->ActiveSelf());
    EXPECT_FALSE(item->m_manImgGo->ActiveSelf());
    engine::DestroyImmediate(go);
    core::MessageDispatcher::SendMessage(core::EventNames::ChangePlayerId);  // reaches no destroyed item
}

}  // namespace
}  // namespace ui
