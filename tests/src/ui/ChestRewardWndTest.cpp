// The gift reward pop-up queued through the skin helper: queued as the object Instance gave and
// opened later as its class's singleton, wired by the queue, and each way out.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "src/core/GameConst.h"
#include "src/data/ActorTable.h"
#include "src/data/SkinHelper.h"
#include "src/screens/progress/ChestRewardWnd.h"
#include "src/ui/EventTriggerListener.h"
#include "src/ui/WindowRegistry.h"
#include "tests/src/core/TestWorld.h"
#include "tests/src/ui/UiTestRoot.h"

namespace screens {
namespace {

// Opens the real pop-up from the templates in the source tree, under a test UI root. Pop queues it
// with counting actions and opens it, Tap presses one of its controls, and the counters show which
// action ran. The templates must be written before the root and windows that load them are made.
class ChestRewardWndTest : public ::testing::Test {
protected:
    ChestRewardWndTest() {
        ui::testing::WriteRootTemplates(world);
        for (const char* file : {"Prefabs/UI/ChestRewardWnd.json", "Prefabs/UI/Common/ButtonItem.json"}) {
            // A file that cannot be opened gives empty text here and no error; the trouble only
            // shows when the window is built from it.
            std::ifstream in(std::string(GAME_SOURCE_DIR) + "/resources/" + file);
            world.WriteResource(file, {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
        }
        root = ui::testing::MakeRoot();
    }
    // The window registry is static and outlasts the test world. Open windows are closed and
    // entries left in this queue are forgotten, so the next test does not meet pointers into a
    // destroyed world.
    ~ChestRewardWndTest() override {
        ui::WindowRegistry::CloseAll();
        for (ui::IWindow* w : ui::WindowRegistry::PopWindows(ui::PopListType::settlementWnd)) ui::WindowRegistry::Forget(w);
    }
    // Queues the pop-up with counting actions and opens it from its queue.
    ChestRewardWnd* Pop() {
        continues = closes = clicks = opens = 0;
        // This call only queues. The window opens in GetPopWnd below, which is also when the open
        // callback runs. The actions are passed in the order continue, close, open, click.
        data::SkinHelper::PopGrWnd(
            std::make_shared<data::ActorData>(), ui::PopListType::settlementWnd, "result", "popup",
            ui::PayButtonKind::Normal, "Claim", [this] { ++continues; }, [this] { ++closes; },
            [this](ChestRewardWnd&) { ++opens; }, [this] { ++clicks; });
        // The cast is valid because only this pop-up is put into the queue. A null result stays
        // null, so callers assert on it before use.
        return static_cast<ChestRewardWnd*>(ui::WindowRegistry::GetPopWnd(ui::PopListType::settlementWnd));
    }
    // Delivers the click through the object's listener, without hit testing. Get supplies a
    // listener even where none was wired, so a tap on an unwired control shows up as unchanged
    // counters, not as a crash.
    static void Tap(engine::GameObject* object) {
        engine::ui::PointerEventData e(nullptr);
        ui::EventTriggerListener::Get(object)->OnPointerClick(e);
    }
    core::testing::TestWorld world;
    ui::UIRoot* root = nullptr;
    int continues = 0, closes = 0, clicks = 0, opens = 0;
};

TEST_F(ChestRewardWndTest, TheQueueOpensAndWiresThePopUp) {
    ASSERT_NE(root, nullptr);
    ChestRewardWnd* wnd = Pop();
    ASSERT_NE(wnd, nullptr);
    EXPECT_TRUE(ChestRewardWnd::Exist());
    EXPECT_EQ(&ChestRewardWnd::Instance(), wnd);
    EXPECT_EQ(opens, 1);
    EXPECT_TRUE(wnd->closeImgGo->ActiveSelf());
    EXPECT_TRUE(wnd->noTxtGo->ActiveSelf());
    ASSERT_NE(wnd->Button(), nullptr);
    // Pop passes no colour, so purple is the window's own choice. The position "result" is the
    // third argument of PopGrWnd, carried through to the button.
    EXPECT_EQ(wnd->Button()->BtnData().btnColor, core::GameConst::PurpleBtn);
    EXPECT_EQ(wnd->Button()->BtnData().ad_position, "result");
    // One switch governs both the close image and the "no thanks" text, so the two ways to decline
    // appear and vanish together.
    wnd->SetCloseCanShow(false);
    EXPECT_FALSE(wnd->closeImgGo->ActiveSelf());
    EXPECT_FALSE(wnd->noTxtGo->ActiveSelf());
    wnd->SetCloseCanShow(true);
    EXPECT_TRUE(wnd->closeImgGo->ActiveSelf());
}

TEST_F(ChestRewardWndTest, EachWayOutRunsOnlyItsAction) {
    ASSERT_NE(root, nullptr);
    struct Case {
        const char* what;
        int continues, closes, clicks;
    };
    // "No thanks" expects three zeros: it closes the window without running the close action,
    // unlike the close image.
    for (const Case c : {Case{"claim", 1, 0, 0}, Case{"close", 0, 1, 0}, Case{"no thanks", 0, 0, 0}}) {
        ChestRewardWnd* wnd = Pop();
        ASSERT_NE(wnd, nullptr) << c.what;
        const std::string what = c.what;
        ASSERT_TRUE(wnd->Button()->frame) << "the claim button's template names its frame";
        if (what == "claim") Tap(&wnd->Button()->frame->GetGameObject());
        if (what == "close") Tap(wnd->closeImgGo.Get());
        if (what == "no thanks") Tap(wnd->noTxtGo.Get());
        // A claim empties the click action before the button looks at it.
        EXPECT_EQ(continues, c.continues) << c.what;
        EXPECT_EQ(closes, c.closes) << c.what;
        EXPECT_EQ(clicks, c.clicks) << c.what;
        EXPECT_FALSE(ChestRewardWnd::Exist()) << c.what;
        // The window is still read after it has closed, so these checks stay ahead of the step,
        // after which the pointer may no longer be valid. Closing also drops the stored action.
        EXPECT_FALSE(wnd->continueEvent) << c.what;
        world.Step();
    }
}

TEST_F(ChestRewardWndTest, PopUpsQueuedBeforeAnyOpensAllOpenInTurn) {
    ASSERT_NE(root, nullptr);
    const ui::PopListType types[] = {ui::PopListType::songlistWnd, ui::PopListType::settlementWnd,
                                     ui::PopListType::shopWnd};
    // All three queues are filled before any window opens, so a queued entry must survive the
    // closing of the windows ahead of it. The empty actions also show that closing works with
    // nothing to call.
    for (ui::PopListType type : types) {
        data::SkinHelper::PopGrWnd(std::make_shared<data::ActorData>(), type, "result", "popup",
                                   ui::PayButtonKind::Normal, "Claim", {}, {}, [this](ChestRewardWnd&) { ++opens; }, {});
    }
    for (ui::PopListType type : types) {
        ASSERT_EQ(ui::WindowRegistry::PopWindows(type).size(), 1u) << static_cast<int>(type);
        ui::IWindow* wnd = ui::WindowRegistry::GetPopWnd(type);
        ASSERT_NE(wnd, nullptr) << static_cast<int>(type);
        EXPECT_TRUE(ChestRewardWnd::Exist()) << static_cast<int>(type);
        EXPECT_EQ(&ChestRewardWnd::Instance(), wnd) << static_cast<int>(type);
        // The close and the step finish one window before the next queue opens, so Exist and
        // Instance are tested anew for each type.
        wnd->Close();
        world.Step();
    }
    // One open callback per window: the queues share the singleton, the latest wiring runs once.
    EXPECT_EQ(opens, 1);
}

}  // namespace
}  // namespace screens
