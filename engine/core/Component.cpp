/*
 * Moves a component through awake, enabled and disabled, and registers its tasks and delayed calls
 * in the engine state reached through EngineAccess::S(). ActivateComponent runs Awake and hands
 * over to EnableComponent, which SetEnabled also uses; the component's private flags decide which
 * hook may run next. A task takes its first step at once, whereas an invoke is only queued with a
 * due time.
 */
#include "engine/core/Component.h"

#include <algorithm>
#include <atomic>

#include "engine/core/TypeImpl.h"
#include "engine/core/internal/EngineState.h"

namespace engine {

const TypeInfo& Component::StaticType() {
    static const TypeInfo& info = detail::MakeType<Component, Component>("Component");
    return info;
}
const TypeInfo& Component::GetType() const { return StaticType(); }

Component::Component() : Object("") {}
Component::~Component() = default;

Transform& Component::GetTransform() const { return gameObject_->GetTransform(); }

const std::string& Component::Tag() const { return gameObject_->Tag(); }
bool Component::CompareTag(const std::string& tag) const { return gameObject_->CompareTag(tag); }

// Does not look at awoken_ or enabledCalled_, so it can already be true before OnEnable has run.
bool Component::IsActiveAndEnabled() const {
    return enabled_ && !IsDestroyed() && gameObject_ != nullptr && gameObject_->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled || IsDestroyed()) return;
    enabled_ = enabled;
    // On an inactive or not yet awoken component only the flag changes; ActivateComponent reads it
    // later to decide about OnEnable.
    if (gameObject_ == nullptr || !gameObject_->ActiveInHierarchy() || !awoken_) return;
    WalkGuard guard;
    if (enabled) {
        EngineAccess::EnableComponent(*this);
    } else {
        EngineAccess::DisableComponent(*this);
    }
}

void EngineAccess::EnableComponent(Component& c) {
    if (c.enabledCalled_ || c.IsDestroyed()) return;
    // Set before the hook so that SetEnabled(false) inside OnEnable gets through DisableComponent,
    // which clears it again. The check after the hook then keeps the component out of the lists.
    c.enabledCalled_ = true;
    SafeCall(c, "OnEnable", [&] { c.OnEnable(); });
    // OnEnable may have disabled or destroyed it.
    if (!c.enabledCalled_ || c.IsDestroyed()) return;
    AddToLists(c);
    // startQueued_ prevents a second queue entry when the component is disabled and enabled again
    // before its Start.
    if (!c.started_ && !c.startQueued_) {
        c.startQueued_ = true;
        S().startQueue.emplace_back(&c);
    }
}

void EngineAccess::DisableComponent(Component& c) {
    // There is no IsDestroyed test here, unlike in EnableComponent: a destroyed component still
    // gets the OnDisable that matches its OnEnable.
    if (!c.enabledCalled_) return;
    c.enabledCalled_ = false;
    RemoveFromLists(c);
    SafeCall(c, "OnDisable", [&] { c.OnDisable(); });
}

void EngineAccess::ActivateComponent(Component& c) {
    if (c.IsDestroyed()) return;
    if (!c.awoken_) {
        // Set before Awake runs, so a nested activation cannot call Awake twice.
        c.awoken_ = true;
        SafeCall(c, "Awake", [&] { c.Awake(); });
        // Awake may have destroyed the component or deactivated its object; in the latter case
        // OnEnable waits for the next activation.
        if (c.IsDestroyed() || !c.gameObject_->ActiveInHierarchy()) return;
    }
    if (c.enabled_) EnableComponent(c);
}

// ---- Tasks ----

namespace {
// Task numbers are unique in the process, not only in one engine: a handle kept past its engine
// (by an object that outlives it, as where a process runs engines one after another) must never
// name a task of a later engine.
std::uint32_t NextTaskId() {
    // Counts from 1 and steps over 0 on wrap-around: after 4294967295 comes 1. Relaxed order is
    // enough because only the number itself must be unique.
    static std::atomic<std::uint32_t> next{1};
    std::uint32_t id = next.fetch_add(1, std::memory_order_relaxed);
    while (id == 0) id = next.fetch_add(1, std::memory_order_relaxed);
    return id;
}
}  // namespace

