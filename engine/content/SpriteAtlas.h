#pragma once
// engine/content/SpriteAtlas.h — named sprites cut from one texture.
//
// An atlas is loaded from a `<path>.atlas.json` resource (format in Resources.h) and shares its
// texture with every sprite it holds. Sprites are shared assets; an atlas keeps its sprites and
// its texture alive while anyone holds the atlas. Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "engine/content/Texture.h"
#include "engine/core/Asset.h"

namespace engine {

class SpriteAtlas : public Asset {
    ENGINE_ASSET(SpriteAtlas)
public:
    // An empty atlas over `texture` (the atlas loader fills it).
    explicit SpriteAtlas(std::shared_ptr<Texture> texture) : texture_(std::move(texture)) {}

    // The sprite of that name; null (logged with the atlas path) when the atlas has none.
    std::shared_ptr<Sprite> GetSprite(const std::string& name) const;
    // True when a sprite of that name exists (no log).
    bool HasSprite(const std::string& name) const;
    // Every sprite in file order.
    const std::vector<std::shared_ptr<Sprite>>& Sprites() const { return sprites_; }
    int SpriteCount() const { return static_cast<int>(sprites_.size()); }
    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }

    // Adds a sprite under its Name(); a second sprite of the same name replaces the first.
    void AddSprite(std::shared_ptr<Sprite> sprite);

private:
    std::shared_ptr<Texture> texture_;
    std::vector<std::shared_ptr<Sprite>> sprites_;
};

}  // namespace engine
