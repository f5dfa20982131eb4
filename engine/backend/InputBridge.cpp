/*
 * Drains SDL's event queue once per Pump and passes each event to the engine, the focused text
 * field, the Input system and the onPointer/onKey callbacks. Positions are first converted from
 * SDL's top-left window coordinates to bottom-left ones in the window's own size. Mouse and
 * fingers end in the same Pointer call, told apart by id. Keys are offered to the text field first
 * and reach Key only if it declines them. The Input and text field parts are compiled in by
 * separate build flags; the callbacks work without either.
 */
#include "engine/backend/InputBridge.h"

#include <SDL.h>

#include "engine/backend/Window.h"
#include "engine/core/Engine.h"
#ifdef GAME_BACKEND_WITH_INPUT
#include "engine/input/Input.h"
#endif
#ifdef GAME_BACKEND_WITH_UI
#include "engine/ui/InputField.h"
#endif

namespace engine::backend {
namespace {

#ifdef GAME_BACKEND_WITH_INPUT
// The three ranges are mapped by offset, so KeyCode must list its letters, digits and F-keys
// consecutively in SDL's order: SDLK_c is 2 past SDLK_a and becomes KeyCode::A + 2. Keys without a
// counterpart give None, which Key does not inject.
KeyCode ToKeyCode(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    }
    if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    switch (key) {
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return KeyCode::Escape;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_LALT: return KeyCode::LeftAlt;
        case SDLK_RALT: return KeyCode::RightAlt;
        default: return KeyCode::None;
    }
}
#endif

// SDL numbers the middle button before the right one, while the engine has right as 1 and middle
// as 2, so a plain subtraction would swap them. Extra buttons give -1 and are not injected.
int MouseButton(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

}  // namespace

InputBridge::InputBridge(Engine& engine, Window& window) : engine_(engine), window_(window) {
    // Touches and the mouse are told apart here: SDL must not turn one into the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
#ifdef GAME_BACKEND_WITH_UI
    // SDL starts text input with the window; here it runs only while a field has the focus, as
    // a phone's keyboard is up only then.
    SDL_StopTextInput();
    // Both callbacks capture this, so the bridge has to stay at one address until its destructor
    // takes them back. textInput_ records whether text input is still on by then.
    ui::InputField::SetKeyboardBridge({
        [this](const ui::InputField::KeyboardRequest& request) {
            SDL_Rect area = ToWindow(request.screenRect);
            SDL_SetTextInputRect(&area);
            SDL_StartTextInput();
            textInput_ = true;
        },
        [this] {
            SDL_StopTextInput();
            textInput_ = false;
        },
    });
#endif
}

InputBridge::~InputBridge() {
#ifdef GAME_BACKEND_WITH_UI
    // Removed first, since a field focused later would otherwise call into a destroyed object.
    ui::InputField::SetKeyboardBridge({});
    if (textInput_) SDL_StopTextInput();
#endif
}

// The opposite of FromWindow, for a rectangle: SDL wants its top edge measured from the top, hence
// YMax. With a window of 1000x500 in SDL's units and 2000x1000 in its own, a rectangle from y =
// 100 to 200 gets y = (1000 - 200) * 0.5 = 400 and height 50.
SDL_Rect InputBridge::ToWindow(const Rect& screen) const {
    int ww = 0;
    int wh = 0;
    SDL_GetWindowSize(window_.Native(), &ww, &wh);
    const float sx = window_.Width() > 0 ? static_cast<float>(ww) / window_.Width() : 1.0f;
    const float sy = window_.Height() > 0 ? static_cast<float>(wh) / window_.Height() : 1.0f;
    SDL_Rect r;
    r.x = static_cast<int>(screen.x * sx);
    r.y = static_cast<int>((window_.Height() - screen.YMax()) * sy);
    r.w = static_cast<int>(screen.width * sx);
    r.h = static_cast<int>(screen.height * sy);
    return r;
}

// True means the key was used up by the focused field and must not reach the game. Letters and
// other unlisted keys return false; their characters come separately as SDL_TEXTINPUT. Without the
// UI build no key is taken.
bool InputBridge::TextKey(const SDL_KeyboardEvent& key) {
#ifdef GAME_BACKEND_WITH_UI
    ui::InputField* field = ui::InputField::Focused();
    if (field == nullptr) return false;
    using Key = ui::InputField::Key;
    if (key.keysym.sym == SDLK_v && (key.keysym.mod & KMOD_CTRL) != 0) {
        if (SDL_HasClipboardText() == SDL_TRUE) {
            char* text = SDL_GetClipboardText();
            if (text != nullptr) field->ProcessTextInput(text);
            // SDL allocates the clipboard copy, so it has to be released with SDL_free; null is
            // accepted.
            SDL_free(text);
        }
        // Taken even with an empty clipboard, so Ctrl+V does not become a game key while a field
        // has the focus.
        return true;
    }
    switch (key.keysym.sym) {
        case SDLK_BACKSPACE: field->ProcessKey(Key::Backspace); return true;
        case SDLK_DELETE: field->ProcessKey(Key::Delete); return true;
        case SDLK_LEFT: field->ProcessKey(Key::Left); return true;
        case SDLK_RIGHT: field->ProcessKey(Key::Right); return true;
        case SDLK_HOME: field->ProcessKey(Key::Home); return true;
        case SDLK_END: field->ProcessKey(Key::End); return true;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            // Holding the key must not confirm or cancel repeatedly, but the repeats are still
            // taken so that the game does not see them.
            if (key.repeat == 0) field->ProcessKey(Key::Enter);
            return true;
        case SDLK_ESCAPE:
            if (key.repeat == 0) field->ProcessKey(Key::Escape);
            return true;
        default: return false;
    }
#else
    (void)key;
    return false;
#endif
}

// After a close request the rest of the queue is still handled, and this and later calls return
// false, so the caller can end its loop.
bool InputBridge::Pump() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) Handle(event);
    return !closeRequested_;
}

