/*
 * Drives the level camera with tweens and keeps the objects that scale with its view in step. Zoom
 * is the shared path of MoveUp and Reset: it changes the field of view, the Universe last switched
 * on and the CameraScaleGO objects together. Those objects enter the list by themselves, through a
 * routine that waits until the Gamer has a rig to register with. The tweens are kept in members so
 * that a later call or OnDestroy can kill them.
 */
#include "src/gameplay/NormalVCamMgr.h"

#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "src/core/ConfigJsonLoader.h"
#include "src/core/EventNames.h"
#include "src/core/GameLog.h"
#include "src/gameplay/GameplayConfig.h"
#include "src/gameplay/GameplayStrings.h"
#include "src/gameplay/Gamer.h"
#include "src/gameplay/PlayerHuman.h"
#include "src/gameplay/SceneTrigger.h"
#include "src/gameplay/skins/PlayerManager.h"

namespace gameplay {

ENGINE_DEFINE_COMPONENT(NormalVCamMgr, engine::Component)
ENGINE_DEFINE_COMPONENT(CameraScaleGO, engine::Component)

namespace {

engine::TweenPtr TweenFov(engine::VirtualCamera* cam, float to, float duration) {
    if (cam == nullptr) return nullptr;
    // The tween runs on after this returns, so its callbacks hold a Ref and check it each time.
    engine::Ref<engine::VirtualCamera> ref(cam);
    return engine::Tweens::To<float>([ref] { return ref ? ref->FieldOfView() : 0.0f; },
                                     [ref](const float& v) {
                                         if (ref) ref->SetFieldOfView(v);
                                     },
                                     to, duration);
}

void Kill(engine::TweenPtr& t) {
    if (t) t->Kill(false);
    t.reset();
}

}  // namespace

void NormalVCamMgr::Awake() {
    normalCam_ = GetComponent<engine::VirtualCamera>();
    if (!normalCam_) normalCam_ = GetGameObject().AddComponent<engine::VirtualCamera>();
    rotateBackDuration = ConfigFloat(str::kCfgRotateBackDuration, rotateBackDuration);
    moveBackDuration = ConfigFloat(str::kCfgMoveBackDuration, moveBackDuration);
    startPosition = GetTransform().Position();
}

void NormalVCamMgr::OnDestroy() {
    for (auto* t : {&fovUpTween, &fovResetTween, &rotationTween, &scaleTween, &moveTween, &turnTween}) Kill(*t);
}

void NormalVCamMgr::Follow(engine::Transform* target) {
    if (normalCam_) normalCam_->SetFollow(target);
}

void NormalVCamMgr::SetFollow(engine::GameObject* son) {
    if (son == nullptr) return;
    son->GetTransform().SetParent(&GetTransform(), true);
    // Only pieces with a SceneTrigger enter sons_, the list that SetAllSonActive and
    // DestroyAllSons work from.
    if (auto* trigger = son->GetComponent<SceneTrigger>()) sons_.emplace_back(trigger);
    son->SetActive(false);
}

void NormalVCamMgr::SetAllSonActive(bool bo) {
    for (auto& son : sons_) {
        auto* universe = dynamic_cast<Universe*>(son.Get());
        if (universe == nullptr) continue;
        if (!bo) {
            universe->SetActive(false);
            continue;
        }
        scaleObject = universe;
        // A piece switched on during the wide view missed the scale tween in Zoom, so it gets a
        // large scale at once.
        if (movedUp_) universe->GetTransform().SetLocalScale({2.1f, 2.1f, 2.1f});
        universe->SetActive(true);
    }
}

void NormalVCamMgr::DestroyAllSons() {
    for (auto it = sons_.rbegin(); it != sons_.rend(); ++it) {
        if (*it) engine::Destroy(&(*it)->GetGameObject());
    }
    sons_.clear();
    // From here Zoom reaches no CameraScaleGO until it registers again, as OnNoteTableChanged
    // makes active ones do.
    cameraScaleList.clear();
}

void NormalVCamMgr::AddCameraScaleList(CameraScaleGO* go) { cameraScaleList.emplace_back(go); }

void NormalVCamMgr::MoveUp() { Zoom(true, fovUpTween, 120.0f, {2.1f, 2.1f, 1.0f}, 1.0f); }

void NormalVCamMgr::Reset() { Zoom(false, fovResetTween, 70.0f, {1.0f, 1.0f, 1.0f}, 2.0f); }

void NormalVCamMgr::Zoom(bool up, engine::TweenPtr& fovTween, float fov, const engine::Vector3& scale, float duration) {
    movedUp_ = up;
    // Each direction kills only its own earlier tween.
    Kill(fovTween);
    fovTween = TweenFov(normalCam_.Get(), fov, duration);
    if (scaleObject) scaleTween = engine::Tweens::Scale(scaleObject->GetTransform(), scale, duration);
    for (auto& go : cameraScaleList) {
        if (!go) continue;
        if (up) go->MoveUp();
        else go->ResetScale();
    }
}

void NormalVCamMgr::SetRotationX(float rotateX, bool showRings) {
    Kill(rotationTween);
    showRings_ = showRings;
    Gamer* gamer = Gamer::Instance();
    if (!showRings && gamer != nullptr && gamer->ringsParent) {
        // The shift is relative, while the completion below sets an absolute position, so the
        // rings return to the same place however often they were moved away.
        gamer->ringsParent->Translate({3000.0f, 0.0f, 0.0f}, engine::Space::Self);
    }
    rotationTween = engine::Tweens::Rotate(GetTransform(), {rotateX, 0.0f, 0.0f}, 0.65f);
    engine::Ref<NormalVCamMgr> self(this);
    // endShowRings_ changes only in this callback, so EndShowRings keeps its earlier answer while
    // the tilt runs.
    rotationTween->OnComplete([self] {
        if (!self) return;
        if (self->showRings_) {
            self->endShowRings_ = true;
            Gamer* g = Gamer::Instance();
            if (g != nullptr && g->ringsParent) g->ringsParent->SetLocalPosition({0.0f, 1.653f, 0.0f});
        } else {
            self->endShowRings_ = false;
        }
    });
}

void NormalVCamMgr::MoveToFollowPlayer() {
    auto* manager = skins::PlayerManager::Instance();
    // Unless the current player is a PlayerHuman nothing moves, and MoveToFollowComplete isn't
    // raised either.
    if (manager == nullptr || dynamic_cast<PlayerHuman*>(manager->player.Get()) == nullptr) return;
    Kill(moveTween);
    moveTween = engine::Tweens::Move(GetTransform(), startPosition, moveBackDuration);
    engine::Ref<NormalVCamMgr> self(this);
    moveTween->OnComplete([self] {
        // The event follows the move alone; the turn has its own duration and may still be running
        // if that is the longer one.
        if (self) self->moveToFollowComplete_.Invoke();
    });
    Kill(turnTween);
    turnTween = engine::Tweens::LocalRotate(GetTransform(), {0.0f, 0.0f, 0.0f}, rotateBackDuration);
}

void NormalVCamMgr::SetFov(float fov) {
    if (normalCam_) normalCam_->SetFieldOfView(fov);
}

void CameraScaleGO::Start() {
    baseScale = GetTransform().LocalScale();
    // Derived from the object's scale at start, not from the default: a base of (1, 2, 1) gives
    // (2.3, 4.6, 2.3).
    upScale = baseScale * 2.3f;
    StartTask(RegisterRoutine());
    core::MessageDispatcher::AddListener(core::EventNames::ChangeNoteType,
                                         core::MessageHandler(this, &CameraScaleGO::OnNoteTableChanged), true);
    listening_ = true;
}

void CameraScaleGO::OnDestroy() {
    if (tween) tween->Kill(false);
    // If the object is destroyed before Start ran, it added no listener and has none to remove.
    if (!listening_) return;
    listening_ = false;
    core::MessageDispatcher::RemoveListener(core::EventNames::ChangeNoteType,
                                            core::MessageHandler(this, &CameraScaleGO::OnNoteTableChanged), true);
}

void CameraScaleGO::OnNoteTableChanged(core::Message&) {
    if (GetGameObject().ActiveInHierarchy()) StartTask(RegisterRoutine());
}

engine::Task CameraScaleGO::RegisterRoutine() {
    // Tries again each frame, since this object can start before the Gamer exists, has finished
    // entering the scene or has its rig.
    while (true) {
        Gamer* gamer = Gamer::Instance();
        if (gamer != nullptr && gamer->CompleteEnterScene && gamer->normalVCamMgr) {
            gamer->normalVCamMgr->AddCameraScaleList(this);
            co_return;
        }
        co_await engine::NextFrame();
    }
}

void CameraScaleGO::MoveUp() {
    // Growing and shrinking share one tween, so the newer call ends the older and the two don't
    // work on the scale at once.
    if (tween) tween->Kill(false);
    tween = engine::Tweens::Scale(GetTransform(), upScale, 1.0f);
}

void CameraScaleGO::ResetScale() {
    if (tween) tween->Kill(false);
    tween = engine::Tweens::Scale(GetTransform(), baseScale, 2.0f);
}

}  // namespace gameplay
