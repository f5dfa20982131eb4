/*
 * Changes the look of worn items: sword textures and tints, the skate's material and trail, and
 * the meshes of the player's cloth pieces. Swords and cloth reach the level state, the player and
 * the combiner through PlayerManager. Sword and cloth changes take effect within the call, while a
 * skate colour arrives later through an asynchronous load.
 */
#include "src/gameplay/skins/SkinItems.h"

#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "src/assets/CharacterAssetLoader.h"
#include "src/gameplay/IPlayer.h"
#include "src/gameplay/rings/CharacterCombine.h"
#include "src/gameplay/skins/PlayerManager.h"

namespace gameplay::skins {

ENGINE_DEFINE_COMPONENT(ISword, engine::Component)
ENGINE_DEFINE_COMPONENT(ISkate, engine::Component)
ENGINE_DEFINE_COMPONENT(SwordSkinChanger, engine::Component)
ENGINE_DEFINE_COMPONENT(ClothModelChanger, engine::Component)

// ---- ISword -----------------------------------------------------------------------------------

void ISword::Tint(int index) {
    for (auto& obj : colorObjs) {
        if (obj) obj->SetColor(index);
    }
}

void ISword::PutTexture(const std::shared_ptr<engine::Texture>& texture) {
    for (auto& r : renderers) {
        if (!r) continue;
        if (auto material = r->GetMaterial()) material->SetMainTexture(texture);
    }
}

// The order of the tests matters: a sword without colour textures is tinted even outside a level,
// while one with textures falls back to its default look there.
void ISword::ChangeColorSprite(int index) {
    if (colorTextures.empty()) {
        Tint(index);
        return;
    }
    PlayerManager* manager = PlayerManager::Instance();
    if (manager == nullptr || !manager->isPlayGame) {
        ChangeDefaultSprite();
        return;
    }
    Tint(index);
    // With three textures, index 3 still tints the colour objects but leaves the texture as it
    // was.
    if (index >= 0 && index < static_cast<int>(colorTextures.size())) PutTexture(colorTextures[static_cast<std::size_t>(index)]);
}

void ISword::ChangeDefaultSprite() {
    PutTexture(defaultTexture);
    Tint(0);
}

// ---- ISkate -----------------------------------------------------------------------------------

void ISkate::ChangeColor(int index) {
    // The index is appended directly: modelName "board" with index 1 requests "board1".
    const std::string path = modelName + std::to_string(index);
    auto request = engine::Resources::LoadAsync<engine::Material>(path);
    if (!request) return;
    // The load may finish after the skate or its renderer has gone, so the callback holds a Ref
    // and tests both again.
    engine::Ref<ISkate> self = this;
    request->OnCompleted([self](engine::AsyncOperation& op) {
        auto* loaded = dynamic_cast<engine::ResourceRequest*>(&op);
        if (!self || !self->renderer || loaded == nullptr) return;
        if (auto material = std::dynamic_pointer_cast<engine::Material>(loaded->Asset())) {
            self->renderer->SetSharedMaterial(material);
        }
    });
}

void ISkate::ChangeDefaultColor() {
    if (renderer) ChangeColor(defaultColorIndex);
}

void ISkate::SetTrailActive(bool active) {
    if (trail) trail->SetActive(active);
}

// ---- ClothModelChanger ------------------------------------------------------------------------

void ClothModelChanger::ApplyClothModel(engine::GameObject* model) {
    // Takes over the instance: past this check it is destroyed even when there is no player to
    // dress.
    if (model == nullptr) return;
    PlayerManager* manager = PlayerManager::Instance();
    IPlayer* player = manager != nullptr ? manager->player.Get() : nullptr;
    if (player != nullptr) {
        const auto& children = model->GetTransform().Children();
        // Pairs children and pieces by position and stops at the shorter list: two children
        // against three pieces leave the third unchanged. A pair lacking either renderer is
        // skipped without shifting the later ones.
        for (std::size_t i = 0; i < children.size() && i < player->ClothBodyObjs.size(); ++i) {
            auto* source = children[i]->GetGameObject().GetComponent<engine::SkinnedMeshRenderer>();
            engine::SkinnedMeshRenderer* target = player->ClothBodyObjs[i].Get();
            if (source == nullptr || target == nullptr) continue;
            target->SetSharedMesh(source->GetSharedMesh());
            target->SetSharedMaterial(source->GetSharedMaterial());
        }
    }
    engine::Destroy(model);
    // Has to follow the copying loop, since combining earlier would use the previous meshes.
    if (manager != nullptr && manager->CharacterCombine) manager->CharacterCombine->Combine();
}

void ClothModelChanger::ChangeCloth(const std::string& clothModel) {
    auto templ = assets::CharacterAssetLoader::Instance().Load(clothModel);
    if (!templ) return;
    ApplyClothModel(templ->Instantiate(nullptr, false));
}

}  // namespace gameplay::skins
