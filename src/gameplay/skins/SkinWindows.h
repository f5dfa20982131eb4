#pragma once
// src/gameplay/skins/SkinWindows.h — what the skins ask of the windows that show the character.
//
// The shop window is not part of the game yet: until it is, it never exists, so its branches
// (the shop-only effects, the first-run blink, the shop's selected skate, the instant restore
// after a preview) stay unused. The song list and the preparation window are asked through the
// window base. Main thread only.

namespace gameplay::skins {

struct SkinWindows {
    static bool ShopExists() { return false; }
    static bool ShopVisible() { return false; }
    // The skate selected in the shop, 0 when none.
    static int ShopSelectSkateId() { return 0; }
    static bool SongListExists();
    static bool SongListVisible();
    static bool PrepareExists();
    static bool PrepareVisible();
    static bool IngameExistsAndVisible();
};

}  // namespace gameplay::skins
