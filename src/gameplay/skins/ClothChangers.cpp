/*
 * Dresses the current character, either by filling the slots of a body renderer with one material
 * or by moving meshes and materials from a loaded model into the character's body parts. Equipping
 * and previewing share the same apply step; a preview leaves the buff alone and records its id in
 * savedChangeId and its state in m_isPreview. Buffs and effects pass through two free functions
 * used by both families. Order matters in the model family: ChangeSkinInCache equips the id that
 * an earlier ShowSkin stored.
 */
#include "src/gameplay/skins/ClothChangers.h"

#include <memory>
#include <vector>

#include "engine/content/Resources.h"
#include "src/core/GameConst.h"
#include "src/core/GameLog.h"
#include "src/data/ActorTable.h"
#include "src/data/ClothTable.h"
#include "src/data/SkinHelper.h"
#include "src/gameplay/PlayerHuman.h"
#include "src/gameplay/rings/CharacterCombine.h"
#include "src/gameplay/skins/PlayerManager.h"
#include "src/gameplay/skins/SkinStrings.h"

namespace gameplay::skins {

void ApplyClothBuff(SkinUtils& utils, int clothId) {
    if (const auto cloth = data::ClothTable::Instance().GetItem(clothId)) {
        utils.ChangeBuff(data::SkinType::Cloth, cloth->AddType, BuffAmount(*cloth), cloth.get());
    }
}

void PlayClothEffect(bool playSound) {
    // The player is captured now and tested when the callback runs, so the effect plays on the
    // character shown at the time of the call, and is dropped if that character has gone.
    data::SkinHelper::PlayChangeSkinEffect(
        [player = engine::Ref<IPlayer>(CurrentPlayer())] {
            if (player) player->PlayChangeClothEffect();
        },
        playSound);
}

template <typename T>
void ClothRendererChanger<T>::ChangeSkin(engine::Renderer* skinnedMeshRenderer, int changeId, bool playEffect) {
    // Lives to the end of the function, so the material, the stored id, the buff and the effect
    // all fall inside the scope.
    const SkinUtilScope bracket(*this);
    ApplyClothMaterial(skinnedMeshRenderer, changeId);
    data::ActorTable::Instance().SetClothId(changeId);
    ApplyClothBuff(this->Utils(), changeId);
    if (playEffect) PlayClothEffect(true);
}

template <typename T>
void ClothRendererChanger<T>::ShowSkin(engine::Renderer* skinnedMeshRenderer, int changeId, bool playSound,
                                       bool playEffect) {
    // RresetSkin returns at once while this is empty, so a preview has to run before a reset can
    // do anything.
    m_bodyRenderer = skinnedMeshRenderer;
    this->m_isPreview = true;
    this->savedChangeId = changeId;
    ApplyClothMaterial(skinnedMeshRenderer, changeId);
    if (playEffect) PlayClothEffect(playSound);
}

template <typename T>
void ClothRendererChanger<T>::RresetSkin(int playerId, bool playSound) {
    if (!m_bodyRenderer) return;
    const auto actor = data::ActorTable::Instance().GetItem(playerId);
    if (!actor) return;
    const int clothId = actor->ClothId();
    {
        // The inner block ends the scope before m_isPreview and savedChangeId are rewritten below,
        // so closing it still finds the values the preview left.
        const SkinUtilScope bracket(*this);
        ApplyClothBuff(this->Utils(), clothId);
    }
    // The captured renderer only served as the gate above; the material goes to the body renderer
    // of the human shown now, or to null when there is none.
    auto* human = CurrentHuman();
    m_bodyRenderer = human != nullptr ? human->BodyRenderer.Get() : nullptr;
    this->m_isPreview = true;
    this->savedChangeId = clothId;
    ApplyClothMaterial(m_bodyRenderer.Get(), clothId);
    PlayClothEffect(playSound);
}

// The template's members are defined in this source file, so another changer type built on it
// needs its own line here to link.
template class ClothRendererChanger<ClothMaterialChanger>;
template class ClothRendererChanger<DownloadedClothChanger>;

void ClothMaterialChanger::ApplyClothMaterial(engine::Renderer* renderer, int changeId) {
    const auto cloth = data::ClothTable::Instance().GetItem(changeId);
    if (!cloth) {
        core::GameLog::Error(str::kLogNoClothRecord, changeId);
        return;
    }
    if (renderer == nullptr) return;
    std::shared_ptr<engine::Material> material;
    if (IsPlainModelName(cloth->Model, std::to_string(changeId))) {
        material = engine::Resources::Load<engine::Material>(std::string(str::kClothMaterialPrefix) + cloth->Model);
    }
    // One entry for each slot the renderer has, all sharing the same material: a renderer with
    // three slots gets a list of three equal pointers.
    std::vector<std::shared_ptr<engine::Material>> slots(renderer->GetSharedMaterials().size(), material);
    renderer->SetSharedMaterials(std::move(slots));
}

void ClothModelChanger::ApplyClothModel(engine::GameObject* go) {
    if (go == nullptr) {
        core::GameLog::Error(str::kLogNoClothModel);
        return;
    }
    IPlayer* player = CurrentPlayer();
    if (player != nullptr) {
        engine::Transform& carrier = go->GetTransform();
        // The smaller count bounds the loop: with four children and three body parts, children 0
        // to 2 are used and child 3 is ignored.
        const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(carrier.ChildCount()), player->ClothBodyObjs.size());
        for (std::size_t i = 0; i < n; ++i) {
            auto* source = carrier.GetChild(static_cast<int>(i))->GetGameObject().GetComponent<engine::SkinnedMeshRenderer>();
            engine::SkinnedMeshRenderer* target = player->ClothBodyObjs[i].Get();
            // A gap skips just this index, so later children still meet their own body parts and
            // this part keeps its present mesh.
            if (source == nullptr || target == nullptr) continue;
            target->SetSharedMesh(source->GetSharedMesh());
            target->SetSharedMaterial(source->GetSharedMaterial());
        }
    }
    engine::Destroy(go);
    PlayerManager* manager = PlayerManager::Instance();
    // Combining comes after the copy loop, so it works on the new meshes.
    if (manager != nullptr && manager->CharacterCombine) manager->CharacterCombine->Combine();
}