// SDL reports the mouse in window units, which differ from the window's own size on high-density
// screens. With 1000x500 against 2000x1000, the point (100, 50) becomes (200, 1000 - 100) = (200,
// 900). A zero size falls back to a scale of 1, avoiding a division by zero.
Vector2 InputBridge::FromWindow(int x, int y) const {
    int ww = 0;
    int wh = 0;
    SDL_GetWindowSize(window_.Native(), &ww, &wh);
    const float sx = ww > 0 ? static_cast<float>(window_.Width()) / ww : 1.0f;
    const float sy = wh > 0 ? static_cast<float>(window_.Height()) / wh : 1.0f;
    return {x * sx, window_.Height() - y * sy};
}

// Fingers come as 0 to 1 across the window, so no scale is needed: (0.25, 0.25) in 2000x1000 gives
// (500, 750).
Vector2 InputBridge::FromNormalised(float x, float y) const {
    return {x * window_.Width(), (1.0f - y) * window_.Height()};
}

void InputBridge::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            // Closing the window can produce both a window close and a quit event; the flag makes
            // sure Quit is called once.
            if (!closeRequested_) {
                closeRequested_ = true;
                engine_.Quit();
            }
            break;
        case SDL_WINDOWEVENT:
            if (event.window.windowID != window_.Id()) break;
            switch (event.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    if (!closeRequested_) {
                        closeRequested_ = true;
                        engine_.Quit();
                    }
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED: engine_.SetFocused(true); break;
                case SDL_WINDOWEVENT_FOCUS_LOST: engine_.SetFocused(false); break;
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    // Minimising may send both events. The flag turns them into one pause and one
                    // callback, and likewise one resume on the way back.
                    if (!minimised_) {
                        minimised_ = true;
                        engine_.SetPaused(true);
                        if (onMinimised) onMinimised(true);
                    }
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                    if (minimised_) {
                        minimised_ = false;
                        engine_.SetPaused(false);
                        if (onMinimised) onMinimised(false);
                    }
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED: window_.RefreshSize(); break;
                default: break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) break;
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            const Vector2 p = FromWindow(event.button.x, event.button.y);
            const int button = MouseButton(event.button.button);
#ifdef GAME_BACKEND_WITH_INPUT
            if (button >= 0) Input::InjectMouse(p, button, down);
