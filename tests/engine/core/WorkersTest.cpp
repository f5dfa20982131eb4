/*
 * Runs jobs on the worker threads under a kind name and checks what waiting, counting, engine
 * shutdown and a throwing job leave behind. The worker state is static and shared by the tests, so
 * each one waits for its own jobs before it ends. That wait also keeps locals captured by
 * reference alive while a job still uses them.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Workers.h"

namespace {

using engine::Workers;
using namespace std::chrono_literals;

TEST(WorkersTest, WaitIdleWaitsForOneKindOnly) {
    std::promise<void> gate;
    std::shared_future<void> opened = gate.get_future().share();
    std::atomic<int> decoded{0};
    Workers::Run("held", [opened] { opened.wait(); });
    for (int i = 0; i < 8; ++i) {
        Workers::Run(Workers::kAudioDecode, [&decoded] {
            std::this_thread::sleep_for(2ms);
            ++decoded;
        });
    }

    // The "held" job cannot end until the gate opens further down, so a wait that covered every
    // kind would hang here.
    Workers::WaitIdle(Workers::kAudioDecode);
    EXPECT_EQ(decoded.load(), 8);
    EXPECT_EQ(Workers::Busy(Workers::kAudioDecode), 0u);
    EXPECT_EQ(Workers::Busy("held"), 1u);
    EXPECT_EQ(Workers::Busy(), 1u);

    gate.set_value();
    Workers::WaitIdle();
    EXPECT_EQ(Workers::Busy(), 0u);
}

TEST(WorkersTest, NothingRunsOnceTheEngineIsGone) {
    // Shared ownership makes the captures countable: each job copies the pointer, so a use count
    // back at 1 proves that all four closures were destroyed, not just run.
    auto finished = std::make_shared<std::atomic<int>>(0);
    {
        engine::Engine engine;
        engine.Step(0.016f);
        for (int i = 0; i < 4; ++i) {
            Workers::Run(Workers::kMediaScan, [finished] {
                std::this_thread::sleep_for(20ms);
                ++*finished;
            });
        }
        EXPECT_GT(Workers::ThreadCount(), 0u);
    }
    EXPECT_EQ(finished->load(), 4) << "the engine's end waits for every job";
    EXPECT_EQ(Workers::ThreadCount(), 0u) << "and joins every thread";
    EXPECT_EQ(finished.use_count(), 1) << "the jobs' captures are released";

    // A later engine's jobs start the threads again.
    engine::Engine next;
    std::atomic<bool> ran{false};
    Workers::Run(Workers::kMediaScan, [&ran] { ran = true; });
    Workers::WaitIdle(Workers::kMediaScan);
    EXPECT_TRUE(ran.load());
}

TEST(WorkersTest, AThrowingJobIsLoggedAndStillEnds) {
    engine::LogCapture log;
    engine::Log::SetDefaultSinkMuted(true);
    Workers::Run(Workers::kAudioDecode, [] { throw std::runtime_error("bad header"); });
    Workers::WaitIdle(Workers::kAudioDecode);
    engine::Log::SetDefaultSinkMuted(false);
    EXPECT_TRUE(log.Contains(engine::LogChannel::Error, "[core] exception in worker job: audio-decode (bad header)"));
    EXPECT_EQ(Workers::Busy(), 0u);
}

}  // namespace
