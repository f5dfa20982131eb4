// The facade's skin operations on a live character: what each kind stores, which message goes
// out with which record, actor changes, previews that store nothing, the cloth reset and the
// seasonal unlock checks.

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <string_view>

#include "src/app/GameHelper.h"
#include "src/core/EventNames.h"
#include "src/core/MessageDispatcher.h"
#include "src/gameplay/skins/ISkate.h"
#include "src/gameplay/skins/ISword.h"
#include "tests/src/gameplay/skins/SkinsFixture.h"

namespace app {
namespace {

using data::SkinType;

// Runs GameHelper's skin and actor calls on characters placed in the world by SkinsFixture, and
// compares three things: what the actor, skate and sword tables have saved, what the character
// wears, and which message was sent. SetUp listens to the two skin messages and notes the name and
// record of each one in two lists that grow together. Choosing an item changes the look without
// saving it, except for cloths, so the tests check the look and the saved ids separately.
class GameHelperSkinsTest : public gameplay::skins::testing::SkinsFixture {
protected:
    // The base SetUp comes first, so the listeners are added to a world that is ready.
    void SetUp() override {
        SkinsFixture::SetUp();
        for (std::string_view name : {core::EventNames::Skin_ChangeSkin, core::EventNames::Skin_SelectSkinItem}) {
            core::MessageDispatcher::AddListener(
                name,
                [this, name](core::Message& m) {
                    // The name is captured by value because the loop variable is gone by the time
                    // a message arrives; a reference to it would dangle.
                    messages.push_back(std::string(name));
                    // any_cast needs this exact type, so skates, swords and cloths must all be
                    // sent as a pointer to the common ShopItemData. A null pointer of that type is
                    // valid and stands for an item without a record.
                    records.push_back(std::any_cast<std::shared_ptr<data::ShopItemData>>(m.Data));
                },
                true);
        }
    }

    // Entries with the same index in both lists belong to one message.
    std::vector<std::string> messages;
    std::vector<std::shared_ptr<data::ShopItemData>> records;
};

TEST_F(GameHelperSkinsTest, ChangeSkinStoresByKindAndAnnouncesTheRecord) {
    // The test swords have no colour textures: their loads log.
    test_support::ExpectedErrors log;
    gameplay::PlayerHuman* bo = Live(3031);
    ASSERT_NE(bo, nullptr);
    world.Step(5);
    // Read before the cases run, to prove afterwards that no sword row changed the saved id.
    const int sword = data::SwordTable::Instance().SwordId();
    const std::string changed(core::EventNames::Skin_ChangeSkin);
    const std::string selected(core::EventNames::Skin_SelectSkinItem);

    // The rows run in order on one character and their effects add up: 5110 is saved by the second
    // row, and the third must not replace it with 5108. isSelect alone decides the message name,
    // even for unknown ids and kinds. The kinds 7 and Null have no table to look in, so even ids
    // that exist elsewhere, 4120 and 3301, are announced without a record.
    struct Case {
        SkinType kind;
        int id;
        bool isSelect;
        std::string message;
        int recordId;  // 0: the message carries no record
    } const cases[] = {
        {SkinType::Cloth, 3301, true, selected, 3301},  // a cloth is saved whatever isSelect says
        {SkinType::Skate, 5110, false, changed, 5110},
        {SkinType::Skate, 5108, true, selected, 5108},  // chosen only: 5110 stays saved
        {SkinType::Sword, 4120, true, selected, 4120},  // chosen only: the saved sword stays
        {SkinType::Sword, 4999, false, changed, 0},     // no record: passed on, announced empty
        {static_cast<SkinType>(7), 4120, false, changed, 0},
        {SkinType::Null, 3301, true, selected, 0},
    };
    for (const Case& c : cases) {
        messages.clear();
        records.clear();
        GameHelper::ChangeSkin(c.kind, c.id, "", bo, false, c.isSelect);
        // Comparing the whole list also proves that each call sends exactly one message.
        ASSERT_EQ(messages, std::vector<std::string>{c.message}) << c.id;
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0] ? records[0]->Id : 0, c.recordId) << c.id;
    }
    world.Step(1);
    EXPECT_EQ(data::ActorTable::Instance().GetClothId(3031), 3301);
    EXPECT_EQ(data::SkateTable::Instance().SkateId(), 5110);
    EXPECT_EQ(data::SwordTable::Instance().SwordId(), sword);
    // Chosen items are still worn: the look changes even when nothing is stored.
    EXPECT_NE(dynamic_cast<gameplay::skins::SkateShark*>(bo->Skate()), nullptr);
    // A single child shows that the swords put on by the rows did not pile up under the hand.
    ASSERT_EQ(bo->WeaponParent->ChildCount(), 1);
    EXPECT_NE(bo->WeaponParent->GetChild(0)->GetGameObject().GetComponent<gameplay::skins::ISword>(), nullptr);
}

