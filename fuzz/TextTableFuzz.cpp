// Text tables: the record binder (a table of songs) and the grid reader (the language table).
#include "fuzz/FuzzMain.h"
#include "src/data/CsvGridReader.h"
#include "src/data/SongData.h"
#include "src/data/TableParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    const std::string_view text = fuzz::AsText(data, size);
    (void)data::TableParser::ParseValue<data::SongData>(text, "fuzz");
    (void)data::CsvGridReader::SplitCsvGrid(text, false);
    return 0;
}
