// The windows a result screen leads to: the chest window's close callback, the advert ticket
// window's one ticket and its late close button, and the star mark on a progress bar.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "src/app/GameHelper.h"
#include "src/data/DataStrings.h"
#include "src/data/GameState.h"
#include "src/data/PlayerResources.h"
#include "src/screens/shop/AdTicketRewardWnd.h"
#include "src/screens/shop/ChestWnd.h"
#include "src/screens/shop/ComStar.h"
#include "src/ui/WindowRegistry.h"
#include "tests/src/core/TestWorld.h"
#include "tests/src/screens/shop/ShopWorld.h"

namespace screens {
namespace {

// Opens each window or piece in a started game and follows it over time, with frame counts
// standing in for seconds at 60 frames a second. Where something must happen at once, such as a
// callback, a closing or the star going dark, no frame is stepped before the check. The window
// tests also capture the log from before the opening, so errors raised while a window is built
// fail them too.
class ResultChainWndsTest : public ::testing::Test {
protected:
    ResultChainWndsTest() {
        testing::StartShippedGame(world);
        // The chest window works on the account, so one is made if the started game has none.
        if (!data::GameState::mAccount) data::GameState::mAccount = std::make_shared<data::PlayerResources>();
        world.Step();
    }
    ~ResultChainWndsTest() override { ui::WindowRegistry::CloseAll(); }

    static void ExpectNoErrors(const engine::LogCapture& log) {
        for (const auto& line : log.Lines()) EXPECT_NE(line.channel, engine::LogChannel::Error) << line.text;
    }

    core::testing::TestWorld world;
};

TEST_F(ResultChainWndsTest, ChestWindowRunsItsCloseCallbackBeforeClosing) {
    engine::LogCapture log;
    app::GameHelper::OpenWnd<ChestWnd>();
    ASSERT_TRUE(ChestWnd::Exist());
    int calls = 0;
    bool openDuringCall = false;
    ChestWnd::Instance().closeCallback.Add([&] {
        ++calls;
        // Records the state inside the callback, as the window is gone by the time CloseWindow
        // returns.
        openDuringCall = ChestWnd::Exist();
    });
    ChestWnd::Instance().CloseWindow();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(openDuringCall);
    EXPECT_FALSE(ChestWnd::Exist());
    ExpectNoErrors(log);
}

TEST_F(ResultChainWndsTest, TicketWindowGrantsOneTicketAndShowsCloseAfterThreeSeconds) {
    engine::LogCapture log;
    // Reads the stored value anew on each call, with 0 when nothing is stored, so the comparisons
    // cover what was really saved.
    const auto stored = [] { return engine::Prefs::GetInt(data::str::kKeyAdTicket, 0); };
    const int before = stored();
    app::GameHelper::OpenWnd<AdTicketRewardWnd>();
    world.Step();
    AdTicketRewardWndMono* view = AdTicketRewardWnd::Instance().View();
    ASSERT_NE(view, nullptr);
    // The ticket comes with the opening and not with the button; the check after closing confirms
    // that no second one follows.
    EXPECT_EQ(stored(), before + 1);
    EXPECT_FALSE(view->m_closeBtn->GetGameObject().ActiveSelf());
    int frames = 0;
    // Three seconds are 180 frames. The frame stepped before the loop is not counted, hence the
    // margin of one either way, and 400 ends the wait if the button never shows.
    while (!view->m_closeBtn->GetGameObject().ActiveSelf() && frames < 400) {
        world.Step();
        ++frames;
    }
    EXPECT_GE(frames, 179);
    EXPECT_LE(frames, 181);
    view->m_closeBtn->onClick.Invoke();
    EXPECT_FALSE(AdTicketRewardWnd::Exist());
    EXPECT_EQ(stored(), before + 1);
    ExpectNoErrors(log);
}

TEST_F(ResultChainWndsTest, StarMarkLightsWithItsPopInAndDarkensAtOnce) {
    auto prefab = engine::Resources::Load<engine::Template>("Prefabs/UI/Common/ComStar");
    ASSERT_TRUE(prefab);
    // Made without a parent, so no window cleans it up and the test destroys it at the end.
    engine::GameObject* made = prefab->Instantiate(nullptr, false);
    ASSERT_NE(made, nullptr);
    ComStar* mark = made->GetComponent<ComStar>();
    ASSERT_NE(mark, nullptr);
    mark->SetThreshold(0.5f);
    world.Step(2);
    // The effect shows for the first frame only.
    EXPECT_FALSE(mark->activeEffect->ActiveSelf());

    mark->ActiveStar(true);
    EXPECT_TRUE(mark->IsActive);
    EXPECT_TRUE(mark->star->Enabled());
    // The star is enabled at once but starts at scale 0 and grows from there.
    EXPECT_FLOAT_EQ(mark->star->GetTransform().LocalScale().x, 0.0f);
    // 0.1125 s to 1.5 (the effect starts), then 0.075 s down to 0.7 and 0.075 s back to 1.
    world.Step(8);
    // Eight frames are about 0.133 s, past the 0.1125 s at which the effect starts but before the
    // pop-in ends, so the background is still there.
    EXPECT_TRUE(mark->activeEffect->ActiveSelf());
    EXPECT_TRUE(mark->starBg->Enabled());
    world.Step(10);
    // Eighteen frames are 0.3 s, beyond the 0.2625 s the three parts take together; by then the
    // star has its full size and has replaced the background.
    EXPECT_NEAR(mark->star->GetTransform().LocalScale().x, 1.0f, 1e-4f);
    EXPECT_FALSE(mark->starBg->Enabled());
    EXPECT_NEAR(mark->star->GetColor().a, 1.0f, 1e-4f);

    mark->ActiveStar(false);
    EXPECT_FALSE(mark->IsActive);
    EXPECT_FALSE(mark->star->Enabled());
    EXPECT_TRUE(mark->starBg->Enabled());
    // The effect stays.
    EXPECT_TRUE(mark->activeEffect->ActiveSelf());
    // Lighting and darkening the star leave the threshold as it was set.
    EXPECT_FLOAT_EQ(mark->Threshold(), 0.5f);
    engine::DestroyImmediate(made);
}

}  // namespace
}  // namespace screens
