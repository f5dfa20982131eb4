#pragma once
// bench/src/ShippedResources.h — a benchmark's own resource folder: the shipped resources linked
// file by file under `root`/resources, so a benchmark can write over single files.

#include <filesystem>

namespace bench {

inline void LinkShippedResources(const std::filesystem::path& root) {
    namespace fs = std::filesystem;
    const fs::path from = fs::path(GAME_SOURCE_DIR) / "resources";
    for (const auto& entry : fs::recursive_directory_iterator(from)) {
        const fs::path to = root / "resources" / fs::relative(entry.path(), from);
        if (entry.is_directory()) fs::create_directories(to);
        else fs::create_symlink(entry.path(), to);
    }
}

}  // namespace bench
