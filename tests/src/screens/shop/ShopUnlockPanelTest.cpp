// The skin unlock panel: its ways in the order of the record's lock columns, paying with diamonds
// (input off until the price text has risen, not at all when too few), and adverts counted towards
// an unlock.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "src/app/MainScript.h"
#include "src/core/GameTuning.h"
#include "src/core/Developer.h"
#include "src/core/EventNames.h"
#include "src/core/MessageDispatcher.h"
#include "src/data/DataStrings.h"
#include "src/data/GameState.h"
#include "src/data/LanguageManager.h"
#include "src/data/PlayerResources.h"
#include "src/data/SkateTable.h"
#include "src/screens/shop/ShopSkinPanels.h"
#include "src/screens/shop/ShopStrings.h"
#include "src/ui/FlyEffectManager.h"
#include "src/ui/WidgetStrings.h"
#include "tests/src/core/TestWorld.h"

namespace screens {
namespace {

// A stand-in for the interface's event system: only its enabled flag is looked at.
class Input : public engine::Component {
    ENGINE_COMPONENT(Input)
};
ENGINE_DEFINE_COMPONENT(Input, engine::Component)

class ShopUnlockPanelTest : public ::testing::Test {
protected:
    // Builds by hand what the panel touches: the pop text's resource, an account, the start-up
    // component with its input switch, and three buttons wired straight into the panel's fields.
    // No shipped template is loaded here, so a field the panel comes to read has to be filled here
    // too.
    ShopUnlockPanelTest() {
        world.WriteResource(std::string(ui::str::kFlyPopText) + ".json",
                            R"({"name": "Pop", "components": [{"type": "PopTxt"}]})");
        // The account is static and outlives a test, so gems left by an earlier one are still
        // there. Tests that pay set the amount first.
        if (!data::GameState::mAccount) data::GameState::mAccount = std::make_shared<data::PlayerResources>();
        // The start-up component holds the input switch; kept from starting the game.
        engine::GameObject* main = engine::GameObject::Create("Main");
        app::MainScript* script = main->AddComponent<app::MainScript>();
        script->SetEnabled(false);
        input = main->AddComponent<Input>();
        script->m_eventSystem = input;

        engine::GameObject* panelObject =
            engine::GameObject::Create("Panel", nullptr, engine::ui::RectTransform::StaticType());
        panel = panelObject->AddComponent<ShopUnlockPanel>();
        const auto button = [&](const char* name, engine::Ref<engine::ui::Button>& btn,
                                engine::Ref<engine::ui::RectTransform>& rect, engine::Ref<engine::ui::Text>* text) {
            engine::GameObject* go = engine::GameObject::Create(name, &panelObject->GetTransform(),
                                                                engine::ui::RectTransform::StaticType());
            rect = dynamic_cast<engine::ui::RectTransform*>(&go->GetTransform());
            // A start away from the centre: x 5 shows that a lone way is really moved to 0, and y
            // -40 shows that placing a way leaves its height alone.
            rect->SetAnchoredPosition({5.0f, -40.0f});
            btn = go->AddComponent<engine::ui::Button>();
            if (text != nullptr) *text = go->AddComponent<engine::ui::Text>();
        };
        button("Diamond", panel->m_diamondBtn, panel->m_diamondBtnRts, &panel->m_diamondTxt);
        button("Flash", panel->m_flashBtn, panel->m_flashBtnRts, &panel->m_flashTxt);
        button("Ad", panel->m_adBtn, panel->m_adBtnRts, &panel->m_adTxt);
        // Kept in a member because the destructor has to hand the same handler back to take it
        // off.
        unlocked_ = core::MessageHandler([this](core::Message&) { ++unlocks; });
        core::MessageDispatcher::AddListener(core::EventNames::Skin_UnlockSkinItem, unlocked_, true);
    }
    ~ShopUnlockPanelTest() override {
        // The handler captures this fixture, so it must be gone before the fixture is; a later
        // unlock message would otherwise count into a dead object.
        core::MessageDispatcher::RemoveListener(core::EventNames::Skin_UnlockSkinItem, unlocked_, true);
        ui::FlyEffectManager::ForgetInit();
        app::MainScript::ForgetInit();
    }
    // A locked skate with the given lock columns.
    static std::shared_ptr<data::SkateData> Skate(int id, const std::string& types, const std::string& numbers) {
        auto skate = std::make_shared<data::SkateData>();
        skate->Id = id;
        skate->LockType = types;
        skate->LockNum = numbers;
        // Types are single letters with one separator between them, hence the step of 2, while
        // numbers vary in length and are found by their separator. For "D|A" and "50|3": i 0, j 0
        // gives D = 50, as stoi stops at the bar; then i 2, j 3 gives A = 3.
        for (std::size_t i = 0, j = 0; i < types.size(); i += 2, j = numbers.find('|', j) + 1) {
            skate->lockTypeDic[types.substr(i, 1)] = std::stoi(numbers.substr(j));
        }
        return skate;
    }
    static float X(const engine::Ref<engine::ui::RectTransform>& rect) { return rect->AnchoredPosition().x; }
    static bool Shown(const engine::Ref<engine::ui::Button>& button) { return button->GetGameObject().ActiveSelf(); }

