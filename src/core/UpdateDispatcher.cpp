/*
 * Runs callbacks for other code from one component's frame calls, tasks and timed calls. Each kind
 * of request has a single slot that a newer request overwrites, while tasks passed to DoRoutine
 * run side by side. Update first calls OnUpdate, then advances the next-frame countdown.
 */
#include "src/core/UpdateDispatcher.h"

#include <utility>

#include "engine/core/TypeImpl.h"

namespace core {

ENGINE_DEFINE_COMPONENT(UpdateDispatcher, engine::Component)

UpdateDispatcher* UpdateDispatcher::Attach(engine::GameObject* target) {
    if (!engine::IsAlive(target)) return nullptr;
    if (auto* existing = target->GetComponent<UpdateDispatcher>()) return existing;
    return target->AddComponent<UpdateDispatcher>();
}

engine::TaskHandle UpdateDispatcher::DoRoutine(engine::Task task) { return StartTask(std::move(task)); }

engine::TaskHandle UpdateDispatcher::DoRoutine(CustomCorutineAction action) {
    return StartTask(DoCustomAction(std::move(action)));
}

engine::TaskHandle UpdateDispatcher::DoRoutine(std::function<void()> postAction, float waitSeconds) {
    // Both values are read when the wait starts or ends, not captured per call: a second call
    // during the first wait makes both tasks run the second action.
    postAction_ = std::move(postAction);
    waitTime_ = waitSeconds;
    return StartTask(CustomAction());
}

engine::Task UpdateDispatcher::CustomAction() {
    co_await engine::WaitForSeconds(waitTime_);
    if (postAction_) {
        // Calls a copy, so the action may store a new one without destroying the function that is
        // running.
        auto action = postAction_;
        action();
    }
}

// `action` is taken by value and lives in this task's frame, which keeps a lambda's captures alive
// while the inner task runs.
engine::Task UpdateDispatcher::DoCustomAction(CustomCorutineAction action) {
    if (!action) co_return;
    engine::Task inner = action();
    co_await std::move(inner);
}

void UpdateDispatcher::DoInvoke(std::function<void()> func, float delay) {
    invokeAction_ = std::move(func);
    Invoke("CallInvoke", [this] { CallInvoke(); }, delay);
}

void UpdateDispatcher::CallInvoke() {
    if (invokeAction_) {
        auto action = invokeAction_;
        action();
    }
}

UpdateDispatcher* UpdateDispatcher::DoOnNextFrame(std::function<void()> nextAction, int frames) {
    frameCounter_ = 0;
    frameTarget_ = frames;
    nextAction_ = std::move(nextAction);
    return this;
}

UpdateDispatcher* UpdateDispatcher::OnComplete(std::function<void()> action) {
    completeAction_ = std::move(action);
    return this;
}

void UpdateDispatcher::Update() {
    if (OnUpdate) {
        // A next-frame request made in this callback is already counted by the code below in the
        // same frame.
        auto call = OnUpdate;
        call();
    }
    if (frameTarget_ < 1) return;
    // With `frames` = 1, the first call raises the counter from 0 to 1 and returns; the second
    // finds them equal and fires.
    if (frameCounter_ != frameTarget_) {
        ++frameCounter_;
        return;
    }
    // A request made from inside the next action is dropped on purpose: the action and the
    // target are cleared after it returns. One made from the completion action stands.
    if (nextAction_) {
        auto action = nextAction_;
        action();
        nextAction_ = nullptr;
    }
    auto complete = std::move(completeAction_);
    completeAction_ = nullptr;
    // Reset before the completion action runs, so a countdown it starts is not wiped here.
    frameCounter_ = 0;
    frameTarget_ = -1;
    if (complete) {
        complete();
        completeAction_ = nullptr;
    }
}

void UpdateDispatcher::LateUpdate() {
    if (OnLateFrame) {
        auto call = OnLateFrame;
        call();
    }
}

}  // namespace core
