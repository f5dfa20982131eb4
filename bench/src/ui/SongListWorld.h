/*
 * Builds a throwaway game in a temporary folder for benchmarks of the song windows. The
 * constructor links the shipped resources in, swaps the song table for a generated one, and then
 * starts the engine, the account and the song manager over that folder. A benchmark opens windows
 * and calls Step to run frames; the destructor closes everything and deletes the folder. The
 * folder's name is fixed, so one world must be gone before the next is made.
 */
#pragma once
// An engine over the shipped resources with a song table of its own for the song selection
// benchmarks: `count` songs of every lock kind, difficulty class and five genres, half of them
// marked hot.

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "bench/src/ShippedResources.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/store/Paths.h"
#include "engine/store/Prefs.h"
#include "engine/ui/UI.h"
#include "src/GameTypes.h"
#include "src/data/GameState.h"
#include "src/data/PlayerResources.h"
#include "src/data/SongManager.h"
#include "src/ui/UIRoot.h"
#include "src/ui/WindowRegistry.h"

namespace screens {

class SongListWorld {
    using Path = std::filesystem::path;

public:
    explicit SongListWorld(int count) : root_(std::filesystem::temp_directory_path() / "game-songlist-bench") {
        engine::Log::SetDefaultSinkMuted(true);
        std::filesystem::remove_all(root_);
        bench::LinkShippedResources(root_);
        static const char* const genres[] = {"POP", "EDM", "ROCK", "HIP", "DANCE"};
        std::string table = "x\nSongId\tSortId\tUnlockType\tUnlockNum\tHard\tRightUpTag\tGenres\tName\tAuthor\tCover\tFile\n";
        // Remainders of the id pick the columns, so a given count yields the same table in every
        // run. Song 7 gets unlock type 1, difficulty 3, tag 1, genre ROCK (7 % 5 = 2) and author
        // "band 7".
        for (int i = 1; i <= count; ++i) {
            table += std::to_string(i) + "\t" + std::to_string(i) + "\t" + std::to_string(i % 3) + "\t30\t" +
                     std::to_string(i % 4) + "\t" + std::to_string(i % 2) + "\t" + genres[i % 5] + "\tsong " +
                     std::to_string(i) + "\tband " + std::to_string(i % 97) + "\t20001\ta\n";
        }
        // Writing through a link would overwrite the file it points to; removing the entry first
        // makes the stream create a new file.
        std::filesystem::remove(root_ / "resources/Tables/SongsOrder.txt");
        std::ofstream(root_ / "resources/Tables/SongsOrder.txt") << table;
        engine::Paths::SetPersistentDataPath(root_ / "persistent");
        engine::Paths::SetResourcesPath(root_ / "resources");
        engine::Prefs::Open(root_ / "persistent/prefs.sqlite");
        engine_ = std::make_unique<engine::Engine>();
        engine::Runtime::Install(*engine_);
        game::RegisterComponentTypes();
        engine::ui::UI::SetScreenSize({1080, 1920});
        data::GameState::mAccount = std::make_shared<data::PlayerResources>();
        data::SongManager::Instance().Reload("SongsOrder");
        ui::UIRoot* root = ui::UIRoot::Instance();
        root->ResourceBar().Construct(nullptr, {});
        root->MainMenu().Construct(nullptr, {});
    }
    // Windows close and one last frame runs while the engine still lives. The error_code overload
    // keeps a failed delete from throwing out of the destructor.
    ~SongListWorld() {
        ui::WindowRegistry::CloseAll();
        engine_->Step(1.0f / 60);
        data::GameState::mAccount.reset();
        engine::Runtime::Shutdown();
        engine_.reset();
        engine::Prefs::Close();
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    void Step() { engine_->Step(1.0f / 60); }

private:
    Path root_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace screens
