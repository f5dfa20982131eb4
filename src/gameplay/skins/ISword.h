#pragma once
// src/gameplay/skins/ISword.h — the blade the character holds, and its thirty-five variants.
//
// A sword colours its blade for a colour index by writing the sword changer's colour texture of
// key index + 1 into its renderers' own materials (m_useColorSprite true), or leaves the colour
// to the tint registry (false); it shows its default look (authored default materials, else the
// changer's default texture and palette key 0) and places its blade in the hand (ChangePosition,
// a pose per variant: position, then the rotation of Euler degrees applied z, x, y). While alive
// it answers every colour-assets-loaded event of the sword changer with its default look. It
// loads nothing itself. Main thread only.
//
// Sections:
//   [Base]      ISword, its pose record, Sword12Effect
//   [Variants]  the default-material and colour kinds, then the variants by number

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/core/TypeImpl.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/Renderer.h"

namespace gameplay::skins {

// ---- [Base] ---------------------------------------------------------------------------------

// Where a variant puts its blade (and its effect transform); positions absent stay as authored.
struct SwordPose {
    SwordPose(std::optional<engine::Vector3> position_, engine::Vector3 rotation_, bool guarded_ = false,
              std::optional<engine::Vector3> effectPosition_ = std::nullopt,
              std::optional<engine::Vector3> effectRotation_ = std::nullopt)
        : position(position_), rotation(rotation_), guarded(guarded_), effectPosition(effectPosition_),
          effectRotation(effectRotation_) {}
    std::optional<engine::Vector3> position;
    engine::Vector3 rotation;
    bool guarded;  // authored as needing m_childTs; every pose is skipped without one
    std::optional<engine::Vector3> effectPosition;
    std::optional<engine::Vector3> effectRotation;
};

class ISword : public engine::Component {
    ENGINE_COMPONENT(ISword)
public:
    engine::Ref<engine::Renderer> renderer;
    engine::Ref<engine::Renderer> m_renderChangeSprite2;
    std::vector<std::shared_ptr<engine::Material>> m_defaultMaterials;
    engine::Ref<engine::Transform> m_childTs;
    bool m_useColorSprite = true;

    virtual void OnSwordStart() {}
    virtual void OnSwordDestroy() {}
    // Places the blade by the variant's pose; the base keeps the authored pose.
    virtual void ChangePosition();
    // The authored default materials on `renderer`; true when they were put on.
    virtual bool ApplyDefaultMaterials();
    // The variant's own colouring; true when it took over.
    virtual bool ApplyVariantColor(int /*index*/) { return false; }

    void ChangeColorSprite(int index);
    void ChangeDefaultSprite();
    // The effect transform the pose places after the blade; null on variants without one.
    engine::Transform* EffectTs() const { return m_effectTs.Get(); }

    void Awake() override { OnCreated(); }
    void Start() override;
    void OnDestroy() override;
    static void DeclareFields(engine::FieldList<ISword>& f);

protected:
    virtual void OnCreated() {}
    virtual const SwordPose* Pose() const { return nullptr; }
    // Writes `texture` into the colour-texture property of each own material of `r`.
    static void PutTexture(engine::Renderer* r, const std::shared_ptr<engine::Texture>& texture);
    // The colour texture of `index` (key index + 1) from the sword changer; null when not loaded.
    static std::shared_ptr<engine::Texture> ColorTexture(int index, bool& present);
    // Palette key `key` of the registry; white without a palette.
    static engine::Color PaletteColor(int key);

