// The window base's own rules: the style flags placing the bar, menu and return button; the
// order of Deactive and Active; a cancelled close; the first show once per class across runs;
// the typed CloseAll and GetWindow; the culling mask; FadeShow; Control; the drawing order;
// the singleton read that makes nothing.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/platform/Platform.h"
#include "engine/scene3d/Camera.h"
#include "engine/ui/Canvas.h"
#include "src/core/GameTuning.h"
#include "src/services/CloudServiceStarter.h"
#include "src/ui/WindowBase.h"
#include "src/ui/WindowRegistry.h"
#include "tests/src/core/TestWorld.h"
#include "tests/src/ui/UiTestRoot.h"

namespace ui {
namespace {

std::vector<std::string> calls;

// The concrete class passes itself as T, so T::Tag labels its entries in the shared list and each
// class has a window base, and so a singleton, of its own.
template <typename T>
class LoggedWnd : public WindowBase<T> {
public:
    // Read only in OnCreate, so a test must set it before the Open whose placing it wants to
    // influence.
    int style = 0;
    // While true, each close attempt is cancelled from inside OnClose.
    bool refuseClose = false;

protected:
    // Adds to the options the base already holds instead of replacing them. The sum is a new
    // value, so it has to be assigned back.
    void OnCreate() override { this->mWinStyle = this->mWinStyle + style; }
    // The entry is logged before the base's own work, so the list shows when the hook was reached.
    void OnActive() override {
        calls.push_back(T::Tag + std::string(" active"));
        WindowBase<T>::OnActive();
    }
    void OnDeactive() override { calls.push_back(T::Tag + std::string(" deactive")); }
    void OnClose() override {
        if (refuseClose) this->CancelClose();
    }
};
// Its template is the only one here with children: an inactive Inner holding DeepButton, which the
// Control test searches for.
class OneWnd : public LoggedWnd<OneWnd> {
public:
    static constexpr std::string_view PrefabeName = "Prefabs/UI/OneWnd";
    static constexpr const char* Tag = "one";
};
class TwoWnd : public LoggedWnd<TwoWnd> {
public:
    static constexpr std::string_view PrefabeName = "Prefabs/UI/TwoWnd";
    static constexpr const char* Tag = "two";
};
// A window that plays its clips.
class AnimWnd : public WindowBase<AnimWnd> {
public:
    // The using line below makes the base's PlayAnimation public here, so the test can call it
    // directly.
    static constexpr std::string_view PrefabeName = "Prefabs/UI/AnimWnd";
    using WindowBase<AnimWnd>::PlayAnimation;
};
// A subclass of a window class is a class of its own for the typed look-ups.
class SubTwoWnd : public TwoWnd {};
// A window no test reads through Instance: its singleton is never made behind its back.
class UnreadWnd : public WindowBase<UnreadWnd> {
public:
    [[maybe_unused]] static constexpr std::string_view PrefabeName = "Prefabs/UI/UnreadWnd";
};

// What the drawing order reads of a window, set by hand.
class PlacedWindow : public IWindow {
public:
    // Null stands for a window whose object has not been made, and also makes Visible false.
    engine::GameObject* object = nullptr;
    // Plays the part of the layer object; its Canvas component supplies the sorting order being
    // compared.
    engine::GameObject* canvas = nullptr;
    // The ui:: prefix is needed because the member function CanvasLayer hides the enum's plain
    // name inside this class.
    ui::CanvasLayer layer = ui::CanvasLayer::SubWindow;
    WindowOptions style;

