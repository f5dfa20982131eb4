#pragma once
// Shared set-up of the game-data tests: a fresh saved-settings file per test, the engine log
// captured (and kept off stderr), and helpers to write fixture tables.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/Paths.h"
#include "engine/store/Prefs.h"

namespace data::test {

namespace fs = std::filesystem;

inline fs::path MakeTempDir(const char* name) {
    std::string pattern = (fs::path(::testing::TempDir()) / (std::string(name) + "-XXXXXX")).string();
    if (mkdtemp(pattern.data()) == nullptr) return {};
    return pattern;
}

inline void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// An engine whose stepped clock reads the given local date and time.
inline std::unique_ptr<engine::Engine> MakeEngine(const engine::DateTime& now) {
    engine::EngineConfig config;
    config.clock = std::make_unique<engine::SteppedClock>(now.ToTimePoint());
    return std::make_unique<engine::Engine>(std::move(config));
}

class DataTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetDefaultSinkMuted(true);
        dir_ = MakeTempDir("data");
        ASSERT_FALSE(dir_.empty());
        engine::Prefs::Open(dir_ / "prefs.sqlite");
        engine::Prefs::DeleteAll();
    }
    void TearDown() override {
        engine::Prefs::Close();
        engine::Paths::SetResourcesPath({});
        engine::Log::SetDefaultSinkMuted(false);
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    // Makes a resources folder of fixture tables the current one.
    fs::path UseFixtureResources() {
        const fs::path root = dir_ / "resources";
        fs::create_directories(root / "Tables");
        engine::Paths::SetResourcesPath(root);
        return root;
    }

    fs::path dir_;
};

}  // namespace data::test
