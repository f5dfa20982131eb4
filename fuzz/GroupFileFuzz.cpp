// Group files: the shipped or saved form and the server's, then the merge of one into the other.
#include <string>

#include "fuzz/FuzzMain.h"
#include "src/assets/RemoteVersionList.h"
#include "src/assets/ResourceVersionList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    const std::string_view text = fuzz::AsText(data, size);
    std::string error;
    assets::ResourceGroupInfo local("main", "", 0);
    (void)local.ParseShipped(text, 1, error);
    assets::RemoteGroupInfo remote("main", "", 0);
    if (remote.Read(text, error)) {
        int added = 0;
        int changed = 0;
        local.MergeRemote(remote, 2, added, changed);
    }
    return 0;
}
