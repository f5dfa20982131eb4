#pragma once
// src/diy/DiyFileName.h — the name an own song goes by, made from the picked file's name.
//
// The name keys the song's note table, stored analysis and saved settings, so it must be one
// safe file-name element whatever the player's file is called: the last extension goes, path
// separators, reserved characters (:*?"<>|), control characters and leading dots are dropped, and
// the result is cut to at most kMaxBytes on a UTF-8 boundary. A name that ends up empty becomes a
// fixed word and a hash of the original, so two such files still differ.

#include <string>
#include <string_view>

namespace diy {

inline constexpr std::size_t kMaxSongNameBytes = 100;

// The song name of a file name or path.
std::string SongNameOfFile(std::string_view fileName);

// How warning and error lines name an own song: by its numeric id, never by the name taken
// from the player's file.
std::string SongForLog(std::string_view name);

// The name an import of the audio at audioUrl goes by: the file's song name, unless a saved
// own song of that name (or of its id) plays another file. Then a short hash of the address is
// appended, so a file of the same name from another folder never takes over the first song's
// note table, stored analysis or saved record. The same address always gives the same name.
std::string OwnSongNameFor(std::string_view fileName, std::string_view audioUrl);

}  // namespace diy
