/*
 * Turns injected touch, mouse and key events into input answers that stay fixed for a frame. The
 * Inject functions only append to one queue; BeginFrame clears the last frame's edges, replays the
 * queue in order through ApplyTouch and the button and key tables, then copies the touches into
 * the list the getters read. An event that would hide an earlier change of the same frame goes
 * back into the queue for the next one. The state sits in a single unlocked object, so injecting,
 * reading and BeginFrame must share a thread.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

constexpr int kButtons = 3;
// Count closes the KeyCode enum, so this sizes arrays that are indexed directly by key value.
constexpr std::size_t kKeys = static_cast<std::size_t>(KeyCode::Count);

// One record serves every event source; kind decides which fields count. A mouse move, for
// instance, leaves id and down unused, and a key event leaves position at zero.
struct QueuedEvent {
    enum class Kind : std::uint8_t { Touch, MouseMove, MouseButton, Key } kind;
    int id = 0;  // finger, button or key
    TouchAction action = TouchAction::Down;
    bool down = false;
    Vector2 position{0.0f};
};

// A touch as callers see it, plus the bookkeeping that decides whether a further event may still
// change it in this frame.
struct TouchState {
    Touch touch;
    bool beganThisFrame = false;
    bool changedThisFrame = false;
    float lastChange = 0.0f;

    // The touch changes in this frame: its time since the last change is fixed once a frame.
    void Changed(float now) {
        // BeginFrame passes one value of now to all its events, so a second change in the frame
        // would compute a deltaTime of 0. With a start at 2.00 s and two moves in the frame at
        // 2.05 s, the first move sets 0.05 and the second leaves it alone.
        if (changedThisFrame) return;
        changedThisFrame = true;
        touch.deltaTime = now - lastChange;
        lastChange = now;
    }
};

struct AxisKeys {
    KeyCode negative, positive, altNegative, altPositive;
};

struct State {
    std::vector<QueuedEvent> queue;
    std::vector<TouchState> touches;
    // Copy of the touches made at the end of BeginFrame; the getters read this one, never the
    // working list.
    std::vector<Touch> frameTouches;
    // Fingers that went down while multi-touch was off and another touch existed. Their moves are
    // swallowed silently until they lift or go down anew.
    std::set<int> ignoredFingers;

    Vector2 mouse{0.0f};
    // Held values last across frames, while the down and up edges are cleared at the start of each
    // BeginFrame.
    std::array<bool, kButtons> buttonHeld{}, buttonDown{}, buttonUp{};
    std::array<bool, kKeys> keyHeld{}, keyDown{}, keyUp{};

    bool multiTouch = true;
    bool mouseAsTouch = true;

    // Keeps the very first touch from being compared with the zero time and position below.
    bool hasLastTap = false;
    float lastTapEnd = 0.0f;
    Vector2 lastTapPosition{0.0f};
    int lastTapCount = 0;

    std::map<std::string, AxisKeys> axes;
    std::set<std::string> warnedAxes;

    State() {
        axes["Horizontal"] = {KeyCode::A, KeyCode::D, KeyCode::LeftArrow, KeyCode::RightArrow};
        axes["Vertical"] = {KeyCode::S, KeyCode::W, KeyCode::DownArrow, KeyCode::UpArrow};
    }
};

State& S() {
    static State state;
    return state;
}

const char* ActionName(TouchAction a) {
    switch (a) {
        case TouchAction::Down:
            return "Down";
        case TouchAction::Move:
            return "Move";
        case TouchAction::Up:
            return "Up";
        case TouchAction::Cancel:
            return "Cancel";
    }
    return "?";
}

// The pointer goes into the touches vector, so adding or erasing a touch invalidates it.
TouchState* FindTouch(State& s, int finger) {
    for (TouchState& t : s.touches) {
        if (t.touch.fingerId == finger) return &t;
    }
    return nullptr;
}

bool Ended(const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; }

// Applies one touch event; false when it has to wait for the next frame.
bool ApplyTouch(State& s, int finger, TouchAction action, const Vector2& p, float now) {
    TouchState* t = FindTouch(s, finger);
    const bool ignored = s.ignoredFingers.count(finger) != 0;
    switch (action) {
        case TouchAction::Down: {
            if (t != nullptr) {
                // A finger that lifted this frame comes down again next frame; a repeated down moves.
                if (Ended(t->touch)) return false;
                // The finger is already down, so treating this as a move keeps its phase history
                // and tap count instead of adding a second entry with the same id.
                return ApplyTouch(s, finger, TouchAction::Move, p, now);
            }
            // The touch made by the mouse counts here too. The event is used up, hence true: it
            // must not be retried next frame.
            if (!s.multiTouch && !s.touches.empty()) {
                s.ignoredFingers.insert(finger);
                return true;
            }
            // A finger ignored earlier may be accepted now; left in the set, its moves and its
            // release would be swallowed.
            s.ignoredFingers.erase(finger);
            TouchState fresh;
            fresh.touch.fingerId = finger;
            fresh.touch.phase = TouchPhase::Began;
            fresh.touch.position = p;
            // If the last tap ended at 10.0 s with count 1, a touch at 10.3 s and 20 pixels away
            // gets count 2, while one at 10.6 s starts again at 1.
            const bool quick = s.hasLastTap && now - s.lastTapEnd <= Input::TapTime &&
                               glm::distance(p, s.lastTapPosition) <= Input::TapDistance;
            fresh.touch.tapCount = quick ? s.lastTapCount + 1 : 1;
            fresh.beganThisFrame = true;
            fresh.changedThisFrame = true;
            fresh.lastChange = now;
            s.touches.push_back(fresh);
            return true;
        }
        case TouchAction::Move: {
            // Tested before the lookup, because an ignored finger has no touch and would otherwise
            // be logged as an error of the sender.
            if (ignored) return true;
            if (t == nullptr) {
                Log::Warning(std::string("[input] touch event without a finger down: finger ") +
                             std::to_string(finger) + " (" + ActionName(action) + ")");
                return true;
            }
            if (Ended(t->touch)) return true;
            // Began must stay visible for the whole frame, so the start point is simply replaced
            // and deltaPosition stays 0.
            if (t->beganThisFrame) {
                t->touch.position = p;
                return true;
            }
            if (p != t->touch.position) {
                // Adds up over several moves in a frame: going from x 10 to 14 and then 11 gives 4
                // - 3 = 1, the net movement.
                t->touch.deltaPosition += p - t->touch.position;
                t->touch.position = p;
                t->touch.phase = TouchPhase::Moved;
                t->Changed(now);
            }
            return true;
        }
        case TouchAction::Up:
        case TouchAction::Cancel: {
            if (ignored) {
                s.ignoredFingers.erase(finger);
                return true;
            }
            if (t == nullptr) {
                Log::Warning(std::string("[input] touch event without a finger down: finger ") +
                             std::to_string(finger) + " (" + ActionName(action) + ")");
                return true;
            }
            if (Ended(t->touch)) return true;
            // Ending now would overwrite Began before anyone could read it, so the release waits
            // for the next frame.
            if (t->beganThisFrame) return false;
            t->touch.deltaPosition += p - t->touch.position;
            t->touch.position = p;
            t->touch.phase = action == TouchAction::Up ? TouchPhase::Ended : TouchPhase::Canceled;
            t->Changed(now);
            // A cancelled touch is no tap and leaves the record of the previous one as it was.
            if (action == TouchAction::Up) {
                s.hasLastTap = true;
                s.lastTapEnd = now;
                s.lastTapPosition = p;
                s.lastTapCount = t->touch.tapCount;
            }
            return true;
        }
    }
    return true;
}

}  // namespace

// ---- Touches -------------------------------------------------------------------------------------

int Input::TouchCount() { return static_cast<int>(S().frameTouches.size()); }

Touch Input::GetTouch(int index) {
    const auto& touches = S().frameTouches;
    if (index < 0 || index >= static_cast<int>(touches.size())) {
        Log::Error("[input] touch index out of range: GetTouch (" + std::to_string(index) + " of " +
                   std::to_string(touches.size()) + ")");
        return Touch{};
    }
    return touches[static_cast<std::size_t>(index)];
}

const std::vector<Touch>& Input::Touches() { return S().frameTouches; }
bool Input::MultiTouchEnabled() { return S().multiTouch; }
void Input::SetMultiTouchEnabled(bool enabled) { S().multiTouch = enabled; }
bool Input::MouseAsTouch() { return S().mouseAsTouch; }
void Input::SetMouseAsTouch(bool enabled) { S().mouseAsTouch = enabled; }

// ---- Mouse ---------------------------------------------------------------------------------------

namespace {
bool ValidButton(int button) { return button >= 0 && button < kButtons; }
// Callers test this before indexing the key arrays; None is refused, so it never reads as held.
bool ValidKey(KeyCode key) { return key != KeyCode::None && static_cast<std::size_t>(key) < kKeys; }
}  // namespace

Vector2 Input::MousePosition() { return S().mouse; }
bool Input::GetMouseButton(int button) { return ValidButton(button) && S().buttonHeld[button]; }
bool Input::GetMouseButtonDown(int button) { return ValidButton(button) && S().buttonDown[button]; }
bool Input::GetMouseButtonUp(int button) { return ValidButton(button) && S().buttonUp[button]; }

// ---- Keys and axes -------------------------------------------------------------------------------

bool Input::GetKey(KeyCode key) { return ValidKey(key) && S().keyHeld[static_cast<std::size_t>(key)]; }
bool Input::GetKeyDown(KeyCode key) { return ValidKey(key) && S().keyDown[static_cast<std::size_t>(key)]; }
bool Input::GetKeyUp(KeyCode key) { return ValidKey(key) && S().keyUp[static_cast<std::size_t>(key)]; }

bool Input::AnyKey() {
    const State& s = S();
    return std::find(s.keyHeld.begin(), s.keyHeld.end(), true) != s.keyHeld.end() ||
           std::find(s.buttonHeld.begin(), s.buttonHeld.end(), true) != s.buttonHeld.end();
}

bool Input::AnyKeyDown() {
    const State& s = S();
    return std::find(s.keyDown.begin(), s.keyDown.end(), true) != s.keyDown.end() ||
           std::find(s.buttonDown.begin(), s.buttonDown.end(), true) != s.buttonDown.end();
}

float Input::GetAxis(const std::string& name) {
    State& s = S();
    auto it = s.axes.find(name);
    if (it == s.axes.end()) {
        // insert reports true only for a new name, which limits the log to one entry per unknown
        // axis even when it is polled every frame.
        if (s.warnedAxes.insert(name).second) Log::Error("[input] unknown axis: " + name);
        return 0.0f;
    }
    const AxisKeys& k = it->second;
    // Two positive keys held together still count as 1, and an unused alternative set to None adds
    // nothing.
    const float positive = GetKey(k.positive) || GetKey(k.altPositive) ? 1.0f : 0.0f;
    const float negative = GetKey(k.negative) || GetKey(k.altNegative) ? 1.0f : 0.0f;
    return positive - negative;
}

void Input::SetAxis(const std::string& name, KeyCode negative, KeyCode positive, KeyCode altNegative,
                    KeyCode altPositive) {
    S().axes[name] = {negative, positive, altNegative, altPositive};
}

// ---- Injection -----------------------------------------------------------------------------------

void Input::InjectTouch(int fingerId, TouchAction action, const Vector2& position) {
    if (fingerId == MouseFingerId) {
        Log::Error("[input] finger id is reserved for the mouse: InjectTouch (" + std::to_string(fingerId) + ")");
        return;
    }
    S().queue.push_back({QueuedEvent::Kind::Touch, fingerId, action, false, position});
}

void Input::InjectMouse(const Vector2& position) {
    S().queue.push_back({QueuedEvent::Kind::MouseMove, 0, TouchAction::Move, false, position});
}

void Input::InjectMouse(const Vector2& position, int button, bool down) {
    if (!ValidButton(button)) {
        Log::Error("[input] mouse button out of range: InjectMouse (" + std::to_string(button) + ")");
        return;
    }
    S().queue.push_back({QueuedEvent::Kind::MouseButton, button, TouchAction::Move, down, position});
}

void Input::InjectKey(KeyCode key, bool down) {
    if (!ValidKey(key)) {
        Log::Error("[input] key out of range: InjectKey (" + std::to_string(static_cast<int>(key)) + ")");
        return;
    }
    S().queue.push_back({QueuedEvent::Kind::Key, static_cast<int>(key), TouchAction::Move, down, {}});
}

// ---- The frame -----------------------------------------------------------------------------------

void Input::BeginFrame() {
    State& s = S();
    const float now = Time::RealtimeSinceStartup();

    // Ended touches were left in place for one frame so that callers could see the final phase;
    // they go before new events are applied, which frees their finger ids.
    std::erase_if(s.touches, [](const TouchState& t) { return Ended(t.touch); });
    for (TouchState& t : s.touches) {
        t.touch.phase = TouchPhase::Stationary;
        t.touch.deltaPosition = Vector2(0.0f);
        t.beganThisFrame = false;
        t.changedThisFrame = false;
    }
    s.buttonDown.fill(false);
    s.buttonUp.fill(false);
    s.keyDown.fill(false);
    s.keyUp.fill(false);

    // An event that must wait holds back every later event of its source, so order is kept.
    std::vector<QueuedEvent> queue = std::move(s.queue);
    // A moved-from vector has unspecified contents, so it is emptied explicitly.
    s.queue.clear();
    std::vector<QueuedEvent> later;
    std::set<int> heldFingers;
    bool mouseHeldBack = false;
    std::array<bool, kKeys> keyHeldBack{};

    for (const QueuedEvent& e : queue) {
        switch (e.kind) {
            case QueuedEvent::Kind::Touch:
                // Down, Up, Down of one finger in a single batch takes three frames: the Up waits
                // for Began to be seen, and the second Down waits for Ended to be seen.
                if (heldFingers.count(e.id) || !ApplyTouch(s, e.id, e.action, e.position, now)) {
                    heldFingers.insert(e.id);
                    later.push_back(e);
                }
                break;
            case QueuedEvent::Kind::MouseMove:
                // A move queued behind a waiting click must not overtake it, or the pointer would
                // jump ahead and then back.
                if (mouseHeldBack) {
                    later.push_back(e);
                    break;
                }
                s.mouse = e.position;
                if (s.mouseAsTouch && s.buttonHeld[0]) ApplyTouch(s, MouseFingerId, TouchAction::Move, e.position, now);
                break;
            case QueuedEvent::Kind::MouseButton: {
                const int b = e.id;
                // One edge per button a frame: a second one waits, so every press is seen.
                if (mouseHeldBack || (e.down != s.buttonHeld[b] && (s.buttonDown[b] || s.buttonUp[b]))) {
                    // One flag covers the pointer and all buttons, so their relative order
                    // survives; keys are held back one by one instead.
                    mouseHeldBack = true;
                    later.push_back(e);
                    break;
                }
                s.mouse = e.position;
                if (e.down == s.buttonHeld[b]) break;  // repeated report of the same state
                s.buttonHeld[b] = e.down;
                (e.down ? s.buttonDown : s.buttonUp)[b] = true;
                if (b == 0 && s.mouseAsTouch) {
                    ApplyTouch(s, MouseFingerId, e.down ? TouchAction::Down : TouchAction::Up, e.position, now);
                }
                break;
            }
            case QueuedEvent::Kind::Key: {
                const auto k = static_cast<std::size_t>(e.id);
                if (keyHeldBack[k] || (e.down != s.keyHeld[k] && (s.keyDown[k] || s.keyUp[k]))) {
                    keyHeldBack[k] = true;
                    later.push_back(e);
                    break;
                }
                if (e.down == s.keyHeld[k]) break;  // key repeat
                s.keyHeld[k] = e.down;
                (e.down ? s.keyDown : s.keyUp)[k] = true;
                break;
            }
        }
    }
    // Held events go in first and later injections are appended behind them, so order also holds
    // across frames.
    s.queue = std::move(later);

    s.frameTouches.clear();
    for (const TouchState& t : s.touches) s.frameTouches.push_back(t.touch);
}

int Input::Install(Engine& engine) { return engine.AddSystem(FrameSlot::Input, "input", [] { BeginFrame(); }); }

// Assigning a fresh State also drops custom axes and brings back the two that its constructor
// defines.
void Input::Reset() { S() = State(); }

}  // namespace engine
