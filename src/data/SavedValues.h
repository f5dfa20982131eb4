#pragma once
// src/data/SavedValues.h — the storage rules every saved value of the game data follows.
//
// Values live in engine::Prefs, one fixed key each (texts in DataStrings.h). A flag is stored as
// 1 or 0 and reads true only when the stored integer is exactly 1. Per-record values join a
// fixed prefix or suffix to the record's decimal id. Dates are texts in the process's fixed
// culture (engine::DateTime's forms). "Now" is the engine's clock, so tests can move the day.
//
// Main thread only.

#include <string>
#include <string_view>

#include "engine/core/DateTime.h"

namespace data {

// The local date and time of the engine's clock.
engine::DateTime Now();
// The same instant as a UTC wall clock.
engine::DateTime NowUtc();

// prefix + decimal id ("skate.unlock." + 5101).
std::string PrefixKey(std::string_view prefix, int id);
// decimal id + suffix (8001 + "_HighScore").
std::string SuffixKey(int id, std::string_view suffix);

// True only when the stored integer is exactly 1 (missing: false).
bool ReadFlag(std::string_view key);
// Stores 1 or 0.
void WriteFlag(std::string_view key, bool value);

// A date stored as text; the date of `defaultText` when the key is missing, and also when the
// stored text does not parse (logged with key and text: a bad saved value reads as its default).
engine::DateTime ReadDate(std::string_view key, std::string_view defaultText);

}  // namespace data
