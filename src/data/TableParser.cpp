/*
 * Converts table cells to values and cuts table text into lines and cells. The cell converters
 * report failure by returning false and leave the logging to their callers. ParseTable takes a
 * text through loading, line splitting and cell splitting into a TableGrid, and gives up on the
 * whole table at the first bad line. The splitters return views, so the loaded text must stay
 * alive until the cells have been copied into the grid.
 */
#include "src/data/TableParser.h"

#include <algorithm>

#include <cstdint>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "src/core/GameLog.h"
#include "src/data/DataStrings.h"
#include "src/data/TextResources.h"

namespace data {

// ---- cells ----------------------------------------------------------------------------------

namespace record_detail {

namespace {

// Most cells are plain numbers ("-12", "270", "12.5"): these take a short road that gives the same
// values as the general parsers, which handle everything else (white space, exponents, names).

// An optional '-' and 1 to 9 digits.
bool FastInt(std::string_view cell, int& out) {
    // A lone "-" is not taken as a sign; it then fails the digit test below.
    std::size_t i = cell.size() > 1 && cell[0] == '-' ? 1 : 0;
    // Nine digits reach at most 999999999, which an int holds; ten could overflow, so longer cells
    // go to the general parser.
    if (cell.size() - i == 0 || cell.size() - i > 9) return false;
    int value = 0;
    for (std::size_t k = i; k < cell.size(); ++k) {
        // Characters below '0' wrap to huge unsigned values, so the one test "> 9" refuses both
        // sides: '-' gives 45 - 48, which becomes 4294967293.
        const unsigned digit = static_cast<unsigned char>(cell[k]) - '0';
        if (digit > 9) return false;
        value = value * 10 + static_cast<int>(digit);
    }
    out = i == 1 ? -value : value;
    return true;
}

// An optional '-', digits and at most one '.', with at most 7 digits in all: the digits as an
// integer and the power of ten are both exact floats, so one division rounds correctly.
bool FastFloat(std::string_view cell, float& out) {
    std::size_t i = !cell.empty() && cell[0] == '-' ? 1 : 0;
    std::int32_t mantissa = 0;
    int digits = 0;
    int decimals = 0;
    bool point = false;
    for (std::size_t k = i; k < cell.size(); ++k) {
        const char c = cell[k];
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        const unsigned digit = static_cast<unsigned char>(c) - '0';
        // Leading and trailing zeros count towards the seven too. The largest mantissa, 9999999,
        // is below 2^24 = 16777216, up to which a float holds every integer.
        if (digit > 9 || ++digits > 7) return false;
        mantissa = mantissa * 10 + static_cast<std::int32_t>(digit);
        if (point) ++decimals;
    }
    // An empty cell, "-" and "." get here without a digit.
    if (digits == 0) return false;
    static constexpr float kPowers[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f};
    // "-12.50" gives mantissa 1250 and decimals 2, so 1250 / 100 = 12.5, negated below. The digit
    // limit keeps decimals at 7 or less, inside kPowers.
    const float value = static_cast<float>(mantissa) / kPowers[decimals];
    out = i == 1 ? -value : value;
    return true;
}

}  // namespace

// A whole float form ("7.0") is an int too, but only within the 32-bit range: the float check
// alone would round -2147483649 onto the range's end.
bool ParseIntCell(std::string_view cell, int& out) {
    if (FastInt(cell, out) || engine::TryParseInt(cell, out)) return true;
    double value = 0.0;
    // This tests the range only: 12.5 passes here, and the call below decides whether the number
    // is whole.
    if (!engine::TryParseDouble(cell, value) || value < -2147483648.0 || value > 2147483647.0) return false;
    return engine::TryParseWholeFloatAsInt(cell, out);
}

bool ParseByteCell(std::string_view cell, std::uint8_t& out) {
    int value = 0;
    // Out of range fails instead of wrapping: 300 is refused, not stored as 44. The whole float
    // form that int cells accept has no branch here.
    if (!engine::TryParseInt(cell, value) || value < 0 || value > 255) return false;
    out = static_cast<std::uint8_t>(value);
    return true;
}

bool ParseFloatCell(std::string_view cell, float& out) { return FastFloat(cell, out) || engine::TryParseFloat(cell, out); }

bool ParseDoubleCell(std::string_view cell, double& out) { return engine::TryParseDouble(cell, out); }

std::string StringCell(std::string_view cell) {
    std::string text = cell.find(str::kTableEscape) == std::string_view::npos
                           ? std::string(cell)
                           : engine::Replace(cell, str::kTableEscape, str::kTableEscapeReplacement);
    // Runs after the escapes are replaced and removes one pair only: ""a"" becomes "a" with its
    // inner quotes kept, while a cell of just two quotes is too short and stays as it is.
    if (text.size() >= 3 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
    return text;
}

// The caller gives the inclusive bounds, and out is written only on success.
bool ParseEnumNumber(std::string_view cell, long long min, long long max, long long& out) {
    std::int64_t value = 0;
    if (!engine::TryParseInt64(cell, value) || value < min || value > max) return false;
    out = value;
    return true;
}

}  // namespace record_detail

// ---- grid -----------------------------------------------------------------------------------

TableGrid::TableGrid(int columns, int rows)
    : columns_(columns), rows_(rows), cells_(static_cast<std::size_t>(std::max(rows, 0))) {}

const std::string* TableGrid::Cell(int column, int row) const {
    if (column < 0 || row < 0 || column >= columns_ || row >= rows_) return nullptr;
    const auto& line = cells_[static_cast<std::size_t>(row)];
    // A row is only as wide as its last set cell, so a column inside the grid can still lie past
    // the end of its row.
    if (static_cast<std::size_t>(column) >= line.size()) return nullptr;
    const auto& cell = line[static_cast<std::size_t>(column)];
    // The pointer leads into the row's own storage; a later SetCell on that row can widen it and
    // leave the pointer dangling.
    return cell ? &*cell : nullptr;
}

void TableGrid::SetCell(int column, int row, std::string text) {
    if (column < 0 || row < 0 || column >= columns_ || row >= rows_) return;
    auto& line = cells_[static_cast<std::size_t>(row)];
    // Setting column 3 of an empty row makes four slots, of which 0 to 2 hold no string and read
    // as null.
    if (static_cast<std::size_t>(column) >= line.size()) line.resize(static_cast<std::size_t>(column) + 1);
    line[static_cast<std::size_t>(column)] = std::move(text);
}

// ---- parser ---------------------------------------------------------------------------------

namespace {

std::vector<std::string_view> SplitDropEmpty(std::string_view text, std::string_view separators) {
    bool isSeparator[256] = {};
    // The cast keeps bytes above 127, as in UTF-8 text, from becoming negative indexes where char
    // is signed.
    for (char c : separators) isSeparator[static_cast<unsigned char>(c)] = true;
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    // Runs one step past the end so that a last piece without a separator after it is still added.
    // With TAB as separator, "a", TAB, TAB, "b" gives two pieces, because the empty one has i
    // equal to start.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !isSeparator[static_cast<unsigned char>(text[i])]) continue;
        if (i > start) pieces.push_back(text.substr(start, i - start));
        start = i + 1;
    }
    return pieces;
}

}  // namespace

std::vector<std::string_view> TableParser::SplitLines(std::string_view text) {
    return SplitDropEmpty(text, str::kTableLineBreaks);
}

std::vector<std::string_view> TableParser::SplitHeader(std::string_view header) {
    return SplitDropEmpty(header, str::kTableHeaderSeparators);
}

std::vector<std::string_view> TableParser::SplitGridLine(std::string_view line) { return SplitHeader(line); }

std::optional<TableGrid> TableParser::ParseTable(std::string_view name) {
    const std::optional<std::string> text = LoadGridText(name);
    if (!text) {
        engine::Log::Error(engine::Format(str::kLogGridMissing, name));
        return std::nullopt;
    }
    const std::vector<std::string_view> lines = SplitLines(*text);
    // The least that passes is three lines: the ignored first line, the header and one record.
    if (lines.size() <= 2) {
        LogTooFewLines(name);
        return std::nullopt;
    }
    // One column more than the header has names: with 3 names a line of 4 cells is still taken,
    // and one of 5 fails the table.
    const int columns = static_cast<int>(SplitGridLine(lines[1]).size()) + 1;
    TableGrid grid(columns, static_cast<int>(lines.size()));
    for (std::size_t k = 1; k < lines.size(); ++k) {
        const std::vector<std::string_view> cells = SplitGridLine(lines[k]);
        if (static_cast<int>(cells.size()) > columns) {
            // k + 1 counts from one and over non-empty lines only, so blank lines in the text make
            // it smaller than the line number an editor shows. The last number is the header's own
            // count, without the extra column.
            engine::Log::Error(engine::Format(str::kLogGridLineTooLong, name, k + 1, cells.size(), columns - 1));
            LogParseFailed(name);
            return std::nullopt;
        }
        for (std::size_t i = 0; i < cells.size(); ++i) {
            // Line k goes to row k - 1, which puts the header in row 0 and leaves the grid's last
            // row without cells. Escapes are replaced as in StringCell, but surrounding quotes
            // stay.
            grid.SetCell(static_cast<int>(i), static_cast<int>(k - 1),
                         engine::Replace(cells[i], str::kTableEscape, str::kTableEscapeReplacement));
        }
    }
    return grid;
}

std::optional<std::string> TableParser::LoadText(std::string_view name) { return LoadTableText(name); }

// The false turns off the loader's warning for a missing text, since ParseTable logs its own error
// for it.
std::optional<std::string> TableParser::LoadGridText(std::string_view name) { return LoadTableText(name, false); }

void TableParser::LogLoaded(std::string_view name, std::size_t bytes) {
    core::GameLog::Debug(str::kLogTableLoaded, name, bytes);
}

void TableParser::LogTooFewLines(std::string_view what) {
    engine::Log::Error(engine::Format(str::kLogTooFewLines, what));
}

void TableParser::LogParseFailed(std::string_view name) {
    engine::Log::Error(engine::Format(str::kLogParseFailed, name));
}

void TableParser::LogEmptyText(std::string_view source) {
    engine::Log::Error(engine::Format(str::kLogEmptyText, source));
}

void TableParser::LogBadCell(std::string_view source, std::size_t line, std::size_t column, std::string_view field,
                             std::string_view type, std::string_view cell) {
    // Two error lines for one cell: the first has the type and text, the second adds where it
    // stands.
    engine::Log::Error(engine::Format(str::kLogCellException, type, cell));
    engine::Log::Error(engine::Format(str::kLogBadCell, source, line, column, field, type, cell));
}

}  // namespace data
