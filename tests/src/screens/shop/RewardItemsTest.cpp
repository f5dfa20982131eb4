// The reward items: a reward record of each kind with its icon by amount, records that are not
// exactly a sign-in reward or a song, and the card cell that only shows what its cards would do.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "src/data/ChestTable.h"
#include "src/data/ClothTable.h"
#include "src/data/ShopItemManager.h"
#include "src/screens/shop/RewardItem.h"
#include "src/screens/shop/ShopItems.h"
#include "src/screens/shop/ShopStrings.h"
#include "src/ui/WindowRegistry.h"
#include "tests/src/core/TestWorld.h"
#include "tests/src/screens/shop/ShopWorld.h"

namespace screens {
namespace {

// Pins which fields of a reward record reach the reward cell, and that a shop card cell previews
// an unlock without performing it. The fixture builds a bare RewardItem and gives it one child
// object per field, so those tests read back what SetData wrote to them. The card test instead
// loads the shipped cell template and feeds it a record of the cloth table. Flags and texts are
// set to the opposite of the expected result before a bind where possible, so a pass shows that
// SetData changed them or left them alone.
class RewardItemsTest : public ::testing::Test {
protected:
    RewardItemsTest() {
        // The game is started before the objects are made, because the last test reads the shipped
        // templates and tables.
        testing::StartShippedGame(world);
        go = engine::GameObject::Create("Reward");
        item = go->AddComponent<RewardItem>();
        const auto child = [&](const char* name) { return engine::GameObject::Create(name, &go->GetTransform()); };
        item->itemImage = child("Icon")->AddComponent<engine::ui::Image>();
        item->numText = child("Num")->AddComponent<engine::ui::Text>();
        item->dayText = child("Day")->AddComponent<engine::ui::Text>();
        item->starEffect = child("Stars");
        item->itemBg = child("Bg");
        item->receivedFlag = child("Received");
        item->sceneNameObj = child("SceneName");
        item->selectedFlag = child("Selected");
    }
    // The cell goes first, then any window still open, and both while world is still alive, since
    // members are destroyed only after this body.
    ~RewardItemsTest() override {
        engine::DestroyImmediate(go);
        ui::WindowRegistry::CloseAll();
    }

