// The skin variant's small parts over their shipped templates: the spinner's button, the tabs and
// the property panels.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "PrepareWorld.h"
#include "engine/core/GameObject.h"
#include "src/core/EventNames.h"
#include "src/core/MessageDispatcher.h"
#include "src/data/CardRuleTable.h"
#include "src/data/SwordTable.h"
#include "src/screens/prepare/IPrepareBtnItem.h"
#include "src/screens/prepare/PreparePropertyPanel.h"
#include "src/ui/internal/WindowSupport.h"

namespace screens {
namespace {

// Gives each test a fresh song world and builds the parts from their templates. The sword table is
// a singleton shared by the tests, so those that change a record's fields work on a copy.
class SkinItemsTest : public ::testing::Test {
protected:
    template <typename C>
    C* Make(const char* path) {
        // The root is searched first and its children after that, so the caller needs to know the
        // template but not where in it the component sits. Null means that the template or the
        // component was not found.
        std::shared_ptr<engine::Template> prefab = ui::internal::WindowTemplate(path);
        engine::GameObject* made = prefab ? prefab->Instantiate(nullptr, false) : nullptr;
        if (made == nullptr) return nullptr;
        C* c = made->GetComponent<C>();
        return c != nullptr ? c : made->GetComponentInChildren<C>(true);
    }
    // Hands out the table's own record, not a copy. The index is checked by at(), and a negative
    // one turns into a huge size_t and throws as well.
    std::shared_ptr<data::SwordData> Sword(int index) { return data::SwordTable::Instance().TableData().at(static_cast<std::size_t>(index)); }
    testing::SongsWorld w{{"1\t1\t0\t0\t1\t0\t0\t0"}};
};

// An empty reference counts as hidden.
bool Shown(const engine::Ref<engine::GameObject>& o) { return o && o->ActiveSelf(); }

TEST_F(SkinItemsTest, TheInUseMarkerFollowsTheSkinUseMessage) {
    auto* first = Make<IPrepareBtnItem>("Prefabs/UI/Items/PrepareBtnItem");
    auto* second = Make<IPrepareBtnItem>("Prefabs/UI/Items/PrepareBtnItem");
    ASSERT_TRUE(first != nullptr && second != nullptr);
    w.world.Step(1);
    data::SwordTable& swords = data::SwordTable::Instance();
    const auto a = Sword(0), b = Sword(1);
    // The id is set before SetData, which compares the record with the sword in use to decide on
    // the marker.
    swords.SetSwordId(a->Id);
    first->SetData(a);
    second->SetData(b);
    EXPECT_TRUE(first->SelectFlagGo()->ActiveSelf());
    EXPECT_FALSE(second->SelectFlagGo()->ActiveSelf());
    swords.SetSwordId(b->Id);
    // The record is cast to ShopItemData before it goes into the std::any, because any_cast
    // matches the stored type exactly and would not find a base class pointer inside a SwordData
    // one.
    core::MessageDispatcher::SendMessage(std::any(), core::EventNames::Skin_ChangeSkin,
                                         std::any(std::static_pointer_cast<data::ShopItemData>(b)), 0.0f);
    EXPECT_FALSE(first->SelectFlagGo()->ActiveSelf());
    EXPECT_TRUE(second->SelectFlagGo()->ActiveSelf());
    // Leaves the first record selected in the table, which lives on after this test.
    swords.SetSwordId(a->Id);
}

TEST_F(SkinItemsTest, AnUnknownGradeOrTagLeavesWhatTheLastRecordShowed) {
    auto* item = Make<IPrepareBtnItem>("Prefabs/UI/Items/PrepareBtnItem");
    ASSERT_NE(item, nullptr);
    // A copy, so the grade and tag written here do not reach the shared table.
    auto record = std::make_shared<data::SwordData>(*Sword(1));
    record->Grade = "S";
    record->Tag = 1;
    // The same item takes all the records in this test, since the subject is what an earlier
    // record leaves behind.
    item->SetData(record);
    EXPECT_TRUE(Shown(item->m_gradeSGo) && Shown(item->m_gradeSbgGo));
    EXPECT_FALSE(Shown(item->m_gradeAGo));
    EXPECT_TRUE(Shown(item->m_tagHallweenGo));
    EXPECT_FALSE(item->m_tagXmas->GetGameObject().ActiveSelf());
    // A grade none of the four, and the Christmas tag out of its shown state.
    auto odd = std::make_shared<data::SwordData>(*Sword(2));
    odd->Grade = "Z";
    odd->Tag = 2;
    // The Christmas tag must be in its hidden state beforehand, otherwise the later check that it
    // keeps its state would prove nothing.
    ASSERT_FALSE(item->m_tagXmas->IsShow());
    item->SetData(odd);
    EXPECT_TRUE(Shown(item->m_gradeSGo) && Shown(item->m_gradeSbgGo)) << "the S grade stays";
    EXPECT_FALSE(Shown(item->m_tagHallweenGo));
    EXPECT_FALSE(item->m_tagXmas->GetGameObject().ActiveSelf()) << "keeps its state";
    // The same record object is changed and passed again, so SetData has to read the fields anew
    // and not skip a pointer it already holds. A known grade now replaces the S that "Z" had left.
    odd->Tag = 7;
    odd->Grade = "A";
    item->SetData(odd);
    EXPECT_TRUE(Shown(item->m_gradeAGo));
    EXPECT_FALSE(Shown(item->m_gradeSGo));
}

TEST_F(SkinItemsTest, TheTabsOpenWithoutTheClothTabAndTheActorTabClearsTheSkatesRedPoint) {
    auto* tabs = Make<PrepareToggleParent>("Prefabs/UI/Items/PrepareSkinList");
    ASSERT_NE(tabs, nullptr);
    w.world.Step(1);
    tabs->OnOpen();
    EXPECT_TRUE(tabs->IsOpen);
    EXPECT_FALSE(tabs->GoodsBtn->GetGameObject().ActiveSelf());
    for (PrepareToggle* shown : {tabs->actorBtn.Get(), tabs->swordBtn.Get(), tabs->skateBtn.Get(), tabs->closeBtn.Get()}) {
        EXPECT_TRUE(shown->GetGameObject().ActiveSelf());
    }
    EXPECT_FALSE(tabs->clothBtn->GetGameObject().ActiveSelf());
    tabs->m_skateBtnRedPoint->SetActive(true);
    tabs->m_actorBtnRedPoint->SetActive(true);
    // Selecting the actor tab clears the red point of the skates tab and leaves its own lit, so
    // both are switched on first to tell the two apart.
    tabs->OnTabOn(data::SkinType::Actor);
    EXPECT_FALSE(tabs->m_skateBtnRedPoint->ActiveSelf());
    EXPECT_TRUE(tabs->m_actorBtnRedPoint->ActiveSelf());
    tabs->m_swordBtnRedPoint->SetActive(true);
    // The actor and sword points are still lit at this moment, and closing has to carry them over
    // to the goods button, which takes the place of the tabs.
    tabs->OnClose();
    EXPECT_TRUE(tabs->GoodsBtn->GetGameObject().ActiveSelf());
    EXPECT_TRUE(tabs->m_goodsBtnRedPoint->ActiveSelf()) << "a tab's red point shows on the goods button";
    // The actor tab's first click spends its new-marker for good.
    const int clicks = data::GameState::ClickPrepareWndActorBtnTimes();
    // The click count is compared with the value read just before, so the check does not depend on
    // what was stored earlier.
    tabs->actorBtn->OnClick();
    EXPECT_EQ(data::GameState::ClickPrepareWndActorBtnTimes(), clicks + 1);
    EXPECT_FALSE(tabs->actorBtn->m_newImg->GetGameObject().ActiveSelf());
}

// The bonus is the base plus the step for each level above the first. A score skin with 110 and 5
// at level 3 gives 110 + 2 * 5 = "120%", and at level 1 the base stands alone.
TEST_F(SkinItemsTest, ThePropertyPanelShowsTheBonusAtTheCardLevel) {
    auto* panel = Make<PreparePropertyPanel>("Prefabs/UI/Items/PrepareSkinList");
    ASSERT_NE(panel, nullptr);
    w.world.Step(1);
    panel->OnCloseAll();
    // The card bonus is added to the number from the rule table, so the expected text is computed
    // from that table instead of being fixed.
    const int cards = data::CardRuleTable::Instance().ReachComboGetCardNum();
    struct Case {
        const char* name;
        int kind, add, perLevel, level;
        std::string detail;
        int icon;  // 0 hp .. 3 card
    };
    const Case cases[] = {
        {"health at level 1", 1, 2, 1, 1, "+2", 0},
        {"score at level 3", 2, 110, 5, 3, "120%", 1},
        {"diamonds at level 2", 3, 105, 5, 2, "110%", 2},
        {"cards at level 1", 4, 1, 1, 1, "Cards x" + std::to_string(1 + cards), 3},
    };
    // A message before any show changes nothing.
    core::MessageDispatcher::SendMessage(core::EventNames::Skin_UpgradeSkinItem);
    // No record has been shown yet, so the upgrade message must find kind Null and leave the panel
    // closed.
    EXPECT_EQ(panel->CurrentKind(), SkinPropertyKind::Null);
    EXPECT_FALSE(panel->m_SkinPanel->GetGameObject().ActiveSelf());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto record = std::make_shared<data::SwordData>(*Sword(1));
        record->AddType = c.kind;
        record->AddNum = c.add;
        record->LvAddNum = c.perLevel;
        // An empty skill selects the plain panel; with a skill, the score click would open
        // m_SkinSkillPanel instead.
        record->Skill.clear();
        record->SetCurrentLv(c.level);
        // The handler called has to agree with AddType: kinds 1 to 3 have their own case and kind
        // 4, the cards, takes the default.
        switch (c.kind) {
            case 1: panel->OnClickHP(record); break;
            case 2: panel->OnClickScore(record); break;
            case 3: panel->OnClickDiamond(record); break;
            default: panel->OnClickCard(record); break;
        }
        IPropertySkinPanel* shown = panel->CurrentPanel();
        // All four kinds reuse one panel, so each pass also checks that the icon of the previous
        // kind has been switched off.
        ASSERT_EQ(shown, panel->m_SkinPanel.Get());
        EXPECT_FALSE(panel->m_SkinSkillPanel->GetGameObject().ActiveSelf());
        EXPECT_EQ(shown->PropertyDetailTxt()->GetText(), c.detail);
        engine::GameObject* icons[] = {shown->IconHp(), shown->IconScore(), shown->IconDiamond(), shown->IconCard()};
        for (int i = 0; i < 4; ++i) EXPECT_EQ(icons[i]->ActiveSelf(), i == c.icon) << i;
    }
    // The upgrade message recomputes the shown bonus at the new level.
    auto record = std::make_shared<data::SwordData>(*Sword(1));
    record->AddType = 2;
    record->AddNum = 110;
    record->LvAddNum = 5;
    record->Skill.clear();
    record->SetCurrentLv(1);
    panel->OnClickScore(record);
    EXPECT_EQ(panel->CurrentPanel()->PropertyDetailTxt()->GetText(), "110%");
    // The message carries no record, so the new level reaches the text because the panel keeps
    // this same object: 110 + 3 * 5 = 125.
    record->SetCurrentLv(4);
    core::MessageDispatcher::SendMessage(core::EventNames::Skin_UpgradeSkinItem);
    EXPECT_EQ(panel->CurrentPanel()->PropertyDetailTxt()->GetText(), "125%");
}

// Any skill text moves the display to the skill panel, but the health click does not rewrite the
// text there, so it still belongs to the score skin shown before.
TEST_F(SkinItemsTest, OnlyAScoreSkinWritesTheSkillText) {
    auto* panel = Make<PreparePropertyPanel>("Prefabs/UI/Items/PrepareSkinList");
    ASSERT_NE(panel, nullptr);
    auto skilled = [this](int kind, const char* skill) {
        auto record = std::make_shared<data::SwordData>(*Sword(1));
        record->AddType = kind;
        record->AddNum = 120;
        record->Skill = skill;
        return record;
    };
    panel->OnClickScore(skilled(2, "SkillOne"));
    ASSERT_EQ(panel->CurrentPanel(), panel->m_SkinSkillPanel.Get());
    EXPECT_FALSE(panel->m_SkinPanel->GetGameObject().ActiveSelf());
    // Taken as a copy, so the comparison after the second click is against the old text and not
    // the live label.
    const std::string first = panel->m_SkinSkillPanel->m_skillTxt->GetText();
    EXPECT_FALSE(first.empty());
    // A health skin with another skill keeps the text of the last score skin.
    panel->OnClickHP(skilled(1, "SkillTwo"));
    EXPECT_EQ(panel->m_SkinSkillPanel->m_skillTxt->GetText(), first);
}

}  // namespace
}  // namespace screens
