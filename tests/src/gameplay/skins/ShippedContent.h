#pragma once
// The checkout's shipped resources and downloadable model sources, as the content tests read them.

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace gameplay::skins::testing {

namespace fs = std::filesystem;
inline const fs::path kResources = fs::path(GAME_SOURCE_DIR) / "resources";
inline const fs::path kRemoteModels = fs::path(GAME_SOURCE_DIR) / "resources_remote/sources/models";

// The rider's hit sounds come from the music build: a build without it logs them missing.
inline constexpr std::string_view kHitSoundsMissing = "[assets] asset missing: hit";

// `into` as the union of `a` and `b`, made of links: a folder both hold is merged, a file of b
// wins over a's.
inline void Overlay(const fs::path& a, const fs::path& b, const fs::path& into) {
    fs::create_directories(into);
    std::map<std::string, std::vector<fs::path>> names;
    for (const fs::path& side : {a, b})
        if (fs::is_directory(side))
            for (const auto& entry : fs::directory_iterator(side)) names[entry.path().filename().string()].push_back(entry.path());
    for (const auto& [name, paths] : names) {
        if (paths.size() == 2 && fs::is_directory(paths[0]) && fs::is_directory(paths[1])) {
            Overlay(paths[0], paths[1], into / name);
        } else {
            fs::create_symlink(paths.back(), into / name);
        }
    }
}

// A shipped table's cells: `lines` as written (line 1 holds the column names), `column` by name.
struct ShippedTable {
    std::vector<std::vector<std::string>> lines;
    std::map<std::string, std::size_t> column;
};
inline ShippedTable ReadShippedTable(const std::string& table) {
    ShippedTable t;
    std::ifstream in(kResources / "Tables" / (table + ".txt"));
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> cells;
        std::stringstream s(line);
        for (std::string c; std::getline(s, c, '\t');) cells.push_back(c);
        t.lines.push_back(cells);
    }
    if (t.lines.size() >= 2)
        for (std::size_t c = 0; c < t.lines[1].size(); ++c) t.column[t.lines[1][c]] = c;
    return t;
}

}  // namespace gameplay::skins::testing
