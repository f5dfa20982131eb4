// The level list's row from its shipped template over the shipped level table: marks and opacity
// by the prize's state, the entries a record lists, a claim's grants in the record's order, and
// card picking from the upgradeable skins.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/core/Random.h"
#include "src/data/GameState.h"
#include "src/data/PlayerLevelTable.h"
#include "src/data/PlayerResources.h"
#include "src/data/ShopItemManager.h"
#include "src/screens/progress/ProgressItems.h"
#include "src/ui/WindowRegistry.h"
#include "tests/src/core/TestWorld.h"
#include "tests/src/screens/shop/ShopWorld.h"

namespace screens {
namespace {

using data::LevelRewardType;
using data::PlayerLevelTable;

// Feeds level records to one row built from the shipped template, then reads back what the row's
// marker and prize item show. The fixture works on process-wide state (the level table, the
// account and the random generator), so reward lists replaced through Rewards are put back when
// the test ends. The row tests set up the records first and call SetData afterwards.
// CardPickingTest adds a pool of shop items whose grade, lock and card limits it controls, so
// PickUpgradeCards can be called directly and its totals predicted.
class LevelPrizeTest : public ::testing::Test {
protected:
    LevelPrizeTest() {
        testing::StartShippedGame(world);
        world.Step();
        data::GameState::mAccount = std::make_shared<data::PlayerResources>();
        // A fixed seed makes the random card picks the same on every run.
        engine::Random::InitState(42);
        auto prefab = engine::Resources::Load<engine::Template>("Prefabs/UI/Items/LevelUpScrollItem");
        row = prefab->Instantiate(nullptr, false)->GetComponent<LevelUpScrollItem>();
        world.Step();
    }
    ~LevelPrizeTest() override {
        // Runs while the level table is still in use by later tests, so the replaced lists must go
        // back here. Rewards is called at most once per level in a test, so each saved entry is
        // the table's own list.
        for (auto& [level, rewards] : saved) PlayerLevelTable::Instance().GetItem(level)->LvRewardDic = rewards;
        ui::WindowRegistry::CloseAll();
        data::GameState::mAccount.reset();
    }
    // Gives `level` these rewards for the test.
    void Rewards(int level, std::initializer_list<std::pair<LevelRewardType, int>> rewards) {
        auto record = PlayerLevelTable::Instance().GetItem(level);
        // The copy has to be taken before Clear, or the destructor would restore an empty list.
        saved.emplace_back(level, record->LvRewardDic);
        record->LvRewardDic.Clear();
        // Insertion follows the caller's order, which the claim test relies on when it checks
        // which card comes first.
        for (const auto& [kind, count] : rewards) record->LvRewardDic.Insert(kind, count);
    }
    static int Cards(const ShopItemCards& cards) {
        int total = 0;
        // Adds up the counts, not the entries: one item with 3 cards and another with 2 give 5.
        for (const auto& [item, count] : cards) total += count;
        return total;
    }

