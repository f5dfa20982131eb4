// Note tables: the comma- and tab-separated grids and the value column read from them.
#include "fuzz/FuzzMain.h"
#include "src/data/CsvGridReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    const std::string_view text = fuzz::AsText(data, size);
    (void)data::CsvGridReader::NoteConfig(text);
    (void)data::CsvGridReader::SplitCsvGrid(text, true);
    return 0;
}
