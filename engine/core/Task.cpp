/*
 * Runs coroutine tasks in steps across frames. Each task has one record, whose leaf is the
 * innermost suspended coroutine. An await in that coroutine stores its condition through SetWait;
 * RunTasks tests the condition on later passes and resumes the leaf through RunTaskStep.
 * FinishTask frees the coroutine but leaves the record in place until the sweep that ends
 * RunTasks, so the raw pointers in the task list stay valid during a pass. The frame pool has a
 * lock; the task records have none.
 */
#include "engine/core/Task.h"

#include <algorithm>
#include <mutex>
#include <new>

#include "engine/core/internal/EngineState.h"

// Under AddressSanitizer frames come straight from the heap, so a use after the end is still caught.
#if defined(__SANITIZE_ADDRESS__)
#define ENGINE_POOL_TASK_FRAMES 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_POOL_TASK_FRAMES 1
#endif
#endif
#ifndef ENGINE_POOL_TASK_FRAMES
#define ENGINE_POOL_TASK_FRAMES 1
#endif

namespace engine {

namespace {

// Coroutine frames by size class (64-byte steps up to 2 KiB; larger ones come from the heap every
// time). A freed frame waits in its class for the next task of about that size. Tasks may be made
// on any thread, hence the lock.
class FramePool {
public:
    static constexpr std::size_t kStep = 64;
    static constexpr std::size_t kClasses = 32;
    // Frames kept per class; more are given back to the heap.
    static constexpr std::size_t kKeep = 1024;

    void* Take(std::size_t size) {
        // A 200-byte frame falls in class 3 and gets a 256-byte block; 2048 bytes is the last
        // pooled size (class 31), and 2049 goes to the heap.
        const std::size_t c = ClassOf(size);
        if (c >= kClasses) return ::operator new(size);
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (Block* b = free_[c]) {
                free_[c] = b->next;
                --count_[c];
                return b;
            }
        }
        // Allocates the full class size, not just `size`, because the block may later serve a
        // larger frame of the same class. The lock is already released here.
        return ::operator new((c + 1) * kStep);
    }

    // `size` must be the one passed to Take: it alone selects the list, and a wrong class would
    // later hand out a block that is too small.
    void Give(void* frame, std::size_t size) noexcept {
        const std::size_t c = ClassOf(size);
        if (c < kClasses) {
            std::lock_guard<std::mutex> lock(mutex_);
            if (count_[c] < kKeep) {
                // The list link is written into the dead frame's own memory, so keeping a frame
                // needs no allocation.
                free_[c] = new (frame) Block{free_[c]};
                ++count_[c];
                return;
            }
        }
        ::operator delete(frame);
    }

private:
    struct Block {
        Block* next;
    };
    static std::size_t ClassOf(std::size_t size) { return size == 0 ? 0 : (size - 1) / kStep; }

    std::mutex mutex_;
    Block* free_[kClasses] = {};
    std::size_t count_[kClasses] = {};
};

// Never destroyed: a task's frame may end after static destructors have run.
FramePool& Frames() {
    static FramePool* pool = new FramePool;
    return *pool;
}

// Spare task records kept for reuse; the rest are freed.
constexpr std::size_t kSpareTaskRecords = 1024;

}  // namespace

void* Task::promise_type::operator new(std::size_t size) {
#if ENGINE_POOL_TASK_FRAMES
    return Frames().Take(size);
#else
    return ::operator new(size);
#endif
}

void Task::promise_type::operator delete(void* frame, std::size_t size) noexcept {
#if ENGINE_POOL_TASK_FRAMES
    Frames().Give(frame, size);
#else
    (void)size;
    ::operator delete(frame);
#endif
}

std::coroutine_handle<> Task::promise_type::FinalAwaiter::await_suspend(std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    if (p.continuation) {
        // The awaiting coroutine becomes the leaf again before control passes straight to it, so
        // its next wait is recorded for the right coroutine. A root task has no continuation and
        // returns to whoever resumed it, suspended at its end with its promise still readable.
        if (p.state != nullptr) p.state->leaf = p.continuation;
        return p.continuation;
    }
    return std::noop_coroutine();
}

std::coroutine_handle<> Task::Awaiter::await_suspend(Handle parent) noexcept {
    // The child shares the parent's record, so a wait made at any depth suspends the whole task.
    // Returning the child's handle starts it at once, as it was created suspended.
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
    // The predicate is copied into the record, so later checks do not depend on the wait object.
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
    // A task that stops itself is still executing, and its frame must not be destroyed under it;
    // RunTaskStep sees the flag and finishes it once the step returns.
    if (!t->running) EngineAccess::FinishTask(*t);
}

