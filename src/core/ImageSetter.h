#pragma once
// src/core/ImageSetter.h — puts a sprite on an interface image, by short name or by resource path.
//
// Named sprites ship as templates, one per sprite, each carrying a sprite renderer under the
// named-sprite folder; the image takes that renderer's sprite. Each template is loaded once per
// run and cached (a template whose object was destroyed is loaded again). Templates name 1x
// sprites ("Sprites/UI/Common#star_on"); weak devices get the 0.5x sprite (SpriteScale.h). An unknown name shows
// the fallback sprite; when even that is missing the image keeps its sprite and the miss is
// logged. Main thread.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/content/Template.h"
#include "engine/core/Object.h"
#include "engine/scene3d/Renderer.h"
#include "engine/ui/Image.h"

namespace core {

class ImageSetter {
public:
    // Sets the sprite named `imgName` (or the fallback); returns `img`.
    static engine::ui::Image* SetImage(std::string_view imgName, engine::ui::Image* img);
    // SetImage, then the image takes its sprite's native size.
    static engine::ui::Image* SetImageNativeSize(std::string_view imgName, engine::ui::Image* img);
    // SetImage, then the image's rectangle size becomes (size_x, size_y).
    static engine::ui::Image* SetImage(std::string_view imgName, engine::ui::Image* img, float size_x, float size_y);
    // The sprite at the resource `path`, without cache or fallback: none for an unknown path.
    static engine::ui::Image* SetImageWithPath(std::string_view path, engine::ui::Image* img);
    // SetImageWithPath, then native size.
    static engine::ui::Image* SetImageNativeSizeWithPath(std::string_view path, engine::ui::Image* img);

private:
    struct Entry {
        std::shared_ptr<engine::Template> asset;
        engine::Ref<engine::SpriteRenderer> renderer;
    };
    // The cached renderer of the template at `path`, loading it when missing or gone; null when
    // there is none.
    static engine::SpriteRenderer* Load(const std::string& path);
    // Never destroyed: templates must not be let go after the engine's registry at exit.
    static std::unordered_map<std::string, Entry>& Cache();
};

}  // namespace core
