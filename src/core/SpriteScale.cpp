#include "src/core/SpriteScale.h"

#include "src/core/GameUtils.h"
#include "src/core/Strings.h"

namespace core {

bool SpriteScale::UseHalf() {
    const int level = GameUtils::DeviceLevel();
    return level == 1 || level == 2;
}

std::string SpriteScale::PathFor(std::string_view path) { return PathFor(path, UseHalf()); }

std::string SpriteScale::PathFor(std::string_view path, bool half) {
    if (!half || !path.starts_with(str::kSpriteRoot) || path.starts_with(str::kSpriteHalfRoot)) return std::string(path);
    return std::string(str::kSpriteHalfRoot) + std::string(path.substr(str::kSpriteRoot.size()));
}

}  // namespace core
