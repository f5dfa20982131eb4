/*
 * Turns JSON text into a document in two steps: a flat scan measures the nesting, and only text
 * within the limit reaches nlohmann's parser, whose exceptions become an empty result and an error
 * string. Both public parsers go through one template and differ only in the document type.
 * JsonExcerpt stands apart and shortens a parsed value for a message.
 */
#include "engine/core/Json.h"

namespace engine {

int JsonDepth(std::string_view text, int limit) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            // An escaped quote must not end the string: in "a\"[" the bracket is still text and
            // adds no depth.
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest) deepest = depth;
            if (deepest > limit) return deepest;
        } else if ((c == ']' || c == '}') && depth > 0) {
            // The check for depth above zero keeps stray closers from cancelling later openers:
            // ]][[ measures 2, not 0.
            --depth;
        }
    }
    return deepest;
}

namespace {

template <typename Json>
std::optional<Json> ParseChecked(std::string_view text, std::string* error) {
    if (JsonDepth(text) > kMaxJsonDepth) {
        if (error != nullptr) *error = "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
        return std::nullopt;
    }
    try {
        return Json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        if (error != nullptr) *error = e.what();
        return std::nullopt;
    }
}

}  // namespace

std::optional<nlohmann::json> ParseJson(std::string_view text, std::string* error) {
    return ParseChecked<nlohmann::json>(text, error);
}

std::optional<nlohmann::ordered_json> ParseOrderedJson(std::string_view text, std::string* error) {
    return ParseChecked<nlohmann::ordered_json>(text, error);
}

std::string JsonExcerpt(const nlohmann::json& value, std::size_t limit) {
    if (value.is_array()) return "a list of " + std::to_string(value.size());
    if (value.is_object()) return "an object of " + std::to_string(value.size()) + " members";
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        if (text.size() <= limit) return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        // The cut counts bytes and may split a UTF-8 character; the replace handler substitutes
        // the broken part where a strict dump would throw.
        return nlohmann::json(text.substr(0, limit)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) +
               "...";
    }
    return value.dump();
}

}  // namespace engine
