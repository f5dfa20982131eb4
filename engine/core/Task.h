#pragma once
// engine/core/Task.h — frame-spanning tasks as C++20 coroutines.
//
//     engine::Task Blink(Light* light) {
//         for (;;) {
//             light->Toggle();
//             co_await engine::WaitForSeconds(0.5f);
//         }
//     }
//     TaskHandle h = component->StartTask(Blink(light));
//
// A task runs on a host component. Its first step runs at once, inside StartTask; each later step
// runs in the frame's task slot (after Update, before LateUpdate) once its wait is over, except
// WaitForEndOfFrame, which resumes in the end-of-frame slot. A task stops when its host's object
// is deactivated or destroyed (not when the host component is only disabled), by TaskHandle::Stop,
// or with the host's StopAllTasks. Awaiting another Task runs it at once, nested in this one; the
// outer task resumes in the step in which the inner one ends. An exception that escapes a task is
// logged with the host's name and ends that task only.
//
// Waits (all reusable: a wait object may be awaited again, its timing starts at each await):
//   NextFrame()                    the next frame's task slot
//   WaitForSeconds(s)              the first task slot, from the next frame on, with scaled time >= start + s
//   WaitForSecondsRealtime(s)      the same on real time
//   WaitForEndOfFrame()            this frame's end-of-frame slot (the next frame's when already past it)
//   WaitUntil(pred) / WaitWhile(pred)  continues at once when already met, else checked every task slot
//   co_await task                  a nested Task
//   WaitForTask(handle)            a task started elsewhere ends
//   co_await op                    a std::shared_ptr<AsyncOperation> (or derived) is done
//
// GCC 12 destroys a temporary made inside a co_await expression twice. A predicate whose captures
// own something (a shared_ptr, a string) must therefore be made before the co_await:
//     const engine::WaitUntil loaded([request] { return request->IsDone(); });
//     co_await loaded;
// Captures by reference and the waits above without predicates are safe as temporaries.

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/AsyncOperation.h"

namespace engine {

namespace detail {
struct TaskState;
enum class WaitKind : std::uint8_t { None, NextFrame, ScaledTime, RealTime, EndOfFrame, Predicate, Operation, OtherTask };
// Records the wait on the task's state; implemented by the scheduler.
void SetWait(TaskState* state, WaitKind kind, double seconds, const std::function<bool()>* predicate,
             std::shared_ptr<AsyncOperation> operation, std::uint32_t otherTask, std::coroutine_handle<> leaf);
}  // namespace detail

class [[nodiscard]] Task {
public:
    struct promise_type {
        detail::TaskState* state = nullptr;
        std::coroutine_handle<> continuation;
        std::exception_ptr exception;

        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
        // Frames come from a pool, so a task started and ended every frame allocates nothing
        // once warm.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle h) : handle_(h) {}
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    // Gives up ownership of the coroutine (the scheduler takes it).
    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a Task runs it nested in the awaiting one.
    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const {
            if (child && child.promise().exception) std::rethrow_exception(child.promise().exception);
        }
    };
    Awaiter operator co_await() & noexcept { return Awaiter{handle_}; }
    Awaiter operator co_await() && noexcept { return Awaiter{handle_}; }

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// A running task; empty when made by default or when StartTask failed. Task numbers are never
// reused in a process, so a handle kept after its task (or its engine) has gone names no other task.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::uint32_t id) : id_(id) {}
    // True while the task has not ended or been stopped.
    bool IsRunning() const;
    // Stops the task (its frame is freed after its current step when it stops itself).
    void Stop() const;
    std::uint32_t Id() const { return id_; }
    explicit operator bool() const { return id_ != 0; }
    bool operator==(const TaskHandle&) const = default;

private:
    std::uint32_t id_ = 0;
};

namespace detail {
// Common base of the simple waits: records itself on the awaiting task's state.
struct WaitBase {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}
};
}  // namespace detail

struct NextFrame : detail::WaitBase {
    void await_suspend(Task::Handle h) const {
        detail::SetWait(h.promise().state, detail::WaitKind::NextFrame, 0, nullptr, nullptr, 0, h);
    }
};

struct WaitForSeconds : detail::WaitBase {
    explicit WaitForSeconds(float s) : seconds(s) {}
    float seconds;
    void await_suspend(Task::Handle h) const {
        detail::SetWait(h.promise().state, detail::WaitKind::ScaledTime, seconds, nullptr, nullptr, 0, h);
    }
};

struct WaitForSecondsRealtime : detail::WaitBase {
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    float seconds;
    void await_suspend(Task::Handle h) const {
        detail::SetWait(h.promise().state, detail::WaitKind::RealTime, seconds, nullptr, nullptr, 0, h);
    }
};

struct WaitForEndOfFrame : detail::WaitBase {
    void await_suspend(Task::Handle h) const {
        detail::SetWait(h.promise().state, detail::WaitKind::EndOfFrame, 0, nullptr, nullptr, 0, h);
    }
};

struct WaitUntil {
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
    bool await_ready() const { return predicate(); }
    void await_suspend(Task::Handle h) const {
        detail::SetWait(h.promise().state, detail::WaitKind::Predicate, 0, &predicate, nullptr, 0, h);
    }
    void await_resume() const noexcept {}
};

struct WaitWhile {
    explicit WaitWhile(std::function<bool()> p) : predicate([p = std::move(p)] { return !p(); }) {}
    std::function<bool()> predicate;
    bool await_ready() const { return predicate(); }
    void await_suspend(Task::Handle h) const {
        detail::SetWait(h.promise().state, detail::WaitKind::Predicate, 0, &predicate, nullptr, 0, h);
    }
    void await_resume() const noexcept {}
};

struct WaitForTask {
    explicit WaitForTask(TaskHandle t) : task(t) {}
    TaskHandle task;
    bool await_ready() const { return !task.IsRunning(); }
    void await_suspend(Task::Handle h) const {
        detail::SetWait(h.promise().state, detail::WaitKind::OtherTask, 0, nullptr, nullptr, task.Id(), h);
    }
    void await_resume() const noexcept {}
};

template <typename Op>
    requires std::is_base_of_v<AsyncOperation, Op>
struct OperationAwaiter {
    std::shared_ptr<Op> op;
    bool await_ready() const noexcept { return !op || op->IsDone(); }
    void await_suspend(Task::Handle h) const {
        detail::SetWait(h.promise().state, detail::WaitKind::Operation, 0, nullptr, op, 0, h);
    }
    void await_resume() const noexcept {}
};

template <typename Op>
    requires std::is_base_of_v<AsyncOperation, Op>
OperationAwaiter<Op> operator co_await(std::shared_ptr<Op> op) {
    return OperationAwaiter<Op>{std::move(op)};
}

}  // namespace engine
