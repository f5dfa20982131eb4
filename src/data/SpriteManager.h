#pragma once
// src/data/SpriteManager.h — icons and song covers from sprite atlases, by key.
//
// The manager loads five atlases when it is made (over the next frames) and keeps them by key;
// until an atlas has arrived, GetSprite of its key answers nothing. Covers are chosen by their
// number: 20001 to 30000 come from the challenge atlas, 20000 is the default cover, any other
// number from the cover atlas. The atlases are this device's set (SpriteScale.h); the cover,
// challenge and head atlases and the default cover, when not set on the component, are the
// shipped ones. Lives for the whole run. Main thread only.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/SpriteAtlas.h"
#include "engine/content/Texture.h"
#include "engine/core/Asset.h"
#include "engine/core/Task.h"
#include "src/core/BehaviourSingleton.h"

namespace engine {
class Material;
namespace ui {
class Image;
}
}  // namespace engine

namespace data {

// A named list of sprites.
class SpriteGroup : public engine::Asset {
    ENGINE_ASSET(SpriteGroup)
public:
    explicit SpriteGroup(std::string name) : GroupName(std::move(name)) {}
    std::string GroupName;
    std::vector<std::shared_ptr<engine::Sprite>> Sprites;
};

class SpriteManager : public core::BehaviourSingleton<SpriteManager> {
    ENGINE_COMPONENT(SpriteManager)
public:
    std::shared_ptr<engine::SpriteAtlas> m_coverSpriteAtlas;
    std::shared_ptr<engine::SpriteAtlas> m_challengeSpriteAtlas;
    std::shared_ptr<engine::SpriteAtlas> m_resourceBarHeadAtlas;
    std::shared_ptr<engine::Sprite> m_defaultCoverSprite;
    std::shared_ptr<engine::Material> grayMaterial;

    static void DeclareFields(engine::FieldList<SpriteManager>& f);

    // The sprite of that name in the atlas of the key; null while no atlas has the key.
    std::shared_ptr<engine::Sprite> GetSprite(std::string_view key, std::string_view name) const;
    // Shows a song's cover; a cover name that is not a number leaves the image as it was.
    void SetCoverImage(std::string_view coverName, engine::ui::Image& image) const;
    // Shows the head of that name; asked before the head atlas has arrived, the image keeps its
    // sprite and takes the head when the atlas comes (the last such request wins).
    void SetResourceBarHeadImage(std::string_view name, engine::ui::Image& image) const;
    // The gray material (the shipped one on the interface grey shader unless set), and the red
    // part of the colour taken out.
    void SetGray(engine::ui::Image& image);

    // Starts loading the atlases, once for the run.
    void Init() override;

    // Whether an atlas has arrived under the key.
    bool HasAtlas(std::string_view key) const { return atlases_.contains(std::string(key)); }

private:
    engine::Task LoadAtlas(std::string key, std::string path);
    // Loads the atlas into a field still empty when it arrives (the cover atlas also gives the
    // default cover when none is set).
    engine::Task LoadField(std::string path, std::shared_ptr<engine::SpriteAtlas> SpriteManager::*field);

    // Transparent: a look-up by view (every combo digit of a level) builds no key.
    std::map<std::string, std::shared_ptr<engine::SpriteAtlas>, std::less<>> atlases_;
    std::vector<std::shared_ptr<SpriteGroup>> spriteGroups_;
    struct PendingHead {
        std::string name;
        engine::Ref<engine::ui::Image> image;
    };
    mutable PendingHead pendingHead_;
};

}  // namespace data
