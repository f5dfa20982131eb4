// The start of the game, headless on a fresh persistent folder, 1/60 s frames unpaced: wall time
// from loading the start-up scene to the first level entered (first day) and to the song list
// (a later day), without a resource server (its port closed) and with one that has nothing new;
// and a warm level entry from the song list. "frames" and "sim_s" give the frames stepped and
// their simulated seconds. Tables are read once a process (their managers live for the run), so
// iterations after the first measure the start with the tables in memory.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>

#include "engine/anim/Anim.h"
#include "engine/content/SceneManager.h"
#include "engine/core/DateTime.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Workers.h"
#include "engine/platform/Ads.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene3d/Screen.h"
#include "engine/store/Paths.h"
#include "engine/store/Prefs.h"
#include "src/GameTypes.h"
#include "src/app/AppStrings.h"
#include "src/app/GameHelper.h"
#include "src/app/LevelScene.h"
#include "src/app/MainScript.h"
#include "src/assets/AssetStrings.h"
#include "src/core/CommonUtils.h"
#include "src/core/GameConst.h"
#include "src/core/GameUtils.h"
#include "src/core/Strings.h"
#include "src/data/GameState.h"
#include "src/data/SongManager.h"
#include "src/gameplay/Gamer.h"
#include "src/screens/songs/SongListWnd.h"
#include "src/ui/UIRoot.h"
#include "src/ui/WindowRegistry.h"
#if GAME_BENCH_SERVER
#include "tests/support/TestHttpServer.h"
#endif

namespace {

namespace fs = std::filesystem;
using data::GameState;

constexpr float kFrame = 1.0f / 60.0f;
const engine::DateTime kToday(2024, 5, 1, 12, 0, 0);

// The shipped resources linked file by file, with a plain song list template beside them.
fs::path Resources() {
    static const fs::path root = [] {
        const fs::path to = fs::temp_directory_path() / ("game-startup-bench-" + std::to_string(::getpid()));
        fs::remove_all(to);
        const fs::path from = fs::path(GAME_SOURCE_DIR) / "resources";
        for (const auto& entry : fs::recursive_directory_iterator(from)) {
            const fs::path target = to / fs::relative(entry.path(), from);
            if (entry.is_directory()) fs::create_directories(target);
            else fs::create_symlink(entry.path(), target);
        }
        // The link goes first: writing through it would overwrite the shipped template.
        fs::remove(to / "Prefabs/UI/SongListWnd.json");
        std::ofstream(to / "Prefabs/UI/SongListWnd.json") << R"({"name": "SongList"})";
        return to;
    }();
    return root;
}

// One new process, as far as the game can tell: fresh folder and run state, an engine.
class Run {
public:
    Run(const std::string& remoteUrl, bool laterDay) : folder_(fs::temp_directory_path() / ("game-startup-run-" + std::to_string(::getpid()))) {
        engine::Log::SetDefaultSinkMuted(true);
        fs::remove_all(folder_);
        engine::Paths::SetPersistentDataPath(folder_);
        engine::Paths::SetResourcesPath(Resources());
        engine::Prefs::Open(folder_ / "prefs.sqlite");
        app::MainScript::ResetRunState();
        ui::UIRoot::ForgetInit();
        GameState::isFirstLoading = true;
        GameState::IsColdOpenLoadingWnd = true;
        GameState::IsInGame = false;
        GameState::PlaySong.reset();
        GameState::SetloadPlayer(false);
        engine::Platform::Reset();
        engine::Screen::Reset();
        engine::EngineConfig config;
        config.clock = std::make_unique<engine::SteppedClock>(kToday.ToTimePoint());
        engine_ = std::make_unique<engine::Engine>(std::move(config));
        engine::Anim::Install(*engine_);
        engine::Runtime::Install(*engine_);
        game::RegisterComponentTypes();
        engine::Prefs::SetString(assets::str::kKeyRemoteUrl, remoteUrl);
        // Nothing answers the country lookups: a closed local port.
        engine::Prefs::SetString(app::str::kKeyCountryLookupUrl1, "http://127.0.0.1:9/");
        engine::Prefs::SetString(app::str::kKeyCountryLookupUrl2, "http://127.0.0.1:9/");
        auto network = std::make_unique<engine::DesktopNetwork>();
        network->SetReachability(engine::NetworkReachability::ViaLocalAreaNetwork);
        engine::Platform::SetNetwork(std::move(network));
        engine::Platform::Ads().Initialize("bench");
        if (laterDay) GameState::SetGameDayofYear(core::CommonUtils::GetDayStamp(kToday.AddDays(-1)));
    }
    ~Run() {
        ui::WindowRegistry::CloseAll();
        engine_.reset();
        engine::Runtime::Shutdown();
        engine::Platform::Reset();
        engine::Prefs::Close();
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    void Boot() { engine::SceneManager::LoadScene(std::string(core::str::kStartUpSceneName)); }
    // Steps until `done`; the frames stepped, -1 past `limit`.
    int StepUntil(const std::function<bool()>& done, int limit = 3000) {
        for (int frame = 1; frame <= limit; ++frame) {
            engine::Workers::WaitIdle();
            engine_->Step(kFrame);
            if (done()) return frame;
        }
        return -1;
    }
    static bool LevelEntered() {
        gameplay::Gamer* gamer = gameplay::Gamer::Instance();
        return gamer != nullptr && gamer->CompleteEnterScene && !app::LevelScene::IsPreparing();
    }

private:
    fs::path folder_;
    std::unique_ptr<engine::Engine> engine_;
};

void Report(benchmark::State& state, long long frames, int runs) {
    if (runs == 0) return;
    state.counters["frames"] = static_cast<double>(frames) / runs;
    state.counters["sim_s"] = static_cast<double>(frames) / runs * kFrame;
}

// Times `measured` (which steps frames and returns how many, -1 when it never got there) on a
// new run each iteration, after the untimed `prepare`.
void Measure(benchmark::State& state, const std::string& url, bool laterDay, const std::function<void(Run&)>& prepare,
             const std::function<int(Run&)>& measured) {
    long long frames = 0;
    int runs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            auto run = std::make_unique<Run>(url, laterDay);
            if (prepare) prepare(*run);
            state.ResumeTiming();
            const int n = measured(*run);
            state.PauseTiming();
            if (n < 0) {
                state.SkipWithError("the run did not get there");
                break;
            }
            frames += n;
            ++runs;
            run.reset();
        }
        state.ResumeTiming();
    }
    Report(state, frames, runs);
}

