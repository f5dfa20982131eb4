#include "src/assets/CachePath.h"

#include <algorithm>

#include "engine/core/Text.h"
#include "src/assets/AssetStrings.h"

namespace assets {

std::string_view CachePath::WhyUnsafe(std::string_view name) {
    if (name.empty()) return str::kUnsafeEmpty;
    if (name.front() == '/' || name.front() == '\\') return str::kUnsafeAbsolute;
    const bool driveLetter = name.size() >= 2 && name[1] == ':' &&
                             ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'));
    if (driveLetter) return str::kUnsafeDrive;
    if (name.find('\0') != std::string_view::npos) return str::kUnsafeNul;
    // Most names hold no ".." at all; only those need their elements looked at.
    if (name.find("..") == std::string_view::npos) return {};
    std::size_t start = 0;
    for (std::size_t i = 0; i <= name.size(); ++i) {
        const char c = i < name.size() ? name[i] : '/';
        if (c != '/' && c != '\\') continue;
        if (i - start == 2 && name[start] == '.' && name[start + 1] == '.') return str::kUnsafeParent;
        start = i + 1;
    }
    return {};
}

std::optional<std::filesystem::path> CachePath::Join(const std::filesystem::path& folder, std::string_view name) {
    if (!IsSafe(name)) return std::nullopt;
    std::string relative(name);
    std::replace(relative.begin(), relative.end(), '\\', '/');
    const std::filesystem::path base = folder.lexically_normal();
    const std::filesystem::path joined = (folder / std::filesystem::path(relative)).lexically_normal();
    // Lexical only: resolving links here would let a link inside the cache decide the answer.
    auto [baseEnd, joinedIt] = std::mismatch(base.begin(), base.end(), joined.begin(), joined.end());
    bool under = true;
    for (auto it = baseEnd; it != base.end(); ++it) {
        // A trailing separator of `folder` leaves one empty element behind.
        if (!it->empty()) under = false;
    }
    // The folder itself is no file of it.
    if (!under || joined == base || (joined / "").lexically_normal() == (base / "").lexically_normal()) return std::nullopt;
    return joined;
}

std::string CachePath::EncodeUrlPath(std::string_view path) { return engine::PercentEncodePath(path); }

std::string CachePath::FileUrl(const std::filesystem::path& path) {
    return std::string(str::kFileUrlPrefix) + EncodeUrlPath(path.generic_string());
}

}  // namespace assets
