#pragma once
// src/core/CoreHooks.h — what the foundation asks of the folders above it.
//
// Installed once by app::InstallHooks (see src/core/Hook.h). Each hook is named for what it asks;
// the comment says what the installed function does.

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Task.h"
#include "engine/platform/Service.h"
#include "src/core/Hook.h"

namespace engine {
class Component;
class GameObject;
class Transform;
}  // namespace engine

namespace core::hooks {

// ---- [Device] -------------------------------------------------------------------------------
// The phone's and the SIM's country codes, as the app reads them from the platform.
inline Hook<std::string()> PhoneCountryCode{"core::hooks::PhoneCountryCode"};
inline Hook<std::string()> SimCountryCode{"core::hooks::SimCountryCode"};

// ---- [Tasks] --------------------------------------------------------------------------------
// The long-lived component that runs the game's own tasks (the interface root); null when none.
inline Hook<engine::Component*()> TaskRunner{"core::hooks::TaskRunner"};

// ---- [Windows] ------------------------------------------------------------------------------
// Whether the start-up window stands (a level started from it needs no loading window).
inline Hook<bool()> StartUpShown{"core::hooks::StartUpShown"};
inline Hook<void()> OpenLoadingWindow{"core::hooks::OpenLoadingWindow"};
inline Hook<void()> OpenSearchWindow{"core::hooks::OpenSearchWindow"};
// The prefab name of the window on top; nothing when no window is open.
inline Hook<std::optional<std::string>()> ActiveWindowPrefab{"core::hooks::ActiveWindowPrefab"};
// Refreshes the resource bar's figures (`kind` as GameHelper::UpdateResourceBar takes it).
inline Hook<void(int kind)> UpdateResourceBar{"core::hooks::UpdateResourceBar"};
// Flies `count` diamonds (or revive coins, by `kind`) from `from` to the bar, then calls `done`.
inline Hook<void(int kind, int count, engine::Vector3 from, std::function<void()> done, bool playSound)>
    FlyRewardToBar{"core::hooks::FlyRewardToBar"};

// ---- [Level] --------------------------------------------------------------------------------
// Takes the menu's character off the screen before a level.
inline Hook<void()> HideMenuCharacter{"core::hooks::HideMenuCharacter"};
// Loads `scene`; when the song list stands, fades it and the menus out first and loads after.
inline Hook<void(std::string scene)> LeaveMenusForScene{"core::hooks::LeaveMenusForScene"};
inline Hook<void(std::string scene)> LoadScene{"core::hooks::LoadScene"};
// Reports the play button's event with its page, action and unlock type.
inline Hook<void(engine::Properties& data)> ReportPlayButton{"core::hooks::ReportPlayButton"};
// The weapon parent of the character whose object is `character`; null when it has none.
inline Hook<engine::Transform*(engine::GameObject& character)> CharacterWeaponParent{
    "core::hooks::CharacterWeaponParent"};

}  // namespace core::hooks
