#pragma once
// src/gameplay/skins/SkinWindows.h — what the skins ask of the windows that show the character.
//
// The shop, the song list and the preparation window are asked through the window base.
// Main thread only.

namespace gameplay::skins {

struct SkinWindows {
    static bool ShopExists();
    static bool ShopVisible();
    // The skate selected in the shop, 0 when none (or no shop).
    static int ShopSelectSkateId();
    static bool SongListExists();
    static bool SongListVisible();
    static bool PrepareExists();
    static bool PrepareVisible();
    // The preparation window puts the skate and sword in use on a newly loaded actor.
    static void PrepareChangeSkinInCache();
    static bool IngameExistsAndVisible();
    static bool LevelUpSongsExists();
};

}  // namespace gameplay::skins
