// The pointer relay: one listener per object, a click action that replaces the last, press
// order, the enable notice on each showing, and the touch notice once per frame that began one.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "src/ui/EventTriggerListener.h"
#include "tests/src/core/TestWorld.h"

namespace ui {
namespace {

class EventTriggerListenerTest : public ::testing::Test {
protected:
    core::testing::TestWorld world;
    // One event serves all the calls: the handlers here ignore its contents and record only that
    // they ran.
    engine::ui::PointerEventData pointer{nullptr};
};

TEST_F(EventTriggerListenerTest, AControlHasOneListenerAndOneClickAction) {
    engine::GameObject* button = engine::GameObject::Create("Button");
    // The first call adds the listener and later calls find it again. A null object yields null
    // and creates nothing.
    EventTriggerListener* listener = EventTriggerListener::Get(button);
    EXPECT_EQ(EventTriggerListener::Get(button), listener);
    EXPECT_EQ(EventTriggerListener::Get(nullptr), nullptr);
    std::vector<std::string> calls;
    listener->onPointerClick = [&](engine::ui::PointerEventData&) { calls.push_back("first"); };
    // Plain assignment drops the earlier handler, whereas the += used for down and up below adds a
    // subscriber.
    listener->onPointerClick = [&](engine::ui::PointerEventData&) { calls.push_back("second"); };
    listener->OnPointerClick(pointer);
    EXPECT_EQ(calls, std::vector<std::string>{"second"});

    calls.clear();
    listener->onPointerDown += [&](engine::ui::PointerEventData&) { calls.push_back("down"); };
    listener->onPress = [&](bool pressed) { calls.push_back(pressed ? "press" : "release"); };
    listener->onPointerUp += [&](engine::ui::PointerEventData&) { calls.push_back("up"); };
    listener->OnPointerDown(pointer);
    listener->OnPointerUp(pointer);
    // Down was subscribed before press was set, yet press comes first: the order is fixed by the
    // relay, not by registration.
    EXPECT_EQ(calls, (std::vector<std::string>{"press", "down", "release", "up"}));
    listener->OnScroll(pointer);  // nobody subscribed: dropped

    // The removal takes effect at once, so the next Get cannot find the old listener. The local
    // pointer is dead from here on and is not compared, as its address might be reused.
    engine::DestroyImmediate(listener);
    EXPECT_NE(EventTriggerListener::Get(button), nullptr);  // a new one for the object
}

TEST_F(EventTriggerListenerTest, EachShowingRaisesTheEnableNotice) {
    engine::GameObject* panel = engine::GameObject::Create("Panel");
    std::vector<engine::GameObject*> shown;
    // The panel is already active when the action is set, so its first enabling is not recorded.
    // Two hide and show rounds give two entries, and hiding adds none.
    EventTriggerListener::Get(panel)->onEnable = [&](engine::GameObject* go) { shown.push_back(go); };
    panel->SetActive(false);
    panel->SetActive(true);
    panel->SetActive(false);
    panel->SetActive(true);
    EXPECT_EQ(shown, (std::vector<engine::GameObject*>{panel, panel}));
}

TEST_F(EventTriggerListenerTest, TheTouchNoticeComesOncePerFrameThatBeganATouch) {
    // Input has to be attached to this world's engine before touches are injected and stepped.
    engine::Input::Install(world.Engine());
    int touches = 0;
    PointerDownNotifier* notifier = PointerDownNotifier::Instance();
    int self = 0;
    // The handler captures self by reference because its id is known only after Add returns. It
    // must therefore be declared beforehand.
    self = notifier->PointDownEvent.Add([&] {
        ++touches;
        notifier->PointDownEvent.Remove(self);  // leaving during the call stops nobody else
    });
    notifier->PointDownEvent.Add([&] { ++touches; });
    world.Step();  // the notifier starts
    engine::Input::InjectTouch(0, engine::TouchAction::Down, {10, 10});
    engine::Input::InjectTouch(1, engine::TouchAction::Down, {20, 10});
    world.Step();
    // Two fingers in one frame make a single notice, heard by two subscribers: 2, not 4.
    EXPECT_EQ(touches, 2);
    world.Step(3);  // held: no new notice
    EXPECT_EQ(touches, 2);
    engine::Input::InjectTouch(0, engine::TouchAction::Up, {10, 10});
    engine::Input::InjectTouch(1, engine::TouchAction::Up, {20, 10});
    // The lifting gets its own frame, so that the next press counts as a new touch.
    world.Step();
    engine::Input::InjectTouch(0, engine::TouchAction::Down, {10, 10});
    world.Step();
    // Only the second subscriber is left, so the new touch adds one: 2 + 1 = 3.
    EXPECT_EQ(touches, 3);
    // Input state is static, and the finger still held down here would otherwise reach the next
    // test.
    engine::Input::Reset();
}

}  // namespace
}  // namespace ui
