/*
 * Loads sprite atlases in background tasks and puts their sprites on images. Init starts one task
 * per atlas: keyed atlases serve GetSprite, while three member atlases serve covers, challenge
 * covers and the resource bar head. Images can be asked for before loading ends: a cover then gets
 * the default sprite, if there is one yet, and a head request is stored and replayed by LoadField.
 */
#include "src/data/SpriteManager.h"

#include <utility>

#include "engine/content/Resources.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/TypeImpl.h"
#include "engine/scene3d/Material.h"
#include "engine/ui/Image.h"
#include "src/core/SpriteScale.h"
#include "src/data/DataStrings.h"

namespace data {

void SpriteManager::DeclareFields(engine::FieldList<SpriteManager>& f) {
    f.Add("m_coverSpriteAtlas", &SpriteManager::m_coverSpriteAtlas);
    f.Add("m_challengeSpriteAtlas", &SpriteManager::m_challengeSpriteAtlas);
    f.Add("m_resourceBarHeadAtlas", &SpriteManager::m_resourceBarHeadAtlas);
    f.Add("m_defaultCoverSprite", &SpriteManager::m_defaultCoverSprite);
    f.Add("grayMaterial", &SpriteManager::grayMaterial);
}

void SpriteManager::Init() {
    BehaviourSingleton::Init();
    for (const auto& [key, path] : str::kSpriteAtlases) {
        StartTask(LoadAtlas(std::string(key), core::SpriteScale::PathFor(path)));
    }
    // A manager made in code has no atlases set on it: it takes the shipped ones of this device's set.
    if (!m_coverSpriteAtlas) StartTask(LoadField(core::SpriteScale::PathFor(str::kCoverAtlasPath), &SpriteManager::m_coverSpriteAtlas));
    if (!m_challengeSpriteAtlas) {
        StartTask(LoadField(core::SpriteScale::PathFor(str::kChallengeAtlasPath), &SpriteManager::m_challengeSpriteAtlas));
    }
    if (!m_resourceBarHeadAtlas) {
        StartTask(LoadField(core::SpriteScale::PathFor(str::kHeadAtlasPath), &SpriteManager::m_resourceBarHeadAtlas));
    }
}

// The path is taken by value because the task outlives the caller's temporary string. The member
// pointer lets one task body fill any of the three atlas fields.
engine::Task SpriteManager::LoadField(std::string path, std::shared_ptr<engine::SpriteAtlas> SpriteManager::*field) {
    const std::shared_ptr<engine::ResourceRequest> request = engine::Resources::LoadAsync<engine::SpriteAtlas>(path);
    while (!request->IsDone()) co_await engine::NextFrame();
    std::shared_ptr<engine::SpriteAtlas> atlas = request->AssetAs<engine::SpriteAtlas>();
    // The field is tested again because it may have been set during the wait; the atlas already
    // there stays.
    if (!atlas || this->*field) co_return;
    // Must run before the move below, which empties the local pointer. A default cover that is
    // already set is kept.
    if (field == &SpriteManager::m_coverSpriteAtlas && !m_defaultCoverSprite &&
        atlas->HasSprite(std::string(str::kDefaultCoverName))) {
        m_defaultCoverSprite = atlas->GetSprite(std::string(str::kDefaultCoverName));
    }
    this->*field = std::move(atlas);
    if (field == &SpriteManager::m_resourceBarHeadAtlas) {
        // Taken out only after the field is filled, so the repeated call finds the atlas and does
        // not queue itself again.
        PendingHead pending = std::exchange(pendingHead_, {});
        if (engine::ui::Image* image = pending.image.Get()) SetResourceBarHeadImage(pending.name, *image);
    }
}

engine::Task SpriteManager::LoadAtlas(std::string key, std::string path) {
    const std::shared_ptr<engine::ResourceRequest> request = engine::Resources::LoadAsync<engine::SpriteAtlas>(path);
    while (!request->IsDone()) co_await engine::NextFrame();
    std::shared_ptr<engine::SpriteAtlas> atlas = request->AssetAs<engine::SpriteAtlas>();
    if (!atlas) co_return;
    // The first atlas stored under a key stays; a later one is dropped with an error line.
    if (!atlases_.emplace(key, std::move(atlas)).second) {
        engine::Log::Error(engine::Format(str::kLogAtlasKeyTwice, key, path));
    }
}

// Null covers an unknown key, an atlas still loading or failed, and a missing name alike.
std::shared_ptr<engine::Sprite> SpriteManager::GetSprite(std::string_view key, std::string_view name) const {
    const auto it = atlases_.find(key);
    if (it == atlases_.end()) return nullptr;
    return it->second->HasSprite(std::string(name)) ? it->second->GetSprite(std::string(name)) : nullptr;
}

// A name that is not a number leaves the image untouched. "20005" is looked up in the challenge
// atlas, "30001" in the cover atlas, by the text itself and not the parsed number. A sprite not
// found gives the default cover.
void SpriteManager::SetCoverImage(std::string_view coverName, engine::ui::Image& image) const {
    int number = 0;
    if (!engine::TryParseInt(coverName, number)) return;
    if (number == 20000) {
        image.SetSprite(m_defaultCoverSprite);
        return;
    }
    const auto& atlas = number >= 20001 && number <= 30000 ? m_challengeSpriteAtlas : m_coverSpriteAtlas;
    std::shared_ptr<engine::Sprite> sprite;
    if (atlas && atlas->HasSprite(std::string(coverName))) sprite = atlas->GetSprite(std::string(coverName));
    image.SetSprite(sprite ? sprite : m_defaultCoverSprite);
}

void SpriteManager::SetResourceBarHeadImage(std::string_view name, engine::ui::Image& image) const {
    if (!m_resourceBarHeadAtlas) {
        // Holds one request only: of two calls made before the atlas arrives, the later one is
        // shown.
        pendingHead_ = {std::string(name), &image};
        return;
    }
    if (m_resourceBarHeadAtlas->HasSprite(std::string(name))) {
        image.SetSprite(m_resourceBarHeadAtlas->GetSprite(std::string(name)));
    } else {
        // An unknown name clears the image rather than leaving the previous head on it.
        image.SetSprite(nullptr);
    }
}

void SpriteManager::SetGray(engine::ui::Image& image) {
    // Loaded on first use: the game's shaders are registered by then.
    if (!grayMaterial) grayMaterial = engine::Resources::Load<engine::Material>(std::string(str::kGrayMaterialPath));
    image.SetMaterial(grayMaterial);
    const engine::Color color = image.GetColor();
    // Colour (0.8, 0.6, 0.4, 0.5) becomes (0, 0.6, 0.4, 1). The old red and alpha are not kept, so
    // a caller that wants them back must save them first.
    image.SetColor(engine::Color(0.0f, color.g, color.b, 1.0f));
}

ENGINE_DEFINE_COMPONENT(SpriteManager, engine::Component)

}  // namespace data
