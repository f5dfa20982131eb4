/*
 * Shows an arc effect while a surface is ridden and a short burst when it ends. Start looks up the
 * emitters among the effect's children, StartOneSurface sizes and plays them for the given ring,
 * and the two end calls swap the arc for the burst, which a task hides after 0.13 s. Missing
 * objects are skipped throughout, so an incomplete template shows less instead of failing.
 */
#include "src/gameplay/PlayerSurfaceEffect.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "src/core/GameConst.h"
#include "src/core/VibrationService.h"

namespace gameplay {

ENGINE_DEFINE_COMPONENT(PlayerSurfaceEffect, engine::Component)

void PlayerSurfaceEffect::DeclareFields(engine::FieldList<PlayerSurfaceEffect>& f) {
    f.Add("m_surfaceEffectGo", &PlayerSurfaceEffect::m_surfaceEffectGo);
    f.Add("m_surfaceEffect", &PlayerSurfaceEffect::m_surfaceEffect);
    f.Add("m_endGo", &PlayerSurfaceEffect::m_endGo);
    f.Add("m_endEffect", &PlayerSurfaceEffect::m_endEffect);
}

void PlayerSurfaceEffect::Start() {
    // The children are found by position, so their order in the template matters. With fewer than
    // six, no emitter is looked up and the effect plays with its template shape.
    if (m_surfaceEffect && m_surfaceEffect->GetTransform().ChildCount() >= 6) {
        engine::Transform& root = m_surfaceEffect->GetTransform();
        for (int i = 0; i < 6; ++i) effectChildren[i] = root.GetChild(i);
        const int arcChildren[5] = {0, 1, 2, 3, 5};
        for (int k = 0; k < 5; ++k) {
            arcEmitters[k] = root.GetChild(arcChildren[k])->GetGameObject().GetComponent<engine::ParticleSystem>();
        }
        centreEmitter = root.GetChild(4)->GetGameObject().GetComponent<engine::ParticleSystem>();
    }
    HideAll();
}

void PlayerSurfaceEffect::StartOneSurface(std::shared_ptr<RingData> ring) {
    // The ring is stored even when null; the call then ends without touching what is on screen.
    currentRing = std::move(ring);
    if (!currentRing) return;
    const bool wide = currentRing->AngleArea >= 100.0f;
    if (centreEmitter) centreEmitter->main.startSize = wide ? 3.3f : 2.8f;
    if (effectChildren[4]) {
        effectChildren[4]->SetLocalPosition(wide ? engine::Vector3(0.158f, 0.113f, 0.0f)
                                                 : engine::Vector3(0.393f, 0.231f, 0.0f));
    }
    surfaceAngle = currentRing->MidAngle;
    // The arc is 7 degrees narrower than the ring: an AngleArea of 100 gives 93.
    const float arc = currentRing->AngleArea - 7.0f;
    for (auto& emitter : arcEmitters) {
        if (emitter) emitter->shape.arc = arc;
    }
    if (std::fabs(arc - templateArc) > 1.0f) {
        for (const int i : {0, 1, 2, 5}) {
            // Turning by half the difference shares the change between both ends of the arc. For
            // an arc of 93 the angle is (60 - 93) * 0.5 = -16.5 degrees. Child 3 takes the new arc
            // but is not turned.
            if (effectChildren[i]) effectChildren[i]->SetLocalEulerAngles({0.0f, 0.0f, (templateArc - arc) * 0.5f});
        }
    }
    if (m_surfaceEffectGo) m_surfaceEffectGo->SetActive(true);
    if (m_surfaceEffect) m_surfaceEffect->Play();
}

void PlayerSurfaceEffect::EndOneSurface() {
    core::VibrationService::Vibrate(core::GameConst::Vibrate_Time_Fierce);
    EndStep();
}

void PlayerSurfaceEffect::EndOneSurfaceNoVibrate() { EndStep(); }

void PlayerSurfaceEffect::EndStep() {
    if (m_surfaceEffectGo) m_surfaceEffectGo->SetActive(false);
    if (m_endGo) m_endGo->SetActive(true);
    if (m_endEffect) m_endEffect->Play();
    // A hide still pending from an earlier end would cut this burst short, so it is stopped before
    // a new one starts.
    StopTask(hideRoutine);
    hideRoutine = GetGameObject().ActiveInHierarchy() ? StartTask(HideRoutine()) : engine::TaskHandle{};
}

engine::Task PlayerSurfaceEffect::HideRoutine() {
    co_await hideWait;
    HideAll();
    // Empties the handle, so the next EndStep doesn't try to stop a task that has finished.
    hideRoutine = {};
}

void PlayerSurfaceEffect::HideEffectMiss() { HideAll(); }

void PlayerSurfaceEffect::OnOutArea() {
    // Stops the pending hide along with any other task of this component, which is why the handle
    // is reset by hand.
    StopAllTasks();
    hideRoutine = {};
    HideAll();
}

void PlayerSurfaceEffect::EndGame() { HideAll(); }

// Only deactivates the two objects; currentRing and surfaceAngle keep their last values.
void PlayerSurfaceEffect::HideAll() {
    if (m_surfaceEffectGo) m_surfaceEffectGo->SetActive(false);
    if (m_endGo) m_endGo->SetActive(false);
}

}  // namespace gameplay
