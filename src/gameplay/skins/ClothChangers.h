#pragma once
// src/gameplay/skins/ClothChangers.h — the three ways an actor wears a cloth.
//
// ClothMaterialChanger (actor 3001) fills every material slot of the body renderer with the
// cloth's built-in material; ClothModelChanger (actor 3020) copies the meshes and materials of a
// cloth model's parts into the actor's body parts, destroys the carrier and combines the body;
// DownloadedClothChanger (every other actor) records the choice, the buff and the effect and
// leaves the look alone. ChangeSkin equips (the cloth is saved on its own actor), ShowSkin
// previews (preview flag set, nothing saved), RresetSkin re-applies the saved cloth after a
// preview captured the renderer. The preview flag and savedChangeId decide the antlers when the
// change ends.

#include <string>

#include "engine/scene3d/Renderer.h"
#include "src/gameplay/skins/SkinUtils.h"

namespace gameplay::skins {

// Shared by the two changers that work on the body renderer.
template <typename T>
class ClothRendererChanger : public SkinChangerBase<T> {
public:
    void ChangeSkin(engine::Renderer* skinnedMeshRenderer, int changeId, bool playEffect);
    void ShowSkin(engine::Renderer* skinnedMeshRenderer, int changeId, bool playSound, bool playEffect);
    void RresetSkin(int playerId, bool playSound);

    engine::Ref<engine::Renderer> m_bodyRenderer;

protected:
    virtual void ApplyClothMaterial(engine::Renderer* renderer, int changeId) = 0;
};

class ClothMaterialChanger final : public ClothRendererChanger<ClothMaterialChanger> {
private:
    friend class core::Singleton<ClothMaterialChanger>;
    ClothMaterialChanger() = default;
    void ApplyClothMaterial(engine::Renderer* renderer, int changeId) override;
};

class DownloadedClothChanger final : public ClothRendererChanger<DownloadedClothChanger> {
private:
    friend class core::Singleton<DownloadedClothChanger>;
    DownloadedClothChanger() = default;
    // The look of these actors does not change with their cloth.
    void ApplyClothMaterial(engine::Renderer*, int) override {}
};

class ClothModelChanger final : public SkinChangerBase<ClothModelChanger>, public ISkinChanger {
public:
    engine::GameObject* ChangeSkin(int changeId, const std::string& folderName, const std::string& model,
                                   engine::Transform* parent, const ChangeAction& changeAction, bool playEffect) override;
    engine::GameObject* ShowSkin(int changeId, const std::string& folderName, const std::string& model,
                                 engine::Transform* parent, bool playSound, bool playEffect) override;
    engine::GameObject* RresetSkin(int changeId, const std::string& folderName, const std::string& model,
                                   engine::Transform* parent) override;
    engine::GameObject* ChangeSkinInCache(int savedChangeId, const std::string& folderName, const std::string& model,
                                          engine::Transform* parent, const ChangeAction& changeAction,
                                          bool playEffect) override;
    void ResetSkin(int playerId, bool playSound);
    // Copies part i's mesh and material into body part i (as many as both have), destroys the
    // carrier and combines the body; logs and changes nothing without a model.
    static void ApplyClothModel(engine::GameObject* go);

private:
    friend class core::Singleton<ClothModelChanger>;
    ClothModelChanger() = default;
};

// The cloth's buff on the current player, when the record exists.
void ApplyClothBuff(SkinUtils& utils, int clothId);
// The cloth-change effect of the current player, with or without its sound.
void PlayClothEffect(bool playSound);

}  // namespace gameplay::skins
