#pragma once
// The scrolling loop of the list benchmarks: one screen further each iteration.

#include <benchmark/benchmark.h>

#include <algorithm>

#include "engine/ui/UI.h"
#include "src/ui/lists/ScrollViewMultiplePrefabs.h"

// Defined in AllocationCounter.cpp, which replaces the global operator new.
long long AllocationCount();

namespace ui::bench {

// Warms `list` up (every entry measured once, holders made, draw storage grown), then scrolls it
// by `screen` each iteration, back to the top past the end; counts the allocations per frame and
// the holders there are after the warm-up and at the end.
inline void ScrollOneScreenPerFrame(benchmark::State& state, ScrollViewMultiplePrefabs& list, float screen) {
    for (float o = 0; o < list.ContentLength(); o += screen) {
        list.SetScrollOffset(o);
        engine::ui::UI::UpdateCanvases();
    }
    const int holders = list.HolderCount();
    float offset = 0.0f;
    long long allocations = 0;
    long long frames = 0;
    for (auto _ : state) {
        const float end = list.ContentLength() - screen;
        offset = offset + screen > end ? 0.0f : offset + screen;
        const long long before = AllocationCount();
        list.SetScrollOffset(offset);
        engine::ui::UI::UpdateCanvases();
        allocations += AllocationCount() - before;
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(std::max(1LL, frames));
    state.counters["holders"] = list.HolderCount();
    state.counters["holders_before"] = holders;
}

}  // namespace ui::bench
