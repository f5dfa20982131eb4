// The interface root from a template with its six layers: where windows go, the common
// components, a second root, the tablet adjustment, the delayed advert flag and the touch effect's
// click time.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/input/Input.h"
#include "engine/scene3d/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "src/data/GameState.h"
#include "src/diy/SearchWnd.h"
#include "src/services/AdsManager.h"
#include "src/ui/UIRoot.h"
#include "src/ui/WindowBase.h"
#include "src/ui/WindowRegistry.h"
#include "tests/src/core/TestWorld.h"
#include "tests/src/ui/UiTestRoot.h"

namespace ui {
namespace {

// Builds the interface root from templates written into a test world, opens windows and shared
// elements on it, and reads back parents, canvases and flags. LayerWnd is a window whose layer a
// test chooses before opening it. The fixture writes the templates in its constructor, and each
// test then makes its own root. Destroyed objects go at the end of the frame, so a test steps the
// world before it checks that something is gone. Open windows and the screen size are held outside
// the fixture, so its destructor clears both.
class LayerWnd : public WindowBase<LayerWnd> {
public:
    static constexpr std::string_view PrefabeName = "Prefabs/UI/LayerWnd";
    // Read through the override below, so it must be set before Open. The type needs its ui::
    // prefix because the method of the same name hides it inside this class.
    ui::CanvasLayer layer = ui::CanvasLayer::Popup;
    ui::CanvasLayer CanvasLayer() const override { return layer; }
};

class UIRootTest : public ::testing::Test {
protected:
    UIRootTest() {
        testing::WriteRootTemplates(world);
        world.WriteResource("Prefabs/UI/LayerWnd.json", R"({"name": "LayerWnd", "transform": {"type": "RectTransform"}})");
    }
    // The body runs before the member world is destroyed, so the windows are closed while their
    // objects' world still exists.
    ~UIRootTest() override {
        WindowRegistry::CloseAll();
        engine::Screen::Reset();
    }
    static UIRoot* MakeRoot() { return testing::MakeRoot(); }
    // An object at the top level has no parent and gives an empty name.
    static std::string ParentName(engine::GameObject* go) {
        return go->GetTransform().Parent() ? go->GetTransform().Parent()->GetGameObject().Name() : "";
    }
    core::testing::TestWorld world;
};

TEST_F(UIRootTest, WindowsGoOnTheirLayersSafeAreaOrItsRoot) {
    UIRoot* root = MakeRoot();
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(UIRoot::Instance(), root);
    EXPECT_EQ(root->AllUICanvas().size(), 6u);
    // Each layer has two places: the safe-area child, used by default, and the layer object
    // itself.
    EXPECT_EQ(root->SafeLayer(ui::CanvasLayer::Popup)->GetGameObject().Name(), "SafeArea");
    EXPECT_EQ(root->RootLayer(ui::CanvasLayer::Popup)->GetGameObject().Name(), "Popup");
    EXPECT_EQ(root->SafeLayer(ui::CanvasLayer::unknown), nullptr);

    LayerWnd& wnd = LayerWnd::Instance();
    wnd.Open();
    ASSERT_NE(wnd.WndObject(), nullptr);
    EXPECT_EQ(ParentName(wnd.WndObject()), "SafeArea");
    // The window sits in the safe area, but its canvas is the layer object above that.
    EXPECT_EQ(wnd.OwnCanvas()->Name(), "Popup");
    // Closing and stepping removes the first window's object, so the second half places a new one.
    wnd.Close();
    world.Step();

    LayerWnd& again = LayerWnd::Instance();
    again.layer = ui::CanvasLayer::Guide;
    // The option is added to the existing style and, like the layer, must be set before Open. It
    // puts the window directly under Guide instead of in Guide's safe area.
    again.WinStyle() = again.WinStyle() + WindowOptions::InRootLayer;
    again.Open();
    EXPECT_EQ(ParentName(again.WndObject()), "Guide");
    EXPECT_EQ(again.OwnCanvas()->Name(), "Guide");

    engine::GameObject* loose = engine::GameObject::Create("loose");
    root->PutOnCanvas(ui::CanvasLayer::MessageBox, loose);
    EXPECT_EQ(loose->GetTransform().Parent(), root->SafeLayer(ui::CanvasLayer::MessageBox));
    // A null object must be accepted; getting past this call is the whole test.
    root->PutOnCanvas(ui::CanvasLayer::MessageBox, nullptr);
}

TEST_F(UIRootTest, CommonComponentsAreMadeHiddenOnTheirLayers) {
    UIRoot* root = MakeRoot();
    ASSERT_NE(root, nullptr);
    EXPECT_FALSE(root->CommonComponentExists());
    root->CreateCommonComponent();
    EXPECT_TRUE(root->CommonComponentExists());
    struct Case {
        UIElementBase* element;
        const char* parent;
        bool active;
    };
    for (const Case& c : {Case{&root->ResourceBar(), "SafeArea", false}, Case{&root->MainMenu(), "SafeArea", false},
                          Case{&root->CommonReturn(), "Common", false}, Case{&root->Qvm(), "Guide", true},
                          Case{&root->Fps(), "Guide", false}}) {
        ASSERT_NE(c.element->SelfObject(), nullptr) << c.parent;
        EXPECT_EQ(ParentName(c.element->SelfObject()), c.parent);
        // Of the five elements only Qvm starts active; the others wait until something shows them.
        EXPECT_EQ(c.element->SelfObject()->ActiveSelf(), c.active) << c.element->SelfObject()->Name();
    }
    // All the safe areas share one name, so the table cannot tell which layer the bar is on.
    // Comparing the transform itself settles that it is MessageBox.
    EXPECT_EQ(root->ResourceBar().SelfObject()->GetTransform().Parent(), root->SafeLayer(ui::CanvasLayer::MessageBox));
    root->DestroyCommonComponent();
    EXPECT_FALSE(root->CommonComponentExists());
    world.Step();  // closed objects go at the end of the frame
    EXPECT_EQ(root->ResourceBar().SelfObject(), nullptr);
    // Destroying the common components takes the resource bar's object but leaves Qvm's in place.
    EXPECT_NE(root->Qvm().SelfObject(), nullptr);
}

TEST_F(UIRootTest, ASecondRootDestroysItself) {
    UIRoot* first = MakeRoot();
    UIRoot* second = MakeRoot();
    ASSERT_NE(first, nullptr);
    // Taken before the step because the reference turns false once its object is destroyed, where
    // a plain pointer would be left dangling.
    engine::Ref<engine::GameObject> secondObject = second != nullptr ? &second->GetGameObject() : nullptr;
    world.Step();
    EXPECT_EQ(UIRoot::Instance(), first);
    EXPECT_FALSE(secondObject);
    EXPECT_EQ(first->AllUICanvas().size(), 6u);
}

TEST_F(UIRootTest, TabletsMatchHeightAndShrinkTheBannerArea) {
    struct Case {
        int width, height;
        float match;
        float bannerHeight;
    };
    // The height is about 1.78 times the width on the phone and 1.33 times on the tablet. The
    // tablet must switch the scalers from matching width to matching height and reduce the banner
    // from 200 to 120, with its width unchanged.
    for (const Case c : {Case{1080, 1920, 0.0f, 200.0f}, Case{1536, 2048, 1.0f, 120.0f}}) {
        // The resolution is set before the root is made, so the new root already finds the size it
        // has to adjust to.
        engine::Screen::SetResolution(c.width, c.height);
        UIRoot* root = MakeRoot();
        ASSERT_NE(root, nullptr);
        for (const auto& [layer, object] : root->AllUICanvas()) {
            EXPECT_FLOAT_EQ(object->GetComponent<engine::ui::CanvasScaler>()->matchWidthOrHeight, c.match) << c.width;
        }
        auto* banner = dynamic_cast<engine::ui::RectTransform*>(&root->BannerBottom()->GetTransform());
        EXPECT_FLOAT_EQ(banner->SizeDelta().y, c.bannerHeight);
        EXPECT_FLOAT_EQ(banner->SizeDelta().x, 1080.0f);
        // Destroyed at once, since a root still alive in the next round would make the new one a
        // second root, which destroys itself.
        engine::DestroyImmediate(&root->GetGameObject());
    }
}

TEST_F(UIRootTest, EachDelayedAdvertStepSetsTheFlagAfterItsOwnTenthOfASecond) {
    UIRoot* root = MakeRoot();
    ASSERT_NE(root, nullptr);
    auto& ads = services::AdsManager::Instance();
    ads.SetCanShowOpenNativeAd(false);
    // Calls at 0 and 0.05 s; frames of 1/60 s, counted from the first call.
    root->DelaySetCanShowOpenNativeAd();
    world.Step(3);  // 0.05 s
    root->DelaySetCanShowOpenNativeAd();
    world.Step(2);  // 0.083 s
    EXPECT_FALSE(ads.CanShowOpenNativeAd());
    world.Step(2);  // 0.117 s: the first wait is over
    EXPECT_TRUE(ads.CanShowOpenNativeAd());
    // Lowered by hand so that the second call's own wait can be seen to raise it again. If the two
    // calls shared one wait, the flag would stay down.
    ads.SetCanShowOpenNativeAd(false);
    world.Step(1);  // 0.083 s after the second call
    EXPECT_FALSE(ads.CanShowOpenNativeAd());
    world.Step(2);  // 0.117 s after it
    EXPECT_TRUE(ads.CanShowOpenNativeAd());
    // The adverts manager is a singleton, so the flag is put back for later tests.
    ads.SetCanShowOpenNativeAd(false);
}

TEST_F(UIRootTest, OnlyTheFrameInWhichTheFirstTouchBeganCountsAsAClick) {
    engine::Input::Install(world.Engine());
    ASSERT_NE(MakeRoot(), nullptr);
    world.Step();
    struct Case {
        engine::TouchAction action;
        bool clicks;
    };
    // All three rows use finger 1 in this order, so together they form one touch that begins,
    // moves and ends.
    for (const Case c : {Case{engine::TouchAction::Down, true}, Case{engine::TouchAction::Move, false},
                         Case{engine::TouchAction::Up, false}}) {
        // The clock must move on before each row; otherwise a newly stored click time could equal
        // the old one and look like no click.
        world.Step(30);  // half a second on the clock
        const engine::DateTime before = data::GameState::LastClickAppTime();
        engine::Input::InjectTouch(1, c.action, {100.0f + (c.action == engine::TouchAction::Move ? 50.0f : 0.0f), 200.0f});
        world.Step();
        EXPECT_EQ(data::GameState::LastClickAppTime() != before, c.clicks) << static_cast<int>(c.action);
    }
}

TEST_F(UIRootTest, TheDirectSearchOpensTheSongSearchWindow) {
    // The fixture does not write this window's template, so it has to be there before the search
    // opens.
    world.WriteResource("Prefabs/UI/SearchWnd.json", R"({"name": "SearchWnd", "transform": {"type": "RectTransform"}})");
    UIRoot* root = MakeRoot();
    ASSERT_NE(root, nullptr);
    root->OpenDIYSearchWndDirect("ignored");
    ASSERT_TRUE(diy::SearchWnd::Exist());
    EXPECT_TRUE(diy::SearchWnd::Instance().Visible());
    EXPECT_EQ(WindowRegistry::ActiveWindow(), &diy::SearchWnd::Instance());
    // Asked again while open: the same window object, shown.
    engine::GameObject* first = diy::SearchWnd::Instance().WndObject();
    // The second call passes an empty text, and the window object must still be the one already
    // open.
    root->OpenDIYSearchWndDirect("");
    EXPECT_EQ(diy::SearchWnd::Instance().WndObject(), first);
}

}  // namespace
}  // namespace ui
