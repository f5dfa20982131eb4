#pragma once
// src/gameplay/NormalVCamMgr.h — the level's camera rig on the normal virtual camera: the field
// of view widens for screw rides, the rig tilts for the preparation view, carries the scenery
// pieces that travel with the camera (Sons) and drives the objects that grow with the wide view.
// All tweens use the tweening library's default ease.

#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeImpl.h"
#include "engine/scene3d/VirtualCamera.h"
#include "src/core/MessageDispatcher.h"

namespace gameplay {

class SceneTrigger;
class Universe;
class CameraScaleGO;

class NormalVCamMgr : public engine::Component {
    ENGINE_COMPONENT(NormalVCamMgr)
public:
    engine::VirtualCamera* normalCam() const { return normalCam_.Get(); }
    engine::Event<>& MoveToFollowComplete() { return moveToFollowComplete_; }
    const std::vector<engine::Ref<SceneTrigger>>& Sons() const { return sons_; }
    bool EndShowRings() const { return endShowRings_; }
    bool IsMovedUp() const { return movedUp_; }
    float rotateBackDuration = 0.05f;
    float moveBackDuration = 0.05f;

    // Hangs a scenery piece under the rig (hidden) and keeps its scene trigger.
    void SetFollow(engine::GameObject* son);
    void SetAllSonActive(bool bo);
    void DestroyAllSons();
    void AddCameraScaleList(CameraScaleGO* go);
    // The wide view of a screw ride, and back.
    void MoveUp();
    void Reset();
    // Tilts the rig to `rotateX` degrees; without `showRings` the rings move out of sight first.
    void SetRotationX(float rotateX, bool showRings);
    // Back to the start position after a revive; raises MoveToFollowComplete at the end.
    void MoveToFollowPlayer();
    void SetFov(float fov);
    // The virtual camera follows `target`.
    void Follow(engine::Transform* target);

    void Awake() override;
    void OnDestroy() override;

private:
    void Zoom(bool up, engine::TweenPtr& fovTween, float fov, const engine::Vector3& scale, float duration);

    engine::Ref<engine::VirtualCamera> normalCam_;
    engine::Event<> moveToFollowComplete_;
    engine::Vector3 startPosition{0.0f, 0.0f, 0.0f};
    engine::TweenPtr fovUpTween, fovResetTween, rotationTween, scaleTween, moveTween, turnTween;
    std::vector<engine::Ref<SceneTrigger>> sons_;
    engine::Ref<Universe> scaleObject;
    bool movedUp_ = false;
    std::vector<engine::Ref<CameraScaleGO>> cameraScaleList;
    bool showRings_ = false;
    bool endShowRings_ = true;
};

// An object of the level that grows with the wide view.
class CameraScaleGO : public engine::Component {
    ENGINE_COMPONENT(CameraScaleGO)
public:
    engine::Vector3 baseScale{1.0f, 1.0f, 1.0f};
    engine::Vector3 upScale{2.3f, 2.3f, 2.3f};

    void MoveUp();
    void ResetScale();

    void Start() override;
    void OnDestroy() override;

private:
    engine::Task RegisterRoutine();
    void OnNoteTableChanged(core::Message& message);
    engine::TweenPtr tween;
    bool listening_ = false;
};

}  // namespace gameplay
