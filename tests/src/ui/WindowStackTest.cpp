// Windows over the interface root with the shared backgrounds: after each open, show, hide and
// close, which window is active, where the dimmed background lies, which windows take touches
// and whether the blur shows; the tip never takes the active role.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "src/ui/BackgroundBlurWnd.h"
#include "src/ui/BackgroundExtWnd.h"
#include "src/ui/StaticBluredScreen.h"
#include "src/ui/WindowBase.h"
#include "src/ui/WindowRegistry.h"
#include "tests/src/core/TestWorld.h"
#include "tests/src/ui/UiTestRoot.h"

namespace ui {
namespace {

// Common shape of the test windows: T keeps each leaf class its own WindowBase, and the other
// arguments fix the style, the layer and whether the window may become active. The leaf classes
// then differ in nothing but these and their prefab path.
template <typename T, int Style, ui::CanvasLayer Layer, bool CanBeActive = true>
class StyledWnd : public WindowBase<T> {
public:
    // Lives in the logic object, so a test can change the answer for a window that is already
    // open.
    bool closeOnTap = false;
    ui::CanvasLayer CanvasLayer() const override { return Layer; }
    bool CanBeActiveWindow() const override { return CanBeActive; }
    bool CloseByClickBackground() const override { return closeOnTap; }

protected:
    // The this-> is required: mWinStyle belongs to a base that depends on T, and the bare name
    // would not be found. A Style of 0 leaves the inherited style as it was.
    void OnCreate() override { this->mWinStyle = this->mWinStyle + Style; }
};
// Shares the SubWindow layer with DimB, so the single dimmed background has to move between two
// siblings.
class DimA : public StyledWnd<DimA, WindowOptions::Background, CanvasLayer::SubWindow> {
public:
    static constexpr std::string_view PrefabeName = "Prefabs/UI/DimA";
};
class DimB : public StyledWnd<DimB, WindowOptions::Background, CanvasLayer::SubWindow> {
public:
    static constexpr std::string_view PrefabeName = "Prefabs/UI/DimB";
};
class BlurW : public StyledWnd<BlurW, WindowOptions::BackgroundBlur, CanvasLayer::Popup> {
public:
    static constexpr std::string_view PrefabeName = "Prefabs/UI/BlurW";
};
class PlainW : public StyledWnd<PlainW, 0, CanvasLayer::Popup> {
public:
    static constexpr std::string_view PrefabeName = "Prefabs/UI/PlainW";
};
// Sits on the same layer as PlainW and differs from it by its style alone: opened over BlurW it
// leaves the blur on, while PlainW turns it off.
class IgnoreW : public StyledWnd<IgnoreW, WindowOptions::IgnoreBlur, CanvasLayer::Popup> {
public:
    static constexpr std::string_view PrefabeName = "Prefabs/UI/IgnoreW";
};
// The false argument keeps it out of the active role, even though its MessageBox layer is not the
// one the other windows use.
class TipW : public StyledWnd<TipW, 0, CanvasLayer::MessageBox, false> {
public:
    static constexpr std::string_view PrefabeName = "Prefabs/UI/TipW";
};

class WindowStackTest : public ::testing::Test {
protected:
    // The templates have to be in the test world before a window opens. Each name in the loop must
    // equal the tail of a PrefabeName: "DimA" gives "Prefabs/UI/DimA.json" for the path
    // "Prefabs/UI/DimA".
    WindowStackTest() {
        testing::WriteRootTemplates(world);
        for (const char* n : {"DimA", "DimB", "BlurW", "PlainW", "IgnoreW", "TipW"}) {
            world.WriteResource(std::string("Prefabs/UI/") + n + ".json", testing::WindowTemplate(n));
        }
        root = testing::MakeRoot();
    }
    // The registry is static and would carry open windows into the next test. A destructor body
    // runs before the members are destroyed, so the windows close while world still exists.
    ~WindowStackTest() override { WindowRegistry::CloseAll(); }

