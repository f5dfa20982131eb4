#pragma once
// src/core/SpriteScale.h — which of the two sprite sets this device loads.
//
// Every interface sprite ships twice under the same names: 1x below "Sprites/" for the
// 1080 x 1920 reference, and 0.5x below "Sprites/Half/" with half the pixels per unit, so layouts
// keep their sizes. The weak device classes (GameUtils::DeviceLevel 1 and 2, the ones that also
// run at 30 frames a second) take the 0.5x set. SpriteManager (its atlases) and ImageSetter (the
// sprites of named-sprite templates) ask here; templates and tables always name the 1x path.

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
class Sprite;
}  // namespace engine

namespace core {

class SpriteScale {
public:
    // True on the device classes that load the 0.5x set.
    static bool UseHalf();
    // The path of the sprite or atlas for this device: a 1x path under "Sprites/" moves to
    // "Sprites/Half/" when UseHalf(); any other path comes back as it is.
    static std::string PathFor(std::string_view path);
    // The same for an explicit choice (tests and tools).
    static std::string PathFor(std::string_view path, bool half);
    // The sprite of the same name in this device's set: `sprite` itself on strong devices, for a
    // sprite without a 0.5x twin, and for null.
    static std::shared_ptr<engine::Sprite> Scaled(const std::shared_ptr<engine::Sprite>& sprite);
    // Moves every interface image below `root` (a window or item just made from its template,
    // whose sprites are the 1x ones the template names) to this device's set.
    static void ApplyTo(engine::GameObject& root);
};

}  // namespace core
