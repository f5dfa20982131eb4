// download_child — one stored download in a process of its own, for tests that kill it midway.
//
//   download_child <persistent folder> <url pattern> <path> <size> <sha1>
//
// Downloads <path> of the resource server into the cache folder under <persistent folder>,
// stepping frames of 1/60 s until the download ends. Exit 0 when the file was accepted, 1 when
// not, 2 on bad arguments.

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/net/WebRequests.h"
#include "engine/runtime/Runtime.h"
#include "engine/store/Paths.h"
#include "src/assets/AssetStrings.h"
#include "src/assets/DownloadResult.h"
#include "src/assets/ResourceLoader.h"

int main(int argc, char** argv) {
    if (argc != 6) return 2;
    const std::filesystem::path persistent = argv[1];
    engine::Paths::SetPersistentDataPath(persistent);
    engine::Engine engine;
    engine::Runtime::Install(engine);
    assets::ResourceLoader& loader = assets::ResourceLoader::Instance();
    loader.SetCacheUrl((persistent / std::string(assets::str::kCacheFolderName)).string());
    loader.SetRemoteurl(argv[2]);
    std::optional<bool> accepted;
    loader.RequestRemote(
        argv[3], "child", [&](const assets::DownloadResult& result, const std::string&) { accepted = result.Succeeded(); },
        nullptr, true, assets::ExpectedContent{std::strtoull(argv[4], nullptr, 10), argv[5]});
    while (!accepted) {
        engine.Step(1.0f / 60.0f);
        loader.Update();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    engine::WebRequests::Shutdown();
    engine::Runtime::Shutdown();
    return *accepted ? 0 : 1;
}