detail::TaskState& EngineAccess::AddTaskRecord(std::uint32_t id) {
    auto& s = S();
    if (s.spareTasks.empty()) {
        auto& record = s.tasksById[id];
        record = std::make_unique<detail::TaskState>();
        record->id = id;
        return *record;
    }
    // Reuses a whole map node, record included, so no new node or record is allocated. The key can
    // be changed only while the node is outside the map.
    auto node = std::move(s.spareTasks.back());
    s.spareTasks.pop_back();
    node.key() = id;
    node.mapped()->id = id;
    return *s.tasksById.insert(std::move(node)).position->second;
}

void EngineAccess::StopTasksOf(Component& c) {
    if (c.tasks_.empty()) return;
    // Works on a copy, because FinishTask erases each id from the host's own list.
    auto ids = c.tasks_;
    for (std::uint32_t id : ids) TaskHandle(id).Stop();
}

void EngineAccess::FinishTask(detail::TaskState& t) {
    auto& s = S();
    // Set before the coroutine is destroyed, so a Stop() called from the destructor of one of its
    // locals finds the task ended and returns.
    t.finished = true;
    t.wait = detail::WaitKind::None;
    t.operation.reset();
    if (t.host != nullptr) std::erase(t.host->tasks_, t.id);
    t.host = nullptr;
    if (t.root) {
        // The handle is cleared before destroy() runs, so nothing reached from there can destroy
        // the frame twice.
        Task::Handle root = std::exchange(t.root, {});
        // Locals of the coroutine are destroyed here; they may run user code.
        root.destroy();
    }
    s.tasksDirty = true;
}

void EngineAccess::RunTaskStep(detail::TaskState& t) {
    if (t.finished || t.stopped || !t.leaf) return;
    t.running = true;
    // Cleared so that only a wait recorded during this step counts afterwards.
    t.wait = detail::WaitKind::None;
    t.leaf.resume();
    t.running = false;
    if (t.root && t.root.done()) {
        // Logging comes before FinishTask, which clears the host and destroys the promise that
        // holds the exception.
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
    // The count is taken once, so tasks appended during the pass are first looked at in the next
    // one.
    const std::size_t n = s.tasks.size();
    for (std::size_t i = 0; i < n; ++i) {
        detail::TaskState* t = s.tasks[i];
        if (t->finished || t->stopped || t->running) continue;
        bool ready = false;
        switch (t->wait) {
            case detail::WaitKind::None: break;
            // A wait begun in Update of frame 10 ends in frame 10's end-of-frame slot; one begun
            // in that slot ends in frame 11's.
            case detail::WaitKind::EndOfFrame:
                // Suspended before this frame's end-of-frame slot, or in an earlier frame.
                ready = endOfFrame && (s.frameCount > t->waitFrame || t->waitSlot < FrameSlot::EndOfFrame);
                break;
            case detail::WaitKind::NextFrame: ready = !endOfFrame && s.frameCount > t->waitFrame; break;
            // The frame test matters for short waits: a wait of 0 seconds has its deadline met at
            // once, yet must hold until the next frame.
            case detail::WaitKind::ScaledTime:
                ready = !endOfFrame && s.frameCount > t->waitFrame && s.time >= t->deadline;
                break;
            case detail::WaitKind::RealTime:
                ready = !endOfFrame && s.frameCount > t->waitFrame && s.clock->RealSeconds() >= t->deadline;
                break;
            case detail::WaitKind::Predicate:
                if (!endOfFrame && s.frameCount > t->waitFrame) {
                    // The predicate runs here and not inside the coroutine, so the promise cannot
                    // catch what it throws; the task is ended on the spot.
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
            // This wait and the next have no frame test. A task waiting for another that ends
            // earlier in the same pass goes on in that pass; if the other comes later in the list,
            // it goes on in the next.
            case detail::WaitKind::Operation: ready = !endOfFrame && (!t->operation || t->operation->IsDone()); break;
            case detail::WaitKind::OtherTask: ready = !endOfFrame && !TaskHandle(t->otherTask).IsRunning(); break;
        }
        if (ready) RunTaskStep(*t);
    }
    if (s.tasksDirty) {
        // Records are removed only after the loop, which reads them through raw pointers. Nodes
        // beyond the spare limit are freed with their record when `node` goes out of scope.
        std::erase_if(s.tasks, [&](detail::TaskState* t) {
            if (!t->finished) return false;
            auto node = s.tasksById.extract(t->id);
            if (!node.empty() && s.spareTasks.size() < kSpareTaskRecords) {
                // Emptied now, so a spare holds nothing of the ended task (its predicate's captures).
                *node.mapped() = detail::TaskState{};
                s.spareTasks.push_back(std::move(node));
            }
            return true;
        });
        s.tasksDirty = false;
    }
}

}  // namespace engine
