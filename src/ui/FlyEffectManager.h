#pragma once
// src/ui/FlyEffectManager.h — feedback for gains and costs in front of the interface camera: pop
// texts, reward icons that fly to their counter, and reward bursts. Lives for the whole run.
//
//     ui::FlyEffectManager::Instance()->CreateDiamondOrReviveCoinTrackMover(
//         ui::ResourceBarFlags::Gem, 5, worldPos, [] { app::GameHelper::UpdateResourceBar(14); }, true);
//
// Icons, pop texts and bursts come from the object pool (warm pools make no objects). A spawn
// run launches one icon at once and the others at 0.15 s steps; each icon's TrackMover turns and
// accelerates towards its target and lands with the one reused arrival effect. A run ends, with
// its callback, when the last icon of any run lands (lastArrived is shared), when the manager is
// cleared, or at once for a count of 0 or less. Targets per kind: the bar's slot icons (flash,
// gem, advert ticket; other kinds the gem), the in-game key icon (key, card), the result
// window's diamond object (GemSettlement); Shield flies nothing. A missing target sends the icon
// straight back to the pool. The bar is not refreshed here: the caller's callback does that.
// Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Template.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/core/Transform.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/LineRenderer.h"
#include "engine/scene3d/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "src/core/BehaviourSingleton.h"

namespace ui {

// Names of scene effect objects that other folders of the game spawn and find.
struct EffectNames {
    static constexpr std::string_view SceneObj_Tunnel = "Tunnel";
    static constexpr std::string_view SceneObj_Star = "RingStar";
    static constexpr std::string_view ExploreNormal = "ExploreNormal";
    static constexpr std::string_view ModifyColorEff = "ModifyColorEff";
    static constexpr std::string_view SceneObj_Key = "ChestKey";
    static constexpr std::string_view SceneObj_key = "Chestkey";
    static constexpr std::string_view SceneObj_RotateTunnel = "RotateTunnel";
    static constexpr std::string_view SceneObj_Universe = "Universe";
    static constexpr std::string_view SceneObj_Universe_2 = "Universe_2";
    static constexpr std::string_view TutorialArrow = "TutorialArrow";
};

enum class TrackEndType : int { UI_TF = 0, Scene_TF = 1 };

// Drives one flying icon to its target: each frame it turns to the target, steps along the
// heading of the frame before, speeds up within two thirds of the start distance, brakes while
// moving away, and finishes (trail cleared, object back to the pool, destroyEvent) once the
// remaining distance is below one step.
class TrackMover : public engine::Component {
    ENGINE_COMPONENT(TrackMover)
public:
    engine::Ref<engine::Transform> startTransform;  // moved and turned; the icon itself when unset
    engine::Ref<engine::Transform> endTF;
    engine::Vector3 endPos{0.0f};
    float moveVelocity = 2.0f;
    float maxVelocity = 12.0f;
    float minVelocity = 1.0f;
    float acceleration = 20.0f;
    float curVelocity = 0.0f;
    engine::Vector3 direction{0.0f};
    float rotateVelocity = 360.0f;
    float rotateTime = 0.0f;
    TrackEndType endType = TrackEndType::UI_TF;
    engine::Ref<engine::Camera> mCamera;
    bool isMoving = false;
    std::function<void()> destroyEvent;
    engine::Vector3 screenDelta{0.0f, 0.0f, 10.0f};
    float curDistance = 0.0f;
    float lastDistance = 0.0f;
    float accelDistance = 0.0f;
    float maxSize = 0.2f;
    engine::Ref<engine::ParticleSystemRenderer> particleRenderer;
    engine::Ref<engine::TrailRenderer> trailRenderer;
    float trailTime = 0.0f;

    // Starts the flight to `target`; a missing UI target finishes at once.
    void StartMove(engine::Transform* target, TrackEndType type);
    // One frame of the motion law with frame time `dt`; false once finished.
    bool Advance(float dt);

    void Start() override;
    void Update() override;
    static void DeclareFields(engine::FieldList<TrackMover>& f);

private:
    void FindRenderers();
    void Finish();
    engine::Transform& Moved() { return startTransform ? *startTransform : GetTransform(); }
    engine::Task RestoreTrail();
    bool renderersFound_ = false;
};

// A pop text: a number on the distance-field text or a string on the plain text mesh.
class PopTxt : public engine::Component {
    ENGINE_COMPONENT(PopTxt)
public:
    engine::Ref<engine::ui::WorldText> m_text;
    engine::Ref<engine::ui::WorldText> m_textMesh;

    void UpdateText(const std::string& text);
    void UpdateText(int amount);
    // Rises 0.2 world units in 0.8 s, then runs `callback` and goes back to the pool.
    void PlayAnim(std::function<void()> callback);
    static void DeclareFields(engine::FieldList<PopTxt>& f);
};

class FlyEffectManager : public core::BehaviourSingleton<FlyEffectManager> {
    ENGINE_COMPONENT(FlyEffectManager)
public:
    // Seconds between two icons of a run; seconds from a burst to its children and to its end.
    static constexpr float kIconStep = 0.15f;
    static constexpr float kBurstDelays[6] = {0.0f, 0.03f, 0.05f, 0.03f, 0.09f, 0.03f};

    void CreatePopTxt(int amount, engine::Vector3 pos, std::function<void()> callback = {});
    void CreatePopStrTxt(const std::string& text, engine::Vector3 pos, std::function<void()> callback = {});
    // Flies `count` icons of `kind` from `pos`; `overEvent` runs when the run ends (see above).
    void CreateDiamondOrReviveCoinTrackMover(int kind, int count, engine::Vector3 pos, std::function<void()> overEvent,
                                             bool playSound);
    // A burst of the kind's icons at `pos` that fly one by one; `first` runs 1 s after the burst
    // is gone, `second` `delay` seconds later. Kinds without a burst show nothing.
    void CreateAnim(int kind, engine::Vector3 pos, std::function<void()> first, std::function<void()> second = {},
                    float delay = 0.0f);
    // Destroys every icon in flight and stops the spawn runs (they end with their callbacks).
    void ClearAllTrackMover();

    // The kind's target, or null (Shield and a closed window have none).
    static engine::Transform* TargetOf(int kind);
    // The kind's icon template, or null.
    const std::shared_ptr<engine::Template>& IconOf(int kind) const;

    bool lastArrived = false;
    bool cleared = false;
    std::shared_ptr<engine::Template> diamondIcon, flashIcon, adTicketIcon, keyIcon, popText, cardIcon, gemBurst,
        flashBurst, adTicketBurst, arriveEffect;
    engine::Ref<engine::GameObject> arriveEffectObj;
    std::vector<engine::Ref<engine::GameObject>> movers;

    void Init() override;

private:
    void LaunchOne(int kind, engine::Vector3 pos, bool last);
    void OnArrive(engine::Transform* target, bool last);
    engine::Task SpawnRun(int kind, int count, engine::Vector3 pos, std::function<void()> overEvent);
    engine::Task BurstRun(int kind, engine::Ref<engine::GameObject> burst, std::function<void()> first,
                          std::function<void()> second, float delay);
    engine::Task BurstChild(int kind, float wait, engine::Ref<engine::GameObject> child);
    void PopAt(engine::Vector3 pos, const std::function<void(PopTxt&)>& fill, std::function<void()> callback);
    static std::shared_ptr<engine::Template> Load(std::string_view path);
};

}  // namespace ui
