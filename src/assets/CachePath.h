#pragma once
// src/assets/CachePath.h — names from outside joined under our folders, and addresses made of them.
//
// Group files, asset keys, bundle paths and own-song names come from the network or the player.
// Before such a name becomes part of a file path it must be a plain relative path: not empty, no
// NUL, no leading separator, no drive prefix, no ".." element, and the joined path must stay
// under its folder. Both '/' and '\' count as separators (group files are written on any system).
// Pure functions: any thread.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace assets {

class CachePath {
public:
    // Why `name` may not be joined under a folder; empty when it may.
    static std::string_view WhyUnsafe(std::string_view name);
    static bool IsSafe(std::string_view name) { return WhyUnsafe(name).empty(); }
    // `folder` / `name` ('\' read as '/'), or none when `name` is unsafe (no log: callers say what
    // record they skip).
    static std::optional<std::filesystem::path> Join(const std::filesystem::path& folder, std::string_view name);

    // Each byte of `path` percent-encoded except the unreserved characters and the '/' separators.
    static std::string EncodeUrlPath(std::string_view path);
    // The file:// address of an absolute path, percent-encoded.
    static std::string FileUrl(const std::filesystem::path& path);
};

}  // namespace assets
