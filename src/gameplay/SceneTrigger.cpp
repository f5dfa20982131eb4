/*
 * Shows, hides and recolours parts of the level's environment as the run passes through it. A
 * tunnel's trigger callbacks swap the level lights for the tunnel shell and announce the entry
 * over the message bus, and that message is what removes the Halloween background. Leaving the
 * volume hides the tunnel, decides about the lights again and wakes the scenery on the camera rig.
 * The universe background remembers the colour its material had at Awake and fades back to it from
 * a dark grey whenever it is shown.
 */
#include "src/gameplay/SceneTrigger.h"

#include "engine/core/GameObject.h"
#include "src/core/EventNames.h"
#include "src/core/GameUtils.h"
#include "src/data/GameState.h"
#include "src/gameplay/GameplayStrings.h"
#include "src/gameplay/Gamer.h"
#include "src/gameplay/NormalVCamMgr.h"

namespace gameplay {

ENGINE_DEFINE_COMPONENT(SceneTrigger, engine::Component)
ENGINE_DEFINE_COMPONENT(RotateTunnel, SceneTrigger)
ENGINE_DEFINE_COMPONENT(Universe, SceneTrigger)
ENGINE_DEFINE_COMPONENT(HalloweenSceneBg, engine::Component)
ENGINE_DEFINE_COMPONENT(ChangeSkinEff, engine::Component)

void RotateTunnel::DeclareFields(engine::FieldList<RotateTunnel>& f) {
    f.Add("Tong1Go", &RotateTunnel::Tong1Go);
    f.Add("CoreEnd", &RotateTunnel::CoreEnd);
    f.Add("Tong1MeshRenderer", &RotateTunnel::Tong1MeshRenderer);
}

void RotateTunnel::Awake() {
    if (CoreEnd) CoreEnd->SetActive(false);
    if (!Tong1Go) return;
    if (auto* renderer = Tong1Go->GetComponent<engine::MeshRenderer>()) {
        tong1Material = renderer->GetMaterial();
        if (tong1Material) {
            // The vertical texture scale is proportional to the tunnel's local z scale: z = 40
            // gives -0.25 * 40 = -10. It is computed once, so a later change of the scale does not
            // reach the material.
            tong1Material->SetTextureScale(std::string(str::kTunnelTextureProperty),
                                           {0.0f, -0.25f * Tong1Go->GetTransform().LocalScale().z});
        }
    }
}

void RotateTunnel::Start() {
    if (Tong1MeshRenderer) Tong1MeshRenderer->SetEnabled(false);
}

void RotateTunnel::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(std::string(str::kPassThroughTag))) return;
    Gamer* gamer = Gamer::Instance();
    if (gamer != nullptr && gamer->LightObjs) gamer->LightObjs->SetActive(false);
    if (Tong1MeshRenderer) Tong1MeshRenderer->SetEnabled(true);
    // HalloweenSceneBg listens for this message and switches itself off.
    core::MessageDispatcher::SendMessage(std::any(this), core::EventNames::EnterRotateTunnel, 0.0f, core::MessageDelay::IMMEDIATE);
}

void RotateTunnel::OnTriggerExit(engine::Collider& other) {
    if (!other.CompareTag(std::string(str::kPassThroughTag))) return;
    // The whole tunnel object goes inactive, so it serves one pass until something activates it
    // again.
    GetGameObject().SetActive(false);
    Gamer* gamer = Gamer::Instance();
    if (gamer != nullptr && gamer->LightObjs) {
        // Light stays off while a background is attached to the rig.
        const bool noSons = !gamer->normalVCamMgr || gamer->normalVCamMgr->Sons().empty();
        // A missing camera manager counts as having no sons, so the lights come back on.
        gamer->LightObjs->SetActive(noSons);
    }
    if (Tong1MeshRenderer) Tong1MeshRenderer->SetEnabled(false);
    if (gamer != nullptr && gamer->normalVCamMgr) gamer->normalVCamMgr->SetAllSonActive(true);
}

void Universe::DeclareFields(engine::FieldList<Universe>& f) {
    f.Add("Bg", &Universe::Bg);
    f.Add("fadeDuration", &Universe::fadeDuration);
}

