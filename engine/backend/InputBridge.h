#pragma once
// engine/backend/InputBridge.h — SDL events into the engine.
//
// What it is for: once a frame, before Engine::Step, Pump drains SDL's event queue into the
// engine: the mouse (position and buttons; the input module makes button 0 a touch), SDL finger
// events as touches with small stable finger ids (0, 1, ... in the order fingers went down, an
// id free again once its finger lifts), keys as KeyCodes (Android's back key is Escape); the
// window's close is Engine::Quit, focus changes are Engine::SetFocused, minimising and restoring
// are Engine::SetPaused. A size change makes the Window read its drawable size again.
//
// Typing: the bridge is the interface's keyboard (ui::InputField::SetKeyboardBridge, installed
// while the bridge lives). A field taking the focus starts SDL's text input with the field's
// rectangle as the input area; losing it stops it. Typed and composed text (UTF-8, any script)
// goes to the focused field, and so do Backspace, Delete, Left, Right, Home, End (held keys
// repeat), Enter (submit), Escape (cancel) and Ctrl+V (the clipboard's text, as if typed); those
// keys then do not reach the engine's input module, nor does their release.
//
// Coordinates handed on are screen pixels with the origin at the bottom left, +y up, as the
// engine's screen space has them.
//
// Threads: main thread only.

#include <cstdint>
#include <functional>
#include <set>
#include <vector>

#include "engine/core/Math.h"

union SDL_Event;
struct SDL_Rect;
struct SDL_KeyboardEvent;

namespace engine {
class Engine;
}

namespace engine::backend {

class Window;

enum class PointerPhase : std::uint8_t { Began, Moved, Ended, Canceled };

// One touch change as the bridge saw it.
struct PointerEvent {
    int id = 0;
    PointerPhase phase = PointerPhase::Began;
    Vector2 position{0.0f};  // pixels, bottom-left origin
};

// One key change: SDL's key code, down or up.
struct KeyEvent {
    int key = 0;
    bool down = false;
    bool repeat = false;
};

class InputBridge {
public:
    // The finger id the mouse's left button touches with (the input module's MouseFingerId).
    static constexpr int kMouseTouchId = -1;

    // Events of `window` go to `engine`; both must outlive the bridge.
    InputBridge(Engine& engine, Window& window);
    ~InputBridge();
    InputBridge(const InputBridge&) = delete;
    InputBridge& operator=(const InputBridge&) = delete;

    // Handles every pending event; false once the window was closed (the engine was told to quit).
    bool Pump();
    // Handles one event (Pump's step; tests push synthetic events through it).
    void Handle(const SDL_Event& event);

    // Every touch and key change goes here too, after the engine's input module got it.
    std::function<void(const PointerEvent&)> onPointer;
    std::function<void(const KeyEvent&)> onKey;
    // Minimised (true) or shown again (false); the backend pauses the audio device with it.
    std::function<void(bool)> onMinimised;

    // True once the window's close (or SDL's quit) arrived.
    bool CloseRequested() const { return closeRequested_; }

private:
    void Pointer(int id, PointerPhase phase, Vector2 position);
    int FingerId(std::int64_t sdlFinger, bool down, bool up);
    void Key(int key, bool down, bool repeat);
    Vector2 FromWindow(int x, int y) const;
    Vector2 FromNormalised(float x, float y) const;
    SDL_Rect ToWindow(const Rect& screen) const;
    // Hands a key to the focused input field; false when no field has the focus or the key does
    // not edit text.
    bool TextKey(const SDL_KeyboardEvent& key);

    Engine& engine_;
    Window& window_;
    bool mouseDown_ = false;
    bool closeRequested_ = false;
    bool minimised_ = false;
    [[maybe_unused]] bool textInput_ = false;
    // Keys whose press went to an input field: their release goes there too.
    std::set<int> editKeys_;
    // SDL finger of each finger id handed out (0 where free).
    std::vector<std::int64_t> fingers_;
};

}  // namespace engine::backend
