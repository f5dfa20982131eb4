#pragma once
// The shipped resources linked file by file under `root`/resources, so that a test can replace
// or add single files there without touching the checkout.

#include <filesystem>

namespace test_support {

inline void LinkShippedResources(const std::filesystem::path& root) {
    namespace fs = std::filesystem;
    const fs::path from = fs::path(GAME_SOURCE_DIR) / "resources";
    for (const auto& entry : fs::recursive_directory_iterator(from)) {
        const fs::path to = root / "resources" / fs::relative(entry.path(), from);
        if (entry.is_directory()) fs::create_directories(to);
        else fs::create_symlink(entry.path(), to);
    }
}

}  // namespace test_support
