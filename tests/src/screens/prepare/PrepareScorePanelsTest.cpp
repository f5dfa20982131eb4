/*
 * Tests the panels that share the score area of the prepare window: the panel announcing the next
 * skin to unlock, the best score and the achievements. The search and drawing steps of the skin
 * panel are called directly on single panels with made-up records, while the last two tests build
 * the whole window and steer it through messages. Clearance supplies those records, and Make
 * instantiates the panel from its template. State in singletons, such as the tables and the guide
 * pop-up, has to be set before the window is built, because the panels choose what to show as they
 * start.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PrepareWorld.h"
#include "engine/core/GameObject.h"
#include "src/core/EventNames.h"
#include "src/core/MessageDispatcher.h"
#include "src/data/ClothTable.h"
#include "src/data/GameState.h"
#include "src/data/SkateTable.h"
#include "src/data/SwordTable.h"
#include "src/screens/prepare/PrepareScorePanels.h"
#include "src/screens/prepare/PrepareWnd.h"
#include "src/screens/prepare/PrepareWndMono.h"
#include "src/screens/progress/PreparePopWnds.h"
#include "src/ui/internal/WindowSupport.h"
#include "tests/src/core/TestWorld.h"

namespace screens {
namespace {

using data::GameState;

// A locked record that unlocks after `need` finished songs, `passed` of them counted.
template <typename Record>
std::shared_ptr<Record> Clearance(int id, int need, int passed, bool owned = false) {
    auto record = std::make_shared<Record>();
    record->Id = id;
    record->SetClearanceUnlock(true);
    record->SetClearanceNum(need);
    // The counts are passed on as given, which lets the tests below use odd pairs such as a need
    // of -4 or 9 songs passed of 2.
    record->SetPassNum(passed);
    record->SetIsUnlock(owned);
    return record;
}

// Each table offers its first record that is neither owned nor fully passed, and a later table
// wins only with a strictly smaller need. With needs 6 and 1 in the cloth table and 5 in the skate
// table, the cloth offer is 6, so the skate with id 2 wins and the cloth needing 1 is passed over.
TEST(SkinSoonUnlockPanelTest, TheCandidateIsTheTableFirstRecordThatNeedsTheFewestSongs) {
    core::testing::TestWorld world;
    struct Case {
        const char* name;
        std::vector<std::shared_ptr<data::ClothData>> cloths;
        std::vector<std::shared_ptr<data::SkateData>> skates;
        std::vector<std::shared_ptr<data::SwordData>> swords;
        // The ids differ across the three tables of a case, so the id alone tells which table won.
        int chosen;  // 0: none
    };
    using C = data::ClothData;
    using K = data::SkateData;
    using S = data::SwordData;
    const std::vector<Case> cases = {
        {"sword needs fewest", {Clearance<C>(1, 5, 0)}, {Clearance<K>(2, 5, 0)}, {Clearance<S>(3, 3, 0)}, 3},
        {"a tie keeps the earlier table", {Clearance<C>(1, 4, 0)}, {Clearance<K>(2, 4, 0)}, {}, 1},
        {"the need counts, not what is missing", {Clearance<C>(1, 4, 3)}, {Clearance<K>(2, 3, 0)}, {}, 2},
        {"a later record of a table is not looked at", {Clearance<C>(1, 6, 0), Clearance<C>(11, 1, 0)}, {Clearance<K>(2, 5, 0)}, {}, 2},
        {"owned and fully passed records are skipped", {Clearance<C>(1, 1, 0, true), Clearance<C>(11, 2, 2), Clearance<C>(12, 7, 1)},
         {}, {}, 12},
        {"nothing qualifies", {Clearance<C>(1, 1, 1)}, {Clearance<K>(2, 0, 0)}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject* object = engine::GameObject::Create("Soon");
        // A fresh panel for each case, since the candidate is kept from one FindInTable call to
        // the next and would leak into the following case.
        auto* panel = object->AddComponent<SkinSoonUnlockPanel>();
        // All three tables always, as the panel walks them.
        const bool cloth = panel->FindInTable(c.cloths);
        const bool skate = panel->FindInTable(c.skates);
        const bool sword = panel->FindInTable(c.swords);
        // The results were stored first on purpose: with the calls inside this expression, ||
        // would stop at the first hit and the later tables would not be compared.
        const bool any = cloth || skate || sword;
        EXPECT_EQ(any, c.chosen != 0);
        if (c.chosen == 0) {
            EXPECT_FALSE(panel->Candidate());
        } else {
            ASSERT_TRUE(panel->Candidate());
            // The candidate holds its record under another type, so it is cast to ShopItemData to
            // reach the id.
            EXPECT_EQ(std::dynamic_pointer_cast<data::ShopItemData>(panel->Candidate()->TableIcon)->Id, c.chosen);
        }
        engine::DestroyImmediate(object);
    }
}

class SkinSoonTemplateTest : public ::testing::Test {
protected:
    // Returns null when the template is not found or its root lacks the component, so the tests
    // assert on the result first.
    SkinSoonUnlockPanel* Make() {
        std::shared_ptr<engine::Template> prefab = ui::internal::WindowTemplate("Prefabs/UI/Items/SkinSoonUnlockPanel");
        engine::GameObject* made = prefab ? prefab->Instantiate(nullptr, false) : nullptr;
        return made != nullptr ? made->GetComponent<SkinSoonUnlockPanel>() : nullptr;
    }
    testing::SongsWorld w{{"1\t1\t0\t0\t1\t0\t0\t0"}};
};

// The squares shown are the need, held between 0 and 5, and the marks are those squares minus the
// songs still missing. For 8 needed and 5 passed, 3 are missing, so 5 squares carry 2 marks. For
// 12 and 0 the difference would be negative and no mark is filled. For 2 and 9 one square still
// stays open.
TEST_F(SkinSoonTemplateTest, TheSquaresShowTheNeedAndTheSongsPassedWhateverTheCounts) {
    struct Case {
        int need, passed;
        std::vector<bool> squares;  // shown
        std::vector<bool> marks;    // filled
    };
    // The template has five squares and five marks.
    const Case cases[] = {
        {3, 1, {1, 1, 1, 0, 0}, {1, 0, 0, 0, 0}},
        {8, 5, {1, 1, 1, 1, 1}, {1, 1, 0, 0, 0}},
        {5, 0, {1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}},
        {5, 4, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 0}},
        {12, 0, {1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}},
        {-4, 0, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},
        {2, 9, {1, 1, 0, 0, 0}, {1, 0, 0, 0, 0}},
        {0, 0, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.need) + "/" + std::to_string(c.passed));
        SkinSoonUnlockPanel* panel = Make();
        ASSERT_NE(panel, nullptr);
        // The loop below indexes the panel's arrays up to 4, so a template with another number of
        // squares must stop the test here.
        ASSERT_EQ(panel->m_selectedBgArray.size(), 5u);
        panel->ShowSquares(*Clearance<data::SkateData>(1, c.need, c.passed));
        for (std::size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(panel->m_selectedBgArray[i]->ActiveSelf(), c.squares[i]) << "square " << i;
            EXPECT_EQ(panel->m_selectedArray[i]->ActiveSelf(), c.marks[i]) << "mark " << i;
            // A filled mark replaces the image of its square. Squares beyond the need have no
            // mark, so their image stays enabled although the square itself is hidden.
            EXPECT_EQ(panel->m_selectedBgImgArray[i]->Enabled(), !c.marks[i]) << "image " << i;
        }
        engine::DestroyImmediate(&panel->GetGameObject());
    }
}

// Kind 1 shows the number as it is, while kinds 2 and 3 show the part above 100: 120 becomes
// "+20%". Other kinds write nothing, and as each case has a new instance, the empty text and
// hidden icons are the template's own.
TEST_F(SkinSoonTemplateTest, ThePropertyShowsTheBonusByKind) {
    struct Case {
        int kind, add;
        const char* text;
        int icon;  // 0 hp, 1 score, 2 diamond, -1 unchanged
    };
    for (const Case c : {Case{1, 1, "+1", 0}, Case{2, 120, "+20%", 1}, Case{3, 120, "+20%", 2}, Case{4, 2, "", -1},
                         Case{0, 5, "", -1}}) {
        SCOPED_TRACE(c.kind);
        SkinSoonUnlockPanel* panel = Make();
        ASSERT_NE(panel, nullptr);
        auto record = Clearance<data::SwordData>(1, 3, 0);
        record->AddType = c.kind;
        record->AddNum = c.add;
        panel->ShowProperty(*record);
        EXPECT_EQ(panel->m_addTxt->GetText(), c.text);
        const engine::GameObject* icons[] = {panel->m_hpImgGo.Get(), panel->m_scoreImgGo.Get(), panel->m_diamondImgGo.Get()};
        for (int i = 0; i < 3; ++i) EXPECT_EQ(icons[i]->ActiveSelf(), i == c.icon) << "icon " << i;
        engine::DestroyImmediate(&panel->GetGameObject());
    }
}

// The shipped tables hold one clearance record each; fresh, all three are locked.
TEST(PrepareScorePanelsTest, TheSkinSoonPanelTakesThePlaceOfTheBestScoreAndAchievementPanels) {
    struct Case {
        const char* name;
        bool guide;
        bool ownAll;
        bool soon, best, achievements;
    };
    // The achievement panel's own object stays hidden even when asked to show (it fills its entries).
    for (const Case c : {Case{"a skin to come", false, false, true, false, false},
                         Case{"every clearance skin owned", false, true, false, true, false},
                         Case{"the guide pop-up over the window", true, false, false, false, false}}) {
        SCOPED_TRACE(c.name);
        testing::PrepareWorld w;
        // Ownership is set before Build, because the panel searches the tables while it starts;
        // with no locked record left, the best score keeps its place.
        if (c.ownAll) {
            for (auto& r : data::ClothTable::Instance().TableData()) r->SetIsUnlock(true);
            for (auto& r : data::SkateTable::Instance().TableData()) r->SetIsUnlock(true);
            for (auto& r : data::SwordTable::Instance().TableData()) r->SetIsUnlock(true);
        }
        // The pop-up must already be open when the window is built. It hides the skin panel and
        // the best score alike, so neither takes the place of the other.
        if (c.guide) GuidePopWnd::Instance().Open();
        w.Build();
        w.world.Step(2);
        ASSERT_TRUE(PrepareWnd::Exist());
        PrepareWndMono* view = PrepareWnd::Instance().m_prepareWndMono.Get();
        SkinSoonUnlockPanel* soon = view->SkinSoonPanel();
        ASSERT_NE(soon, nullptr);
        ASSERT_NE(view->BestScorePanel(), nullptr);
        EXPECT_EQ(soon->GetGameObject().ActiveSelf(), c.soon);
        EXPECT_EQ(view->BestScorePanel()->GetGameObject().ActiveSelf(), c.best);
        EXPECT_EQ(view->AchievementPanelGo()->ActiveSelf(), c.achievements);
        if (c.soon) {
            EXPECT_TRUE(soon->m_showPartGo->ActiveSelf()) << "no loading window: shown at once";
            ASSERT_TRUE(soon->Candidate());
            EXPECT_EQ(std::dynamic_pointer_cast<data::ShopItemData>(soon->Candidate()->TableIcon)->Id, 5110);
            // The skin list's close shows the best score again.
            core::MessageDispatcher::SendMessage(core::EventNames::ClosePrepareWndGoodsBtn);
            EXPECT_TRUE(view->BestScorePanel()->GetGameObject().ActiveSelf());
        }
        // The pop-up is a singleton that does not belong to the test world, so it is closed here
        // rather than left open for later tests.
        if (c.guide) GuidePopWnd::Instance().Close();
    }
}

// Setting the flag alone leaves the label as it was; the text is recomputed when
// PlayAutoScrollAnim arrives, and the flag at that moment picks between 1500 and 1234567.
TEST(PrepareScorePanelsTest, TheBestScoreFollowsThePanelRefreshMessage) {
    testing::PrepareWorld w;
    w.Song(1)->SetHighScore(1500);
    w.Song(1)->SetHighScore_Expert(1234567);
    w.Build();
    w.world.Step(2);
    PrepareBestScorePanel* best = PrepareWnd::Instance().m_prepareWndMono->BestScorePanel();
    ASSERT_NE(best, nullptr);
    EXPECT_EQ(best->m_scoreTxt->GetText(), "1,500");
    GameState::UseExpert = true;
    EXPECT_EQ(best->m_scoreTxt->GetText(), "1,500") << "only the message refreshes";
    core::MessageDispatcher::SendMessage(core::EventNames::PlayAutoScrollAnim);
    EXPECT_EQ(best->m_scoreTxt->GetText(), "1,234,567");
    GameState::UseExpert = false;
    core::MessageDispatcher::SendMessage(core::EventNames::PlayAutoScrollAnim);
    EXPECT_EQ(best->m_scoreTxt->GetText(), "1,500");
    // Grouping starts at four digits and the minus sign does not count as one: 999 has no comma,
    // -1000 becomes "-1,000".
    EXPECT_EQ(FormatScore(0), "0");
    EXPECT_EQ(FormatScore(999), "999");
    EXPECT_EQ(FormatScore(-1000), "-1,000");
}

}  // namespace
}  // namespace screens
