/*
 * Keeps lists of tint targets and writes a palette colour into their materials on request. Targets
 * add themselves when enabled and take themselves out through Leave. The colour setters all end in
 * Tint, which resolves the palette, checks the index and walks one list. Joining does not tint, so
 * a target enabled after a setter call keeps its colours until the next one.
 */
#include "src/gameplay/skins/ModifyColorManager.h"

#include <algorithm>

#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/core/GameObject.h"
#include "src/core/GameLog.h"
#include "src/gameplay/skins/SkinStrings.h"

namespace gameplay::skins {

ENGINE_DEFINE_COMPONENT(ModifyColorManager, engine::Component)
ENGINE_DEFINE_COMPONENT(ModifyColorObj, engine::Component)

ModifyColorManager::ModifyColorManager() {
    m_swordColorObjs.reserve(15);
    m_skateColorObjs.reserve(15);
    m_otherColorObjs.reserve(30);
}

ModifyColorManager* ModifyColorManager::EnsureFromTemplate(engine::Transform* parent) {
    if (auto* found = engine::FindObjectOfType<ModifyColorManager>(true)) return found;
    std::string error;
    auto registry = std::dynamic_pointer_cast<engine::Template>(
        engine::Resources::TryLoad(std::string(str::kColorRegistryTemplate), engine::Template::StaticKind(), error));
    if (!registry) return nullptr;
    engine::GameObject* made = registry->Instantiate(parent, false);
    return made != nullptr ? made->GetComponent<ModifyColorManager>() : nullptr;
}

ModifyColorrrrr* ModifyColorManager::ModifyColor() {
    // The lookup is cached once it succeeds and tried again while it fails, so a palette added to
    // the object later is still found.
    if (!palette_) palette_ = GetComponent<ModifyColorrrrr>();
    return palette_.Get();
}

// Erasing keeps the order of the remaining entries, which matters because Tint hands its colour
// from one target to the next. An object added twice needs two removals.
void ModifyColorManager::RemoveFirst(std::vector<engine::Ref<ModifyColorObj>>& list, ModifyColorObj* obj) {
    auto it = std::find_if(list.begin(), list.end(), [obj](const auto& ref) { return ref.Get() == obj; });
    if (it != list.end()) list.erase(it);
}

void ModifyColorManager::Tint(const std::vector<engine::Ref<ModifyColorObj>>& list, int index) {
    ModifyColorrrrr* palette = ModifyColor();
    if (palette == nullptr) {
        if (!loggedNoPalette_) core::GameLog::Error(str::kLogNoPalette, GetGameObject().Name());
        loggedNoPalette_ = true;
        return;
    }
    if (index < 0) {
        core::GameLog::Error(str::kLogNegativeIndex, index, GetGameObject().Name());
        return;
    }
    const auto& keys = palette->gradient.ColorKeys();
    // With 5 keys, indices 0 to 4 tint, 5 returns silently here, and -1 has already been logged
    // above.
    if (index >= static_cast<int>(keys.size())) return;
    engine::Color color = keys[static_cast<std::size_t>(index)].color;
    for (const auto& target : list) {
        if (!target) continue;
        // Taking the result back into `color` is what carries a replaced alpha on to the next
        // target. The list is the live member, so no target may join or leave it during this loop.
        color = TintEntries(color, target->m_materials, target->m_rendererColorPropertyNames, target->m_alphas,
                            target->m_useAlphas);
    }
}

void ModifyColorManager::SetSwordColor(int index) { Tint(m_swordColorObjs, index); }
void ModifyColorManager::SetSkateColor(int index) { Tint(m_skateColorObjs, index); }
void ModifyColorManager::SetOtherColor(int index) { Tint(m_otherColorObjs, index); }

// Each call starts again from the palette key, so an alpha replaced among the swords does not
// reach the skates or the others.
void ModifyColorManager::SetColor(int index) {
    SetSwordColor(index);
    SetSkateColor(index);
    SetOtherColor(index);
}

void ModifyColorObj::DeclareFields(engine::FieldList<ModifyColorObj>& f) {
    f.Add("m_skinType", &ModifyColorObj::m_skinType);
    f.Add("m_materials", &ModifyColorObj::m_materials);
    f.Add("m_alphas", &ModifyColorObj::m_alphas);
    f.Add("m_useAlphas", &ModifyColorObj::m_useAlphas);
    f.Add("m_rendererColorPropertyNames", &ModifyColorObj::m_rendererColorPropertyNames);
}

void ModifyColorObj::OnEnable() {
    addToModifyColor_ = false;
    ModifyColorManager* registry = ModifyColorManager::Instance();
    if (registry == nullptr) return;
    registry_ = registry;
    switch (m_skinType) {
        case data::SkinType::Sword: registry->AddSwordModifyColorObj(this); break;
        case data::SkinType::Skate: registry->AddSkateModifyColorObj(this); break;
        default: registry->AddModifyColorObj(this); break;
    }
    addToModifyColor_ = true;
}

// The list is chosen again from m_skinType, so the type must stay the same between enabling and
// leaving, or the entry would remain in its old list. A target that never joined has no registry
// and stops at the null test.
void ModifyColorObj::Leave() {
    addToModifyColor_ = false;
    ModifyColorManager* registry = registry_.Get();
    if (registry == nullptr) return;
    switch (m_skinType) {
        case data::SkinType::Sword: registry->RemoveSwordModifyColorObj(this); break;
        case data::SkinType::Skate: registry->RemoveSkateModifyColorObj(this); break;
        default: registry->RemoveModifyColorObj(this); break;
    }
}

void ModifyColorObj::OnDisable() { Leave(); }
// Leaving again after OnDisable is harmless, since the removal then finds no entry.
void ModifyColorObj::OnDestroy() { Leave(); }

}  // namespace gameplay::skins
