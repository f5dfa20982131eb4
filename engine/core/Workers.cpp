#include "engine/core/Workers.h"

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct Job {
    std::string kind;
    std::function<void()> work;
};

// Never destroyed: a job still ending while the process exits must find its lock alive.
struct State {
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<Job> queue;
    std::map<std::string, std::size_t, std::less<>> busy;
    std::size_t total = 0;
    std::vector<std::thread> threads;
    // Shutdown moves on to a new generation; threads of an older one leave their loop.
    std::uint64_t generation = 0;
};

State& S() {
    static State* state = new State;
    return *state;
}

std::size_t WantedThreads() {
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    // A few threads are enough for decodes and scans; the rest of the cores stay with the game.
    return std::clamp<std::size_t>(cores / 2, 1, 4);
}

void Loop(std::uint64_t generation) {
    State& s = S();
    for (;;) {
        Job job;
        {
            std::unique_lock lock(s.mutex);
            s.wake.wait(lock, [&] { return s.generation != generation || !s.queue.empty(); });
            if (s.generation != generation) return;
            job = std::move(s.queue.front());
            s.queue.pop_front();
        }
        try {
            job.work();
        } catch (const std::exception& e) {
            Log::Error("[core] exception in worker job: " + std::string(job.kind) + " (" + e.what() + ")");
        } catch (...) {
            Log::Error("[core] exception in worker job: " + std::string(job.kind));
        }
        // The job's captures go before it counts as ended, so a waiter sees them released.
        job.work = nullptr;
        std::lock_guard lock(s.mutex);
        auto it = s.busy.find(job.kind);
        if (it != s.busy.end() && --it->second == 0) s.busy.erase(it);
        --s.total;
        s.idle.notify_all();
    }
}

}  // namespace

void Workers::Run(std::string_view kind, std::function<void()> job) {
    State& s = S();
    {
        std::lock_guard lock(s.mutex);
        s.queue.push_back({std::string(kind), std::move(job)});
        auto it = s.busy.find(kind);
        if (it == s.busy.end()) it = s.busy.emplace(std::string(kind), 0).first;
        ++it->second;
        ++s.total;
        if (s.threads.empty()) {
            for (std::size_t i = 0, n = WantedThreads(); i < n; ++i) s.threads.emplace_back(Loop, s.generation);
        }
    }
    s.wake.notify_one();
}

std::size_t Workers::Busy(std::string_view kind) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    if (kind.empty()) return s.total;
    auto it = s.busy.find(kind);
    return it == s.busy.end() ? 0 : it->second;
}

void Workers::WaitIdle(std::string_view kind) {
    State& s = S();
    std::unique_lock lock(s.mutex);
    s.idle.wait(lock, [&] {
        if (kind.empty()) return s.total == 0;
        return s.busy.find(kind) == s.busy.end();
    });
}

void Workers::Shutdown() {
    State& s = S();
    std::vector<std::thread> threads;
    {
        std::unique_lock lock(s.mutex);
        s.idle.wait(lock, [&] { return s.total == 0; });
        ++s.generation;
        threads.swap(s.threads);
    }
    s.wake.notify_all();
    for (std::thread& t : threads) t.join();
}

std::size_t Workers::ThreadCount() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    return s.threads.size();
}

}  // namespace engine
