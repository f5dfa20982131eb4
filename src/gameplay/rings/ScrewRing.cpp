/*
 * Runs a ride along a helical band and builds the band's mesh. PerfectEvent sets isScrewing; from
 * then on Performance turns the depth travelled into degrees, moves StartAngle forward, shortens
 * angleArea and rebuilds the mesh until no arc is left. The ride relies on zStep and
 * segmentDegrees, which GenerateVertices leaves behind, so a mesh has to be built first.
 * ResetSelfState must clear both flags before the ring can ride again.
 */
#include "src/gameplay/rings/ScrewRing.h"

#include <cmath>
#include <numbers>

#include "engine/core/Transform.h"
#include "engine/core/TypeImpl.h"
#include "src/app/GameHelper.h"
#include "src/core/EventNames.h"
#include "src/core/GameConst.h"
#include "src/core/GameTuning.h"
#include "src/gameplay/Gamer.h"
#include "src/gameplay/NormalVCamMgr.h"
#include "src/gameplay/RotateController.h"
#include "src/gameplay/rings/ArcRing.h"
#include "src/gameplay/rings/CameraMotion.h"

namespace gameplay::rings {

ENGINE_DEFINE_COMPONENT(ScrewRingBase, RingObstacle)
ENGINE_DEFINE_COMPONENT(ScrewRing, ScrewRingBase)

namespace {

constexpr std::size_t kScrewMaterial = 0;

// The first remainder may be negative, so 360 is added and the remainder taken again: -30 gives
// 330 and 390 gives 30.
float Norm360(float a) {
    const float r = std::fmod(std::fmod(a, 360.0f) + 360.0f, 360.0f);
    return r;
}

// The sender goes into std::any as a RingObstacle pointer, so a receiver must cast to exactly that
// type and not to the derived class.
void SendCameraAndInput(RingObstacle* sender, CameraMotion motion, bool inputOn) {
    app::GameHelper::SendMessage(std::any(sender), {}, core::EventNames::CamMotion, std::any(motion));
    app::GameHelper::SendMessage(std::any(sender), {}, core::EventNames::InputIsEnable, std::any(inputOn));
}

engine::Transform* RotaterTransform(gameplay::Gamer& gamer) {
    return gamer.playerRotater ? &gamer.playerRotater->GetTransform() : nullptr;
}

}  // namespace

// ---- ScrewRingBase ----------------------------------------------------------------------------

float ScrewRingBase::GetZvalueByAngle(float angle) const {
    if (segmentDegrees == 0.0f || !std::isfinite(segmentDegrees)) return 0.0f;
    float a = Norm360(angle);
    const float b = Norm360(StartAngle);
    // An angle before the start edge counts as lying on the next turn. With StartAngle 300 and
    // angle 30, a becomes 390, which is 90 degrees on, or 15 segments at 6 degrees each. Depths
    // therefore always fall within the first turn.
    if (a < b) a += 360.0f;
    return zStep * (a - b) / segmentDegrees;
}

// Angle, position and row time change together. OnScrewRingPerformance measures progress from the
// row's Time, so writing the contact time there makes the ride begin at zero progress.
void ScrewRingBase::ScrewRotateToCollideAngle(float angle, float time) {
    StartAngle = angle;
    collideAngle = angle;
    if (ringData_) {
        GetTransform().SetLocalPosition({0.0f, 0.0f, ringData_->Speed * time});
        ringData_->Time = time;
    }
    GenerateMesh();
}

CollisionResult ScrewRingBase::GetCollisionResult(float angle, float /*radius*/) {
    PerfectEvent(angle);
    return CollisionResult::Perfect;
}

void ScrewRingBase::PerfectEvent(float /*angle*/) {
    GiveChestKey();
    gameplay::Gamer* gamer = gameplay::Gamer::Instance();
    if (gamer != nullptr && gamer->normalVCamMgr) gamer->normalVCamMgr->MoveUp();
    isScrewing = true;
    SendCameraAndInput(this, CameraMotion::Behind, false);
    Vibrate();
}

void ScrewRingBase::Performance() {
    RingObstacle::Performance();
    OnScrewRingPerformance(GetTransform());
}

void ScrewRingBase::OnScrewRingPerformance(engine::Transform& ts) {
    if (!isScrewing || screwDone || !ringData_) return;
    gameplay::Gamer* gamer = gameplay::Gamer::Instance();
    const float t = gamer != nullptr ? gamer->PassedTime : 0.0f;
    const gameplay::RingData& row = *ringData_;
    ts.SetLocalPosition({0.0f, 0.0f, t * row.Speed});
    // Depth travelled since the row's Time becomes segments, then degrees. At speed 10, half a
    // second covers 5 units; with zStep 0.05 and 3 degrees a segment that is 100 segments, or 300
    // degrees.
    float progress = (t - row.Time) * row.Speed / zStep * segmentDegrees;
    // A flat helix (no depth a segment) has no ride to follow: it ends at once.
    if (!std::isfinite(progress)) progress = row.AngleArea;
    // Both values come from the fixed collideAngle and row.AngleArea, not from the last frame, so
    // the far edge stays put while the near edge advances. After 300 degrees, a 720 degree arc has
    // 420 left.
    StartAngle = collideAngle + progress;
    angleArea = row.AngleArea - progress;
    engine::Transform* rotater = gamer != nullptr ? RotaterTransform(*gamer) : nullptr;
    if (angleArea > 0.0f) {
        if (rotater != nullptr) rotater->SetLocalEulerAngles({0.0f, 0.0f, StartAngle});
        GenerateMesh();
    } else {
        if (gamer != nullptr && gamer->normalVCamMgr) gamer->normalVCamMgr->Reset();
        // Back to the angle the ride began at, not the end of the arc.
        if (rotater != nullptr) rotater->SetLocalEulerAngles({0.0f, 0.0f, collideAngle});
        screwDone = true;
        GetGameObject().SetActive(false);
        SendCameraAndInput(this, CameraMotion::Normal, true);
        core::GameTuning* tuning = core::GameTuning::Instance();
        if (gamer != nullptr && tuning != nullptr && tuning->isCheatInGame()) gamer->AutoHitNextTask();
    }
    // This also runs in the frame that ends the ride; later calls return at the top once screwDone
    // is set.
    if (ts.LocalPosition().z > partHideZ && !partObjects.empty()) {
        for (auto& [name, part] : partObjects) {
            if (part) part->SetActive(false);
        }
    }
}

void ScrewRingBase::ResetSelfState() {
    isScrewing = false;
    screwDone = false;
}

void ScrewRingBase::SetupRingMaterial() { UseSharedMaterial(kScrewMaterial); }

void ScrewRingBase::GenerateRingPartObjs() {
    if (!ringData_) return;
    // Depth half a turn past the start edge: with zStep 0.05 and 6 degrees a segment, 30 segments
    // or 1.5. It would be 0 before a mesh exists, because segmentDegrees is still 0 then.
    const float half = GetZvalueByAngle(StartAngle + 180.0f);
    partHideZ = half + GetTransform().LocalPosition().z;
    gameplay::Gamer* gamer = gameplay::Gamer::Instance();
    engine::Transform* ringsParent = gamer != nullptr ? gamer->ringsParent.Get() : nullptr;
    for (const std::string& name : ringData_->partObjNames) {
        engine::GameObject* part = SpawnPartObject(name);
        if (part == nullptr) continue;
        engine::Transform& pt = part->GetTransform();
        pt.SetLocalRotation(engine::QuaternionEuler(0.0f, 0.0f, StartAngle + 270.0f));
        pt.SetLocalPosition({0.0f, 0.0f, 0.95f * half});
        if (ringsParent != nullptr) pt.SetParent(ringsParent, true);
        RecordPartObject(name, part);
    }
}

// ---- ScrewRing --------------------------------------------------------------------------------

void ScrewRing::GenerateVertices() {
    const int n = segmentCount;
    gameplay::Gamer* gamer = gameplay::Gamer::Instance();
    zStep = (gamer != nullptr ? gamer->speedOrDis : 0.0f) / 400.0f;
    // Room for two copies of n + 1 steps with two points each. The buffer never shrinks here, so a
    // shortening arc can leave old points at the end; the triangle list is cut to 12n and does not
    // refer to them.
    const auto count = static_cast<std::size_t>(4 * n + 4);
    if (!uvs) uvs.emplace();
    if (vertices.size() < count) vertices.resize(count);
    uvs->resize(vertices.size());
    const float start = StartAngle * (std::numbers::pi_v<float> / 180.0f);
    const float s = angleArea / 360.0f * 2.5f;
    // Segments at each end over which u climbs from 0. With n 30 and 360 degrees, s is 2.5 and m
    // is 2: b 0 and 1 give 0 and 0.083, b 2 to 28 give 0.5, b 29 and 30 give 0.083 and 0. Below 15
    // segments m is 0 and the middle rule covers the whole arc.
    const int m = n / 15;
    const float vInner = core::GameConst::UVRatio * static_cast<float>(colorIndex);
    const float vOuter = core::GameConst::colorHeightOne / core::GameConst::colorHeight + vInner;
    const auto back = static_cast<std::size_t>(2 * n + 2);
    for (int i = 0; i <= n; ++i) {
        const float theta = start + static_cast<float>(i) * segmentStep;
        const float z = zStep * static_cast<float>(i);
        const int b = n - i;
        const engine::Vector3 outerPoint(std::cos(theta) * outerRadius, std::sin(theta) * outerRadius, z);
        const engine::Vector3 innerPoint(std::cos(theta) * innerRadius, std::sin(theta) * innerRadius, z);
        const auto f = static_cast<std::size_t>(2 * b);
        vertices[f] = outerPoint;
        vertices[f + 1] = innerPoint;
        vertices[back + f] = outerPoint;
        vertices[back + f + 1] = innerPoint;
        float u = 0.0f;
        if (n > 0) {
            const float fn = static_cast<float>(n);
            if (b < m) {
                u = std::min(s * static_cast<float>(b) / fn, 0.9f);
            } else if (b > n - m) {
                u = std::min(s * static_cast<float>(i) / fn, 0.9f);
            } else {
                u = angleArea > 200.0f ? 0.5f : s * static_cast<float>(b) / fn;
            }
        }
        // The back copy shows the same part of the texture as the front.
        (*uvs)[f] = (*uvs)[back + f] = {u, vInner};
        (*uvs)[f + 1] = (*uvs)[back + f + 1] = {u, vOuter};
    }
    segmentDegrees = segmentStep * (180.0f / std::numbers::pi_v<float>);
}

void ScrewRing::GenerateTrangles() {
    const int n = segmentCount > 0 ? segmentCount : 0;
    if (!triangles) triangles.emplace();
    auto& t = *triangles;
    // The front copy is the plain band; the back copy winds the other way.
    BuildBandTriangles(n, t);
    // The first 6n indices are the front, the rest the back. For n 2 and i 1, j is 8 and the
    // triangles 8, 9, 11 and 8, 11, 10 go in from index 18, inside the 12 vertices.
    t.resize(static_cast<std::size_t>(12 * n));
    const auto backStart = static_cast<std::uint32_t>(2 * n + 2);
    for (int i = 0; i < n; ++i) {
        const std::uint32_t j = backStart + static_cast<std::uint32_t>(2 * i);
        std::uint32_t* rear = t.data() + static_cast<std::size_t>(6 * n + 6 * i);
        rear[0] = j;
        rear[1] = j + 1;
        rear[2] = j + 3;
        rear[3] = j;
        rear[4] = j + 3;
        rear[5] = j + 2;
    }
}

void ScrewRing::SetupRingMaterial() { UseSharedMaterial(kScrewMaterial); }

}  // namespace gameplay::rings