    core::testing::TestWorld world;
    Input* input = nullptr;
    ShopUnlockPanel* panel = nullptr;
    int unlocks = 0;
    core::MessageHandler unlocked_;
};

TEST_F(ShopUnlockPanelTest, WaysStandInTheOrderOfTheLockColumns) {
    // The map of ways is sorted by key (advert before diamond); the columns say diamond first.
    panel->SetTableState(Skate(5201, "D|A", "50|3"));
    EXPECT_TRUE(Shown(panel->m_diamondBtn));
    EXPECT_TRUE(Shown(panel->m_adBtn));
    EXPECT_FALSE(Shown(panel->m_flashBtn));
    // The first column stands on the left and the second on the right. Placing the ways in the
    // map's key order would swap the two signs.
    EXPECT_FLOAT_EQ(X(panel->m_diamondBtnRts), -ShopUnlockPanel::kTwoWaysX);
    EXPECT_FLOAT_EQ(X(panel->m_adBtnRts), ShopUnlockPanel::kTwoWaysX);
    EXPECT_FLOAT_EQ(panel->m_adBtnRts->AnchoredPosition().y, -40.0f);
    EXPECT_EQ(panel->m_diamondTxt->GetText(), "50");
    EXPECT_EQ(panel->m_adTxt->GetText(), "0" + std::string(str::kAdCountSeparator) + "3");

    panel->SetTableState(Skate(5202, "A", "1"));
    // The same panel takes a second record, so the button left showing by the first has to be
    // switched off again.
    EXPECT_FALSE(Shown(panel->m_diamondBtn));
    EXPECT_FLOAT_EQ(X(panel->m_adBtnRts), 0.0f);
    // A need of one advert has a text of its own in place of a count such as 0 of 1.
    EXPECT_EQ(panel->m_adTxt->GetText(), data::TextLookup::Name(str::kKeyUnlockOneAdvert));
}

TEST_F(ShopUnlockPanelTest, DiamondsPayOnceWithInputOffUntilThePriceTextHasRisen) {
    data::PlayerResources& account = *data::GameState::mAccount;
    const auto skate = Skate(5203, "D", "50");
    panel->SetTableState(skate);

    account.SetGem(49);  // one short: nothing paid, nothing unlocked, input untouched
    panel->m_diamondBtn->onClick.Invoke();
    EXPECT_EQ(account.Gem(), 49);
    EXPECT_FALSE(skate->IsUnlock());
    EXPECT_TRUE(input->Enabled());

    account.SetGem(50);  // exactly enough
    panel->m_diamondBtn->onClick.Invoke();
    EXPECT_EQ(account.Gem(), 0);
    EXPECT_TRUE(skate->IsUnlock());
    EXPECT_EQ(unlocks, 1);
    // Paying, unlocking and sending the message all happen inside the click, before any frame has
    // passed. Input stays off after it, so no second tap lands while the price text rises.
    EXPECT_FALSE(input->Enabled());
    // With steps of 1/60 s, 0.8 s is 48 steps: 47 stop just short of the end and the 2 below go
    // just past it.
    world.Step(47);
    EXPECT_FALSE(input->Enabled());
    world.Step(2);  // the text has risen (0.8 s)
    EXPECT_TRUE(input->Enabled());
}

TEST_F(ShopUnlockPanelTest, WithoutAPopTextInputComesBackAtOnce) {
    world.RemoveResource(std::string(ui::str::kFlyPopText) + ".json");
    data::GameState::mAccount->SetGem(10);
    panel->SetTableState(Skate(5204, "D", "10"));
    panel->m_diamondBtn->onClick.Invoke();
    // Checked without a step: with no text to wait for, nothing later would switch input back on,
    // so the click itself has to do it.
    EXPECT_TRUE(input->Enabled());
    EXPECT_EQ(unlocks, 1);
}

TEST_F(ShopUnlockPanelTest, EachRewardedAdvertCountsAndTheLastUnlocks) {
    if (!core::kDeveloperBuild) GTEST_SKIP() << "rewards without adverts need the developer setting";
    // The loop below counts on a reward inside each click, so there is no point in going on if the
    // mode can't be set.
    ASSERT_TRUE(core::SetDeveloperMode(true));  // each advert's reward comes at once
    core::GameTuning::Instance()->SetremoveAD(true);
    const auto skate = Skate(5205, "A", "3");
    panel->SetTableState(skate);
    // Clicks one and two raise the count and leave the skate locked; the third reaches the 3 of
    // the lock column and unlocks it.
    for (int watched = 1; watched <= 3; ++watched) {
        panel->m_adBtn->onClick.Invoke();
        EXPECT_EQ(skate->AdUnlockShowTimes(), watched);
        EXPECT_EQ(skate->IsUnlock(), watched == 3);
    }
    // The text still reads 2 of 3: the advert that unlocks does not write the count again.
    EXPECT_EQ(panel->m_adTxt->GetText(), "2" + std::string(str::kAdCountSeparator) + "3");
    // Another advert for an unlocked skin counts nothing.
    panel->m_adBtn->onClick.Invoke();
    EXPECT_EQ(skate->AdUnlockShowTimes(), 3);
    EXPECT_EQ(unlocks, 1);
    // The mode is shared by the whole process, so it is put back for the tests that follow.
    core::SetDeveloperMode(false);
}

}  // namespace
}  // namespace screens