    core::testing::TestWorld world;
    LevelUpScrollItem* row = nullptr;
    std::vector<std::pair<int, engine::OrderedMap<LevelRewardType, int>>> saved;
};

TEST_F(LevelPrizeTest, MarksAndOpacityFollowThePrizeState) {
    PlayerLevelTable& levels = PlayerLevelTable::Instance();
    // Level 3 lies below the player's level and is claimed, 5 is reached and unclaimed, 6 is
    // unclaimed but not reached yet.
    levels.SetPlayerLevel(5);
    levels.GetItem(3)->SetLevelRewardGet(true);
    levels.GetItem(5)->SetLevelRewardGet(false);
    levels.GetItem(6)->SetLevelRewardGet(false);
    struct Case {
        int level;
        bool markerOn, prizeOn, got;
        float alpha;
    };
    // One row serves all three cases, so SetData must also undo the state before it: after level 3
    // the opacity has to return from 0.5 to 1. Level 6 shows that an unclaimed prize stays dark
    // while the player is only at 5.
    for (const Case c : {Case{3, false, false, true, 0.5f}, Case{5, true, true, false, 1.0f}, Case{6, false, false, false, 1.0f}}) {
        SCOPED_TRACE(c.level);
        row->SetData(levels.GetItem(c.level).get());
        LevelShowItem& marker = *row->m_levelShowItem;
        LevelSmallPrizeItem& prize = *row->LevelSmallPrizeItem();
        EXPECT_EQ(marker.m_levelTxt->GetText(), std::to_string(c.level));
        EXPECT_EQ(marker.m_enableGo->ActiveSelf(), c.markerOn);
        EXPECT_FLOAT_EQ(marker.m_canvasGroup->Alpha(), c.alpha);
        EXPECT_EQ(prize.m_enableGo->ActiveSelf(), c.prizeOn);
        EXPECT_EQ(prize.m_gettedGo->ActiveSelf(), c.got);
        EXPECT_FLOAT_EQ(prize.m_canvasGroup->Alpha(), c.alpha);
        EXPECT_EQ(prize.HasReward(), c.prizeOn);
        EXPECT_EQ(prize.Rewarded(), c.got);
    }
    // The needed stars' layout: two digits against three.
    for (const auto& [level, x] : {std::pair{5, 24.988f}, std::pair{40, 18.0f}}) {
        row->SetData(levels.GetItem(level).get());
        EXPECT_FLOAT_EQ(row->m_levelShowItem->m_needStarTxtRts->AnchoredPosition().x, x) << level;
    }
}

TEST_F(LevelPrizeTest, EntriesShowTheRecordsKindsAndAClaimGrantsInTheRecordsOrder) {
    PlayerLevelTable& levels = PlayerLevelTable::Instance();
    // The player stands exactly at the level under test, which makes its prize claimable.
    levels.SetPlayerLevel(6);
    auto pointCard = data::ShopItemManager::Instance().GetAllCanUpgradeShopItemsByGrade("B").front();
    // CardId names the item that the CardPointS entry pays out. It is taken from grade B, so the
    // random grade-B pick of the same claim may land on it too.
    levels.GetItem(6)->CardId = pointCard->Id;
    // CardPointS is listed before CardB so that the order of the grants can be told from the order
    // of the picks. CardA is left out to show that its entry stays hidden.
    Rewards(6, {{LevelRewardType::CardPointS, 3}, {LevelRewardType::Diamond, 50}, {LevelRewardType::Flash, 2},
                {LevelRewardType::CardB, 2}, {LevelRewardType::Skin, 1}});
    levels.GetItem(6)->SetLevelRewardGet(false);
    data::GameState::mAccount->SetGem(10);
    row->SetData(levels.GetItem(6).get());
    LevelSmallPrizeItem& prize = *row->LevelSmallPrizeItem();
    EXPECT_TRUE(prize.m_cardShopItem->GetGameObject().ActiveSelf());
    EXPECT_EQ(prize.m_cardShopItem->m_addTxt->GetText(), "x3");
    EXPECT_EQ(prize.m_diamondItem->m_addTxt->GetText(), "x50");
    EXPECT_EQ(prize.m_flashItem->m_addTxt->GetText(), "x2");
    EXPECT_TRUE(prize.m_cardBItem->GetGameObject().ActiveSelf());
    EXPECT_FALSE(prize.m_cardAItem->GetGameObject().ActiveSelf());

    // Read before the claim, because GetReward only lists the cards; the songs window's SetData is
    // what adds them to the items.
    const int cardsBefore = pointCard->CurrentCardNum();
    prize.GetReward();
    // 10 gems held plus the 50 granted.
    EXPECT_EQ(data::GameState::mAccount->Gem(), 60);
    EXPECT_EQ(data::GameState::mAccount->Flash(), 0);  // the flash counter stores 0
    EXPECT_TRUE(prize.m_diamondGetEffect->ActiveSelf());
    EXPECT_TRUE(levels.GetItem(6)->LevelRewardGet());
    EXPECT_TRUE(prize.Rewarded());
    // The marker goes dark from the claim alone, with no new SetData on the row.
    EXPECT_FALSE(row->m_levelShowItem->m_enableGo->ActiveSelf());
    // The point cards first, as listed, then the picked grade-B cards; nothing is added yet.
    ASSERT_FALSE(prize.ShopItemDataDic().Empty());
    EXPECT_EQ(prize.ShopItemDataDic().begin()->first, pointCard);
    // At least 3, not exactly 3: a random grade-B card that lands on the same item raises its
    // count to 4 or 5.
    EXPECT_GE(*prize.ShopItemDataDic().Find(pointCard), 3);
    // 3 point cards and 2 grade-B cards; the gems, the flash and the skin add nothing to this
    // list.
    EXPECT_EQ(Cards(prize.ShopItemDataDic()), 5);
    EXPECT_EQ(pointCard->CurrentCardNum(), cardsBefore);
}

// Twelve skins of a grade of the test's own, each able to take ten cards locked or unlocked.
class CardPickingTest : public LevelPrizeTest {
protected:
    // Holds what the constructor and the tests change on an item. The card number is not kept,
    // since picking must leave it alone and the test checks that.
    struct Saved {
        std::shared_ptr<data::ShopItemData> item;
        std::string grade;
        bool used, unlocked;
        int lv, upgrade, unlock;
    };
    CardPickingTest() {
        for (const auto& record : data::ShopItemManager::Instance().GetAllShopItems()) {
            auto item = std::dynamic_pointer_cast<data::ShopItemData>(record);
            // Passes over records of another type and Ids from 3301 to 3751, both ends included.
            // Once twelve items are held, the rest of the table is passed over as well.
            if (!item || (item->Id >= 3301 && item->Id <= 3751) || items.size() == 12) continue;
            // Saved before the first change below; the values stand in the order of the struct's
            // fields.
            saved.push_back({item, item->Grade, item->CardUsedLock, item->IsUnlock(), item->Lv, item->UpgradeNeedCardNum,
                             item->UnlockNeedCardNum});
            item->Grade = "Q";
            item->CardUsedLock = true;
            // Lv is put one above the current level and the upgrade need ten above the cards
            // already held, so the room does not depend on the item's progress: with 4 cards the
            // need becomes 14.
            item->Lv = item->CurrentLv() + 1;
            item->UpgradeNeedCardNum = 10 + item->CurrentCardNum();
            item->UnlockNeedCardNum = 10;
            items.push_back(item);
        }
    }
    ~CardPickingTest() override {
        // This body runs before the base destructor, so the items are restored while the test
        // world still exists.
        for (const Saved& s : saved) {
            s.item->Grade = s.grade;
            s.item->CardUsedLock = s.used;
            s.item->SetIsUnlock(s.unlocked);
            s.item->Lv = s.lv;
            s.item->UpgradeNeedCardNum = s.upgrade;
            s.item->UnlockNeedCardNum = s.unlock;
        }
    }
    std::vector<std::shared_ptr<data::ShopItemData>> items;
    std::vector<Saved> saved;
};

TEST_F(CardPickingTest, CardsSpreadOverAtMostEightItemsAndTheOtherPoolServesWhenOneIsEmpty) {
    ASSERT_EQ(items.size(), 12u);
    struct Case {
        const char* what;
        std::string_view grade;
        int unlockedItems;  // the first n items unlocked, the rest locked
        int firstCapacity;  // 0: as set up; else the first item takes only this many
        int cards, expected;
    };
    // In the fourth case eight items of ten cards each can hold 80, so all 40 find a place without
    // a ninth item. In the last one the single item takes 2 of the 5 cards and the other 3 are
    // dropped.
    const Case cases[] = {
        {"no such grade: both pools empty", "Z", 6, 0, 5, 0},
        {"every item unlocked: the locked pool is empty", "Q", 12, 0, 6, 6},
        {"every item locked: the unlocked pool is empty", "Q", 0, 0, 6, 6},
        {"more cards than eight items", "Q", 6, 0, 40, 40},
        {"one item that runs dry part-way", "Q", 1, 2, 5, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (std::size_t i = 0; i < items.size(); ++i) {
            items[i]->SetIsUnlock(static_cast<int>(i) < c.unlockedItems);
            // With a limited first item the others move to grade "R", so no second item of the
            // asked grade can take what is left over.
            items[i]->Grade = c.firstCapacity != 0 && i > 0 ? "R" : "Q";
        }
        // Counted from the cards already held: with 4 held and a capacity of 2 the need becomes 6.
        if (c.firstCapacity != 0) items[0]->UpgradeNeedCardNum = c.firstCapacity + items[0]->CurrentCardNum();
        std::vector<int> counts;
        for (const auto& item : items) counts.push_back(item->CurrentCardNum());
        // The choice is random, so the totals and the limit of eight must hold for several seeds,
        // not just for one lucky draw.
        for (std::uint32_t seed : {1u, 2u, 3u}) {
            engine::Random::InitState(seed);
            row->LevelSmallPrizeItem()->PickUpgradeCards(c.grade, c.cards);
            const ShopItemCards& picked = row->LevelSmallPrizeItem()->ShopItemDataDic();
            EXPECT_EQ(Cards(picked), c.expected) << seed;
            EXPECT_LE(picked.Size(), 8u);
            row->LevelSmallPrizeItem()->Start();  // empties the picks
        }
        // Picking repeatedly must not have given any item a card.
        for (std::size_t i = 0; i < items.size(); ++i) EXPECT_EQ(items[i]->CurrentCardNum(), counts[i]);
        // Gives the first item its full room again, which the case with a limited capacity took
        // away.
        items[0]->UpgradeNeedCardNum = 10 + items[0]->CurrentCardNum();
    }
}

}  // namespace
}  // namespace screens
