#pragma once
// engine/core/ThreadPool.h — worker threads and the way back to the main thread.
//
// ThreadPool::Shared() runs work on a fixed set of worker threads (one fewer than the cores, at
// least one). Work must not touch scene objects; it hands results back with MainThread::Post, whose
// functions run on the main thread in the MainThreadQueue slot of the next frame, in post order.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class ThreadPool {
public:
    explicit ThreadPool(std::size_t threads);
    // Finishes the queued work, then joins.
    ~ThreadPool();
    ThreadPool(const ThreadPool&) = delete;
    ThreadPool& operator=(const ThreadPool&) = delete;

    static ThreadPool& Shared();
    void Run(std::function<void()> work);
    std::size_t ThreadCount() const { return workers_.size(); }

private:
    void WorkerLoop();
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> queue_;
    std::vector<std::thread> workers_;
    bool stopping_ = false;
};

class MainThread {
public:
    // Thread-safe; runs `work` on the main thread at the next MainThreadQueue slot.
    static void Post(std::function<void()> work);
    // Runs everything posted so far (the engine calls it; tests may too).
    static void Drain();
    // True on the thread that made the first Engine.
    static bool IsMainThread();
};

}  // namespace engine
