// The foundation's hot paths: messages through the bus's pump, and one frame's timer pass.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "src/core/MessageDispatcher.h"
#include "src/core/TimeEventManager.h"

namespace {

// Every allocation of the process, so a benchmark can report how many it made per item.
std::atomic<long long> g_allocations{0};

}  // namespace

// GCC sees the malloc/free pair through the replaced operators and warns; the pair is right.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace core {
namespace {

constexpr std::string_view kType = "BenchMessage";

// 100,000 messages queued for the next pump, then one pump delivers them all.
void BM_BusThroughPump(benchmark::State& state) {
    engine::Engine engine;
    const int count = static_cast<int>(state.range(0));
    long long delivered = 0;
    MessageDispatcher::AddListener(kType, [&](Message& m) { delivered += static_cast<long long>(m.DataF); }, true);
    // Warm-up: the pool and the queue grow to their steady size.
    for (int i = 0; i < count; ++i) MessageDispatcher::SendMessage(nullptr, kType, 1.0f, MessageDelay::NEXT_UPDATE);
    MessageDispatcher::Update();
    const long long before = g_allocations.load();
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) MessageDispatcher::SendMessage(nullptr, kType, 1.0f, MessageDelay::NEXT_UPDATE);
        MessageDispatcher::Update();
    }
    const double messages = static_cast<double>(state.iterations()) * count;
    state.SetItemsProcessed(static_cast<std::int64_t>(messages));
    state.counters["ns/msg"] = benchmark::Counter(messages, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs/msg"] = static_cast<double>(g_allocations.load() - before) / messages;
    benchmark::DoNotOptimize(delivered);
    MessageDispatcher::ClearListeners();
}
BENCHMARK(BM_BusThroughPump)->Arg(100000)->Unit(benchmark::kMillisecond);

// The same messages delivered during the send.
void BM_BusImmediate(benchmark::State& state) {
    engine::Engine engine;
    const int count = static_cast<int>(state.range(0));
    long long delivered = 0;
    MessageDispatcher::AddListener(kType, [&](Message&) { ++delivered; }, true);
    MessageDispatcher::SendMessage(kType);
    const long long before = g_allocations.load();
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) MessageDispatcher::SendMessage(kType);
    }
    const double messages = static_cast<double>(state.iterations()) * count;
    state.SetItemsProcessed(static_cast<std::int64_t>(messages));
    state.counters["ns/msg"] = benchmark::Counter(messages, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs/msg"] = static_cast<double>(g_allocations.load() - before) / messages;
    benchmark::DoNotOptimize(delivered);
    MessageDispatcher::ClearListeners();
}
BENCHMARK(BM_BusImmediate)->Arg(100000)->Unit(benchmark::kMillisecond);

// N listeners of one type registered at once, then removed (the table starts empty).
void BM_BusRegister(benchmark::State& state) {
    engine::Engine engine;
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) MessageDispatcher::AddListener(kType, [](Message&) {}, true);
        state.PauseTiming();
        MessageDispatcher::ClearListeners();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_BusRegister)->Arg(10000)->Unit(benchmark::kMillisecond);

// One message addressed by name among N listeners each registered under its own name.
void BM_BusAddressed(benchmark::State& state) {
    engine::Engine engine;
    const int count = static_cast<int>(state.range(0));
    long long delivered = 0;
    for (int i = 0; i < count; ++i) {
        MessageDispatcher::AddListener(kType, "Listener" + std::to_string(i), [&](Message&) { ++delivered; });
    }
    MessageDispatcher::Update();
    const std::string target = "LISTENER" + std::to_string(count / 2);
    for (auto _ : state) MessageDispatcher::SendMessage(kType, target);
    benchmark::DoNotOptimize(delivered);
    MessageDispatcher::ClearListeners();
}
BENCHMARK(BM_BusAddressed)->Arg(10000)->Unit(benchmark::kMicrosecond);

// One frame's pass over timed actions: all waiting (range 1 = 0), or all due every frame.
void BM_TimerPass(benchmark::State& state) {
    engine::Engine engine;
    TimeEventManager* manager = TimeEventManager::Instance();
    const int count = static_cast<int>(state.range(0));
    const bool due = state.range(1) != 0;
    int calls = 0;
    std::vector<std::shared_ptr<TimedAction>> actions;
    for (int i = 0; i < count; ++i) {
        actions.push_back(std::make_shared<TimedAction>(due ? 0.0f : 1e6f, [&] { ++calls; }, -1, 0.0f));
        manager->AddTimeEvent(actions.back());
    }
    for (auto _ : state) manager->Update();
    state.SetItemsProcessed(state.iterations() * count);
    benchmark::DoNotOptimize(calls);
    for (auto& a : actions) manager->RemoveTimeEvent(a);
}
BENCHMARK(BM_TimerPass)->Args({10000, 0})->Args({10000, 1})->Unit(benchmark::kMicrosecond);

// N one-shots due in the same frame: the pass that runs and drops them all (adding is untimed).
void BM_TimerOneShots(benchmark::State& state) {
    engine::Engine engine;
    TimeEventManager* manager = TimeEventManager::Instance();
    const int count = static_cast<int>(state.range(0));
    int calls = 0;
    std::vector<std::shared_ptr<TimedAction>> actions;
    for (int i = 0; i < count; ++i) actions.push_back(std::make_shared<TimedAction>(0.0f, [&] { ++calls; }, 1, 0.0f));
    for (auto _ : state) {
        state.PauseTiming();
        for (auto& a : actions) {
            a->times = 1;
            manager->AddTimeEvent(a);
        }
        state.ResumeTiming();
        manager->Update();
    }
    state.SetItemsProcessed(state.iterations() * count);
    benchmark::DoNotOptimize(calls);
}
BENCHMARK(BM_TimerOneShots)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// N waiting records removed one by one, in an order unrelated to the order they were added.
void BM_TimerRemoveById(benchmark::State& state) {
    engine::Engine engine;
    TimeEventManager* manager = TimeEventManager::Instance();
    const int count = static_cast<int>(state.range(0));
    std::vector<std::shared_ptr<TimedAction>> actions;
    for (int i = 0; i < count; ++i) actions.push_back(std::make_shared<TimedAction>(1e6f, nullptr, -1, 1.0f));
    std::vector<std::shared_ptr<TimedAction>> order;
    for (int i = 0; i < count; ++i) order.push_back(actions[static_cast<std::size_t>((i * 7919) % count)]);
    for (auto _ : state) {
        state.PauseTiming();
        for (auto& a : actions) manager->AddTimeEvent(a);
        state.ResumeTiming();
        for (auto& a : order) manager->RemoveTimeEvent(a);
        manager->Update();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_TimerRemoveById)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace core
