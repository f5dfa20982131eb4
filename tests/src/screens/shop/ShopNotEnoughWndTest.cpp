// The not-enough window from its shipped template: what is missing, the diamond offer that shares
// the resource shop's daily counter, the shield offer without a limit, and a kind it does not know.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/core/Log.h"
#include "engine/scene3d/Scene3D.h"
#include "engine/store/Paths.h"
#include "engine/ui/UI.h"
#include "src/app/GameHelper.h"
#include "src/core/Developer.h"
#include "src/core/EventNames.h"
#include "src/core/GameShaders.h"
#include "src/core/GameTuning.h"
#include "src/core/MessageDispatcher.h"
#include "src/data/GameState.h"
#include "src/data/LanguageManager.h"
#include "src/data/PlayerResources.h"
#include "src/data/ProductTable.h"
#include "src/screens/shop/NotEnoughWnd.h"
#include "src/screens/shop/RewardPopWnd.h"
#include "src/services/AdsManager.h"
#include "src/ui/WindowRegistry.h"
#include "tests/src/core/TestWorld.h"
#include "tests/src/screens/shop/ShopWorld.h"

namespace screens {
namespace {

// Opens the not-enough window for a resource kind and a needed amount, then claims from its offer
// and reads the result from the account, the daily diamond counter and the dispatched messages.
// Kind 2 offers diamonds and counts in the same ProductTable counter as the resource shop, kind 3
// offers shields and leaves no limit in the way, and kind 7 matches neither. Advert claims need
// developer mode and SetremoveAD set before the click, so that the reward is paid within the call.
class NotEnoughWndTest : public ::testing::Test {
protected:
    NotEnoughWndTest() {
        testing::StartShippedGame(world);
        if (!data::GameState::mAccount) data::GameState::mAccount = std::make_shared<data::PlayerResources>();
        // Only the diamond counter is reset, the one counter these tests read. The account may
        // carry amounts over from an earlier test.
        data::ProductTable::Instance().SetDayFreeDiamondGetTimes(0);
        data::LanguageManager::Instance().InitLanguage();
        world.Step();
    }
    ~NotEnoughWndTest() override {
        // Undone here and not at the end of each test, so that a failed ASSERT cannot leave
        // developer mode or an open window to the next one.
        core::SetDeveloperMode(false);
        ui::WindowRegistry::CloseAll();
        services::AdsManager::Instance().ResetRunState();
    }
    // Kind and amount go in through the callback given to OpenWnd, not after it returns, so the
    // window can fill its texts from them. The step lets a frame pass before the offer is looked
    // up.
    NotEnoughTopFreeItem& Open(int kind, int need) {
        app::GameHelper::OpenWnd<NotEnoughWnd>([&] {
            NotEnoughWnd::Instance().SetCostType(kind);
            NotEnoughWnd::Instance().SetNeedNum(need);
        });
        world.Step();
        return *NotEnoughWnd::Instance().WndObject()->GetComponentInChildren<NotEnoughTopFreeItem>(true);
    }
    static NotEnoughTopPanel& Top() { return *NotEnoughWnd::Instance().WndObject()->GetComponentInChildren<NotEnoughTopPanel>(true); }

