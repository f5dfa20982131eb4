// SDL events reaching the engine: the mouse as a touch, fingers as touches, keys, and the
// window's close, focus and minimise as application events.

#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "DisplayFixture.h"
#include "engine/backend/InputBridge.h"
#include "engine/core/Engine.h"
#ifdef GAME_BACKEND_WITH_INPUT
#include "engine/input/Input.h"
#endif

namespace engine::backend {
namespace {

// Hands made-up events straight to the bridge, without SDL's queue, and records what its callbacks
// report in the order it arrives.
class InputBridgeTest : public testing::DisplayTest {
protected:
    void SetUp() override {
        DisplayTest::SetUp();
        // A skip or a failed assertion in the base only returns from the base's SetUp. Without
        // this check the next line would dereference a null window.
        if (IsSkipped() || HasFatalFailure()) return;
        bridge_ = std::make_unique<InputBridge>(engine_, *window_);
        bridge_->onPointer = [this](const PointerEvent& e) { pointers_.push_back(e); };
        bridge_->onKey = [this](const KeyEvent& e) { keys_.push_back(e); };
    }

    // Carries the id of the suite's window, so the event is addressed to the window the bridge was
    // made for.
    SDL_Event WindowEvent(Uint8 kind) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = window_->Id();
        e.window.event = kind;
        return e;
    }

    // Declared before the bridge, which is built on it: members are destroyed in reverse order, so
    // the bridge goes first.
    Engine engine_;
    std::unique_ptr<InputBridge> bridge_;
    std::vector<PointerEvent> pointers_;
    std::vector<KeyEvent> keys_;
};

TEST_F(InputBridgeTest, MouseDragIsOneTouchWithTheOriginAtTheBottomLeft) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;  // moving without a button pressed touches nothing
    e.motion.x = 1;
    e.motion.y = 1;
    bridge_->Handle(e);
    // SDL_Event is a union, so it is cleared between kinds of event; bytes of the previous one
    // would otherwise show up in the new one's fields.
    e = SDL_Event{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 10;
    e.button.y = 4;
    bridge_->Handle(e);
    e = SDL_Event{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = 20;
    e.motion.y = 14;
    bridge_->Handle(e);
    e = SDL_Event{};
    e.type = SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 20;
    e.button.y = 14;
    bridge_->Handle(e);

    // Four events but three touches: the motion before the button went down is dropped.
    ASSERT_EQ(pointers_.size(), 3u);
    const float h = static_cast<float>(window_->Height());
    const PointerPhase phases[] = {PointerPhase::Began, PointerPhase::Moved, PointerPhase::Ended};
    // SDL measures y from the top and the engine from the bottom, so a press at y 4 arrives as the
    // window's height minus 4.
    const Vector2 positions[] = {{10.0f, h - 4.0f}, {20.0f, h - 14.0f}, {20.0f, h - 14.0f}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(pointers_[i].id, InputBridge::kMouseTouchId);
        EXPECT_EQ(pointers_[i].phase, phases[i]);
        EXPECT_FLOAT_EQ(pointers_[i].position.x, positions[i].x);
        EXPECT_FLOAT_EQ(pointers_[i].position.y, positions[i].y);
    }
}

// SDL gives finger positions as fractions of the window from 0 to 1, with y growing downwards,
// unlike the mouse's pixels.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

TEST_F(InputBridgeTest, FingersGetSmallIdsThatAreReusedAfterTheyLift) {
    bridge_->Handle(Finger(SDL_FINGERDOWN, 900001, 0.25f, 0.75f));
    bridge_->Handle(Finger(SDL_FINGERDOWN, 900002, 0.5f, 0.5f));
    bridge_->Handle(Finger(SDL_FINGERUP, 900001, 0.25f, 0.75f));
    bridge_->Handle(Finger(SDL_FINGERMOTION, 900003, 0.1f, 0.1f));  // never went down: ignored
    bridge_->Handle(Finger(SDL_FINGERDOWN, 900004, 0.75f, 0.25f));
    ASSERT_EQ(pointers_.size(), 4u);
    // Finger 900001 gets id 0 and 900002 gets 1. Lifting 900001 still reports 0 and then frees it,
    // 900003 reports nothing, and 900004 takes 0 again while 900002 keeps 1.
    const int ids[] = {0, 1, 0, 0};
    const PointerPhase phases[] = {PointerPhase::Began, PointerPhase::Began, PointerPhase::Ended, PointerPhase::Began};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(pointers_[i].id, ids[i]) << i;
        EXPECT_EQ(pointers_[i].phase, phases[i]) << i;
    }
    EXPECT_FLOAT_EQ(pointers_[0].position.x, 0.25f * window_->Width());
    // 0.75 from the top is 0.25 from the bottom.
    EXPECT_FLOAT_EQ(pointers_[0].position.y, 0.25f * window_->Height());
}

#ifdef GAME_BACKEND_WITH_INPUT
TEST_F(InputBridgeTest, EventsReachTheInputModule) {
    // Input's state is static and outlives a test, so it is cleared before and after; touches left
    // down would change the count below or in another test.
    Input::Reset();
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 8;
    e.button.y = 8;
    bridge_->Handle(e);
    bridge_->Handle(Finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f));
    e = SDL_Event{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_AC_BACK;
    bridge_->Handle(e);
    // The frame begins after the events are handed over and before anything is asked, the order in
    // which a press shows up as new in that frame.
    Input::BeginFrame();
    EXPECT_EQ(Input::TouchCount(), 2) << "the mouse and one finger";
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape)) << "the back key";
    bool sawMouse = false;
    // Looks through all touches, so the test does not depend on whether the mouse or the finger is
    // listed first.
    for (const Touch& t : Input::Touches()) sawMouse = sawMouse || t.fingerId == Input::MouseFingerId;
    EXPECT_TRUE(sawMouse);
    Input::Reset();
}
#endif

