// The game as a user starts it, headless at 1/60 s frames unpaced:
// - BM_Journey: the wall time of `game --headless --journey`, the whole scripted walk, in a new
//   process each iteration on a fresh folder ("frames" is not counted here: the process prints
//   only its line).
// - BM_LaterDayToSongList: from making the engine to the song list showing its songs, on a later
//   day than the last played, in a child process each iteration (the game keeps its tables and
//   windows for the life of a process). Target: at most 1.5 s. "frames" and "sim_s" give the
//   frames stepped and their simulated seconds.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "apps/game/Journey.h"
#include "engine/core/Log.h"

namespace {

namespace fs = std::filesystem;

// Runs offline: nothing answers the resource server or the country lookups, and no request
// leaves this machine.
void LocalOnly() {
    ::setenv("GAME_NET_LOCAL_ONLY", "1", 1);
    ::unsetenv("GAME_RESOURCE_URL");
    ::unsetenv("GAME_COUNTRY_URL");
}

void BM_Journey(benchmark::State& state) {
    LocalOnly();
    ::unsetenv("GAME_PERSISTENT_DIR");
    ::unsetenv("GAME_CACHE_DIR");
    const std::string command = std::string("'") + GAME_EXECUTABLE + "' --headless --journey >/dev/null 2>&1";
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("the journey failed (run game --headless --journey to see why)");
            break;
        }
    }
}
BENCHMARK(BM_Journey)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

struct ChildResult {
    double seconds = -1.0;
    int frames = -1;
};

// The start in a child process on a fresh folder; its time and frames come back through a pipe.
ChildResult StartInChild() {
    int fds[2];
    if (::pipe(fds) != 0) return {};
    const pid_t pid = ::fork();
    if (pid < 0) return {};
    if (pid == 0) {
        ::close(fds[0]);
        engine::Log::SetDefaultSinkMuted(true);
        const fs::path folder = fs::temp_directory_path() / ("game-journey-bench-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        ::setenv("GAME_PERSISTENT_DIR", (folder / "persistent").c_str(), 1);
        ::setenv("GAME_CACHE_DIR", (folder / "cache").c_str(), 1);
        ChildResult result;
        const auto start = std::chrono::steady_clock::now();
        result.frames = game_app::Journey::StartUpToSongList();
        result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const ssize_t written = ::write(fds[1], &result, sizeof result);
        std::error_code ec;
        fs::remove_all(folder, ec);
        ::_exit(written == sizeof result && result.frames >= 0 ? 0 : 1);
    }
    ::close(fds[1]);
    ChildResult result;
    if (::read(fds[0], &result, sizeof result) != sizeof result) result = {};
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return result;
}

void BM_LaterDayToSongList(benchmark::State& state) {
    LocalOnly();
    long long frames = 0;
    int runs = 0;
    for (auto _ : state) {
        const ChildResult result = StartInChild();
        if (result.frames < 0) {
            state.SkipWithError("the start did not reach the song list");
            break;
        }
        state.SetIterationTime(result.seconds);
        frames += result.frames;
        ++runs;
    }
    if (runs > 0) {
        state.counters["frames"] = static_cast<double>(frames) / runs;
        state.counters["sim_s"] = static_cast<double>(frames) / runs / 60.0;
    }
}
BENCHMARK(BM_LaterDayToSongList)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

}  // namespace
