/*
 * Turns a typed property value into text through one overload for each type in the variant.
 */
#include "engine/platform/Service.h"

#include <charconv>

namespace engine {

std::string PropertyText(const PropertyValue& value) {
    struct Visitor {
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(std::int32_t i) const { return std::to_string(i); }
        std::string operator()(std::int64_t i) const { return std::to_string(i); }
        std::string operator()(double d) const {
            // The longest shortest-form double takes 24 characters, so 32 always suffice. to_chars
            // writes no terminator, hence the explicit end pointer.
            char buf[32];
            const auto r = std::to_chars(buf, buf + sizeof buf, d);
            return std::string(buf, r.ptr);
        }
        std::string operator()(const std::string& s) const { return s; }
    };
    return std::visit(Visitor{}, value);
}

}  // namespace engine
