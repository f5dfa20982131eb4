/*
 * Gathers the scene objects an actor template needs and hands them out as plain pointers. Each
 * accessor reads its Ref with Get() at the moment of the call, so the pointer reflects what the
 * reference holds then and can be null. Callers therefore test it before use, as
 * PlayerHuman::Awake does for the binding itself and for its mesh renderer.
 */
#pragma once
// src/gameplay/PlayerBinding.h — the scene references of an actor template, read-only.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeImpl.h"
#include "engine/scene3d/ParticleSystem.h"
#include "engine/scene3d/Renderer.h"
#include "engine/ui/Text.h"
#include "src/gameplay/PlayerShield.h"
#include "src/gameplay/PlayerSurfaceEffect.h"

namespace gameplay {

// The member functions below share these classes' names.
using PlayerShieldType = PlayerShield;
using PlayerSurfaceEffectType = PlayerSurfaceEffect;

class PlayerBinding : public engine::Component {
    ENGINE_COMPONENT(PlayerBinding)
public:
    engine::Ref<engine::Transform> m_correctTs;       // where a strike meets its ring
    engine::Ref<engine::Transform> m_explodeParent;   // parent of the explode and flash objects
    engine::Ref<engine::MeshRenderer> m_diMeshRenderer;
    engine::Ref<engine::ParticleSystem> m_changeClothEffect;
    engine::Ref<PlayerSurfaceEffectType> m_playerSurfaceEffect;
    engine::Ref<engine::Transform> m_hitLeft;
    engine::Ref<engine::Transform> m_hitRight;
    engine::Ref<engine::ui::WorldText> m_hpText;
    engine::Ref<PlayerShieldType> m_playerShield;

    // The accessors pass on no ownership and keep no copy. Call them again when the object is
    // needed rather than storing the pointer, since a stored one won't follow a later change of
    // the reference.
    engine::Transform* CorrectTs() const { return m_correctTs.Get(); }
    engine::Transform* ExplodeParent() const { return m_explodeParent.Get(); }
    engine::MeshRenderer* DiMeshRenderer() const { return m_diMeshRenderer.Get(); }
    engine::ParticleSystem* ChangeClothEffect() const { return m_changeClothEffect.Get(); }
    PlayerSurfaceEffectType* PlayerSurfaceEffect() const { return m_playerSurfaceEffect.Get(); }
    engine::Transform* HitLeft() const { return m_hitLeft.Get(); }
    engine::Transform* HitRight() const { return m_hitRight.Get(); }
    engine::ui::WorldText* HpText() const { return m_hpText.Get(); }
    PlayerShieldType* PlayerShield() const { return m_playerShield.Get(); }

    static void DeclareFields(engine::FieldList<PlayerBinding>& f);
};

}  // namespace gameplay
