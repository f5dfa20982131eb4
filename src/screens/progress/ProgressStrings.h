#pragma once
// src/screens/progress/ProgressStrings.h — the fixed texts of the progression pop-ups: child
// names of their templates, text keys, tracked event names and log lines.

#include <string_view>

namespace screens::str {

inline constexpr std::string_view kGuidePopBackBtn = "BackBtn";
inline constexpr std::string_view kStartGamePopBtn = "StartBtn";
inline constexpr std::string_view kGuidePopHint = "Hint";
inline constexpr std::string_view kGuidePopContent = "Panel";
inline constexpr std::string_view kGuideEventKey = "from";
inline constexpr std::string_view kGuideEventValue = "prepare";

// ---- Message box ----
inline constexpr std::string_view kMsgBoxConfirm = "ConfirmBtn";
inline constexpr std::string_view kMsgBoxClose = "CloseBtn";
inline constexpr std::string_view kMsgBoxTitle = "Title";
inline constexpr std::string_view kMsgBoxInfo = "Info";
inline constexpr std::string_view kMsgBoxConfirmLabel = "ConfirmLabel";
inline constexpr std::string_view kMsgBoxCloseLabel = "CloseLabel";
inline constexpr std::string_view kMsgBoxCountdown = "Countdown";
inline constexpr std::string_view kTrackMsgBoxShow = "msgbox_show";
inline constexpr std::string_view kTrackMsgBoxClose = "msgbox_close";

// ---- Song recommendation ----
inline constexpr std::string_view kRecommendClose = "CloseBtn";
inline constexpr std::string_view kRecommendPlay = "PlayBtn";
inline constexpr std::string_view kRecommendHard = "HardMarks";
inline constexpr std::string_view kRecommendCover = "Cover";
inline constexpr std::string_view kRecommendName = "SongName";
inline constexpr std::string_view kRecommendWaver = "Waver";
inline constexpr std::string_view kRecommendA = "LayoutA";
inline constexpr std::string_view kRecommendB = "LayoutB";
inline constexpr std::string_view kPrefabMusicWaver = "Prefabs/UI/Common/MusicWaverSongItem2";
inline constexpr std::string_view kTrackRecommendShow = "recommend_show";
inline constexpr std::string_view kTrackRecommendPlay = "recommend_play";

// ---- Expert-song unlock ----
inline constexpr std::string_view kExpertLabelKey = "unlock_expert_label";
inline constexpr std::string_view kExpertSuffix2 = " II";
inline constexpr std::string_view kExpertSuffix3 = " III";
inline constexpr std::string_view kTrackExpertShow = "unlock_expert_show";
inline constexpr std::string_view kTrackExpertPlay = "unlock_expert_play";
inline constexpr std::string_view kLogExpertNoSong = "[progress] expert-unlock window without a song to show";

// ---- Rate-us ----
inline constexpr std::string_view kRateUsClose = "CloseBtn";
inline constexpr std::string_view kRateUsSubmit = "SubmitBtn";
inline constexpr std::string_view kRateUsStarPrefix = "Star";
inline constexpr std::string_view kRateUsSubmitKey = "btn_submit";
inline constexpr std::string_view kRateUsStarKey = "star";

// ---- Limited-time free song ----
inline constexpr std::string_view kLimitTimeClose = "CloseBtn";
inline constexpr std::string_view kLimitTimeText = "TimeTxt";
inline constexpr std::string_view kLimitTimeSeparator = ":";
inline constexpr std::string_view kLimitTimeFill = "0";

// ---- Pause pop-up ----
inline constexpr std::string_view kPauseResume = "ResumeBtn";
inline constexpr std::string_view kPauseBack = "BackBtn";

// ---- Achievements ----
inline constexpr std::string_view kAchievementCountPrefix = "x";
// A score goal: a whole number of points.
inline constexpr std::string_view kAchievementScoreFormat = "{0:F0}";
inline constexpr std::string_view kTrackAchievementClaim = "achievement_claim";
inline constexpr std::string_view kTrackAchievementKey = "achievement_id";
inline constexpr std::string_view kLogAchievementNoSong = "[progress] achievements asked for without a song";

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
