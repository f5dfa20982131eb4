#pragma once
// src/gameplay/skins/ISkate.h — the board the character rides, and its eleven variants.
//
// A board knows its skate record (GetSkateId) and default colour index, puts a colour on its
// renderer when asked (a colour material "<Model><separator><index>" from the asset store, or an
// element of its authored m_matArr), tints the registered skate targets with the same index once
// its own ModifyColorObj has registered (a task on the interface root), shows or hides its trail,
// and shows a shop-only effect. Loads are never cancelled: each applies its material when it
// completes, and a board gone by then is left alone. A board whose skate id names no record does
// nothing on a colour change. Main thread only.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/core/TypeImpl.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/Renderer.h"

namespace gameplay::skins {

class ModifyColorObj;

class ISkate : public engine::Component {
    ENGINE_COMPONENT(ISkate)
public:
    engine::Ref<engine::GameObject> m_shopEffect;
    engine::Ref<engine::GameObject> m_trailGo;
    engine::Ref<engine::Renderer> m_renderer;
    engine::TaskHandle m_tintTask;

    virtual int GetDefaultSpriteIdx() const { return 0; }
    virtual int GetSkateId() const { return 0; }
    // Shows the default colour.
    virtual void ChangeDefaultColor();
    // Shows colour `idx`.
    virtual void ChangeColor(int idx);

    int DefaultSpriteIdx() const { return GetDefaultSpriteIdx(); }
    void SetTrailActive(bool active);

    void Awake() override { OnCreated(); }
    void OnEnable() override { OnEnabled(); }
    void Start() override { OnFirstRun(); }
    static void DeclareFields(engine::FieldList<ISkate>& f);

protected:
    virtual void OnCreated() {}
    virtual void OnFirstRun();
    virtual void OnEnabled() { RefreshShopEffect(); }
    void RefreshShopEffect();
    void TintSkate(int idx);
    // Loads colour `idx` of the record and hands the material (or null) to `apply` if the board
    // still exists; false when the record or its model is unusable (nothing started).
    bool LoadColorMaterial(int idx, std::function<void(ISkate&, std::shared_ptr<engine::Material>)> apply);
    // The authored material of `idx` on the renderer and the tint, when idx is within m_matArr.
    bool ApplyArrayColor(const std::vector<std::shared_ptr<engine::Material>>& matArr, int idx, bool tint);

private:
    engine::Task TintSkateTask(int idx, engine::Ref<ModifyColorObj> obj);
    engine::Task ShowAgainTask();
};

// Boards whose colours are authored materials, element i for colour index i.
class SkateArrayBase : public ISkate {
    ENGINE_COMPONENT(SkateArrayBase)
public:
    std::vector<std::shared_ptr<engine::Material>> m_matArr;
    void ChangeColor(int idx) override { ApplyArrayColor(m_matArr, idx, true); }
    void ChangeDefaultColor() override { ApplyArrayColor(m_matArr, GetDefaultSpriteIdx(), true); }
    static void DeclareFields(engine::FieldList<SkateArrayBase>& f) { f.Add("m_matArr", &SkateArrayBase::m_matArr); }
};

// The default board: its array without a tint, and element 1 by default whatever its index.
class SkateNormal : public SkateArrayBase {
    ENGINE_COMPONENT(SkateNormal)
public:
    int GetSkateId() const override { return 5101; }
    int GetDefaultSpriteIdx() const override { return 1; }
    void ChangeColor(int idx) override { ApplyArrayColor(m_matArr, idx, false); }
    void ChangeDefaultColor() override;
};

class SkateRocket : public ISkate {
    ENGINE_COMPONENT(SkateRocket)
public:
    engine::Ref<engine::Renderer> m_render2;
    int GetSkateId() const override { return 5107; }
    int GetDefaultSpriteIdx() const override { return 3; }
    // Tints at once; the loaded material goes into slot 1 of the renderer and slot 0 of m_render2.
    void ChangeColor(int idx) override;
    void ChangeDefaultColor() override { ChangeColor(GetDefaultSpriteIdx()); }
    static void DeclareFields(engine::FieldList<SkateRocket>& f) { f.Add("m_render2", &SkateRocket::m_render2); }
};

#define GAME_SKATE_VARIANT(Name, Base, id, idx)                                \
    class Name : public Base {                                                 \
        ENGINE_COMPONENT(Name)                                                 \
    public:                                                                    \
        int GetSkateId() const override { return id; }                         \
        int GetDefaultSpriteIdx() const override { return idx; }              \
    };

GAME_SKATE_VARIANT(SkateShark, ISkate, 5108, 1)
GAME_SKATE_VARIANT(SkateDuck, ISkate, 5109, 0)
GAME_SKATE_VARIANT(SkateCloud, SkateArrayBase, 5110, 0)
GAME_SKATE_VARIANT(SkateBorad, ISkate, 5112, 0)
GAME_SKATE_VARIANT(SkateHalloween, ISkate, 5112, 0)
GAME_SKATE_VARIANT(SkateSleigh, ISkate, 5113, 1)
GAME_SKATE_VARIANT(SkateBiscuite, SkateArrayBase, 5115, 3)
#undef GAME_SKATE_VARIANT

// Larger in a level, its authored scale under the two preview parents, 1 elsewhere.
class SkateFish : public SkateArrayBase {
    ENGINE_COMPONENT(SkateFish)
public:
    int GetSkateId() const override { return 5111; }
    int GetDefaultSpriteIdx() const override { return 1; }

protected:
    void OnEnabled() override;

private:
    engine::Task ScaleTask();
};

// Places its board mesh for the rider: actor 3001 sits lower and longer.
class SkateHalloween2024 : public SkateArrayBase {
    ENGINE_COMPONENT(SkateHalloween2024)
public:
    engine::Ref<engine::Transform> m_boardTs;
    int GetSkateId() const override { return 5114; }
    int GetDefaultSpriteIdx() const override { return 1; }
    static void DeclareFields(engine::FieldList<SkateHalloween2024>& f) {
        f.Add("m_boardTs", &SkateHalloween2024::m_boardTs);
    }

protected:
    void OnFirstRun() override;
};

}  // namespace gameplay::skins