    // Cuts the 11 characters of "Prefabs/UI/" off the object's name, which works because an opened
    // window is named after its full prefab path. A shorter name would make substr throw.
    static std::string Active() {
        IWindow* w = WindowRegistry::ActiveWindow();
        return w != nullptr ? w->WndObject()->Name().substr(std::string("Prefabs/UI/").size()) : "none";
    }
    // The window object directly above the dimmed background, or "off" when it is hidden.
    static std::string DimUnder() {
        engine::GameObject* bg = BackgroundExtWnd::ExtBackground();
        if (bg == nullptr || !bg->ActiveSelf()) return "off";
        engine::Transform* parent = bg->GetTransform().Parent();
        // Of two siblings the later one is drawn on top, so the next index is the window resting
        // on the background. With the background at 0 and one window at 1, above is 1 and
        // ChildCount 2, which gives that window; with nothing after it the answer is "top".
        const int above = bg->GetTransform().GetSiblingIndex() + 1;
        if (parent == nullptr || above >= parent->ChildCount()) return "top";
        return parent->GetChild(above)->GetGameObject().Name().substr(std::string("Prefabs/UI/").size());
    }
    template <typename W>
    static bool TakesTouches() {
        // Must come before Instance(), which would make a fresh logic object for a closed window.
        // A closed or hidden window, a missing raycaster and a disabled one all read as false.
        if (!W::IsVisible()) return false;
        auto* caster = W::Instance().WndObject()->template GetComponent<engine::ui::GraphicRaycaster>();
        return caster != nullptr && caster->Enabled();
    }

