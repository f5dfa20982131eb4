#include "src/diy/DiyFileName.h"

#include <cstdint>

#include "src/diy/DiyStrings.h"

namespace diy {

std::string SongNameOfFile(std::string_view fileName) {
    std::string_view base = fileName;
    if (const auto slash = base.find_last_of("/\\"); slash != std::string_view::npos) base = base.substr(slash + 1);
    if (const auto dot = base.rfind('.'); dot != std::string_view::npos && dot > 0) base = base.substr(0, dot);

    std::string name;
    for (const char ch : base) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7f) continue;
        if (std::string_view(":*?\"<>|/\\").find(ch) != std::string_view::npos) continue;
        if (name.empty() && ch == '.') continue;
        name += ch;
    }
    if (name.size() > kMaxSongNameBytes) {
        std::size_t cut = kMaxSongNameBytes;
        // Back to the start of a UTF-8 sequence: continuation bytes are 10xxxxxx.
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
        name.resize(cut);
    }
    if (name.empty()) {
        std::uint32_t hash = 2166136261u;
        for (const unsigned char c : fileName) hash = (hash ^ c) * 16777619u;
        name = std::string(str::kUnnamedSong) + std::to_string(hash);
    }
    return name;
}

}  // namespace diy
