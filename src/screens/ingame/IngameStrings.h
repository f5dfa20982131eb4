#pragma once
// src/screens/ingame/IngameStrings.h — the fixed texts of the in-game windows and the result
// screen: template paths, child names, text formats, analytics names and saved-setting keys.

#include <string_view>

namespace screens::str {

// ---- Templates ----
inline constexpr std::string_view kPrefabIngameWnd = "Prefabs/UI/IngameWnd";
inline constexpr std::string_view kPrefabReviveWnd = "Prefabs/UI/ReviveWnd";
inline constexpr std::string_view kPrefabReviveExpertWnd = "Prefabs/UI/ReviveExpertWnd";
inline constexpr std::string_view kPrefabSettlementWnd = "Prefabs/UI/SettlementWnd";

// ---- In-game window: controls ----
inline constexpr std::string_view kIngPauseBtn = "PauseBtn";
inline constexpr std::string_view kIngScoreTxt = "ScoreTxt";
inline constexpr std::string_view kIngKeyCountTxt = "KeyCountTxt";
inline constexpr std::string_view kIngHitColorTxt = "HitColorTxt";
inline constexpr std::string_view kIngComboPopTxt = "ComboPopTxt";
inline constexpr std::string_view kIngHpIconParent = "HpIcons";
inline constexpr std::string_view kIngHpBarBg = "HpBarBg";
inline constexpr std::string_view kIngHpIconTemplate = "HpIcon";
inline constexpr std::string_view kIngProgressSlider = "ProgressSlider";
inline constexpr std::string_view kIngStarPanelNormal = "StarPanel";
inline constexpr std::string_view kIngStarPanelExpert = "StarPanelExpert";
inline constexpr std::string_view kIngStarPrefix = "Star";
inline constexpr std::string_view kIngLabelRoot = "Judge";
inline constexpr std::string_view kIngFeverPerfectLabel = "FeverPerfect";
inline constexpr std::string_view kIngPerfectLabel = "Perfect";
inline constexpr std::string_view kIngGoodLabel = "Good";
inline constexpr std::string_view kIngMissLabel = "Miss";
inline constexpr std::string_view kIngComboNode = "ComboNode";
inline constexpr std::string_view kIngKeySuffix = "/3";
inline constexpr std::string_view kIngComboPrefix = "x";
inline constexpr std::string_view kIngCardPrefix = "x";
inline constexpr std::string_view kIngFeverTrigger = "Fever";
inline constexpr std::string_view kIngShieldPopKey = "ShieldUsed";
inline constexpr std::string_view kEvtShieldUse = "ingame_shield_use";
inline constexpr std::string_view kAdPosIngamePause = "ingame_pause";
inline constexpr std::string_view kAdIdDefault = "default";
// Analytics parameters of the window's open event.
inline constexpr std::string_view kParamFirstPlay = "first_play";
inline constexpr std::string_view kParamSong = "song";
inline constexpr std::string_view kParamScene = "scene";
inline constexpr std::string_view kFirstPlayYes = "first";
inline constexpr std::string_view kFirstPlayNo = "again";
inline constexpr std::string_view kSongNone = "diy";

// ---- Revive windows ----
inline constexpr std::string_view kReviveProgressSuffix = "%";
inline constexpr std::string_view kReviveDiamondPrefix = "+";
inline constexpr std::string_view kKeyReviveEnd = "revive_end";
inline constexpr std::string_view kKeyReviveBoxTitle = "revive_box_title";
inline constexpr std::string_view kKeyReviveBoxInfo = "revive_box_info";
inline constexpr std::string_view kKeyReviveBoxClose = "revive_box_close";
inline constexpr std::string_view kKeyReviveBoxShow = "revive_box_show";
inline constexpr std::string_view kAdPosRevive = "revive";
inline constexpr std::string_view kAdTypeRevive = "revive";
inline constexpr std::string_view kEvtReviveShow = "revive_show";
inline constexpr std::string_view kEvtReviveAdvert = "revive_advert";
inline constexpr std::string_view kEvtRevive = "revive";
inline constexpr std::string_view kEvtReviveInterClosed = "revive_inter_closed";
inline constexpr std::string_view kParamSongName = "song_name";
inline constexpr std::string_view kParamSongId = "song_id";
inline constexpr std::string_view kParamSongLv = "song_lv";
inline constexpr std::string_view kParamReviveKey = "from";
inline constexpr std::string_view kParamReviveValue = "revive";
inline constexpr std::string_view kParamReviveKind = "kind";
inline constexpr std::string_view kReviveKindTicket = "ad_ticket";
inline constexpr std::string_view kReviveKindAdvert = "advert";
inline constexpr std::string_view kLogRevived = "[ingame] revived";
inline constexpr std::string_view kPrefReviveAdTicketGuideShown = "ReviveAdTicketGuideShown";

}  // namespace screens::str
