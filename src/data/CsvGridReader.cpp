#include "src/data/CsvGridReader.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "src/data/DataStrings.h"

namespace data {

namespace {

// The end of a quoted field starting at `start` (its closing quote included): text and doubled
// quotes ("") up to a single quote; at the end of the line the last doubled quote closes it.
// npos when the field never closes (it is then a plain field).
std::size_t QuotedFieldEnd(std::string_view line, std::size_t start) {
    std::size_t lastPair = std::string_view::npos;
    for (std::size_t i = start + 1; i < line.size(); ++i) {
        if (line[i] != '"') continue;
        if (i + 1 < line.size() && line[i + 1] == '"') {
            lastPair = i++;
            continue;
        }
        return i + 1;
    }
    return lastPair == std::string_view::npos ? lastPair : lastPair + 1;
}

}  // namespace

std::vector<std::string> CsvGridReader::SplitCsvLine(std::string_view line, bool useCommas) {
    std::vector<std::string> cells;
    if (useCommas) {
        // A field starts at the line's start or after a comma: a quoted field (quotes kept), else
        // the text up to the next comma. Text after a quoted field up to the next comma is dropped.
        std::size_t pos = 0;
        for (bool first = true;; first = false) {
            if (!first) {
                pos = line.find(',', pos);
                if (pos == std::string_view::npos) break;
                ++pos;
            }
            std::size_t end = pos < line.size() && line[pos] == '"' ? QuotedFieldEnd(line, pos) : std::string_view::npos;
            if (end == std::string_view::npos) end = std::min(line.find(',', pos), line.size());
            cells.emplace_back(line.substr(pos, end - pos));
            pos = end;
        }
        return cells;
    }
    std::size_t start = 0;
    while (start < line.size()) {
        std::size_t end = line.find_first_of("\t,", start);
        if (end == std::string_view::npos) end = line.size();
        if (end > start) cells.emplace_back(line.substr(start, end - start));
        start = end + 1;
    }
    return cells;
}

TableGrid CsvGridReader::SplitCsvGrid(std::string_view text, bool useCommas) {
    const std::vector<std::string_view> lines = engine::Split(text, str::kCsvLineBreak.front());
    std::vector<std::vector<std::string>> cells;
    cells.reserve(lines.size());
    std::size_t width = 0;
    for (std::string_view line : lines) {
        cells.push_back(SplitCsvLine(line, useCommas));
        if (!line.empty()) width = std::max(width, cells.back().size());
    }
    TableGrid grid(static_cast<int>(width) + 1, static_cast<int>(lines.size()) + 1);
    for (std::size_t l = 0; l < cells.size(); ++l) {
        for (std::size_t m = 0; m < cells[l].size(); ++m) {
            grid.SetCell(static_cast<int>(m), static_cast<int>(l),
                         engine::Replace(cells[l][m], str::kTableEscape, str::kTableEscapeReplacement));
        }
    }
    return grid;
}

std::optional<std::vector<int>> CsvGridReader::NoteConfig(std::string_view text) {
    const TableGrid grid = SplitCsvGrid(text, false);
    const int lastRow = grid.Rows() - 1;
    const int lastColumn = grid.Columns() - 1;
    std::vector<int> values(static_cast<std::size_t>(std::max(lastRow - 1, 0)), 0);
    int valueColumn = 2;
    for (int row = 0; row < lastRow; ++row) {
        for (int column = 0; column < lastColumn; ++column) {
            const std::string* cell = grid.Cell(column, row);
            if (cell == nullptr || cell->empty()) continue;
            if (engine::Trim(*cell) == str::kNoteConfigColumn) valueColumn = column;
            if (row == 0) continue;
            const std::string* value = grid.Cell(valueColumn, row);
            int number = 0;
            if (value == nullptr || !engine::TryParseInt(engine::Trim(*value), number)) {
                engine::Log::Error(engine::Format(str::kLogNoteConfigValue, row + 1, valueColumn + 1, value ? *value : ""));
                return std::nullopt;
            }
            values[static_cast<std::size_t>(row - 1)] = number;
        }
    }
    return values;
}

void CsvGridReader::DebugOutputGrid(const TableGrid& grid) {
    std::string text;
    for (int row = 0; row < grid.Rows() - 1; ++row) {
        for (int column = 0; column < grid.Columns() - 1; ++column) {
            if (const std::string* cell = grid.Cell(column, row)) text += *cell;
            text += str::kCsvDebugSeparator;
        }
        text += str::kCsvLineBreak;
    }
    engine::Log::Info(std::string(str::kLogCsvGrid) + text);
}

}  // namespace data
