// Song browsing: one keystroke of the song search over 10,000 songs (matching, the popular list
// and the card models), and opening the categories window over 300 songs until its panels are
// filled.

#include <benchmark/benchmark.h>

#include "bench/src/ui/SongListWorld.h"
#include "src/app/GameHelper.h"
#include "src/screens/songs/SongSearch.h"
#include "src/screens/songs/SongTypeWnd.h"

namespace screens {
namespace {

void BM_SearchKeystroke10000Songs(benchmark::State& state) {
    SongListWorld world(10000);
    SongSearcher searcher;
    // A few matches, about a hundred, none, and every song.
    const char* const texts[] = {"song 123", "band 7", "rock", "s"};
    const char* text = texts[state.range(0)];
    state.SetLabel(text);
    for (auto _ : state) {
        searcher.Search(text);
        benchmark::DoNotOptimize(searcher.ResultSongs().data());
        // The reset falls due (on a list that is not there) and lets its models go.
        state.PauseTiming();
        world.Step();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SearchKeystroke10000Songs)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

void BM_OpenCategoriesWith300Songs(benchmark::State& state) {
    SongListWorld world(300);
    data::SongManager& songs = data::SongManager::Instance();
    for (int id = 1; id <= 300; id += 7) songs.GetItem(id)->SetFevorite(1);
    // The first opening loads and caches the templates.
    app::GameHelper::OpenWnd<SongTypeWnd>();
    world.Step();
    SongTypeWnd::Instance().Close();
    world.Step();
    for (auto _ : state) {
        app::GameHelper::OpenWnd<SongTypeWnd>();
        world.Step();  // the panels start and fill
        state.PauseTiming();
        SongTypeWnd::Instance().Close();
        world.Step();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenCategoriesWith300Songs)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace screens
