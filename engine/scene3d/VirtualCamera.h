#pragma once
// engine/scene3d/VirtualCamera.h — virtual cameras and the brain that drives a real camera.
//
// A VirtualCamera is a component describing where a camera should be: it follows a target at an
// offset (in the target's space or the world's) with per-axis damping, looks at a target with an
// offset and damping, and carries a lens (field of view, clip planes). Its own transform is moved
// to the computed placement each frame. The CameraBrain on a real camera's object picks the live
// virtual camera (highest priority among enabled ones; on a tie the one enabled last) and, when
// the live camera changes, blends from the previous result to the new one over the default blend
// time (linear, ease in-out, or a cut). Brains run in the CameraBrain slot (Scene3D::Install
// registers CameraBrain::UpdateAll), after LateUpdate, with scaled time unless ignoreTimeScale.
// Damping: after `damping` seconds 1 % of the distance to the goal is left (0: no damping).
// Main thread only.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Camera;

struct LensSettings {
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float orthographicSize = 5.0f;
    // Roll in degrees about the view axis.
    float dutch = 0.0f;
};

// A virtual camera's result: what the real camera takes.
struct CameraState {
    Vector3 position{0.0f};
    Quaternion rotation = QuaternionIdentity();
    LensSettings lens;
};

enum class FollowBinding : std::uint8_t {
    // The offset turns with the follow target.
    LockToTarget,
    // The offset stays in world axes.
    WorldSpace,
};

class VirtualCamera : public Component {
    ENGINE_COMPONENT(VirtualCamera)
public:
    VirtualCamera();
    ~VirtualCamera() override;

    int priority = 10;
    Ref<Transform> follow;
    Ref<Transform> lookAt;
    FollowBinding binding = FollowBinding::LockToTarget;
    Vector3 followOffset{0.0f, 0.0f, -10.0f};
    // Seconds per axis (in the binding's axes).
    Vector3 followDamping{1.0f, 1.0f, 1.0f};
    // Added to the look-at target's position (world axes).
    Vector3 lookAtOffset{0.0f};
    float lookAtDamping = 0.0f;
    LensSettings lens;

    Transform* Follow() const { return follow.Get(); }
    void SetFollow(Transform* t) { follow = t; }
    Transform* LookAt() const { return lookAt.Get(); }
    void SetLookAt(Transform* t) { lookAt = t; }
    float FieldOfView() const { return lens.fieldOfView; }
    void SetFieldOfView(float degrees) { lens.fieldOfView = degrees; }
    float NearClipPlane() const { return lens.nearClipPlane; }
    void SetNearClipPlane(float d) { lens.nearClipPlane = d; }
    float FarClipPlane() const { return lens.farClipPlane; }
    void SetFarClipPlane(float d) { lens.farClipPlane = d; }
    int Priority() const { return priority; }
    void SetPriority(int p) { priority = p; }

    // The placement computed by the last update.
    const CameraState& State() const { return state_; }
    // Computes the placement for a step of `dt` seconds and moves this object's transform there.
    // The first update (and the first after re-enabling) places without damping.
    void UpdateState(float dt);
    // The next update places without damping (after a teleport of the target).
    void ForceCameraPosition() { valid_ = false; }
    // True while some brain shows this camera (alone or as the target of a blend).
    bool IsLive() const;

    // Enabled virtual cameras of active objects.
    static std::vector<VirtualCamera*> AllEnabled();

    void OnEnable() override;
    static void DeclareFields(FieldList<VirtualCamera>& f);

private:
    friend class CameraBrain;
    CameraState state_;
    bool valid_ = false;
    std::uint64_t enabledOrder_ = 0;
};

enum class BlendStyle : std::uint8_t { Cut, EaseInOut, Linear };

struct BlendDefinition {
    BlendStyle style = BlendStyle::EaseInOut;
    // Seconds.
    float time = 2.0f;
};

class CameraBrain : public Component {
    ENGINE_COMPONENT(CameraBrain)
public:
    CameraBrain();
    ~CameraBrain() override;

    BlendDefinition defaultBlend;
    bool ignoreTimeScale = false;

    // The live virtual camera, or null.
    VirtualCamera* ActiveVirtualCamera() const { return active_.Get(); }
    bool IsBlending() const { return blending_; }
    // 0..1 through the running blend (1 when not blending).
    float BlendProgress() const;
    // The state the brain gave its camera last.
    const CameraState& Output() const { return output_; }

    float DefaultBlendTime() const { return defaultBlend.time; }
    void SetDefaultBlendTime(float seconds) { defaultBlend.time = seconds; }

    // Updates every enabled virtual camera, then picks, blends and places the camera for `dt`
    // seconds.
    void ManualUpdate(float dt);
    // Every active, enabled brain (the CameraBrain slot calls it).
    static void UpdateAll();

    static void DeclareFields(FieldList<CameraBrain>& f);

private:
    void Apply(const CameraState& state);
    void Choose(float dt);

    Ref<VirtualCamera> active_;
    Ref<VirtualCamera> from_;
    CameraState fromSnapshot_;
    CameraState output_;
    bool blending_ = false;
    bool hasOutput_ = false;
    float blendElapsed_ = 0.0f;
    BlendDefinition blend_;
};

}  // namespace engine
