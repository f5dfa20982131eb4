// The card detail window from its shipped template: the property line, the panel it offers, the
// refused-upgrade mark, the upgrade celebration and the round trip from the shop and back.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/core/Log.h"
#include "engine/scene3d/Scene3D.h"
#include "engine/scene3d/Screen.h"
#include "engine/store/Paths.h"
#include "engine/ui/UI.h"
#include "src/app/GameHelper.h"
#include "src/core/EventNames.h"
#include "src/core/GameShaders.h"
#include "src/core/MessageDispatcher.h"
#include "src/data/GameState.h"
#include "src/data/PlayerResources.h"
#include "src/data/SavedValues.h"
#include "src/data/SkateTable.h"
#include "src/data/SwordTable.h"
#include "src/screens/shop/CardDetailWnd.h"
#include "src/screens/shop/ShopStrings.h"
#include "src/screens/shop/ShopWnd.h"
#include "src/ui/WindowRegistry.h"
#include "tests/src/core/TestWorld.h"
#include "tests/src/screens/shop/ShopWorld.h"

namespace screens {
namespace {

// Checks what the card detail window shows for a skin and how it answers upgrades, messages and
// its close button. Skate builds a record that belongs to no table, with bonus, level and card
// numbers chosen by the test, and Open shows it through the game's own helper and steps one frame.
// A test then clicks a button or sends a message, steps a known number of frames and reads the
// view. Durations are checked as frame counts at 60 a second.
class CardDetailWndTest : public ::testing::Test {
protected:
    CardDetailWndTest() {
        testing::StartShippedGame(world);
        // A portrait screen is set explicitly, so layout and preview do not depend on the size an
        // earlier test left behind.
        engine::Screen::SetResolution(1080, 1920);
        // Made only when there is none, so an account that the start of the game has set up is
        // kept.
        if (!data::GameState::mAccount) data::GameState::mAccount = std::make_shared<data::PlayerResources>();
        world.Step();
    }
    // Windows are closed in the body, while world still exists.
    ~CardDetailWndTest() override { ui::WindowRegistry::CloseAll(); }

    // A skate of the shipped models with the given bonus and level.
    static std::shared_ptr<data::SkateData> Skate(int id, int addType, int addNum, int lvAdd, int level, int top) {
        auto s = std::make_shared<data::SkateData>();
        s->Id = id;
        s->Model = "skate_5101";
        // Grade B is the default here; a test that needs another grade changes it before opening
        // the window.
        s->Grade = "B";
        s->AddType = addType;
        s->AddNum = addNum;
        s->LvAddNum = lvAdd;
        s->Lv = top;
        // One entry for each level up to the top, so a lookup by level finds a value. All are
        // zero.
        s->LvUpNumList.assign(static_cast<std::size_t>(top), 0);
        // Five cards pay for an upgrade, the number the tests below set, or stay under, to have
        // one accepted or refused.
        s->UpgradeNeedCardNum = 5;
        s->SetCurrentLv(level);
        return s;
    }

    CardDetailWndMono& Open(std::shared_ptr<data::ShopItemData> record) {
        // The callback hands the record over while the helper opens the window. It captures by
        // reference and so relies on being run before this call returns.
        app::GameHelper::OpenWnd<CardDetailWnd>([&] { CardDetailWnd::Instance().SetData(record); });
        EXPECT_NE(CardDetailWnd::Instance().View(), nullptr);
        world.Step();  // the view binds its handlers when it first runs
        return *CardDetailWnd::Instance().View();
    }

    // Looks only at the component's own object, not at its parents, and takes null as not shown.
    static bool Shown(const engine::Component* c) { return c != nullptr && c->GetGameObject().ActiveSelf(); }

