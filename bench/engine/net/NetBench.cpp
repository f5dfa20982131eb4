// What a stalled server costs the frame: how long one Poll takes while a transfer waits on it (it
// must only step the transfer, never wait on the socket), and how soon a request with a 0.3 s
// timeout gives up on it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <thread>

#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequests.h"
#include "tests/support/TestHttpServer.h"

namespace {

using engine::WebRequest;
using engine::WebRequests;

void BM_PollWhileTheServerStalls(benchmark::State& state) {
    test_support::TestHttpServer server;
    server.AddStall("/stall", 30.0);
    if (!server.Start()) {
        state.SkipWithError("cannot start the local server");
        return;
    }
    auto request = WebRequest::Get(server.Url("/stall"));
    request->Send();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (server.RequestCount("/stall") == 0 && std::chrono::steady_clock::now() < deadline) {
        WebRequests::Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (server.RequestCount("/stall") == 0) {
        state.SkipWithError("the server never saw the request");
        return;
    }
    for (auto _ : state) WebRequests::Poll();
    if (request->IsDone()) state.SkipWithError("the stalled request ended early");
    WebRequests::Shutdown();
}
BENCHMARK(BM_PollWhileTheServerStalls)->Unit(benchmark::kMicrosecond);

// Real time from Send to the timeout's failure, polled once a millisecond like a frame loop.
void BM_TimeoutOfAStalledRequest(benchmark::State& state) {
    engine::Log::SetDefaultSinkMuted(true);
    test_support::TestHttpServer server;
    server.AddStall("/stall", 30.0);
    if (!server.Start()) {
        state.SkipWithError("cannot start the local server");
        return;
    }
    for (auto _ : state) {
        auto request = WebRequest::Get(server.Url("/stall"));
        request->SetTimeout(0.3);
        request->Send();
        while (!request->IsDone()) {
            WebRequests::Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (request->Result() != engine::WebRequestResult::ConnectionError) state.SkipWithError("not a timeout");
    }
    WebRequests::Shutdown();
    engine::Log::SetDefaultSinkMuted(false);
}
BENCHMARK(BM_TimeoutOfAStalledRequest)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

}  // namespace
