#pragma once
// tools/ResourceServer.h — a plain static file server for a resource folder, on 127.0.0.1 only.
//
// Files are served with byte ranges (206 and Content-Range) by cpp-httplib. Beside them, one
// fixed answer: GET /country gives the country lookup's reply for kServedCountry in both members
// the game reads ("country_code" and "country"), so a run's lookups by IP stay on this machine.
// Nothing else is answered. Runs until the process is stopped.

#include <filesystem>
#include <string>

namespace tools {

inline constexpr const char* kCountryPath = "/country";
inline constexpr const char* kServedCountry = "GB";

// Serves `folder` at http://127.0.0.1:<port>/; returns only on failure (with `error` set).
bool ServeResourceFolder(const std::filesystem::path& folder, int port, std::string& error);

}  // namespace tools
