// AnalyticHelper::FireEvent with five properties of the kinds callers put in, by value and by
// name, with the cloud services ready and attribution asked for (both roads), written to the
// events file at the end of each frame as a run would. Target: at most 10 us an event.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/store/Paths.h"
#include "engine/store/Prefs.h"
#include "src/services/AnalyticHelper.h"
#include "src/services/CloudServiceStarter.h"

namespace {

namespace fs = std::filesystem;

class World {
public:
    World() : root_(fs::temp_directory_path() / ("services-bench-" + std::to_string(::getpid()))) {
        engine::Log::SetDefaultSinkMuted(true);
        fs::remove_all(root_);
        engine::Paths::SetPersistentDataPath(root_ / "persistent");
        engine::Prefs::Open(root_ / "persistent/prefs.sqlite");
        engine::Platform::Reset();
        engine_ = std::make_unique<engine::Engine>();
        engine::Platform::Install(*engine_);
        services::CloudServiceStarter::Obtain().cloudStatus = services::CloudServiceStatus::READY;
        services::AnalyticHelper::SetLocaltion("Bench");
    }
    ~World() {
        engine_.reset();
        engine::Platform::Reset();
        engine::Prefs::Close();
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    void Frame() { engine_->Step(1.0f / 60.0f); }

private:
    fs::path root_;
    std::unique_ptr<engine::Engine> engine_;
};

engine::Properties FiveProperties() {
    engine::Properties p;
    p.Assign("song", std::string("8001"));
    p.Assign("stars", std::int32_t{42});
    p.Assign("score", std::int64_t{123456789});
    p.Assign("progress", 0.75);
    p.Assign("expert", true);
    return p;
}

template <typename Fire>
void RunEvents(benchmark::State& state, Fire fire) {
    World world;
    const engine::Properties base = FiveProperties();
    int inFrame = 0;
    for (auto _ : state) {
        engine::Properties data = base;
        fire(data);
        // A frame's lines go to the file at its end (timed with the events: the write is part of
        // their cost); a busy frame fires a few dozen.
        if (++inFrame == 32) {
            world.Frame();
            inFrame = 0;
        }
    }
    world.Frame();
    state.SetItemsProcessed(state.iterations());
}

void BM_FireEventByValue(benchmark::State& state) {
    RunEvents(state, [](engine::Properties& data) {
        services::AnalyticHelper::FireEvent(services::AnalyticEvent::btn_gameready_taptoplay, &data, true, true);
    });
}
BENCHMARK(BM_FireEventByValue);

void BM_FireEventByName(benchmark::State& state) {
    RunEvents(state, [](engine::Properties& data) {
        services::AnalyticHelper::FireEvent("level_result", &data, true, true, false);
    });
}
BENCHMARK(BM_FireEventByName);

}  // namespace
