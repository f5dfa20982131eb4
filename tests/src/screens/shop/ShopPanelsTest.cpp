// The shop's property rows and action panels over small hand-made records: the bonus at a level,
// the unlock buttons of consecutive skins, refused table prices, the upgrade click's branches and
// equipping, which never unlocks.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/store/Paths.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "src/core/GameTuning.h"
#include "src/core/Developer.h"
#include "src/core/EventNames.h"
#include "src/core/MessageDispatcher.h"
#include "src/data/ActorTable.h"
#include "src/data/CardRuleTable.h"
#include "src/data/ClothTable.h"
#include "src/data/DataStrings.h"
#include "src/data/GameState.h"
#include "src/data/PlayerResources.h"
#include "src/data/SavedValues.h"
#include "src/data/SkateTable.h"
#include "src/data/SwordTable.h"
#include "src/screens/shop/ShopProperties.h"
#include "src/screens/shop/ShopSkinPanels.h"
#include "src/screens/shop/ShopStrings.h"
#include "src/services/AdsManager.h"
#include "tests/src/core/TestWorld.h"

namespace screens {
namespace {

// Builds bare shop rows and panels under one root object, with no window or template, and feeds
// them hand-made records. Rows take a record through UpdateAddNum and show its bonus; panels take
// one through SetTableState and act on it when a button is clicked or a handler is called. Results
// are read from the record, from the shared account and from dispatcher messages, which a Counter
// tallies for as long as it is in scope. Panels keep the last record given, so SetTableState has
// to come before each action.
class Counter {
public:
    explicit Counter(std::string_view name) : name_(name) {
        // The handler holds this object's address, so a Counter must stay where it was built while
        // it is registered.
        handler_ = core::MessageHandler([this](core::Message& m) {
            ++count;
            // The pointer form of any_cast gives null for any other payload, so such a message is
            // still counted but leaves the text as it was.
            if (const auto* text = std::any_cast<std::string>(&m.Data)) last = *text;
        });
        core::MessageDispatcher::AddListener(name_, handler_, true);
    }
    // Takes out the same name and handler that were added, before the members they refer to are
    // destroyed.
    ~Counter() { core::MessageDispatcher::RemoveListener(name_, handler_, true); }
    int count = 0;
    std::string last;

private:
    std::string name_;
    core::MessageHandler handler_;
};

class ShopPanelsTest : public ::testing::Test {
protected:
    ShopPanelsTest() {
        // The shipped tables: the actor the equip saves must be one of them.
        engine::Paths::SetResourcesPath(std::filesystem::path(GAME_SOURCE_DIR) / "resources");
        // Kept across tests once made, so each test that checks diamonds sets them first.
        if (!data::GameState::mAccount) data::GameState::mAccount = std::make_shared<data::PlayerResources>();
        root = engine::GameObject::Create("Panels", nullptr, engine::ui::RectTransform::StaticType());
    }
    // Resets only the advert state; a test that turns developer mode on has to turn it off itself.
    ~ShopPanelsTest() override { services::AdsManager::Instance().ResetRunState(); }

    // Creates the child with a RectTransform from the start, which the Rect helper relies on: its
    // cast gives null for another kind of transform.
    engine::GameObject* Child(const char* name) {
        return engine::GameObject::Create(name, &root->GetTransform(), engine::ui::RectTransform::StaticType());
    }
    engine::ui::Button* NewButton(const char* name) { return Child(name)->AddComponent<engine::ui::Button>(); }
    engine::ui::Text* NewText(const char* name) { return Child(name)->AddComponent<engine::ui::Text>(); }
    static engine::ui::RectTransform* Rect(engine::Component* c) {
        return dynamic_cast<engine::ui::RectTransform*>(&c->GetTransform());
    }
    // The reference must be set; unlike the text and rect helpers this one reads straight through
    // it.
    static bool Shown(const engine::Ref<engine::ui::Button>& b) { return b->GetGameObject().ActiveSelf(); }

