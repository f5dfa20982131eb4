#pragma once
// tools/music/SongRows.h — the song tables' rows as the generator reads them: tab-separated, the
// first line a comment, the second the field names. The tables are the truth; the generator
// reads cells by field name and never writes a table.
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Manifest.h"

namespace music {

struct SongRow {
    std::string table;                         // file name of the table the row is in
    std::map<std::string, std::string> cells;  // field name -> cell
    double bpm = 0.0, tryStart = 0.0, tryEnd = 0.0;
    std::string Cell(const std::string& field) const {
        auto it = cells.find(field);
        return it == cells.end() ? std::string() : it->second;
    }
    // The cells a song render depends on, in one text for the inputs' hash.
    std::string RenderCells() const { return Cell("File") + "|" + Cell("BPM") + "|" + Cell("TryStart") + "|" + Cell("TryEnd"); }
};

inline std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> out;
    std::string cell;
    std::istringstream ss(line);
    while (std::getline(ss, cell, '\t')) {
        if (!cell.empty() && cell.back() == '\r') cell.pop_back();
        out.push_back(cell);
    }
    if (!line.empty() && line.back() == '\t') out.emplace_back();
    return out;
}

// Every row of the two song tables, in table order (songs first, then challenge songs).
inline std::vector<SongRow> ReadSongRows(const std::filesystem::path& tables, std::string& error) {
    std::vector<SongRow> rows;
    for (const char* name : {"Songs.txt", "ChallengeSongs.txt"}) {
        std::istringstream in(ReadFile(tables / name));
        std::string line;
        std::getline(in, line);
        if (!std::getline(in, line)) {
            error = std::string("no header line in ") + name;
            return {};
        }
        std::vector<std::string> header = SplitTabs(line);
        int lineNo = 2;
        while (std::getline(in, line)) {
            ++lineNo;
            if (line.empty() || line == "\r") continue;
            std::vector<std::string> cells = SplitTabs(line);
            SongRow row;
            row.table = name;
            for (size_t i = 0; i < header.size(); ++i) row.cells[header[i]] = i < cells.size() ? cells[i] : std::string();
            row.bpm = std::atof(row.Cell("BPM").c_str());
            row.tryStart = std::atof(row.Cell("TryStart").c_str());
            row.tryEnd = std::atof(row.Cell("TryEnd").c_str());
            if (row.Cell("File").empty()) {
                error = std::string(name) + " line " + std::to_string(lineNo) + ": no File";
                return {};
            }
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

// The row whose File is `file`; false with `error` when no row names it.
inline bool FindSongRow(const std::filesystem::path& tables, const std::string& file, SongRow& out, std::string& error) {
    for (auto& row : ReadSongRows(tables, error)) {
        if (row.Cell("File") == file) {
            out = row;
            return true;
        }
    }
    if (error.empty()) error = "no song row has File " + file;
    return false;
}

}  // namespace music
