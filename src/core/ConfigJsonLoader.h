#pragma once
// src/core/ConfigJsonLoader.h — named values of the JSON configuration shipped with the game.
//
// getConfigJson(key) returns the top-level member `key` of the configuration text, cached by key
// for the run (a missing member is cached as missing too). The text is read and parsed again
// for each key not yet cached, and is not kept. Callers read the node as text, several parse it
// as a number. An unreadable or malformed configuration is written to the engine's error log.
// Main thread.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include <nlohmann/json.hpp>

namespace core {

class ConfigJsonLoader {
public:
    // The node under `key`, or null when the configuration has none (or cannot be read).
    static const nlohmann::json* getConfigJson(std::string_view key);

private:
    static inline std::unordered_map<std::string, std::optional<nlohmann::json>> cache_;
};

}  // namespace core