void Start(benchmark::State& state, const std::string& url, bool laterDay) {
    Measure(state, url, laterDay, {}, [laterDay](Run& run) {
        run.Boot();
        return laterDay ? run.StepUntil([] { return screens::SongListWnd::Exist(); }) : run.StepUntil(Run::LevelEntered);
    });
}

void BM_FirstDayToLevel(benchmark::State& state) { Start(state, "http://127.0.0.1:9/{0}", false); }
void BM_LaterDayToSongList(benchmark::State& state) { Start(state, "http://127.0.0.1:9/{0}", true); }
BENCHMARK(BM_FirstDayToLevel)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LaterDayToSongList)->Unit(benchmark::kMillisecond)->UseRealTime();

#if GAME_BENCH_SERVER
test_support::TestHttpServer& Server() {
    static test_support::TestHttpServer* server = [] {
        auto* s = new test_support::TestHttpServer();
        s->ServeFolder(fs::path(GAME_SOURCE_DIR) / "resources_remote/site");
        s->Start();
        return s;
    }();
    return *server;
}
void BM_FirstDayToLevelWithServer(benchmark::State& state) { Start(state, Server().Url("/{0}"), false); }
void BM_LaterDayToSongListWithServer(benchmark::State& state) { Start(state, Server().Url("/{0}"), true); }
BENCHMARK(BM_FirstDayToLevelWithServer)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LaterDayToSongListWithServer)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

// From the song list of a later day's start: entering the first song's level.
void BM_WarmLevelEntry(benchmark::State& state) {
    Measure(
        state, "http://127.0.0.1:9/{0}", true,
        [](Run& run) {
            run.Boot();
            run.StepUntil([] { return screens::SongListWnd::Exist(); });
            run.StepUntil([] { return false; }, 60);
        },
        [](Run& run) {
            core::GameUtils::EnterGame("list", data::SongManager::Instance().GetItem(core::GameConst::firstSongId()));
            return run.StepUntil(Run::LevelEntered);
        });
}
BENCHMARK(BM_WarmLevelEntry)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