    core::testing::TestWorld world;
};

TEST_F(NotEnoughWndTest, DiamondsShowWhatIsMissingAndTheSharedDailyOfferGoesFreeThenByAdvertThenAway) {
    if (!core::kDeveloperBuild) GTEST_SKIP() << "rewards without adverts need the developer setting";
    engine::LogCapture log;
    data::PlayerResources& account = *data::GameState::mAccount;
    // With 500 needed, 430 held leaves 70 missing, which is also exactly what one claim pays: the
    // free claim brings the account to 500 and the advert claim to 570.
    account.SetGem(430);
    NotEnoughTopFreeItem& offer = Open(2, 500);
    EXPECT_NE(Top().m_infoTxt->GetText().find("70"), std::string::npos) << Top().m_infoTxt->GetText();
    EXPECT_TRUE(offer.m_freeBtnGo->ActiveSelf());
    EXPECT_FALSE(offer.m_adBtnGo->ActiveSelf());
    EXPECT_TRUE(offer.m_diamondImgGo->ActiveSelf());

    offer.m_freeBtn->onClick.Invoke();
    EXPECT_EQ(account.Gem(), 500);
    EXPECT_EQ(data::ProductTable::Instance().DayFreeDiamondGetTimes(), 1);
    EXPECT_TRUE(offer.m_adBtnGo->ActiveSelf());
    EXPECT_NE(offer.m_adBtnTxt->GetText().find("(2)"), std::string::npos);

    // The resource shop's claim counts here too: one more advert claim reaches the limit.
    data::ProductTable::Instance().SetDayFreeDiamondGetTimes(2);
    ASSERT_TRUE(core::SetDeveloperMode(true));
    core::GameTuning::Instance()->SetremoveAD(true);
    int gone = 0;
    // The handler writes to a local of this test, so it must be removed again before the test
    // ends; no ASSERT may return between adding and removing it.
    core::MessageHandler onGone([&](core::Message&) { ++gone; });
    core::MessageDispatcher::AddListener(core::EventNames::NotEnoughTopFreeItemActiveFalse, onGone, true);
    offer.m_adBtn->onClick.Invoke();
    EXPECT_EQ(account.Gem(), 570);
    EXPECT_TRUE(RewardPopWnd::Exist());
    EXPECT_EQ(gone, 1);
    // The offer switches off its whole object, not just the button; the message, sent once, tells
    // listeners of it.
    EXPECT_FALSE(offer.GetGameObject().ActiveSelf());
    core::MessageDispatcher::RemoveListener(core::EventNames::NotEnoughTopFreeItemActiveFalse, onGone, true);
    for (const auto& line : log.Lines()) EXPECT_NE(line.channel, engine::LogChannel::Error) << line.text;
}

TEST_F(NotEnoughWndTest, ShieldsOfferOneShieldPerAdvertWithoutALimitAndCloseIsAnnounced) {
    if (!core::kDeveloperBuild) GTEST_SKIP() << "rewards without adverts need the developer setting";
    data::PlayerResources& account = *data::GameState::mAccount;
    const int before = account.Shield();
    NotEnoughTopFreeItem& offer = Open(3, 0);
    EXPECT_FALSE(Top().m_infoTxt->GetGameObject().ActiveSelf());  // no amount stated
    EXPECT_FALSE(offer.m_freeBtnGo->ActiveSelf());
    EXPECT_TRUE(offer.m_adBtnGo->ActiveSelf());
    // The free button is hidden for shields, so the handler is called directly: even then it must
    // pay nothing.
    offer.OnFreeClick();
    EXPECT_EQ(account.Shield(), before);
    ASSERT_TRUE(core::SetDeveloperMode(true));
    core::GameTuning::Instance()->SetremoveAD(true);
    // Five claims go past the three a day that diamonds allow, and each still pays one shield.
    for (int i = 0; i < 5; ++i) offer.m_adBtn->onClick.Invoke();
    EXPECT_EQ(account.Shield(), before + 5);

    int closed = 0;
    core::MessageHandler onClose([&](core::Message&) { ++closed; });
    core::MessageDispatcher::AddListener(core::EventNames::NotEnoughWndClose, onClose, true);
    // Close has to send its message before it returns, as no frame is stepped before the count is
    // read.
    NotEnoughWnd::Instance().Close();
    EXPECT_EQ(closed, 1);
    core::MessageDispatcher::RemoveListener(core::EventNames::NotEnoughWndClose, onClose, true);
}

TEST_F(NotEnoughWndTest, AnUnknownKindGrantsNothing) {
    if (!core::kDeveloperBuild) GTEST_SKIP() << "rewards without adverts need the developer setting";
    data::PlayerResources& account = *data::GameState::mAccount;
    const int gems = account.Gem(), shields = account.Shield();
    NotEnoughTopFreeItem& offer = Open(7, 10);
    // Adverts are set to pay at once, so a reward for the unknown kind would show in the account
    // directly after OnAdClick and could not stay hidden in a wait.
    ASSERT_TRUE(core::SetDeveloperMode(true));
    core::GameTuning::Instance()->SetremoveAD(true);
    // Both handlers are called directly, so the outcome does not depend on which buttons the
    // window shows for this kind.
    offer.OnFreeClick();
    offer.OnAdClick();
    EXPECT_EQ(account.Gem(), gems);
    EXPECT_EQ(account.Shield(), shields);
    EXPECT_EQ(Top().m_titleTxt->GetText(), "Not enough");  // the template's
}

}  // namespace
}  // namespace screens
