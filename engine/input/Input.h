#pragma once
// engine/input/Input.h — touches, mouse, keys and axes, read once a frame.
//
// What it is for
//   The game reads input the way a phone engine offers it: a list of touches with phases, the
//   mouse, keys held or pressed or released in this frame, and two named axes made of keys.
//   Everything is fed by injection: the window backend calls the Inject... functions from its
//   event pump, tests call them directly. Positions are screen pixels with the origin at the
//   bottom left.
//
// Where in the frame
//   Input::Install(engine) adds BeginFrame() to the engine's Input slot. BeginFrame applies every
//   event injected since the last frame, in order, and fixes this frame's answers: the touch list
//   and its phases, the mouse and key edges. Between two BeginFrame calls the answers do not
//   change, whatever is injected meanwhile.
//
// Phases and edges
//   A touch is Began in the frame its finger went down, Moved in a frame in which it moved,
//   Stationary in a frame in which it did not, and Ended (or Canceled) in the frame it went up;
//   it leaves the list the frame after. A press and its release that arrive within one frame are
//   spread over two (down in one, up in the next), so a quick tap is never lost; the same holds
//   for mouse buttons and keys, which change at most once a frame.
//   With the mouse as a touch (on by default), mouse button 0 makes a touch of its own, finger id
//   MouseFingerId, with the same phases. With multi-touch off, only the first finger down is
//   reported until it lifts; other fingers are ignored.
//   Tap count: a touch that begins within TapTime seconds (real time) of the end of the previous
//   touch, and within TapDistance pixels of it, counts one more tap; otherwise it is 1.
//
// Threads
//   Main thread only (the backend's event pump runs there).
//
// Index
//   [SECTION] Touches
//   [SECTION] Mouse
//   [SECTION] Keys and axes
//   [SECTION] Injection and the frame

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Engine;

enum class TouchPhase : std::uint8_t { Began, Moved, Stationary, Ended, Canceled };

// What happened to a finger, as the backend or a test reports it.
enum class TouchAction : std::uint8_t { Down, Move, Up, Cancel };

struct Touch {
    int fingerId = 0;                 // stable while the finger is down
    TouchPhase phase = TouchPhase::Began;
    Vector2 position{0.0f};           // pixels, origin bottom left
    Vector2 deltaPosition{0.0f};      // pixels moved since the last frame; 0 when it began
    float deltaTime = 0.0f;           // real seconds since the touch last changed
    int tapCount = 1;                 // taps in quick succession at one place, this one included
};

// Keys by what is printed on them. Escape is also the phone's back key.
enum class KeyCode : std::uint16_t {
    None,
    Backspace, Tab, Return, Escape, Space, Delete,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    UpArrow, DownArrow, RightArrow, LeftArrow,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    Count,
};

class Input {
public:
    // The finger id of the touch that mouse button 0 makes; never used by a real finger.
    static constexpr int MouseFingerId = -1;
    static constexpr float TapTime = 0.5f;      // real seconds between one tap's end and the next's start
    static constexpr float TapDistance = 40.0f;  // pixels between the two

    // ---- [SECTION] Touches -----------------------------------------------------------------------

    static int TouchCount();  // touches of this frame
    // The touch at `index` in this frame's list (fingers in the order they went down); a default
    // Touch (logged) when out of range.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& Touches();  // this frame's list; valid until the next BeginFrame
    static bool MultiTouchEnabled();             // default true
    static void SetMultiTouchEnabled(bool enabled);
    static bool MouseAsTouch();                  // default true
    static void SetMouseAsTouch(bool enabled);

    // ---- [SECTION] Mouse -------------------------------------------------------------------------

    static Vector2 MousePosition();  // pixels, origin bottom left
    // Buttons 0 (left), 1 (right), 2 (middle); false for any other number.
    static bool GetMouseButton(int button);      // held this frame
    static bool GetMouseButtonDown(int button);  // went down this frame
    static bool GetMouseButtonUp(int button);    // went up this frame

    // ---- [SECTION] Keys and axes -----------------------------------------------------------------

    static bool GetKey(KeyCode key);      // held this frame
    static bool GetKeyDown(KeyCode key);  // went down this frame
    static bool GetKeyUp(KeyCode key);    // went up this frame
    static bool AnyKey();                 // some key or mouse button held
    static bool AnyKeyDown();             // some key or mouse button went down this frame

    // -1..1 from the keys of a named axis: +1 while a positive key is held, -1 while a negative one
    // is, 0 for both or neither. 0 (logged once per name) for an axis never defined.
    // Defined from the start: "Horizontal" (A / D, Left / Right arrows) and "Vertical" (S / W,
    // Down / Up arrows).
    static float GetAxis(const std::string& name);
    // Defines or redefines an axis by its keys (KeyCode::None for an unused alternative).
    static void SetAxis(const std::string& name, KeyCode negative, KeyCode positive,
                        KeyCode altNegative = KeyCode::None, KeyCode altPositive = KeyCode::None);

    // ---- [SECTION] Injection and the frame -------------------------------------------------------
    //
    // Injected events wait for the next BeginFrame. Bad events (a key out of range, a move or
    // release of a finger that is not down) are logged and dropped.

    static void InjectTouch(int fingerId, TouchAction action, const Vector2& position);
    static void InjectMouse(const Vector2& position);                           // the pointer moved
    static void InjectMouse(const Vector2& position, int button, bool down);  // a button changed
    static void InjectKey(KeyCode key, bool down);

    // Applies the events injected since the last call and fixes this frame's answers.
    static void BeginFrame();
    // Adds BeginFrame to the engine's Input slot; returns the system token.
    static int Install(Engine& engine);
    // Forgets every touch, button, key and queued event and restores the default settings.
    static void Reset();
};

}  // namespace engine
