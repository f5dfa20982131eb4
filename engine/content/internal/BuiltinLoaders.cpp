/*
 * Teaches Resources how to turn file bytes into text, data, texture, sprite, atlas and template
 * assets. RegisterBuiltinLoaders ties each kind to its extensions and a loader. Sprites and
 * atlases do not decode images themselves: they ask Resources for the texture by path, then lay
 * rect, border, pivot and ppu from JSON over defaults through the shared ReadSpriteSettings. A
 * missing texture fails the load, while bad settings cost only the sidecar or the one atlas entry
 * they belong to.
 */
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/Resources.h"
#include "engine/content/SpriteAtlas.h"
#include "engine/content/Template.h"
#include "engine/content/TextAsset.h"
#include "engine/content/Texture.h"
#include "engine/content/internal/Loaders.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace engine::content_detail {
namespace {

// The view borrows the bytes, so it must not outlive them; loaders that keep the text copy it.
std::string_view AsText(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// "Sprites/Logo.png" -> "Sprites/Logo".
std::string WithoutExtension(const std::string& file, std::string_view extension) {
    return file.ends_with(extension) ? file.substr(0, file.size() - extension.size()) : file;
}
// A dot before the last slash belongs to a folder: "Sprites/v1.2/Logo" stays whole, while
// "Sprites/Logo.png" becomes "Sprites/Logo".
std::string WithoutLastExtension(const std::string& file) {
    const auto dot = file.rfind('.');
    const auto slash = file.rfind('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return file;
    return file.substr(0, dot);
}

// Numbers are written to `out` as they are read, so after a failure it may be partly filled and
// must not be used.
bool ReadNumbers(const nlohmann::json& j, float* out, std::size_t n, const char* key, std::string& error) {
    if (!j.is_array() || j.size() != n) {
        error = std::string(key) + " needs " + std::to_string(n) + " numbers";
        return false;
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (!j[i].is_number()) {
            error = std::string(key) + " needs " + std::to_string(n) + " numbers";
            return false;
        }
        out[i] = j[i].get<float>();
    }
    return true;
}

// rect has no useful default here: LoadSprite sets it to the whole texture, and LoadAtlas insists
// on the key.
struct SpriteSettings {
    Rect rect;
    Vector2 pivot{0.5f, 0.5f};
    float ppu = 100.0f;
    Vector4 border{0.0f};
};

// Reads rect/border/pivot/ppu over the defaults in `s`; false with `error` on the first bad key.
bool ReadSpriteSettings(const nlohmann::json& j, const Texture& texture, SpriteSettings& s, std::string& error) {
    if (!j.is_object()) {
        error = "expected an object";
        return false;
    }
    float v[4];
    if (auto it = j.find("rect"); it != j.end()) {
        if (!ReadNumbers(*it, v, 4, "rect", error)) return false;
        const Rect r(v[0], v[1], v[2], v[3]);
        // Touching the far edge is allowed: in a texture 128 wide, x 100 with width 28 ends at 128
        // and passes, width 29 is refused. Sprites therefore never start out with a rect beyond
        // their texture.
        if (r.x < 0 || r.y < 0 || r.width <= 0 || r.height <= 0 || r.XMax() > static_cast<float>(texture.Width()) ||
            r.YMax() > static_cast<float>(texture.Height())) {
            error = "rect lies outside the " + std::to_string(texture.Width()) + "x" + std::to_string(texture.Height()) +
                    " texture";
            return false;
        }
        s.rect = r;
    }
    if (auto it = j.find("border"); it != j.end()) {
        if (!ReadNumbers(*it, v, 4, "border", error)) return false;
        s.border = Vector4(v[0], v[1], v[2], v[3]);
    }
    if (auto it = j.find("pivot"); it != j.end()) {
        if (!ReadNumbers(*it, v, 2, "pivot", error)) return false;
        s.pivot = Vector2(v[0], v[1]);
    }
    // Zero is refused here with an error, because Sprite::Create would quietly turn it into 100.
    if (auto it = j.find("ppu"); it != j.end()) {
        if (!it->is_number() || it->get<float>() <= 0.0f) {
            error = "ppu needs a positive number";
            return false;
        }
        s.ppu = it->get<float>();
    }
    return true;
}

std::shared_ptr<Texture> LoadTextureFor(const std::string& texturePath, const std::string& file) {
    std::string error;
    // The cast also yields null when the load itself fails, so one test covers both cases. The log
    // line adds which file wanted the texture.
    auto texture = std::dynamic_pointer_cast<Texture>(Resources::TryLoad(texturePath, Texture::StaticKind(), error));
    if (!texture) Log::Error("[content] cannot load the texture of " + file + ": " + texturePath + " (" + error + ")");
    return texture;
}

// The path without its extension names both the texture and the sidecar: "Sprites/Logo.png" leads
// to "Sprites/Logo" and "Sprites/Logo.sprite.json".
std::shared_ptr<Asset> LoadSprite(const std::string& file) {
    const std::string path = WithoutLastExtension(file);
    auto texture = LoadTextureFor(path, file);
    if (!texture) return nullptr;
    SpriteSettings s;
    s.rect = Rect(0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
    const std::string sidecar = path + ".sprite.json";
    std::vector<std::uint8_t> bytes;
    // A sidecar that cannot be read counts as absent, without a log line, and the defaults stand.
    if (Resources::ReadFile(sidecar, bytes)) {
        std::string error;
        // Settings are read into a copy because ReadSpriteSettings stops at the first bad key with
        // earlier ones already stored. With a good rect and a bad pivot, the rect is dropped too
        // and the sprite covers the whole texture.
        SpriteSettings read = s;
        if (const auto j = ParseJson(AsText(bytes), &error)) {
            try {
                if (ReadSpriteSettings(*j, *texture, read, error)) s = read;
            } catch (const nlohmann::json::exception& e) {
                error = e.what();
            }
        }
        // The image is still usable: a sprite of the whole texture beats no sprite.
        if (!error.empty()) {
            Log::Error("[content] bad sprite settings: " + sidecar + " (" + error + "; the whole texture is used)");
        }
    }
    return Sprite::Create(texture, s.rect, s.pivot, s.ppu, s.border);
}

std::shared_ptr<Asset> LoadAtlas(const std::string& file, std::span<const std::uint8_t> bytes) {
    std::string error;
    std::optional<nlohmann::json> parsed = ParseJson(AsText(bytes), &error);
    if (!parsed) {
        Log::Error("[content] cannot parse sprite atlas: " + file + " (" + error + ")");
        return nullptr;
    }
    nlohmann::json& j = *parsed;
    if (!j.is_object() || !j.contains("sprites") || !j["sprites"].is_array()) {
        Log::Error("[content] cannot parse sprite atlas: " + file + " (expected {\"sprites\": [...]})");
        return nullptr;
    }
    // Without a "texture" key the image is expected beside the atlas under the same name:
    // "Sprites/UI/Common.atlas.json" looks for "Sprites/UI/Common".
    std::string texturePath = WithoutExtension(file, ".atlas.json");
    if (auto it = j.find("texture"); it != j.end()) {
        if (!it->is_string()) {
            Log::Error("[content] cannot parse sprite atlas: " + file + " (texture is a resource path)");
            return nullptr;
        }
        texturePath = it->get<std::string>();
    }
    auto texture = LoadTextureFor(texturePath, file);
    if (!texture) return nullptr;
    auto atlas = std::make_shared<SpriteAtlas>(texture);
    const auto& list = j["sprites"];
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto& item = list[i];
        std::string error;
        SpriteSettings s;
        // The name is checked first, which makes the unguarded string read further down sound. The
        // last branch ignores the returned flag because a failure also fills `error`.
        if (!item.is_object() || !item.contains("name") || !item["name"].is_string()) {
            error = "needs a name";
        } else if (!item.contains("rect")) {
            error = "needs a rect";
        } else {
            ReadSpriteSettings(item, *texture, s, error);
        }
        if (!error.empty()) {
            Log::Error("[content] bad atlas sprite: " + file + " sprites[" + std::to_string(i) + "] (" + error + ")");
            continue;
        }
        auto sprite = Sprite::Create(texture, s.rect, s.pivot, s.ppu, s.border);
        sprite->SetName(item["name"].get<std::string>());
        // When two entries share a name, the later one wins but keeps the earlier one's place in
        // the list.
        atlas->AddSprite(std::move(sprite));
    }
    return atlas;
}

}  // namespace

// The .json extension is claimed by three kinds, text, data and template, so the kind asked for,
// not the extension alone, has to select the loader.
void RegisterBuiltinLoaders() {
    Resources::RegisterLoader(TextAsset::StaticKind(), {".txt", ".csv", ".json", ".bytes"},
                              [](const std::string&, std::span<const std::uint8_t> bytes) {
                                  return std::make_shared<TextAsset>(std::string(AsText(bytes)));
                              });
    Resources::RegisterLoader(DataAsset::StaticKind(), {".json"},
                              [](const std::string& file, std::span<const std::uint8_t> bytes) {
                                  return std::shared_ptr<Asset>(DataAsset::Parse(AsText(bytes), file));
                              });
    Resources::RegisterLoader(Texture::StaticKind(), {".png", ".jpg", ".jpeg"},
                              [](const std::string& file, std::span<const std::uint8_t> bytes) {
                                  return std::shared_ptr<Asset>(Texture::LoadFromMemory(bytes.data(), bytes.size(), file));
                              });
    // The image bytes go unused, since LoadSprite gets its pixels through the Texture kind.
    Resources::RegisterLoader(Sprite::StaticKind(), {".png", ".jpg", ".jpeg"},
                              [](const std::string& file, std::span<const std::uint8_t>) { return LoadSprite(file); });
    Resources::RegisterLoader(SpriteAtlas::StaticKind(), {".atlas.json"}, LoadAtlas);
    // "Sprites/UI/Common#Star": one sprite of an atlas, so templates can name it by path.
    Resources::RegisterPartLoader(Sprite::StaticKind(), SpriteAtlas::StaticKind(),
                                  [](const Asset& container, const std::string& name, std::string& error) {
                                      const auto* atlas = dynamic_cast<const SpriteAtlas*>(&container);
                                      std::shared_ptr<Sprite> sprite;
                                      // HasSprite is asked first because GetSprite logs a miss;
                                      // here a miss is reported through `error` instead.
                                      if (atlas && atlas->HasSprite(name)) sprite = atlas->GetSprite(name);
                                      if (!sprite) error = "no sprite named '" + name + "' in " + container.Path();
                                      return std::shared_ptr<Asset>(sprite);
                                  });
    // A template owns live objects in the Engine's hidden scene, unlike the other assets
    // registered here, hence the flag at the end.
    Resources::RegisterLoader(
        Template::StaticKind(), {".json"},
        [](const std::string& file, std::span<const std::uint8_t> bytes) {
            return std::shared_ptr<Asset>(Template::FromJson(AsText(bytes), file));
        },
        /*holdsSceneObjects=*/true);
}

}  // namespace engine::content_detail
