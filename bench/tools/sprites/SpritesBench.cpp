// The interface art's costs: drawing and packing every sprite at both scales, the style pass
// over the window templates, and what the game pays at start to load the five keyed atlases
// with the cover, challenge and head atlases, at each scale.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/content/Resources.h"
#include "engine/content/SpriteAtlas.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "src/core/SpriteScale.h"
#include "src/data/DataStrings.h"
#include "tools/sprites/Tool.h"

namespace fs = std::filesystem;

namespace {

const fs::path kSource = GAME_SOURCE_DIR;

sprites::Inputs Inputs() {
    sprites::Inputs in;
    in.source = kSource;
    std::ifstream file(kSource / "tools" / "sprites" / "style.json");
    std::stringstream ss;
    ss << file.rdbuf();
    for (const auto& [key, value] : nlohmann::json::parse(ss.str())["palette"].items()) {
        in.palette[key] = sprites::Hex(value.get<std::string>());
    }
    return in;
}

void BM_DrawAllSprites(benchmark::State& state) {
    const sprites::Inputs in = Inputs();
    const fs::path out = fs::temp_directory_path() / "sprites_bench";
    std::size_t files = 0;
    for (auto _ : state) files = sprites::WriteAll(in, out).size();
    state.counters["files"] = static_cast<double>(files);
    fs::remove_all(out);
}
BENCHMARK(BM_DrawAllSprites)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_StyleCheck(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            sprites::ApplyStyle(kSource / "tools" / "sprites" / "style.json", kSource / "resources", true));
    }
}
BENCHMARK(BM_StyleCheck)->Unit(benchmark::kMillisecond);

// Reads and decodes every atlas from the files, as the first start does (nothing cached).
void BM_LoadStartAtlases(benchmark::State& state) {
    engine::Log::SetDefaultSinkMuted(true);
    engine::Engine engine;
    engine::Runtime::Install(engine);
    const bool half = state.range(0) != 0;
    std::vector<std::string> paths;
    for (const auto& entry : data::str::kSpriteAtlases) paths.push_back(core::SpriteScale::PathFor(entry.path, half));
    for (auto path : {data::str::kCoverAtlasPath, data::str::kChallengeAtlasPath, data::str::kHeadAtlasPath}) {
        paths.push_back(core::SpriteScale::PathFor(path, half));
    }
    int sprites = 0;
    for (auto _ : state) {
        std::vector<std::shared_ptr<engine::SpriteAtlas>> held;
        for (const std::string& path : paths) held.push_back(engine::Resources::Load<engine::SpriteAtlas>(path));
        sprites = 0;
        for (const auto& atlas : held) sprites += atlas ? atlas->SpriteCount() : 0;
        held.clear();
        engine::Resources::UnloadUnusedAssets();
    }
    state.counters["sprites"] = sprites;
    engine::Log::SetDefaultSinkMuted(false);
}
BENCHMARK(BM_LoadStartAtlases)->Arg(0)->Arg(1)->ArgName("half")->Unit(benchmark::kMillisecond);

}  // namespace
