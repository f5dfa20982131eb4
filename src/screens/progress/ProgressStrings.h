#pragma once
// src/screens/progress/ProgressStrings.h — the fixed texts of the progression pop-ups: child
// names of their templates.

#include <string_view>

namespace screens::str {

inline constexpr std::string_view kGuidePopBackBtn = "BackBtn";
inline constexpr std::string_view kStartGamePopBtn = "StartBtn";

// The challenge pop-up's award amount: the prefix before it, and the text for none.
inline constexpr std::string_view kChallengePopAmountPrefix = "x";
inline constexpr std::string_view kChallengePopNoAmount = "-";
inline constexpr std::string_view kLogChallengePopNoReward = "[progress] challenge pop-up: the challenge reward table is empty";
inline constexpr std::string_view kLogChallengePopNoSong =
    "[progress] challenge pop-up: no first challenge song to start (no song played, or no challenge songs)";

// The challenge list: the cards' unlock line ("<stars><separator><localised text>"), the award
// amount's prefix, the weekly score format, and the best-score text of a board with no score.
inline constexpr std::string_view kChallengeUnlockSeparator = " ";
inline constexpr std::string_view kKeyChallengeUnlock = "challenge_unlock";
inline constexpr std::string_view kChallengeAwardPrefix = "x";
inline constexpr std::string_view kChallengeScoreFormat = "{0}";
inline constexpr std::string_view kChallengeNoScore = "--";
// The bottom bar's info line: its key, the argument, and the text replaced in it (a line break).
inline constexpr std::string_view kKeyChallengeBottomInfo = "challenge_bottom_info";
inline constexpr std::string_view kChallengeBottomInfoArg = "★";
inline constexpr std::string_view kChallengeBottomInfoFrom = "|";
inline constexpr std::string_view kChallengeBottomInfoTo = "\n";
inline constexpr std::string_view kEventChallengePlay = "challenge_play";
inline constexpr std::string_view kEventChallengeAward = "challenge_award";
inline constexpr std::string_view kParamChallengeAwardType = "award_type";
inline constexpr std::string_view kLogChallengeCardAtNeed = "[progress] challenge card: total stars at the need of song {0}, slider set to 0.1";

// The level prizes: the count prefix of the reward entries, the claim event and its type key.
inline constexpr std::string_view kLevelRewardCountPrefix = "x";
inline constexpr std::string_view kEventLevelPrizeClaim = "level_prize_claim";
inline constexpr std::string_view kParamLevelPrizeType = "type";
// The level-up windows' events.
inline constexpr std::string_view kEventLevelUpWnd = "level_up_window";
inline constexpr std::string_view kEventLevelUpPop = "level_up_popup";
inline constexpr std::string_view kLogLevelUpSongsNoPlayer = "[progress] level-up songs: no player model; loading the selected actor";
inline constexpr std::string_view kLogLevelUpSongsNotHuman = "[progress] level-up songs: the player model is not a human model";

}  // namespace screens::str
