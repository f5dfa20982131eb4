#pragma once
// engine/core/Engine.h — the frame loop.
//
// One Engine exists at a time; it owns every scene and object. Step(dt) runs one frame with the
// given unscaled frame time, so tests and headless runs play frames exactly. Main thread only
// (worker threads hand results back through MainThread::Post).
//
// The frame, slot by slot (systems registered for a slot run in registration order, after the
// core's own work of that slot):
//   1. Time              frame count, scaled/unscaled frame time and time since start, real time.
//   2. Input             input systems read touches, mouse and keys.
//   3. EventDispatch     the UI event system routes pointer events to receivers.
//   4. MainThreadQueue   work posted from worker threads runs.
//   5. WebPolling        web requests advance; their callbacks run here.
//   6. FixedUpdate       per fixed step: FixedUpdate of components, then physics systems.
//   7. Update            Start of every component waiting to start (until none is left), then Update.
//   8. Invokes           delayed and repeating invokes that are due.
//   9. Tasks             tasks whose waits are over resume (WaitForEndOfFrame excepted).
//  10. Tweens            tween systems advance.
//  11. Animators         animators and clip animations advance; animation events fire.
//  12. Particles         particle systems simulate.
//  13. LateUpdate        LateUpdate of components.
//  14. CameraBrain       the virtual-camera brain places the real camera.
//  15. Layout            layout and canvas rebuild of dirty interface elements.
//  16. DelayedDestroys   Destroy requests that are due take effect.
//  17. Render            renderer systems (camera pre-/post-render hooks inside), then OnGUI.
//  18. EndOfFrame        tasks waiting for the end of the frame resume.
//  19. PrefsFlush        saved settings changed in this frame are written (one transaction).
// Objects destroyed during the frame are freed after slot 19.
//
// Application events: SetPaused / SetFocused / Quit call OnApplicationPause / OnApplicationFocus /
// OnApplicationQuit on active, enabled components, then the PauseChanged / FocusChanged / Quitting
// events (systems such as saved settings hook those).

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Time.h"

namespace engine {

enum class FrameSlot : std::uint8_t {
    Time,
    Input,
    EventDispatch,
    MainThreadQueue,
    WebPolling,
    FixedUpdate,
    Update,
    Invokes,
    Tasks,
    Tweens,
    Animators,
    Particles,
    LateUpdate,
    CameraBrain,
    Layout,
    DelayedDestroys,
    Render,
    EndOfFrame,
    PrefsFlush,
    Count,
    // Between frames (before the first Step, after a Step returned).
    None,
};

const char* FrameSlotName(FrameSlot slot);

struct EngineConfig {
    // Null: a SteppedClock started at the system's current date.
    std::unique_ptr<Clock> clock;
    float fixedDeltaTime = 0.02f;
    // Fixed steps run at most this many times a frame; the rest of the time is dropped.
    int maxFixedStepsPerFrame = 8;
};

class Engine {
public:
    explicit Engine(EngineConfig config = {});
    // Destroys every scene and object (OnDisable/OnDestroy run), stops every task, then waits for
    // the engine's background jobs and joins their threads (Workers::Shutdown).
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine that exists now; null when none.
    static Engine* Instance();

    // Runs one frame with `unscaledDeltaTime` seconds of frame time.
    void Step(float unscaledDeltaTime);
    // The slot running now, None between frames.
    FrameSlot CurrentSlot() const;

    // Adds a per-frame system to a slot; returns a token for RemoveSystem.
    int AddSystem(FrameSlot slot, std::string name, std::function<void()> run);
    void RemoveSystem(int token);

    // Application lifecycle.
    void SetPaused(bool paused);
    void SetFocused(bool focused);
    // Calls the quit hooks once and marks the run as ending.
    void Quit();
    bool QuitRequested() const;
    bool Paused() const;

    Event<bool> PauseChanged;
    Event<bool> FocusChanged;
    Event<> Quitting;

    struct State;

private:
    friend struct EngineAccess;
    std::unique_ptr<State> state_;
};

}  // namespace engine
