#pragma once
// src/services/AdPlacement.h — where in the game an advert is asked for; the rewarded advert's
// reward goes to the placement that asked.

namespace services {

enum class AdPlacement : int {
    UnlockSong = 1,  // a song unlocked by watching an advert
    UnlockEquip = 2, // adverts watched towards a skin's unlock
    ShowInts = 5,    // every interstitial
};

// The name a placement is logged and reported under.
constexpr const char* AdPlacementName(AdPlacement placement) {
    switch (placement) {
        case AdPlacement::UnlockSong: return "UnlockSong";
        case AdPlacement::UnlockEquip: return "UnlockEquip";
        case AdPlacement::ShowInts: return "ShowInts";
    }
    return "Unknown";
}

}  // namespace services
