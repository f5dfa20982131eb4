/*
 * Feeds touch, mouse and key events into the static Input state and checks what a game would read
 * on each frame. Injected events queue up until Frame steps the engine, so the tests follow the
 * pattern inject, step, query. Phases and edges such as Began or key-down last one frame, which
 * makes the number of Frame calls between two checks part of what is tested. Bad events and
 * queries are checked through the captured log.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "tests/support/ExpectedErrors.h"

namespace engine {
namespace {

// Input is static while the engine belongs to one test, so the fixture resets Input on both sides
// of each test and installs it into the fresh engine. TearDown runs before the members are
// destroyed, so the last reset happens while the engine still exists.
class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        Input::Reset();
        Input::Install(engine);
    }
    void TearDown() override { Input::Reset(); }
    // Steps one sixtieth of a second; the delta time and tap timing checks count on this fixed
    // length.
    void Frame() { engine.Step(1.0f / 60.0f); }

    Engine engine;
};

// The normal path: one finger drags across the screen and lifts.
TEST_F(InputTest, FingerDragGoesThroughItsPhases) {
    Input::InjectTouch(3, TouchAction::Down, {100, 200});
    Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    Touch t = Input::GetTouch(0);
    EXPECT_EQ(t.fingerId, 3);
    EXPECT_EQ(t.phase, TouchPhase::Began);
    EXPECT_EQ(t.position, Vector2(100, 200));
    EXPECT_EQ(t.deltaPosition, Vector2(0, 0));

    // Two moves in one frame merge into one: the position is the last one, and the delta spans the
    // whole way from (100, 200) to (130, 190), which is (30, -10).
    Input::InjectTouch(3, TouchAction::Move, {110, 200});
    Input::InjectTouch(3, TouchAction::Move, {130, 190});
    Frame();
    t = Input::GetTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Moved);
    EXPECT_EQ(t.position, Vector2(130, 190));
    EXPECT_EQ(t.deltaPosition, Vector2(30, -10));
    EXPECT_NEAR(t.deltaTime, 1.0f / 60.0f, 1e-5f);

    // With no event in this frame the finger is still down, so the touch stays listed but its
    // delta falls back to zero.
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(0, 0));

    // A lifted finger stays in the list for one more frame as Ended, and only the frame after that
    // drops it.
    Input::InjectTouch(3, TouchAction::Up, {130, 190});
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, MouseButtonZeroIsATouchOfItsOwn) {
    Input::InjectMouse({10, 10});  // moving without a button makes no touch
    Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_EQ(Input::MousePosition(), Vector2(10, 10));

    // One row is one frame: its events go in first, then the frame runs and the state is compared.
    // The rows build on each other, so their order matters.
    struct Step {
        const char* what;
        std::vector<std::pair<Vector2, int>> events;  // position, -1 move / 0 up / 1 down
        int touches;
        TouchPhase phase;
        bool held, down, up;
    };
    const std::vector<Step> steps = {
        {"press", {{{20, 30}, 1}}, 1, TouchPhase::Began, true, true, false},
        {"drag", {{{25, 30}, -1}, {{40, 35}, -1}}, 1, TouchPhase::Moved, true, false, false},
        {"hold still", {}, 1, TouchPhase::Stationary, true, false, false},
        {"release", {{{40, 35}, 0}}, 1, TouchPhase::Ended, false, false, true},
        {"after", {}, 0, TouchPhase::Ended, false, false, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        for (const auto& [p, kind] : step.events) {
            // The one-argument call only moves the pointer, while the longer one also sets the
            // state of button 0.
            if (kind < 0) {
                Input::InjectMouse(p);
            } else {
                Input::InjectMouse(p, 0, kind == 1);
            }
        }
        Frame();
        ASSERT_EQ(Input::TouchCount(), step.touches);
        // The "after" row expects no touch, so its phase is a filler that is not compared.
        if (step.touches > 0) {
            EXPECT_EQ(Input::GetTouch(0).fingerId, Input::MouseFingerId);
            EXPECT_EQ(Input::GetTouch(0).phase, step.phase);
        }
        EXPECT_EQ(Input::GetMouseButton(0), step.held);
        EXPECT_EQ(Input::GetMouseButtonDown(0), step.down);
        EXPECT_EQ(Input::GetMouseButtonUp(0), step.up);
    }

    // Other buttons and the switched-off mouse touch leave the touch list alone.
    Input::SetMouseAsTouch(false);
    // With the mouse touch off, button 0 still reports its own press; only the touch list stays
    // empty.
    Input::InjectMouse({1, 1}, 0, true);
    Input::InjectMouse({1, 1}, 1, true);
    Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(1));
    EXPECT_FALSE(Input::GetMouseButton(7));
}

// A press and a release inside one frame are seen over two frames, for every kind of input.
TEST_F(InputTest, QuickPressWithinOneFrameIsNotLost) {
    // Both halves of each press are queued before the first frame. That frame must show only the
    // press and hold the release back for the next one, otherwise a game polling once per frame
    // would miss it.
    Input::InjectTouch(1, TouchAction::Down, {5, 5});
    Input::InjectTouch(1, TouchAction::Up, {5, 5});
    Input::InjectMouse({8, 8}, 1, true);
    Input::InjectMouse({8, 8}, 1, false);
    Input::InjectKey(KeyCode::Escape, true);
    Input::InjectKey(KeyCode::Escape, false);
    Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_FALSE(Input::GetMouseButtonUp(1));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(1));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    // The third frame shows that the delayed release is itself an edge of one frame and does not
    // linger.
    Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
}

TEST_F(InputTest, KeysHaveOneEdgeEachAndRepeatsAreIgnored) {
    Input::InjectKey(KeyCode::P, true);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::P));
    EXPECT_TRUE(Input::AnyKeyDown());
    Input::InjectKey(KeyCode::P, true);  // the keyboard's auto-repeat
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::P));
    EXPECT_TRUE(Input::GetKey(KeyCode::P));
    EXPECT_TRUE(Input::AnyKey());
    EXPECT_FALSE(Input::GetKey(KeyCode::X));
    // Injected between frames, answers wait for the next frame.
    Input::InjectKey(KeyCode::P, false);
    // The release is already queued, but the key still reads as held until the next frame takes it
    // in.
    EXPECT_TRUE(Input::GetKey(KeyCode::P));
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::P));
    EXPECT_FALSE(Input::AnyKey());
}

TEST_F(InputTest, TapCountGrowsForQuickTapsAtOnePlace) {
    struct Tap {
        Vector2 at;
        int framesBefore;  // idle frames before this tap (60 fps)
        int expected;
    };
    const std::vector<Tap> taps = {
        {{100, 100}, 0, 1}, {{105, 98}, 5, 2}, {{100, 100}, 5, 3},
        {{300, 100}, 5, 1},   // too far away
        {{300, 100}, 40, 1},  // too late: 40 frames is 0.67 s
    };
    // Each round uses three frames of its own: press, release and one to clear the touch. With 5
    // idle frames the next press comes 7 frames after the release, about 0.12 s. The second tap is
    // about 5 units from the first and still counts on, while the fourth is 200 units away and
    // starts again at 1. The fifth is at the same place as the fourth, so only the delay resets
    // it.
    for (const Tap& tap : taps) {
        for (int i = 0; i < tap.framesBefore; ++i) Frame();
        Input::InjectTouch(0, TouchAction::Down, tap.at);
        Frame();
        EXPECT_EQ(Input::GetTouch(0).tapCount, tap.expected);
        Input::InjectTouch(0, TouchAction::Up, tap.at);
        Frame();
        Frame();
    }
}

TEST_F(InputTest, SingleTouchModeReportsOnlyTheFirstFinger) {
    Input::SetMultiTouchEnabled(false);
    Input::InjectTouch(0, TouchAction::Down, {1, 1});
    Input::InjectTouch(1, TouchAction::Down, {2, 2});
    Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    {
        test_support::ExpectedErrors log;
        // Finger 1 was ignored when it went down, so its later events have no touch to match. They
        // must be dropped silently, unlike those of a finger that never went down, which log a
        // warning.
        Input::InjectTouch(1, TouchAction::Move, {3, 3});
        Input::InjectTouch(1, TouchAction::Up, {3, 3});
        Input::InjectTouch(0, TouchAction::Up, {1, 1});
        // Two frames are needed: the first reports finger 0 as Ended and the second removes it.
        Frame();
        Frame();
        EXPECT_TRUE(log.Lines().empty()) << "an ignored finger is not an error";
    }
    EXPECT_EQ(Input::TouchCount(), 0);
    // The ignored finger is not shut out for good: once finger 0 is gone, a new press of finger 1
    // becomes the one reported touch.
    Input::InjectTouch(1, TouchAction::Down, {4, 4});
    Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);

    Input::SetMultiTouchEnabled(true);
    // Finger 1 is still down, so finger 2 joins it and the count becomes 2.
    Input::InjectTouch(2, TouchAction::Down, {5, 5});
    Frame();
    EXPECT_EQ(Input::TouchCount(), 2);
}

TEST_F(InputTest, AxesFollowTheirKeys) {
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    Input::InjectKey(KeyCode::D, true);
    Input::InjectKey(KeyCode::UpArrow, true);
    Frame();
    EXPECT_EQ(Input::GetAxis("Horizontal"), 1.0f);
    EXPECT_EQ(Input::GetAxis("Vertical"), 1.0f);
    // D is still held from before, so the axis gets +1 and -1 at once and reads 0.
    Input::InjectKey(KeyCode::LeftArrow, true);
    Frame();
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f) << "both ways at once cancel";

    // The first key is the negative side, so holding K alone gives -1.
    Input::SetAxis("Throttle", KeyCode::K, KeyCode::I);
    Input::InjectKey(KeyCode::K, true);
    Frame();
    EXPECT_EQ(Input::GetAxis("Throttle"), -1.0f);

    test_support::ExpectedErrors log;
    // The unknown axis is read twice on purpose: both reads return 0, but the error is logged
    // once, so a game asking every frame does not flood the log.
    EXPECT_EQ(Input::GetAxis("Steer"), 0.0f);
    EXPECT_EQ(Input::GetAxis("Steer"), 0.0f);
    EXPECT_EQ(log.Count(LogChannel::Error), 1);
    EXPECT_TRUE(log.Contains("[input] unknown axis: Steer"));
}

TEST_F(InputTest, BadEventsAreLoggedAndDropped) {
    test_support::ExpectedErrors log;
    // One event for each way to be rejected: a move without a press, the finger id kept for the
    // mouse, the empty key and a button out of range. None of them may leave a touch behind.
    Input::InjectTouch(9, TouchAction::Move, {1, 1});
    Input::InjectTouch(Input::MouseFingerId, TouchAction::Down, {1, 1});
    Input::InjectKey(KeyCode::None, true);
    Input::InjectMouse({0, 0}, 5, true);
    Frame();
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);  // out of range: a default touch
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_TRUE(log.Contains(LogChannel::Warning, "[input] touch event without a finger down: finger 9 (Move)"));
    EXPECT_TRUE(log.Contains(LogChannel::Error, "[input] finger id is reserved for the mouse"));
    EXPECT_TRUE(log.Contains(LogChannel::Error, "[input] key out of range"));
    EXPECT_TRUE(log.Contains(LogChannel::Error, "[input] mouse button out of range: InjectMouse (5)"));
    EXPECT_TRUE(log.Contains(LogChannel::Error, "[input] touch index out of range: GetTouch (0 of 0)"));
}

}  // namespace
}  // namespace engine
