// Start-up and download costs of the resource groups: parsing and merging a large group file,
// hashing as a download arrives, and many small downloads through the five-request queue.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <tuple>
#include <unistd.h>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/net/WebRequests.h"
#include "engine/runtime/Runtime.h"
#include "engine/store/Paths.h"
#include "src/assets/DownloadResult.h"
#include "src/assets/RemoteVersionList.h"
#include "src/assets/ResourceFileInfo.h"
#include "src/assets/ResourceLoader.h"
#include "src/assets/ResourceVersionList.h"
#include "src/assets/Sha1Hasher.h"
#include "src/core/GameLog.h"
#include "tests/support/TestHttpServer.h"

namespace {

namespace fs = std::filesystem;

// Makes repeatable filler of lower-case letters, so content and hash are the same on every run.
// With seed 1 the offsets are 1, 8, 15, giving "bip". Seeds 26 apart give the same bytes.
std::string Pattern(std::size_t size, int seed) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>('a' + (i * 7 + static_cast<std::size_t>(seed)) % 26);
    return bytes;
}

// Creates missing parent folders and replaces an old file. The stream is a temporary, closed at
// the end of its statement, so the file is complete on return.
void WriteFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The process id keeps two runs at the same time apart, and clearing the folder removes what an
// earlier process with the same id may have left.
fs::path TempFolder(const char* what) {
    fs::path folder = fs::temp_directory_path() / (std::string("assets-bench-") + what + "-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// One start-up's reading of a group: the shipped group file parsed, the saved group file read
// back from disk, and the two merged.
[[gnu::noinline]] std::size_t ParseAndMerge(const std::string& list, const std::string& shipped, const fs::path& folder) {
    // A new list on every call, so no iteration finds groups parsed by the one before.
    auto versions = std::make_shared<assets::ResourceVersionList>();
    std::string error;
    // Must come first: it creates the "main" group that the next line looks up and uses without a
    // null check.
    versions->ParseShippedList(list, error);
    versions->FindGroup("main")->ParseShipped(shipped, 5, error);
    versions->MergeSavedList(folder, folder / "saved.txt", error);
    // The size is returned so the caller has a result to pass to DoNotOptimize.
    return versions->FindGroup("main")->listfiles.Size();
}

void BM_ParseAndMergeGroupFile(benchmark::State& state) {
    engine::Log::SetDefaultSinkMuted(true);
    core::GameLog::SetDebugLevel(core::EDebugLevel::Info);
    const int files = static_cast<int>(state.range(0));
    const fs::path folder = TempFolder("merge");
    assets::Sha1Hasher sha1;
    // The shipped text carries version 5 and the saved one version 4, so the merge meets a saved
    // group older than the shipped one.
    std::string shipped = "#VER5:" + std::to_string(files) + "\n";
    std::string saved = "#VER4:" + std::to_string(files) + "\n";
    for (int i = 0; i < files; ++i) {
        const std::string name = "music/pack" + std::to_string(i % 50) + "/song" + std::to_string(i) + ".bundle";
        // The hash is taken from the name, as no bundle files exist here; parsing only needs a
        // distinct string of real length.
        const std::string hash = sha1.ComputeBase64(name);
        shipped += name + "|" + hash + "|" + std::to_string(1000 + i) + "\n";
        // A saved line has the shipped line's three fields and a fourth: 18 for every third file,
        // 2 for the others. File 51 becomes music/pack1/song51.bundle with size 1051 and 18 at the
        // end.
        saved += name + "|" + hash + "|" + std::to_string(1000 + i) + "|" + std::to_string(i % 3 == 0 ? 18 : 2) + "\n";
    }
    // The saved group is a file on disk, so reading it back is part of the measured time, while
    // the shipped text is passed from memory.
    WriteFile(folder / "main.txt", saved);
    WriteFile(folder / "saved.txt", "#VER5\nmain|h|" + std::to_string(files) + "\n");
    const std::string list = "#VER5\nmain|h|" + std::to_string(files) + "\n";
    for (auto _ : state) benchmark::DoNotOptimize(ParseAndMerge(list, shipped, folder));
    fs::remove_all(folder);
    core::GameLog::SetDebugLevel(static_cast<core::EDebugLevel>(0));
    engine::Log::SetDefaultSinkMuted(false);
}
BENCHMARK(BM_ParseAndMergeGroupFile)->Arg(5000)->Unit(benchmark::kMillisecond);

// A newer server: its 5,000-entry group file parsed and compared with the local group (one
// file in ten changed, one in fifty new). Per-file lines are debug lines, off here as in a
// release build.
void BM_ParseAndMergeServerGroupFile(benchmark::State& state) {
    engine::Log::SetDefaultSinkMuted(true);
    core::GameLog::SetDebugLevel(core::EDebugLevel::Info);
    const int files = static_cast<int>(state.range(0));
    assets::Sha1Hasher sha1;
    std::string server = "#VER6:" + std::to_string(files) + "\n";
    std::vector<std::tuple<std::string, std::string, int>> local;
    for (int i = 0; i < files; ++i) {
        const std::string name = "music/pack" + std::to_string(i % 50) + "/song" + std::to_string(i) + ".bundle";
        const std::string hash = sha1.ComputeBase64(name);
        // Only the hash tells a changed file from the local one; name and size stay equal.
        server += name + "|" + (i % 10 == 0 ? sha1.ComputeBase64(name + "v2") : hash) + "|" + std::to_string(1000 + i) + "\n";
        // Files missing here are the new ones. Every multiple of 50 is also a multiple of 10, so
        // of 5000 entries 500 carry the "v2" hash, 100 of those are new, and 400 differ from a
        // local file.
        if (i % 50 != 0) local.emplace_back(name, hash, 1000 + i);
    }
    for (auto _ : state) {
        state.PauseTiming();
        // Rebuilt with the clock stopped, because the merge works on this group: reusing it would
        // give later iterations a group already brought up to date.
        assets::ResourceGroupInfo group("main", "h", files);
        for (const auto& [name, hash, size] : local) {
            group.listfiles.Assign(name, std::make_shared<assets::ResourceFileInfo>("main", name, hash, size));
        }
        state.ResumeTiming();
        assets::RemoteGroupInfo remote("main", "h", files);
        std::string error;
        // The server's text is parsed inside the timed part and has to be read before the merge,
        // which works from the parsed entries.
        remote.Read(server, error);
        int added = 0;
        int changed = 0;
        group.MergeRemote(remote, 6, added, changed);
        benchmark::DoNotOptimize(added + changed);
    }
    core::GameLog::SetDebugLevel(static_cast<core::EDebugLevel>(0));
    engine::Log::SetDefaultSinkMuted(false);
}
BENCHMARK(BM_ParseAndMergeServerGroupFile)->Arg(5000)->Unit(benchmark::kMillisecond);

// The hash of a download is fed chunk by chunk as it arrives (200 KiB a chunk at most).
void BM_Sha1PerChunk(benchmark::State& state) {
    const std::string chunk = Pattern(204800, 1);
    // The argument is in MiB: 50 shifted by 20 bits is 52,428,800 bytes.
    const std::size_t total = static_cast<std::size_t>(state.range(0)) << 20;
    assets::Sha1Hasher sha1;
    for (auto _ : state) {
        // Whole chunks only: 52,428,800 bytes are exactly 256 chunks of 204,800, so the bytes
        // hashed match the total reported below. A total that is not a multiple of the chunk would
        // be overshot.
        for (std::size_t done = 0; done < total; done += chunk.size()) sha1.Update(chunk.data(), chunk.size());
        // One hasher serves every iteration, which relies on FinishBase64 leaving it ready for a
        // new stream.
        benchmark::DoNotOptimize(sha1.FinishBase64());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * total));
}
BENCHMARK(BM_Sha1PerChunk)->Arg(50)->Unit(benchmark::kMillisecond);

// A frame loop with a local server, as the game runs it.
struct ServedLoader {
    // The order matters: the persistent path is set before the runtime is installed, the loader is
    // reset before it gets its cache folder, and the server is started before its address is
    // handed to the loader.
    explicit ServedLoader(const char* what) : folder(TempFolder(what)) {
        engine::Log::SetDefaultSinkMuted(true);
        engine::Paths::SetPersistentDataPath(folder / "persistent");
        engine::Runtime::Install(engine);
        assets::ResourceLoader::Reset();
        Loader().SetCacheUrl((folder / "persistent" / "ResCache").string());
        server.ServeFolder(folder / "remote");
        server.Start();
        Loader().SetRemoteurl(server.Url("/{0}"));
    }
    // Requests are shut down first, then the loader, then the server, and the folder goes last, so
    // nothing is still being transferred when the files disappear. The loader is shared by the
    // whole process, so the reset also keeps its state out of the next benchmark.
    ~ServedLoader() {
        engine::WebRequests::Shutdown();
        assets::ResourceLoader::Reset();
        server.Stop();
        fs::remove_all(folder);
        engine::Log::SetDefaultSinkMuted(false);
    }
    static assets::ResourceLoader& Loader() { return assets::ResourceLoader::Instance(); }
    // Frames until `done`, each as long as it really took (a frame every half millisecond or
    // so), as a game's frames follow the clock.
    template <typename Done>
    void RunUntil(Done done) {
        auto last = std::chrono::steady_clock::now();
        // The condition is tested before each frame, so no extra frame follows completion. The cap
        // ends a run that gets stuck, after at least 500 seconds of sleeping, and reports nothing:
        // the caller has to look at its own flag.
        for (int frame = 0; frame < 1000000 && !done(); ++frame) {
            std::this_thread::sleep_for(std::chrono::microseconds(500));
            const auto now = std::chrono::steady_clock::now();
            // Measured from the start of the previous frame, so the step covers that frame's work
            // as well as the sleep.
            engine.Step(std::chrono::duration<float>(now - last).count());
            last = now;
            // The loop drives the loader itself, once per frame after the engine's step.
            Loader().Update();
        }
    }

    fs::path folder;
    engine::Engine engine;
    test_support::TestHttpServer server;
};

// One 50 MB download: received, hashed as it comes, checked and moved into place.
void BM_DownloadAndVerify50MB(benchmark::State& state) {
    ServedLoader served("big");
    const std::string bytes = Pattern(50u << 20, 2);
    WriteFile(served.folder / "remote/main/big.bin", bytes);
    // Size and hash are worked out once, outside the timing; only the check made on the download
    // counts.
    const assets::ExpectedContent expected{bytes.size(), assets::Sha1Hasher().ComputeBase64(bytes)};
    for (auto _ : state) {
        // Removes the file the last iteration fetched, so it has to be downloaded again. On the
        // first pass there is none, and remove simply returns false.
        fs::remove(served.folder / "persistent/ResCache/main/big.bin");
        bool done = false;
        bool ok = false;
        // The callback writes to done and ok by reference, so both must outlive the request;
        // RunUntil keeps this scope alive until it has run. If the frame cap is hit instead, ok is
        // still false and the run is reported as failed.
        ServedLoader::Loader().RequestRemote(
            "main/big.bin", "big", [&](const assets::DownloadResult& r, const std::string&) { done = true; ok = r.Succeeded(); },
            nullptr, true, expected);
        served.RunUntil([&] { return done; });
        if (!ok) state.SkipWithError("download failed");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
// Real time is used because most of a download happens in waiting and on other threads, which this
// thread's CPU time would miss.
BENCHMARK(BM_DownloadAndVerify50MB)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// 200 small files through the queue, five in flight: files per second.
void BM_Download200SmallFiles(benchmark::State& state) {
    ServedLoader served("small");
    std::vector<assets::ExpectedContent> expected;
    for (int i = 0; i < 200; ++i) {
        // The index is the seed, so neighbouring files differ in content and each has its own
        // expected hash.
        const std::string bytes = Pattern(2048, i);
        WriteFile(served.folder / ("remote/main/f" + std::to_string(i) + ".bin"), bytes);
        expected.push_back({bytes.size(), assets::Sha1Hasher().ComputeBase64(bytes)});
    }
    for (auto _ : state) {
        // Empties the whole cached group so that all 200 files are fetched again; a missing folder
        // is no error.
        fs::remove_all(served.folder / "persistent/ResCache/main");
        int done = 0;
        // All requests are made before the first frame runs, so the queue is full from the start.
        for (int i = 0; i < 200; ++i) {
            ServedLoader::Loader().RequestRemote(
                "main/f" + std::to_string(i) + ".bin", "f", [&](const assets::DownloadResult&, const std::string&) { ++done; },
                nullptr, true, expected[static_cast<std::size_t>(i)]);
        }
        // done counts callbacks whatever their result, so the wait ends when all 200 requests have
        // been answered.
        served.RunUntil([&] { return done == 200; });
    }
    // kIsRate divides the total by the elapsed time: five iterations are 1000 files, which in two
    // seconds would read as 500 per second.
    state.counters["files_per_second"] = benchmark::Counter(200.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Download200SmallFiles)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
