/*
 * Redirects sprite paths and sprites already set on images to the half-size set on weak devices.
 * PathFor only rewrites text, Scaled also makes sure the other sprite exists, and ApplyTo runs
 * Scaled over a whole object tree.
 */
#include "src/core/SpriteScale.h"

#include "engine/content/Resources.h"
#include "engine/content/Texture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "src/core/GameUtils.h"
#include "src/core/Strings.h"

namespace core {

bool SpriteScale::UseHalf() {
    const int level = GameUtils::DeviceLevel();
    return level == 1 || level == 2;
}

std::string SpriteScale::PathFor(std::string_view path) { return PathFor(path, UseHalf()); }

std::string SpriteScale::PathFor(std::string_view path, bool half) {
    // The half root itself starts with the plain root, so without the last test "Sprites/Half/a"
    // would turn into "Sprites/Half/Half/a".
    if (!half || !path.starts_with(str::kSpriteRoot) || path.starts_with(str::kSpriteHalfRoot)) return std::string(path);
    return std::string(str::kSpriteHalfRoot) + std::string(path.substr(str::kSpriteRoot.size()));
}

std::shared_ptr<engine::Sprite> SpriteScale::Scaled(const std::shared_ptr<engine::Sprite>& sprite) {
    if (!sprite || !UseHalf()) return sprite;
    const std::string scaled = PathFor(sprite->Path(), true);
    // An unchanged path means a sprite already in the half set or outside both, so a second
    // ApplyTo changes nothing.
    if (scaled == sprite->Path() || !engine::Resources::Exists(scaled, engine::Sprite::StaticKind())) return sprite;
    std::shared_ptr<engine::Sprite> other = engine::Resources::Load<engine::Sprite>(scaled);
    return other ? other : sprite;
}

void SpriteScale::ApplyTo(engine::GameObject& root) {
    if (!UseHalf()) return;
    for (engine::ui::Image* image : root.GetComponentsInChildren<engine::ui::Image>(true)) {
        image->SetSprite(Scaled(image->GetSprite()));
    }
}

}  // namespace core
