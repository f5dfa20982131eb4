/*
 * Runs a one-shot move as a per-frame task and keeps its handle, so that a new call stops the move
 * in progress before starting its own.
 */
#include "src/ui/UVMoverOnce.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace ui {

ENGINE_DEFINE_COMPONENT(UVMoverOnce, engine::Component)

void UVMoverOnce::Start() {
    move_ = endPos - startPos;
    GetTransform().SetLocalPosition(startPos);
}

void UVMoverOnce::JustDoIt(float duration) {
    if (task_) task_.Stop();
    // A call before Start still moves along the configured path.
    move_ = endPos - startPos;
    task_ = StartTask(MoveRoutine(duration));
}

engine::Task UVMoverOnce::MoveRoutine(float duration) {
    const float half = duration * 0.5f;
    float remaining = half;
    current_ = startPos;
    co_await engine::NextFrame();
    for (;;) {
        const float dt = engine::Time::DeltaTime();
        if (remaining > 0.0f) remaining -= dt;
        // The frame that uses up the half time puts the object back instead of moving it, so
        // endPos itself is not reached: duration 2 at 0.25 s a frame gives three quarter steps,
        // then the reset.
        if (remaining > 0.0f && half > 0.0f) {
            current_ = current_ + move_ * (dt / half);
            GetTransform().SetLocalPosition(current_);
            co_await engine::NextFrame();
            continue;
        }
        current_ = startPos;
        GetTransform().SetLocalPosition(startPos);
        co_return;
    }
}

}  // namespace ui
