// The resource shop from its shipped template: a day's free diamonds, flashes and shields through
// each way to sold out, the counters read again at every claim, the new day, and the scroll to a
// section.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/core/Log.h"
#include "engine/scene3d/Scene3D.h"
#include "engine/store/Paths.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UI.h"
#include "src/app/GameHelper.h"
#include "src/core/Developer.h"
#include "src/core/GameShaders.h"
#include "src/core/GameTuning.h"
#include "src/data/GameState.h"
#include "src/data/PlayerResources.h"
#include "src/data/ProductTable.h"
#include "src/screens/shop/IAPWnd.h"
#include "src/screens/shop/RewardPopWnd.h"
#include "src/services/AdsManager.h"
#include "src/ui/WindowRegistry.h"
#include "tests/src/core/TestWorld.h"
#include "tests/src/screens/shop/ShopWorld.h"

namespace screens {
namespace {

// Opens the resource shop once per test and works its free-claim items through their buttons or by
// calling their click handlers directly. The items keep no tally that the tests could rely on: the
// daily counters live in ProductTable and the amounts in the shared GameState account. A test
// therefore sets a counter, refreshes or clicks the item, then reads both back. Advert claims
// either pay at once, with developer mode and SetremoveAD on, or wait until AdsManager is told
// that the advert closed.
class IAPWndTest : public ::testing::Test {
protected:
    IAPWndTest() {
        testing::StartShippedGame(world);
        // The account is static and outlives a test, so it may hold amounts from an earlier one;
        // that is why the tests compare with a value read beforehand and not with fixed totals.
        if (!data::GameState::mAccount) data::GameState::mAccount = std::make_shared<data::PlayerResources>();
        NewDay();
        world.Step();
    }
    ~IAPWndTest() override {
        // Developer mode, the open windows and the advert state are all global, so they are put
        // back here even when an ASSERT has left the test early.
        core::SetDeveloperMode(false);
        ui::WindowRegistry::CloseAll();
        services::AdsManager::Instance().ResetRunState();
    }
    // The daily reset of the free claims.
    static void NewDay() {
        data::ProductTable& t = data::ProductTable::Instance();
        t.SetDayFreeDiamondGetTimes(0);
        t.SetDayFreeFlashGetTimes(0);
        t.SetDayFreeShieldGetTimes(0);
    }
    IAPWndMono& Open() {
        app::GameHelper::OpenWnd<IAPWnd>();
        world.Step();
        return *IAPWnd::Instance().View();
    }
    // Finds the item below the window's root object; yields null when the window has no object or
    // no such component, so callers assert before they use it.
    template <typename T>
    static T* Item() {
        engine::GameObject* object = IAPWnd::Instance().WndObject();
        return object != nullptr ? object->GetComponentInChildren<T>(true) : nullptr;
    }
    // Reads the button's own active flag, not that of its parents; an unset reference counts as
    // not shown.
    static bool Shown(const engine::Ref<engine::ui::Button>& b) { return b && b->GetGameObject().ActiveSelf(); }

