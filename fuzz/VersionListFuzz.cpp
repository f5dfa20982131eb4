// Version lists: the shipped or saved list and the server's.
#include <memory>
#include <string>

#include "fuzz/FuzzMain.h"
#include "src/assets/RemoteVersionList.h"
#include "src/assets/ResourceVersionList.h"

// Parses the same bytes both as a local list and as a remote one, each into a fresh object, so no
// list state carries over from one input to the next.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    const std::string_view text = fuzz::AsText(data, size);
    std::string error;
    assets::ResourceVersionList local;
    (void)local.ParseShippedList(text, error);
    auto remote = std::make_shared<assets::RemoteVersionList>();
    (void)remote->ParseList(text, error);
    return 0;
}