    // Makes a skin record whose bonus is AddNum at level 1 plus LvAddNum for each level above it:
    // base 105, step 2 and level 4 give 105 + 3 * 2 = 111. The record belongs to no table.
    template <typename T>
    static std::shared_ptr<T> Record(int id, int addType, int addNum, int lvAdd, int level) {
        auto r = std::make_shared<T>();
        r->Id = id;
        r->AddType = addType;
        r->AddNum = addNum;
        r->LvAddNum = lvAdd;
        r->SetCurrentLv(level);
        return r;
    }
    // A locked skate with the given ways (key, number) in column order.
    static std::shared_ptr<data::SkateData> Locked(int id, std::vector<std::pair<std::string, int>> ways) {
        auto s = std::make_shared<data::SkateData>();
        s->Id = id;
        for (const auto& [key, number] : ways) {
            // The same ways are written twice, as joined columns and as the dictionary, and must
            // agree: prices 30 and 2 give "30|2" in LockNum. A key given twice would stay twice in
            // the columns but once, with its last number, in the dictionary.
            s->LockType += (s->LockType.empty() ? "" : "|") + key;
            s->LockNum += (s->LockNum.empty() ? "" : "|") + std::to_string(number);
            s->lockTypeDic[key] = number;
        }
        return s;
    }

    // Wires the panel by hand, each label sitting on its button's own object. No frame is stepped,
    // so the advert clicks in the tests work before one has run.
    ShopUnlockPanel* UnlockPanel() {
        auto* panel = root->AddComponent<ShopUnlockPanel>();
        panel->m_diamondBtn = NewButton("Diamond");
        panel->m_flashBtn = NewButton("Flash");
        panel->m_adBtn = NewButton("Ad");
        panel->m_diamondBtnRts = Rect(panel->m_diamondBtn.Get());
        panel->m_flashBtnRts = Rect(panel->m_flashBtn.Get());
        panel->m_adBtnRts = Rect(panel->m_adBtn.Get());
        panel->m_diamondTxt = panel->m_diamondBtn->GetGameObject().AddComponent<engine::ui::Text>();
        panel->m_flashTxt = panel->m_flashBtn->GetGameObject().AddComponent<engine::ui::Text>();
        panel->m_adTxt = panel->m_adBtn->GetGameObject().AddComponent<engine::ui::Text>();
        return panel;
    }
    // The fields are filled before the step because Start needs m_upgradeCtl in place to bind its
    // click. m_upgradeCtl is the button the tests press; m_upgradeBtn is there to be found hidden.
    ShopUpgradePanel* UpgradePanel() {
        auto* panel = root->AddComponent<ShopUpgradePanel>();
        panel->m_equipBtn = NewButton("Equip");
        panel->m_upgradeBtn = NewButton("Upgrade");
        panel->m_upgradeCtl = NewButton("UpgradeControl");
        panel->m_equipedRts = Rect(NewText("Equiped"));
        world.Step();  // Start binds the upgrade click
        return panel;
    }

