#pragma once
// engine/core/Asset.h — the base of loaded content (textures, sprites, clips, meshes, text, ...).
//
// Assets are shared: whoever uses one holds a std::shared_ptr to it; the content module's caches
// hold them too until released. Each kind names itself with StaticKind() (the same text templates
// use), so a template field can ask for an asset of a kind by resource path.

#include <string>

namespace engine {

class Asset {
public:
    virtual ~Asset() = default;
    // The kind's stable name, e.g. "Texture", "TextAsset".
    virtual const char* Kind() const = 0;
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // The resource path it was loaded from; empty for assets made in code.
    const std::string& Path() const { return path_; }
    void SetPath(std::string path) { path_ = std::move(path); }

private:
    std::string name_;
    std::string path_;
};

// In an asset class body: names its kind.
#define ENGINE_ASSET(Type)                                   \
public:                                                      \
    static const char* StaticKind() { return #Type; }        \
    const char* Kind() const override { return StaticKind(); }

}  // namespace engine