    core::testing::TestWorld world;
    engine::GameObject* go = nullptr;
    RewardItem* item = nullptr;
};

TEST_F(RewardItemsTest, SignInRewardsShowByKindWithIconsByAmount) {
    struct Case {
        int kind;
        int amount;
        std::string icon;
        bool stars;
    };
    // The amounts sit on both sides of each tier border: for kind 1 the icon changes at 100 and
    // 500, for kind 2 at 10 and 50. Kind 5 shows no stars, and its empty icon means that the name
    // is not compared.
    const std::vector<Case> cases = {
        {1, 99, "diamond_tier_1", true},  {1, 100, "diamond_tier_2", true}, {1, 499, "diamond_tier_2", true},
        {1, 500, "diamond_tier_3", true}, {2, 9, "revive_tier_1", true},    {2, 10, "revive_tier_2", true},
        {2, 49, "revive_tier_2", true},   {2, 50, "revive_tier_3", true},   {5, 7, "", false},
    };
    // One cell takes all the records in turn, so every case after the first also checks that the
    // previous stars, icon and texts are replaced.
    for (const Case& c : cases) {
        auto reward = std::make_shared<data::SignRewardData>();
        reward->RewardType = c.kind;
        reward->Amount = c.amount;
        reward->Day = 3;
        // Switched on before each bind, so the check below passes only if SetData hides it.
        item->receivedFlag->SetActive(true);
        item->SetData(reward);
        const std::string label = std::to_string(c.kind) + "/" + std::to_string(c.amount);
        EXPECT_EQ(item->RewardData(), reward) << label;
        if (!c.icon.empty()) {
            EXPECT_EQ(item->IconName(), c.icon) << label;
        }
        EXPECT_EQ(item->numText->GetText(), "x" + std::to_string(c.amount)) << label;
        EXPECT_EQ(item->dayText->GetText(), std::string(str::kRewardDayPrefix) + "3") << label;
        EXPECT_EQ(item->starEffect->ActiveSelf(), c.stars) << label;
        EXPECT_FALSE(item->receivedFlag->ActiveSelf()) << label;
    }
    // The flag is off after the last bind, so only this call can have turned it on.
    item->SetReceived();
    EXPECT_TRUE(item->receivedFlag->ActiveSelf());
}

TEST_F(RewardItemsTest, OnlyTheExactTypesShow) {
    // A chest record is a sign-in reward by derivation, not by its own type.
    auto chest = std::make_shared<data::ChestData>();
    // Both fields would give a valid sign-in reward (kind 1, amount 40), so only the record's type
    // can be the reason it is not shown.
    chest->RewardType = 1;
    chest->Amount = 40;
    // A marker text: if the chest were shown as a reward, this would become the prefix and 40.
    item->numText->SetText("before");
    item->receivedFlag->SetActive(true);
    item->SetData(chest);
    EXPECT_EQ(item->RewardData(), nullptr);
    // The record is still kept as the table item, although RewardData stays null and the number
    // text is not written. The received flag is cleared even for a record that is not shown.
    EXPECT_EQ(item->TableItem(), chest);
    EXPECT_EQ(item->numText->GetText(), "before");
    EXPECT_FALSE(item->receivedFlag->ActiveSelf());

    auto song = std::make_shared<data::SongData>();
    song->Name = "Neon Drift";
    song->Cover = "10001";
    // For a song the number text carries the name and the icon name is the cover, with no count
    // prefix.
    item->SetData(song);
    EXPECT_EQ(item->numText->GetText(), "Neon Drift");
    EXPECT_EQ(item->IconName(), "10001");
}

TEST_F(RewardItemsTest, ACardCellShowsTheUnlockButNeverWritesIt) {
    auto prefab = engine::Resources::Load<engine::Template>("Prefabs/UI/Items/CardRewardShowItem");
    ASSERT_TRUE(prefab);
    engine::GameObject* cell = prefab->Instantiate(nullptr, false);
    auto* card = cell->GetComponent<CardRewardShowItem>();
    ASSERT_NE(card, nullptr);
    const auto& cloths = data::ClothTable::Instance().TableData();
    ASSERT_FALSE(cloths.empty());
    // This is the table's own record and not a copy, so what the test sets here is what the rest
    // of the game data sees.
    auto cloth = cloths.back();
    cloth->SetIsUnlock(false);
    cloth->lockTypeDic.clear();
    // Two cards short of the ten needed, so a gain of 2 reaches the unlock (8 + 2 = 10) and a gain
    // of 1 does not (8 + 1 = 9).
    cloth->SetCurrentCardNum(8);
    cloth->UnlockNeedCardNum = 10;
    // The size is taken beforehand and compared later, so entries already in the list do not
    // matter.
    const std::size_t listed = data::ShopItemManager::Instance().NewUnlockItemInGameList.size();

    struct Case {
        int get;
        bool reaches;
    };
    for (const Case& c : {Case{2, true}, Case{1, false}}) {
        cloth->GetCardNum = c.get;
        // Bound three times because a cell can be filled again: if a bind added the gain to the
        // held cards, 8 would become 10 after the first and the check on 8 would fail.
        for (int bind = 0; bind < 3; ++bind) card->SetData(cloth.get());
        EXPECT_EQ(card->m_unlockEffect->ActiveSelf(), c.reaches) << c.get;
        EXPECT_EQ(card->m_unlockedTxtGo->ActiveSelf(), c.reaches) << c.get;
        EXPECT_EQ(card->m_numTxt->GetGameObject().ActiveSelf(), !c.reaches) << c.get;
        if (!c.reaches) {
            // The number is the gain of 1, not the total of 9.
            EXPECT_EQ(card->m_numTxt->GetText(), std::string(str::kCardPrefix) + "1");
        }
        EXPECT_FALSE(cloth->IsUnlock()) << c.get;
        EXPECT_EQ(cloth->CurrentCardNum(), 8);
        EXPECT_EQ(data::ShopItemManager::Instance().NewUnlockItemInGameList.size(), listed);
    }

    // Unlocked at its top level: the top text and no upgrade mark, whatever its cards.
    cloth->SetIsUnlock(true);
    // The level is set to the record's own maximum, and 999 cards would otherwise be plenty for an
    // upgrade.
    cloth->SetCurrentLv(cloth->Lv);
    cloth->SetCurrentCardNum(999);
    card->SetData(cloth.get());
    EXPECT_EQ(card->m_lvTxt->GetText(), std::string(str::kCardTopLevel));
    EXPECT_FALSE(card->m_upgradeIconGo->ActiveSelf());

    // Grade backgrounds: C shows none, an unknown grade shows A's.
    struct Grade {
        std::string grade;
        bool a, b, s;
    };
    // The grade is changed on the shared table record, so it is kept here and put back after the
    // loop.
    const std::string saved = cloth->Grade;
    for (const Grade& g : {Grade{"A", true, false, false}, Grade{"B", false, true, false}, Grade{"C", false, false, false},
                           Grade{"S", false, false, true}, Grade{"Z", true, false, false}}) {
        cloth->Grade = g.grade;
        card->SetData(cloth.get());
        EXPECT_EQ(card->m_gradeABgGo->ActiveSelf(), g.a) << g.grade;
        EXPECT_EQ(card->m_gradeBBgGo->ActiveSelf(), g.b) << g.grade;
        EXPECT_EQ(card->m_gradeSBgGo->ActiveSelf(), g.s) << g.grade;
    }
    cloth->Grade = saved;
    engine::DestroyImmediate(cell);
}

}  // namespace
}  // namespace screens
