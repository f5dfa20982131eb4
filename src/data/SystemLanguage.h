#pragma once
// src/data/SystemLanguage.h — the languages a device can be set to, by their stable names.
//
// A language id in the language table's header and in GameState::Language is one of these
// names exactly as spelt here, which is how the platform names the device's language.

#include <optional>
#include <string_view>

#include "src/data/Fields.h"

namespace data {

enum class SystemLanguage : int {
    Unknown = 0,
    English,
    Arabic,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    French,
    German,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Portuguese,
    Russian,
    Spanish,
    Thai,
    Turkish,
    Vietnamese,
};
DATA_ENUM_NAMES(SystemLanguage, Unknown, English, Arabic, Chinese, ChineseSimplified, ChineseTraditional, French,
                German, Indonesian, Italian, Japanese, Korean, Portuguese, Russian, Spanish, Thai, Turkish, Vietnamese)

// The language's name ("English"); "Unknown" for a value without one.
std::string_view SystemLanguageName(SystemLanguage language);
// The language of a name, or none.
std::optional<SystemLanguage> ParseSystemLanguage(std::string_view name);
// The device's language as the platform reports it; Unknown for a name of none of these.
SystemLanguage DeviceLanguage();

}  // namespace data
