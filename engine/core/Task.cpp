#include "engine/core/Task.h"

#include <algorithm>

#include "engine/core/internal/EngineState.h"

namespace engine {

std::coroutine_handle<> Task::promise_type::FinalAwaiter::await_suspend(std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    if (p.continuation) {
        if (p.state != nullptr) p.state->leaf = p.continuation;
        return p.continuation;
    }
    return std::noop_coroutine();
}

std::coroutine_handle<> Task::Awaiter::await_suspend(Handle parent) noexcept {
    child.promise().state = parent.promise().state;
    child.promise().continuation = parent;
    if (child.promise().state != nullptr) child.promise().state->leaf = child;
    return child;
}

void detail::SetWait(TaskState* state, WaitKind kind, double seconds, const std::function<bool()>* predicate,
                     std::shared_ptr<AsyncOperation> operation, std::uint32_t otherTask, std::coroutine_handle<> leaf) {
    if (state == nullptr) return;
    auto& s = EngineAccess::S();
    state->wait = kind;
    state->leaf = leaf;
    state->waitFrame = s.frameCount;
    state->waitSlot = s.slot;
    if (predicate != nullptr) {
        state->predicate = *predicate;
    } else {
        state->predicate = nullptr;
    }
    state->operation = std::move(operation);
    state->otherTask = otherTask;
    if (kind == WaitKind::ScaledTime) state->deadline = s.time + seconds;
    if (kind == WaitKind::RealTime) state->deadline = s.clock->RealSeconds() + seconds;
}

namespace {
detail::TaskState* FindTask(std::uint32_t id) {
    if (id == 0 || !EngineAccess::HasEngine()) return nullptr;
    auto& map = EngineAccess::S().tasksById;
    auto it = map.find(id);
    return it == map.end() ? nullptr : it->second.get();
}
}  // namespace

bool TaskHandle::IsRunning() const {
    const detail::TaskState* t = FindTask(id_);
    return t != nullptr && !t->stopped && !t->finished;
}

void TaskHandle::Stop() const {
    detail::TaskState* t = FindTask(id_);
    if (t == nullptr || t->stopped || t->finished) return;
    t->stopped = true;
    if (!t->running) EngineAccess::FinishTask(*t);
}

void EngineAccess::StopTasksOf(Component& c) {
    if (c.tasks_.empty()) return;
    auto ids = c.tasks_;
    for (std::uint32_t id : ids) TaskHandle(id).Stop();
}

void EngineAccess::FinishTask(detail::TaskState& t) {
    auto& s = S();
    t.finished = true;
    t.wait = detail::WaitKind::None;
    t.operation.reset();
    if (t.host != nullptr) std::erase(t.host->tasks_, t.id);
    t.host = nullptr;
    if (t.root) {
        Task::Handle root = std::exchange(t.root, {});
        // Locals of the coroutine are destroyed here; they may run user code.
        root.destroy();
    }
    s.tasksDirty = true;
}

void EngineAccess::RunTaskStep(detail::TaskState& t) {
    if (t.finished || t.stopped || !t.leaf) return;
    t.running = true;
    t.wait = detail::WaitKind::None;
    t.leaf.resume();
    t.running = false;
    if (t.root && t.root.done()) {
        if (t.root.promise().exception) {
            try {
                std::rethrow_exception(t.root.promise().exception);
            } catch (const std::exception& e) {
                if (t.host != nullptr) LogException(*t.host, "a task", e.what());
            } catch (...) {
                if (t.host != nullptr) LogException(*t.host, "a task", "unknown exception");
            }
        }
        FinishTask(t);
        return;
    }
    if (t.stopped) FinishTask(t);
}

void EngineAccess::RunTasks(bool endOfFrame) {
    auto& s = S();
    const std::size_t n = s.tasks.size();
    for (std::size_t i = 0; i < n; ++i) {
        detail::TaskState* t = s.tasks[i];
        if (t->finished || t->stopped || t->running) continue;
        bool ready = false;
        switch (t->wait) {
            case detail::WaitKind::None: break;
            case detail::WaitKind::EndOfFrame:
                // Suspended before this frame's end-of-frame slot, or in an earlier frame.
                ready = endOfFrame && (s.frameCount > t->waitFrame || t->waitSlot < FrameSlot::EndOfFrame);
                break;
            case detail::WaitKind::NextFrame: ready = !endOfFrame && s.frameCount > t->waitFrame; break;
            case detail::WaitKind::ScaledTime:
                ready = !endOfFrame && s.frameCount > t->waitFrame && s.time >= t->deadline;
                break;
            case detail::WaitKind::RealTime:
                ready = !endOfFrame && s.frameCount > t->waitFrame && s.clock->RealSeconds() >= t->deadline;
                break;
            case detail::WaitKind::Predicate:
                if (!endOfFrame && s.frameCount > t->waitFrame) {
                    try {
                        ready = !t->predicate || t->predicate();
                    } catch (const std::exception& e) {
                        if (t->host != nullptr) LogException(*t->host, "a task's wait", e.what());
                        t->stopped = true;
                        FinishTask(*t);
                        continue;
                    }
                }
                break;
            case detail::WaitKind::Operation: ready = !endOfFrame && (!t->operation || t->operation->IsDone()); break;
            case detail::WaitKind::OtherTask: ready = !endOfFrame && !TaskHandle(t->otherTask).IsRunning(); break;
        }
        if (ready) RunTaskStep(*t);
    }
    if (s.tasksDirty) {
        std::erase_if(s.tasks, [&](detail::TaskState* t) {
            if (!t->finished) return false;
            s.tasksById.erase(t->id);
            return true;
        });
        s.tasksDirty = false;
    }
}

}  // namespace engine
