#pragma once
// src/gameplay/SceneTrigger.h — the objects of the level's environment that react to the run: the
// rotating tunnel, the background universe the camera rig carries, the seasonal background and
// the skin-change effect's holder.

#include <memory>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/TypeImpl.h"
#include "engine/physics/Collider.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/Renderer.h"
#include "src/core/MessageDispatcher.h"

namespace gameplay {

// The base of the scenery objects the camera rig carries (its Sons).
class SceneTrigger : public engine::Component {
    ENGINE_COMPONENT(SceneTrigger)
};

// Shows its tunnel shell while the pass-through body is inside its trigger volume.
class RotateTunnel : public SceneTrigger, public engine::ITriggerReceiver {
    ENGINE_COMPONENT(RotateTunnel)
public:
    engine::Ref<engine::GameObject> Tong1Go;
    engine::Ref<engine::GameObject> CoreEnd;
    engine::Ref<engine::MeshRenderer> Tong1MeshRenderer;

    void Awake() override;
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    static void DeclareFields(engine::FieldList<RotateTunnel>& f);

private:
    std::shared_ptr<engine::Material> tong1Material;
};

// The background that fades its colour in whenever it is shown.
class Universe : public SceneTrigger {
    ENGINE_COMPONENT(Universe)
public:
    engine::Ref<engine::GameObject> Bg;
    float fadeDuration = 2.5f;

    void SetActive(bool active);
    engine::Color CurrentColor() const;

    void Awake() override;
    static void DeclareFields(engine::FieldList<Universe>& f);

private:
    void Fade(const engine::Color& from, float duration);
    std::shared_ptr<engine::Material> bgMaterial;
    engine::Color baseColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::TweenPtr fadeTween;
};

// The seasonal background: tablet layout, gone once a rotating tunnel is entered.
class HalloweenSceneBg : public engine::Component {
    ENGINE_COMPONENT(HalloweenSceneBg)
public:
    std::vector<engine::Ref<engine::Transform>> m_moveTsArr;
    std::vector<engine::Vector3> m_moveTargetArr;

    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    static void DeclareFields(engine::FieldList<HalloweenSceneBg>& f);

private:
    void OnTunnelEntered(core::Message& message);
    void StopListening();
    bool listening_ = false;
};

class ChangeSkinEff : public engine::Component {
    ENGINE_COMPONENT(ChangeSkinEff)
public:
    engine::Ref<engine::Renderer> m_renderer;
    engine::Ref<engine::Renderer> m_actorRenderer;
    engine::Renderer* Render() const { return m_renderer.Get(); }
    engine::Renderer* ActorRenderer() const { return m_actorRenderer.Get(); }
    static void DeclareFields(engine::FieldList<ChangeSkinEff>& f);
};

}  // namespace gameplay