    core::testing::TestWorld world;
    engine::GameObject* root = nullptr;
};

TEST_F(ShopPanelsTest, PropertyRowsShowTheBonusAtTheSkinsLevel) {
    auto* hp = root->AddComponent<ShopHpProperty>();
    auto* score = root->AddComponent<ShopScoreProperty>();
    auto* diamond = root->AddComponent<ShopDiamondProperty>();
    auto* cards = root->AddComponent<ShopIncreaseCardProperty>();
    // Each row handles one kind of bonus, matched against the record's AddType: 1 for hp, 2 for
    // score, 3 for diamonds and 4 for cards. The rows are reused throughout, so a skipped update
    // shows as the earlier text.
    for (IShopProperty* row : std::initializer_list<IShopProperty*>{hp, score, diamond, cards}) {
        row->m_propertyDetailTxt = NewText("Value");
        row->m_propertyDetailAddTxt = NewText("Label");
    }
    cards->m_comboTxt = NewText("Combo");

    hp->UpdateAddNum(Record<data::ActorData>(3001, 1, 1, 1, 1));
    EXPECT_EQ(hp->m_propertyDetailTxt->GetText(), "1") << "level 1 shows the base";
    // Base 1 plus two further levels of 1 gives 3.
    hp->UpdateAddNum(Record<data::ActorData>(3002, 1, 1, 1, 3));
    EXPECT_EQ(hp->m_propertyDetailTxt->GetText(), "3");
    EXPECT_EQ(hp->m_propertyDetailAddTxt->GetText(), std::string(str::kPropertyLabel));
    // Had the hp row taken this kind 2 record, it would show 9 + 9 = 18 instead of the earlier 3.
    hp->UpdateAddNum(Record<data::SwordData>(4101, 2, 9, 9, 2));
    EXPECT_EQ(hp->m_propertyDetailTxt->GetText(), "3") << "another kind leaves the row";

    // Score and diamonds: the tables keep the percentage of the gain kept, the row shows the bonus over 100.
    score->UpdateAddNum(Record<data::SwordData>(4102, 2, 105, 2, 4));
    EXPECT_EQ(score->m_propertyDetailTxt->GetText(), "11" + std::string(str::kBonusSuffix));
    diamond->UpdateAddNum(Record<data::SkateData>(5103, 3, 105, 1, 1));
    EXPECT_EQ(diamond->m_propertyDetailTxt->GetText(), "5" + std::string(str::kBonusSuffix));
    {
        engine::LogCapture log;  // an actor has no level-1 bonus of these kinds
        // The row refuses the actor, keeps the 11 from before and names the record's id in the
        // log. Taking it would have given 150 + 50 = 200, shown as 100.
        score->UpdateAddNum(Record<data::ActorData>(3003, 2, 150, 50, 2));
        EXPECT_EQ(score->m_propertyDetailTxt->GetText(), "11" + std::string(str::kBonusSuffix));
        EXPECT_TRUE(log.Contains("3003"));
    }

    // Both rule values are read from the card table, so the expected texts follow the shipped
    // data.
    const int rule = data::CardRuleTable::Instance().ReachComboGetCardNum();
    const std::string combo = std::to_string(data::CardRuleTable::Instance().NeedCombo()) + std::string(str::kComboSuffix);
    cards->UpdateAddNum(Record<data::SkateData>(5101, 3, 1, 1, 2));
    EXPECT_EQ(cards->m_comboTxt->GetText(), combo) << "the combo shows for any kind";
    EXPECT_EQ(cards->m_propertyDetailTxt->GetText(), "");
    // At level 2 the record gives 1 + 1 = 2 cards, and the table's own number for reaching the
    // combo is added to it.
    cards->UpdateAddNum(Record<data::SkateData>(5102, 4, 1, 1, 2));
    EXPECT_EQ(cards->m_propertyDetailTxt->GetText(), std::string(str::kCardPrefix) + std::to_string(2 + rule));
}

TEST_F(ShopPanelsTest, EachRefreshShowsOnlyThisSkinsWays) {
    // One panel serves all the cases, so a button left over from the skin before would be caught;
    // the empty case straight after the full one checks exactly that.
    ShopUnlockPanel* panel = UnlockPanel();
    const std::string D(data::str::kLockTypeDiamond), L(str::kLockTypeFlash), A(data::str::kLockTypeAd);
    struct Case {
        std::vector<std::pair<std::string, int>> ways;
        bool diamond, flash, ad;
    };
    // In this order, each after the last: three ways, none, one, two, one with a bad price.
    const Case cases[] = {
        {{{D, 30}, {L, 2}, {A, 3}}, true, true, true},
        {{}, false, false, false},
        {{{L, 4}}, false, true, false},
        {{{A, 2}, {D, 70}}, true, false, true},
        {{{D, -5}, {L, 1}}, false, true, false},
    };
    engine::LogCapture log;
    for (const Case& c : cases) {
        panel->SetTableState(Locked(5300, c.ways));
        EXPECT_EQ(Shown(panel->m_diamondBtn), c.diamond);
        EXPECT_EQ(Shown(panel->m_flashBtn), c.flash);
        EXPECT_EQ(Shown(panel->m_adBtn), c.ad);
    }
    // The refused price is written to the log, while the other way of the same skin stays usable.
    EXPECT_TRUE(log.Contains("-5"));
    // Flash is the last case's only remaining button, so it sits at the centre; counting the
    // refused diamond way in the layout would push it aside.
    EXPECT_FLOAT_EQ(panel->m_flashBtnRts->AnchoredPosition().x, 0.0f);
    EXPECT_EQ(panel->m_flashTxt->GetText(), "1");

    // A negative price called directly pays nothing either.
    data::GameState::mAccount->SetGem(10);
    panel->UnlockByDiamonds(-5);
    EXPECT_EQ(data::GameState::mAccount->Gem(), 10);
    EXPECT_FALSE(panel->TableState()->IsUnlock());
}

TEST_F(ShopPanelsTest, AdvertsCountOnlyThroughTheAdvertsReward) {
    if (!core::kDeveloperBuild) GTEST_SKIP() << "rewards without adverts need the developer setting";
    ShopUnlockPanel* panel = UnlockPanel();
    const auto skate = Locked(5301, {{std::string(data::str::kLockTypeAd), 2}});
    panel->SetTableState(skate);
    // A reward action of another window registered later replaces the panel's: nothing counts.
    ASSERT_TRUE(core::SetDeveloperMode(false));
    panel->m_adBtn->onClick.Invoke();
    int other = 0;
    services::AdsManager::Instance().AddRewardedViewCallback([&] { ++other; }, "x", "y");
    // Only the action registered last runs, so the other window's count goes to 1 and the skate's
    // stays at 0.
    services::AdsManager::Instance().RewardAdDidClose(true);
    EXPECT_EQ(other, 1);
    EXPECT_EQ(skate->AdUnlockShowTimes(), 0);

    ASSERT_TRUE(core::SetDeveloperMode(true));  // rewards granted at once
    core::GameTuning::Instance()->SetremoveAD(true);
    // Made before the first counting click. Of the two adverts needed, the first only changes the
    // label to 1 of 2; the second unlocks and must announce it once.
    Counter unlocked(core::EventNames::Skin_UnlockSkinItem);
    panel->m_adBtn->onClick.Invoke();
    EXPECT_EQ(skate->AdUnlockShowTimes(), 1);
    EXPECT_EQ(panel->m_adTxt->GetText(), "1" + std::string(str::kAdCountSeparator) + "2");
    panel->m_adBtn->onClick.Invoke();
    EXPECT_TRUE(skate->IsUnlock());
    EXPECT_EQ(unlocked.count, 1);
    core::SetDeveloperMode(false);
}

TEST_F(ShopPanelsTest, UpgradeClickBranches) {
    ShopUpgradePanel* panel = UpgradePanel();
    data::PlayerResources& account = *data::GameState::mAccount;
    struct Case {
        const char* what;
        int gems, cards, level;
        int wantLevel, wantGems, wantCards, refused;
    };
    // Top level 3; prices 100 then 200; 5 cards a level.
    const Case cases[] = {
        {"enough of both", 150, 7, 1, 2, 50, 2, 0},
        {"exactly enough", 200, 5, 2, 3, 0, 0, 0},
        {"too few cards", 999, 4, 1, 1, 999, 4, 1},
        {"the top does nothing", 999, 99, 3, 3, 999, 99, 0},
    };
    for (const Case& c : cases) {
        auto sword = Record<data::SwordData>(4200, 2, 1, 1, c.level);
        sword->Lv = 3;
        sword->LvUpNumList = {100, 200};
        sword->UpgradeNeedCardNum = 5;
        sword->SetCurrentCardNum(c.cards);
        sword->SetIsUnlock(true);
        account.SetGem(c.gems);
        panel->SetTableState(sword);
        EXPECT_FALSE(Shown(panel->m_upgradeBtn)) << c.what;
        // Both counters live for one case only, so they start at zero, and they are made after
        // SetTableState so that only the click is counted.
        Counter refused(core::EventNames::Skin_ClickUpgradeBtn);
        Counter upgraded(core::EventNames::Skin_UpgradeSkinItem);
        panel->m_upgradeCtl->onClick.Invoke();
        EXPECT_EQ(sword->CurrentLv(), c.wantLevel) << c.what;
        EXPECT_EQ(account.Gem(), c.wantGems) << c.what;
        EXPECT_EQ(sword->CurrentCardNum(), c.wantCards) << c.what;
        EXPECT_EQ(refused.count, c.refused) << c.what;
        // The level difference doubles as the expected number of messages: 1 after an upgrade, 0
        // otherwise.
        EXPECT_EQ(upgraded.count, c.wantLevel - c.level) << c.what;
    }

    // Two taps in one frame at the level below the top: one level, one payment.
    auto sword = Record<data::SwordData>(4201, 2, 1, 1, 2);
    sword->Lv = 3;
    sword->LvUpNumList = {100, 200};
    sword->SetCurrentCardNum(0);
    account.SetGem(1000);
    panel->SetTableState(sword);
    // No frame passes between the taps, so the second must see the new level by itself. It finds
    // level 3, the top, and stops: 1000 - 200 = 800, where a second payment would leave 600.
    panel->m_upgradeCtl->onClick.Invoke();
    panel->m_upgradeCtl->onClick.Invoke();
    EXPECT_EQ(sword->CurrentLv(), 3);
    EXPECT_EQ(account.Gem(), 800);

    // A table without the level's price, or with a negative one: refused with a log line.
    engine::LogCapture log;
    // At level 2 the price is the second entry: the first list has none, and the second holds -50,
    // which would raise the diamonds to 1050 if it were paid.
    for (std::vector<int> prices : {std::vector<int>{100}, std::vector<int>{100, -50}}) {
        auto bad = Record<data::SwordData>(4202, 2, 1, 1, 2);
        bad->Lv = 3;
        bad->LvUpNumList = prices;
        account.SetGem(1000);
        // The panel still holds the previous record, so each new one must be handed over before
        // the click.
        panel->SetTableState(bad);
        panel->m_upgradeCtl->onClick.Invoke();
        EXPECT_EQ(bad->CurrentLv(), 2);
        EXPECT_EQ(account.Gem(), 1000);
    }
    EXPECT_TRUE(log.Contains("4202"));
}

TEST_F(ShopPanelsTest, TooFewDiamondsUpgradesOnlyAfterTheAdvertsReward) {
    if (!core::kDeveloperBuild) GTEST_SKIP() << "rewards without adverts need the developer setting";
    ShopUpgradePanel* panel = UpgradePanel();
    auto sword = Record<data::SwordData>(4203, 2, 1, 1, 1);
    sword->Lv = 3;
    sword->LvUpNumList = {100, 200};
    sword->UpgradeNeedCardNum = 2;
    // Exactly the cards needed, so the 10 diamonds against a price of 100 are the only thing
    // missing and the click goes to the advert.
    sword->SetCurrentCardNum(2);
    data::GameState::mAccount->SetGem(10);
    panel->SetTableState(sword);
    ASSERT_TRUE(core::SetDeveloperMode(true));
    core::GameTuning::Instance()->SetremoveAD(true);
    // The reward is paid inside this call, so developer mode can go off again before the checks.
    panel->m_upgradeCtl->onClick.Invoke();
    core::SetDeveloperMode(false);
    EXPECT_EQ(sword->CurrentLv(), 2);
    // The advert replaces only the diamonds: the cards are still spent, 2 - 2 = 0.
    EXPECT_EQ(sword->CurrentCardNum(), 0);
    EXPECT_EQ(data::GameState::mAccount->Gem(), 10) << "the advert stands in for the diamonds";
}

TEST_F(ShopPanelsTest, EquipActsOnUnlockedOrTriedOnSkinsAndNeverUnlocks) {
    auto* panel = root->AddComponent<ShopEquipPanel>();
    panel->m_equipBtn = NewButton("Equip");
    panel->m_equipedGo = Child("Equiped");
    // Lives through the whole test, so the checks use the difference from a count read just before
    // each equip.
    Counter used(core::EventNames::Skin_ChangeSkin);

    struct Case {
        const char* what;
        bool unlocked;
        int tryOnSeconds;  // > 0: a running timed unlock; < 0: one that has ended
        bool equips;
    };
    const Case cases[] = {
        {"locked", false, 0, false},
        {"tried on, ended", false, -60, false},
        {"tried on, running", false, 600, true},
        {"unlocked", true, 0, true},
    };
    int id = 4300;
    for (const Case& c : cases) {
        // Ids run from 4301 to 4304, so no case equips the skin that an earlier one has put on.
        auto sword = Record<data::SwordData>(++id, 2, 1, 1, 1);
        sword->SetIsUnlock(c.unlocked);
        // Zero sets no end time at all, which keeps the plain locked and unlocked cases apart from
        // those tried on.
        if (c.tryOnSeconds != 0) sword->SetTimeUnlockEndTime(data::Now().AddSeconds(c.tryOnSeconds));
        panel->SetTableState(sword);
        const int before = used.count;
        panel->OnEquipClick();
        EXPECT_EQ(used.count - before, c.equips ? 1 : 0) << c.what;
        // Ending the try-on leaves only the saved flag to answer; had equipping unlocked the skin,
        // the running try-on would have hidden it.
        sword->SetTimeUnlockEndTime(data::Now().AddSeconds(-1));  // a try-on reads unlocked while it runs
        EXPECT_EQ(sword->IsUnlock(), c.unlocked) << c.what;
    }

    // An actor equips a frame after the run command; the saving change selects, never unlocks.
    std::shared_ptr<data::ActorData> actor;
    // Keeps the last actor whose model is loaded and who is not already selected; with the
    // selected one, the later check of SelectedPlayerId would hold without any equip.
    for (const auto& a : data::ActorTable::Instance().TableData()) {
        if (a->PlayerModelLoaded() && a->Id != data::GameState::SelectedPlayerId()) actor = a;
    }
    ASSERT_NE(actor, nullptr);
    // The actor is the table's own shared record, not a copy, so its ways are kept here and put
    // back at the end for whoever uses the table next.
    const auto ways = actor->lockTypeDic;
    actor->lockTypeDic.clear();  // no free way: only its saved flag unlocks it
    actor->SetIsUnlock(false);
    actor->SetTimeUnlockEndTime(data::Now().AddSeconds(600));
    panel->SetTableState(actor);
    const int before = used.count;
    panel->OnEquipClick();
    // Unlike the swords above, whose message was counted straight after the click, an actor must
    // not have sent one yet.
    EXPECT_EQ(used.count, before);
    world.Step(2);
    EXPECT_EQ(used.count, before + 1);
    // The change must reach the saved selection, not just send the message.
    EXPECT_EQ(data::GameState::SelectedPlayerId(), actor->Id);
    // The same proof as for the swords: with the try-on over and no ways left, an actor that reads
    // unlocked could only have been unlocked by equipping.
    actor->SetTimeUnlockEndTime(data::Now().AddSeconds(-1));
    EXPECT_FALSE(actor->IsUnlock());
    actor->lockTypeDic = ways;
}

}  // namespace
}  // namespace screens
