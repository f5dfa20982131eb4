#pragma once
// tests/src/assets/AssetsFixture.h — a headless engine, temporary folders and a local resource
// server for the assets tests.
//
// Each test gets its own persistent folder (holding the cache folder), its own shipped folder and
// a server on 127.0.0.1 serving its own remote folder. Frames are stepped with a small frame time
// while real transfers run (so the stall timer never fires by accident), or with a large one
// when a test waits out a stall. Every wait is bounded in frames and in real time.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/net/WebRequests.h"
#include "engine/runtime/Runtime.h"
#include "engine/store/Paths.h"
#include "src/assets/AssetCatalog.h"
#include "src/assets/AssetStrings.h"
#include "src/assets/ResourceLoader.h"
#include "src/assets/ResourceVersionList.h"
#include "src/assets/Sha1Hasher.h"
#include "src/core/AppConst.h"
#include "tests/support/TestHttpServer.h"

namespace assets_test {

namespace fs = std::filesystem;

inline std::string Pattern(std::size_t size, int seed = 0) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>('a' + (i * 7 + static_cast<std::size_t>(seed)) % 26);
    return bytes;
}

inline std::string Hash(const std::string& bytes) { return assets::Sha1Hasher().ComputeBase64(bytes); }

inline void WriteFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

inline std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One file of a group as a server or the shipped folder lists it.
struct FileSpec {
    std::string name;
    std::string bytes;
};

// The text of a shipped or server group file.
inline std::string GroupFileText(int version, const std::vector<FileSpec>& files) {
    std::string text = "#VER" + std::to_string(version) + ":" + std::to_string(files.size()) + "\n";
    for (const auto& file : files) text += file.name + "|" + Hash(file.bytes) + "|" + std::to_string(file.bytes.size()) + "\n";
    return text;
}

// Writes a version list, its group files and the files themselves into `folder`, the layout the
// shipped folder and the resource server share: <FILE_VERSION>, <group>.txt, <group>/<name>.
inline void WriteResourceFolder(const fs::path& folder, int version,
                                const std::vector<std::pair<std::string, std::vector<FileSpec>>>& groups) {
    std::string list = "#VER" + std::to_string(version) + "\n";
    for (const auto& [group, files] : groups) {
        const std::string text = GroupFileText(version, files);
        WriteFile(folder / (group + ".txt"), text);
        for (const auto& file : files) WriteFile(folder / group / file.name, file.bytes);
        list += group + "|" + Hash(text) + "|" + std::to_string(files.size()) + "\n";
    }
    WriteFile(folder / core::AppConst::FILE_VERSION(), list);
}

class AssetsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() /
               ("assets-test-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        // Expected failures are asserted through LogCapture, not printed.
        engine::Log::SetDefaultSinkMuted(true);
        fs::create_directories(root / "shipped");
        fs::create_directories(root / "remote");
        engine::Paths::SetPersistentDataPath(root / "persistent");
        engine = std::make_unique<engine::Engine>();
        engine::Runtime::Install(*engine);
        assets::ResourceLoader::Reset();
        assets::AssetCatalog::Reset();
        Loader().SetLocalurl((root / "shipped").string());
        Loader().SetCacheUrl((root / "persistent" / std::string(assets::str::kCacheFolderName)).string());
        server.ServeFolder(root / "remote");
        ASSERT_TRUE(server.Start());
    }

    void TearDown() override {
        engine::WebRequests::Shutdown();
        assets::ResourceLoader::Reset();
        assets::AssetCatalog::Reset();
        engine.reset();
        server.Stop();
        std::error_code ec;
        fs::remove_all(root, ec);
        engine::Log::SetDefaultSinkMuted(false);
    }

    static assets::ResourceLoader& Loader() { return assets::ResourceLoader::Instance(); }
    fs::path Shipped() const { return root / "shipped"; }
    fs::path Remote() const { return root / "remote"; }
    fs::path Cache() const { return root / "persistent" / std::string(assets::str::kCacheFolderName); }
    std::string RemotePattern() const { return server.Url("/{0}"); }

    // Steps frames of `dt` (running the loader's step each frame) until `done` holds; false when
    // `maxFrames` frames or `maxSeconds` of real time pass first. The real-time bound only turns a
    // hang into a failure (generous for slow machines); tests check frames and results, never it.
    bool StepUntil(const std::function<bool()>& done, float dt = 0.005f, int maxFrames = 4000, double maxSeconds = 10.0,
                   int sleepMs = 1) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(maxSeconds);
        for (int frame = 0; frame < maxFrames && std::chrono::steady_clock::now() < deadline; ++frame) {
            if (done()) return true;
            Step(dt);
            std::this_thread::sleep_for(std::chrono::milliseconds(sleepMs));
        }
        return done();
    }

    // One frame: the engine's (web requests poll in it) and the loader's step.
    void Step(float dt) {
        engine->Step(dt);
        if (driveLoader) Loader().Update();
    }

    // Reads the shipped and saved lists of `groups` (no server) and waits for the answer.
    bool InitLocal(const std::vector<std::string>& groups, bool checkRemote = false) {
        bool ready = false;
        Loader().BeginInit(RemotePattern(), [&ready](const std::string&) { ready = true; }, groups, 5, checkRemote);
        return StepUntil([&] { return ready; });
    }

    fs::path root;
    std::unique_ptr<engine::Engine> engine;
    test_support::TestHttpServer server;
    // Tests that run the ResourceUpdater component let it drive the loader instead.
    bool driveLoader = true;
};

}  // namespace assets_test
