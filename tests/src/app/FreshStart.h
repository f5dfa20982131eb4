#pragma once
// A start-up as in a new process: the run state the game keeps across scenes put back, the
// engine's runtime and the game's components installed, and the shipped resources linked file by
// file into the test world (test files are added beside them).

#include <filesystem>

#include "engine/runtime/Runtime.h"
#include "src/GameTypes.h"
#include "src/app/GameHelper.h"
#include "src/app/MainScript.h"
#include "src/data/GameState.h"
#include "src/data/SpriteManager.h"
#include "src/services/AdsManager.h"
#include "src/screens/songs/SongItem.h"
#include "src/ui/UIRoot.h"
#include "src/ui/lists/ScrollViewMultiplePrefabs.h"
#include "tests/src/core/TestWorld.h"
#include "tests/support/ShippedResources.h"

namespace app::testing {

inline void PrepareFreshStart(core::testing::TestWorld& world) {
    namespace fs = std::filesystem;
    using data::GameState;
    MainScript::ResetRunState();
    // The interface root comes from its template each run and must be kept across loads again.
    ui::UIRoot::ForgetInit();
    // So is the sprite manager, which loads the atlases (the combo's digits among them) as it starts.
    data::SpriteManager::ForgetInit();
    // The advert manager lives for the process: as in a new one, nothing is loaded or shown.
    services::AdsManager::Instance().OpenAdColdStartShowed = false;
    GameState::isFirstLoading = true;
    GameState::IsColdOpenLoadingWnd = true;
    GameState::IsInGame = false;
    GameState::PlaySong.reset();
    GameState::SetloadPlayer(false);
    GameHelper::ShowLoading(false);
    engine::Runtime::Install(world.Engine());
    game::RegisterComponentTypes();
    test_support::LinkShippedResources(world.Root());
}

// The card of `song` among the list's visible entries, or null.
inline screens::SongItem* VisibleCardOf(ui::ScrollViewMultiplePrefabs& list, const data::SongData* song) {
    for (int i = 0; i < list.VisibleItemsCount(); ++i) {
        auto* holder = dynamic_cast<ui::NormalSongCardViewsHolder*>(list.GetItemViewsHolder(i));
        if (holder != nullptr && holder->Item() != nullptr && holder->Item()->Song() == song) return holder->Item();
    }
    return nullptr;
}

}  // namespace app::testing
