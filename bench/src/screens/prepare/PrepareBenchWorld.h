/*
 * Builds a complete level from generated notes, so a benchmark can choose its size by one number.
 * The constructor prepares folders, settings, engine, interface, song and player in that order,
 * then hands the text from Notes to Gamer through the static noteSource before InitializeScene
 * runs. Much of this state is static and shared by the whole process, so the destructor resets it
 * and only one world should be alive at a time. After construction, time moves only when the
 * caller uses Step.
 */
#pragma once
// An engine over the shipped resources with a built level under the preparation window: the
// world of the preparation and in-game benchmarks.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/content/TextAsset.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/store/Paths.h"
#include "engine/store/Prefs.h"
#include "engine/ui/UI.h"
#include "bench/src/ShippedResources.h"
#include "src/GameTypes.h"
#include "src/core/EventNames.h"
#include "src/core/MessageDispatcher.h"
#include "src/data/GameState.h"
#include "src/data/PlayerResources.h"
#include "src/data/SongManager.h"
#include "src/gameplay/Gamer.h"
#include "src/gameplay/PlayerAnimCommands.h"
#include "src/gameplay/PlayerHuman.h"
#include "src/gameplay/RotateController.h"
#include "src/gameplay/skins/PlayerManager.h"
#include "src/screens/prepare/PrepareExpertBtnPanel.h"
#include "src/screens/prepare/PrepareWnd.h"
#include "src/screens/prepare/PrepareWndMono.h"
#include "src/ui/UIRoot.h"
#include "src/ui/WindowRegistry.h"

namespace screens {

namespace fs = std::filesystem;
using data::GameState;

// A note table of `points` rings, one every 200 ms.
inline std::string Notes(int points) {
    // The header names 14 tab-separated columns, and each row below must supply 14 values in the
    // same order.
    std::string table = "notes\nType\tTime\tColor\tMidAngle\tAngleArea\tPerfectAngleArea\tSupplyNum\tCorrectDivNum\tOtherDivNum\t"
                        "RotateSpeed\tMinAngleArea\tFlexSpeed\tRangeStart\tSoundEff\n";
    // Times are in milliseconds and start at 200, not 0: 1,000 points end at 200,000, which is 200
    // seconds of play. Zero points leave only the two header lines.
    for (int i = 1; i <= points; ++i) table += "1\t" + std::to_string(i * 200) + "\t0\t270\t90\t40\t0\t1\t1\t0\t0\t0\t0\t0\n";
    return table;
}

// An engine over the shipped resources with one song (expert notes, expert level 1) whose level
// of `points` rings is built under the preparation window.
class PrepareBenchWorld {
public:
    explicit PrepareBenchWorld(int points) : root_(fs::temp_directory_path() / "game-prepare-bench") {
        engine::Log::SetDefaultSinkMuted(true);
        fs::remove_all(root_);
        // Fills the folder that was just emptied, so it has to follow remove_all and precede the
        // first read of the resources.
        bench::LinkShippedResources(root_);
        engine::Paths::SetPersistentDataPath(root_ / "persistent");
        engine::Paths::SetResourcesPath(root_ / "resources");
        engine::Prefs::Open(root_ / "persistent/prefs.sqlite");
        engine_ = std::make_unique<engine::Engine>();
        engine::Runtime::Install(*engine_);
        game::RegisterComponentTypes();
        engine::ui::UI::SetScreenSize({1080, 1920});
        GameState::mAccount = std::make_shared<data::PlayerResources>();
        ui::UIRoot* root = ui::UIRoot::Instance();
        root->ResourceBar().Construct(nullptr, {});
        root->MainMenu().Construct(nullptr, {});
        // front() needs a table with at least one song. The same song is later given to both
        // GameState and the Gamer.
        auto song = data::SongManager::Instance().TableData().front();
        song->Expert = 1;
        song->SetStarNum(3);
        song->SetUnlockExpertLevel(1);
        GameState::PlaySong = song;
        GameState::UseExpert = false;
        engine::GameObject* rot = engine::GameObject::Create("Rotater");
        auto* rotater = rot->AddComponent<gameplay::RotateController>();
        auto* human = engine::GameObject::Create("Player", &rot->GetTransform())->AddComponent<gameplay::PlayerHuman>();
        auto* manager = gameplay::skins::PlayerManager::Instance();
        manager->player = human;
        manager->playerRotater = rotater;
        manager->playerHandle = std::make_shared<gameplay::PlayerAnimCommands>(human);
        const std::string notes = Notes(points);
        // The text is captured by value because the function outlives this constructor's local
        // string. It ignores the requested name, so "Level" and "LevelExpert" yield the same table
        // and a difficulty switch keeps the number of rings.
        gameplay::Gamer::noteSource = [notes](const std::string&) { return std::make_shared<engine::TextAsset>(notes); };
        gamer_ = engine::GameObject::Create("Gamer")->AddComponent<gameplay::Gamer>();
        gamer_->notes = {"Level"};
        gamer_->notes2 = {"LevelExpert"};
        gamer_->currentSong = song;
        gamer_->InitializeScene();
        // Gives the new objects three frames to start before a benchmark uses them.
        Step(3);
    }
    ~PrepareBenchWorld() {
        // Windows close first and get one frame while the engine, song and account still exist.
        // The static references are dropped next, then the runtime and the engine, and the
        // settings close last.
        ui::WindowRegistry::CloseAll();
        Step(1);
        gameplay::Gamer::noteSource = nullptr;
        core::MessageDispatcher::ClearListeners();
        GameState::PlaySong.reset();
        GameState::mAccount.reset();
        engine::Runtime::Shutdown();
        engine_.reset();
        engine::Prefs::Close();
        std::error_code ec;
        // remove_all deletes a symbolic link itself and not its target, and with ec a failure does
        // not throw.
        fs::remove_all(root_, ec);
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) engine_->Step(1.0f / 60);
    }

    gameplay::Gamer* Level() const { return gamer_; }

private:
    fs::path root_;
    std::unique_ptr<engine::Engine> engine_;
    gameplay::Gamer* gamer_ = nullptr;
};

}  // namespace screens
