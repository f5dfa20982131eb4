#pragma once
// src/diy/DiyStrings.h — the fixed texts of own songs.

#include <string_view>

namespace diy::str {

// The note table an own song's converter writes: a title line readers skip, then the columns.
inline constexpr std::string_view kNoteTableTitle = "own song";
inline constexpr std::string_view kNoteTableHeader =
    "Type\tTime\tColor\tMidAngle\tAngleArea\tPerfectAngleArea\tRotateSpeed\tMinAngleArea\tFlexSpeed\tSupplyNum\t"
    "SupplySpace\tRangeStart\tAction\tSoundEff";
inline constexpr std::string_view kNoteWriteFailed = "[diy] cannot write note table: ";
// An own-song card bound to no own-song record.
inline constexpr std::string_view kDiyItemNoSong = "[diy] own-song card given no own-song record: ";

// The point creation of an own song.
inline constexpr std::string_view kKeyDiySongTooShort = "diy_song_too_short";
inline constexpr std::string_view kDiyClipLength = "[diy] own song: {0} s";
inline constexpr std::string_view kDiyClipSamples = "[diy] own song: {0} samples, {1} a frame";
inline constexpr std::string_view kDiyNoteFolderMade = "[diy] own-song note folder made: ";
inline constexpr std::string_view kDiyOldTableDeleted = "[diy] earlier note table removed: ";
inline constexpr std::string_view kDiyReadyWithoutClip = "[diy] song ready but no clip given: ";

}  // namespace diy::str
