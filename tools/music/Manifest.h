#pragma once
// tools/music/Manifest.h — what a generated file was made from. The generator writes, beside its
// outputs, the hash of its inputs (its own sources, the song file, the table cells it read); the
// tests hash the same inputs from the checkout and compare, so a changed input whose outputs were
// not made again fails a test instead of shipping stale music.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace music {

inline uint64_t Fnv1a(const std::string& bytes, uint64_t h = 0xCBF29CE484222325ull) {
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 0x100000001B3ull;
    }
    return h;
}

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

inline std::string Hex(uint64_t v) {
    static const char* digits = "0123456789abcdef";
    std::string s(16, '0');
    for (int i = 15; i >= 0; --i, v >>= 4) s[size_t(i)] = digits[v & 15];
    return s;
}

// The generator's own sources, in a fixed order: any edit to them makes every output stale.
inline uint64_t ToolHash(const std::filesystem::path& sourceDir) {
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(sourceDir / "tools" / "music")) {
        auto ext = e.path().extension().string();
        if (e.is_regular_file() && (ext == ".cpp" || ext == ".h")) files.push_back(e.path());
    }
    std::sort(files.begin(), files.end());
    uint64_t h = Fnv1a("music-tool");
    for (const auto& f : files) h = Fnv1a(f.filename().string() + "\n" + ReadFile(f), h);
    return h;
}

// Inputs of one song: the tool, the song file and the row cells the render reads.
inline std::string SongInputHash(const std::filesystem::path& sourceDir, const std::string& songFileText,
                                 const std::string& rowCells) {
    return Hex(Fnv1a(rowCells, Fnv1a(songFileText, ToolHash(sourceDir))));
}

}  // namespace music