TEST_F(InputBridgeTest, KeysPassWithTheirState) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_SPACE;
    bridge_->Handle(e);
    // Only the type changes; the key symbol stays from the press, so both events are about the
    // space key.
    e.type = SDL_KEYUP;
    bridge_->Handle(e);
    ASSERT_EQ(keys_.size(), 2u);
    EXPECT_EQ(keys_[0].key, SDLK_SPACE);
    EXPECT_TRUE(keys_[0].down);
    EXPECT_FALSE(keys_[1].down);
}

TEST_F(InputBridgeTest, WindowEventsBecomeApplicationEvents) {
    std::vector<bool> pauses;
    // Every change is recorded, not just the last state, so a repeated or missing notification
    // shows up as a wrong list.
    std::vector<bool> focuses;
    engine_.PauseChanged.Add([&](bool p) { pauses.push_back(p); });
    engine_.FocusChanged.Add([&](bool f) { focuses.push_back(f); });
    bool minimised = false;
    bridge_->onMinimised = [&](bool m) { minimised = m; };

    bridge_->Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    bridge_->Handle(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
    EXPECT_TRUE(engine_.Paused());
    EXPECT_TRUE(minimised);
    bridge_->Handle(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));  // twice is one pause
    bridge_->Handle(WindowEvent(SDL_WINDOWEVENT_RESTORED));
    bridge_->Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_FALSE(engine_.Paused());
    // Two minimise events and one restore give exactly one pause and one resume.
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    EXPECT_EQ(focuses, (std::vector<bool>{false, true}));

    EXPECT_FALSE(bridge_->CloseRequested());
    bridge_->Handle(WindowEvent(SDL_WINDOWEVENT_CLOSE));
    EXPECT_TRUE(bridge_->CloseRequested());
    EXPECT_TRUE(engine_.QuitRequested());
    // The close came through Handle, not the queue, so Pump has to return false from the
    // remembered request rather than from an event it fetches.
    EXPECT_FALSE(bridge_->Pump());
}

}  // namespace
}  // namespace engine::backend
