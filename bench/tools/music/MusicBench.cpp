// The synthesizer's cost: one three-minute song, arranged, rendered, mastered and encoded, on
// one core (the build renders songs in parallel, one a core).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "tools/music/Master.h"
#include "tools/music/Song.h"

namespace {

void BM_RenderThreeMinuteSong(benchmark::State& state) {
    // 88 bars at 120 BPM: three minutes with the lead-in and tail.
    const std::string text = R"({"file": "bench", "arrangement": "edm_drive", "key": "A", "mode": "minor",
        "progression": [1, 6, 3, 7], "seed": 3,
        "sections": [{"kind": "intro", "bars": 8}, {"kind": "verse", "bars": 16}, {"kind": "chorus", "bars": 16},
                     {"kind": "build", "bars": 4}, {"kind": "drop", "bars": 16}, {"kind": "bridge", "bars": 8},
                     {"kind": "chorus", "bars": 16}, {"kind": "outro", "bars": 4}]})";
    music::SongFile song;
    std::string error;
    if (!music::ParseSongFile(text, "bench", song, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    const auto out = std::filesystem::temp_directory_path() / "music_bench.ogg";
    for (auto _ : state) {
        music::Arranged arranged;
        music::Arrange(song, 120.0, arranged, error);
        music::Loudness decoded;
        if (!music::Finish(out.string(), music::RenderSong(song, arranged), decoded, error)) state.SkipWithError(error.c_str());
        state.counters["seconds_of_audio"] = arranged.grid.length;
    }
    std::filesystem::remove(out);
}
BENCHMARK(BM_RenderThreeMinuteSong)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