TaskHandle Component::StartTask(Task task) {
    if (!task.Valid()) {
        Log::Error("[core] StartTask with an empty task on '" + gameObject_->Name() + "'");
        return {};
    }
    if (IsDestroyed() || !gameObject_->ActiveInHierarchy()) {
        Log::Error("[core] cannot start a task: '" + gameObject_->Name() + "' is inactive");
        return {};
    }
    auto& s = EngineAccess::S();
    detail::TaskState* t = &EngineAccess::AddTaskRecord(NextTaskId());
    t->host = this;
    t->root = task.Release();
    // The promise is linked to its record before RunTaskStep, so the first step already finds its
    // state.
    t->root.promise().state = t;
    t->leaf = t->root;
    s.tasks.push_back(t);
    ++taskCount_;
    // Built before the step runs, so nothing after RunTaskStep reads t, whatever the step does to
    // the record.
    const TaskHandle handle(t->id);
    WalkGuard guard;
    EngineAccess::RunTaskStep(*t);
    return handle;
}

void Component::StopTask(TaskHandle handle) { handle.Stop(); }

void Component::StopAllTasks() { EngineAccess::StopTasksOf(*this); }

// ---- Invokes ----

namespace {
// Looks the method up once, at scheduling time, through the virtual GetType(). An unknown name
// yields an empty function, which AddInvoke drops.
std::function<void()> MethodAction(Component& c, const std::string& name) {
    const MethodInfo* method = c.GetType().FindMethod(name);
    if (method == nullptr) {
        Log::Error("[core] cannot invoke '" + name + "': " + c.GetType().Name() + " declares no such method");
        return {};
    }
    // The action holds a Ref, not a raw pointer, and does nothing if the component is gone when it
    // falls due.
    Ref<Component> ref(&c);
    return [ref, method] {
        if (Component* target = ref.Get()) method->call(*target, MessageArg{});
    };
}

void AddInvoke(Component& c, const std::string& name, std::function<void()> action, float delay, float rate,
               bool repeating) {
    if (!action || !EngineAccess::HasEngine()) return;
    auto& s = EngineAccess::S();
    InvokeEntry e;
    e.host = &c;
    e.name = name;
    e.action = std::move(action);
    // A negative delay counts as 0: at time 10, a delay of 1.5 is due at 11.5 and a delay of -2 at
    // 10.
    e.due = s.time + std::max(0.0f, delay);
    e.rate = rate;
    e.repeating = repeating;
    if (repeating && rate <= 0.0f) {
        Log::Warning("[core] InvokeRepeating '" + name + "' with rate <= 0 runs once");
        e.repeating = false;
    }
    s.invokes.push_back(std::move(e));
}
}  // namespace

void Component::Invoke(const std::string& name, float delay) {
    AddInvoke(*this, name, MethodAction(*this, name), delay, 0.0f, false);
}
void Component::Invoke(const std::string& name, std::function<void()> action, float delay) {
    AddInvoke(*this, name, std::move(action), delay, 0.0f, false);
}
void Component::InvokeRepeating(const std::string& name, float delay, float rate) {
    AddInvoke(*this, name, MethodAction(*this, name), delay, rate, true);
}
void Component::InvokeRepeating(const std::string& name, std::function<void()> action, float delay, float rate) {
    AddInvoke(*this, name, std::move(action), delay, rate, true);
}

void Component::CancelInvoke() {
    if (!EngineAccess::HasEngine()) return;
    // Entries are marked, not erased, so positions in the list stay put if an invoked action
    // cancels. IsInvoking skips marked entries.
    for (auto& e : EngineAccess::S().invokes) {
        if (e.host.Get() == this) e.cancelled = true;
    }
}
void Component::CancelInvoke(const std::string& name) {
    if (!EngineAccess::HasEngine()) return;
    for (auto& e : EngineAccess::S().invokes) {
        if (e.host.Get() == this && e.name == name) e.cancelled = true;
    }
}
bool Component::IsInvoking() const {
    if (!EngineAccess::HasEngine()) return false;
    return std::any_of(EngineAccess::S().invokes.begin(), EngineAccess::S().invokes.end(),
                       [this](const InvokeEntry& e) { return !e.cancelled && e.host.Get() == this; });
}
bool Component::IsInvoking(const std::string& name) const {
    if (!EngineAccess::HasEngine()) return false;
    return std::any_of(EngineAccess::S().invokes.begin(), EngineAccess::S().invokes.end(), [&](const InvokeEntry& e) {
        return !e.cancelled && e.host.Get() == this && e.name == name;
    });
}

}  // namespace engine
