#pragma once
// tools/ResourceFolder.h — writes the version list and the group files of a resource folder.
//
// Every folder directly under the root is a resource group (the catalogue folder excepted); its
// files, in sorted path order, become the group file <group>.txt (header version:count, records
// name|hash|size with the Base64 SHA-1 of each file), and the groups become the version list
// (header version, records group|hash-of-the-group-file|count) named as the game expects. When a
// catalog.json sits in the root, the size and hash of each of its bundles are filled in from
// the files in the catalogue folder. The same formats the game reads (src/assets).

#include <filesystem>
#include <string>
#include <vector>

namespace tools {

struct GroupSummary {
    std::string name;
    std::string hash;
    int fileCount = 0;
};

// Writes everything for `version`; the groups written, or an error text in `error`.
std::vector<GroupSummary> BuildResourceFolder(const std::filesystem::path& root, int version, std::string& error);

}  // namespace tools
