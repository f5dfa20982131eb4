#pragma once
// src/gameplay/PlayerSurfaceEffect.h — the effect under the character while it rides a surface:
// an arc fitted to the surface ring's width, then a short end burst.

#include <array>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeImpl.h"
#include "engine/scene3d/ParticleSystem.h"
#include "src/gameplay/RingData.h"

namespace gameplay {

class PlayerSurfaceEffect : public engine::Component {
    ENGINE_COMPONENT(PlayerSurfaceEffect)
public:
    engine::Ref<engine::GameObject> m_surfaceEffectGo;
    engine::Ref<engine::ParticleSystem> m_surfaceEffect;  // six children: five arc emitters and the centre
    engine::Ref<engine::GameObject> m_endGo;
    engine::Ref<engine::ParticleSystem> m_endEffect;

    std::shared_ptr<RingData> currentRing;
    float surfaceAngle = 0.0f;
    static constexpr float templateArc = 60.0f;

    // Shows the arc fitted to the start ring's width.
    void StartOneSurface(std::shared_ptr<RingData> ring);
    // The end burst with a strong vibration; or without.
    void EndOneSurface();
    void EndOneSurfaceNoVibrate();
    void HideEffectMiss();
    // The player left the surface: everything stops and hides.
    void OnOutArea();
    void EndGame();
    void ChangeLastAngle(float angle) { surfaceAngle += angle; }
    // Stub: the effect does not follow the attack angle.
    void ChangeRingAttackEffectAngel(float) {}

    void Start() override;
    static void DeclareFields(engine::FieldList<PlayerSurfaceEffect>& f);

private:
    void EndStep();
    void HideAll();
    engine::Task HideRoutine();

    std::array<engine::Ref<engine::ParticleSystem>, 5> arcEmitters;  // children 0, 1, 2, 3, 5
    engine::Ref<engine::ParticleSystem> centreEmitter;              // child 4
    std::array<engine::Ref<engine::Transform>, 6> effectChildren;
    engine::TaskHandle hideRoutine;
    engine::WaitForSeconds hideWait{0.13f};
};

}  // namespace gameplay
