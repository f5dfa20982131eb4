// The pay button: every kind's payment against the player's diamonds and the revive counters,
// the refused negative prices, the free-revive count read from the configuration, labels across
// a language change, and the record offers.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "src/core/Developer.h"
#include "src/data/ActorTable.h"
#include "src/data/GameState.h"
#include "src/data/LanguageManager.h"
#include "src/data/PlayerResources.h"
#include "src/ui/ButtonItem.h"
#include "src/core/GameTuning.h"
#include "tests/src/core/TestWorld.h"

namespace ui {
namespace {

// Builds one pay button with a label and an icon inside a test world. Tests bind an offer, click,
// and compare the callback counters with the player's balance. The tables and the configuration
// are written before the language is initialised and the button is made, since both read them.
class ButtonItemTest : public ::testing::Test {
protected:
    ButtonItemTest() {
        // Tab-separated: a leading line, a header with the language codes, then one row per key.
        // The {0} in the Pay row takes the cost, so 30 reads "Pay 30" or "Zahle 30".
        world.WriteResource("Tables/Languages.txt",
                            "x\nKey\ten\tde\nLanguageName\tEnglish\tDeutsch\nPay\tPay {0}\tZahle {0}\nFree\tFree\tGratis\n");
        // One free revive: the first revive offer costs nothing and the second needs an advert.
        world.WriteResource("Config/GameConfig.json", R"({"free_revive_count": 1})");
        data::GameState::SetLanguage("en");
        data::LanguageManager::Instance().InitLanguage();
        engine::GameObject* go = engine::GameObject::Create("button");
        go->AddComponent<engine::ui::RectTransform>();
        button = go->AddComponent<ButtonItem>();
        engine::GameObject* label = engine::GameObject::Create("label");
        // The label's transform becomes a RectTransform here, which the later cast for its
        // anchored position depends on.
        label->AddComponent<engine::ui::RectTransform>();
        label->GetTransform().SetParent(&go->GetTransform(), false);
        button->txt = label->AddComponent<engine::ui::Text>();
        engine::GameObject* image = engine::GameObject::Create("icon");
        image->AddComponent<engine::ui::RectTransform>();
        image->GetTransform().SetParent(&go->GetTransform(), false);
        button->icon = image->AddComponent<engine::ui::Image>();
        // One frame passes after the label and icon are assigned, so the button has started before
        // the first offer is bound.
        world.Step();
    }
    // Clears the counters, so each assertion concerns the latest offer alone. clickAfter is not
    // cleared and keeps the value of the last click. The callbacks are passed in the order
    // success, failure, click.
    void Bind(PayButtonData offer) {
        successes = failures = clicks = 0;
        button->SetData(
            std::move(offer), [this](PayButtonData&) { ++successes; }, [this](PayButtonData&) { ++failures; },
            [this](PayButtonData&) {
                // The click handler runs after the payment was started.
                clickAfter = successes + failures;
                ++clicks;
            });
    }
    // Calls the handler directly, without hit testing, so neither layout nor a canvas matters to
    // these tests.
    void Click() {
        engine::ui::PointerEventData e(nullptr);
        button->ClickEvent(e);
    }
    core::testing::TestWorld world;
    ButtonItem* button = nullptr;
    // clickAfter starts at -1, which no click can produce because it stores a sum of counters. A
    // handler that never ran is therefore visible.
    int successes = 0, failures = 0, clicks = 0, clickAfter = -1;
};

TEST_F(ButtonItemTest, EachKindPaysOrFailsOnceAndOnlyTheButtonCharges) {
    struct Case {
        const char* what;
        PayButtonKind kind;
        int cost, gems;
        int successes, failures, gemsAfter;
        bool iconShown;
    };
    // Worked rows: 50 - 30 leaves 20, while 10 cannot cover 30 and stays 10. A cost of -5 must be
    // refused, because subtracting it would raise 10 diamonds to 15.
    const Case cases[] = {
        {"free", PayButtonKind::Normal, 0, 5, 1, 0, 5, false},
        {"diamonds enough", PayButtonKind::Diamond, 30, 50, 1, 0, 20, true},
        {"diamonds short", PayButtonKind::Diamond, 30, 10, 0, 1, 10, true},
        {"diamonds at no cost", PayButtonKind::Diamond, 0, 0, 1, 0, 0, true},
        {"diamonds negative", PayButtonKind::Diamond, -5, 10, 0, 1, 10, true},
        // Revive coins read empty and never change: a cost of 9 or less is granted.
        {"coins nine", PayButtonKind::ReviveCoin, 9, 0, 1, 0, 0, true},
        {"coins ten", PayButtonKind::ReviveCoin, 10, 0, 0, 1, 0, true},
        {"coins negative", PayButtonKind::ReviveCoin, -1, 0, 0, 1, 0, true},
    };
    // The same button serves every row, so this also shows that binding a new offer replaces the
    // payment and icon state of the row before.
    for (const Case& c : cases) {
        data::PlayerResources().SetGem(c.gems);
        Bind(PayButtonData("Free", c.kind, 1, 1, 1, 1, c.cost, false));
        EXPECT_EQ(button->icon->GetGameObject().ActiveSelf(), c.iconShown) << c.what;
        Click();
        EXPECT_EQ(successes, c.successes) << c.what;
        EXPECT_EQ(failures, c.failures) << c.what;
        EXPECT_EQ(clicks, 1) << c.what;
        // Exactly one outcome was already counted when the click handler looked, so payment comes
        // first even when it is refused.
        EXPECT_EQ(clickAfter, 1) << c.what;
        EXPECT_EQ(data::PlayerResources().Gem(), c.gemsAfter) << c.what;
    }
    // An advert ticket binds no payment: the previous action stays.
    Bind(PayButtonData("Free", PayButtonKind::AdTicket, 1, 1, 1, 1, 0, false));
    // The action still in place is that of the last row, revive coins at -1, which is refused.
    // Hence one failure, though this offer costs 0.
    Click();
    EXPECT_EQ(failures, 1);
}

TEST_F(ButtonItemTest, RewardedAdvertAndFreeRevivesPayOncePerReward) {
    // Developer builds with adverts removed grant the reward at once, through the facade;
    // elsewhere the button's reward stands in for the advert.
    Bind(PayButtonData("Free", PayButtonKind::Ad, 1, 1, 1, 1, 0, false));
    // The mode is switched only if the build is a developer one, and the branch is taken only if
    // the switch succeeded. Otherwise a click would not grant the reward at once.
    if (core::kDeveloperBuild && core::SetDeveloperMode(true)) {
        core::GameTuning::Instance()->SetremoveAD(true);
        Click();
        // Both settings are shared state and must be put back here: with adverts still removed,
        // the second revive offer below would pay on its click.
        core::GameTuning::Instance()->SetremoveAD(false);
        core::SetDeveloperMode(false);
    } else {
        button->OnAdRewarded();
    }
    EXPECT_EQ(successes, 1);

    // The count of used revives is compared with the configured 1, so it has to start at 0 for the
    // first offer to be free.
    data::GameState::SetReviveTime(0);
    Bind(PayButtonData("Free", PayButtonKind::AdRevive, 1, 1, 1, 1, 0, false));
    EXPECT_TRUE(button->FreeRevive);
    EXPECT_FALSE(button->icon->GetGameObject().ActiveSelf());
    Click();
    EXPECT_EQ(successes, 1);
    Bind(PayButtonData("Free", PayButtonKind::AdRevive, 1, 1, 1, 1, 0, false));
    EXPECT_FALSE(button->FreeRevive);
    EXPECT_TRUE(button->icon->GetGameObject().ActiveSelf());
    // The second offer is an advert: nothing is paid until its reward.
    Click();
    EXPECT_EQ(successes, 0);
    // Both offers count as used, although the second has paid nothing yet.
    EXPECT_EQ(data::GameState::ReviveTime(), 2);
}

TEST_F(ButtonItemTest, UnusableFreeReviveCountsGiveNone) {
    struct Case {
        const char* json;
        int count;
    };
    // Each text is parsed as JSON, so the escaped quotes make a string: "3" converts to 3 and "x"
    // does not. A fraction is rejected, not cut down to 1, and a negative count becomes 0.
    for (const Case c : {Case{"2", 2}, Case{"\"3\"", 3}, Case{"-1", 0}, Case{"\"x\"", 0}, Case{"1.5", 0},
                         Case{"null", 0}}) {
        const nlohmann::json value = nlohmann::json::parse(c.json);
        EXPECT_EQ(ButtonItem::ParseFreeReviveCount(&value), c.count) << c.json;
    }
    // A null pointer is a separate case from the JSON null above and must not be dereferenced.
    EXPECT_EQ(ButtonItem::ParseFreeReviveCount(nullptr), 0);
}

TEST_F(ButtonItemTest, LabelsKeepTheirCostAcrossALanguageChange) {
    Bind(PayButtonData("Pay", PayButtonKind::Diamond, 1, 1, 1, 1, 30, true));
    EXPECT_EQ(button->txt->GetText(), "Pay 30");
    data::GameState::SetLanguage("de");
    data::LanguageManager::Instance().InitLanguage();
    // There is no new Bind in between: the label rebuilds itself from the new language's text and
    // the cost it kept.
    EXPECT_EQ(button->txt->GetText(), "Zahle 30");
    // Without a key the extra text is the label; an icon moves the label aside.
    Bind(PayButtonData("", "99", PayButtonKind::Diamond, 1, 1, 1, 1, 99));
    EXPECT_EQ(button->txt->GetText(), "99");
    auto* rect = dynamic_cast<engine::ui::RectTransform*>(&button->txt->GetTransform());
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, 29.0f);
}

TEST_F(ButtonItemTest, RecordOffersFollowTheLockState) {
    struct Case {
        std::map<std::string, int> locks;
        PayButtonKind kind;
        int cost;
        bool unlocked;
    };
    // In the first row F decides although D carries a price: the offer is free and its 40 is
    // ignored. In the last row the 1 beside A is not a price, so the cost stays 0.
    const Case cases[] = {
        {{{"F", 0}, {"D", 40}}, PayButtonKind::Normal, 0, true},
        {{{"D", 40}}, PayButtonKind::Diamond, 40, false},
        {{{"A", 1}}, PayButtonKind::Ad, 0, false},
    };
    for (const Case& c : cases) {
        auto actor = std::make_shared<data::ActorData>();
        actor->Id = 3099;
        actor->lockTypeDic = c.locks;
        // The offer takes its kind and cost from the record when constructed, so the lock table
        // has to be filled in beforehand.
        RecordPayButtonData offer(actor);
        EXPECT_EQ(offer.btnType, c.kind);
        EXPECT_EQ(offer.cost, c.cost);
        EXPECT_EQ(actor->IsUnlock(), c.unlocked);
    }
}

}  // namespace
}  // namespace ui
