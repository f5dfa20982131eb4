#pragma once
// src/data/DataHooks.h — what the game's data asks of the folders above it.
//
// Installed once by app::InstallHooks (see src/core/Hook.h). Each hook is named for what it asks;
// the comment says what the installed function does.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/platform/Service.h"
#include "src/core/Hook.h"
#include "src/data/ShopItemData.h"

namespace engine {
class GameObject;
class Gradient;
}  // namespace engine

namespace ui {
enum class PopListType : int;
enum class PayButtonKind : int;
}  // namespace ui

namespace screens {
class ChestRewardWnd;
}

namespace data {

class SongData;

// What the song list needs of a player's own song, read from its saved record.
struct DiySongFields {
    std::string songName;
    int songId = 0;
    std::string audioPath;
    std::string noteName;
    int speed = 0;
};

// One item's reward pop-up, as SkinHelper::PopGrWnd takes it.
struct RewardPopUp {
    std::shared_ptr<ShopItemData> item;
    ui::PopListType type{};
    std::string adPosition;
    std::string adPositionType;
    ui::PayButtonKind kind{};
    std::string buttonKey;
    std::function<void()> continueAction;
    std::function<void()> closeAction;
    std::function<void(screens::ChestRewardWnd&)> openAction;
    std::function<void()> buttonAction;
};

}  // namespace data

namespace data::hooks {

// ---- [Analytics] ----------------------------------------------------------------------------
inline core::Hook<void(std::string_view event, const engine::Properties& properties)> TrackEvent{
    "data::hooks::TrackEvent"};
inline core::Hook<void(int songId)> SetLastSongProperty{"data::hooks::SetLastSongProperty"};
inline core::Hook<void(int level)> SetLevelProperty{"data::hooks::SetLevelProperty"};
inline core::Hook<void(int diamonds)> SetTotalDiamond{"data::hooks::SetTotalDiamond"};
inline core::Hook<void(int songs)> AddTotalSong{"data::hooks::AddTotalSong"};

// ---- [App] ----------------------------------------------------------------------------------
inline core::Hook<bool()> InternetReachable{"data::hooks::InternetReachable"};
// Hands the channel to the platform's side.
inline core::Hook<void(std::string_view channel)> SetPlatformChannel{"data::hooks::SetPlatformChannel"};
// Whether an earlier run has started before (fixed for the whole run).
inline core::Hook<bool()> IsNoFirstGame{"data::hooks::IsNoFirstGame"};
// Whether the start-up has read every table.
inline core::Hook<bool()> TablesInited{"data::hooks::TablesInited"};
// A date-time kept in the settings under `key`, in the app's fixed form.
inline core::Hook<engine::DateTime(std::string_view key)> DateTimeSetting{"data::hooks::DateTimeSetting"};
inline core::Hook<void(std::string_view key, const engine::DateTime& value)> SaveDateTimeSetting{
    "data::hooks::SaveDateTimeSetting"};

// ---- [Themes] -------------------------------------------------------------------------------
// The theme group of each list position, and the theme chosen when no group applies.
inline core::Hook<std::vector<int>()> ThemeGroups{"data::hooks::ThemeGroups"};
inline core::Hook<int()> CurrentTheme{"data::hooks::CurrentTheme"};
// Sets the gradient effect of `on`; false when `on` has none.
inline core::Hook<bool(engine::GameObject& on, const engine::Gradient& gradient)> PaintGradient{
    "data::hooks::PaintGradient"};

// ---- [Windows] ------------------------------------------------------------------------------
inline core::Hook<void()> OpenSongList{"data::hooks::OpenSongList"};
// Whether the level's result window is on screen.
inline core::Hook<bool()> ResultWindowShown{"data::hooks::ResultWindowShown"};
// Refreshes the player's level on the resource bar, when the interface stands.
inline core::Hook<void()> RefreshBarLevel{"data::hooks::RefreshBarLevel"};
// Whether the loading window exists and is hidden.
inline core::Hook<bool()> LoadingWindowHidden{"data::hooks::LoadingWindowHidden"};
// Queues the item's reward pop-up.
inline core::Hook<void(RewardPopUp popUp)> PopRewardWindow{"data::hooks::PopRewardWindow"};

// ---- [Character] ----------------------------------------------------------------------------
// Puts the item on the live character; false (and nothing changed) when no human character stands.
inline core::Hook<bool(SkinType kind, int id, const std::string& model)> DressCharacter{
    "data::hooks::DressCharacter"};
inline core::Hook<void()> PlayChangeSkinSound{"data::hooks::PlayChangeSkinSound"};

// ---- [Own songs] ----------------------------------------------------------------------------
inline core::Hook<DiySongFields(const std::string& name)> DiySongRecord{"data::hooks::DiySongRecord"};
// A new, empty own-song record of the song list; null when none can be made.
inline core::Hook<std::shared_ptr<SongData>(const std::string& songName)> NewDiySong{"data::hooks::NewDiySong"};

}  // namespace data::hooks
