#pragma once
// tools/BundleWriter.h — packs files into an asset bundle (src/assets/AssetBundle.h).

#include <filesystem>
#include <string>
#include <vector>

namespace tools {

struct BundleItem {
    std::string name;                 // the asset's name in the bundle
    std::string kind;                 // its StaticKind(): TextAsset, Template, AudioClip, ...
    std::filesystem::path source;     // the file packed
    std::string member;               // its path in the archive; empty: the source's file name
};

// Writes the bundle at `out` (replacing it); false with `error` set. The same items give the same
// bytes (members carry a fixed time).
bool WriteBundle(const std::filesystem::path& out, const std::vector<BundleItem>& items, std::string& error);

}  // namespace tools
