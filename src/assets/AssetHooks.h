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
// Whether the loader's step is to do nothing: while a level is being played, unless the level
// waits for its song (a level without its music is worth a few frames' work).
inline core::Hook<bool()> LoaderStandsStill{"assets::hooks::LoaderStandsStill"};
// Calls `callback` after `seconds` of game time.
inline core::Hook<void(float seconds, std::function<void()> callback)> After{"assets::hooks::After"};
// Shows a short message to the player.
inline core::Hook<void(std::string message)> ShowToast{"assets::hooks::ShowToast"};

}  // namespace assets::hooks
