#pragma once
// src/core/Developer.h — developer builds and the developer setting.
//
// A developer build (CMake option GAME_DEVELOPER_BUILD) may switch the saved developer setting
// on; a shipped build never reads it as on, whatever the saved settings file holds. The developer
// console, cheats, advert-free rewards and every other developer-only path ask DeveloperMode(),
// never a saved value alone.

namespace core {

// True in a developer build; compiled in, so shipped builds can drop developer-only code.
inline constexpr bool kDeveloperBuild = GAME_DEVELOPER_BUILD != 0;

// On only in a developer build whose saved developer setting is on.
bool DeveloperMode();
// Saves the developer setting; switching it on in a shipped build is refused (logged, false).
bool SetDeveloperMode(bool on);

}  // namespace core
