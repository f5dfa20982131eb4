#pragma once
// src/core/UpdateDispatcher.h — per-frame callbacks, tasks and delayed calls for code that is not
// a component itself.
//
//     auto* d = core::UpdateDispatcher::Attach(window);
//     d->OnUpdate = [this] { Tick(); };
//     d->DoOnNextFrame(countDown, 1)->OnComplete(afterwards);
//
// The dispatcher lives on its scene object; its tasks and scheduled calls end with it, and
// stopping the object's tasks stops exactly the ones started through it. Nothing unregisters:
// callers overwrite OnUpdate or OnLateFrame.
//
// Frames: OnUpdate and the next-frame action run in the engine's Update pass, OnLateFrame in the
// LateUpdate pass. The next-frame action counts the dispatcher's own per-frame calls, so it runs
// while the time scale is 0 too; the delayed forms (DoInvoke, DoRoutine with a wait) follow
// scaled time and stop while it is 0.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Task.h"

namespace core {

// A callback with no arguments; callers that want several wrap them in one.
using UpdateControl = std::function<void()>;
// A callback that returns a frame-spanning task.
using CustomCorutineAction = std::function<engine::Task()>;

class UpdateDispatcher : public engine::Component {
    ENGINE_COMPONENT(UpdateDispatcher)
public:
    // The dispatcher of `target`, added when it has none; null when `target` is missing or destroyed.
    static UpdateDispatcher* Attach(engine::GameObject* target);

    UpdateControl OnUpdate;     // once a frame, may be empty
    UpdateControl OnLateFrame;  // late in each frame, after all per-frame calls, may be empty

    // Starts the task on this dispatcher's object.
    engine::TaskHandle DoRoutine(engine::Task task);
    // Starts a task that calls `action` once and waits for the task it returns.
    engine::TaskHandle DoRoutine(CustomCorutineAction action);
    // Stores the post action and the wait (replacing earlier ones) and starts CustomAction.
    engine::TaskHandle DoRoutine(std::function<void()> postAction, float waitSeconds);

    // Stores `func` (replacing an earlier one) and calls CallInvoke after `delay` scaled seconds.
    void DoInvoke(std::function<void()> func, float delay);
    // Calls the stored invoke action, if any.
    void CallInvoke();

    // Runs `nextAction` in the (frames + 1)-th per-frame call from now; frames < 1 never fires.
    // Replaces a pending request and restarts the count (its completion action stays).
    UpdateDispatcher* DoOnNextFrame(std::function<void()> nextAction, int frames);
    // The action run right after the next-frame action.
    UpdateDispatcher* OnComplete(std::function<void()> action);

    void Update() override;
    void LateUpdate() override;

private:
    // Waits the wait stored when it starts, then calls the post action stored at that moment.
    engine::Task CustomAction();
    engine::Task DoCustomAction(CustomCorutineAction action);

    std::function<void()> invokeAction_;
    std::function<void()> postAction_;
    float waitTime_ = 0.0f;
    std::function<void()> nextAction_;
    std::function<void()> completeAction_;
    int frameCounter_ = 0;
    int frameTarget_ = 0;
};

}  // namespace core