#endif
            // Comparing with mouseDown_ makes Began and Ended strictly alternate, so a release
            // without a press seen here starts no pointer event.
            if (button == 0 && down != mouseDown_) {
                mouseDown_ = down;
                Pointer(kMouseTouchId, down ? PointerPhase::Began : PointerPhase::Ended, p);
            }
            break;
        }
        case SDL_MOUSEMOTION: {
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            const Vector2 p = FromWindow(event.motion.x, event.motion.y);
#ifdef GAME_BACKEND_WITH_INPUT
            Input::InjectMouse(p);
#endif
            // A hovering mouse moves no pointer, as a finger that is not touching would not; Input
            // above still gets the position.
            if (mouseDown_) Pointer(kMouseTouchId, PointerPhase::Moved, p);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const bool down = event.type == SDL_FINGERDOWN;
            const bool up = event.type == SDL_FINGERUP;
            // On a finger's release the slot is freed, yet its index is still returned, so Ended
            // carries the same id as Began. Movement or release of an unknown finger gives -1 and
            // is dropped.
            const int id = FingerId(event.tfinger.fingerId, down, up);
            if (id < 0) break;
            const PointerPhase phase = down ? PointerPhase::Began : up ? PointerPhase::Ended : PointerPhase::Moved;
            const Vector2 p = FromNormalised(event.tfinger.x, event.tfinger.y);
#ifdef GAME_BACKEND_WITH_INPUT
            Input::InjectTouch(id, down ? TouchAction::Down : up ? TouchAction::Up : TouchAction::Move, p);
#endif
            Pointer(id, phase, p);
            break;
        }
        case SDL_KEYDOWN:
            // Keys that edit the focused field are the keyboard's, not the game's.
            if (TextKey(event.key)) {
                editKeys_.insert(event.key.keysym.sym);
                break;
            }
            Key(event.key.keysym.sym, true, event.key.repeat != 0);
            break;
        case SDL_KEYUP:
            // A press the field took must have its release swallowed too, even if that press ended
            // the focus; otherwise the game would get a key-up without a key-down.
            if (editKeys_.erase(event.key.keysym.sym) > 0) break;
            Key(event.key.keysym.sym, false, false);
            break;
#ifdef GAME_BACKEND_WITH_UI
        case SDL_TEXTINPUT:
            if (ui::InputField* field = ui::InputField::Focused()) field->ProcessTextInput(event.text.text);
            break;
        case SDL_TEXTEDITING:
            if (ui::InputField* field = ui::InputField::Focused()) field->ProcessComposition(event.edit.text);
            break;
#endif
        default: break;
    }
}

void InputBridge::Pointer(int id, PointerPhase phase, Vector2 position) {
    const PointerEvent e{id, phase, position};
    if (onPointer) onPointer(e);
}

int InputBridge::FingerId(std::int64_t sdlFinger, bool down, bool up) {
    // SDL finger ids are large and arbitrary; the engine's are small and reused, as a phone's are.
    const std::int64_t key = sdlFinger + 1;
    for (std::size_t i = 0; i < fingers_.size(); ++i) {
        if (fingers_[i] != key) continue;
        if (up) fingers_[i] = 0;
        return static_cast<int>(i);
    }
    if (!down) return -1;
    for (std::size_t i = 0; i < fingers_.size(); ++i) {
        if (fingers_[i] == 0) {
            fingers_[i] = key;
            return static_cast<int>(i);
        }
    }
    // The list never shrinks, as that would shift nothing useful and its length is bounded by the
    // most fingers held at once.
    fingers_.push_back(key);
    return static_cast<int>(fingers_.size()) - 1;
}

void InputBridge::Key(int key, bool down, bool repeat) {
#ifdef GAME_BACKEND_WITH_INPUT
    // Held keys repeat in SDL; the engine's keys change once per press.
    const KeyCode code = ToKeyCode(key);
    if (code != KeyCode::None && !repeat) Input::InjectKey(code, down);
#endif
    // The callback gets SDL's own key code, including repeats and keys that ToKeyCode does not
    // know, so listeners have to check the repeat flag themselves.
    const KeyEvent e{key, down, repeat};
    if (onKey) onKey(e);
}

}  // namespace engine::backend
