// The song's achievements in the preparation window: the "|" list against the row of entries,
// claims once per song, achievement and difficulty, and the score-goal text.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "src/core/EventNames.h"
#include "src/core/MessageDispatcher.h"
#include "src/data/AchievementTable.h"
#include "src/data/GameState.h"
#include "src/data/LanguageManager.h"
#include "src/data/PlayerResources.h"
#include "src/screens/progress/AchievementPanel.h"
#include "tests/src/screens/progress/ProgressWorld.h"

namespace screens {
namespace {

// A panel with `count` entries, each with its texts, icons, mark and claim button.
AchievementPanel* MakePanel(int count) {
    engine::GameObject* go = engine::GameObject::Create("Achievements");
    auto* panel = go->AddComponent<AchievementPanel>();
    for (int i = 0; i < count; ++i) {
        engine::GameObject* e = engine::GameObject::Create("Entry" + std::to_string(i), &go->GetTransform());
        auto* entry = e->AddComponent<AchievementDetail>();
        // Hangs a named child under the current entry, so destroying the panel's object takes the
        // whole tree with it.
        auto child = [e](const char* name) { return engine::GameObject::Create(name, &e->GetTransform()); };
        entry->m_achieveNameTxt = child("Name")->AddComponent<engine::ui::Text>();
        entry->m_numTxt = child("Num")->AddComponent<engine::ui::Text>();
        entry->m_diamondImgGo = child("Diamond");
        entry->m_flashImgGo = child("Flash");
        entry->m_getImgGo = child("Got");
        entry->m_claimBtn = child("Claim")->AddComponent<engine::ui::Button>();
        // The position in this array decides which part of the song's list an entry gets, so
        // entries are added in the order of their index.
        panel->m_achieveDetailArr.emplace_back(entry);
    }
    return panel;
}

// The world is a member, so it exists before the constructor body asks it for a song and is still
// there while the destructor body runs. Listeners are cleared at that point, because the panels
// react to dispatcher messages and should not be reached by those of a later test.
class AchievementPanelTest : public ::testing::Test {
protected:
    AchievementPanelTest() {
        data::GameState::PlaySong = w.Song(1);
        data::GameState::UseExpert = false;
    }
    ~AchievementPanelTest() override {
        data::GameState::UseExpert = false;
        core::MessageDispatcher::ClearListeners();
    }
    testing::ProgressWorld w;
};

TEST_F(AchievementPanelTest, TheListFillsTheEntriesItNames) {
    struct Case {
        const char* list;
        bool panelShown;
        std::vector<int> ids;       // the record of each entry, 0 for none
        std::vector<bool> active;   // whether each entry is shown
    };
    // Parts are matched by position. In "1001||1003" the middle entry gets no record but stays
    // shown, and "x" gives the same result. An id without a table row, such as 9999, hides its
    // entry. A fourth id finds no entry and is dropped, and an empty list hides the panel while
    // leaving the entries as they were.
    const Case cases[] = {
        {"", false, {0, 0, 0}, {true, true, true}},
        {"1001||1003", true, {1001, 0, 1003}, {true, true, true}},
        {"1001|x|1003", true, {1001, 0, 1003}, {true, true, true}},
        {"1001|9999", true, {1001, 0, 0}, {true, false, true}},
        {"1001|1002|1003|1004", true, {1001, 1002, 1003}, {true, true, true}},
        {"1002", true, {1002, 0, 0}, {true, true, true}},
    };
    for (const Case& c : cases) {
        AchievementPanel* panel = MakePanel(3);
        w.world.Step(1);
        w.Song(1)->AchievementID = c.list;
        panel->ShowInPrepareWnd(true);
        EXPECT_FALSE(panel->GetGameObject().ActiveSelf()) << "hidden while it fills: " << c.list;
        // Shown by hand after ShowInPrepareWnd has hidden it, so that the panel's state below is
        // the work of ShowSongAchievements.
        panel->GetGameObject().SetActive(true);
        panel->ShowSongAchievements();
        EXPECT_EQ(panel->GetGameObject().ActiveSelf(), c.panelShown) << c.list;
        for (std::size_t i = 0; i < 3; ++i) {
            AchievementDetail* entry = panel->m_achieveDetailArr[i].Get();
            EXPECT_EQ(entry->Record() ? entry->Record()->Id : 0, c.ids[i]) << c.list << " entry " << i;
            // ActiveSelf is the entry's own flag and ignores its parent, which is why the empty
            // list expects true under a hidden panel.
            EXPECT_EQ(entry->GetGameObject().ActiveSelf(), c.active[i]) << c.list << " entry " << i;
        }
        engine::Destroy(&panel->GetGameObject());
        // Destroy takes effect with the frame, so one is stepped to have the old panel gone before
        // the next case builds its own.
        w.world.Step(1);
    }
}

TEST_F(AchievementPanelTest, AClaimPaysOncePerSongAchievementAndDifficulty) {
    AchievementPanel* panel = MakePanel(2);
    w.world.Step(1);
    w.Song(1)->AchievementID = "1001";
    auto record = data::AchievementTable::Instance().GetItem(1001);
    ASSERT_TRUE(record);
    // The diamond icon and the gem balance checked below depend on this kind of award, so a change
    // in the table stops the test here.
    ASSERT_EQ(record->AwardId, 2);
    // Marked as reached before the panel is shown, since the claim button appears for a reached
    // and unclaimed achievement.
    record->SetReachTrue(*w.Song(1));
    panel->ShowInPrepareWnd(true);
    AchievementDetail* entry = panel->m_achieveDetailArr[0].Get();
    AchievementDetail* empty = panel->m_achieveDetailArr[1].Get();
    ASSERT_TRUE(entry->m_claimBtn->GetGameObject().ActiveSelf());
    EXPECT_TRUE(entry->m_diamondImgGo->ActiveSelf());
    EXPECT_FALSE(entry->m_flashImgGo->ActiveSelf());
    const int gems = w.Account().Gem();
    entry->m_claimBtn->onClick.Invoke();
    EXPECT_EQ(w.Account().Gem(), gems + record->AwardNum);
    EXPECT_FALSE(entry->m_claimBtn->GetGameObject().ActiveSelf());
    EXPECT_TRUE(entry->m_getImgGo->ActiveSelf());
    // Showing the panel again makes the entry read the stored state, which proves that the claim
    // was recorded and not just drawn.
    panel->ShowInPrepareWnd(true);
    EXPECT_FALSE(entry->m_claimBtn->GetGameObject().ActiveSelf()) << "claimed for good";

    // Expert difficulty: its own flags, re-read at the difficulty change.
    data::GameState::UseExpert = true;
    core::MessageDispatcher::SendMessage(core::EventNames::ChangeSongHard);
    EXPECT_FALSE(entry->m_claimBtn->GetGameObject().ActiveSelf());
    EXPECT_FALSE(entry->m_getImgGo->ActiveSelf()) << "not reached in expert";
    EXPECT_FALSE(empty->GetGameObject().ActiveSelf()) << "an entry without a record hides at the change";
    // UseExpert is on now, so this marks the expert flag; the normal one was set at the start of
    // the test.
    record->SetReachTrue(*w.Song(1));
    core::MessageDispatcher::SendMessage(core::EventNames::ChangeSongHard);
    ASSERT_TRUE(entry->m_claimBtn->GetGameObject().ActiveSelf());
    entry->m_claimBtn->onClick.Invoke();
    // One award per difficulty: an award of 5 would bring the balance to 10 above the starting
    // value.
    EXPECT_EQ(w.Account().Gem(), gems + 2 * record->AwardNum);
    data::GameState::UseExpert = false;
    // Back in normal difficulty the entry must still show the first claim, untouched by the one
    // made in expert.
    core::MessageDispatcher::SendMessage(core::EventNames::ChangeSongHard);
    EXPECT_TRUE(entry->m_getImgGo->ActiveSelf());
    // Lets four seconds pass so that a payment arriving late would show in the balance.
    w.Seconds(4.0f);
    EXPECT_EQ(w.Account().Gem(), gems + 2 * record->AwardNum);
}

TEST_F(AchievementPanelTest, AScoreGoalCountsInPointsOfTheSong) {
    // The language comes first, because the goal text checked below is made when the panel fills.
    data::LanguageManager::Instance().InitLanguage();
    AchievementPanel* panel = MakePanel(1);
    w.world.Step(1);
    // With a best possible score of 1000 the goal must read 800. The fraction 0.8 must not appear,
    // as players are shown points and not a share of the maximum.
    w.Song(1)->MaxScore = 1000;
    w.Song(1)->AchievementID = "1004";
    panel->ShowInPrepareWnd(true);
    const std::string text = panel->m_achieveDetailArr[0]->m_achieveNameTxt->GetText();
    EXPECT_NE(text.find("800"), std::string::npos) << text;
    EXPECT_EQ(text.find("0.8"), std::string::npos) << text;
}

}  // namespace
}  // namespace screens
