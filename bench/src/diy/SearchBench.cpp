// The own-song search, which runs at every keystroke: a three-word query over 5,000 scanned file
// names, indexed once when the window opens (target at most 1 ms per search).

#include <benchmark/benchmark.h>

#include <string>

#include "src/app/GameHelper.h"
#include "src/diy/SearchWnd.h"

namespace {

void BM_SearchThreeWords(benchmark::State& state) {
    app::GameHelper::songsDIY.clear();
    app::GameHelper::songsDIYOrder.clear();
    for (int i = 0; i < 5000; ++i) {
        const std::string name = "Artist " + std::to_string(i % 97) + " - Track Title Number " + std::to_string(i);
        app::GameHelper::AddToDictionary(name, "/storage/Music/Album " + std::to_string(i / 12) + "/" + name + ".mp3");
    }
    const diy::SearchWnd::ScanIndex scan = diy::SearchWnd::IndexScan();
    std::size_t found = 0;
    for (auto _ : state) {
        const auto paths = diy::SearchWnd::MatchPaths(scan, "  Remix LIVE 4999 ");
        found = paths.size();
        benchmark::DoNotOptimize(paths.data());
    }
    state.counters["matches"] = static_cast<double>(found);
    app::GameHelper::songsDIY.clear();
    app::GameHelper::songsDIYOrder.clear();
}
BENCHMARK(BM_SearchThreeWords)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
