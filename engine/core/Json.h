#pragma once
// engine/core/Json.h — the one way the engine and the game read JSON from files and the network.
//
// Every document is checked for nesting before it is parsed: a file of a few thousand nested
// brackets would otherwise overflow the stack in the recursive code that copies, prints or
// builds objects from it. Callers log the error with the file's name; nothing here logs.
// Pure functions without state: any thread may call them.

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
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

// The same for the tools that keep the order of members when they write a document back.
std::optional<nlohmann::ordered_json> ParseOrderedJson(std::string_view text, std::string* error = nullptr);

// A short text for a value in an error line: a number, a literal or the head of a string as
// they stand, a list or an object by its size. Never longer than about `limit` characters and
// never a walk of the whole value, which may be large.
std::string JsonExcerpt(const nlohmann::json& value, std::size_t limit = 40);

// The number `value` as an integer of type T, or none when it is not a number, not finite, not
// whole, or outside T's range. Every integer read from a shipped or downloaded file comes through
// here: a cast of 1e22 or -1e300 to an integer is undefined, and a silent wrap is a wrong value.
template <std::integral T, typename Json>
std::optional<T> JsonInteger(const Json& value) {
    using Limits = std::numeric_limits<T>;
    if (value.is_number_unsigned()) {
        const std::uint64_t u = value.template get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(Limits::max())) return std::nullopt;
        return static_cast<T>(u);
    }
    if (value.is_number_integer()) {
        const std::int64_t i = value.template get<std::int64_t>();
        if constexpr (std::is_unsigned_v<T>) {
            if (i < 0 || static_cast<std::uint64_t>(i) > static_cast<std::uint64_t>(Limits::max())) return std::nullopt;
        } else {
            if (i < static_cast<std::int64_t>(Limits::min()) || i > static_cast<std::int64_t>(Limits::max())) {
                return std::nullopt;
            }
        }
        return static_cast<T>(i);
    }
    if (value.is_number_float()) {
        const double d = value.template get<double>();
        // max() + 1 is a power of two and so exact in a double; max() itself may not be.
        const double above = (static_cast<double>(Limits::max() / 2) + 1.0) * 2.0;
        if (!std::isfinite(d) || d != std::trunc(d) || d < static_cast<double>(Limits::min()) || d >= above) {
            return std::nullopt;
        }
        return static_cast<T>(d);
    }
    return std::nullopt;
}

// The deepest nesting of arrays and objects in `text`, strings skipped; stops counting once it
// passes `limit`. Malformed text is measured as far as it goes.
int JsonDepth(std::string_view text, int limit = kMaxJsonDepth);

}  // namespace engine
