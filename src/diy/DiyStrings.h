#pragma once
// src/diy/DiyStrings.h — the fixed texts of own songs.

#include <string_view>

namespace diy::str {

// The note table an own song's converter writes: a title line readers skip, then the columns.
inline constexpr std::string_view kNoteTableTitle = "own song";
inline constexpr std::string_view kNoteTableHeader =
    "Type\tTime\tColor\tMidAngle\tAngleArea\tPerfectAngleArea\tRotateSpeed\tMinAngleArea\tFlexSpeed\tSupplyNum\t"
    "SupplySpace\tRangeStart\tAction\tSoundEff";
inline constexpr std::string_view kNoteWriting = "[diy] writing note table: ";
inline constexpr std::string_view kNoteWriteFailed = "[diy] cannot write note table: ";
// An own-song card bound to no own-song record.
inline constexpr std::string_view kDiyItemNoSong = "[diy] own-song card given no own-song record: ";

// The point creation of an own song.
inline constexpr std::string_view kKeyDiySongTooShort = "diy_song_too_short";
inline constexpr std::string_view kKeyDiyImportFailed = "diy_import_failed";
inline constexpr std::string_view kKeyDiyNoRings = "diy_song_no_rings";
inline constexpr std::string_view kDiyAnalysisTooSlow = "[diy] analysis over its time limit, import given up: ";
inline constexpr std::string_view kDiyAnalysisWaited = "[diy] analysis ready after {0} s";
inline constexpr std::string_view kDiyNoRings = "[diy] no onset made a ring: ";
inline constexpr std::string_view kDiyClipLength = "[diy] own song: {0} s";
inline constexpr std::string_view kDiyClipSamples = "[diy] own song: {0} samples, {1} a frame";
inline constexpr std::string_view kDiyNoteFolderMade = "[diy] own-song note folder made: ";
inline constexpr std::string_view kDiyReadyWithoutClip = "[diy] song ready but no clip given: ";

// The analysis.
inline constexpr std::string_view kFftLengthBefore = "transform length must be a power of two, got ";
inline constexpr std::string_view kFftLengthAfter = " values";
inline constexpr std::string_view kBandOutOfRange = "[diy] analysis band ";
inline constexpr std::string_view kBandOutOfRangeEnd = " lies outside the spectrum";

inline constexpr std::string_view kUnnamedSong = "song-";
inline constexpr std::string_view kStoredAnalysisExtension = ".diyanalysis";
inline constexpr std::string_view kStoredAnalysisWriteFailed = "[diy] cannot store the analysis of: ";
inline constexpr std::string_view kStoredAnalysisMissing = "[diy] no stored analysis of: ";
inline constexpr std::string_view kStoredAnalysisDamaged = "[diy] stored analysis damaged, analysing afresh: ";

// The analysis driver.
inline constexpr std::string_view kAllBandName = "all";
inline constexpr std::string_view kReadyMessage = "OnReadyToPlay";
inline constexpr std::string_view kEndOfSongMessage = "OnSongEnded";
inline constexpr std::string_view kNoSuchBand = "[diy] no analysis band named ";
inline constexpr std::string_view kNoSuchBandEnd = " on the driver";
inline constexpr std::string_view kBandExists = "[diy] cannot add analysis band ";
inline constexpr std::string_view kBandExistsEnd = ": the name is taken or an analysis runs";
inline constexpr std::string_view kNoClipToLoad = "[diy] no clip to analyse on: ";

// The import from the song list.
inline constexpr std::string_view kDiyStartDebug = "[diy] importing own song: ";
inline constexpr std::string_view kDiyNoImporter = "[diy] the song list holds no own-song analysis: ";
inline constexpr std::string_view kDiyStartEvent = "diy_song_start";
inline constexpr std::string_view kDiyResultKey = "result";

// The own-song start entry.
inline constexpr std::string_view kDiyPlayMySongEvent = "btn_main_playmysong";
inline constexpr std::string_view kDiyAdPosition = "diy_start";
inline constexpr std::string_view kDiyAdType = "diy_song";

// The song search window over the device's audio files: its children.
inline constexpr std::string_view kSearchWndList = "ResultList";
inline constexpr std::string_view kSearchWndClose = "CloseBtn";
inline constexpr std::string_view kSearchWndInput = "InputField";
inline constexpr std::string_view kSearchWndClear = "ClearBtn";
// What the clear control writes and the first search looks for: every file.
inline constexpr std::string_view kSearchClearText = "";
inline constexpr std::string_view kSearchWndEvent = "diy_search_show";

}  // namespace diy::str
