/*
 * Finds a sprite and puts it on an image in one of two ways. Lookup by name builds a template
 * path, asks Load for the template's renderer and takes the sprite from that, retrying with a
 * fallback name on a miss; Load keeps what it finds in the map from Cache, keyed by path. Lookup
 * by path goes straight to the resources and uses no cache. The size variants set the sprite first
 * and size the image afterwards, and every setter returns the image it was given, null included.
 */
#include "src/core/ImageSetter.h"

#include "engine/content/Resources.h"
#include "engine/content/Texture.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "src/core/SpriteScale.h"
#include "src/core/Strings.h"

namespace core {

std::unordered_map<std::string, ImageSetter::Entry>& ImageSetter::Cache() {
    static auto* cache = new std::unordered_map<std::string, Entry>();
    return *cache;
}

// Failures are not cached, so a missing name is looked up in the resources again on each call.
engine::SpriteRenderer* ImageSetter::Load(const std::string& path) {
    auto& cache = Cache();
    auto it = cache.find(path);
    if (it != cache.end() && it->second.renderer) return it->second.renderer.Get();
    if (it != cache.end() && it->second.asset) {
        // The engine keeps the asset whose object is gone; drop it so the load reads the file.
        engine::Resources::Release(it->second.asset);
        // Erased only after the release, which reads the asset through this iterator.
        cache.erase(it);
    }
    if (!engine::Resources::Exists(path, engine::Template::StaticKind())) return nullptr;
    std::shared_ptr<engine::Template> asset = engine::Resources::Load<engine::Template>(path);
    engine::GameObject* root = asset ? asset->Root() : nullptr;
    auto* renderer = root ? root->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (renderer == nullptr) return nullptr;
    cache[path] = Entry{std::move(asset), renderer};
    return renderer;
}

engine::ui::Image* ImageSetter::SetImage(std::string_view imgName, engine::ui::Image* img) {
    if (img == nullptr) return img;
    std::string path = std::string(str::kImagePrefix) + std::string(imgName);
    if (engine::SpriteRenderer* renderer = Load(path)) {
        img->SetSprite(SpriteScale::Scaled(renderer->GetSprite()));
        return img;
    }
    // The retry's path contains the fallback name, so this recursion goes at most one level deep.
    if (path.find(str::kImageFallbackName) == std::string::npos) return SetImage(str::kImageFallbackName, img);
    auto& cache = Cache();
    auto fallback = cache.find(std::string(str::kImageFallbackCacheKey));
    if (fallback != cache.end() && fallback->second.renderer) {
        img->SetSprite(SpriteScale::Scaled(fallback->second.renderer->GetSprite()));
        return img;
    }
    // Even the fallback is missing: the image keeps what it shows.
    engine::Log::Error(std::string(str::kErrNoFallback) + std::string(imgName));
    return img;
}

engine::ui::Image* ImageSetter::SetImageNativeSize(std::string_view imgName, engine::ui::Image* img) {
    SetImage(imgName, img);
    if (img != nullptr) img->SetNativeSize();
    return img;
}

engine::ui::Image* ImageSetter::SetImage(std::string_view imgName, engine::ui::Image* img, float size_x,
                                         float size_y) {
    SetImage(imgName, img);
    if (img == nullptr) return img;
    // An image whose transform is not a RectTransform gets the sprite but no new size.
    if (auto* rect = dynamic_cast<engine::ui::RectTransform*>(&img->GetTransform())) {
        rect->SetSizeDelta({size_x, size_y});
    }
    return img;
}

engine::ui::Image* ImageSetter::SetImageWithPath(std::string_view path, engine::ui::Image* img) {
    if (img == nullptr) return img;
    // The path from SpriteScale is tried first, then the path as given; if neither exists, a null
    // sprite is set.
    std::string where = SpriteScale::PathFor(path);
    if (!engine::Resources::Exists(where, engine::Sprite::StaticKind())) where = std::string(path);
    std::shared_ptr<engine::Sprite> sprite;
    if (engine::Resources::Exists(where, engine::Sprite::StaticKind())) sprite = engine::Resources::Load<engine::Sprite>(where);
    img->SetSprite(std::move(sprite));
    return img;
}

engine::ui::Image* ImageSetter::SetImageNativeSizeWithPath(std::string_view path, engine::ui::Image* img) {
    SetImageWithPath(path, img);
    if (img != nullptr) img->SetNativeSize();
    return img;
}

}  // namespace core