void Universe::Awake() {
    if (!Bg) return;
    if (auto* renderer = Bg->GetComponent<engine::MeshRenderer>()) {
        bgMaterial = renderer->GetMaterial();
        // Has to be read before a fade writes to the material, because this is the colour that
        // fades end on. Fade does nothing until bgMaterial is set here, which keeps that order.
        if (bgMaterial) baseColor = bgMaterial->GetColor(std::string(str::kColorProperty));
    }
}

engine::Color Universe::CurrentColor() const {
    // In the middle of a fade this is the colour of the moment, since the tween writes straight to
    // the material.
    return bgMaterial ? bgMaterial->GetColor(std::string(str::kColorProperty)) : baseColor;
}

void Universe::SetActive(bool active) {
    GetGameObject().SetActive(active);
    if (!active) return;
    core::MessageDispatcher::SendMessage(std::any(this), core::EventNames::SceneUniverseActive, 0.0f, core::MessageDelay::IMMEDIATE);
    // The new universe starts darker and takes a fixed 5 seconds; fadeDuration counts only for the
    // other one.
    if (data::GameState::UseNewUniverse()) Fade({0.15f, 0.15f, 0.15f, 1.0f}, 5.0f);
    else Fade({0.3f, 0.3f, 0.3f, 1.0f}, fadeDuration);
}

void Universe::Fade(const engine::Color& from, float duration) {
    if (!bgMaterial) return;
    const std::string property(str::kColorProperty);
    bgMaterial->SetColor(property, from);
    // The previous tween must stop first, or two tweens would write the same colour property when
    // the background is shown again during a fade.
    if (fadeTween) fadeTween->Kill(false);
    // The lambdas capture shared pointers and not this, so the material and the running value stay
    // alive for as long as the tween holds them.
    std::shared_ptr<engine::Material> material = bgMaterial;
    auto value = std::make_shared<engine::Color>(from);
    fadeTween = engine::Tweens::To<engine::Color>(
        [value] { return *value; },
        [value, material, property](const engine::Color& c) {
            *value = c;
            material->SetColor(property, c);
        },
        baseColor, duration);
}

void HalloweenSceneBg::DeclareFields(engine::FieldList<HalloweenSceneBg>& f) {
    f.Add("m_moveTsArr", &HalloweenSceneBg::m_moveTsArr);
    f.Add("m_moveTargetArr", &HalloweenSceneBg::m_moveTargetArr);
}

void HalloweenSceneBg::Start() {
    const bool pad = core::GameUtils::IsPad();
    if (pad) GetTransform().SetLocalScale({19.0f, 13.0f, 15.0f});
    core::MessageDispatcher::AddListener(core::EventNames::EnterRotateTunnel,
                                         core::MessageHandler(this, &HalloweenSceneBg::OnTunnelEntered), true);
    listening_ = true;
    if (pad && !m_moveTsArr.empty() && !m_moveTargetArr.empty()) {
        // Pairs beyond the shorter array are ignored: three transforms with two targets move only
        // the first two.
        const std::size_t n = std::min(m_moveTsArr.size(), m_moveTargetArr.size());
        for (std::size_t i = 0; i < n; ++i) {
            if (m_moveTsArr[i]) m_moveTsArr[i]->SetLocalPosition(m_moveTargetArr[i]);
        }
    }
}

void HalloweenSceneBg::OnTunnelEntered(core::Message&) { GetGameObject().SetActive(false); }

// OnDisable and OnDestroy both come here, and the flag turns the second call into a no-op. It also
// covers a disable before Start, when nothing has been registered yet. The removal passes the same
// event, handler and flag as the registration in Start.
void HalloweenSceneBg::StopListening() {
    if (!listening_) return;
    listening_ = false;
    core::MessageDispatcher::RemoveListener(core::EventNames::EnterRotateTunnel,
                                            core::MessageHandler(this, &HalloweenSceneBg::OnTunnelEntered), true);
}

void HalloweenSceneBg::OnDisable() { StopListening(); }
void HalloweenSceneBg::OnDestroy() { StopListening(); }

void ChangeSkinEff::DeclareFields(engine::FieldList<ChangeSkinEff>& f) {
    f.Add("m_renderer", &ChangeSkinEff::m_renderer);
    f.Add("m_actorRenderer", &ChangeSkinEff::m_actorRenderer);
}

}  // namespace gameplay
