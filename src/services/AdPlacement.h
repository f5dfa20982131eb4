#pragma once
// src/services/AdPlacement.h — what a rewarded or interstitial advert is for. The value's name is
// the placement text handed to the provider and written to the log; ShowInts marks every
// interstitial request, which tells it from a rewarded one.

#include <array>
#include <cstddef>
#include <string_view>

namespace services {

enum class AdPlacement : int {
    NONE = 0,
    UnlockSong = 1,
    UnlockEquip = 2,
    Continue = 3,
    DoubleReward = 4,
    ShowInts = 5,
    DailyTaskVideo = 6,
    DailyTaskOverVideo = 7,
    FreeDiamonds = 8,
    FreeReviveCoin = 9,
    TryPlayGame = 10,
    RewardGetAll = 11,
};

inline constexpr std::array<std::string_view, 12> kAdPlacementNames = {
    "NONE",         "UnlockSong",     "UnlockEquip", "Continue",       "DoubleReward", "ShowInts",
    "DailyTaskVideo", "DailyTaskOverVideo", "FreeDiamonds", "FreeReviveCoin", "TryPlayGame", "RewardGetAll",
};

// The name a placement is logged and reported under; "Unknown" outside the enumeration.
constexpr const char* AdPlacementName(AdPlacement placement) {
    const auto index = static_cast<std::size_t>(placement);
    return index < kAdPlacementNames.size() ? kAdPlacementNames[index].data() : "Unknown";
}

}  // namespace services
