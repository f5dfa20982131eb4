/*
 * Runs the frame loop: Step advances time, then walks the frame's slots in a fixed order, calling
 * component passes, queued starts, invokes, tasks, delayed destroys and added systems. The state
 * belongs to the engine that g_engine points to, and EngineAccess, Time and the guards reach it
 * through that pointer. Components may appear and vanish during a walk, so removal from a list
 * nulls a slot, destroyed objects wait in dead lists, and the outermost WalkGuard frees them. The
 * null slots are closed at the end of Step.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>

#include "engine/core/DebugGui.h"
#include "engine/core/ThreadPool.h"
#include "engine/core/Workers.h"
#include "engine/core/internal/EngineState.h"

namespace engine {
namespace {
Engine* g_engine = nullptr;
}

// The names stand in slot order, because the slot's value is the index; a value past the last name
// gives "None".
const char* FrameSlotName(FrameSlot slot) {
    static constexpr const char* names[] = {"Time",      "Input",      "EventDispatch",   "MainThreadQueue",
                                            "WebPolling", "FixedUpdate", "Update",         "Invokes",
                                            "Tasks",     "Tweens",     "Animators",       "Particles",
                                            "LateUpdate", "CameraBrain", "Layout",        "DelayedDestroys",
                                            "Render",    "EndOfFrame", "PrefsFlush"};
    const auto i = static_cast<std::size_t>(slot);
    return i < std::size(names) ? names[i] : "None";
}

Engine::State& EngineAccess::S() { return *g_engine->state_; }
bool EngineAccess::HasEngine() { return g_engine != nullptr; }

void EngineAccess::LogException(Component& c, const char* what, const char* message) {
    Log::Error(std::string("[core] exception in ") + what + " of '" + c.GetGameObject().Name() + "' (" +
               c.GetType().Name() + "): " + message);
}

// Walks nest, for instance when Quit is called from an Update inside Step. Freeing waits for the
// outermost one, so raw pointers held by outer loops stay valid.
WalkGuard::WalkGuard() {
    if (EngineAccess::HasEngine()) ++EngineAccess::S().walkDepth;
}
WalkGuard::~WalkGuard() {
    if (!EngineAccess::HasEngine()) return;
    auto& s = EngineAccess::S();
    if (--s.walkDepth == 0) EngineAccess::FreeDead();
}

void EngineAccess::FreeDead() {
    auto& s = S();
    // Freeing may run destructors that destroy more; loop until settled.
    while (!s.deadObjects.empty() || !s.deadComponents.empty()) {
        // The lists are moved out first, since destructors may add to the ones in the state while
        // these are being emptied.
        auto objects = std::move(s.deadObjects);
        s.deadObjects.clear();
        auto components = std::move(s.deadComponents);
        s.deadComponents.clear();
        components.clear();
        for (GameObject* go : objects) delete go;
    }
}

// ---- Per-frame lists ----

namespace {
void AddTo(std::vector<Component*>& list, int& index, Component* c) {
    if (index >= 0) return;
    index = static_cast<int>(list.size());
    list.push_back(c);
}
// Leaves a null slot and does not erase, so a pass that is walking the list by index neither skips
// a component nor reads past the end, and the stored indices of the others stay true.
void RemoveFrom(std::vector<Component*>& list, int& index, bool& dirty) {
    if (index < 0) return;
    list[static_cast<std::size_t>(index)] = nullptr;
    index = -1;
    dirty = true;
}
}  // namespace

void EngineAccess::AddToLists(Component& c) {
    auto& s = S();
    const TypeInfo& type = c.GetType();
    if (type.HasUpdate()) AddTo(s.updateList, c.updateIndex_, &c);
    if (type.HasLateUpdate()) AddTo(s.lateUpdateList, c.lateUpdateIndex_, &c);
    if (type.HasFixedUpdate()) AddTo(s.fixedUpdateList, c.fixedUpdateIndex_, &c);
    if (type.HasOnGUI()) AddTo(s.guiList, c.guiIndex_, &c);
}

void EngineAccess::RemoveFromLists(Component& c) {
    auto& s = S();
    RemoveFrom(s.updateList, c.updateIndex_, s.listsDirty);
    RemoveFrom(s.lateUpdateList, c.lateUpdateIndex_, s.listsDirty);
    RemoveFrom(s.fixedUpdateList, c.fixedUpdateIndex_, s.listsDirty);
    RemoveFrom(s.guiList, c.guiIndex_, s.listsDirty);
}

// Closes the null slots and keeps the order: in [A, null, B], B moves from 2 to 1 and its stored
// index follows. This must not run during a pass, which counts on positions staying put.
void EngineAccess::CompactLists() {
    auto& s = S();
    if (!s.listsDirty) return;
    auto compact = [](std::vector<Component*>& list, int Component::*index) {
        std::size_t out = 0;
        for (Component* c : list) {
            if (c == nullptr) continue;
            c->*index = static_cast<int>(out);
            list[out++] = c;
        }
        list.resize(out);
    };
    compact(s.updateList, &Component::updateIndex_);
    compact(s.lateUpdateList, &Component::lateUpdateIndex_);
    compact(s.fixedUpdateList, &Component::fixedUpdateIndex_);
    compact(s.guiList, &Component::guiIndex_);
    s.listsDirty = false;
}

// ---- Engine ----

Engine::Engine(EngineConfig config) : state_(std::make_unique<State>()) {
    if (g_engine != nullptr) Log::Error("[core] a second Engine was made while one exists; the new one takes over");
    g_engine = this;
    MainThread::IsMainThread();
    state_->owner = this;
    state_->clock = config.clock ? std::move(config.clock) : std::make_unique<SteppedClock>();
    // A step of zero or less would keep the fixed loop in Step from using up its time, so such
    // values, and NaN, become 0.02.
    state_->fixedDeltaTime = config.fixedDeltaTime > 0.0f ? config.fixedDeltaTime : 0.02f;
    state_->maxFixedSteps = std::max(1, config.maxFixedStepsPerFrame);
    state_->survivors.reset(new Scene("DontDestroyOnLoad", 0));
    Scene* first = Scene::Create("Untitled");
    state_->active = first;
}

Engine::~Engine() {
    {
        WalkGuard guard;
        for (auto& scene : state_->scenes) {
            // A copy, as destroying a root may change the scene's own list during the loop.
            auto roots = scene->roots_;
            for (GameObject* go : roots) EngineAccess::DestroyObjectNow(*go);
        }
        auto survivors = state_->survivors->roots_;
        for (GameObject* go : survivors) EngineAccess::DestroyObjectNow(*go);
        for (auto& scene : state_->hiddenScenes) {
            auto roots = scene->roots_;
            for (GameObject* go : roots) EngineAccess::DestroyObjectNow(*go);
        }
        for (auto* t : state_->tasks) {
            if (t->root) t->root.destroy();
            t->root = {};
        }
        state_->tasks.clear();
        state_->tasksById.clear();
        state_->invokes.clear();
    }
    EngineAccess::FreeDead();
    // The engine's background jobs end with it: nothing runs once it is gone.
    Workers::Shutdown();
    if (g_engine == this) g_engine = nullptr;
}

Engine* Engine::Instance() { return g_engine; }

FrameSlot Engine::CurrentSlot() const { return state_->slot; }
bool Engine::QuitRequested() const { return state_->quitRequested; }
bool Engine::Paused() const { return state_->paused; }

int Engine::AddSystem(FrameSlot slot, std::string name, std::function<void()> run) {
    const int token = state_->nextSystemToken++;
    state_->systems[static_cast<std::size_t>(slot)].push_back({token, std::move(name), std::move(run)});
    return token;
}

void Engine::RemoveSystem(int token) {
    for (auto& list : state_->systems) {
        std::erase_if(list, [token](const SystemEntry& e) { return e.token == token; });
    }
}

namespace {

void RunSystems(Engine::State& s, FrameSlot slot) {
    s.slot = slot;
    auto& list = s.systems[static_cast<std::size_t>(slot)];
    for (std::size_t i = 0; i < list.size(); ++i) {
        try {
            list[i].run();
        } catch (const std::exception& e) {
            Log::Error(std::string("[core] exception in system '") + list[i].name + "': " + e.what());
        } catch (...) {
            Log::Error(std::string("[core] exception in system '") + list[i].name + "'");
        }
    }
}

}  // namespace

void EngineAccess::RunPass(std::vector<Component*>& list, const char* what, void (*call)(Component&)) {
    // The size is fixed at the start, so components added during the pass wait for the next one.
    // Entries are read by index because adding may move the vector's storage. Components that have
    // not had Start are skipped; as fixed steps come before RunStarts in Step, a component gets
    // its first FixedUpdate in a later frame than its Start.
    const std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        if (c == nullptr || !c->started_ || c->IsDestroyed()) continue;
        SafeCall(*c, what, [&] { call(*c); });
    }
}

void EngineAccess::RunStarts(Engine::State& s) {
    // Loops until the queue stays empty, so a component queued by another's Start is started in
    // this frame too, before the Update pass.
    while (!s.startQueue.empty()) {
        auto queue = std::move(s.startQueue);
        s.startQueue.clear();
        for (auto& ref : queue) {
            Component* c = ref.Get();
            if (c == nullptr) continue;
            c->startQueued_ = false;
            if (c->started_ || !c->IsActiveAndEnabled()) continue;
            // Set before the call, so Start is not run twice even if it queues its component again
            // or throws.
            c->started_ = true;
            SafeCall(*c, "Start", [&] { c->Start(); });
        }
    }
}

namespace {

void RunInvokes(Engine::State& s) {
    // Entries are marked and erased at the end, so indices hold while actions add new invokes;
    // those wait for the next frame.
    const std::size_t n = s.invokes.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (s.invokes[i].cancelled) continue;
        if (!s.invokes[i].host) {
            s.invokes[i].cancelled = true;
            continue;
        }
        if (s.time < s.invokes[i].due) continue;
        // Copies, because the action may add an invoke and so move the vector's storage under a
        // reference.
        std::function<void()> action = s.invokes[i].action;
        Ref<Component> host = s.invokes[i].host;
        if (s.invokes[i].repeating && s.invokes[i].rate > 0.0f) {
            // The next time is counted from the due time, not from now, so the rhythm does not
            // drift. An invoke runs at most once a frame: due at 1.0 with rate 0.1, and time at
            // 1.35, it runs now, is next due at 1.1, and runs once in each following frame until
            // it has caught up.
            s.invokes[i].due += s.invokes[i].rate;
        } else {
            s.invokes[i].cancelled = true;
        }
        if (Component* c = host.Get()) EngineAccess::SafeCall(*c, "an invoke", action);
    }
    std::erase_if(s.invokes, [](const InvokeEntry& e) { return e.cancelled; });
}

void RunDestroys(Engine::State& s) {
    if (s.destroys.empty()) return;
    // Due requests are gathered first and carried out after the list is settled, since destroying
    // may add new requests while erase_if is still moving entries.
    std::vector<DestroyRequest> due;
    std::erase_if(s.destroys, [&](const DestroyRequest& r) {
        if (!r.target) return true;
        if (r.due <= s.time) {
            due.push_back(r);
            return true;
        }
        return false;
    });
    for (auto& r : due) DestroyImmediate(r.target.Get());
}

}  // namespace

void Engine::Step(float unscaledDeltaTime) {
    State& s = *state_;
    // Lives to the end of the function, so objects destroyed during the frame are freed after
    // CompactLists has dropped their slots.
    WalkGuard guard;
    const float dt = std::isfinite(unscaledDeltaTime) && unscaledDeltaTime > 0.0f ? unscaledDeltaTime : 0.0f;

    // 1. Time
    s.slot = FrameSlot::Time;
    s.clock->OnStep(dt);
    ++s.frameCount;
    s.unscaledDeltaTime = dt;
    s.deltaTime = dt * s.timeScale;
    s.unscaledTime += dt;
    s.time += s.deltaTime;
    RunSystems(s, FrameSlot::Time);

    RunSystems(s, FrameSlot::Input);
    RunSystems(s, FrameSlot::EventDispatch);
    s.slot = FrameSlot::MainThreadQueue;
    MainThread::Drain();
    RunSystems(s, FrameSlot::MainThreadQueue);
    RunSystems(s, FrameSlot::WebPolling);

    // 6. Fixed steps
    s.slot = FrameSlot::FixedUpdate;
    // Fed with scaled time, so a time scale of 0 stops fixed steps. With a step of 0.02, a frame
    // of 0.05 runs two and carries 0.01 over.
    s.fixedAccumulator += s.deltaTime;
    int steps = 0;
    while (s.fixedAccumulator >= s.fixedDeltaTime && steps < s.maxFixedSteps) {
        s.fixedAccumulator -= s.fixedDeltaTime;
        ++steps;
        EngineAccess::RunPass(s.fixedUpdateList, "FixedUpdate", [](Component& c) { c.FixedUpdate(); });
        RunSystems(s, FrameSlot::FixedUpdate);
    }
    // Drops the backlog when the limit is hit, or one long frame would burden those after it. With
    // a limit of 5, a frame of 1.0 runs five steps of 0.02 and discards the remaining 0.9; a
    // remainder below one step is kept.
    if (steps == s.maxFixedSteps && s.fixedAccumulator >= s.fixedDeltaTime) s.fixedAccumulator = 0.0;

    // 7. Start and Update
    s.slot = FrameSlot::Update;
    EngineAccess::RunStarts(s);
    EngineAccess::RunPass(s.updateList, "Update", [](Component& c) { c.Update(); });
    RunSystems(s, FrameSlot::Update);

    s.slot = FrameSlot::Invokes;
    RunInvokes(s);
    RunSystems(s, FrameSlot::Invokes);

    s.slot = FrameSlot::Tasks;
    EngineAccess::RunTasks(false);
    RunSystems(s, FrameSlot::Tasks);

    RunSystems(s, FrameSlot::Tweens);
    RunSystems(s, FrameSlot::Animators);
    RunSystems(s, FrameSlot::Particles);

    s.slot = FrameSlot::LateUpdate;
    EngineAccess::RunPass(s.lateUpdateList, "LateUpdate", [](Component& c) { c.LateUpdate(); });
    RunSystems(s, FrameSlot::LateUpdate);

    RunSystems(s, FrameSlot::CameraBrain);
    RunSystems(s, FrameSlot::Layout);

    s.slot = FrameSlot::DelayedDestroys;
    RunDestroys(s);
    RunSystems(s, FrameSlot::DelayedDestroys);

    RunSystems(s, FrameSlot::Render);
    s.slot = FrameSlot::Render;
    // Systems in the Render slot ran above, so the commands they saw were from the last frame's
    // OnGUI pass; EndOfFrame systems see the new ones.
    DebugGui::BeginFrame();
    EngineAccess::RunPass(s.guiList, "OnGUI", [](Component& c) { c.OnGUI(); });

    s.slot = FrameSlot::EndOfFrame;
    EngineAccess::RunTasks(true);
    RunSystems(s, FrameSlot::EndOfFrame);

    RunSystems(s, FrameSlot::PrefsFlush);

    EngineAccess::CompactLists();
    s.slot = FrameSlot::None;
}

namespace {
// Collects first and calls afterwards, since a callback may create or destroy objects during the
// walk. A component destroyed by an earlier callback is skipped; one that was merely disabled is
// still called.
template <typename Call>
void ForActiveComponents(const char* what, Call call) {
    WalkGuard guard;
    std::vector<Ref<Component>> targets;
    detail::ForEachObject(false, [&](GameObject& go) {
        for (Component* c : go.Components()) {
            if (c->IsActiveAndEnabled()) targets.emplace_back(c);
        }
        return true;
    });
    for (auto& ref : targets) {
        if (Component* c = ref.Get()) EngineAccess::SafeCall(*c, what, [&] { call(*c); });
    }
}
}  // namespace

void Engine::SetPaused(bool paused) {
    state_->paused = paused;
    ForActiveComponents("OnApplicationPause", [paused](Component& c) { c.OnApplicationPause(paused); });
    PauseChanged.Invoke(paused);
}

void Engine::SetFocused(bool focused) {
    ForActiveComponents("OnApplicationFocus", [focused](Component& c) { c.OnApplicationFocus(focused); });
    FocusChanged.Invoke(focused);
}

void Engine::Quit() {
    if (state_->quitRequested) return;
    state_->quitRequested = true;
    ForActiveComponents("OnApplicationQuit", [](Component& c) { c.OnApplicationQuit(); });
    Quitting.Invoke();
}

// ---- Time ----

namespace {
// Null without an engine; the Time functions then return neutral values, such as a time scale of
// 1, and the setters do nothing.
Engine::State* TS() { return EngineAccess::HasEngine() ? &EngineAccess::S() : nullptr; }
}  // namespace

float Time::DeltaTime() { return TS() ? TS()->deltaTime : 0.0f; }
float Time::UnscaledDeltaTime() { return TS() ? TS()->unscaledDeltaTime : 0.0f; }
float Time::TimeScale() { return TS() ? TS()->timeScale : 1.0f; }
void Time::SetTimeScale(float scale) {
    // Negative scales become 0, so time does not run backwards; NaN and infinity become 1.
    if (TS()) TS()->timeScale = std::isfinite(scale) ? std::max(0.0f, scale) : 1.0f;
}
float Time::TimeSinceStart() { return TS() ? static_cast<float>(TS()->time) : 0.0f; }
double Time::TimeSinceStartAsDouble() { return TS() ? TS()->time : 0.0; }
float Time::UnscaledTime() { return TS() ? static_cast<float>(TS()->unscaledTime) : 0.0f; }
float Time::RealtimeSinceStartup() { return TS() ? static_cast<float>(TS()->clock->RealSeconds()) : 0.0f; }
int Time::FrameCount() { return TS() ? TS()->frameCount : 0; }
float Time::FixedDeltaTime() { return TS() ? TS()->fixedDeltaTime : 0.02f; }
void Time::SetFixedDeltaTime(float seconds) {
    if (TS() && seconds > 0.0f) TS()->fixedDeltaTime = seconds;
}
int Time::TargetFrameRate() { return TS() ? TS()->targetFrameRate : -1; }
void Time::SetTargetFrameRate(int fps) {
    if (TS()) TS()->targetFrameRate = fps;
}
std::chrono::system_clock::time_point Time::Now() {
    return TS() ? TS()->clock->Now() : std::chrono::system_clock::now();
}
Clock& Time::GetClock() {
    // The engine's clock belongs to its state, so the reference must not be kept past the engine's
    // life.
    static SystemClock fallback;
    return TS() ? *TS()->clock : static_cast<Clock&>(fallback);
}

}  // namespace engine
