#pragma once
// A fresh persistent folder, a fresh set of services and an engine on a stepped clock that starts
// at a fixed local date, for every platform test.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/DateTime.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/store/Paths.h"

namespace engine {

class PlatformTest : public ::testing::Test {
protected:
    static EngineConfig Config() {
        EngineConfig config;
        config.clock = std::make_unique<SteppedClock>(DateTime(2024, 3, 7, 11, 59).ToTimePoint());
        return config;
    }

    PlatformTest() : engine(Config()) {}

    void SetUp() override {
        std::string pattern = (std::filesystem::path(::testing::TempDir()) / "platform-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        Paths::SetPersistentDataPath(dir);
        std::filesystem::create_directories(dir / "platform");
        Platform::Reset();
        Platform::Install(engine);
        Log::SetDefaultSinkMuted(true);
    }
    void TearDown() override {
        Platform::Reset();
        Log::SetDefaultSinkMuted(false);
        Paths::SetPersistentDataPath({});
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    // Runs frames of 1/50 s until `seconds` have passed.
    void Run(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds * 50.0f + 0.5f); i < n; ++i) engine.Step(0.02f);
    }

    // Makes `T` the service of its slot and returns it (Platform keeps ownership).
    template <typename T, typename Setter>
    T& Use(Setter set) {
        auto service = std::make_unique<T>();
        T& ref = *service;
        set(std::move(service));
        return ref;
    }

    std::vector<nlohmann::json> EventLines() const {
        std::vector<nlohmann::json> lines;
        Platform::FlushEvents();
        std::ifstream in(dir / "platform" / "events.jsonl");
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }

    std::filesystem::path dir;
    Engine engine;
};

}  // namespace engine