    core::testing::TestWorld world;
};

TEST_F(IAPWndTest, ADaysDiamondsGoFreeThenByAdvertToSoldOutAndANewDayFreesThem) {
    if (!core::kDeveloperBuild) GTEST_SKIP() << "rewards without adverts need the developer setting";
    engine::LogCapture log;
    Open();
    IAPFreeDiamondItem* diamonds = Item<IAPFreeDiamondItem>();
    ASSERT_NE(diamonds, nullptr);
    EXPECT_TRUE(Shown(diamonds->m_freeBtn));
    EXPECT_FALSE(Shown(diamonds->m_adBtn));
    data::PlayerResources& account = *data::GameState::mAccount;
    const int gems = account.Gem();

    diamonds->m_freeBtn->onClick.Invoke();
    // Each diamond claim is worth 70: one free and two by advert make up the day's three, hence
    // 210 in all further down.
    EXPECT_EQ(account.Gem(), gems + 70);
    EXPECT_EQ(data::ProductTable::Instance().DayFreeDiamondGetTimes(), 1);
    EXPECT_FALSE(Shown(diamonds->m_freeBtn));
    EXPECT_TRUE(Shown(diamonds->m_adBtn));
    // The number in brackets is what is left of the day: limit 3 less 1 claim taken gives 2.
    EXPECT_NE(diamonds->m_adBtnTxt->GetText().find("(2)"), std::string::npos) << diamonds->m_adBtnTxt->GetText();
    // A second free claim (another window still showing the free button) grants nothing.
    diamonds->OnFreeClick();
    EXPECT_EQ(account.Gem(), gems + 70);

    ASSERT_TRUE(core::SetDeveloperMode(true));  // rewarded adverts grant at once

    core::GameTuning::Instance()->SetremoveAD(true);
    diamonds->m_adBtn->onClick.Invoke();
    diamonds->m_adBtn->onClick.Invoke();
    EXPECT_EQ(account.Gem(), gems + 210);
    EXPECT_TRUE(diamonds->m_soldGo->ActiveSelf());
    EXPECT_FALSE(Shown(diamonds->m_adBtn));
    // Past the limit nothing more is granted, whatever the window shows.
    diamonds->OnAdClick();
    EXPECT_EQ(account.Gem(), gems + 210);
    EXPECT_EQ(data::ProductTable::Instance().DayFreeDiamondGetTimes(), 3);

    // Setting the counters does not redraw the item here; Refresh reads them again and brings the
    // free button back.
    NewDay();
    diamonds->Refresh();
    EXPECT_TRUE(Shown(diamonds->m_freeBtn));
    // The capture began before the window opened, so an error logged while opening, claiming or
    // refreshing fails the test too.
    for (const auto& line : log.Lines()) EXPECT_NE(line.channel, engine::LogChannel::Error) << line.text;
}

TEST_F(IAPWndTest, AnAdvertRewardAfterTheLimitWasReachedElsewhereGrantsNothing) {
    Open();
    IAPFreeFlashItem* flashes = Item<IAPFreeFlashItem>();
    ASSERT_NE(flashes, nullptr);
    // One claim already taken puts the item in its advert state. Developer mode stays off, so the
    // click below only starts the wait.
    data::ProductTable::Instance().SetDayFreeFlashGetTimes(1);
    flashes->Refresh();
    data::PlayerResources& account = *data::GameState::mAccount;
    const int before = account.Flash();
    flashes->m_adBtn->onClick.Invoke();  // waits for the advert's reward
    // Stands for a claim made elsewhere while the advert runs: the counter goes from 1 to the
    // limit of 3 before the reward arrives.
    data::ProductTable::Instance().SetDayFreeFlashGetTimes(3);
    services::AdsManager::Instance().RewardAdDidClose(true);
    EXPECT_EQ(account.Flash(), before);
    // The counter must stay at 3; a 4 would mean the late reward was counted although nothing was
    // paid.
    EXPECT_EQ(data::ProductTable::Instance().DayFreeFlashGetTimes(), 3);
}

TEST_F(IAPWndTest, ShieldsTakeAdvertsOnlyAndShowTheRewardPopUp) {
    if (!core::kDeveloperBuild) GTEST_SKIP() << "rewards without adverts need the developer setting";
    Open();
    IAPFreeShieldItem* shields = Item<IAPFreeShieldItem>();
    ASSERT_NE(shields, nullptr);
    data::PlayerResources& account = *data::GameState::mAccount;
    const int before = account.Shield();
    shields->m_freeBtn->onClick.Invoke();
    EXPECT_EQ(account.Shield(), before + 1);
    EXPECT_FALSE(RewardPopWnd::Exist());  // the free claim flies its shield
    ASSERT_TRUE(core::SetDeveloperMode(true));
    core::GameTuning::Instance()->SetremoveAD(true);
    shields->m_adBtn->onClick.Invoke();
    EXPECT_EQ(account.Shield(), before + 2);
    // No pop-up existed after the free claim, so this one can only come from the advert claim.
    EXPECT_TRUE(RewardPopWnd::Exist());
    EXPECT_EQ(data::ProductTable::Instance().DayFreeShieldGetTimes(), 2);
}

TEST_F(IAPWndTest, ScrollingToASectionMovesTheContentAFrameLater) {
    IAPWndMono& view = Open();
    world.Step();
    EXPECT_FLOAT_EQ(view.m_scrollCG->Alpha(), 1.0f);
    // The scroll view's own pull back to its bounds is not what is measured here.
    view.m_scrollCG->GetGameObject().GetComponent<engine::ui::ScrollRect>()->movementType =
        engine::ui::ScrollRect::MovementType::Unrestricted;
    // Read before the scroll, as the expected place is worked out from it. With the panel at y =
    // -1000 the content would go to -(-1000 + 280) = 720; the flash section below has no such
    // extra 280.
    const float y = view.m_adTicketPanelRts->AnchoredPosition().y;
    IAPWnd::Instance().MoveToShowAdTicket();
    world.Step();
    EXPECT_FLOAT_EQ(view.m_contentRts->AnchoredPosition().y, -(y + 280.0f));
    IAPWnd::Instance().MoveToShowFlash();
    world.Step();
    EXPECT_FLOAT_EQ(view.m_contentRts->AnchoredPosition().y, -view.m_flashPanelRts->AnchoredPosition().y);
    // A section that is not shown is not scrolled to.
    view.m_diamondPanelRts->GetGameObject().SetActive(false);
    IAPWnd::Instance().MoveToShowDiamond();
    // Two frames, one more than a scroll needs, so that a late move would show. The content must
    // still be where the flash scroll left it.
    world.Step(2);
    EXPECT_FLOAT_EQ(view.m_contentRts->AnchoredPosition().y, -view.m_flashPanelRts->AnchoredPosition().y);
}

}  // namespace
}  // namespace screens
