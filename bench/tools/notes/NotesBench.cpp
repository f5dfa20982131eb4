// The note generator: one song's tables, and every table of both song tables (one core).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "tools/music/Manifest.h"
#include "tools/notes/NoteGen.h"

namespace {

const std::filesystem::path kSource = GAME_SOURCE_DIR;

// The grid is read and parsed once, before timing. One iteration then makes four tables, for
// levels 0 to 3.
void BM_NotesOfOneSong(benchmark::State& state) {
    notes::BeatGrid grid;
    std::string error;
    const auto path = kSource / "tools" / "music" / "grids" / "song_8014.json";
    if (!notes::ParseGrid(music::ReadFile(path), path.string(), grid, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) {
        for (int level = 0; level < 4; ++level) {
            // The last value rises by 4 with each level: 37.2, 41.2, 45.2 and 49.2.
            notes::TablePlan plan{"bench_" + std::to_string(level), "song_8014", "Songs.txt", 8014, level, 37.2 + 4.0 * level};
            benchmark::DoNotOptimize(notes::MakeTable(grid, plan).text);
        }
    }
}
BENCHMARK(BM_NotesOfOneSong)->Unit(benchmark::kMillisecond);

void BM_EveryNoteTable(benchmark::State& state) {
    for (auto _ : state) {
        // A new string for each pass, so an error is reported by the pass that met it.
        std::string error;
        auto tables = notes::MakeAll(kSource, error);
        if (!error.empty()) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(tables.data());
    }
}
// The count is fixed at three passes; otherwise the library would choose it from the measured
// time.
BENCHMARK(BM_EveryNoteTable)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
