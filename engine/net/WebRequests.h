#pragma once
// engine/net/WebRequests.h — the per-frame driver of every WebRequest.
//
// What it is for
//   Owns the one libcurl multi handle and the list of requests in flight. The engine calls Poll()
//   once a frame (its web-polling slot) and Shutdown() on quit; tests call Poll() in a loop.
//
// Threads and frame
//   Main thread only. Poll() never waits: it starts the requests sent since the last call, moves
//   every transfer on as far as the sockets allow without blocking, hands the arrived data to the
//   download handlers and completes the finished requests. All handler calls and completion
//   callbacks of the module run inside Poll() (Shutdown() completes what it aborts). A callback
//   may send or abort requests; requests it sends start at the next Poll().
//
// Index
//   [SECTION] Per-frame driver

#include <memory>

namespace engine {

class WebRequest;

class WebRequests {
public:
    // ---- [SECTION] Per-frame driver ----------------------------------------------------------

    // Moves every request on without blocking; runs handler calls and completion callbacks.
    // A call from inside one of those callbacks is logged and does nothing.
    static void Poll();
    // Aborts every request, queued or running, and completes each one (its callbacks run here);
    // waits for audio decodes still running, then frees the network state. Requests sent later
    // start afresh. Called from inside a callback, it takes effect at the end of that Poll().
    static void Shutdown();

private:
    friend class WebRequest;
    // Takes a sent request into the queue for the next Poll().
    static void Submit(std::shared_ptr<WebRequest> request);
};

}  // namespace engine
