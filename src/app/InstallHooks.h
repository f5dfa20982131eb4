#pragma once
// src/app/InstallHooks.h — installs the hooks through which core, data and assets call up.
//
// The lower folders declare what they ask (src/core/CoreHooks.h, src/data/DataHooks.h,
// src/assets/AssetHooks.h); this installs the functions of the folders above that do the work.
// app::RegisterComponentTypes calls it, so the game's start and every test's setup have them all.

namespace app {

void InstallHooks();

}  // namespace app
