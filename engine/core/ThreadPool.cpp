/*
 * Runs queued functions on worker threads and collects others for a later run by whichever thread
 * calls Drain. Each of the two queues has its own mutex, held only while the queue is changed,
 * never while a function runs.
 */
#include "engine/core/ThreadPool.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

ThreadPool::ThreadPool(std::size_t threads) {
    // With no worker, queued work would never run.
    threads = std::max<std::size_t>(1, threads);
    for (std::size_t i = 0; i < threads; ++i) workers_.emplace_back([this] { WorkerLoop(); });
}

ThreadPool::~ThreadPool() {
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex so that a worker about to wait cannot miss the wake-up.
        stopping_ = true;
    }
    wake_.notify_all();
    for (auto& t : workers_) t.join();
}

ThreadPool& ThreadPool::Shared() {
    // hardware_concurrency may return 0; max keeps the subtraction from wrapping.
    static ThreadPool pool(std::max(1u, std::thread::hardware_concurrency()) - 1);
    return pool;
}

void ThreadPool::Run(std::function<void()> work) {
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(work));
    }
    wake_.notify_one();
}

void ThreadPool::WorkerLoop() {
    for (;;) {
        std::function<void()> work;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            // Empty here means stopping; otherwise remaining work is still taken.
            if (queue_.empty()) return;
            work = std::move(queue_.front());
            queue_.pop_front();
        }
        // An exception leaving a thread's function would end the process.
        try {
            work();
        } catch (const std::exception& e) {
            Log::Error(std::string("[core] exception in pooled work: ") + e.what());
        } catch (...) {
            Log::Error("[core] exception in pooled work");
        }
    }
}

namespace {
struct PostQueue {
    std::mutex mutex;
    std::vector<std::function<void()>> items;
};
PostQueue& Posted() {
    static PostQueue q;
    return q;
}
}  // namespace

void MainThread::Post(std::function<void()> work) {
    PostQueue& q = Posted();
    std::lock_guard lock(q.mutex);
    q.items.push_back(std::move(work));
}

void MainThread::Drain() {
    PostQueue& q = Posted();
    std::vector<std::function<void()>> items;
    {
        std::lock_guard lock(q.mutex);
        // Work that posts more work does not deadlock; the new items wait for the next Drain.
        items.swap(q.items);
    }
    for (auto& work : items) {
        try {
            work();
        } catch (const std::exception& e) {
            Log::Error(std::string("[core] exception in posted work: ") + e.what());
        } catch (...) {
            Log::Error("[core] exception in posted work");
        }
    }
}

bool MainThread::IsMainThread() {
    // The first call fixes which thread counts as main.
    static const std::thread::id main = std::this_thread::get_id();
    return std::this_thread::get_id() == main;
}

}  // namespace engine
