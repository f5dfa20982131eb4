#pragma once
// The shipped game's tables and templates over a fresh persistent folder under the temp folder,
// for the shop and reward benchmarks: the engine, the component types, the reference screen and
// a fresh account. Each benchmark adds the interface it needs.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/store/Paths.h"
#include "engine/store/Prefs.h"
#include "engine/ui/UI.h"
#include "src/GameTypes.h"
#include "src/data/GameState.h"
#include "src/data/PlayerResources.h"
#include "src/ui/WindowRegistry.h"

namespace screens {

class ShopBenchWorld {
public:
    explicit ShopBenchWorld(const std::string& folder)
        : root_(std::filesystem::temp_directory_path() / folder) {
        engine::Log::SetDefaultSinkMuted(true);
        std::filesystem::remove_all(root_);
        engine::Paths::SetPersistentDataPath(root_ / "persistent");
        engine::Paths::SetResourcesPath(std::filesystem::path(GAME_SOURCE_DIR) / "resources");
        engine::Prefs::Open(root_ / "persistent/prefs.sqlite");
        engine_ = std::make_unique<engine::Engine>();
        engine::Runtime::Install(*engine_);
        game::RegisterComponentTypes();
        engine::ui::UI::SetScreenSize({1080, 1920});
        data::GameState::mAccount = std::make_shared<data::PlayerResources>();
    }
    ~ShopBenchWorld() {
        ui::WindowRegistry::CloseAll();
        Step();
        data::GameState::mAccount.reset();
        engine::Runtime::Shutdown();
        engine_.reset();
        engine::Prefs::Close();
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    ShopBenchWorld(const ShopBenchWorld&) = delete;
    ShopBenchWorld& operator=(const ShopBenchWorld&) = delete;

    void Step() { engine_->Step(1.0f / 60); }

private:
    std::filesystem::path root_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace screens
