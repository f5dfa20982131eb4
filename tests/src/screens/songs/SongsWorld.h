#pragma once
// A headless world for the song list and its cards: the shipped resources linked in, the game's
// components registered, an interface root with its resource bar and main menu, a player account,
// and a small song table of the test's own (written over the shipped one and loaded).

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Time.h"
#include "engine/runtime/Runtime.h"
#include "src/GameTypes.h"
#include "src/data/GameState.h"
#include "src/data/PlayerResources.h"
#include "src/data/SavedValues.h"
#include "src/data/SongManager.h"
#include "src/gameplay/MusicPlayer.h"
#include "src/services/AdsManager.h"
#include "src/ui/UIRoot.h"
#include "src/ui/WindowRegistry.h"
#include "tests/src/core/TestWorld.h"
#include "tests/support/ShippedResources.h"

namespace screens::testing {

// Columns: id, SortId, UnlockType, UnlockNum, Hard, RightUpTag (hot), CAT, daily_free.
inline std::string SongTable(const std::vector<std::string>& rows) {
    std::string text = "x\nSongId\tSortId\tUnlockType\tUnlockNum\tHard\tRightUpTag\tCAT\tdaily_free\tName\tAuthor\tCover\tFile\n";
    for (const std::string& row : rows) text += row + "\tsong\tband\t20001\ta\n";
    return text;
}

class SongsWorld {
public:
    explicit SongsWorld(const std::vector<std::string>& rows) {
        namespace fs = std::filesystem;
        test_support::LinkShippedResources(world.Root());
        engine::Runtime::Install(world.Engine());
        game::RegisterComponentTypes();
        services::AdsManager::Instance().ResetRunState();
        data::GameState::mAccount = std::make_shared<data::PlayerResources>();
        data::GameState::lastSonglistTabIndex = 0;
        data::GameState::PlaySong.reset();
        world.WriteResource("Tables/SongsOrder.txt", SongTable(rows));
        data::SongManager& songs = data::SongManager::Instance();
        songs.Reload("SongsOrder");
        songs.SongDataCatList.clear();
        for (const auto& song : songs.TableData()) {
            if (song->CAT == 1) songs.SongDataCatList.push_back(song);
        }
        root = ui::UIRoot::Instance();
        root->ResourceBar().Construct(nullptr, {});
        root->MainMenu().Construct(nullptr, {});
        player = gameplay::MusicPlayer::Instance();
    }
    ~SongsWorld() {
        ui::WindowRegistry::CloseAll();
        data::GameState::PlaySong.reset();
        data::GameState::mAccount.reset();
        data::GameState::lastSonglistTabIndex = 0;
        services::AdsManager::Instance().ResetRunState();
        data::SongManager::Instance().Reload();
        engine::Runtime::Shutdown();
    }
    // Moves the engine's clock to `when` (local time) without a frame.
    static void SetNow(const engine::DateTime& when) {
        auto& clock = static_cast<engine::SteppedClock&>(engine::Time::GetClock());
        clock.Advance(when.SecondsSince(data::Now()));
    }
    // Sounds the music player has started since `before` (its effect sources are used in turn).
    int SoundsSince(int before) const {
        return (player->NextEffectSource() - before + gameplay::MusicPlayer::kEffectSourceCount) %
               gameplay::MusicPlayer::kEffectSourceCount;
    }
    std::shared_ptr<data::SongData> Song(int id) const { return data::SongManager::Instance().GetItem(id); }
    data::PlayerResources& Account() const { return *data::GameState::mAccount; }

    core::testing::TestWorld world;
    ui::UIRoot* root = nullptr;
    gameplay::MusicPlayer* player = nullptr;
};

}  // namespace screens::testing
