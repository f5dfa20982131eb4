/*
 * Checks what opening, hiding, closing and fading do to a window, and how a menu element fades
 * with and without an object. Each window class reaches its current logic object through
 * Instance(), while WindowRegistry tells which window is active. The fixture writes the templates
 * before a window opens, and fades advance as the test steps the world.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/ui/Canvas.h"
#include "src/data/GameState.h"
#include "src/ui/UIMainMenu.h"
#include "src/ui/UIRoot.h"
#include "src/ui/WindowBase.h"
#include "src/ui/WindowRegistry.h"
#include "tests/src/core/TestWorld.h"

namespace ui {
namespace {

class FirstWnd : public WindowBase<FirstWnd> {
public:
    static constexpr std::string_view PrefabeName = "Prefabs/UI/FirstWnd";
    // Counts OnCreate calls on this logic object. It reads 1 after Open and 0 on the object made
    // after a close, which tells the two apart.
    int created = 0;

protected:
    void OnCreate() override { ++created; }
};

class SecondWnd : public WindowBase<SecondWnd> {
public:
    static constexpr std::string_view PrefabeName = "Prefabs/UI/SecondWnd";
};

class WindowTest : public ::testing::Test {
protected:
    WindowTest() {
        // The name inside the template does not survive opening: the object is named after its
        // prefab path.
        world.WriteResource("Prefabs/UI/FirstWnd.json", R"({"name": "First"})");
        world.WriteResource("Prefabs/UI/SecondWnd.json", R"({"name": "Second"})");
    }
    core::testing::TestWorld world;
};

TEST_F(WindowTest, OpenCloseAndTheActiveWindow) {
    EXPECT_FALSE(FirstWnd::Exist());
    FirstWnd& first = FirstWnd::Instance();
    first.Open();
    ASSERT_TRUE(FirstWnd::Exist());
    EXPECT_EQ(first.created, 1);
    EXPECT_EQ(first.WndObject()->Name(), "Prefabs/UI/FirstWnd");
    EXPECT_EQ(first.WndObject()->GetTransform().Parent(), &UIRoot::Instance()->GetTransform());
    EXPECT_EQ(WindowRegistry::ActiveWindow(), &first);

    SecondWnd::Instance().Open();
    EXPECT_EQ(WindowRegistry::ActiveWindow()->PrefabName(), "Prefabs/UI/SecondWnd");
    SecondWnd::Instance().WndObject()->SetActive(false);  // hidden: not the active one
    EXPECT_EQ(WindowRegistry::ActiveWindow(), &first);

    first.Close();
    EXPECT_FALSE(FirstWnd::Exist());
    // The second window still exists here but is hidden, so it does not take over the active role.
    EXPECT_EQ(WindowRegistry::ActiveWindow(), nullptr);
    world.Step();
    // A fresh logic object after the close.
    EXPECT_EQ(FirstWnd::Instance().created, 0);
    SecondWnd::Instance().Close();
}

TEST_F(WindowTest, MissingTemplateOpensNothing) {
    world.RemoveResource("Prefabs/UI/SecondWnd.json");
    // Has to exist before Open, or the error would be logged without being captured.
    engine::LogCapture log;
    SecondWnd::Instance().Open();
    EXPECT_FALSE(SecondWnd::Exist());
    EXPECT_TRUE(log.Contains(engine::LogChannel::Error, "SecondWnd"));
}

TEST_F(WindowTest, FadeCloseFadesThenClosesWhenAsked) {
    FirstWnd::Instance().Open();
    bool over = false;
    // The false asks for the fade alone: the callback runs between frame 30 and frame 70, and the
    // window stays open with alpha 0.
    FirstWnd::Instance().FadeClose(false, [&] { over = true; });
    world.Step(30);
    EXPECT_FALSE(over);
    world.Step(40);
    EXPECT_TRUE(over);
    EXPECT_TRUE(FirstWnd::Exist());  // faded, still open
    EXPECT_FLOAT_EQ(FirstWnd::Instance().WndObject()->GetComponent<engine::ui::CanvasGroup>()->Alpha(), 0.0f);

    // Starts from a window that is already transparent and passes an empty callback; the close
    // still follows.
    FirstWnd::Instance().FadeClose(true, {});
    world.Step(70);
    EXPECT_FALSE(FirstWnd::Exist());
}

TEST_F(WindowTest, ElementsFadeOnlyWithAnObject) {
    UIMainMenu menu;
    bool called = false;
    // No object has been given yet, so the callback is dropped, not run at once.
    menu.Fade([&] { called = true; });
    world.Step(80);
    EXPECT_FALSE(called);

    engine::GameObject* object = engine::GameObject::Create("menu");
    engine::GameObject* decoration = engine::GameObject::Create("shade", &object->GetTransform());
    decoration->SetActive(false);
    // The decoration in use is the seasonal one while the season runs.
    decoration->SetName(data::GameState::HalloweenIsEnd() ? "Decoration" : "HalloweenDecoration");
    menu.Construct(object, nullptr, {});
    menu.Fade([&] { called = true; });
    // The decoration is switched on by the Fade call itself, before a frame runs.
    EXPECT_TRUE(decoration->ActiveSelf());
    world.Step(70);
    EXPECT_TRUE(called);
    EXPECT_TRUE(object->ActiveSelf());  // a fade does not hide the element
}

}  // namespace
}  // namespace ui