    core::testing::TestWorld world;
    UIRoot* root = nullptr;
};

TEST_F(WindowStackTest, ActiveWindowDimPlaceTouchesAndBlurAfterEachStep) {
    ASSERT_NE(root, nullptr);
    // One row of the table: an action and the state expected right after it. The fields after the
    // action are the active window, the window over the background, touches on A, touches on B,
    // and the blur.
    struct Step {
        const char* what;
        std::function<void()> action;
        std::string active, dimUnder;
        bool aTouches, bTouches, blur;
    };
    // The rows build on each other: each starts from the windows the row before left open, so
    // moving or removing one changes what the later ones should expect. B keeps its touches under
    // the popups; it is another window with a background that takes them from A.
    const std::vector<Step> steps = {
        {"open A", [] { DimA::Instance().Open(); }, "DimA", "DimA", true, false, false},
        {"open B over A", [] { DimB::Instance().Open(); }, "DimB", "DimB", false, true, false},
        {"hide B", [] { DimB::Instance().Hide(); }, "DimA", "DimA", true, false, false},
        {"show B", [] { DimB::Instance().Show(); }, "DimB", "DimB", false, true, false},
        {"a tip is never active", [] { TipW::Instance().Open(); }, "DimB", "DimB", false, true, false},
        {"blur window", [] { BlurW::Instance().Open(); }, "BlurW", "DimB", false, true, true},
        {"ignoring window keeps the blur", [] { IgnoreW::Instance().Open(); }, "IgnoreW", "DimB", false, true, true},
        {"plain window hides it", [] { PlainW::Instance().Open(); }, "PlainW", "DimB", false, true, false},
        {"close the popups", [] {
             // Closed from the last opened to the first; the row checks just the end state, where
             // B is active again and the blur is off.
             PlainW::Instance().Close();
             IgnoreW::Instance().Close();
             BlurW::Instance().Close();
         }, "DimB", "DimB", false, true, false},
        {"close B: A takes touches again", [] { DimB::Instance().Close(); }, "DimA", "DimA", true, false, false},
        {"hide A", [] { DimA::Instance().Hide(); }, "none", "off", false, false, false},
    };
    for (const Step& s : steps) {
        s.action();
        EXPECT_EQ(Active(), s.active) << s.what;
        EXPECT_EQ(DimUnder(), s.dimUnder) << s.what;
        EXPECT_EQ(TakesTouches<DimA>(), s.aTouches) << s.what;
        EXPECT_EQ(TakesTouches<DimB>(), s.bTouches) << s.what;
        EXPECT_EQ(BackgroundBlurWnd::Visible(), s.blur) << s.what;
        // The frame runs after the checks, so the expected values must already hold when the call
        // returns.
        world.Step();
    }
}

TEST_F(WindowStackTest, DimPlacementEdges) {
    ASSERT_NE(root, nullptr);
    DimA& a = DimA::Instance();
    a.Open();
    // The only child of its layer: the background takes index 0 and the window 1.
    EXPECT_EQ(BackgroundExtWnd::ExtBackground()->GetTransform().GetSiblingIndex(), 0);
    EXPECT_EQ(a.WndObject()->GetTransform().GetSiblingIndex(), 1);
    auto* bgRect = dynamic_cast<engine::ui::RectTransform*>(&BackgroundExtWnd::ExtBackground()->GetTransform());
    auto* wndRect = dynamic_cast<engine::ui::RectTransform*>(&a.WndObject()->GetTransform());
    // The background takes over the window's anchored position and lies 2 further along z: a
    // window at z 0 puts it at z 2.
    EXPECT_EQ(bgRect->AnchoredPosition3D(), wndRect->AnchoredPosition3D() + engine::Vector3(0, 0, 2));
    // A depth past the list ignores every window.
    BackgroundExtWnd::Locate(5);
    EXPECT_EQ(DimUnder(), "off");
    BackgroundExtWnd::Locate();
    EXPECT_EQ(DimUnder(), "DimA");
    // With a single window open there is nothing before the reference window, hence null; once B
    // opens over A, A is the previous one.
    EXPECT_EQ(BackgroundExtWnd::GetPrevRefWindow(), nullptr);
    DimB::Instance().Open();
    EXPECT_EQ(BackgroundExtWnd::GetPrevRefWindow(), &a);

    // A tap closes the reference window only when it allows it.
    engine::ui::PointerEventData tap(nullptr);
    // The first tap finds closeOnTap still false and leaves B open. The same event then closes B
    // after the flag is set, and the background goes back under A.
    BackgroundExtWnd::OnClick(tap);
    EXPECT_TRUE(DimB::Exist());
    DimB::Instance().closeOnTap = true;
    BackgroundExtWnd::OnClick(tap);
    EXPECT_FALSE(DimB::Exist());
    EXPECT_EQ(DimUnder(), "DimA");

    // An instant PlayVisiable is a plain hide or show; a timed one fades (scaled seconds).
    BackgroundExtWnd::PlayVisiable(false, 0.0f, 0.0f);
    EXPECT_EQ(DimUnder(), "off");
    BackgroundExtWnd::PlayVisiable(true, 0.5f, 0.0f);
    // Read before a frame has passed: a fade-in starts fully transparent at once. The 31 frames
    // that follow outlast the half second, at a sixtieth of a second each about 0.517.
    EXPECT_FLOAT_EQ(BackgroundExtWnd::CanvasGroup()->Alpha(), 0.0f);
    world.Step(31);
    EXPECT_FLOAT_EQ(BackgroundExtWnd::CanvasGroup()->Alpha(), 1.0f);
    BackgroundExtWnd::PlayVisiable(false, 0.5f, 0.0f);
    world.Step(31);
    // DimUnder looks at ActiveSelf and not at the alpha, so "off" shows that the fade-out ends by
    // deactivating the object.
    EXPECT_EQ(DimUnder(), "off");
}

TEST_F(WindowStackTest, BlurFollowsItsCameraAndShowsTheStillAtFrameEnd) {
    ASSERT_NE(root, nullptr);
    engine::GameObject* cameraObject = engine::GameObject::Create("OtherCamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    // Naming a camera puts the blur on the MessageBox layer, as its first child and turned to face
    // the other way; the null camera further down gives the other placement.
    BackgroundBlurWnd::Locate(true, camera);
    engine::GameObject* blur = BackgroundBlurWnd::BackgroundBlur();
    ASSERT_NE(blur, nullptr);
    EXPECT_EQ(blur->GetTransform().Parent(), root->RootLayer(CanvasLayer::MessageBox));
    EXPECT_FLOAT_EQ(blur->GetTransform().LocalPosition().z, -100.0f);
    // Half a turn about the horizontal axis: the quaternion (w 0, x ±1).
    EXPECT_NEAR(std::abs(blur->GetTransform().LocalRotation().x), 1.0f, 1e-5f);
    EXPECT_EQ(blur->GetTransform().GetSiblingIndex(), 0);
    StaticBluredScreen* picture = BackgroundBlurWnd::Picture();
    ASSERT_NE(picture, nullptr);
    // The still is taken through a command buffer on the camera. Until the frame has run, the
    // buffer is attached and the picture has no texture; afterwards the buffer is gone and the
    // texture is set.
    EXPECT_EQ(camera->GetCommandBuffers(StaticBluredScreen::kCaptureEvent).size(), 1u);
    EXPECT_EQ(picture->GetTexture(), nullptr);
    world.Step();
    EXPECT_TRUE(camera->GetCommandBuffers(StaticBluredScreen::kCaptureEvent).empty());
    EXPECT_EQ(picture->GetTexture(), picture->capturedTexture());
    // Without this check the comparison above would also pass with two null textures.
    EXPECT_NE(picture->GetTexture(), nullptr);

    // Hiding clears the picture; no camera means the level's, which lies under the Main layer.
    BackgroundBlurWnd::Locate(false, nullptr);
    EXPECT_FALSE(BackgroundBlurWnd::Visible());
    EXPECT_EQ(picture->GetTexture(), nullptr);
    EXPECT_EQ(blur->GetTransform().Parent(), root->RootLayer(CanvasLayer::Main));
    // A w of 1 is no rotation, so the half turn from the first placement has been undone on the
    // same object.
    EXPECT_NEAR(blur->GetTransform().LocalRotation().w, 1.0f, 1e-5f);
}

}  // namespace
}  // namespace ui
