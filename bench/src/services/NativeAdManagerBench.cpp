// NativeAdManager::NativeSDKPriceHigh over thirteen priced sources (ten native units and the
// three mediation units, all compared at once), as a rewarded request with the tables loaded
// asks it; tracking is off (the events file has its own benchmark). Target: at most 5 us.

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
#include "src/app/MainScript.h"
#include "src/core/GameLog.h"
#include "src/services/NativeAdManager.h"

namespace {

namespace fs = std::filesystem;

void NativeSDKPriceHigh(benchmark::State& state) {
    const fs::path root = fs::temp_directory_path() / ("native-bench-" + std::to_string(::getpid()));
    engine::Log::SetDefaultSinkMuted(true);
    fs::remove_all(root);
    engine::Paths::SetPersistentDataPath(root / "persistent");
    engine::Prefs::Open(root / "persistent/prefs.sqlite");
    engine::Platform::Reset();
    {
        auto engine = std::make_unique<engine::Engine>();
        engine::Platform::Install(*engine);
        // A phone build writes info and above.
        core::GameLog::SetDebugLevel(core::EDebugLevel::Info);
        app::MainScript::isTableInited = true;
        services::NativeAdManager& natives = services::NativeAdManager::Instance();
        int n = 0;
        for (services::AdPriceEntry& entry : natives.nativeEntries) entry.Price = "0.0" + std::to_string(10 + n++);
        natives.interEntry1.Price = "0.021";
        natives.interEntry2.Price = "0.0155";
        natives.rewardEntry.Price = "0.0199";
        for (auto _ : state) {
            auto winner = natives.NativeSDKPriceHigh(false, true, false);
            benchmark::DoNotOptimize(winner);
        }
        app::MainScript::isTableInited = false;
    }
    engine::Platform::Reset();
    engine::Prefs::Close();
    std::error_code ec;
    fs::remove_all(root, ec);
}
BENCHMARK(NativeSDKPriceHigh)->Unit(benchmark::kMicrosecond);

}  // namespace
