#pragma once
// engine/core/Json.h — the one way the engine and the game read JSON from files and the network.
//
// Every document is checked for nesting before it is parsed: a file of a few thousand nested
// brackets would otherwise overflow the stack in the recursive code that copies, prints or
// builds objects from it. Callers log the error with the file's name; nothing here logs.
// Pure functions without state: any thread may call them.

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Deepest nesting of arrays and objects a document may have (the top-level value counts 1).
inline constexpr int kMaxJsonDepth = 256;

// The document in `text`, or none with `error` (when given) set to why: not JSON, or nested
// deeper than kMaxJsonDepth.
std::optional<nlohmann::json> ParseJson(std::string_view text, std::string* error = nullptr);

// The deepest nesting of arrays and objects in `text`, strings skipped; stops counting once it
// passes `limit`. Malformed text is measured as far as it goes.
int JsonDepth(std::string_view text, int limit = kMaxJsonDepth);

}  // namespace engine
