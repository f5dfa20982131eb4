// The in-game display and the result screen over a built level: one perfect judgement in fever
// (message, label sequences, digits), the display's per-frame share of a 1,000-point level at
// 60 fps, and opening the result screen from its cached template over 300 songs.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "bench/src/screens/prepare/PrepareBenchWorld.h"
#include "src/data/AdConfigTable.h"
#include "src/gameplay/ScoreManager.h"
#include "src/screens/ingame/IngameWnd.h"
#include "src/screens/ingame/SettlementWnd.h"

// Defined in AllocationCounter.cpp, which replaces the global operator new.
long long AllocationCount();

namespace screens {
namespace {

// The display shown as the start of play shows it, its view started.
IngameWnd& Display(PrepareBenchWorld& world) {
    IngameWnd& wnd = IngameWnd::Instance();
    wnd.Show();
    world.Step(1);
    return wnd;
}

void BM_PerfectInFever(benchmark::State& state) {
    PrepareBenchWorld world(40);
    IngameWnd& wnd = Display(world);
    GameState::SetcurFeverCount(GameState::FeverCount());
    gameplay::ScoreManager::Instance().SetCombo(123);
    if (!wnd.IsFeverState()) state.SkipWithError("no fever");
    for (int i = 0; i < 10; ++i) wnd.PerfectEvent();
    long long allocations = 0, judgements = 0;
    for (auto _ : state) {
        const long long before = AllocationCount();
        wnd.PerfectEvent();
        allocations += AllocationCount() - before;
        ++judgements;
    }
    state.counters["allocs_per_judgement"] = static_cast<double>(allocations) / static_cast<double>(std::max(1LL, judgements));
    state.SetLabel("fever label, combo digits, fever message");
}
BENCHMARK(BM_PerfectInFever)->Unit(benchmark::kMicrosecond);

// What the display costs a frame: progress and stars, the score, the fever timer, and the
// level's judgements (one every 200 ms, so one frame in twelve).
void BM_DisplayFrameShare1000(benchmark::State& state) {
    PrepareBenchWorld world(1000);
    IngameWnd& wnd = Display(world);
    IngameWndMono* view = wnd.Mono();
    int frame = 0;
    for (auto _ : state) {
        const float rate = static_cast<float>(frame % 12000) / 12000.0f;
        wnd.RefreshProgress(rate);
        wnd.RefreshScore(frame);
        view->Update();
        if (frame % 12 == 0) wnd.PerfectEvent();
        ++frame;
    }
    state.SetLabel("per frame at 60 fps");
}
BENCHMARK(BM_DisplayFrameShare1000)->Unit(benchmark::kMicrosecond);

void BM_ResultOpen300(benchmark::State& state) {
    PrepareBenchWorld world(40);
    // The shipped song table grown to 300 songs: copies of its first record, locked by advert.
    data::SongManager& songs = data::SongManager::Instance();
    const fs::path table = engine::Paths::ResourcesPath() / "Tables/Songs.txt";
    std::ifstream in(fs::canonical(table));
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t header = text.find('\n', text.find('\n') + 1) + 1;
    const std::string first = text.substr(header, text.find('\n', header) - header);
    std::vector<std::string> cells;
    for (std::size_t at = 0;;) {
        const std::size_t tab = first.find('\t', at);
        cells.push_back(first.substr(at, tab == std::string::npos ? std::string::npos : tab - at));
        if (tab == std::string::npos) break;
        at = tab + 1;
    }
    if (!text.empty() && text.back() != '\n') text += '\n';
    const auto rows = static_cast<int>(std::count(text.begin() + static_cast<std::ptrdiff_t>(header), text.end(), '\n'));
    for (int i = rows; i < 300 && cells.size() > 13; ++i) {
        cells[0] = cells[1] = std::to_string(50000 + i);
        cells[2] = "song " + std::to_string(i);
        cells[13] = "1";
        for (std::size_t c = 0; c < cells.size(); ++c) text += (c == 0 ? "" : "\t") + cells[c];
        text += '\n';
    }
    fs::remove(table);
    std::ofstream(table) << text;
    songs.Reload("Songs");
    const auto& records = songs.TableData();
    if (records.size() < 300) state.SkipWithError("the table did not grow");
    GameState::PlaySong = records.front();
    gameplay::ScoreManager::Instance().Score = 5000;
    SettlementWnd::Instance().Open();
    world.Step(1);
    SettlementWnd::Instance().Close();
    world.Step(1);
    for (auto _ : state) {
        SettlementWnd::Instance().Open();
        state.PauseTiming();
        if (!SettlementWnd::Exist() || SettlementWnd::Instance().RecommendedSongs().empty()) {
            state.SkipWithError("no result screen or list");
            break;
        }
        SettlementWnd::Instance().Close();
        world.Step(1);
        state.ResumeTiming();
    }
    state.SetLabel("set-up and recommended list, 300 songs");
}
BENCHMARK(BM_ResultOpen300)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace screens
