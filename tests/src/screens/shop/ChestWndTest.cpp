// The chest window over the shipped chest table with an injected draw: which opening gives the
// special prize under each rate list, keys per tap and by advert, the ways out, the prize
// substitutions, and the card chest's grades.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "src/app/GameHelper.h"
#include "src/core/Developer.h"
#include "src/core/GameTuning.h"
#include "src/data/ChestCardTable.h"
#include "src/data/ChestTable.h"
#include "src/data/ClothTable.h"
#include "src/data/GameState.h"
#include "src/data/PlayerResources.h"
#include "src/data/ShopItemManager.h"
#include "src/data/SkinHelper.h"
#include "src/screens/progress/ChestRewardWnd.h"
#include "src/screens/shop/ChestCardWndMono.h"
#include "src/screens/shop/ChestWnd.h"
#include "src/screens/shop/ShopStrings.h"
#include "src/services/AdsManager.h"
#include "src/ui/EventTriggerListener.h"
#include "src/ui/WindowRegistry.h"
#include "tests/src/core/TestWorld.h"
#include "tests/src/screens/shop/ShopWorld.h"

namespace screens {
namespace {

// Plays the chest window with fixed draws, so that the rate lists and the table order alone decide
// each prize. Tests edit the shared table records and the account first and then open the window,
// tap chests through their click listeners and read the result back from the account, the window
// and the log. The static draw hook and the table outlive a test, so the destructor puts both back
// after closing the windows.
class ChestWndTest : public ::testing::Test {
protected:
    ChestWndTest() {
        testing::StartShippedGame(world);
        if (!data::GameState::mAccount) data::GameState::mAccount = std::make_shared<data::PlayerResources>();
        // Chances compare with 50; every other draw takes the first choice.
        ChestWnd::DrawInt = [](int lo, int hi) { return hi == 100 ? 50 : lo; };
        // Copies the records by value, because the tests change rates, ids and amounts in the
        // shared objects themselves.
        for (const auto& record : data::ChestTable::Instance().TableData()) saved.push_back(*record);
        world.Step();
    }
    ~ChestWndTest() override {
        ui::WindowRegistry::CloseAll();
        services::AdsManager::Instance().ResetRunState();
        ChestWnd::DrawInt = nullptr;
        const auto& records = data::ChestTable::Instance().TableData();
        // Writes into the existing objects instead of swapping pointers, so whoever holds a record
        // sees the old values again.
        for (std::size_t i = 0; i < records.size() && i < saved.size(); ++i) *records[i] = saved[i];
    }

    data::PlayerResources& Account() { return *data::GameState::mAccount; }
    // The table's last row is the special prize; the rows before it form the ordinary pool.
    std::shared_ptr<data::ChestData> SpecialRecord() { return data::ChestTable::Instance().TableData().back(); }

    void SetRates(const std::string& rates) {
        SpecialRecord()->Rate = rates;
        // Both lists get the same rates, so a test need not care whether the window counts this as
        // its first showing.
        SpecialRecord()->FirstSpecialRate = rates;
    }

    ChestWnd& Open(int keys = 3) {
        // The keys are set before the window opens, so its key marks and buttons start from this
        // number.
        Account().SetChestKeyNum(keys);
        app::GameHelper::OpenWnd<ChestWnd>();
        return ChestWnd::Instance();
    }

    static void Tap(engine::GameObject& go) {
        engine::ui::PointerEventData click(nullptr);
        // Calls the click handler directly, so a tap works whether or not the object is visible or
        // covered on screen.
        ui::EventTriggerListener::Get(&go)->onPointerClick(click);
    }
    static void Click(std::string_view control) {
        engine::GameObject* go = ChestWnd::Instance().Control(std::string(control));
        ASSERT_NE(go, nullptr) << control;
        Tap(*go);
    }
    static bool Shown(std::string_view control) {
        engine::GameObject* go = ChestWnd::Instance().Control(std::string(control));
        // A control that is missing counts as not shown, and so does one whose parent is inactive.
        return go != nullptr && go->ActiveInHierarchy();
    }

