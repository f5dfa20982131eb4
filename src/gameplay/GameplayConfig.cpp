/*
 * Reads tuning numbers that may be stored as numbers or as text, and falls back when they do not
 * read. ConfigInt builds on ConfigFloat, so it shares its parsing and warning.
 */
#include "src/gameplay/GameplayConfig.h"

#include <cmath>
#include <string>

#include "engine/core/Format.h"
#include "src/core/ConfigJsonLoader.h"
#include "src/core/GameLog.h"
#include "src/gameplay/GameplayStrings.h"

namespace gameplay {

float ConfigFloat(std::string_view key, float fallback) {
    const nlohmann::json* node = core::ConfigJsonLoader::getConfigJson(key);
    if (node != nullptr) {
        float value = 0.0f;
        if (node->is_number()) value = node->get<float>();
        else if (!node->is_string() || !engine::TryParseFloat(node->get<std::string>(), value)) value = NAN;
        if (std::isfinite(value)) return value;
    }
    core::GameLog::Warn(std::string(str::kCfgNotANumber) + std::string(key));
    return fallback;
}

int ConfigInt(std::string_view key, int fallback) {
    const float value = ConfigFloat(key, static_cast<float>(fallback));
    // Converting a float beyond int's range is undefined, so large values give the fallback. Below
    // that, 3.9 becomes 3 and -3.9 becomes -3.
    if (!(std::fabs(value) < 1.0e9f)) return fallback;
    return static_cast<int>(value);
}

}  // namespace gameplay
