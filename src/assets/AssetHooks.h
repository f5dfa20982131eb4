#pragma once
// src/assets/AssetHooks.h — what the asset loaders ask of the folders above them.
//
// Installed once by app::InstallHooks (see src/core/Hook.h).

#include <functional>
#include <string>

#include "src/core/Hook.h"

namespace assets::hooks {

// Tells the start-up that the resource update has handed over.
inline core::Hook<void()> ResourceUpdateFinished{"assets::hooks::ResourceUpdateFinished"};
// Whether a level is being played (the loader stands still meanwhile).
inline core::Hook<bool()> LevelIsPlaying{"assets::hooks::LevelIsPlaying"};
// Calls `callback` after `seconds` of game time.
inline core::Hook<void(float seconds, std::function<void()> callback)> After{"assets::hooks::After"};
// Shows a short message to the player.
inline core::Hook<void(std::string message)> ShowToast{"assets::hooks::ShowToast"};

}  // namespace assets::hooks
