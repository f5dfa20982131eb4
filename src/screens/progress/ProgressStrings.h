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

}  // namespace screens::str
