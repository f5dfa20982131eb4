/*
 * Turns languages into names and back by walking the list DATA_ENUM_NAMES declares, so an enum
 * value left out of that list reads as "Unknown" and cannot be parsed.
 */
#include "src/data/SystemLanguage.h"

#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"

namespace data {

std::string_view SystemLanguageName(SystemLanguage language) {
    for (const auto& [name, value] : EnumNames(SystemLanguage{})) {
        if (value == language) return name;
    }
    return "Unknown";
}

std::optional<SystemLanguage> ParseSystemLanguage(std::string_view name) {
    for (const auto& [text, value] : EnumNames(SystemLanguage{})) {
        // The match is exact: "english" finds nothing.
        if (name == text) return value;
    }
    return std::nullopt;
}

SystemLanguage DeviceLanguage() {
    return ParseSystemLanguage(engine::Platform::Device().SystemLanguage()).value_or(SystemLanguage::Unknown);
}

}  // namespace data