    // Opens every chest in order, a key for each; the openings (1-based) that gave the special.
    std::vector<int> OpenAll(ChestWnd& wnd) {
        std::vector<int> special;
        for (std::size_t i = 0; i < wnd.Chests().size(); ++i) {
            // Refilled before each tap, so a lack of keys never ends the run early.
            Account().SetChestKeyNum(3);
            const bool before = wnd.SpecialGiven();
            Tap(wnd.Chests()[i]->GetGameObject());
            // Only the change from not given to given is noted, so the list holds at most one
            // opening: with the special in the fourth chest it is {4}.
            if (!before && wnd.SpecialGiven()) special.push_back(static_cast<int>(i) + 1);
        }
        return special;
    }

    core::testing::TestWorld world;
    std::vector<data::ChestData> saved;
};

TEST_F(ChestWndTest, TheRateListDecidesWhichOpeningGivesTheSpecialPrize) {
    struct Case {
        std::string rates;
        std::vector<int> special;
        bool logs;
    };
    // The injected chance draw is 50. In the third list the chance 50 does not beat it and 51
    // does, so the fourth opening wins. In the list with x the second piece counts 0 and the
    // third, 100, wins.
    const std::vector<Case> cases = {
        {"0,0,0,0,0,0,0,0,100", {9}, false},
        {"100,100,100,100,100,100,100,100,100", {1}, false},
        {"0,0,50,51,0,0,0,0,0", {4}, false},  // a chance must beat the draw
        {"0,0", {}, true},                      // short: the rest count 0
        {"0,x,100,0,0,0,0,0,0", {3}, true},     // a bad piece counts 0
        {"oops", {}, true},
    };
    for (const Case& c : cases) {
        SetRates(c.rates);
        // Captures from before the window opens until the ninth tap, so the single expected line
        // also shows that a bad list is not reported again for each chest.
        engine::LogCapture log;
        ChestWnd& wnd = Open();
        ASSERT_EQ(wnd.Chests().size(), 9u);
        EXPECT_EQ(OpenAll(wnd), c.special) << c.rates;
        EXPECT_EQ(wnd.OpenedCount(), 9) << c.rates;
        int shapeLines = 0;
        // The comparison adds 1 for each matching line and 0 for the others.
        for (const auto& line : log.Lines()) shapeLines += line.text.find("[chest] chest table") != std::string::npos;
        EXPECT_EQ(shapeLines, c.logs ? 1 : 0) << c.rates;
        // All open: only the close button is left.
        EXPECT_TRUE(Shown(str::kChestClose));
        EXPECT_FALSE(Shown(str::kChestKeys));
        EXPECT_FALSE(Shown(str::kChestAdBtn));
        // Closed within the loop, so the next case gets a new window that works with its own
        // rates.
        wnd.CloseWindow();
    }
}

TEST_F(ChestWndTest, TheFirstShowingUsesTheFirstShowRates) {
    SpecialRecord()->FirstSpecialRate = "100,0,0,0,0,0,0,0,0";
    SpecialRecord()->Rate = "0,100,0,0,0,0,0,0,0";
    // Set before the opening, as the window has to know which list to use. The flag is not touched
    // again here: the second opening must fall back to Rate by itself, which moves the special
    // from chest 1 to chest 2.
    ChestWnd::Instance().SetIsFirstShow(1);
    ChestWnd& first = Open();
    EXPECT_EQ(OpenAll(first), std::vector<int>{1});
    world.Step();
    first.CloseWindow();
    ChestWnd& later = Open();
    EXPECT_EQ(OpenAll(later), std::vector<int>{2});
}

TEST_F(ChestWndTest, KeysPerTapTheNoKeyTapAndTheAdvertsKeys) {
    // With no chance above 0 the special stays away, so each tap draws from the ordinary pool.
    SetRates("0,0,0,0,0,0,0,0,0");
    ChestWnd& wnd = Open(1);
    const int gems = Account().Gem();
    EXPECT_TRUE(Shown(str::kChestKeys));
    EXPECT_TRUE(wnd.KeyMarks()[0]->IsAtive());
    EXPECT_FALSE(wnd.KeyMarks()[1]->IsAtive());

    // A diamond prize is added as the chest opens, before any flight.
    Tap(wnd.Chests()[0]->GetGameObject());
    // The draw returns its lower bound, so the first chest takes the first pool record, whose
    // amount is paid in diamonds.
    const int prize = data::ChestTable::Instance().TableData().front()->Amount;
    EXPECT_EQ(Account().Gem(), gems + prize);
    EXPECT_EQ(Account().ChestKeyNum(), 0);
    EXPECT_FALSE(wnd.Chests()[0]->isLocked);
    EXPECT_FALSE(Shown(str::kChestKeys));
    EXPECT_TRUE(Shown(str::kChestAdBtn));
    EXPECT_FALSE(Shown(str::kChestClose));

    // No key: nothing changes; an open chest takes no tap.
    Tap(wnd.Chests()[1]->GetGameObject());
    Tap(wnd.Chests()[0]->GetGameObject());
    EXPECT_TRUE(wnd.Chests()[1]->isLocked);
    EXPECT_EQ(Account().Gem(), gems + prize);
    EXPECT_EQ(wnd.OpenedCount(), 1);

    // The advert's keys come only with its reward: none while no advert can be shown, three when
    // the reward is granted (the developer switch grants at once).
    Click(str::kChestAdBtn);
    EXPECT_EQ(Account().ChestKeyNum(), 0);
    EXPECT_FALSE(wnd.AdWatched());
    // The checks above hold in every build; the skip ends the test here when the developer switch
    // is not compiled in.
    if (!core::kDeveloperBuild) GTEST_SKIP() << "rewards without adverts need the developer setting";
    ASSERT_TRUE(core::SetDeveloperMode(true));
    core::GameTuning::Instance()->SetremoveAD(true);
    Click(str::kChestAdBtn);
    // Both switches go back before the checks, so a failed expectation cannot leave them on for
    // later tests.
    core::GameTuning::Instance()->SetremoveAD(false);
    core::SetDeveloperMode(false);
    EXPECT_EQ(Account().ChestKeyNum(), 3);
    EXPECT_TRUE(wnd.AdWatched());
    EXPECT_TRUE(Shown(str::kChestKeys));
    EXPECT_TRUE(wnd.KeyMarks()[2]->IsAtive());

    engine::LogCapture log;
    Click(str::kChestNoThanks);
    EXPECT_FALSE(ChestWnd::Exist());
    // An advert was watched in this window, so leaving by this button asks for no interstitial.
    // Without one it does, as the next test shows.
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find("interstitial at 'chest'"), std::string::npos);
}

TEST_F(ChestWndTest, WaysOutRunTheCallbackAndGiveUpLosesTheKeys) {
    struct Case {
        std::string_view control;
        int keysAfter;
        bool interstitial;
    };
    // From two keys, giving up leaves 0 and asks for no advert; declining keeps both keys and asks
    // for an interstitial.
    const Case cases[] = {{str::kChestGiveUp, 0, false}, {str::kChestNoThanks, 2, true}};
    for (const Case& c : cases) {
        ChestWnd& wnd = Open(2);
        int calls = 0;
        // The callback refers to a local of this pass, which works because the click below closes
        // the window before the pass ends.
        wnd.closeCallback.Add([&] { ++calls; });
        engine::LogCapture log;
        Click(c.control);
        EXPECT_EQ(calls, 1) << c.control;
        EXPECT_FALSE(ChestWnd::Exist());
        EXPECT_EQ(Account().ChestKeyNum(), c.keysAfter) << c.control;
        bool asked = false;
        for (const auto& line : log.Lines()) asked |= line.text.find("interstitial at 'chest'") != std::string::npos;
        EXPECT_EQ(asked, c.interstitial) << c.control;
    }
}

// The three blocks build on each other: the first ends with the skin owned, which the second
// needs, and the third unlocks whatever is left. The window rewrites the shared record as it
// substitutes, and the fixture restores it afterwards.
TEST_F(ChestWndTest, TheSpecialSkinIsReplacedWhenOwnedDownToDiamonds) {
    SetRates("100,0,0,0,0,0,0,0,0");
    auto record = SpecialRecord();
    auto skin = data::SkinHelper::GetTableItemById(record->RewardID);
    ASSERT_NE(skin, nullptr);
    // Locked on purpose, so the window has no reason to replace it, whatever the shipped data or
    // stored state says.
    skin->SetIsUnlock(false);
    {
        ChestWnd& wnd = Open();
        EXPECT_EQ(wnd.SpecialSkin(), skin);
        Tap(wnd.Chests()[0]->GetGameObject());
        // Half a second later the chest reward window offers the skin; its button claims it.
        world.Step(32);
        ASSERT_TRUE(ChestRewardWnd::Exist());
        ASSERT_TRUE(ChestRewardWnd::Instance().continueEvent);
        // The skin is unlocked by this event, not by the tap that opened the chest.
        ChestRewardWnd::Instance().continueEvent();
        EXPECT_TRUE(skin->IsUnlock());
        ChestRewardWnd::Instance().Close();
        wnd.CloseWindow();
    }
    {
        // Owned: the first locked skin of the fixed list stands in, on the shared record.
        auto other = data::SkinHelper::GetNoUnlockData();
        ChestWnd& wnd = Open();
        EXPECT_EQ(wnd.SpecialSkin(), other);
        if (other) {
            EXPECT_EQ(record->RewardID, other->Id);
        }
        wnd.CloseWindow();
    }
    {
        // Nothing left to unlock: the diamonds in its place.
        record->RewardType = 3;
        record->RewardID = 1;  // no skin has it
        std::vector<std::shared_ptr<data::ShopItemData>> unlocked;
        // Ends because an unlocked skin is no longer offered by GetNoUnlockData, which returns
        // null once none is left.
        while (auto next = data::SkinHelper::GetNoUnlockData()) {
            next->SetIsUnlock(true);
            unlocked.push_back(next);
        }
        ChestWnd& wnd = Open();
        EXPECT_EQ(wnd.SpecialSkin(), nullptr);
        // The record has turned from type 3 into type 1 with the substitute amount, so the tap
        // below pays that amount in diamonds.
        EXPECT_EQ(record->RewardType, 1);
        EXPECT_EQ(record->Amount, record->InsteadAmount);
        const int gems = Account().Gem();
        Tap(wnd.Chests()[0]->GetGameObject());
        EXPECT_EQ(Account().Gem(), gems + record->InsteadAmount);
        wnd.CloseWindow();
    }
}

TEST_F(ChestWndTest, AnEmptyPoolKeepsTheChestAndTheKey) {
    SetRates("0,0,0,0,0,0,0,0,0");
    auto& records = const_cast<std::vector<std::shared_ptr<data::ChestData>>&>(data::ChestTable::Instance().TableData());
    // Stops one short of the end to leave the special record alone; writing i + 1 on the left also
    // keeps an empty table from wrapping below zero.
    for (std::size_t i = 0; i + 1 < records.size(); ++i) records[i]->Rate = "0";  // no pool left
    ChestWnd& wnd = Open(2);
    // With an empty pool just one chest is built. Its special chance is 0, so the tap finds no
    // prize and must spend nothing.
    ASSERT_EQ(wnd.Chests().size(), 1u);
    Tap(wnd.Chests()[0]->GetGameObject());
    EXPECT_TRUE(wnd.Chests()[0]->isLocked);
    EXPECT_EQ(Account().ChestKeyNum(), 2);
}

TEST_F(ChestWndTest, TheIntroHintsClosedChestsEveryOneAndAHalfSeconds) {
    ChestWnd& wnd = Open();
    ASSERT_FALSE(wnd.Chests().empty());
    std::vector<int> picks;
    // Replaced after the opening, so draws made while the window was built are not recorded.
    // Chance draws, with upper bound 100, are left out.
    ChestWnd::DrawInt = [&](int lo, int hi) {
        if (hi != 100) picks.push_back(hi);
        return lo;
    };
    // 92 frames are about 1.53 s at 60 frames a second, just past the first hint.
    world.Step(90 + 2);
    EXPECT_GE(picks.size(), 1u);
    EXPECT_LE(picks.size(), 2u);
    // The upper bound of the draw is the number of closed chests, nine here.
    EXPECT_EQ(picks.front(), 9);
}

// ---- Card chest -------------------------------------------------------------------------------

TEST(ChestCardPick, TheWeightedPickWalksTheSharesHeaviestFirst) {
    std::vector<std::shared_ptr<data::ShopItemData>> items;
    for (const int weight : {10, 40, 20}) {
        auto item = std::make_shared<data::ClothData>();
        item->Weight = weight;
        items.push_back(item);
    }
    // Shares (100 − 70) / 3 + weight: 50, 30, 20 after sorting 40, 20, 10.
    struct Case {
        float r;
        int weight;
    };
    // The running totals are 50, 80 and 100, and each bound belongs to its own share: 50 still
    // picks weight 40, 50.5 picks 20, and 80.5 picks 10. A roll past the total, such as 150, falls
    // back to the heaviest.
    for (const Case& c : {Case{0.0f, 40}, Case{50.0f, 40}, Case{50.5f, 20}, Case{80.0f, 20}, Case{80.5f, 10}, Case{100.0f, 10},
                         Case{150.0f, 40}}) {
        auto winner = ChestCardWndMono::PickWeighted(items, c.r);
        ASSERT_NE(winner, nullptr);
        EXPECT_EQ(winner->Weight, c.weight) << c.r;
    }
    EXPECT_EQ(ChestCardWndMono::PickWeighted({}, 10.0f), nullptr);
}

TEST_F(ChestWndTest, CardChestRollsOnceByGradeWithItsFallbacks) {
    engine::GameObject& go = *engine::GameObject::Create("CardChest");
    auto* chest = go.AddComponent<ChestCardWndMono>();
    ASSERT_NE(chest, nullptr);
    // Without a record of its own it takes the first chest-card row.
    go.SetActive(false);
    // Switching the object off and on makes the component run its enable step, which fills the
    // missing record.
    go.SetActive(true);
    EXPECT_EQ(chest->record, data::ChestCardTable::Instance().TableData().front());
    auto record = std::make_shared<data::ChestCardData>();
    record->Num = 4;
    record->RateB = 50.0f;
    // B covers rolls up to 50, A the next 30 up to 80, and S what lies above.
    record->RateA = 30.0f;
    chest->record = record;
    const auto grades = [](std::string_view g) { return data::ShopItemManager::Instance().GetAllCanUpgradeShopItemsByGrade(g); };
    struct Case {
        float r;
        std::string grade;
    };
    // S, A and B by the roll; an empty grade falls to the next one down.
    const std::string s = grades("S").empty() ? (grades("A").empty() ? "B" : "A") : "S";
    // Worked out from the live item lists, so the expected grades hold for whatever the shipped
    // table can still upgrade.
    const std::string a = grades("A").empty() ? "B" : "A";
    for (const Case& c : {Case{50.0f, "B"}, Case{50.01f, a}, Case{80.0f, a}, Case{80.01f, s}}) {
        // The first draw is the grade roll under test; later ones give 0, which takes the heaviest
        // item of that grade. The state lives in the lambda, so each case installs a new one.
        ChestCardWndMono::DrawFloat = [r = c.r, first = true](float, float) mutable {
            const float out = first ? r : 0.0f;
            first = false;
            return out;
        };
        go.SetActive(false);
        // A new activation allows a new roll; without it the second case would get null.
        go.SetActive(true);
        auto winner = chest->RollCardChest();
        // If even the last fallback grade has no item, the roll gives no winner.
        if (grades(c.grade).empty()) {
            EXPECT_EQ(winner, nullptr) << c.r;
            continue;
        }
        ASSERT_NE(winner, nullptr) << c.r;
        EXPECT_EQ(winner->Grade, c.grade) << c.r;
        // One roll an opening.
        EXPECT_EQ(chest->RollCardChest(), nullptr);
    }
    // The hook is static and the fixture resets only DrawInt, so this test clears it itself.
    ChestCardWndMono::DrawFloat = nullptr;
    engine::DestroyImmediate(&go);
}

}  // namespace
}  // namespace screens
