/*
 * Gives sword models their materials, colour textures and placement in the hand. ChangeColorSprite
 * first offers the index to the variant's ApplyVariantColor, and ChangeDefaultSprite first calls
 * ApplyDefaultMaterials; a hook that returns true keeps the shared texture path from running. The
 * colour textures are held by SwordSkinChanger, so a sword subscribes to their loading in Start
 * and unsubscribes in OnDestroy. Placement is separate: ChangePosition writes the constants from
 * Pose() to the child and effect transforms.
 */
#include "src/gameplay/skins/ISword.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "src/data/GameState.h"
#include "src/gameplay/skins/ModifyColorManager.h"
#include "src/gameplay/skins/PlayerManager.h"
#include "src/gameplay/skins/SkinStrings.h"
#include "src/gameplay/skins/SkinWindows.h"
#include "src/gameplay/skins/SwordSkinChanger.h"
#include "src/ui/UIRoot.h"

namespace gameplay::skins {

// The second argument is the direct base, and it decides which hooks a sword inherits: one built
// on SwordW also runs the default steps of SwordR2 and ISword. In this list a base stands above
// the classes that name it.
ENGINE_DEFINE_COMPONENT(ISword, engine::Component)
ENGINE_DEFINE_COMPONENT(Sword12Effect, engine::Component)
ENGINE_DEFINE_COMPONENT(SwordR2, ISword)
ENGINE_DEFINE_COMPONENT(SwordW, SwordR2)
ENGINE_DEFINE_COMPONENT(SwordE1, ISword)
ENGINE_DEFINE_COMPONENT(Sower0, ISword)
ENGINE_DEFINE_COMPONENT(Sword1, ISword)
ENGINE_DEFINE_COMPONENT(Sword2, ISword)
ENGINE_DEFINE_COMPONENT(Sword3, ISword)
ENGINE_DEFINE_COMPONENT(Sword4, ISword)
ENGINE_DEFINE_COMPONENT(Sword5, ISword)
ENGINE_DEFINE_COMPONENT(Sword6, SwordE1)
ENGINE_DEFINE_COMPONENT(Sword7, ISword)
ENGINE_DEFINE_COMPONENT(Sword8, ISword)
ENGINE_DEFINE_COMPONENT(Sword9, ISword)
ENGINE_DEFINE_COMPONENT(Sword10, ISword)
ENGINE_DEFINE_COMPONENT(Sword11, ISword)
ENGINE_DEFINE_COMPONENT(Sword12, SwordR2)
ENGINE_DEFINE_COMPONENT(Sword13, SwordR2)
ENGINE_DEFINE_COMPONENT(Sword14, ISword)
ENGINE_DEFINE_COMPONENT(Sword15, SwordR2)
ENGINE_DEFINE_COMPONENT(Sword16, SwordR2)
ENGINE_DEFINE_COMPONENT(Sword17, ISword)
ENGINE_DEFINE_COMPONENT(Sword18, ISword)
ENGINE_DEFINE_COMPONENT(Sword19, SwordR2)
ENGINE_DEFINE_COMPONENT(Sword20, SwordE1)
ENGINE_DEFINE_COMPONENT(Sword21, SwordR2)
ENGINE_DEFINE_COMPONENT(Sword22, SwordR2)
ENGINE_DEFINE_COMPONENT(Sword23, ISword)
ENGINE_DEFINE_COMPONENT(Sword24, SwordR2)
ENGINE_DEFINE_COMPONENT(Sword25, SwordR2)
ENGINE_DEFINE_COMPONENT(Sword26, SwordR2)
ENGINE_DEFINE_COMPONENT(Sword27, SwordR2)
ENGINE_DEFINE_COMPONENT(Sword28, SwordR2)
ENGINE_DEFINE_COMPONENT(Sword29, ISword)
ENGINE_DEFINE_COMPONENT(Sword30, SwordW)
ENGINE_DEFINE_COMPONENT(Sword31, SwordW)
ENGINE_DEFINE_COMPONENT(Sword32, SwordW)
ENGINE_DEFINE_COMPONENT(Sword33, SwordW)
ENGINE_DEFINE_COMPONENT(Sword34, SwordW)

// ---- [Base] ---------------------------------------------------------------------------------

void ISword::DeclareFields(engine::FieldList<ISword>& f) {
    // m_useColorSprite and loadedToken_ are not declared here, because code sets them at run time.
    f.Add("renderer", &ISword::renderer);
    f.Add("m_renderChangeSprite2", &ISword::m_renderChangeSprite2);
    f.Add("m_defaultMaterials", &ISword::m_defaultMaterials);
    f.Add("m_childTs", &ISword::m_childTs);
    f.Add("m_effectTs", &ISword::m_effectTs);
}

void ISword::PutTexture(engine::Renderer* r, const std::shared_ptr<engine::Texture>& texture) {
    if (r == nullptr) return;
    // Goes through every material of the renderer, skipping empty slots. A null texture is passed
    // on as it is.
    for (const auto& material : r->GetMaterials()) {
        if (material) material->SetTexture(std::string(str::kSwordColorTextureProperty), texture);
    }
}

std::shared_ptr<engine::Texture> ISword::ColorTexture(int index, bool& present) {
    const auto& dic = SwordSkinChanger::Instance().ColorSpriteDic;
    // The dictionary's keys run one ahead of the colour index: index 0 reads key 1 and index 4
    // reads key 5.
    auto it = dic.find(index + 1);
    // `present` separates a missing key from an entry that holds a null texture; both return null.
    present = it != dic.end();
    return present ? it->second : nullptr;
}

engine::Color ISword::PaletteColor(int key) {
    ModifyColorManager* registry = ModifyColorManager::Instance();
    ModifyColorrrrr* palette = registry != nullptr ? registry->ModifyColor() : nullptr;
    if (palette == nullptr) return engine::Color::White();
    const auto& keys = palette->gradient.ColorKeys();
    // The key is a position in the gradient's list of colour keys, counted from 0. With five keys,
    // 4 is the last valid one and 5 gives white, as does a missing registry or palette.
    if (key < 0 || key >= static_cast<int>(keys.size())) return engine::Color::White();
    return keys[static_cast<std::size_t>(key)].color;
}

namespace {
void SwordTint(int index) {
    if (ModifyColorManager* registry = ModifyColorManager::Instance()) registry->SetSwordColor(index);
}
}  // namespace

void ISword::ChangeColorSprite(int index) {
    // The hook stands first in the condition, so it runs even for a sword with m_useColorSprite
    // off. Either way out of this branch leaves the shared textures alone and sets only the common
    // tint.
    if (ApplyVariantColor(index) || !m_useColorSprite) {
        SwordTint(index);
        return;
    }
    SwordSkinChanger& changer = SwordSkinChanger::Instance();
    // Until the textures are loaded nothing changes here, the tint included.
    if (!renderer || changer.ColorSpriteDic.empty()) return;
    PlayerManager* manager = PlayerManager::Instance();
    // Outside play the requested index is ignored and the default look is shown.
    if (manager == nullptr || !manager->isPlayGame) {
        ChangeDefaultSprite();
        return;
    }
    // Set before the lookup, so an index without a texture still changes the tint.
    SwordTint(index);
    bool present = false;
    auto texture = ColorTexture(index, present);
    if (!present) return;
    PutTexture(renderer.Get(), texture);
    if (m_renderChangeSprite2) PutTexture(m_renderChangeSprite2.Get(), texture);
}

void ISword::ChangeDefaultSprite() {
    // A variant that reports its defaults as applied skips both the default texture and the tint
    // of index 0 below.
    if (ApplyDefaultMaterials()) return;
    SwordSkinChanger& changer = SwordSkinChanger::Instance();
    if (!changer.ColorSpriteDefault || !renderer) return;
    if (m_useColorSprite) PutTexture(renderer.Get(), changer.ColorSpriteDefault);
    // Reached with m_useColorSprite off as well, as long as a default texture and a renderer
    // exist.
    SwordTint(0);
}

bool ISword::ApplyDefaultMaterials() {
    // Returning false lets ChangeDefaultSprite fall back to the default texture.
    if (!renderer || m_defaultMaterials.empty()) return false;
    renderer->SetSharedMaterials(m_defaultMaterials);
    return true;
}

void ISword::ChangePosition() {
    const SwordPose* pose = Pose();
    if (pose == nullptr) return;
    if (!m_childTs) return;
    // An unset position keeps the child where the model has it, while the rotation is always
    // written. Both are local to the child's parent.
    if (pose->position) m_childTs->SetLocalPosition(*pose->position);
    m_childTs->SetLocalRotation(engine::QuaternionEuler(pose->rotation));
    // The effect is placed only after the child, and each of its two parts is optional on its own.
    if (!m_effectTs) return;
    if (pose->effectPosition) m_effectTs->SetLocalPosition(*pose->effectPosition);
    if (pose->effectRotation) m_effectTs->SetLocalRotation(engine::QuaternionEuler(*pose->effectRotation));
}

void ISword::Start() {
    if (SkinWindows::ShopExists()) {
        GetGameObject().SetActive(false);
        // The task is hosted by the interface root because this sword has just been switched off
        // and waits to be shown again.
        if (ui::UIRoot* host = ui::UIRoot::Instance()) host->StartTask(ShowAgainTask());
    }
    // The changer outlives every scene: a sword gone without its destroy step is skipped, not called.
    loadedToken_ = SwordSkinChanger::Instance().OnSwordSpriteLoaded.Add(
        [self = engine::Ref<ISword>(this)] {
            if (self) self->OnColorSpritesLoaded();
        },
        this);
    // The variant's own start step comes last, when the subscription is already in place.
    OnSwordStart();
}

void ISword::OnDestroy() {
    // Zero counts as no subscription. Clearing the token afterwards keeps a repeated call from
    // removing it twice.
    if (loadedToken_ != 0) SwordSkinChanger::Instance().OnSwordSpriteLoaded.Remove(loadedToken_);
    loadedToken_ = 0;
    OnSwordDestroy();
}

engine::Task ISword::ShowAgainTask() {
    // The sword can be destroyed during the wait, so the reference is tested before use.
    engine::Ref<ISword> self = this;
    co_await engine::WaitForSeconds(0.1f);
    if (self) self->GetGameObject().SetActive(true);
}

void Sword12Effect::Start() {
    if (!data::GameState::IsInGame) return;
    // Scales relative to the present size, so it must run once per object: 1 becomes 0.5, and a
    // second run would make it 0.25.
    GetTransform().SetLocalScale(GetTransform().LocalScale() * 0.5f);
}

// ---- [Variants] -----------------------------------------------------------------------------

namespace {
// A missing renderer is skipped. An empty list is not filtered out and is passed on to the
// renderer.
void SetMaterialsIf(const engine::Ref<engine::Renderer>& r, const std::vector<std::shared_ptr<engine::Material>>& m) {
    if (r) r->SetSharedMaterials(m);
}
void SetMaterialIf(const engine::Ref<engine::Renderer>& r, const std::shared_ptr<engine::Material>& m) {
    if (r) r->SetSharedMaterial(m);
}
// Writes to the one material GetMaterial returns, whereas ISword::PutTexture covers all the
// renderer's materials.
void PutOwnTexture(const engine::Ref<engine::Renderer>& r, const std::shared_ptr<engine::Texture>& texture) {
    if (!r) return;
    if (auto material = r->GetMaterial()) material->SetTexture(std::string(str::kSwordColorTextureProperty), texture);
}
}  // namespace

void SwordR2::DeclareFields(engine::FieldList<SwordR2>& f) {
    f.Add("m_render2", &SwordR2::m_render2);
    f.Add("m_defaultMaterials2", &SwordR2::m_defaultMaterials2);
    // The same list under the names two models were authored with.
    f.Add("m_materials2", &SwordR2::m_defaultMaterials2);
    f.Add("m_mateials2", &SwordR2::m_defaultMaterials2);
}

bool SwordR2::ApplyDefaultMaterials() {
    // The base result is dropped and true is returned, so for this family ChangeDefaultSprite
    // stops after the materials, even when the main list is empty.
    ISword::ApplyDefaultMaterials();
    SetMaterialsIf(m_render2, m_defaultMaterials2);
    return true;
}

void SwordW::DeclareFields(engine::FieldList<SwordW>& f) {
    f.Add("m_weaponRender1", &SwordW::m_weaponRender1);
    f.Add("m_weaponRender2", &SwordW::m_weaponRender2);
    f.Add("m_weaponMat1", &SwordW::m_weaponMat1);
    f.Add("m_effectMatList", &SwordW::m_effectMatList);
    f.Add("m_effectMatNameStrList", &SwordW::m_effectMatNameStrList);
}

bool SwordW::ApplyDefaultMaterials() {
    SwordR2::ApplyDefaultMaterials();
    // All the weapon renderers this sword needs must exist. With two weapons and one renderer
    // missing, neither is changed and the effect colours below are skipped too.
    if (!m_weaponRender1 || (TwoWeapons() && !m_weaponRender2)) return true;
    m_weaponRender1->SetSharedMaterial(m_weaponMat1);
    if (TwoWeapons()) m_weaponRender2->SetSharedMaterial(m_weaponMat1);
    // K() supplies the palette position, and PaletteColor answers white when that position is out
    // of range.
    const engine::Color color = PaletteColor(K());
    // The lists are paired by position, and the shorter one sets the limit: three materials with
    // two property names colour the first two.
    const std::size_t n = std::min(m_effectMatList.size(), m_effectMatNameStrList.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (m_effectMatList[i]) m_effectMatList[i]->SetColor(m_effectMatNameStrList[i], color);
    }
    return true;
}

bool SwordW::ApplyVariantColor(int index) {
    bool present = false;
    auto texture = ColorTexture(index, present);
    // Without a texture for this index, false sends ChangeColorSprite on to its shared path.
    if (!present) return false;
    if (TwoWeapons()) {
        // A pair is painted together or not at all, so the two weapons never show different
        // colours from this call. The result is true in both cases.
        if (m_weaponRender1 && m_weaponRender2) {
            PutOwnTexture(m_weaponRender1, texture);
            PutOwnTexture(m_weaponRender2, texture);
        }
    } else {
        PutOwnTexture(m_weaponRender1, texture);
    }
    return true;
}

bool Sword30::ApplyVariantColor(int index) {
    bool present = false;
    // Only the presence of a texture is wanted; nothing is painted. An index that has one
    // therefore ends in ChangeColorSprite setting the common tint.
    ColorTexture(index, present);
    return present;
}

void Sower0::DeclareFields(engine::FieldList<Sower0>& f) {
    f.Add("renderer2", &Sower0::renderer2);
    f.Add("effectRender", &Sower0::effectRender);
    f.Add("m_material2", &Sower0::m_material2);
    f.Add("m_material3", &Sower0::m_material3);
}

void Sower0::OnCreated() {
    // Both blade renderers get the same sorting order, while effectRender keeps its own.
    if (renderer) renderer->SetSortingOrder(25);
    if (renderer2) renderer2->SetSortingOrder(25);
    // With this off, ChangeColorSprite only sets the common tint for this sword and leaves its
    // textures as they are.
    m_useColorSprite = false;
}

bool Sower0::ApplyDefaultMaterials() {
    ISword::ApplyDefaultMaterials();
    // The second renderer and the effect are changed as a pair, each from its own list; if one is
    // missing the other keeps its materials.
    if (renderer2 && effectRender) {
        renderer2->SetSharedMaterials(m_material2);
        effectRender->SetSharedMaterials(m_material3);
    }
    return true;
}

void Sword3::DeclareFields(engine::FieldList<Sword3>& f) {
    f.Add("m_effectRender1", &Sword3::m_effectRender1);
    f.Add("m_effectRender2", &Sword3::m_effectRender2);
    f.Add("m_effectMat1", &Sword3::m_effectMat1);
    f.Add("m_effectMat2", &Sword3::m_effectMat2);
}

bool Sword3::ApplyDefaultMaterials() {
    ISword::ApplyDefaultMaterials();
    // Each effect renderer has its own material, and both must exist before either is changed.
    if (m_effectRender1 && m_effectRender2) {
        m_effectRender1->SetSharedMaterial(m_effectMat1);
        m_effectRender2->SetSharedMaterial(m_effectMat2);
    }
    return true;
}

bool SwordE1::ApplyDefaultMaterials() {
    ISword::ApplyDefaultMaterials();
    // The effect renderer is optional here: without it the sword still gets its main materials and
    // reports success.
    SetMaterialIf(m_effectRender, m_effectMat);
    return true;
}

void Sword17::DeclareFields(engine::FieldList<Sword17>& f) {
    f.Add("m_render2", &Sword17::m_render2);
    f.Add("m_render3", &Sword17::m_render3);
    f.Add("m_render4", &Sword17::m_render4);
    f.Add("m_defaultMaterials2", &Sword17::m_defaultMaterials2);
}

bool Sword17::ApplyDefaultMaterials() {
    ISword::ApplyDefaultMaterials();
    // All three are authored on the model; a template without one is skipped rather than broken.
    SetMaterialsIf(m_render2, m_defaultMaterials2);
    // The three extra renderers share one list, and each is checked on its own, so one missing
    // does not hold back the others.
    SetMaterialsIf(m_render3, m_defaultMaterials2);
    SetMaterialsIf(m_render4, m_defaultMaterials2);
    return true;
}

bool Sword17::ApplyVariantColor(int index) {
    bool present = false;
    auto texture = ColorTexture(index, present);
    if (!present) return false;
    // Colouring is stricter than the defaults: all three renderers must exist, otherwise none is
    // painted, though the index still counts as handled.
    if (m_render2 && m_render3 && m_render4) {
        PutOwnTexture(m_render2, texture);
        PutOwnTexture(m_render3, texture);
        PutOwnTexture(m_render4, texture);
    }
    return true;
}

void Sword18::DeclareFields(engine::FieldList<Sword18>& f) {
    f.Add("m_effectRender1", &Sword18::m_effectRender1);
    f.Add("m_effectRender2", &Sword18::m_effectRender2);
    f.Add("m_effectRender3", &Sword18::m_effectRender3);
    f.Add("m_effectRender4", &Sword18::m_effectRender4);
    f.Add("m_effectMat1", &Sword18::m_effectMat1);
    f.Add("m_effectMat2", &Sword18::m_effectMat2);
}

bool Sword18::ApplyDefaultMaterials() {
    ISword::ApplyDefaultMaterials();
    // One missing renderer skips the whole block, including the palette colour on m_effectMat2.
    if (m_effectRender1 && m_effectRender2 && m_effectRender3 && m_effectRender4) {
        // The loop goes over addresses of the members, so the references themselves are not
        // copied.
        for (const auto* r : {&m_effectRender1, &m_effectRender2, &m_effectRender3, &m_effectRender4}) {
            (*r)->SetSharedMaterial(m_effectMat1);
        }
        // This material is only recoloured here, not assigned to a renderer. Position 3 is the
        // fourth colour key of the palette.
        if (m_effectMat2) m_effectMat2->SetColor(std::string(str::kSword18TintProperty), PaletteColor(3));
    }
    return true;
}

bool Sword18::ApplyVariantColor(int index) {
    bool present = false;
    auto texture = ColorTexture(index, present);
    if (!present) return false;
    // The colour texture goes to all four effect renderers or to none; the main renderer is not
    // touched by this hook.
    if (m_effectRender1 && m_effectRender2 && m_effectRender3 && m_effectRender4) {
        for (const auto* r : {&m_effectRender1, &m_effectRender2, &m_effectRender3, &m_effectRender4}) {
            PutOwnTexture(*r, texture);
        }
    }
    return true;
}

bool Sword19::ApplyVariantColor(int index) {
    // True even without a renderer, so for this sword ChangeColorSprite always ends by setting the
    // tint and never reaches the shared textures.
    if (!renderer) return true;
    const std::string name = std::to_string(index);
    for (const auto& material : SwordSkinChanger::Instance().ColorMaterials) {
        // The whole material is swapped, matched by name to the plain index: index 2 looks for a
        // material named 2, without the shift by one used in ColorTexture. If several share the
        // name, the last one stays; if none does, the present material is kept.
        if (material && material->Name() == name) renderer->SetSharedMaterial(material);
    }
    return true;
}

void Sword23::DeclareFields(engine::FieldList<Sword23>& f) {
    f.Add("m_render2", &Sword23::m_render2);
    f.Add("m_render3", &Sword23::m_render3);
    f.Add("m_defaultMaterials2", &Sword23::m_defaultMaterials2);
}

bool Sword23::ApplyDefaultMaterials() {
    ISword::ApplyDefaultMaterials();
    // One list serves both extra renderers, which are changed together or not at all.
    if (m_render2 && m_render3) {
        m_render2->SetSharedMaterials(m_defaultMaterials2);
        m_render3->SetSharedMaterials(m_defaultMaterials2);
    }
    return true;
}

// Turns the sword's own transform by 32 degrees about y and bypasses Pose(), so the child and
// effect transforms stay as they are.
void Sword29::ChangePosition() { GetTransform().SetLocalRotation(engine::QuaternionEuler(0.0f, 32.0f, 0.0f)); }

void Sword13::DeclareFields(engine::FieldList<Sword13>& f) { f.Add("m_shopEffect", &Sword13::m_shopEffect); }

void Sword13::OnSwordStart() {
    // This step only switches the effect on; with no visible shop it is left in its present state.
    if (m_shopEffect && SkinWindows::ShopExists() && SkinWindows::ShopVisible()) m_shopEffect->SetActive(true);
}

// The hand placements, as the models were authored (degrees; rotations applied z, x, y).
#define GAME_POSE(Name, ...)                                  \
    const SwordPose* Name::Pose() const {                     \
        static const SwordPose pose{__VA_ARGS__};             \
        return &pose;                                         \
    }
using V = engine::Vector3;
// The values are child position, child rotation, a flag ChangePosition does not read, effect
// position and effect rotation. Entries with two or three values leave the effect where it is.
// Sword12 puts its child at (0.6, 2.5, 1.3) and its effect at (2.3, 0.613, 8), while Sword28
// passes no position and is only rotated. Each pose is a static built on first use and shared by
// all instances of its class.
GAME_POSE(Sword1, V(0.14f, 2.72f, -0.22f), V(188, -70, -72), true)
GAME_POSE(Sword2, V(-0.25f, 2.5f, -0.8f), V(190, -75, -65))
GAME_POSE(Sword3, V(0.2f, 2.5f, 0.5f), V(-161, -77.5f, 292))
GAME_POSE(Sword4, V(-0.37f, 2.85f, -1.24f), V(75, -150, 188))
GAME_POSE(Sword5, V(0.424f, 2.2f, 1.425f), V(-4.247f, 469, -72))
GAME_POSE(Sword6, V(1.02f, 1.93f, 2.25f), V(20, 21, 90))
GAME_POSE(Sword7, V(1.89f, 1.306f, 5.44f), V(180, -70, -77))
GAME_POSE(Sword8, V(2.65f, 1, 6.38f), V(177, -62, -75))
GAME_POSE(Sword9, V(1.4f, 1.38f, 5.04f), V(173, -70, -73))
GAME_POSE(Sword10, V(1.82f, 2.19f, 5.25f), V(97, 0, -18.6f))
GAME_POSE(Sword12, V(0.6f, 2.5f, 1.3f), V(20, 25, -100), false, V(2.3f, 0.613f, 8), V(7.06f, 106, -157))
GAME_POSE(Sword13, V(0.91f, 1.87f, 2.17f), V(19, 22, 71.8f), false, V(0.9f, 1.89f, 2.1f), V(19, 22.28f, 71.8f))
GAME_POSE(Sword14, V(1.11f, 1.35f, 2.96f), V(14, 22, 7.7f))
GAME_POSE(Sword15, V(0.45f, 2.3f, 0.8f), V(-5, 290, -109.5f), false, V(4.21f, 0, 12.27f), V(-90, 0, 20))
GAME_POSE(Sword16, V(0.8f, 2.62f, 1.44f), V(20, 25, -110), false, V(-1.35f, 3.129f, -0.39f), V(20, 22, -108))
GAME_POSE(Sword17, V(0.6f, 1.74f, 1.97f), V(126, 100, 72), false, V(-1.122f, 0.57f, 0.65f), V(-141, 120, -106))
GAME_POSE(Sword18, V(0.28f, 2.52f, 2), V(62, 136, 119))
GAME_POSE(Sword19, V(0, 2.3f, 0.7f), V(20, 114, 100))
GAME_POSE(Sword20, V(-0.45f, 3.5f, -1.5f), V(63.5f, -140, -164), false, V(3.74f, -0.27f, 7.31f), V(-170, 292, -254))
GAME_POSE(Sword21, V(0.358f, 2.43f, 0.848f), V(22.7f, 25, 91))
GAME_POSE(Sword22, V(0.6f, 2.26f, 1.51f), V(22, 20, 91))
GAME_POSE(Sword23, V(0.47f, 2.22f, 1.71f), V(22.7f, 20, -2.908f))
GAME_POSE(Sword24, V(0.7f, 2.22f, 1.6f), V(10, 18.5f, -205), false, V(1.98f, 0.13f, 11.64f), V(23, 134, -50))
GAME_POSE(Sword25, V(0.428f, 2.69f, 0.55f), V(17, 22, 4.6f))
GAME_POSE(Sword26, V(0.17f, 2.67f, 0.29f), V(18, 18, -3.37f))
GAME_POSE(Sword27, V(0, 2.5f, 0), V(15.4f, 18.9f, 5))
GAME_POSE(Sword28, std::nullopt, V(29.1f, 20, 0), true)
GAME_POSE(Sword30, V(-0.2f, 3, -0.2f), V(35, -90, -120), true)
GAME_POSE(Sword31, V(-0.85f, 4, -3.5f), V(45, -100, -120), true)
GAME_POSE(Sword32, V(-0.7f, 3.5f, -0.8f), V(60, -100, -150), true)
GAME_POSE(Sword33, V(1, 0.8f, 4), V(-28, 90, 120), true)
GAME_POSE(Sword34, V(0.55f, 2, 1.8f), V(25, 40, 2), true)
#undef GAME_POSE

}  // namespace gameplay::skins
