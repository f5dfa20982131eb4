#pragma once
// src/ui/UiStrings.h — the fixed texts of the window framework: template paths, child names,
// saved-setting keys, analytics names and log lines.

#include <string_view>

namespace ui::str {

// ---- Window base ------------------------------------------------------------------------------
// Begins the window-open event, the first-show event and the first-show saved key.
inline constexpr std::string_view kWindowEventPrefix = "wnd_";
// Ends the first-show event and its saved key.
inline constexpr std::string_view kFirstShowSuffix = "_first_show";
inline constexpr std::string_view kEventKeyPlayer = "player";
inline constexpr std::string_view kEventFirstPlayer = "new";
inline constexpr std::string_view kEventReturningPlayer = "old";
inline constexpr std::string_view kEventKeyKind = "kind";
inline constexpr std::string_view kLogTemplateLoad = "[ui] window template loaded: ";
// The layer whose bit the interface camera keeps while a culling window is open.
inline constexpr std::string_view kCullingLayerName = "UI";
inline constexpr std::string_view kLogCullingMask = "[ui] interface camera culls to layer ";
inline constexpr std::string_view kErrNoWindowObject = "[ui] control asked of a window without its object: ";
inline constexpr std::string_view kLogPrevWindows = "[ui] windows to show again: ";
inline constexpr std::string_view kLogPrevWindow = "[ui] showing again: ";

// ---- Shared backgrounds -------------------------------------------------------------------------
inline constexpr std::string_view kPrefabBackgroundExt = "Prefabs/UI/Common/BackgroundExtWnd";
inline constexpr std::string_view kPrefabBackgroundBlur = "Prefabs/UI/Common/BackgroundBlurWnd";
inline constexpr std::string_view kErrBackgroundTemplate = "[ui] background template missing: ";
// The dimmed background's gradient material and the line logged when it cannot be read.
inline constexpr std::string_view kBackgroundExtMaterial = "Materials/UI/UIGradient2";
inline constexpr std::string_view kErrBackgroundMaterial = "[ui] dimmed background material unusable: ";

// ---- Blurred capture ------------------------------------------------------------------------------
inline constexpr std::string_view kBlurShaderName = "Hidden/StaticBlur";
inline constexpr std::string_view kBlurCopyTarget = "_StaticBlurCopy";
inline constexpr std::string_view kBlurTarget1 = "_StaticBlurTarget1";
inline constexpr std::string_view kBlurTarget2 = "_StaticBlurTarget2";
inline constexpr std::string_view kBlurVector = "_EffectFactor";
inline constexpr std::string_view kBlurFallbackName = "StaticBluredScreen";

// ---- Language and tip windows -----------------------------------------------------------------------
inline constexpr std::string_view kPrefabLanguageSelectWnd = "Prefabs/UI/LanguageSelectWnd";
inline constexpr std::string_view kPrefabTipWindow = "Prefabs/UI/TipWindow";
inline constexpr std::string_view kPrefabUILanguageItem = "Prefabs/UI/Common/UILanguageItem";
inline constexpr std::string_view kLanguageClose = "Close";
inline constexpr std::string_view kLanguageList = "List";
// Between a language code and its display name in an item's data; codes hold no underscore.
inline constexpr std::string_view kLanguageSeparator = "_";
inline constexpr std::string_view kLanguageItemName = "Name";
inline constexpr std::string_view kLanguageItemToggle = "Toggle";
inline constexpr std::string_view kTipPicture = "Loading";
inline constexpr std::string_view kTipMaterial = "Materials/UI/TipLoading";
inline constexpr std::string_view kQvmPrev = "Prev";
inline constexpr std::string_view kQvmNext = "Next";
inline constexpr std::string_view kQvmLabel = "Label";

// ---- Progress ---------------------------------------------------------------------------------------
inline constexpr std::string_view kPrefabChestRewardWnd = "Prefabs/UI/ChestRewardWnd";

}  // namespace ui::str

namespace ui::str {
// ---- Small widgets ------------------------------------------------------------------------------
inline constexpr std::string_view kSpriteChest = "icon_chest";
inline constexpr std::string_view kSpriteDiamond = "diamond";
inline constexpr std::string_view kSpriteReviveCoin = "revive_coin";
inline constexpr std::string_view kRewardAmountPrefix = "x";
}  // namespace ui::str

namespace ui::str {
// ---- Pay button ---------------------------------------------------------------------------------
inline constexpr std::string_view kSpriteAd = "icon_ad";
inline constexpr std::string_view kPayDefaultLabelKey = "Unlock";
inline constexpr std::string_view kEmptyText = "";
// The remote configuration value holding the free revives a level offers.
inline constexpr std::string_view kConfigFreeReviveCount = "free_revive_count";
inline constexpr std::string_view kLogFreeReviveCount = "[ui] free revive count unusable, none offered: ";
inline constexpr std::string_view kLogNegativeCost = "[ui] pay button refuses a negative cost: ";
inline constexpr std::string_view kLogAdRewarded = "[ui] pay button rewarded, success handler set: ";
inline constexpr std::string_view kEventAdButtonClick = "vk_ad_button_click";
inline constexpr std::string_view kEventAdvButtonClick = "adv_button_click";
inline constexpr std::string_view kEventButtonAdUnlock = "vk_button_adunlock";
inline constexpr std::string_view kKeyAdKind = "ad_type";
inline constexpr std::string_view kKeyAdPosition = "ad_position";
inline constexpr std::string_view kKeyAdPositionType = "ad_position_type";
inline constexpr std::string_view kKeyUnlockPosition = "unlock_position";
inline constexpr std::string_view kKeyUnlockPositionType = "unlock_position_type";
inline constexpr std::string_view kAdKindRewarded = "rewarded";
}  // namespace ui::str

namespace ui::str {
// ---- Gift reward window -----------------------------------------------------------------------------
inline constexpr std::string_view kPrefabButtonItem = "Prefabs/UI/Common/ButtonItem";
inline constexpr std::string_view kChestRewardClose = "Close";
inline constexpr std::string_view kChestRewardNoThanks = "NoThanks";
inline constexpr std::string_view kChestRewardButton = "ClaimButton";
inline constexpr std::string_view kChestRewardIcon = "Icon";
inline constexpr std::string_view kLogChestRewardIcon = "[ui] gift reward icon: ";
inline constexpr std::string_view kLogChestRewardClose = "[ui] gift reward window closes";
}  // namespace ui::str

namespace ui::str {
// ---- Widget templates made under a window's placeholders ------------------------------------------------
inline constexpr std::string_view kPrefabChestItem = "Prefabs/UI/Common/ChestItem";
inline constexpr std::string_view kPrefabClickAnimBtn = "Prefabs/UI/Common/ClickAnimBtn";
inline constexpr std::string_view kPrefabComMarquee = "Prefabs/UI/Common/ComMarquee";
inline constexpr std::string_view kPrefabComToggle = "Prefabs/UI/Common/ComToggle";
}  // namespace ui::str
