#pragma once
// src/screens/settings/SettingsStrings.h — the fixed texts of the settings windows: child names of
// their templates, the console's command words and messages, log lines.

#include <string_view>

namespace screens::str {

// ---- The settings window ----
inline constexpr std::string_view kSettingClose = "CloseBtn";
inline constexpr std::string_view kSettingAdjustment = "AdjustmentBtn";
inline constexpr std::string_view kSettingVibration = "VibrationBtn";
inline constexpr std::string_view kSettingLanguage = "LanguageBtn";
inline constexpr std::string_view kSettingRateUs = "RateUsBtn";
inline constexpr std::string_view kSettingAbout = "AboutBtn";
inline constexpr std::string_view kSettingUmp = "UmpBtn";
inline constexpr std::string_view kSettingSensitive = "SensitiveBtn";

// ---- The sensitivity trial pop-up ----
inline constexpr std::string_view kRotateMinus = "MinusBtn";
inline constexpr std::string_view kRotatePlus = "PlusBtn";
inline constexpr std::string_view kRotateValue = "ValueText";
inline constexpr std::string_view kRotateDone = "DoneBtn";
inline constexpr std::string_view kRotateDoneKey = "Done";
inline constexpr std::string_view kLogRotateRateFloor = "[settings] steering rate {0} below the floor: kept at {1}";

// ---- The calibration window ----
inline constexpr std::string_view kAdjustmentPanel = "SliderPanel";
inline constexpr std::string_view kAdjustmentDelayTemplate = "0.00";
inline constexpr std::string_view kLogClipLength = "[settings] calibration clip length {0} s";

}  // namespace screens::str
