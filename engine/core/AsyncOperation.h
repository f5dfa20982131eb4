#pragma once
// engine/core/AsyncOperation.h — work that finishes on a later frame.
//
// Scene loads, resource loads, web requests, bundle loads and platform answers (permissions,
// catalogue handles, leaderboards) are all AsyncOperations. They are created, advanced and
// completed on the main thread; completion callbacks run on the main thread inside the call that
// completes the operation (the owning module's per-frame poll). A task waits for one with
// `co_await op` (op being a std::shared_ptr to the operation); it resumes in the task slot of the
// first frame in which the operation is done.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

enum class AsyncStatus { Pending, Succeeded, Failed, Cancelled };

class AsyncOperation : public std::enable_shared_from_this<AsyncOperation> {
public:
    using Callback = std::function<void(AsyncOperation&)>;

    virtual ~AsyncOperation() = default;

    bool IsDone() const { return status_ != AsyncStatus::Pending; }
    AsyncStatus Status() const { return status_; }
    bool Succeeded() const { return status_ == AsyncStatus::Succeeded; }
    bool Failed() const { return status_ == AsyncStatus::Failed; }
    bool Cancelled() const { return status_ == AsyncStatus::Cancelled; }
    // 0..1; 1 once done.
    float Progress() const { return IsDone() ? 1.0f : progress_; }
    const std::string& Error() const { return error_; }

    // Called once, on completion; at once when the operation is already done.
    void OnCompleted(Callback callback) {
        if (IsDone()) {
            callback(*this);
        } else {
            callbacks_.push_back(std::move(callback));
        }
    }

    // Asks the operation to stop; it completes as Cancelled. No effect once done.
    virtual void Cancel() { Finish(AsyncStatus::Cancelled, "cancelled"); }

    // For the module that runs the operation.
    void SetProgress(float progress) { progress_ = progress; }
    void Succeed() { Finish(AsyncStatus::Succeeded, {}); }
    void Fail(std::string error) { Finish(AsyncStatus::Failed, std::move(error)); }

protected:
    void Finish(AsyncStatus status, std::string error) {
        if (IsDone()) return;
        status_ = status;
        error_ = std::move(error);
        progress_ = 1.0f;
        auto callbacks = std::move(callbacks_);
        callbacks_.clear();
        for (auto& callback : callbacks) callback(*this);
    }

private:
    AsyncStatus status_ = AsyncStatus::Pending;
    float progress_ = 0.0f;
    std::string error_;
    std::vector<Callback> callbacks_;
};

// An operation that yields a value: a permission answer, a handle, a loaded asset.
template <typename T>
class AsyncResult : public AsyncOperation {
public:
    const T& Value() const { return value_; }
    T& Value() { return value_; }
    void Succeed(T value) {
        value_ = std::move(value);
        AsyncOperation::Succeed();
    }

private:
    T value_{};
};

}  // namespace engine
