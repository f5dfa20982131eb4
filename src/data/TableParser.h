#pragma once
// src/data/TableParser.h — the text-table format and its reader.
//
// The format (every shipped table and every note table):
//   - the text is cut into lines at CR and LF; empty lines vanish and are not counted;
//   - line 1 is free text for the table's authors and is ignored;
//   - line 2 is the header: field names separated by TAB (empty names dropped);
//   - every further line is one record, its cells separated by TAB with empty cells kept, so
//     cell n is column n whatever is empty before it.
// A column binds to the record's field of exactly the same name (Fields.h); a name that no field
// has is ignored, and of two columns with one name the later wins. Empty and missing cells leave
// the field at the value the record class gives it. Cells convert by the field's kind: ints also
// from a whole float form ("7.0"), enums by value name or number, strings with "\n" turned into a
// line break and one pair of surrounding double quotes removed (from three characters on). List
// cells stay texts; their users split them at "|".
//
// Failure: a table with fewer than three lines, or a cell that does not convert, gives an error
// line to the engine's error log (table, line, column, field, type and cell text) and no records
// at all: a half-read table never reaches the game. Nothing throws.
//
// Main thread only; no state between calls.
//
// Sections:
//   [Grid]    TableGrid, the string grid of ParseTable
//   [Parser]  Parse, ParseValue, ParseTable

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "src/data/Fields.h"

namespace data {

// ---- [Grid] ---------------------------------------------------------------------------------

// Cells by column, then row; a cell that no line reached holds no string (null from Cell).
class TableGrid {
public:
    TableGrid(int columns, int rows);
    int Columns() const { return columns_; }
    int Rows() const { return rows_; }
    // The cell's text, or null when no line reached it (or the position is outside the grid).
    const std::string* Cell(int column, int row) const;
    void SetCell(int column, int row, std::string text);

private:
    int columns_ = 0;
    int rows_ = 0;
    // Row by row, each only as wide as its last filled cell: a wide header over short lines
    // costs what the text holds, not header width × lines.
    std::vector<std::vector<std::optional<std::string>>> cells_;
};

// ---- [Parser] -------------------------------------------------------------------------------

class TableParser {
public:
    // The records of the named table (resources/Tables/<name>.txt) in line order, or none.
    template <typename T>
    static std::optional<std::vector<T>> Parse(std::string_view name);
    // The same format from a text in hand (a note table); `source` names it in error lines.
    template <typename T>
    static std::optional<std::vector<T>> ParseValue(std::string_view text, std::string_view source = "text");
    // The named table as a grid of strings (the language table), or none. Row 0 is the header;
    // grid lines are cut like the header, so an empty cell moves the later cells left.
    static std::optional<TableGrid> ParseTable(std::string_view name);

    // Lines of a text: cut at CR and LF, empty pieces dropped. Views into `text`.
    static std::vector<std::string_view> SplitLines(std::string_view text);

private:
    template <typename T>
    static std::optional<std::vector<T>> ParseLines(const std::vector<std::string_view>& lines, std::string_view source);
    template <typename T>
    static std::vector<const RecordField<T>*> BindColumns(std::string_view header);
    template <typename T>
    static bool ReadRecord(const std::vector<std::string_view>& lines, std::size_t index,
                           const std::vector<const RecordField<T>*>& columns, std::string_view source, T& record);
    template <typename T>
    static bool SetField(T& record, const RecordField<T>& field, std::string_view cell) {
        return field.set(record, cell);
    }
    static std::vector<std::string_view> SplitGridLine(std::string_view line);

    // Shared, non-template pieces (TableParser.cpp).
    static std::optional<std::string> LoadText(std::string_view name);
    static std::optional<std::string> LoadGridText(std::string_view name);
    static std::vector<std::string_view> SplitHeader(std::string_view header);
    static void LogLoaded(std::string_view name, std::size_t bytes);
    static void LogTooFewLines(std::string_view what);
    static void LogParseFailed(std::string_view name);
    static void LogBadCell(std::string_view source, std::size_t line, std::size_t column, std::string_view field,
                           std::string_view type, std::string_view cell);
    static void LogEmptyText(std::string_view source);
};

// ---- implementation -------------------------------------------------------------------------

template <typename T>
std::optional<std::vector<T>> TableParser::Parse(std::string_view name) {
    const std::optional<std::string> text = LoadText(name);
    if (!text) {
        LogParseFailed(name);
        return std::nullopt;
    }
    LogLoaded(name, text->size());
    const std::vector<std::string_view> lines = SplitLines(*text);
    if (lines.size() < 3) {
        LogTooFewLines(name);
        return std::nullopt;
    }
    auto records = ParseLines<T>(lines, name);
    if (!records) LogParseFailed(name);
    return records;
}

template <typename T>
std::optional<std::vector<T>> TableParser::ParseValue(std::string_view text, std::string_view source) {
    if (text.empty()) {
        LogEmptyText(source);
        return std::nullopt;
    }
    const std::vector<std::string_view> lines = SplitLines(text);
    if (lines.size() < 3) {
        LogTooFewLines(source);
        return std::nullopt;
    }
    auto records = ParseLines<T>(lines, source);
    if (!records) LogParseFailed(source);
    return records;
}

template <typename T>
std::optional<std::vector<T>> TableParser::ParseLines(const std::vector<std::string_view>& lines,
                                                      std::string_view source) {
    const std::vector<const RecordField<T>*> columns = BindColumns<T>(lines[1]);
    std::vector<T> records(lines.size() - 2);
    for (std::size_t i = 2; i < lines.size(); ++i) {
        if (!ReadRecord(lines, i, columns, source, records[i - 2])) return std::nullopt;
    }
    return records;
}

template <typename T>
std::vector<const RecordField<T>*> TableParser::BindColumns(std::string_view header) {
    const RecordFieldList<T>& fields = RecordFieldsOf<T>();
    const std::vector<std::string_view> names = SplitHeader(header);
    std::vector<const RecordField<T>*> columns(names.size(), nullptr);
    for (std::size_t c = 0; c < names.size(); ++c) columns[c] = fields.Find(names[c]);
    return columns;
}

template <typename T>
bool TableParser::ReadRecord(const std::vector<std::string_view>& lines, std::size_t index,
                             const std::vector<const RecordField<T>*>& columns, std::string_view source,
                             T& record) {
    const std::string_view line = lines[index];
    std::size_t start = 0;
    for (std::size_t c = 0; c < columns.size() && start <= line.size(); ++c) {
        std::size_t end = line.find('\t', start);
        if (end == std::string_view::npos) end = line.size();
        const std::string_view cell = line.substr(start, end - start);
        start = end + 1;
        const RecordField<T>* field = columns[c];
        if (field == nullptr || cell.empty()) continue;
        if (!SetField(record, *field, cell)) {
            LogBadCell(source, index + 1, c + 1, field->name, field->typeName, cell);
            return false;
        }
    }
    return true;
}

}  // namespace data
