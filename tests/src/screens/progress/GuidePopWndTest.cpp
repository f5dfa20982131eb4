// The guide pop-up, the tutorial panel it carries and the blinking hint.

#include <gtest/gtest.h>

#include <string>

#include "engine/scene3d/Screen.h"
#include "engine/ui/Image.h"
#include "src/app/GameHelper.h"
#include "src/app/LoadingWnd.h"
#include "src/core/EventNames.h"
#include "src/core/MessageDispatcher.h"
#include "src/data/GameState.h"
#include "src/screens/prepare/PrepareWnd.h"
#include "src/screens/progress/PreparePopWnds.h"
#include "src/services/AdProviderBase.h"
#include "src/services/AdsManager.h"
#include "tests/src/screens/prepare/PrepareWorld.h"
#include "tests/src/screens/progress/ProgressWorld.h"

namespace screens {
namespace {

using Banner = services::AdProviderBase::BannerStatus;

// Opens the guide pop-up on a stepped world and checks its messages, its layout on phone and
// tablet, its banner handling and the two components shown with it. The fixture counts
// GuidePopShown through a listener that captures it, so the destructor clears the listeners while
// the counter still exists. The case that needs the preparation window builds its own world
// instead of using the fixture.
class GuidePopWndTest : public ::testing::Test {
protected:
    GuidePopWndTest() {
        core::MessageDispatcher::AddListener(core::EventNames::GuidePopShown, [this](core::Message&) { ++shown; }, true);
    }
    ~GuidePopWndTest() override { core::MessageDispatcher::ClearListeners(); }
    testing::ProgressWorld w;
    int shown = 0;
};

TEST_F(GuidePopWndTest, ASecondOpenReportsAgainWithoutASecondCreation) {
    app::GameHelper::OpenWnd<GuidePopWnd>();
    ASSERT_TRUE(GuidePopWnd::Exist());
    // Kept to compare identity later: a second open must leave this same object in place.
    engine::GameObject* made = GuidePopWnd::Instance().WndObject();
    EXPECT_EQ(shown, 0) << "the message goes one frame later";
    w.world.Step(1);
    EXPECT_EQ(shown, 1);
    app::GameHelper::OpenWnd<GuidePopWnd>();
    w.world.Step(2);
    EXPECT_EQ(GuidePopWnd::Instance().WndObject(), made);
    EXPECT_EQ(shown, 1) << "no second creation";
    // Each of the two opens leaves its own vk_guide entry, while GuidePopShown belongs to the
    // creation and was sent once.
    EXPECT_EQ(testing::ProgressWorld::Fired("vk_guide").size(), 2u);
    EXPECT_EQ(services::AdsManager::Instance().GetBannerStatus() == Banner::SHOWED, false);
}

TEST_F(GuidePopWndTest, OnATabletTheHintShrinksAndThePanelMovesUp) {
    engine::Vector2 phone;
    // The phone pass goes first because the tablet's position is measured from it. The resolution
    // is set before each opening, and the window is closed after each pass so that the next one
    // lays itself out anew.
    for (int pad = 0; pad < 2; ++pad) {
        engine::Screen::SetResolution(pad ? 1536 : 1080, pad ? 2048 : 1920);
        app::GameHelper::OpenWnd<GuidePopWnd>();
        GuidePopWnd& wnd = GuidePopWnd::Instance();
        ASSERT_NE(wnd.Hint(), nullptr);
        ASSERT_NE(wnd.Content(), nullptr);
        EXPECT_TRUE(wnd.Hint()->ActiveSelf());
        EXPECT_FLOAT_EQ(wnd.Hint()->GetTransform().LocalScale().x, pad ? 0.7f : 1.0f);
        // On the tablet the panel is expected at x = 0 and 200 units above the phone's y.
        if (pad == 0) phone = wnd.Content()->AnchoredPosition();
        else EXPECT_EQ(wnd.Content()->AnchoredPosition(), engine::Vector2(0.0f, phone.y + 200.0f));
        wnd.Close();
        w.world.Step(1);
    }
    // The resolution is global and would otherwise carry over into later tests.
    engine::Screen::Reset();
}

TEST_F(GuidePopWndTest, StartWithoutThePreparationWindowOnlyCloses) {
    app::GameHelper::OpenWnd<GuidePopWnd>();
    testing::ProgressWorld::Tap(GuidePopWnd::Instance().Control("BackBtn"));
    EXPECT_FALSE(GuidePopWnd::Exist());
    // The message would go one frame after opening, so two frames are enough to show that the
    // close cancelled it.
    w.world.Step(2);
    EXPECT_EQ(shown, 0) << "a window closed at once sends nothing";
}

TEST(GuidePopWndPrepareTest, ClosingOverTheSkinListLeavesTheBannerHidden) {
    for (const bool skinList : {false, true}) {
        testing::PrepareWorld w;
        data::GameState::SetPlayGameTimes(1);
        w.Build();
        ASSERT_TRUE(PrepareWnd::Exist());
        app::GameHelper::OpenWnd<GuidePopWnd>();
        EXPECT_NE(services::AdsManager::Instance().GetBannerStatus(), Banner::SHOWED);
        // Set while the pop-up is already open: the list's state at the moment of closing decides
        // whether the banner comes back.
        PrepareWnd::Instance().IsShowList = skinList;
        GuidePopWnd::Instance().Close();
        EXPECT_EQ(services::AdsManager::Instance().GetBannerStatus() == Banner::SHOWED, !skinList) << skinList;
    }
}

TEST_F(GuidePopWndTest, TheTutorialPanelWaitsForTheLoadingWindow) {
    app::LoadingWnd::Instance().Open();
    ASSERT_TRUE(app::LoadingWnd::IsVisible());
    app::GameHelper::OpenWnd<GuidePopWnd>();
    auto* tutorial = GuidePopWnd::Instance().WndObject()->GetComponent<TutorialWndMono>();
    ASSERT_NE(tutorial, nullptr);
    // One frame lets the panel start before its home position is read; that position is where the
    // go button must end up.
    w.world.Step(1);
    const engine::Vector2 home = tutorial->Home();
    // Two seconds would be long enough for the whole animation, as the steps below show, so
    // unchanged values mean that it is waiting.
    w.Seconds(2.0f);
    EXPECT_EQ(tutorial->m_rts->LocalScale(), engine::Vector3(1.0f, 1.0f, 1.0f)) << "the authored scale while loading";
    EXPECT_EQ(tutorial->m_goBtnRts->AnchoredPosition(), engine::Vector2(0.0f, TutorialWndMono::kGoBtnStartY));
    EXPECT_FLOAT_EQ(tutorial->m_goBtnCG->Alpha(), 0.0f);
    app::LoadingWnd::Instance().Close();
    w.world.Step(2);
    EXPECT_FLOAT_EQ(tutorial->m_rts->LocalScale().y, 0.0f) << "collapsed, then popped open";
    // The vertical scale is checked part way, when it has left 0, and again after two more
    // seconds, when it must have settled at 1.
    w.Seconds(0.6f);
    EXPECT_GT(tutorial->m_rts->LocalScale().y, 0.0f);
    w.Seconds(2.0f);
    EXPECT_EQ(tutorial->m_rts->LocalScale(), engine::Vector3(1.0f, 1.0f, 1.0f));
    EXPECT_EQ(tutorial->m_goBtnRts->AnchoredPosition(), home);
    EXPECT_FLOAT_EQ(tutorial->m_goBtnCG->Alpha(), 1.0f);
}

TEST_F(GuidePopWndTest, TheHintFirstShowsAfter06SecondsOfFrameTime) {
    engine::GameObject* go = engine::GameObject::Create("Blink");
    auto* image = go->AddComponent<engine::ui::Image>();
    go->AddComponent<FlashImage>();
    w.world.Step(1);
    EXPECT_FALSE(image->Enabled());
    // 0.6 s is 36 frames; the count starts the frame after the component started.
    w.world.Step(35);
    EXPECT_FALSE(image->Enabled());
    // The start takes frame 1 and the count runs over frames 2 to 37, so the image is still off at
    // frame 36. Checking at frame 38 leaves one frame of slack for rounding, and 36 frames later
    // it has turned off again.
    w.world.Step(2);
    EXPECT_TRUE(image->Enabled());
    w.world.Step(36);
    EXPECT_FALSE(image->Enabled());
}

}  // namespace
}  // namespace screens
