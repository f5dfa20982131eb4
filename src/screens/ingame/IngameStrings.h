/*
 * Holds the literal names and text pieces that the in-game and result code compares, looks up or
 * joins into displayed text. They are views of string literals, valid for the whole run, and
 * joining one to a std::string takes an explicit conversion, as the panel and the card do. Equal
 * texts with different uses have separate constants, so one use can change without the other.
 */
#pragma once
// src/screens/ingame/IngameStrings.h — the fixed texts of the in-game windows and the result
// screen: template paths, child names, text formats, analytics names and saved-setting keys.

#include <array>
#include <string_view>

namespace screens::str {

// ---- Templates ----
inline constexpr std::string_view kPrefabIngameWnd = "Prefabs/UI/IngameWnd";
// The revive and expert revive windows have separate template paths, so a renamed template needs
// its own path changed here.
inline constexpr std::string_view kPrefabReviveWnd = "Prefabs/UI/ReviveWnd";
inline constexpr std::string_view kPrefabReviveExpertWnd = "Prefabs/UI/ReviveExpertWnd";
inline constexpr std::string_view kPrefabSettlementWnd = "Prefabs/UI/SettlementWnd";

// ---- In-game window: controls ----
inline constexpr std::string_view kIngPauseBtn = "PauseBtn";
// The result screen has its own constant with the same text, kResScoreTxt; a rename in one window
// must not be carried over to the other blindly.
inline constexpr std::string_view kIngScoreTxt = "ScoreTxt";
inline constexpr std::string_view kIngKeyCountTxt = "KeyCountTxt";
inline constexpr std::string_view kIngHitColorTxt = "HitColorTxt";
inline constexpr std::string_view kIngComboPopTxt = "ComboPopTxt";
inline constexpr std::string_view kIngHpIconParent = "HpIcons";
inline constexpr std::string_view kIngHpBarBg = "HpBarBg";
inline constexpr std::string_view kIngHpIconTemplate = "HpIcon";
inline constexpr std::string_view kIngProgressSlider = "ProgressSlider";
// Both panel names begin with the text of kIngStarPrefix, so a search by that prefix alone would
// match the panels as well as the stars.
inline constexpr std::string_view kIngStarPanelNormal = "StarPanel";
inline constexpr std::string_view kIngStarPanelExpert = "StarPanelExpert";
inline constexpr std::string_view kIngStarPrefix = "Star";
inline constexpr std::string_view kIngLabelRoot = "Judge";
inline constexpr std::string_view kIngFeverPerfectLabel = "FeverPerfect";
// Also the tail of "FeverPerfect", so these labels are told apart only by comparing the full name.
inline constexpr std::string_view kIngPerfectLabel = "Perfect";
inline constexpr std::string_view kIngGoodLabel = "Good";
inline constexpr std::string_view kIngMissLabel = "Miss";
inline constexpr std::string_view kIngComboNode = "ComboNode";
// The 3 is part of the text and is not derived from a constant, so a different total has to be
// written here by hand.
inline constexpr std::string_view kIngKeySuffix = "/3";
inline constexpr std::string_view kIngComboPrefix = "x";
// Put before the number by IngameCard::Show, so 5 reads "x5". The combo prefix has the same text
// but is a constant of its own.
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
// The values "first" and "again" are words rather than a yes or no, unlike what the constant names
// suggest.
inline constexpr std::string_view kFirstPlayYes = "first";
inline constexpr std::string_view kFirstPlayNo = "again";
// The text is "diy" although the name says none; search for the text, not the name, when matching
// recorded values.
inline constexpr std::string_view kSongNone = "diy";

// ---- Revive windows ----
inline constexpr std::string_view kReviveProgressSuffix = "%";
inline constexpr std::string_view kReviveDiamondPrefix = "+";
// The revive_box texts below share one stem and differ only in the ending, so a mistyped ending is
// still a plausible key and easily missed.
inline constexpr std::string_view kKeyReviveEnd = "revive_end";
inline constexpr std::string_view kKeyReviveBoxTitle = "revive_box_title";
inline constexpr std::string_view kKeyReviveBoxInfo = "revive_box_info";
inline constexpr std::string_view kKeyReviveBoxClose = "revive_box_close";
inline constexpr std::string_view kKeyReviveBoxShow = "revive_box_show";
// Four constants in this group hold the text "revive": ad position, ad type, event and parameter
// value. They are independent, so replacing the text everywhere would change all four.
inline constexpr std::string_view kAdPosRevive = "revive";
inline constexpr std::string_view kAdTypeRevive = "revive";
inline constexpr std::string_view kEvtReviveShow = "revive_show";
inline constexpr std::string_view kEvtReviveAdvert = "revive_advert";
inline constexpr std::string_view kEvtRevive = "revive";
inline constexpr std::string_view kEvtReviveInterClosed = "revive_inter_closed";
inline constexpr std::string_view kParamSongName = "song_name";
inline constexpr std::string_view kParamSongId = "song_id";
inline constexpr std::string_view kParamSongLv = "song_lv";
// The parameter's text is "from", which differs from the constant's name.
inline constexpr std::string_view kParamReviveKey = "from";
inline constexpr std::string_view kParamReviveValue = "revive";
inline constexpr std::string_view kParamReviveKind = "kind";
inline constexpr std::string_view kReviveKindTicket = "ad_ticket";
inline constexpr std::string_view kReviveKindAdvert = "advert";
inline constexpr std::string_view kLogRevived = "[ingame] revived";
// Key of a saved setting: a value stored under the old text is not found once the text changes.
inline constexpr std::string_view kPrefReviveAdTicketGuideShown = "ReviveAdTicketGuideShown";

// ---- Result screen ----
inline constexpr std::string_view kResSkipBtn = "SkipBtn";
inline constexpr std::string_view kResRecommendList = "RecommendList";
inline constexpr std::string_view kResPlayerAnchor = "PlayerAnchor";
inline constexpr std::string_view kResBottom = "Bottom";
inline constexpr std::string_view kResHidden1 = "OldTitle";
inline constexpr std::string_view kResHidden2 = "OldRank";
inline constexpr std::string_view kResShareBtn = "ShareBtn";
inline constexpr std::string_view kResFavouriteBtn = "FavouriteBtn";
inline constexpr std::string_view kResChallengeBtn = "ChallengeBtn";
inline constexpr std::string_view kResScoreTxt = "ScoreTxt";
inline constexpr std::string_view kResComboTxt = "ComboTxt";
inline constexpr std::string_view kResRateTxt = "RateTxt";
inline constexpr std::string_view kResGemTxt = "GemTxt";
inline constexpr std::string_view kResNameTxt = "SongNameTxt";
// The length is part of the type, so adding a name means changing the 3 as well; loops should take
// the count from size().
inline constexpr std::array<std::string_view, 3> kResParticles = {"ParticleA", "ParticleB", "ParticleC"};
inline constexpr std::string_view kResAdSongBar = "AdSongBar";
inline constexpr std::string_view kResAdSongBarTxt = "BarTxt";
inline constexpr std::string_view kResAdSongBarFill = "BarFill";
inline constexpr std::string_view kResNewRecord = "NewRecord";
inline constexpr std::string_view kResNewRecordFx = "NewRecordFx";
inline constexpr std::string_view kResRecordHide = "BestLabel";
// Equal to the in-game star prefix but separate, since the two windows have their own hierarchies.
inline constexpr std::string_view kResStarPrefix = "Star";
inline constexpr std::string_view kResStarShowState = "Show";
inline constexpr std::string_view kResGemPrefix = "+";
// A std::format pattern with one decimal place and a literal percent sign: 98.76 becomes "98.8%".
// The number must already be a percentage, as the pattern does not multiply by 100.
inline constexpr std::string_view kResRateFormat = "{:.1f}%";
inline constexpr std::string_view kResBarSeparator = "/";
// Four separate keys, each a complete name, so none has to be built from a number.
inline constexpr std::array<std::string_view, 4> kResShareKeys = {"share_1", "share_2", "share_3", "share_4"};
inline constexpr std::string_view kResShareSeparator = " ";
inline constexpr std::string_view kAdPosSettlement = "settlement";
inline constexpr std::string_view kAdTypeDefault = "default";
inline constexpr std::string_view kAdTypeNextSong = "next_song";
inline constexpr std::string_view kUnlockTypeNext = "settlement_next";
inline constexpr std::string_view kKeySkinPopButton = "skin_pop_continue";
// Saved apart from the revive guide's key, so the two settings do not affect each other.
inline constexpr std::string_view kPrefResultAdTicketGuide = "SettlementAdTicketGuideShown";
inline constexpr std::string_view kParamStars = "stars";
inline constexpr std::string_view kParamTotalStar = "total_star";
inline constexpr std::string_view kParamProgress = "progress";
inline constexpr std::string_view kParamSkinKey = "skin";
inline constexpr std::string_view kEvtResultStars = "settlement_stars";
// This text is also the beginning of the other settlement events, so a filter by prefix would
// gather them all.
inline constexpr std::string_view kEvtResult = "settlement";
inline constexpr std::string_view kEvtResultExpert = "settlement_expert";
// The same text as the parameter kParamTotalStar; one names an event, the other a value sent with
// one.
inline constexpr std::string_view kEvtTotalStar = "total_star";
inline constexpr std::string_view kEvtSkinPop = "settlement_skin_pop";
inline constexpr std::string_view kEvtShareTap = "settlement_share";
inline constexpr std::string_view kEvtChallengeTap = "settlement_challenge";
// Ends in an underscore, like the star prefix below, so whatever is appended needs no separator of
// its own.
inline constexpr std::string_view kEvtResultCountPrefix = "settlement_times_";
inline constexpr std::string_view kEvtStarPrefix = "star_up_";
inline constexpr std::string_view kLogResultNoPlayer = "[ingame] result screen: no player model; loading the selected actor";

// ---- In-game panel ----
inline constexpr std::string_view kPanelNotGoodLine = "Line";
// The three judgement kinds do double duty: ShowText compares them with the part after the
// underscore and also passes them to the text lookup as keys. Changing one affects both the
// accepted input and the key.
inline constexpr std::string_view kPanelKindPerfect = "perfect";
inline constexpr std::string_view kPanelKindGood = "good";
inline constexpr std::string_view kPanelKindMiss = "miss";
// The three flying-text kinds stand before the underscore in the input of SetAddScoreText. Diamond
// and combine share one colour.
inline constexpr std::string_view kPanelKindDiamond = "diamond";
inline constexpr std::string_view kPanelKindCombine = "combine";
inline constexpr std::string_view kPanelKindWhite = "white";
// ShowText leaves the number out for this value, so "0_perfect" shows the bare name.
inline constexpr int kPanelNoValue = 0;
// The leading space belongs to the text: a value of 3 is appended as " +3".
inline constexpr std::string_view kPanelValueSeparator = " +";
inline constexpr std::string_view kPanelSurplusMarker = "#";
// Never displayed. ShowSurplusTxt skips exactly this many characters before it reads the number,
// so the length may change without touching the parser.
inline constexpr std::string_view kPanelSurplusReplacement = "x";
inline constexpr std::string_view kPanelSurplusKey = "boss_surplus";
inline constexpr std::string_view kPanelFeverSuffix = "%";
// Passed to the animator as a state name, as is the stop state below, so both must match states of
// the double-score tip.
inline constexpr std::string_view kPanelTipOverState = "Over";
inline constexpr std::string_view kPanelTipStopState = "Stop";
// Shown in this order for one second each. The count-down loop follows the array's size, so a
// fourth entry would add a second.
inline constexpr std::array<std::string_view, 3> kPanelCountDown = {"3", "2", "1"};

}  // namespace screens::str