    core::testing::TestWorld world;
};

TEST_F(CardDetailWndTest, ShowsThePropertyLineAndTheGradeAndPreviewsASkateModel) {
    engine::LogCapture log;
    // Type 2 is a score bonus: base 110, 5 more per level, at level 3 of 3. Two level-ups lie
    // behind it, hence 110 + 5 × 2 = 120.
    auto skate = Skate(990101, 2, 110, 5, 3, 3);
    skate->SetIsUnlock(true);
    CardDetailWndMono& view = Open(skate);
    world.Step();
    CardDetailOtherInfo& info = *view.m_cardDetailOtherInfo;
    EXPECT_TRUE(info.m_scoreGo->ActiveSelf());
    EXPECT_FALSE(info.m_hpGo->ActiveSelf());
    // 110 + 5 × 2 keeps 120 % of the gain: a bonus of 20 %.
    EXPECT_TRUE(info.m_addTxt->GetText().ends_with(std::string(str::kCardPropertySeparator) + "20%")) << info.m_addTxt->GetText();
    EXPECT_TRUE(view.m_gradeBGo->ActiveSelf());
    EXPECT_FALSE(view.m_gradeSGo->ActiveSelf());
    // At its top level the equip panel shows; the skate stands under its anchor, the character hidden.
    EXPECT_TRUE(Shown(view.m_shopEquipPanel.Get()));
    EXPECT_FALSE(Shown(view.m_shopUpgradePanel.Get()));
    EXPECT_TRUE(view.Previewing());
    // Exactly one model under the anchor, so the preview is not added twice by the frames stepped
    // so far.
    EXPECT_EQ(view.m_skatePos->ChildCount(), 1);
    for (const auto& line : log.Lines()) EXPECT_NE(line.channel, engine::LogChannel::Error) << line.text;
}

TEST_F(CardDetailWndTest, PanelsFollowTheSkinAndAnUnknownGradeKeepsTheMarks) {
    auto locked = Skate(990102, 3, 5, 1, 1, 3);
    // No grade mark belongs to Q, so the marks must stay as they are through every refresh below.
    locked->Grade = "Q";
    CardDetailWndMono& view = Open(locked);
    EXPECT_TRUE(Shown(view.m_shopUnlockPanel.Get()));
    EXPECT_FALSE(Shown(view.m_shopUpgradePanel.Get()));
    // The states are read after opening and compared at the end, rather than assuming what the
    // template holds.
    const bool s = view.m_gradeSGo->ActiveSelf(), a = view.m_gradeAGo->ActiveSelf(), b = view.m_gradeBGo->ActiveSelf();

    // Unlocked below the top: the upgrade panel; a running timed unlock: the equip panel.
    locked->SetIsUnlock(true);
    // Changing the record alone does not move the panels. Here the unlock message makes the window
    // read it again; further down RefreshDetail is called directly.
    core::MessageDispatcher::SendMessage(core::EventNames::Skin_UnlockSkinItem);
    EXPECT_TRUE(Shown(view.m_shopUpgradePanel.Get()));
    EXPECT_EQ(view.m_shopUpgradePanel->TableState(), locked);
    // Ends 600 s from now, so the timed unlock is still running when the panels are chosen.
    locked->SetTimeUnlockEndTime(data::Now().AddSeconds(600));
    view.RefreshDetail();
    EXPECT_TRUE(Shown(view.m_shopEquipPanel.Get()));
    EXPECT_FALSE(Shown(view.m_shopUpgradePanel.Get()));
    EXPECT_EQ(view.m_gradeSGo->ActiveSelf(), s);
    EXPECT_EQ(view.m_gradeAGo->ActiveSelf(), a);
    EXPECT_EQ(view.m_gradeBGo->ActiveSelf(), b);
}

TEST_F(CardDetailWndTest, RefusedUpgradeShowsTheMarkForTwoSecondsAndASecondRefusalRestartsIt) {
    auto skate = Skate(990103, 3, 5, 1, 1, 3);
    skate->SetIsUnlock(true);
    // One card against the five needed, so the click is refused and the level stays at 1.
    skate->SetCurrentCardNum(1);
    CardDetailWndMono& view = Open(skate);
    world.Step();
    EXPECT_FALSE(view.m_cardNotEnoughGo->ActiveSelf());
    view.m_shopUpgradePanel->m_upgradeCtl->onClick.Invoke();  // too few cards: refused
    EXPECT_TRUE(view.m_cardNotEnoughGo->ActiveSelf());
    // The first refusal alone would clear the mark at frame 120. The second comes at frame 60, so
    // at frame 160 the mark can only be there because the time was restarted, and by frame 185 it
    // has passed 180 and is gone.
    world.Step(60);
    view.m_shopUpgradePanel->m_upgradeCtl->onClick.Invoke();
    world.Step(100);
    EXPECT_TRUE(view.m_cardNotEnoughGo->ActiveSelf());  // 1.67 s after the second
    world.Step(25);
    EXPECT_FALSE(view.m_cardNotEnoughGo->ActiveSelf());

    // Refused for another reason (enough cards): no mark.
    skate->SetCurrentCardNum(5);
    // Sent directly and not by a click, since a click with five cards would carry out the upgrade.
    core::MessageDispatcher::SendMessage(core::EventNames::Skin_ClickUpgradeBtn);
    EXPECT_FALSE(view.m_cardNotEnoughGo->ActiveSelf());
}

TEST_F(CardDetailWndTest, UpgradeRefreshesThePanelsAndPulsesTheTexts) {
    auto skate = Skate(990104, 3, 5, 1, 2, 3);
    skate->SetIsUnlock(true);
    // Exactly the five cards needed, at one level below the top, so one click both succeeds and
    // reaches level 3.
    skate->SetCurrentCardNum(5);
    CardDetailWndMono& view = Open(skate);
    world.Step();
    ASSERT_TRUE(Shown(view.m_shopUpgradePanel.Get()));
    view.m_shopUpgradePanel->m_upgradeCtl->onClick.Invoke();
    EXPECT_EQ(skate->CurrentLv(), 3);
    EXPECT_TRUE(Shown(view.m_shopEquipPanel.Get()));  // the top level gives way to the equip panel
    // 19 frames are 0.317 s, just past the peak of the pulse. After 20 more, 0.65 s in all, the
    // texts must be back at scale 1.
    world.Step(19);
    EXPECT_GT(view.m_lvAddTxtRts->GetTransform().LocalScale().x, 1.2f);  // near 1.25 after 0.3 s
    EXPECT_GT(view.m_lvTxtRts->GetTransform().LocalScale().x, 1.2f);
    world.Step(20);
    EXPECT_NEAR(view.m_lvTxtRts->GetTransform().LocalScale().x, 1.0f, 0.01f);
    EXPECT_NEAR(view.m_addTxtRts->GetTransform().LocalScale().x, 1.0f, 0.01f);
    world.Step(180);  // the pop text rises and goes back to its pool
}

TEST_F(CardDetailWndTest, OverTheShopItHidesTheStageEffectUntilItsCloseRoundTripEnds) {
    ShopWnd::Instance().Open();
    // The shop needs a few frames before its stage effect is on. The assertion below makes sure of
    // that, so the later hiding means something.
    world.Step(3);
    ShopWndMono& shop = *ShopWnd::Instance().View();
    ASSERT_TRUE(shop.m_stageBgEffect->ActiveSelf());
    auto sword = data::SwordTable::Instance().GetItem(data::SwordTable::Instance().SwordId());
    CardDetailWndMono& view = Open(sword);
    world.Step();
    EXPECT_FALSE(shop.m_stageBgEffect->ActiveSelf());
    view.m_closeBtn->onClick.Invoke();
    EXPECT_TRUE(CardDetailWnd::Exist());  // the character is put back first
    // The close spreads over frames: the window still exists right after the click, is gone one
    // frame later, and the stage effect returns one frame after that.
    world.Step();
    EXPECT_FALSE(CardDetailWnd::Exist());
    world.Step();
    EXPECT_TRUE(shop.m_stageBgEffect->ActiveSelf());
}

TEST_F(CardDetailWndTest, CardLineShowsTheComboAndTheLevelGainOnlyWhenUpgradable) {
    // The card line is built by hand with only its two texts, so it is tested without the window
    // around it.
    auto* object = engine::GameObject::Create("CardInfo", nullptr, engine::ui::RectTransform::StaticType());
    auto* info = object->AddComponent<CardDetailCardInfo>();
    info->m_addTxt = engine::GameObject::Create("Add", &object->GetTransform())->AddComponent<engine::ui::Text>();
    info->m_lvAddTxt = engine::GameObject::Create("LvAdd", &object->GetTransform())->AddComponent<engine::ui::Text>();
    // Type 4 is the combo bonus: 1 + 2 × (2 - 1) = 3 at level 2, the digit looked for below.
    auto card = Skate(990105, 4, 1, 2, 2, 3);
    card->SetIsUnlock(true);
    card->SetCurrentCardNum(5);
    info->SetData(card);
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_NE(info->m_addTxt->GetText().find("3"), std::string::npos);
    EXPECT_TRUE(info->m_lvAddTxt->GetGameObject().ActiveSelf());
    // One card fewer than needed hides the gain text, though the level is still below the top.
    card->SetCurrentCardNum(4);
    info->SetData(card);
    EXPECT_FALSE(info->m_lvAddTxt->GetGameObject().ActiveSelf());
    // Type 2 has no combo to show, so the line hides its whole object and not only its texts.
    info->SetData(Skate(990106, 2, 1, 1, 1, 3));
    EXPECT_FALSE(object->ActiveSelf());
    engine::DestroyImmediate(object);
}

}  // namespace
}  // namespace screens