TEST_F(GameHelperSkinsTest, ChangeActorSelectsUnlessOnlyChosenAndNeverUnlocks) {
    // Only 3031 gets a LockType, so it starts out locked, which is what the unlock checks below
    // depend on. The table is reloaded before any record is fetched from it.
    WriteTable("Actors", {{{"Id", "3001"}, {"Model", "actor_rin"}, {"DefaultClothId", "3101"}},
                          {{"Id", "3031"}, {"Model", "actor_bo"}, {"DefaultClothId", "3301"}, {"LockType", "D"}},
                          {{"Id", "3033"}, {"Model", "actor_tala"}, {"DefaultClothId", "3401"}}});
    data::ActorTable::Instance().Reload();
    ASSERT_NE(Live(3033), nullptr);
    // Noted while 3033 is the live character, to be compared after the change that only chooses.
    const int selected = data::GameState::SelectedPlayerId();
    const auto bo = data::ActorTable::Instance().GetItem(3031);
    ASSERT_FALSE(bo->IsUnlock());

    // With true the live player is swapped for 3031, but the selected id and the lock stay as they
    // were.
    GameHelper::ChangeActor(3031, true);
    ASSERT_TRUE(manager->player);
    EXPECT_EQ(manager->player->Id, 3031);
    EXPECT_FALSE(bo->IsUnlock());
    EXPECT_EQ(data::GameState::SelectedPlayerId(), selected);

    // The saving change selects; unlocking is the shop's, paid for there.
    GameHelper::ChangeActor(3031, false);
    EXPECT_EQ(manager->player->Id, 3031);
    EXPECT_FALSE(bo->IsUnlock());
    EXPECT_EQ(data::GameState::SelectedPlayerId(), 3031);
}

TEST_F(GameHelperSkinsTest, PreviewsStoreNothingAndTheResetPutsTheSavedClothBack) {
    test_support::ExpectedErrors log;
    gameplay::PlayerHuman* rin = Live(3001);
    ASSERT_NE(rin, nullptr);
    world.Step(5);
    engine::Renderer* body = rin->BodyRenderer.Get();
    // The starting look must be the saved cloth 3101, or the reset at the end would prove nothing.
    const auto saved = Mat("Cloths/cloth_3101");
    ASSERT_EQ(body->GetSharedMaterial(), saved);

    // The body takes the material of 3110 while the table still answers 3101 for this actor.
    GameHelper::ShowCloth(3110, "cloth_3110", rin, false, false);
    EXPECT_EQ(body->GetSharedMaterial(), Mat("Cloths/cloth_3110"));
    EXPECT_EQ(data::ActorTable::Instance().GetClothId(3001), 3101);
    // Takes no argument: it goes by the cloth saved for the character, so it works only because
    // the preview left 3101 in the table.
    GameHelper::ResetCloth();
    EXPECT_EQ(body->GetSharedMaterial(), saved);

    const int sword = data::SwordTable::Instance().SwordId();
    // The sword is hung under the given parent. After a frame there must be one child, the
    // preview, and the saved sword id must be unchanged.
    GameHelper::ShowSword(4120, "sword_4120", rin->WeaponParent.Get(), false, false);
    world.Step(1);
    EXPECT_EQ(data::SwordTable::Instance().SwordId(), sword);
    ASSERT_EQ(rin->WeaponParent->ChildCount(), 1);
    EXPECT_NE(rin->WeaponParent->GetChild(0)->GetGameObject().GetComponent<gameplay::skins::ISword>(), nullptr);
}

TEST_F(GameHelperSkinsTest, SeasonalItemChecks) {
    // Every item in these tables has a LockType and so starts locked; the first row relies on this
    // to get false from both checks.
    WriteTable("Actors", {{{"Id", "3031"}, {"Model", "actor_bo"}, {"LockType", "D"}}});
    WriteTable("Skates", {{{"Id", "5114"}, {"Model", "skate_5114"}, {"LockType", "D"}},
                          {{"Id", "5115"}, {"Model", "skate_5115"}, {"LockType", "D"}}});
    WriteTable("Swords", {{{"Id", "4130"}, {"Model", "sword_4130"}, {"LockType", "D"}},
                          {{"Id", "4131"}, {"Model", "sword_4131"}, {"LockType", "D"}}});
    data::ActorTable::Instance().Reload();
    data::SkateTable::Instance().Reload();
    data::SwordTable::Instance().Reload();

    // One unlocked item is enough for a yes, and it must not count for the other season: skate
    // 5115 answers only the Xmas check, skate 5114 only the Halloween one.
    struct Case {
        SkinType kind;
        int id;  // 0: nothing unlocked
        bool xmas;
        bool halloween;
    } const cases[] = {
        {SkinType::Null, 0, false, false},     {SkinType::Skate, 5115, true, false},
        {SkinType::Sword, 4131, true, false},  {SkinType::Actor, 3031, false, true},
        {SkinType::Skate, 5114, false, true},  {SkinType::Sword, 4130, false, true},
    };
    for (const Case& c : cases) {
        std::shared_ptr<data::ShopItemData> item;
        // The kind picks the table. For Null none of the three lines applies and item stays empty,
        // matching id 0.
        if (c.kind == SkinType::Actor) item = data::ActorTable::Instance().GetItem(c.id);
        if (c.kind == SkinType::Skate) item = data::SkateTable::Instance().GetItem(c.id);
        if (c.kind == SkinType::Sword) item = data::SwordTable::Instance().GetItem(c.id);
        if (c.id != 0) {
            ASSERT_TRUE(item) << c.id;
            item->SetIsUnlock(true);
        }
        EXPECT_EQ(GameHelper::CheckUnlockXmasItem(), c.xmas) << c.id;
        EXPECT_EQ(GameHelper::CheckUnlockHalloweenItem(), c.halloween) << c.id;
        // Locked again, so that each row is judged by its own item alone.
        if (item) item->SetIsUnlock(false);
    }
}

}  // namespace
}  // namespace app
