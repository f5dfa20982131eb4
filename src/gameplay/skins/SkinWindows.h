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
    static bool IngameExistsAndVisible();
    static bool LevelUpSongsExists();
};

}  // namespace gameplay::skins
