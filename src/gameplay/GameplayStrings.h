#pragma once
// src/gameplay/GameplayStrings.h — the fixed texts of level play: note-table markers, object
// names, resource paths, configuration keys and log lines.
//
// Sections:
//   [Note tables]  cell separator, part-object markers, log texts of the build
//   [Level]        object names, templates, configuration keys
//   [Audio]        music player texts

#include <string_view>

namespace gameplay::str {

// ---- [Note tables] --------------------------------------------------------------------------

// The note table's cell separator (the shared text-table format cuts cells at tabs).
inline constexpr std::string_view kCellSeparator = "\t";
// Separator of RingData::ToString.
inline constexpr std::string_view kRingDataSeparator = ", ";
// Action tokens: the star token adds the star part; a token with the part prefix names a part
// object after the prefix ("part:Gem" adds "Gem"); "part:" alone names nothing.
inline constexpr std::string_view kActionStarToken = "star";
inline constexpr std::string_view kStarPartName = "Star";
inline constexpr std::string_view kActionPartMarker = "part:";
inline constexpr std::string_view kActionPartReplacement = "";
inline constexpr std::string_view kActionPartNone = "";
inline constexpr std::string_view kActionSeparator = "|";
inline constexpr std::string_view kRotateInfoSegmentSeparator = ";";
inline constexpr std::string_view kRotateInfoValueSeparator = "|";

}  // namespace gameplay::str
