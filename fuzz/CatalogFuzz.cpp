// The asset-bundle catalogue.
#include <string>

#include "fuzz/FuzzMain.h"
#include "src/assets/AssetCatalog.h"

// Runs the input bytes as text through the catalogue parser; a refusal reported through error is
// ignored.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    std::string error;
    (void)assets::AssetCatalog::Parse(fuzz::AsText(data, size), error);
    return 0;
}
