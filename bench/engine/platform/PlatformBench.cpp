#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Workers.h"
#include "engine/platform/Platform.h"
#include "engine/store/Paths.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

fs::path TempFolder(const char* name) {
    std::string pattern = (fs::temp_directory_path() / (std::string(name) + "-XXXXXX")).string();
    if (mkdtemp(pattern.data()) == nullptr) return {};
    return pattern;
}

double Micros(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

// A fresh persistent folder with fresh services for one benchmark, removed after it.
struct PersistentFolder {
    fs::path dir = TempFolder("platform-bench");
    PersistentFolder() {
        engine::Paths::SetPersistentDataPath(dir);
        engine::Platform::Reset();
    }
    ~PersistentFolder() {
        engine::Platform::Reset();
        engine::Workers::Shutdown();
        engine::Paths::SetPersistentDataPath({});
        fs::remove_all(dir);
    }
};

// One tap's event as the game fires it: a name and a few parameters, into the events file's
// buffer. Every 16 events a frame ends and the buffer is written (counted in the time).
void BM_AnalyticsEvent(benchmark::State& state) {
    const PersistentFolder folder;
    const std::vector<engine::AnalyticsParameter> params = {
        {"song", std::string("8001")}, {"level", std::int64_t{3}}, {"source", std::string("song_list")}};
    engine::IEventAnalytics& analytics = engine::Platform::EventAnalytics();
    int n = 0;
    for (auto _ : state) {
        analytics.LogEvent("vk_button_play", params);
        if (++n % 16 == 0) engine::Platform::FlushEvents();
    }
}
BENCHMARK(BM_AnalyticsEvent)->Unit(benchmark::kMicrosecond);

// The end of a frame in which one event fired: the event plus the write of its line.
void BM_AnalyticsFrameWithOneEvent(benchmark::State& state) {
    const PersistentFolder folder;
    engine::IEventAnalytics& analytics = engine::Platform::EventAnalytics();
    for (auto _ : state) {
        analytics.LogEvent("vk_button_play", {{"song", std::string("8001")}});
        engine::Platform::FlushEvents();
    }
}
BENCHMARK(BM_AnalyticsFrameWithOneEvent)->Unit(benchmark::kMicrosecond);

// A music folder of 10,000 files (a quarter of them other than audio) in 100 albums, scanned off
// the main thread. The reported time is the main thread's share: the start and the polls of the
// frames until the list arrived. main_us_max_frame is the longest of those calls, total_ms the
// wall time from start to the list.
void BM_MusicFolderScanOf10000Files(benchmark::State& state) {
    const PersistentFolder folder;
    const fs::path& dir = folder.dir;
    const char* kinds[] = {".mp3", ".ogg", ".flac", ".m4a"};
    for (int album = 0; album < 100; ++album) {
        const fs::path folder = dir / "Music" / ("album " + std::to_string(album));
        fs::create_directories(folder);
        for (int i = 0; i < 100; ++i) std::ofstream(folder / ("track " + std::to_string(i) + kinds[i % 4])) << "x";
    }
    auto media = std::make_unique<engine::DesktopMediaLibrary>();
    media->SetFolder(dir / "Music");
    engine::DesktopMediaLibrary& library = *media;
    engine::Platform::SetMedia(std::move(media));

    double mainMax = 0.0, totalMs = 0.0;
    int found = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        auto scan = library.ScanAudioFilesAsync();
        double main = Micros(Clock::now() - start);
        double longest = main;
        while (!scan->IsDone()) {
            // A frame of the game: the poll, then the rest of the frame away from the library.
            const auto poll = Clock::now();
            library.Poll();
            const double spent = Micros(Clock::now() - poll);
            main += spent;
            longest = std::max(longest, spent);
            if (!scan->IsDone()) std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        totalMs += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        mainMax = std::max(mainMax, longest);
        found = scan->Value();
        state.SetIterationTime(main / 1e6);
    }
    state.counters["files_listed"] = found;
    state.counters["main_us_max_frame"] = mainMax;
    state.counters["total_ms"] = totalMs / static_cast<double>(state.iterations());
}
BENCHMARK(BM_MusicFolderScanOf10000Files)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(20);

}  // namespace
