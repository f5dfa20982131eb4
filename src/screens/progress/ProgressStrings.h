#pragma once
// src/screens/progress/ProgressStrings.h — the fixed texts of the progression pop-ups: child
// names of their templates.

#include <string_view>

namespace screens::str {

inline constexpr std::string_view kGuidePopBackBtn = "BackBtn";
inline constexpr std::string_view kStartGamePopBtn = "StartBtn";

}  // namespace screens::str
