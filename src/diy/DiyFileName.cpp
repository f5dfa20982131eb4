/*
 * Turns a picked file's name into a song name and finds one that no other audio file holds.
 * SongNameOfFile cleans and shortens the name; OwnSongNameFor checks it against the saved records
 * and adds a hash of the address when it is taken. A name counts as taken only once a record with
 * an audio path has been saved for it.
 */
#include "src/diy/DiyFileName.h"

#include <cstdint>
#include <cstdio>

#include "src/diy/DiySongPrefsRecord.h"
#include "src/diy/DiyStrings.h"

namespace diy {

namespace {
// 32-bit FNV-1a; the unsigned multiplication wraps by design. Song names are built from the
// result, so another hash would give the same file another name.
std::uint32_t HashOf(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (const unsigned char c : text) hash = (hash ^ c) * 16777619u;
    return hash;
}
// Cuts name to at most bytes, back to the start of a UTF-8 sequence (continuation bytes are
// 10xxxxxx).
void CutTo(std::string& name, std::size_t bytes) {
    if (name.size() <= bytes) return;
    // Tests the first byte to be dropped. With a limit of 100 and a three-byte character at 98 to
    // 100, the cut steps back to 98 and drops it whole.
    std::size_t cut = bytes;
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
    name.resize(cut);
}
}  // namespace

std::string SongNameOfFile(std::string_view fileName) {
    std::string_view base = fileName;
    if (const auto slash = base.find_last_of("/\\"); slash != std::string_view::npos) base = base.substr(slash + 1);
    if (const auto dot = base.rfind('.'); dot != std::string_view::npos && dot > 0) base = base.substr(0, dot);

    std::string name;
    for (const char ch : base) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7f) continue;
        if (std::string_view(":*?\"<>|/\\").find(ch) != std::string_view::npos) continue;
        // Tests the output, not the input position, so "?.a.mp3" loses the question mark, then the
        // dot, and gives "a".
        if (name.empty() && ch == '.') continue;
        name += ch;
    }
    CutTo(name, kMaxSongNameBytes);
    if (name.empty()) name = std::string(str::kUnnamedSong) + std::to_string(HashOf(fileName));
    return name;
}

std::string SongForLog(std::string_view name) { return std::to_string(DiySongPrefsRecord::GetDIYSongId(name)); }

std::string OwnSongNameFor(std::string_view fileName, std::string_view audioUrl) {
    const std::string base = SongNameOfFile(fileName);
    const auto isFree = [audioUrl](const std::string& name) {
        // An empty path means no audio was saved under this name's id, so the name is free.
        const std::string saved = DiySongPrefsRecord::GetFromPresis(name).audioPath;
        return saved.empty() || saved == audioUrl;
    };
    if (isFree(base)) return base;
    // Each try hashes the address with another count, so the saved songs, finite in number,
    // leave one free.
    for (std::uint32_t salt = 0;; ++salt) {
        std::string address(audioUrl);
        if (salt > 0) address += "#" + std::to_string(salt);
        char suffix[10];
        std::snprintf(suffix, sizeof suffix, "-%08x", static_cast<unsigned>(HashOf(address)));
        std::string name = base;
        // The suffix is a dash and eight hex digits, 9 bytes without the terminator, so the base
        // keeps at most 91 of the 100.
        CutTo(name, kMaxSongNameBytes - (sizeof suffix - 1));
        name += suffix;
        if (isFree(name)) return name;
    }
}

}  // namespace diy
