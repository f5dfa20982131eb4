/*
 * Checks the rules for shop items: when an item counts as unlocked, how its lock text is parsed,
 * how its bonus is shown, which items can still take cards, and which item is worn. Most items are
 * built by hand and passed through ShopItemManager's InitData, while the selection and try-on
 * tests use the records of the shipped tables. Time comes from the engine, started at a fixed date
 * and moved on with Step, so waiting periods are exact. Saved flags, selections and times go
 * through shared state, which is why the hand-made items carry ids of their own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DataTestSupport.h"
#include "engine/core/DateTime.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "src/core/GameConst.h"
#include "src/data/ActorTable.h"
#include "src/data/ClothTable.h"
#include "src/data/GameState.h"
#include "src/data/OfferPackTable.h"
#include "src/data/ShopItemManager.h"
#include "src/data/SkateTable.h"
#include "src/data/SkinBonus.h"
#include "src/data/SkinHelper.h"
#include "src/data/SongData.h"
#include "src/data/SwordTable.h"

namespace data {
namespace {

using engine::DateTime;
using engine::LogCapture;
using engine::LogChannel;
using test::MakeEngine;

// A cloth set up as its table would set it up.
std::shared_ptr<ClothData> MakeCloth(int id, std::string lockType, std::string lockNum, std::string grade = "A") {
    auto cloth = std::make_shared<ClothData>();
    cloth->Id = id;
    cloth->LockType = std::move(lockType);
    cloth->LockNum = std::move(lockNum);
    cloth->Grade = std::move(grade);
    // 4 is the top level of these items; the card counts expected further down are worked out from
    // it.
    cloth->Lv = 4;
    // EXPECT and not ASSERT, because this helper returns a value and ASSERT would need a void
    // function.
    EXPECT_TRUE(ShopItemManager::Instance().InitData(*cloth, 0));
    return cloth;
}

class ShopItemTest : public test::DataTest {};

TEST_F(ShopItemTest, LockRulesPerLockType) {
    auto engine = MakeEngine(DateTime(2025, 6, 1, 12, 0, 0));
    struct Case {
        const char* lockType;
        const char* lockNum;
        bool savedFlag;
        double tryOnMinutesLeft;  // 0: no try-on
        bool unlocked;
    } cases[] = {
        {"F", "0", false, 0, true},     // free counts as unlocked without being bought
        {"D", "100", false, 0, false},  // bought with diamonds
        {"D", "100", true, 0, true},
        {"A", "3", false, 0, false},    // unlocked by adverts
        {"T", "0", false, 0, false},    // the try-on marker alone unlocks nothing
        {"C", "5", false, 0, false},    // clearance
        {"K", "20", true, 0, true},     // cards
        {"D", "100", false, 1, true},   // a running try-on
        {"D", "100", false, -1, false}, // a try-on that is over
        {"F|N", "0|0", false, 0, false},  // no level display: only the saved flag counts
        {"F|N", "0|0", true, 0, true},
        {"D|N", "5|0", false, 1, false},  // nor does a try-on
    };
    int id = 3500;
    for (const Case& c : cases) {
        // A new id for each case, so that no case can read a flag or a try-on end stored for
        // another.
        const auto cloth = MakeCloth(++id, c.lockType, c.lockNum);
        cloth->SetIsUnlock(c.savedFlag);
        // 1 puts the end 60 seconds ahead of the engine's clock, -1 puts it 60 seconds behind.
        // With 0 no end is set at all.
        if (c.tryOnMinutesLeft != 0) cloth->SetTimeUnlockEndTime(DateTime::FromTimePoint(engine::Time::Now()).AddSeconds(c.tryOnMinutesLeft * 60));
        EXPECT_EQ(cloth->IsUnlock(), c.unlocked) << c.lockType << " flag " << c.savedFlag << " try-on " << c.tryOnMinutesLeft;
    }

    // A try-on ends without any write: one minute later the item reads locked again.
    const auto tried = MakeCloth(3600, "D", "100");
    tried->SetTimeUnlockEndTime(DateTime::FromTimePoint(engine::Time::Now()).AddSeconds(60));
    EXPECT_TRUE(tried->IsUnlock());
    // One second past the end, so the check does not hang on what happens exactly at 60.
    engine->Step(61.0f);
    EXPECT_FALSE(tried->IsUnlock());

    // Actors: free ones stay unlocked whatever their flag says.
    ActorData actor;
    actor.Id = 3099;
    actor.LockType = "F";
    actor.LockNum = "0";
    ASSERT_TRUE(ShopItemManager::Instance().InitData(actor, 0));
    actor.SetIsUnlock(false);
    EXPECT_TRUE(actor.IsUnlock());

    // Songs: open songs are unlocked whatever their stored value; the others follow it.
    SongData song;
    song.SongId = 1;
    for (int lockType : {0, 1, 2}) {
        song.UnlockType = lockType;
        // Songs hold their unlock state as a number, not a bool: with 0 stored, type 0 still
        // answers 1, and types 1 and 2 answer 0.
        song.SetIsUnLock(0);
        EXPECT_EQ(song.IsUnLock(), lockType == 0 ? 1 : 0) << lockType;
    }

    // The skin helper's lock types: 1 always, 6 also by the time since the first opening.
    SkinHelper::SetTimeWhenFirstOpen();
    EXPECT_TRUE(SkinHelper::CheckUnlock("scene.", 4, 1, 0));
    EXPECT_FALSE(SkinHelper::CheckUnlock("scene.", 4, 2, 0));
    EXPECT_FALSE(SkinHelper::CheckUnlock("scene.", 4, 6, 600));
    engine->Step(600.0f);
    EXPECT_TRUE(SkinHelper::CheckUnlock("scene.", 4, 6, 600));
    // The saved flag's key is the prefix followed by the id, so "scene." and 5 read "scene.5". Id
    // 4 has no such flag and stays locked under the same type.
    engine::Prefs::SetInt("scene.5", 1);
    EXPECT_TRUE(SkinHelper::CheckUnlock("scene.", 5, 2, 0));
}

TEST(ShownBonusTest, ScoreAndDiamondsShowTheBonusOverTheKeptGainCountsShowAsTheyAre) {
    struct Case {
        int addType, addNum, lvAddNum, level, shown;
    } cases[] = {
        {1, 1, 1, 1, 1},       // health: a count of hearts
        {1, 1, 1, 3, 3},
        {2, 110, 1, 1, 10},    // score: 110 % of the gain kept shows "+10%"
        {2, 110, 1, 4, 13},    // each level above 1 adds LvAddNum
        {3, 105, 2, 3, 9},     // diamonds alike
        {3, 100, 0, 1, 0},     // 100 % kept: no bonus
        {4, 2, 1, 2, 3},       // cards: a count
    };
    for (const Case& c : cases) {
        // The caller adds the level's share before the call: 110 with 1 per level at level 4 is
        // 110 + 1 * 3 = 113, shown as 13. For diamonds, 105 + 2 * 2 = 109 is shown as 9.
        EXPECT_EQ(ShownBonus(c.addType, c.addNum + c.lvAddNum * (c.level - 1)), c.shown)
            << "kind " << c.addType << " value " << c.addNum << " level " << c.level;
    }
}

TEST_F(ShopItemTest, FirstOpenTimeIsWholeSecondsAndOldFloatsStillRead) {
    auto engine = MakeEngine(DateTime(2025, 6, 1, 12, 0, 0));
    SkinHelper::SetTimeWhenFirstOpen();
    // Read as an int on purpose. A float has 24 significant bits, so at about 171 million seconds
    // neighbouring values lie 16 apart and a single second would be lost.
    const int saved = engine::Prefs::GetInt(core::GameConst::FirstOpenSystemTime, 0);
    EXPECT_GT(saved, 170000000) << "seconds since 2020 kept exactly";
    engine->Step(30.0f);
    EXPECT_FLOAT_EQ(SkinHelper::GetTimeByFirstOpen(), 30.0f);

    // Stores a float under the key that held an int, set 1000 seconds earlier. With the 30 seconds
    // already stepped, about 1030 are expected, and the tolerance of 64 covers the float's
    // rounding.
    engine::Prefs::SetFloat(core::GameConst::FirstOpenSystemTime, static_cast<float>(saved - 1000));
    EXPECT_NEAR(SkinHelper::GetTimeByFirstOpen(), 1030.0f, 64.0f) << "an older float save still reads";

    // The clock set back before the first opening moves it to now.
    engine::Prefs::SetInt(core::GameConst::FirstOpenSystemTime, saved + 100000);
    SkinHelper::SetTimeWhenFirstOpen();
    EXPECT_FLOAT_EQ(SkinHelper::GetTimeByFirstOpen(), 0.0f);
}

TEST_F(ShopItemTest, LockParse) {
    // Types and numbers pair up by position: D costs 5 and K needs 20. The K entry goes into
    // UnlockNeedCardNum and is left out of LockTypeDic. Grade S needs 15 cards for an upgrade
    // here, grade B below needs 10.
    const auto diamondThenCard = MakeCloth(3700, "D|K", "5|20", "S");
    EXPECT_TRUE(diamondThenCard->CardUsedLock);
    EXPECT_EQ(diamondThenCard->UnlockNeedCardNum, 20);
    EXPECT_EQ(diamondThenCard->UpgradeNeedCardNum, 15);
    EXPECT_EQ(diamondThenCard->LockTypeDic(), (std::map<std::string, int>{{"D", 5}}));

    // With K first CardUsedLock is false, while each number still follows its own type.
    const auto cardThenDiamond = MakeCloth(3701, "K|D", "20|5", "B");
    EXPECT_FALSE(cardThenDiamond->CardUsedLock);
    EXPECT_EQ(cardThenDiamond->UnlockNeedCardNum, 20);
    EXPECT_EQ(cardThenDiamond->UpgradeNeedCardNum, 10);
    EXPECT_EQ(cardThenDiamond->LockTypeDic(), (std::map<std::string, int>{{"D", 5}}));

    const auto clearance = MakeCloth(3702, "C", "8");
    EXPECT_TRUE(clearance->ClearanceUnlock());
    EXPECT_EQ(clearance->ClearanceNum(), 8);
    EXPECT_TRUE(clearance->LockTypeDic().empty());
    // Without a K entry no cards are asked for an upgrade, although the grade is A as in the card
    // tests below.
    EXPECT_EQ(clearance->UpgradeNeedCardNum, 0);

    ClothData placed;
    placed.Id = 3703;
    placed.LockType = "F";
    placed.LockNum = "0";
    placed.ShopPos = "1|2|3";
    placed.ShopRotate = "0|90|0";
    placed.ShopScale = "";  // incomplete: none of the three is taken
    placed.IAPPos = "4|5|6";
    placed.IAPRotate = "0|0|0";
    placed.IAPScale = "2|2|2";
    // An incomplete set of three is no error: the call succeeds, the shop position stays zero, and
    // the complete IAP set is still read. The second argument ends up in Index.
    ASSERT_TRUE(ShopItemManager::Instance().InitData(placed, 7));
    EXPECT_EQ(placed.Index, 7);
    EXPECT_EQ(placed.ShopLocalPosition, engine::Vector3(0.0f));
    EXPECT_EQ(placed.IAPLocalPosition, engine::Vector3(4, 5, 6));
    EXPECT_EQ(placed.IAPLocalScale, engine::Vector3(2, 2, 2));

    struct Bad {
        const char* lockType;
        const char* lockNum;
        const char* pos;
        const char* line;
    } bad[] = {
        {"D|K", "5", "", "lock types and numbers differ in length"},
        {"D", "five", "", "lock number is not a number"},
        {"D|D", "5|6", "", "lock type given twice"},
        {"", "", "", "lock number is not a number"},
        {"F", "0", "1|2", "placement unreadable"},
    };
    for (const Bad& b : bad) {
        // A new capture for each case, so that a line logged for an earlier one cannot satisfy the
        // check.
        LogCapture log;
        ClothData cloth;
        cloth.Id = 3704;
        cloth.LockType = b.lockType;
        cloth.LockNum = b.lockNum;
        // The same text goes into all three fields. Empty, it means no placement, so the lock
        // errors are tested alone; "1|2" fills all three, so the set is read and fails for having
        // two numbers where three are needed.
        cloth.ShopPos = b.pos;
        cloth.ShopRotate = b.pos;
        cloth.ShopScale = b.pos;
        EXPECT_FALSE(ShopItemManager::Instance().InitData(cloth, 0)) << b.line;
        EXPECT_TRUE(log.Contains(LogChannel::Error, b.line)) << b.line;
    }
}

TEST_F(ShopItemTest, ItemsThatCanStillTakeCards) {
    // Already at the top level but still locked: a locked item is judged by its unlock cards, so
    // its level does not rule it out.
    const auto lockedTop = MakeCloth(3810, "K", "12");
    lockedTop->SetCurrentLv(4);
    lockedTop->SetCurrentCardNum(5);
    const auto unlockedTop = MakeCloth(3811, "K", "12");
    unlockedTop->SetIsUnlock(true);
    unlockedTop->SetCurrentLv(4);
    // One level is left at 10 cards each, and 10 are collected: 10 * (4 - 3) - 10 = 0, so it can
    // take no more and is left out.
    const auto unlockedCovered = MakeCloth(3812, "K", "12");
    unlockedCovered->SetIsUnlock(true);
    unlockedCovered->SetCurrentLv(3);
    unlockedCovered->SetCurrentCardNum(10);
    const auto unlockedOpen = MakeCloth(3813, "K", "12");
    unlockedOpen->SetIsUnlock(true);
    unlockedOpen->SetCurrentLv(2);
    unlockedOpen->SetCurrentCardNum(5);
    // Has the same lock and grade as firstAfter, which is taken, so it is the id that keeps this
    // one out.
    const auto excluded = MakeCloth(3301, "K", "12");
    const auto firstAfter = MakeCloth(3752, "K", "12");
    const auto noCards = MakeCloth(3814, "D", "12");
    const auto otherGrade = MakeCloth(3815, "K", "12", "S");

    std::vector<ShopItemManager::ItemPtr> locked, unlocked;
    ShopItemManager::Instance().GetCanUpgradeShopItems(
        {lockedTop, unlockedTop, unlockedCovered, unlockedOpen, excluded, firstAfter, noCards, otherGrade}, "A",
        locked, unlocked);
    // The sizes are asserted first because the lines below index into the lists. Items keep the
    // order in which they were passed.
    ASSERT_EQ(locked.size(), 2u);
    EXPECT_EQ(locked[0], lockedTop);
    EXPECT_EQ(lockedTop->MaxGetCardNum, 12 - 5) << "unlock cards minus those collected";
    EXPECT_EQ(locked[1], firstAfter);
    ASSERT_EQ(unlocked.size(), 1u);
    EXPECT_EQ(unlocked[0], unlockedOpen);
    // Two levels are left at 10 cards each and 5 are collected, so 15 can still be taken.
    EXPECT_EQ(unlockedOpen->MaxGetCardNum, 10 * (4 - 2) - 5);
}

TEST_F(ShopItemTest, RangesSelectionsAndDownloads) {
    ShopItemManager& items = ShopItemManager::Instance();
    EXPECT_EQ(items.GetDataById(3001)->SkinType(), SkinType::Actor);
    EXPECT_EQ(items.GetDataById(3203)->SkinType(), SkinType::Cloth);
    EXPECT_EQ(items.GetDataById(4101)->SkinType(), SkinType::Sword);
    EXPECT_EQ(items.GetDataById(5101)->SkinType(), SkinType::Skate);
    // The id lies in the cloth range, but a range alone is not enough: callers must expect null
    // for ids that have no record.
    EXPECT_EQ(items.GetDataById(3100), nullptr) << "a cloth id that the cloth table lacks";
    EXPECT_EQ(SkinHelper::GetTableItemById(3001), nullptr) << "actors are not skin-helper items";
    for (int id : {3100, 4000, 5000, 6000}) EXPECT_EQ(SkinHelper::GetTableItemById(id), nullptr) << id;

    SkateTable& skates = SkateTable::Instance();
    // Written straight to the store, past the table. SkateId() does not hand the stored 5104 out
    // but answers 5101, and Equiped() follows that answer, not the stored number. LastSkateId()
    // below returns what was set.
    engine::Prefs::SetInt(str::kKeySkateId, 5104);
    EXPECT_EQ(skates.SkateId(), 5101);
    EXPECT_TRUE(skates.GetItem(5101)->Equiped());
    EXPECT_FALSE(skates.GetItem(5104)->Equiped());
    skates.SetLastSkateId(5104);
    EXPECT_EQ(skates.LastSkateId(), 5104);
    EXPECT_EQ(skates.GetItem(5106)->DownloadKeys().size(), 1u);
    EXPECT_EQ(skates.GetItem(5107)->DownloadKeys().size(), 5u);

    // A model that is not on the device falls back to the default item.
    ASSERT_NE(skates.GetItem(5107)->LoadMode, 0);
    EXPECT_EQ(skates.CheckCanDownloadAndSet(5107), 5101);
    skates.GetItem(5107)->SetPlayerModelLoaded(true);
    EXPECT_EQ(skates.CheckCanDownloadAndSet(5107), 5107);
    ASSERT_NE(SwordTable::Instance().GetItem(4108)->LoadMode, 0);
    SwordTable::Instance().SetSwordId(4108);
    EXPECT_EQ(SwordTable::Instance().CheckCanDownloadAndSet(4108), 4101);
    EXPECT_EQ(SwordTable::Instance().SwordId(), 4108) << "the sword table saves nothing";

    // A cloth worn by an actor that is not selected is still equipped.
    ActorTable& actors = ActorTable::Instance();
    // The selected actor is deliberately not the owner of cloth 3102, so the lines below can tell
    // the owner's cloth from that of the selected actor.
    GameState::SetSelectedPlayerId(3033);
    actors.SetClothId(3102);
    EXPECT_EQ(actors.GetClothId(3001), 3102) << "a cloth goes to its own actor";
    EXPECT_TRUE(ClothTable::Instance().GetItem(3102)->Equiped());
    // Still the selected actor's own cloth: dressing actor 3001 did not touch it.
    EXPECT_EQ(actors.CurrentClothId(), 3203);
    LogCapture log;
    // An unknown actor gives 0 and an error line, not a crash, so callers must not take 0 for a
    // cloth id.
    EXPECT_EQ(actors.GetClothId(1234), 0);
    EXPECT_TRUE(log.Contains(LogChannel::Error, "no actor with id: 1234"));
}

TEST_F(ShopItemTest, EndingATryOnPutsTheKeptItemBack) {
    auto engine = MakeEngine(DateTime(2025, 6, 1, 9, 50, 0));
    OfferPackTable& offers = OfferPackTable::Instance();
    ActorTable& actors = ActorTable::Instance();
    GameState::SetSelectedPlayerId(3033);
    // The items to be put back, worn before either try-on starts.
    actors.SetClothId(3201);
    SwordTable::Instance().SetSwordId(4102);

    const auto swordOffer = offers.GetItem(40001);  // sword 4108 and diamonds
    const auto clothOffer = offers.GetItem(40003);  // cloth 3204 and diamonds
    ASSERT_NE(swordOffer, nullptr);
    ASSERT_NE(clothOffer, nullptr);
    // StartTryOn runs while 4102 is still the selected sword; the switch to 4108 comes after it.
    // The cloth below follows the same order.
    offers.StartTryOn(*swordOffer, *SwordTable::Instance().GetItem(4108));
    SwordTable::Instance().ChangeId(4108);
    offers.StartTryOn(*clothOffer, *ClothTable::Instance().GetItem(3204));
    actors.SetClothId(3204);

    // At 9 minutes both run, and at 11 in all both are over, so the length of a try-on lies in
    // between. One CheckTimeout call ends both offers.
    engine->Step(9 * 60.0f);
    offers.CheckTimeout();
    EXPECT_TRUE(swordOffer->IsTryOn()) << "still running";
    EXPECT_EQ(SwordTable::Instance().SwordId(), 4108);

    engine->Step(2 * 60.0f);
    // The kept items come back through this call. An item's lock state needs no such step, as it
    // is worked out from the clock whenever it is read.
    offers.CheckTimeout();
    EXPECT_FALSE(swordOffer->IsTryOn());
    EXPECT_FALSE(clothOffer->IsTryOn());
    EXPECT_EQ(SwordTable::Instance().SwordId(), 4102) << "the last sword is back";
    EXPECT_EQ(actors.CurrentClothId(), 3201) << "the cloth worn before the try-on is back";
}

}  // namespace
}  // namespace data
