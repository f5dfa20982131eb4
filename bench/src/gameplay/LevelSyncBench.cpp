// The level clock against the sound the device writes, over a whole shipped level with its song,
// as a player's run goes: the engine's clock follows the audio device, frames are paced at
// 60 Hz and capped at 0.1 s as the window's are, and one stall of 0.37 s is injected mid-song.
//
// Run it with SDL's disk audio driver (SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/tmp/level.raw)
// to capture what was written; it reports, in milliseconds, the level clock less the song time
// of the audio written so far: its mean (offset), its drift over the song (slope of a straight
// line fitted to it, per minute), the spread about that line (jitter), the worst after the
// stall has been rejoined, and the largest step between frames; the written audio moves in the
// device's blocks, so the same offset and spread are also given against the device's smooth
// estimate of where it plays (heard_*). Real time: it takes as long as
// the song, so it runs only when GAME_LEVEL_SYNC=1 is set (the brief CI pass skips it).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/backend/AudioDevice.h"
#include "engine/backend/DeviceClock.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/runtime/Runtime.h"
#include "src/GameTypes.h"
#include "src/core/GameShaders.h"
#include "src/gameplay/Autoplay.h"
#include "src/gameplay/Gamer.h"
#include "src/gameplay/MusicPlayer.h"
#include "src/gameplay/ScoreManager.h"

namespace {

constexpr const char* kTable = "notes_8015";
constexpr double kStallAt = 60.0;     // song seconds
constexpr double kStallLength = 0.37;

void BM_LevelClockAgainstTheAudioWritten(benchmark::State& state) {
    const char* wanted = std::getenv("GAME_LEVEL_SYNC");
    if (wanted == nullptr || std::string(wanted) != "1") {
        state.SkipWithError("a whole song in real time: set GAME_LEVEL_SYNC=1 to run it");
        return;
    }
    for (auto _ : state) {
        engine::EngineConfig config;
        auto clockOwned = std::make_unique<engine::backend::DeviceClock>();
        engine::backend::DeviceClock* clock = clockOwned.get();
        config.clock = std::move(clockOwned);
        engine::Engine engine(std::move(config));
        engine::Runtime::Install(engine);
        game::RegisterComponentTypes();
        core::GameShaders::Register();
        auto device = engine::backend::AudioDevice::Open(clock);
        if (!device) {
            state.SkipWithError("no audio device (try SDL_AUDIODRIVER=disk)");
            return;
        }
        std::ifstream in(std::string(GAME_SOURCE_DIR) + "/resources/Notes/" + kTable + ".txt");
        std::stringstream text;
        text << in.rdbuf();

        struct Sample {
            double songTime;  // of the audio written
            double error;     // level clock less it
            double heardError;  // level clock less the device's estimated play position
        };
        std::vector<Sample> samples;
        double lastReal = -1.0;
        auto nextFrame = std::chrono::steady_clock::now();
        bool stalled = false;
        std::int64_t pulledAtStart = -1;
        double deviceAtStart = 0.0;
        double startPosition = 0.0;
        double lead = 0.0;
        gameplay::AutoplayHooks hooks;
        hooks.frameTime = [&] {
            std::this_thread::sleep_until(nextFrame);
            nextFrame = std::max(nextFrame + std::chrono::microseconds(16667), std::chrono::steady_clock::now());
            const double now = engine::Time::GetClock().RealSeconds();
            const double dt = lastReal < 0.0 ? 1.0 / 60.0 : now - lastReal;
            lastReal = now;
            return static_cast<float>(std::clamp(dt, 1e-4, 0.1));
        };
        hooks.afterFrame = [&](const gameplay::Gamer& level) {
            if (!level.SongPosition()) return;
            engine::AudioSource* source = gameplay::MusicPlayer::Instance()->SongSource();
            if (pulledAtStart < 0) {
                // The song's first frame: from here the device's frames are the song's.
                pulledAtStart = device->FramesPulled();
                deviceAtStart = clock->DeviceSeconds();
                startPosition = source->Time();
                lead = level.SongLead();
            }
            const double written =
                startPosition + static_cast<double>(device->FramesPulled() - pulledAtStart) / engine::AudioMixer::kSampleRate;
            const double heard = startPosition + clock->DeviceSeconds() - deviceAtStart;
            samples.push_back({written, level.PassedTime - (written + lead), level.PassedTime - (heard + lead)});
            if (!stalled && written > kStallAt) {
                stalled = true;
                std::this_thread::sleep_for(std::chrono::duration<double>(kStallLength));
            }
        };
        // Every row is played, a miss or not: the measure wants the whole song.
        gameplay::ScoreManager::Instance().IsSetting = true;
        const gameplay::AutoplayResult result = gameplay::Autoplay::Play(
            text.str(), kTable, 1.0f / 60.0f, 1, gameplay::Autoplay::SongOfTable(kTable), hooks);
        device.reset();
        engine.Quit();
        engine::Runtime::Shutdown();
        if (!result.songPlayed || samples.size() < 100) {
            state.SkipWithError("the level's song did not play");
            return;
        }
        // Straight line through the errors, away from the stall's half second.
        const auto away = [](const Sample& s) { return s.songTime < kStallAt || s.songTime > kStallAt + 0.5; };
        double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
        for (const Sample& s : samples) {
            if (!away(s)) continue;
            n += 1;
            sx += s.songTime;
            sy += s.error;
            sxx += s.songTime * s.songTime;
            sxy += s.songTime * s.error;
        }
        const double slope = (n * sxy - sx * sy) / (n * sxx - sx * sx);
        const double intercept = (sy - slope * sx) / n;
        double spread = 0, worstAfterStall = 0, largestStep = 0, heardSum = 0, heardSpread = 0;
        for (const Sample& s : samples) heardSum += s.heardError;
        const double heardMean = heardSum / static_cast<double>(samples.size());
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const Sample& s = samples[i];
            if (away(s)) spread += std::pow(s.error - (intercept + slope * s.songTime), 2);
            if (away(s)) heardSpread += std::pow(s.heardError - heardMean, 2);
            if (s.songTime > kStallAt + 0.5) worstAfterStall = std::max(worstAfterStall, std::abs(s.error - sy / n));
            if (i > 0) largestStep = std::max(largestStep, std::abs(s.error - samples[i - 1].error));
        }
        state.counters["offset_ms"] = 1000.0 * sy / n;
        state.counters["drift_ms_per_min"] = 1000.0 * slope * 60.0;
        state.counters["jitter_ms"] = 1000.0 * std::sqrt(spread / n);
        state.counters["heard_offset_ms"] = 1000.0 * heardMean;
        state.counters["heard_jitter_ms"] = 1000.0 * std::sqrt(heardSpread / n);
        state.counters["finished"] = result.finished ? 1 : 0;
        state.counters["after_stall_worst_ms"] = 1000.0 * worstAfterStall;
        state.counters["largest_step_ms"] = 1000.0 * largestStep;
        state.counters["song_s"] = samples.back().songTime;
        state.counters["frames"] = result.frames;
    }
}
BENCHMARK(BM_LevelClockAgainstTheAudioWritten)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
