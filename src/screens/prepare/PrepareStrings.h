#pragma once
// src/screens/prepare/PrepareStrings.h — the fixed texts of the preparation window: child names of
// its template, analytics names and keys, log lines and advert literals.

#include <string_view>

namespace screens::str {

// Children of the window template.
inline constexpr std::string_view kPrepareBanner = "Banner";
inline constexpr std::string_view kPrepareSpinner = "SkinSpinner";
inline constexpr std::string_view kPrepareTapArea = "TapToPlay";
inline constexpr std::string_view kPrepareBackBtn = "BackBtn";
inline constexpr std::string_view kPrepareSettingBtn = "SettingBtn";
inline constexpr std::string_view kPrepareSongName = "SongName";
inline constexpr std::string_view kPrepareHiddenChild = "Guide";
inline constexpr std::string_view kPrepareToggleParent = "SkinTabs";
inline constexpr std::string_view kPrepareCloseListArea = "CloseListArea";
inline constexpr std::string_view kPreparePropertyPanel = "PropertyPanel";
inline constexpr std::string_view kPrepareBannerTrigger = "Tap";

// The best-score row.
inline constexpr std::string_view kPrepareBestScorePrefix = "";
inline constexpr std::string_view kPrepareBestKey = "Best";

// Analytics: the common tag pair, the id placeholder and the tracked events.
inline constexpr std::string_view kPrepareTagKey = "from";
inline constexpr std::string_view kPrepareTagValue = "prepare";
inline constexpr std::string_view kPrepareSongIdKey = "song_id";
inline constexpr std::string_view kPrepareSongIdNone = "none";
inline constexpr std::string_view kPrepareTotalStarKey = "total_star";
inline constexpr std::string_view kPrepareSceneKey = "scene";
inline constexpr std::string_view kPrepareSongNameKey = "song_name";
inline constexpr std::string_view kPrepareLevelKey = "level";
inline constexpr std::string_view kPrepareThreeStarKey = "three_star";
inline constexpr std::string_view kEventChallengeStart = "challenge_start";
inline constexpr std::string_view kEventPreparePlay = "prepare_play";
inline constexpr std::string_view kEventExpertStart = "expert_start";

// The difficulty choice: the expert label (key, then the suffix of levels 2 and 3), the state a
// button's animator plays on a selection, the toast of the locked expert button with its
// argument, and the saved flags of the touch hint and of the second expert flag.
inline constexpr std::string_view kPrepareExpertKey = "Expert";
inline constexpr std::string_view kPrepareExpertSuffix2 = " II";
inline constexpr std::string_view kPrepareExpertSuffix3 = " III";
inline constexpr std::string_view kPrepareDiffBtnAnimState = "Select";
inline constexpr std::string_view kPrepareExpertLockedKey = "ExpertLocked";
inline constexpr std::string_view kPrepareExpertLockedArg = "3";
inline constexpr std::string_view kPrepareTouchHintKey = "PrepareTouchHint";
inline constexpr std::string_view kPrepareExpertFlagKey = "PrepareExpertFlag";

// The level text of a skin button.
inline constexpr std::string_view kPrepareLevelText = "Lv";

// The best-score and skin-soon panels: the score's digit group separator, the prefix of a
// bonus and the suffix of a score or diamond bonus.
inline constexpr std::string_view kPrepareScoreGroupSeparator = ",";
inline constexpr std::string_view kPrepareBonusPrefix = "+";
inline constexpr std::string_view kPrepareBonusPercent = "%";

// The property panels: the name keys of the bonuses and the two texts of the card bonus.
inline constexpr std::string_view kPreparePropertyHpKey = "PropertyHp";
inline constexpr std::string_view kPreparePropertyScoreKey = "PropertyScore";
inline constexpr std::string_view kPreparePropertyDiamondKey = "PropertyDiamond";
inline constexpr std::string_view kPrepareCardComboText = " combo";
inline constexpr std::string_view kPrepareCardGetText = "Cards x";

// The skin list: the line logged when the live character is not a human rider, and the
// separator of the health text the heads-up display reads.
inline constexpr std::string_view kPrepareNoHumanLog = "[prepare] skin preview: the live character is not a human rider";
inline constexpr std::string_view kPrepareHpSeparator = "/";

// The interstitial asked for when the player goes back to the song list.
inline constexpr std::string_view kPrepareBackAdUnit = "inters_prepare_back";

}  // namespace screens::str
