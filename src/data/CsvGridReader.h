#pragma once
// src/data/CsvGridReader.h — comma- or tab-separated text into a grid of cells.
//
// Lines are cut at LF (empty lines kept). With commas, a cell is a plain field or a quoted one
// (quotes kept as they stand); without, a line is cut at every TAB and comma with empty pieces
// dropped. The grid has one column more than the widest line and one row more than the text
// has lines; cells no line reaches hold nothing.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "src/data/TableParser.h"

namespace data {

class CsvGridReader {
public:
    static TableGrid SplitCsvGrid(std::string_view text, bool useCommas);
    static std::vector<std::string> SplitCsvLine(std::string_view line, bool useCommas);
    // The integers of the value column (the column headed "Time", else the third), one a line
    // after the first (0 for an empty line); none (logged) when a value cell is not an integer.
    static std::optional<std::vector<int>> NoteConfig(std::string_view text);
    // The grid as one log line.
    static void DebugOutputGrid(const TableGrid& grid);
};

}  // namespace data