engine::GameObject* ClothModelChanger::ChangeSkin(int changeId, const std::string& folderName, const std::string& model,
                                                  engine::Transform* parent, const ChangeAction& changeAction,
                                                  bool playEffect) {
    ApplyClothBuff(Utils(), changeId);
    if (playEffect) PlayClothEffect(true);
    engine::GameObject* go = Utils().LoadSkinModel(changeId, folderName, model, parent);
    // This method does not store the id itself. The callback receives it once the model is loaded
    // and before its meshes are copied; an empty callback is allowed.
    if (changeAction) changeAction(changeId);
    ApplyClothModel(go);
    return go;
}

engine::GameObject* ClothModelChanger::ShowSkin(int changeId, const std::string& folderName, const std::string& model,
                                                engine::Transform* parent, bool playSound, bool playEffect) {
    // ChangeSkinInCache reads this id later to equip what was previewed.
    savedChangeId = changeId;
    m_isPreview = true;
    if (playEffect) PlayClothEffect(playSound);
    engine::GameObject* go = Utils().LoadSkinModel(changeId, folderName, model, parent);
    ApplyClothModel(go);
    return go;
}

engine::GameObject* ClothModelChanger::RresetSkin(int changeId, const std::string& folderName, const std::string& model,
                                                  engine::Transform* parent) {
    engine::GameObject* go = Utils().LoadSkinModel(changeId, folderName, model, parent);
    ApplyClothModel(go);
    // Opened only after the model is applied, so the scope covers the buff alone. The buff follows
    // the cloth id held by the actor table, not changeId.
    const SkinUtilScope bracket(*this);
    ApplyClothBuff(Utils(), data::ActorTable::Instance().CurrentClothId());
    return go;
}

engine::GameObject* ClothModelChanger::ChangeSkinInCache(int, const std::string& folderName, const std::string& model,
                                                         engine::Transform* parent, const ChangeAction& changeAction,
                                                         bool playEffect) {
    // The id comes from the member, and the first argument is ignored. Reading it once keeps the
    // load, the callback and the buff on the same id.
    const int id = savedChangeId;
    engine::GameObject* go = Utils().LoadSkinModel(id, folderName, model, parent);
    if (changeAction) changeAction(id);
    ApplyClothBuff(Utils(), id);
    if (playEffect) PlayClothEffect(true);
    ApplyClothModel(go);
    return go;
}

// Loads the cloth recorded for playerId but hangs it under the human shown now. The buff and the
// preview state stay as they are.
void ClothModelChanger::ResetSkin(int playerId, bool) {
    const auto actor = data::ActorTable::Instance().GetItem(playerId);
    auto* human = CurrentHuman();
    if (!actor || human == nullptr) return;
    const auto cloth = data::ClothTable::Instance().GetItem(actor->ClothId());
    engine::GameObject* go = Utils().LoadSkinModel(actor->ClothId(), core::GameConst::ClothFolderName(),
                                                   cloth ? cloth->Model : std::string(), human->ClothParent.Get());
    ApplyClothModel(go);
}

}  // namespace gameplay::skins
