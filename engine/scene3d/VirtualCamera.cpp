/*
 * Computes camera placements and drives real cameras from them. Both component types enter
 * themselves in static lists, which the per-frame update walks. Virtual cameras are stepped first,
 * each writing its state and its own transform; then each brain chooses one, mixes its state with
 * a frozen snapshot while a blend runs, and applies the result to its own object. The order
 * matters, because choosing reads the states just computed.
 */
#include "engine/scene3d/VirtualCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/TypeImpl.h"
#include "engine/scene3d/Camera.h"

namespace engine {

namespace {

// Function-local statics are built on first use, so a component constructed during static
// initialization still finds its list.
std::vector<VirtualCamera*>& VcamList() {
    static std::vector<VirtualCamera*> list;
    return list;
}
std::vector<CameraBrain*>& BrainList() {
    static std::vector<CameraBrain*> list;
    return list;
}
std::uint64_t& EnableCounter() {
    static std::uint64_t n = 0;
    return n;
}

// Fraction of the way to go covered in `dt` when 1 % is left after `damping` seconds.
float DampFraction(float damping, float dt) {
    // Zero damping gives 1 even when dt is 0, so undamped axes snap while time stands still;
    // damped ones give 0 and hold. Otherwise the result doesn't depend on frame rate: with damping
    // 1, one step of 0.5 s covers 0.9 and leaves 0.1, and a second leaves 0.01, the same as one
    // step of 1 s.
    if (damping <= 0.0f || dt <= 0.0f) return dt <= 0.0f && damping > 0.0f ? 0.0f : 1.0f;
    constexpr float kLogResidual = 4.60517019f;  // -ln(0.01)
    return 1.0f - std::exp(-kLogResidual * dt / damping);
}

// Roll is mixed as a plain number without wrapping: from 350 to 10 degrees it passes through 180.
LensSettings LerpLens(const LensSettings& a, const LensSettings& b, float t) {
    LensSettings out;
    out.fieldOfView = a.fieldOfView + (b.fieldOfView - a.fieldOfView) * t;
    out.nearClipPlane = a.nearClipPlane + (b.nearClipPlane - a.nearClipPlane) * t;
    out.farClipPlane = a.farClipPlane + (b.farClipPlane - a.farClipPlane) * t;
    out.orthographicSize = a.orthographicSize + (b.orthographicSize - a.orthographicSize) * t;
    out.dutch = a.dutch + (b.dutch - a.dutch) * t;
    return out;
}

}  // namespace

// The unnamed parameter only selects the overload by enum type; its value is never read.
inline auto EnumNames(FollowBinding) {
    return std::array<std::pair<const char*, FollowBinding>, 2>{
        {{"LockToTarget", FollowBinding::LockToTarget}, {"WorldSpace", FollowBinding::WorldSpace}}};
}
inline auto EnumNames(BlendStyle) {
    return std::array<std::pair<const char*, BlendStyle>, 3>{
        {{"Cut", BlendStyle::Cut}, {"EaseInOut", BlendStyle::EaseInOut}, {"Linear", BlendStyle::Linear}}};
}

// ---- VirtualCamera -------------------------------------------------------------------------

ENGINE_DEFINE_COMPONENT(VirtualCamera, Component)

VirtualCamera::VirtualCamera() { VcamList().push_back(this); }
// The list holds raw pointers, so an entry must leave it before the object's memory goes.
VirtualCamera::~VirtualCamera() { std::erase(VcamList(), this); }

// A larger number means enabled later, which settles priority ties in CameraBrain::Choose.
// Clearing valid_ makes the next update snap instead of gliding from a stale placement.
void VirtualCamera::OnEnable() {
    enabledOrder_ = ++EnableCounter();
    valid_ = false;
}

std::vector<VirtualCamera*> VirtualCamera::AllEnabled() {
    std::vector<VirtualCamera*> out;
    for (VirtualCamera* v : VcamList()) {
        if (!v->IsDestroyed() && v->IsActiveAndEnabled()) out.push_back(v);
    }
    return out;
}

// During a blend the active camera is already the incoming one, so the outgoing camera stops being
// live as soon as the blend starts.
bool VirtualCamera::IsLive() const {
    for (CameraBrain* b : BrainList()) {
        if (b->IsDestroyed() || !b->IsActiveAndEnabled()) continue;
        if (b->ActiveVirtualCamera() == this) return true;
    }
    return false;
}

// Position is settled before rotation, because the look direction starts from the new position.
// Once valid, the step continues from state_ rather than from the transform, so with a follow
// target outside changes to the transform are overwritten.
void VirtualCamera::UpdateState(float dt) {
    Transform& self = GetTransform();
    const bool damp = valid_;
    CameraState next = state_;
    if (!valid_) {
        next.position = self.Position();
        next.rotation = self.Rotation();
    }

    if (const Transform* target = follow.Get()) {
        const Quaternion frame = binding == FollowBinding::LockToTarget ? target->Rotation() : QuaternionIdentity();
        const Vector3 goal = target->Position() + frame * followOffset;
        if (!damp) {
            next.position = goal;
        } else {
            // Damp per axis in the binding's frame.
            const Quaternion inv = glm::inverse(frame);
            // Turning the gap into the binding's frame lets each damping value act along that
            // frame's axis. With LockToTarget and damping (0, 0, 1), sideways error vanishes at
            // once while distance along the target's forward axis lags.
            const Vector3 delta = inv * (goal - next.position);
            const Vector3 moved(delta.x * DampFraction(followDamping.x, dt), delta.y * DampFraction(followDamping.y, dt),
                                delta.z * DampFraction(followDamping.z, dt));
            next.position += frame * moved;
        }
    } else {
        next.position = self.Position();
    }

    if (const Transform* target = lookAt.Get()) {
        const Vector3 toTarget = target->Position() + lookAtOffset - next.position;
        // A target at the camera's own position gives no direction to look in, so the previous
        // rotation stays.
        if (glm::length(toTarget) > 1e-6f) {
            const Quaternion goal = QuaternionLookRotation(toTarget, vec3::Up);
            next.rotation = damp ? glm::slerp(next.rotation, goal, DampFraction(lookAtDamping, dt)) : goal;
        }
    } else {
        next.rotation = self.Rotation();
    }
    next.lens = lens;
    state_ = next;
    valid_ = true;

    // Our own transform shows where we are; the dutch roll stays in the lens.
    self.SetPosition(state_.position);
    self.SetRotation(state_.rotation);
}

void VirtualCamera::DeclareFields(FieldList<VirtualCamera>& f) {
    f.Add("priority", &VirtualCamera::priority);
    f.Add("follow", &VirtualCamera::follow);
    f.Add("lookAt", &VirtualCamera::lookAt);
    f.Add("binding", &VirtualCamera::binding);
    f.Add("followOffset", &VirtualCamera::followOffset);
    f.Add("followDamping", &VirtualCamera::followDamping);
    f.Add("lookAtOffset", &VirtualCamera::lookAtOffset);
    f.Add("lookAtDamping", &VirtualCamera::lookAtDamping);
    f.AddProperty("fieldOfView", &VirtualCamera::FieldOfView, &VirtualCamera::SetFieldOfView);
    f.AddProperty("nearClipPlane", &VirtualCamera::NearClipPlane, &VirtualCamera::SetNearClipPlane);
    f.AddProperty("farClipPlane", &VirtualCamera::FarClipPlane, &VirtualCamera::SetFarClipPlane);
}

// ---- CameraBrain ---------------------------------------------------------------------------

ENGINE_DEFINE_COMPONENT(CameraBrain, Component)

CameraBrain::CameraBrain() { BrainList().push_back(this); }
CameraBrain::~CameraBrain() { std::erase(BrainList(), this); }

// The early return also keeps a zero blend time out of the division.
float CameraBrain::BlendProgress() const {
    if (!blending_ || blend_.time <= 0.0f) return 1.0f;
    return std::clamp(blendElapsed_ / blend_.time, 0.0f, 1.0f);
}

// Steps every enabled virtual camera, not just the chosen one, so calling it in a frame where
// UpdateAll also runs advances their damping twice.
void CameraBrain::ManualUpdate(float dt) {
    for (VirtualCamera* v : VirtualCamera::AllEnabled()) v->UpdateState(dt);
    Choose(dt);
}

void CameraBrain::Choose(float dt) {
    // Pick the live camera: highest priority, then the one enabled last.
    VirtualCamera* best = nullptr;
    for (VirtualCamera* v : VirtualCamera::AllEnabled()) {
        if (best == nullptr || v->priority > best->priority ||
            (v->priority == best->priority && v->enabledOrder_ > best->enabledOrder_)) {
            best = v;
        }
    }
    // With no candidate the real camera stays where it was last put.
    if (best == nullptr) return;

    if (active_.Get() != best) {
        VirtualCamera* previous = active_.Get();
        // The first output is always a cut, since there is no earlier picture to blend from.
        if (hasOutput_ && (previous != nullptr || blending_) && defaultBlend.style != BlendStyle::Cut &&
            defaultBlend.time > 0.0f) {
            // Blend from whatever the camera shows now (possibly the middle of another blend).
            fromSnapshot_ = output_;
            from_ = nullptr;
            // Copied, so later edits to defaultBlend don't disturb a running blend.
            blend_ = defaultBlend;
            blendElapsed_ = 0.0f;
            blending_ = true;
        } else {
            blending_ = false;
        }
        active_ = best;
    }

    CameraState result = best->State();
    if (blending_) {
        // Time is added in the same call that starts the blend: at 0.02 s per frame, a 2 s blend
        // opens at t = 0.01.
        blendElapsed_ += dt;
        float t = BlendProgress();
        // Starts and ends with zero slope: 0.25 becomes 0.15625, and 0.5 stays 0.5.
        if (blend_.style == BlendStyle::EaseInOut) t = t * t * (3.0f - 2.0f * t);
        // The start is frozen but the end is read anew each frame, so the blend lands on a moving
        // camera without a jump.
        result.position = fromSnapshot_.position + (best->State().position - fromSnapshot_.position) * t;
        result.rotation = glm::slerp(fromSnapshot_.rotation, best->State().rotation, t);
        result.lens = LerpLens(fromSnapshot_.lens, best->State().lens, t);
        // Cleared only after the mix, so the last blended frame uses t = 1.
        if (blendElapsed_ >= blend_.time) blending_ = false;
    }
    Apply(result);
}

void CameraBrain::Apply(const CameraState& state) {
    // Stored without the roll, which stays in the lens; a later blend starting from this snapshot
    // would otherwise apply it twice.
    output_ = state;
    hasOutput_ = true;
    Transform& t = GetTransform();
    t.SetPosition(state.position);
    const Quaternion roll = QuaternionAngleAxis(state.lens.dutch, vec3::Forward);
    // Multiplying on the right rolls about the camera's own view axis rather than the world's.
    t.SetRotation(state.rotation * roll);
    if (Camera* camera = GetComponent<Camera>()) {
        camera->SetFieldOfView(state.lens.fieldOfView);
        camera->SetNearClipPlane(state.lens.nearClipPlane);
        camera->SetFarClipPlane(state.lens.farClipPlane);
        camera->SetOrthographicSize(state.lens.orthographicSize);
    }
}

void CameraBrain::UpdateAll() {
    // Iterates over a copy, so a brain constructed during the updates can't invalidate the loop.
    const auto brains = BrainList();
    bool any = false;
    bool unscaled = false;
    for (CameraBrain* b : brains) {
        if (b->IsDestroyed() || !b->IsActiveAndEnabled()) continue;
        any = true;
        // One brain that ignores time scale puts all virtual cameras on unscaled time. At time
        // scale 0 they keep moving, while the blends of the other brains stand still.
        unscaled |= b->ignoreTimeScale;
    }
    // Without an active brain, virtual cameras aren't stepped either.
    if (!any) return;
    // Virtual cameras move once a frame however many brains watch them.
    const float cameraDt = unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    for (VirtualCamera* v : VirtualCamera::AllEnabled()) v->UpdateState(cameraDt);
    for (CameraBrain* b : brains) {
        if (b->IsDestroyed() || !b->IsActiveAndEnabled()) continue;
        b->Choose(b->ignoreTimeScale ? Time::UnscaledDeltaTime() : Time::DeltaTime());
    }
}

void CameraBrain::DeclareFields(FieldList<CameraBrain>& f) {
    f.AddProperty("defaultBlendTime", &CameraBrain::DefaultBlendTime, &CameraBrain::SetDefaultBlendTime);
    f.Add("ignoreTimeScale", &CameraBrain::ignoreTimeScale);
}

}  // namespace engine