    engine::GameObject* WndObject() const override { return object; }
    std::string PrefabName() const override { return "Placed"; }
    bool Visible() const override { return object != nullptr; }
    bool CanBeActiveWindow() const override { return true; }
    WindowOptions& WinStyle() override { return style; }
    ui::CanvasLayer CanvasLayer() const override { return layer; }
    engine::GameObject* OwnCanvas() const override { return canvas; }
    void Open() override {}
    void Close() override {}
    void Show() override {}
    void Hide() override {}
};

// Gives each test a fresh world, an empty call list and a root with its common elements. Templates
// are written before anything that reads them is built.
class WindowBaseTest : public ::testing::Test {
protected:
    WindowBaseTest() {
        calls.clear();
        testing::WriteRootTemplates(world);
        world.WriteResource("Prefabs/UI/OneWnd.json",
                            R"({"name": "OneWnd", "transform": {"type": "RectTransform"},
                                "children": [{"name": "Inner", "active": false, "children": [{"name": "DeepButton"}]}]})");
        world.WriteResource("Prefabs/UI/TwoWnd.json", testing::WindowTemplate("TwoWnd"));
        world.WriteResource("Prefabs/UI/AnimWnd.json", testing::WindowTemplate("AnimWnd"));
        root = testing::MakeRoot();
        // A missing root is only stepped over here, since a fatal assertion cannot be used in a
        // constructor; the tests assert on root themselves.
        if (root != nullptr) root->CreateCommonComponent();
    }
    // The destructor body runs before the members are destroyed, so the windows close while the
    // world still exists.
    ~WindowBaseTest() override { WindowRegistry::CloseAll(); }
    // Flushes first so that pending events are in the file, then takes the first name from each
    // line. Lines without one are skipped, and a file that cannot be opened gives an empty list.
    std::vector<std::string> Events() const {
        engine::Platform::FlushEvents();
        std::ifstream in(world.Root() / "persistent/platform/events.jsonl");
        std::vector<std::string> names;
        for (std::string line; std::getline(in, line);) {
            const auto at = line.find(R"("name":")");
            if (at == std::string::npos) continue;
            // The searched text is 8 characters long, so this is where the value starts. In
            // {"name":"wnd_OneWnd"} the match is at 1, the value starts at 9 and the closing quote
            // is at 19, giving the 10 characters wnd_OneWnd.
            const auto from = at + 8;
            names.push_back(line.substr(from, line.find('"', from) - from));
        }
        return names;
    }
    core::testing::TestWorld world;
    UIRoot* root = nullptr;
};

TEST_F(WindowBaseTest, StyleFlagsPlaceTheCommonElements) {
    ASSERT_NE(root, nullptr);
    // The two "before" values are forced on the bar and menu ahead of Open; the last three are
    // what must be active afterwards.
    struct Case {
        int style;
        bool barBefore, menuBefore;
        bool bar, menu, back;
    };
    using O = WindowOptions;
    // Without KeepOriginal the earlier state does not matter: style 0 hides a bar and menu that
    // were both on. With it, a flag can still switch its own element on, as in the last row, where
    // the bar goes from off to on and the menu stays on.
    const Case cases[] = {
        {0, true, true, false, false, false},
        {O::ShowResources, false, true, true, false, false},
        {O::MainMenu | O::Return, true, false, false, true, true},
        // KeepOriginal alone keeps both as they were.
        {O::KeepOriginal, true, true, true, true, false},
        {O::KeepOriginal, false, false, false, false, false},
        {O::KeepOriginal | O::ShowResources, false, true, true, true, false},
    };
    for (const Case& c : cases) {
        root->ResourceBar().SetActive(c.barBefore);
        root->MainMenu().SetActive(c.menuBefore);
        OneWnd& w = OneWnd::Instance();
        w.style = c.style;
        w.Open();
        EXPECT_EQ(root->ResourceBar().SelfObject()->ActiveSelf(), c.bar) << c.style;
        EXPECT_EQ(root->MainMenu().SelfObject()->ActiveSelf(), c.menu) << c.style;
        EXPECT_EQ(root->CommonReturn().SelfObject()->ActiveSelf(), c.back) << c.style;
        if (c.style & (O::MainMenu | O::Return)) {
            // Both sit on the Common layer's safe area, just above the window's sibling index.
            const int above = w.WndObject()->GetTransform().GetSiblingIndex() + 1;
            EXPECT_EQ(root->MainMenu().SelfObject()->GetTransform().Parent(), root->SafeLayer(CanvasLayer::Common));
            EXPECT_EQ(root->MainMenu().SelfObject()->GetTransform().GetSiblingIndex(), above);
        }
        // Compared with ==, so both plain KeepOriginal rows are checked and the row that adds
        // ShowResources is left out.
        if (c.style == O::KeepOriginal) {
            // The Common layer is ordered just above the window's own layer (SubWindow, 10).
            EXPECT_EQ(root->AllUICanvas().at(CanvasLayer::Common)->GetComponent<engine::ui::Canvas>()->SortingOrder(), 11);
        }
        w.Close();
        // A frame passes after each close, so the next case does not open the same class in the
        // frame that closed it.
        world.Step();
    }
}

TEST_F(WindowBaseTest, DeactiveRunsBeforeActiveOnEveryChange) {
    ASSERT_NE(root, nullptr);
    // Each expected list holds only what its own action logs, because the list is cleared before
    // every step.
    struct Step {
        std::function<void()> action;
        std::vector<std::string> calls;
    };
    // The steps depend on each other and must keep their order. Hiding Two hands activity back to
    // One; hiding it a second time changes nothing and logs nothing; closing One, the last window,
    // logs a deactivation with no activation after it.
    const std::vector<Step> steps = {
        {[] { OneWnd::Instance().Open(); }, {"one active"}},
        {[] { TwoWnd::Instance().Open(); }, {"one deactive", "two active"}},
        {[] { TwoWnd::Instance().Hide(); }, {"two deactive", "one active"}},
        {[] { TwoWnd::Instance().Hide(); }, {}},
        {[] { TwoWnd::Instance().Show(); }, {"one deactive", "two active"}},
        {[] { TwoWnd::Instance().Close(); }, {"two deactive", "one active"}},
        {[] { OneWnd::Instance().Close(); }, {"one deactive"}},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        calls.clear();
        steps[i].action();
        EXPECT_EQ(calls, steps[i].calls) << "step " << i;
    }
}

TEST_F(WindowBaseTest, ACancelledCloseLeavesTheWindowOpenAndActive) {
    ASSERT_NE(root, nullptr);
    OneWnd& w = OneWnd::Instance();
    w.refuseClose = true;
    w.Open();
    w.Close();
    // A frame is allowed to pass before looking, so a teardown put off to the end of the frame
    // would be noticed too.
    world.Step();
    EXPECT_TRUE(OneWnd::Exist());
    EXPECT_EQ(WindowRegistry::ActiveWindow(), &w);
    // The refusal is not remembered: once the flag is down, the same call on the same window goes
    // through.
    w.refuseClose = false;
    w.Close();
    EXPECT_EQ(WindowRegistry::ActiveWindow(), nullptr);
}

TEST_F(WindowBaseTest, FirstShowIsReportedOncePerClassAcrossRuns) {
    ASSERT_NE(root, nullptr);
    // Event analytics hears the window events once the cloud services are ready.
    services::CloudServiceStarter::Obtain().cloudStatus = services::CloudServiceStatus::READY;
    OneWnd::Instance().Open();
    // Open itself uses up the first show, so the answer is already 0 while the window is still on
    // its first opening.
    EXPECT_EQ(OneWnd::Instance().IsFirstShow(), 0);
    OneWnd::Instance().Close();
    OneWnd::Instance().Open();
    // Saving, closing and reopening the same database stands in for a restart: the answers below
    // must come from the file. One was opened and gives 0, Two never was and gives 1.
    engine::Prefs::Save();
    // A later run reads the saved flag.
    engine::Prefs::Close();
    engine::Prefs::Open(world.Root() / "persistent/prefs.sqlite");
    EXPECT_EQ(OneWnd::Instance().IsFirstShow(), 0);
    EXPECT_EQ(TwoWnd::Instance().IsFirstShow(), 1);
    const std::vector<std::string> events = Events();
    // The count compares whole names, so wnd_OneWnd_first_show is not counted among the plain
    // wnd_OneWnd events below. Two opens therefore give one first show and two opens.
    EXPECT_EQ(std::count(events.begin(), events.end(), "wnd_OneWnd_first_show"), 1) << ::testing::PrintToString(events);
    // Each open reports the window-open event.
    EXPECT_EQ(std::count(events.begin(), events.end(), "wnd_OneWnd"), 2);
}

TEST_F(WindowBaseTest, TypedCloseAllAndGetWindowMatchTheExactClass) {
    ASSERT_NE(root, nullptr);
    OneWnd::Instance().Open();
    TwoWnd::Instance().Open();
    // The open object is exactly a TwoWnd, so asking for the derived SubTwoWnd finds nothing.
    EXPECT_EQ(GetWindow<TwoWnd>(), &TwoWnd::Instance());
    EXPECT_EQ(GetWindow<SubTwoWnd>(), nullptr);
    calls.clear();
    // The type argument names the class to keep, not the one to close. Two goes, and One becomes
    // active again as the last logged call.
    CloseAll<OneWnd>();
    EXPECT_FALSE(TwoWnd::Exist());
    EXPECT_EQ(WindowRegistry::AllWindows(), std::vector<IWindow*>{&OneWnd::Instance()});
    EXPECT_EQ(calls.back(), "one active");
    // No open window is exactly a SubTwoWnd, so nothing is kept and One is closed as well.
    CloseAll<SubTwoWnd>();
    EXPECT_TRUE(WindowRegistry::AllWindows().empty());
    EXPECT_EQ(WindowRegistry::ActiveWindow(), nullptr);
}

TEST_F(WindowBaseTest, CullingMaskIsTheInterfaceLayersBitAndRestoredOnClose) {
    ASSERT_NE(root, nullptr);
    engine::GameObject* cameraObject = engine::GameObject::Create(std::string(core::str::kUICameraName));
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    // Two bits are set, so the mask cannot already equal the single layer bit expected below, and
    // both the change and the restore show up.
    camera->SetCullingMask(engine::LayerMask(0x3u));
    OneWnd& w = OneWnd::Instance();
    w.style = WindowOptions::CullingMask;
    w.Open();
    EXPECT_EQ(camera->CullingMask().value, 1u << engine::LayerMask::NameToLayer("UI"));
    w.Close();
    EXPECT_EQ(camera->CullingMask().value, 0x3u);
}

TEST_F(WindowBaseTest, FadeShowAndControl) {
    ASSERT_NE(root, nullptr);
    OneWnd& w = OneWnd::Instance();
    w.Open();
    w.FadeShow();
    auto* group = w.WndObject()->GetComponent<engine::ui::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    // The fade is still under way after 30 steps and complete after 30 + 31 = 61.
    world.Step(30);
    EXPECT_GT(group->Alpha(), 0.0f);
    EXPECT_LT(group->Alpha(), 1.0f);
    world.Step(31);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    // Names match ignoring case; inactive objects only when asked.
    EXPECT_NE(w.Control("deepbutton"), nullptr);
    // The template switches off Inner, not DeepButton itself; an inactive parent is enough to
    // leave the button out.
    EXPECT_EQ(w.Control("DeepButton", false), nullptr);
    // Searching from Inner must reach the same object as searching the whole window.
    EXPECT_EQ(w.Control("DeepButton", w.Control("inner")), w.Control("DeepButton"));
    EXPECT_EQ(w.Control("missing"), nullptr);
    w.Close();
    // Without a window object only the form that names IncludeInactive logs.
    engine::LogCapture log;
    EXPECT_EQ(w.Control("DeepButton"), nullptr);
    EXPECT_EQ(w.Control("DeepButton", w.WndObject()), nullptr);
    EXPECT_EQ(log.Count(engine::LogChannel::Error), 0);
    // Only this call adds an error, taking the count from 0 to 1, and the message carries the
    // template path so the window can be identified.
    EXPECT_EQ(w.Control("DeepButton", true), nullptr);
    EXPECT_EQ(log.Count(engine::LogChannel::Error), 1);
    EXPECT_TRUE(log.Contains(engine::LogChannel::Error, "Prefabs/UI/OneWnd"));
}

TEST_F(WindowBaseTest, SingletonReadsThatMakeNothing) {
    ASSERT_NE(root, nullptr);
    // Never read: no object, and asking makes none.
    EXPECT_EQ(UnreadWnd::InstanceNoWndObj(), nullptr);
    // Asking about visibility must not create the singleton either, which the repeated read below
    // confirms.
    EXPECT_FALSE(UnreadWnd::IsVisible());
    EXPECT_EQ(UnreadWnd::InstanceNoWndObj(), nullptr);
    // Made before its object: kept as it is, not replaced, still not visible.
    OneWnd& made = OneWnd::EnsureInstance();
    EXPECT_EQ(&OneWnd::EnsureInstance(), &made);
    EXPECT_EQ(OneWnd::InstanceNoWndObj(), &made);
    EXPECT_FALSE(OneWnd::IsVisible());
    made.Open();
    EXPECT_TRUE(OneWnd::IsVisible());
    // Hiding and closing differ: a hidden window is not visible but still exists, and Show brings
    // the same one back.
    made.Hide();
    EXPECT_FALSE(OneWnd::IsVisible());
    EXPECT_TRUE(OneWnd::Exist());
    made.Show();
    EXPECT_TRUE(OneWnd::IsVisible());
    made.Close();
    EXPECT_FALSE(OneWnd::IsVisible());
    EXPECT_EQ(OneWnd::InstanceNoWndObj(), &made);  // the closed object lingers, not dropped
}

TEST_F(WindowBaseTest, CompareToOrdersByLayerThenSortingOrderThenSibling) {
    // Two layer objects (sorting orders 3 and 5) and one parent holding two window objects.
    auto canvasWith = [](const char* name, int order) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->AddComponent<engine::ui::Canvas>()->SetSortingOrder(order);
        return go;
    };
    engine::GameObject* low = canvasWith("low", 3);
    engine::GameObject* high = canvasWith("high", 5);
    engine::GameObject* parent = engine::GameObject::Create("parent");
    engine::GameObject* first = engine::GameObject::Create("first");
    engine::GameObject* second = engine::GameObject::Create("second");
    // Children are numbered in the order they are attached, so first comes before second in the
    // sibling comparisons.
    first->GetTransform().SetParent(&parent->GetTransform());
    second->GetTransform().SetParent(&parent->GetTransform());
    using L = ui::CanvasLayer;
    // The expected value is compared exactly, so CompareTo has to return -1, 0 or 1 and not just
    // the right sign.
    struct Case {
        const char* name;
        engine::GameObject *object, *canvas;
        L layer;
        engine::GameObject *otherObject, *otherCanvas;
        L otherLayer;
        int expected;
    };
    // The rows follow the order of the rules: missing objects, layer, sorting order, sibling. In
    // the fourth row self has sorting order 5 against 3 and is the later sibling, yet gets -1
    // because SubWindow lies below Popup. Two incomplete windows give 1 whichever is asked, so
    // that result says nothing about their order.
    const Case cases[] = {
        {"other without object", first, low, L::Popup, nullptr, low, L::Popup, 1},
        {"other without layer object", first, low, L::Popup, second, nullptr, L::Popup, 1},
        {"both incomplete", nullptr, nullptr, L::Popup, nullptr, nullptr, L::Popup, 1},
        {"lower layer wins over sorting and sibling", second, high, L::SubWindow, first, low, L::Popup, -1},
        {"higher layer", first, low, L::Guide, second, high, L::Main, 1},
        {"same layer, higher sorting order", first, high, L::Popup, second, low, L::Popup, 1},
        {"same layer, lower sorting order", second, low, L::Popup, first, high, L::Popup, -1},
        {"same sorting, earlier sibling", first, low, L::Popup, second, low, L::Popup, -1},
        {"same sorting, later sibling", second, low, L::Popup, first, low, L::Popup, 1},
        {"the same object", first, low, L::Popup, first, low, L::Popup, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlacedWindow self, other;
        self.object = c.object;
        self.canvas = c.canvas;
        self.layer = c.layer;
        other.object = c.otherObject;
        other.canvas = c.otherCanvas;
        other.layer = c.otherLayer;
        EXPECT_EQ(self.CompareTo(other), c.expected);
    }
    // The table above needs no root; the real windows opened from here on do.
    ASSERT_NE(root, nullptr);
    // Real windows on one layer: the later opened is drawn above.
    OneWnd::Instance().Open();
    TwoWnd::Instance().Open();
    EXPECT_LT(OneWnd::Instance().CompareTo(TwoWnd::Instance()), 0);
    OneWnd::Instance().Open();  // raised again
    EXPECT_GT(OneWnd::Instance().CompareTo(TwoWnd::Instance()), 0);
    EXPECT_EQ(WindowRegistry::ActiveWindow(), &OneWnd::Instance());
}

TEST_F(WindowBaseTest, PlayAnimationPlaysTheNamedOrTheDefaultClip) {
    ASSERT_NE(root, nullptr);
    AnimWnd& w = AnimWnd::Instance();
    w.PlayAnimation();  // no window object: nothing
    w.Open();
    w.PlayAnimation("intro");  // no clip animation on it: nothing
    auto* animation = w.WndObject()->AddComponent<engine::Animation>();
    // Keeps the component from starting a clip by itself, so whatever plays was started by
    // PlayAnimation.
    animation->playAutomatically = false;
    for (const char* name : {"intro", "outro"}) {
        auto clip = engine::AnimationClip::Create(name);
        clip->SetLength(1.0f);
        animation->AddClip(clip, name);
        // Only the first clip, intro, becomes the default, which is what the empty name in the
        // table must play.
        if (animation->clip == nullptr) animation->clip = clip;
    }
    struct Case {
        const char* asked;
        const char* playing;
    };
    for (const Case& c : {Case{"outro", "outro"}, Case{"", "intro"}, Case{"intro", "intro"}}) {
        SCOPED_TRACE(c.asked);
        w.PlayAnimation(c.asked);
        EXPECT_TRUE(animation->IsPlaying(c.playing));
        // Also checks that the other clip is silent, so playing both would fail.
        EXPECT_FALSE(animation->IsPlaying(std::string(c.playing) == "intro" ? "outro" : "intro"));
        // Stops the clip so the next case cannot pass on one left running.
        animation->Stop();
    }
    w.Close();
}

}  // namespace
}  // namespace ui
