#pragma once
// A headless game world for one test: an engine with a stepped clock, the tween system, and
// private folders for saved settings, shipped resources and the platform's state.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/anim/Anim.h"
#include "engine/content/Resources.h"
#include "engine/core/DateTime.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene3d/Screen.h"
#include "engine/store/Paths.h"
#include "engine/store/Prefs.h"

namespace core::testing {

class TestWorld {
public:
    TestWorld()
        : root_(std::filesystem::temp_directory_path() /
                ("game-core-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        engine::Log::SetDefaultSinkMuted(true);
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "resources");
        engine::Paths::SetPersistentDataPath(root_ / "persistent");
        engine::Paths::SetResourcesPath(root_ / "resources");
        engine::Prefs::Open(root_ / "persistent/prefs.sqlite");
        engine::Platform::Reset();
        engine::Screen::Reset();
        engine::EngineConfig config;
        auto clock = std::make_unique<engine::SteppedClock>(engine::DateTime(2024, 5, 1, 12, 0, 0).ToTimePoint());
        clock_ = clock.get();
        config.clock = std::move(clock);
        engine_ = std::make_unique<engine::Engine>(std::move(config));
        engine::Anim::Install(*engine_);
        engine::Platform::Install(*engine_);
    }
    ~TestWorld() {
        engine_.reset();
        engine::Platform::Reset();
        engine::Prefs::Close();
        engine::Paths::SetPersistentDataPath({});
        engine::Paths::SetResourcesPath({});
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
        engine::Log::SetDefaultSinkMuted(false);
    }

    engine::Engine& Engine() { return *engine_; }
    // The engine's clock: it starts at 1 May 2024 12:00 local time and moves with Step.
    engine::SteppedClock& Clock() { return *clock_; }
    void Step(int frames = 1, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < frames; ++i) engine_->Step(dt);
    }
    // Writes a shipped resource file (path relative to the resources folder, with its extension).
    void WriteResource(const std::string& file, const std::string& text) const {
        const auto path = root_ / "resources" / file;
        std::filesystem::create_directories(path.parent_path());
        // A link to a shipped file is replaced, never written through.
        std::filesystem::remove(path);
        std::ofstream(path, std::ios::binary) << text;
    }
    void RemoveResource(const std::string& file) const { std::filesystem::remove(root_ / "resources" / file); }
    const std::filesystem::path& Root() const { return root_; }

private:
    std::filesystem::path root_;
    engine::SteppedClock* clock_ = nullptr;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace core::testing
