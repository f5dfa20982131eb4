#pragma once
// src/gameplay/skins/ModifyColorManager.h — the skins' colour registry and its tint targets.
//
// One registry for the run (a component singleton kept across scene loads). Its palette is the
// gradient of the ModifyColorrrrr on its own object: the start-up object carries both, loaded
// before any target is enabled. The registry and its palette are one template
// (Prefabs/App/ModifyColorManager), instantiated by EnsureFromTemplate wherever a run needs the
// registry (the start-up script, a headless autoplay). A registry made on demand by Instance()
// has no palette: it logs once and tints nothing.
//
// A ModifyColorObj lists shared materials with a colour property, an alpha (0 to 255) and an
// alpha flag each, matched by position. It joins the sword, skate or other list by its
// m_skinType while it is enabled (AddToModifyColor true exactly then) and leaves it when disabled
// or destroyed. SetSwordColor / SetSkateColor / SetOtherColor(i) write palette key i to every
// target of that list in registration order; an alpha replaced at a flagged entry carries on
// through the later entries and targets of the same call. Main thread only.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/TypeImpl.h"
#include "engine/scene3d/Material.h"
#include "src/core/BehaviourSingleton.h"
#include "src/data/ShopItemData.h"
#include "src/gameplay/skins/ModifyColorrrrr.h"
#include "src/gameplay/skins/SkinFields.h"

namespace gameplay::skins {

class ModifyColorObj;

class ModifyColorManager : public core::BehaviourSingleton<ModifyColorManager> {
    ENGINE_COMPONENT(ModifyColorManager)
public:
    ModifyColorManager();

    // The registry of the run: the one already loaded, else a copy of the registry's template
    // under `parent` (the scene's root when null). Null when the template cannot load: a run
    // without it (a test world) gets the paletteless registry of Instance() when it asks.
    static ModifyColorManager* EnsureFromTemplate(engine::Transform* parent = nullptr);

    // The palette component on the registry's object; null when it has none.
    ModifyColorrrrr* ModifyColor();

    // Tints every target of the list with palette key `index`; nothing outside the palette.
    void SetSwordColor(int index);
    void SetSkateColor(int index);
    void SetOtherColor(int index);
    // All three lists, swords first.
    void SetColor(int index);

    // Appends (no check for an object already there).
    void AddSwordModifyColorObj(ModifyColorObj* obj) { m_swordColorObjs.emplace_back(obj); }
    void AddSkateModifyColorObj(ModifyColorObj* obj) { m_skateColorObjs.emplace_back(obj); }
    void AddModifyColorObj(ModifyColorObj* obj) { m_otherColorObjs.emplace_back(obj); }
    // Removes the first occurrence; an absent object changes nothing.
    void RemoveSwordModifyColorObj(ModifyColorObj* obj) { RemoveFirst(m_swordColorObjs, obj); }
    void RemoveSkateModifyColorObj(ModifyColorObj* obj) { RemoveFirst(m_skateColorObjs, obj); }
    void RemoveModifyColorObj(ModifyColorObj* obj) { RemoveFirst(m_otherColorObjs, obj); }

    const std::vector<engine::Ref<ModifyColorObj>>& SwordColorObjs() const { return m_swordColorObjs; }
    const std::vector<engine::Ref<ModifyColorObj>>& SkateColorObjs() const { return m_skateColorObjs; }
    const std::vector<engine::Ref<ModifyColorObj>>& OtherColorObjs() const { return m_otherColorObjs; }

private:
    static void RemoveFirst(std::vector<engine::Ref<ModifyColorObj>>& list, ModifyColorObj* obj);
    void Tint(const std::vector<engine::Ref<ModifyColorObj>>& list, int index);

    engine::Ref<ModifyColorrrrr> palette_;
    bool loggedNoPalette_ = false;
    std::vector<engine::Ref<ModifyColorObj>> m_swordColorObjs;
    std::vector<engine::Ref<ModifyColorObj>> m_skateColorObjs;
    std::vector<engine::Ref<ModifyColorObj>> m_otherColorObjs;
};

class ModifyColorObj : public engine::Component {
    ENGINE_COMPONENT(ModifyColorObj)
public:
    data::SkinType m_skinType = data::SkinType::Sword;
    std::vector<std::shared_ptr<engine::Material>> m_materials;
    std::vector<float> m_alphas;  // 0 to 255
    std::vector<bool> m_useAlphas;
    std::vector<std::string> m_rendererColorPropertyNames;

    const std::vector<std::shared_ptr<engine::Material>>& Materials() const { return m_materials; }
    const std::vector<float>& Alphas() const { return m_alphas; }
    const std::vector<bool>& UseAlphas() const { return m_useAlphas; }
    const std::vector<std::string>& RendererColorPropertyNames() const { return m_rendererColorPropertyNames; }
    // True while registered with the registry.
    bool AddToModifyColor() const { return addToModifyColor_; }
    void SetAddToModifyColor(bool value) { addToModifyColor_ = value; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    static void DeclareFields(engine::FieldList<ModifyColorObj>& f);

private:
    void Leave();

    bool addToModifyColor_ = false;
    engine::Ref<ModifyColorManager> registry_;  // the registry joined, so leaving never makes one
};

}  // namespace gameplay::skins
