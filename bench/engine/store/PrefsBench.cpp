/*
 * Times FlushFrame alone: the store is filled and saved once, then each iteration rewrites 100
 * keys with the clock paused and flushes them with it running.
 */
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/store/Prefs.h"

namespace {

namespace fs = std::filesystem;

// One end-of-frame flush after 100 keys changed, over a store that already holds 1000 keys,
// which is about the size of the game's saved settings.
void BM_FlushOf100ChangedKeys(benchmark::State& state) {
    std::string pattern = (fs::temp_directory_path() / "prefs-bench-XXXXXX").string();
    // mkdtemp puts the real folder name into pattern in place, so dir may be taken from it only
    // afterwards.
    if (mkdtemp(pattern.data()) == nullptr) {
        state.SkipWithError("cannot make a temporary folder");
        return;
    }
    fs::path dir = pattern;
    {
        engine::PrefsStore prefs(dir / "prefs.sqlite");
        for (int i = 0; i < 1000; ++i) prefs.SetInt("Setting" + std::to_string(i), i);
        prefs.Save();

        std::vector<std::string> keys;
        // The indexes run 0, 7, 14 up to 693, all below 1000, so each flush overwrites existing
        // keys and adds none.
        for (int i = 0; i < 100; ++i) keys.push_back("Setting" + std::to_string(i * 7));
        int generation = 0;
        for (auto _ : state) {
            state.PauseTiming();
            // A new generation makes each value differ from the last round's.
            ++generation;
            for (int i = 0; i < 100; ++i) {
                if (i % 3 == 0) prefs.SetString(keys[i], "value " + std::to_string(generation));
                else if (i % 3 == 1) prefs.SetFloat(keys[i], static_cast<float>(generation) * 0.5f);
                else prefs.SetInt(keys[i], generation);
            }
            state.ResumeTiming();
            if (!prefs.FlushFrame()) state.SkipWithError("flush failed");
        }
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_FlushOf100ChangedKeys)->Unit(benchmark::kMillisecond);

}  // namespace