    engine::Ref<engine::Transform> m_effectTs;

private:
    void OnColorSpritesLoaded() { ChangeDefaultSprite(); }
    engine::Task ShowAgainTask();
    int loadedToken_ = 0;
};

// Halves its object's scale once when it first runs in a level.
class Sword12Effect : public engine::Component {
    ENGINE_COMPONENT(Sword12Effect)
public:
    void Start() override;
};

// ---- [Variants] -----------------------------------------------------------------------------

// R2: a second renderer with its own default materials.
class SwordR2 : public ISword {
    ENGINE_COMPONENT(SwordR2)
public:
    engine::Ref<engine::Renderer> m_render2;
    std::vector<std::shared_ptr<engine::Material>> m_defaultMaterials2;
    bool ApplyDefaultMaterials() override;
    static void DeclareFields(engine::FieldList<SwordR2>& f);
};

// W: R2, a weapon renderer with its material and effect materials tinted by palette key K.
class SwordW : public SwordR2 {
    ENGINE_COMPONENT(SwordW)
public:
    engine::Ref<engine::Renderer> m_weaponRender1;
    engine::Ref<engine::Renderer> m_weaponRender2;
    std::shared_ptr<engine::Material> m_weaponMat1;
    std::vector<std::shared_ptr<engine::Material>> m_effectMatList;
    std::vector<std::string> m_effectMatNameStrList;
    bool ApplyDefaultMaterials() override;
    // Sword31 to Sword33: the weapon renderer takes the colour texture when it is loaded.
    bool ApplyVariantColor(int index) override;
    static void DeclareFields(engine::FieldList<SwordW>& f);

protected:
    virtual int K() const { return 0; }
    virtual bool TwoWeapons() const { return false; }
};

class Sower0 : public ISword {
    ENGINE_COMPONENT(Sower0)
public:
    engine::Ref<engine::Renderer> renderer2;
    engine::Ref<engine::Renderer> effectRender;
    std::vector<std::shared_ptr<engine::Material>> m_material2;
    std::vector<std::shared_ptr<engine::Material>> m_material3;
    bool ApplyDefaultMaterials() override;
    static void DeclareFields(engine::FieldList<Sower0>& f);

protected:
    void OnCreated() override;
};

class Sword3 : public ISword {
    ENGINE_COMPONENT(Sword3)
public:
    engine::Ref<engine::Renderer> m_effectRender1, m_effectRender2;
    std::shared_ptr<engine::Material> m_effectMat1, m_effectMat2;
    bool ApplyDefaultMaterials() override;
    static void DeclareFields(engine::FieldList<Sword3>& f);

protected:
    void OnCreated() override { m_useColorSprite = false; }
    const SwordPose* Pose() const override;
};

// E1: one effect renderer with its effect material (Sword6 and Sword20 name them differently).
class SwordE1 : public ISword {
    ENGINE_COMPONENT(SwordE1)
public:
    engine::Ref<engine::Renderer> m_effectRender;
    std::shared_ptr<engine::Material> m_effectMat;
    bool ApplyDefaultMaterials() override;
    static void DeclareFields(engine::FieldList<SwordE1>& f) {
        f.Add("m_effectRender", &SwordE1::m_effectRender);
        f.Add("m_effectMat", &SwordE1::m_effectMat);
        // The same pair under the names another model was authored with.
        f.Add("m_effectRender1", &SwordE1::m_effectRender);
        f.Add("m_effectMat1", &SwordE1::m_effectMat);
    }

protected:
    void OnCreated() override { m_useColorSprite = false; }
};

class Sword17 : public ISword {
    ENGINE_COMPONENT(Sword17)
public:
    engine::Ref<engine::Renderer> m_render2, m_render3, m_render4;
    std::vector<std::shared_ptr<engine::Material>> m_defaultMaterials2;
    bool ApplyDefaultMaterials() override;
    bool ApplyVariantColor(int index) override;
    static void DeclareFields(engine::FieldList<Sword17>& f);

protected:
    const SwordPose* Pose() const override;
};

class Sword18 : public ISword {
    ENGINE_COMPONENT(Sword18)
public:
    engine::Ref<engine::Renderer> m_effectRender1, m_effectRender2, m_effectRender3, m_effectRender4;
    std::shared_ptr<engine::Material> m_effectMat1, m_effectMat2;
    bool ApplyDefaultMaterials() override;
    bool ApplyVariantColor(int index) override;
    static void DeclareFields(engine::FieldList<Sword18>& f);

protected:
    const SwordPose* Pose() const override;
};

class Sword19 : public SwordR2 {
    ENGINE_COMPONENT(Sword19)
public:
    bool ApplyVariantColor(int index) override;

protected:
    const SwordPose* Pose() const override;
};

class Sword23 : public ISword {
    ENGINE_COMPONENT(Sword23)
public:
    engine::Ref<engine::Renderer> m_render2, m_render3;
    std::vector<std::shared_ptr<engine::Material>> m_defaultMaterials2;
    bool ApplyDefaultMaterials() override;
    static void DeclareFields(engine::FieldList<Sword23>& f);

protected:
    const SwordPose* Pose() const override;
};

// The base default step alone; the pose turns the sword object itself.
class Sword29 : public ISword {
    ENGINE_COMPONENT(Sword29)
public:
    void ChangePosition() override;
    bool ApplyDefaultMaterials() override { return ISword::ApplyDefaultMaterials(); }
};

class Sword30 : public SwordW {
    ENGINE_COMPONENT(Sword30)
public:
    // Takes over exactly when the colour texture is loaded, and changes nothing itself.
    bool ApplyVariantColor(int index) override;

protected:
    int K() const override { return 1; }
    const SwordPose* Pose() const override;
};

#define GAME_SWORD_VARIANT(Name, Base, Body)   \
    class Name : public Base {                 \
        ENGINE_COMPONENT(Name)                 \
    protected:                                 \
        Body                                   \
        const SwordPose* Pose() const override; \
    };

#define GAME_NO_COLOR_SPRITE void OnCreated() override { m_useColorSprite = false; }
GAME_SWORD_VARIANT(Sword1, ISword, )
GAME_SWORD_VARIANT(Sword2, ISword, )
GAME_SWORD_VARIANT(Sword4, ISword, GAME_NO_COLOR_SPRITE)
GAME_SWORD_VARIANT(Sword5, ISword, GAME_NO_COLOR_SPRITE)
GAME_SWORD_VARIANT(Sword6, SwordE1, )
GAME_SWORD_VARIANT(Sword7, ISword, GAME_NO_COLOR_SPRITE)
GAME_SWORD_VARIANT(Sword8, ISword, GAME_NO_COLOR_SPRITE)
GAME_SWORD_VARIANT(Sword9, ISword, )
GAME_SWORD_VARIANT(Sword10, ISword, GAME_NO_COLOR_SPRITE)
GAME_SWORD_VARIANT(Sword12, SwordR2, GAME_NO_COLOR_SPRITE)
GAME_SWORD_VARIANT(Sword14, ISword, GAME_NO_COLOR_SPRITE)
GAME_SWORD_VARIANT(Sword15, SwordR2, )
GAME_SWORD_VARIANT(Sword16, SwordR2, )
GAME_SWORD_VARIANT(Sword20, SwordE1, )
GAME_SWORD_VARIANT(Sword21, SwordR2, )
GAME_SWORD_VARIANT(Sword22, SwordR2, )
GAME_SWORD_VARIANT(Sword24, SwordR2, )
GAME_SWORD_VARIANT(Sword25, SwordR2, )
GAME_SWORD_VARIANT(Sword26, SwordR2, )
GAME_SWORD_VARIANT(Sword27, SwordR2, )
GAME_SWORD_VARIANT(Sword28, SwordR2, )
GAME_SWORD_VARIANT(Sword31, SwordW, int K() const override { return 2; })
GAME_SWORD_VARIANT(Sword32, SwordW, int K() const override { return 0; })
GAME_SWORD_VARIANT(Sword33, SwordW, int K() const override { return 1; })
GAME_SWORD_VARIANT(Sword34, SwordW, GAME_NO_COLOR_SPRITE int K() const override { return 0; }
                   bool TwoWeapons() const override { return true; })
#undef GAME_NO_COLOR_SPRITE
#undef GAME_SWORD_VARIANT

// The blade keeps its authored pose and colours only through the registry.
class Sword11 : public ISword {
    ENGINE_COMPONENT(Sword11)
protected:
    void OnCreated() override { m_useColorSprite = false; }
};

// Shows its shop effect when it first runs in the visible shop.
class Sword13 : public SwordR2 {
    ENGINE_COMPONENT(Sword13)
public:
    engine::Ref<engine::GameObject> m_shopEffect;
    void OnSwordStart() override;
    static void DeclareFields(engine::FieldList<Sword13>& f);

protected:
    void OnCreated() override { m_useColorSprite = false; }
    const SwordPose* Pose() const override;
};

}  // namespace gameplay::skins
