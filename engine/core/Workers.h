#pragma once
// engine/core/Workers.h — the engine's own background work: decodes, scans, analyses.
//
// What it is for: work that must not hold up a frame (an own song's decode, a music-folder
// scan) runs here, each job tagged with its kind ("audio-decode", "media-scan", ...). Unlike
// ThreadPool::Shared(), whose threads live until the process ends, these threads belong to the
// engine: Shutdown() (the Engine's destructor calls it) waits for every job and joins every
// thread, so nothing runs once the engine is gone. The next Run starts the threads again.
//
// Waiting: a headless run steps frames on a stepped clock, far faster than a decode takes on the
// wall clock. Before judging a time limit it calls WaitIdle(kind), which blocks until every job of
// that kind queued so far has ended; their results then arrive in the next MainThreadQueue slot.
//
// Threads: Run, Busy and WaitIdle from any thread (WaitIdle never from a job of the kind it waits
// for); Shutdown from the main thread. Jobs must not touch scene objects: they hand results back
// with MainThread::Post.

#include <cstddef>
#include <functional>
#include <string_view>

namespace engine {

class Workers {
public:
    static constexpr std::string_view kAudioDecode = "audio-decode";
    static constexpr std::string_view kMediaScan = "media-scan";

    // Queues `job` of `kind`; an exception thrown by the job is logged.
    static void Run(std::string_view kind, std::function<void()> job);
    // Jobs of `kind` queued or running; an empty kind counts every job.
    static std::size_t Busy(std::string_view kind = {});
    // Blocks until Busy(kind) is 0.
    static void WaitIdle(std::string_view kind = {});
    // Waits for every job, then joins the threads (0 threads until the next Run).
    static void Shutdown();
    // Threads alive now.
    static std::size_t ThreadCount();
};

}  // namespace engine
