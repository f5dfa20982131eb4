/*
 * Finds sprites by comparing names in list order, so a lookup costs time in proportion to the
 * atlas's size.
 */
#include "engine/content/SpriteAtlas.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(const std::string& name) const {
    for (const auto& s : sprites_) {
        if (s->Name() == name) return s;
    }
    Log::Error("[content] no such sprite in atlas: " + Path() + " (" + name + ")");
    return nullptr;
}

bool SpriteAtlas::HasSprite(const std::string& name) const {
    return std::any_of(sprites_.begin(), sprites_.end(), [&](const auto& s) { return s->Name() == name; });
}

// Null is ignored, which lets the lookups dereference every entry unchecked. A replacement takes
// the old sprite's slot, so the order of the list holds.
void SpriteAtlas::AddSprite(std::shared_ptr<Sprite> sprite) {
    if (!sprite) return;
    for (auto& s : sprites_) {
        if (s->Name() == sprite->Name()) {
            s = std::move(sprite);
            return;
        }
    }
    sprites_.push_back(std::move(sprite));
}

}  // namespace engine
