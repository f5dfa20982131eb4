/*
 * Builds the curved floor strips and the bands at either end of a surface ride, and runs the ride
 * itself. MergedSurfaceRing is the centre: its GetCollisionResult sets surfaceHit, after which
 * Performance steps through the segment lists, checks the floor and finally scores. A fall sets
 * rideMissed, which withholds the Perfect, and marks the end ring so that its own judgement only
 * hides the effect. Both segment lists have to be set before the ride begins, since surfaceIndex
 * walks them together.
 */
#include "src/gameplay/rings/SurfaceRings.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/Transform.h"
#include "engine/core/TypeImpl.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "src/core/EventNames.h"
#include "src/core/GameConst.h"
#include "src/core/GameTuning.h"
#include "src/core/GameUtils.h"
#include "src/core/MessageDispatcher.h"
#include "src/data/GameState.h"
#include "src/data/SongData.h"
#include "src/gameplay/Gamer.h"
#include "src/gameplay/IPlayer.h"
#include "src/gameplay/PlayerAnimCommands.h"
#include "src/gameplay/PlayerBinding.h"
#include "src/gameplay/PlayerSurfaceEffect.h"
#include "src/gameplay/RingPoint.h"
#include "src/gameplay/ScoreManager.h"
#include "src/gameplay/rings/RingStrings.h"
#include "src/gameplay/rings/internal/RingHelpers.h"
#include "src/gameplay/skins/PlayerManager.h"
#include "src/screens/ingame/IngameWnd.h"

namespace gameplay::rings {

ENGINE_DEFINE_COMPONENT(SurfacePartRing, RingObstacle)
ENGINE_DEFINE_COMPONENT(SurfaceStartRing, RingObstacle)
ENGINE_DEFINE_COMPONENT(SurfaceEndRing, RingObstacle)
ENGINE_DEFINE_COMPONENT(MergedSurfaceRing, RingObstacle)

namespace {

constexpr std::size_t kStripMaterial = 3;
constexpr std::size_t kFallenMaterial = 4;
constexpr std::size_t kGreyMaterial = 5;
constexpr float kBrightening = 1.172835f;
constexpr float kFloorRayLength = 2.0f;
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

using internal::CurrentPlayer;

// This helper and the two below return null when a link in the chain to the player is absent, so
// every use tests the result first.
gameplay::PlayerSurfaceEffect* SurfaceEffect() {
    gameplay::PlayerBinding* binding = internal::CurrentBinding();
    return binding != nullptr ? binding->PlayerSurfaceEffect() : nullptr;
}

gameplay::PlayerAnimCommands* Commands() {
    skins::PlayerManager* manager = skins::PlayerManager::Instance();
    return manager != nullptr ? manager->playerHandle.get() : nullptr;
}

engine::Transform* PlayerModel() {
    gameplay::IPlayer* player = CurrentPlayer();
    return player != nullptr ? player->ModelTs.Get() : nullptr;
}

}  // namespace

void BuildSurfaceBand(RingObstacle& ring, std::vector<float>& stepCos, std::vector<float>& stepSin) {
    BuildFlatBand(ring, ring.innerRadius * 2.2f, ring.outerRadius * 1.75f, stepCos, stepSin);
    ApplyArcHighlight(ring);
}

// ---- SurfacePartRing --------------------------------------------------------------------------

void SurfacePartRing::GenerateVertices() {
    const float s = StartAngle + AddStartAngle;
    pathStart = s * kDegToRad;
    pathSpan = innerAddAngle_ * kDegToRad;
    const int n = segmentCount;
    const auto steps = static_cast<std::size_t>(n + 1);
    vertices.assign(2 * steps, engine::Vector3(0.0f));
    vertexColors.emplace(2 * steps, engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    uvs.emplace(2 * steps, engine::Vector2(0.0f));
    nearCos.resize(steps);
    nearSin.resize(steps);
    farCos.resize(steps);
    farSin.resize(steps);
    gameplay::Gamer* gamer = gameplay::Gamer::Instance();
    stepLength = addTime_ * 0.001f * (gamer != nullptr ? gamer->speedOrDis : 0.0f);
    const float fi = static_cast<float>(Index);
    // The strip's near and far edges are the same arc turned by different amounts, which gives the
    // path its twist. With StartAngle 30, AddStartAngle 20, a segment angle of 90 and Index 3, the
    // near edge starts at 77 degrees and the far edge at 86. The next strip's near edge repeats
    // this far edge, in angle and depth, so the strips of a segment meet without a gap.
    const float e0 = pathStart + partFraction * fi * pathSpan;
    const float e1 = pathStart + partFraction * (fi + 1.0f) * pathSpan;
    const float radius = outerRadius * 1.7f;
    // Depth follows the same tenths. For 2000 ms at speedOrDis 20 the segment is 40 deep, so strip
    // 3 reaches from 12 to 16 beyond the earlier segments.
    const float zNear = LastTotalInnerScrewValueZ + stepLength * partFraction * fi;
    const float zFar = LastTotalInnerScrewValueZ + stepLength * partFraction * (fi + 1.0f);
    // u runs from 1 at the path's start to 0 at its end.
    const float parts = TotalPart > 0 ? static_cast<float>(TotalPart) : 1.0f;
    // TotalIndex is used here, not Index, so the texture runs on across segments. With 2 parts and
    // TotalIndex 5, u goes from 0.75 at the near edge to 0.7 at the far edge. A path with no parts
    // counts as one, which avoids dividing by zero.
    const float uFar = 1.0f - partFraction * static_cast<float>(TotalIndex + 1) / parts;
    const float uNear = 1.0f - partFraction * static_cast<float>(TotalIndex) / parts;
    for (std::size_t i = 0; i < steps; ++i) {
        const float phi0 = e0 + static_cast<float>(i) * segmentStep;
        const float phi1 = e1 + static_cast<float>(i) * segmentStep;
        nearCos[i] = std::cos(phi0);
        nearSin[i] = std::sin(phi0);
        farCos[i] = std::cos(phi1);
        farSin[i] = std::sin(phi1);
        // Each step stores its far point at the even index and its near point at the odd one;
        // colours and uvs share this order, and the triangles are built over these pairs.
        vertices[2 * i] = {farCos[i] * radius, farSin[i] * radius, zFar};
        vertices[2 * i + 1] = {nearCos[i] * radius, nearSin[i] * radius, zNear};
        (*uvs)[2 * i] = {uFar, 0.5f};
        (*uvs)[2 * i + 1] = {uNear, 0.5f};
    }
}

void SurfacePartRing::GenerateTrangles() {
    if (!triangles) triangles.emplace();
    BuildBandTriangles(segmentCount, *triangles);
}

void SurfacePartRing::SetupRingMaterial() { UseSharedMaterial(kStripMaterial); }

// ---- SurfaceStartRing -------------------------------------------------------------------------

void SurfaceStartRing::GenerateVertices() { BuildSurfaceBand(*this, stepCos, stepSin); }

void SurfaceStartRing::GenerateTrangles() {
    if (!triangles) triangles.emplace();
    BuildBandTriangles(segmentCount, *triangles);
}

void SurfaceStartRing::HitHook(float angle) {
    if (gameplay::PlayerAnimCommands* commands = Commands(); commands != nullptr && commands->surfaceStartCmd) {
        commands->surfaceStartCmd->Excute();
    }
    if (gameplay::PlayerSurfaceEffect* effect = SurfaceEffect()) effect->StartOneSurface(ringData_);
    GetGameObject().SetActive(false);
    AfterHit(angle);
}

// ---- SurfaceEndRing ---------------------------------------------------------------------------

void SurfaceEndRing::OnEnable() { isMiss_ = false; }

void SurfaceEndRing::GenerateVertices() { BuildSurfaceBand(*this, stepCos, stepSin); }

void SurfaceEndRing::GenerateTrangles() {
    if (!triangles) triangles.emplace();
    BuildBandTriangles(segmentCount, *triangles);
}

void SurfaceEndRing::Change2Gray() { UseSharedMaterial(kGreyMaterial); }

CollisionResult SurfaceEndRing::GetCollisionResult(float angle, float radius) {
    gameplay::PlayerSurfaceEffect* effect = SurfaceEffect();
    // OnLeaveSurface sets this flag after a fall, and OnEnable clears it, so a mark made before
    // the ring is enabled is lost. With the flag set the angle is not tested at all.
    if (isMiss_) {
        if (effect != nullptr) effect->HideEffectMiss();
    } else {
        // The radius acts as an angle in degrees here: roll 100 with radius 15 is tested at 100,
        // 115 and 85, and one hit is enough. The outcome only chooses how the effect ends; the
        // ring is switched off and returns None either way.
        const float a = core::GameUtils::GetUsefulAngle(angle);
        const bool inside = IsInArea(a, angleArea, false) ||
                            IsInArea(core::GameUtils::GetUsefulAngle(a + radius), angleArea, false) ||
                            IsInArea(core::GameUtils::GetUsefulAngle(a - radius), angleArea, false);
        if (effect != nullptr) {
            if (inside) effect->EndOneSurface();
            else effect->EndOneSurfaceNoVibrate();
        }
    }
    if (gameplay::PlayerAnimCommands* commands = Commands(); commands != nullptr && commands->surfaceEndCmd) {
        commands->surfaceEndCmd->Excute();
    }
    GetGameObject().SetActive(false);
    return CollisionResult::None;
}

void SurfaceEndRing::HitHook(float angle) {
    GetGameObject().SetActive(false);
    AfterHit(angle);
}

// ---- MergedSurfaceRing ------------------------------------------------------------------------

void MergedSurfaceRing::SetEndAnglePerSurfaceList(std::vector<float> angles) {
    // Loads the first segment as the current one. Neither this setter nor the next resets
    // surfaceIndex or stepStartTime, so replacing a list in the middle of a ride would mix old and
    // new segments.
    endAngles_ = std::move(angles);
    if (!endAngles_.empty()) currentEndAngle = endAngles_.front();
}

void MergedSurfaceRing::SetAddTimePersurfaceList(std::vector<float> times) {
    addTimes_ = std::move(times);
    if (!addTimes_.empty()) stepEndTime = addTimes_.front();
}

void MergedSurfaceRing::OnRingDataChanged() {
    RingObstacle::OnRingDataChanged();
    if (ringData_) midAngle = ringData_->MidAngle;
}

void MergedSurfaceRing::Start() {
    meshRenderer_ = GetComponent<engine::MeshRenderer>();
    UpdatePlayerPosition();
}

void MergedSurfaceRing::LateUpdate() {
    // Once the player has fallen, the position in the material stays frozen at the one
    // OnLeaveSurface wrote last.
    if (trackingPlayer && !rideMissed) UpdatePlayerPosition();
}

void MergedSurfaceRing::UpdatePlayerPosition() {
    engine::Transform* model = PlayerModel();
    if (!meshRenderer_ || model == nullptr) return;
    // The value goes into the shared material, so anything else drawn with that material sees the
    // same position.
    std::shared_ptr<engine::Material> material = meshRenderer_->GetSharedMaterial();
    if (!material) return;
    material->SetVector(std::string(str::kPlayerPosProperty), engine::Vector4(model->Position(), 0.0f));
}

CollisionResult MergedSurfaceRing::GetCollisionResult(float angle, float radius) {
    hitAngle = core::GameUtils::GetUsefulAngle(angle);
    // The base test without its events: only whether the roll lies on the surface.
    bool hit = IsInArea(hitAngle, angleArea, false);
    if (!hit) {
        const float a1 = core::GameUtils::GetUsefulAngle(hitAngle + radius);
        hit = IsInArea(a1, angleArea, false) ||
              IsInArea(core::GameUtils::GetUsefulAngle(a1 - 2.0f * radius), angleArea, false);
    }
    // The width stays 360, so every judgement brightens the surface.
    if (hit && meshRenderer_) {
        if (auto material = meshRenderer_->GetMaterial()) {
            material->SetColor(std::string(str::kMainColorProperty),
                               engine::Color(kBrightening, kBrightening, kBrightening, 1.0f));
        }
    }
    // Set whether or not the roll was inside, because this is what lets Performance run the ride.
    // The result is None since scoring waits until the ride's end.
    surfaceHit = true;
    return CollisionResult::None;
}

void MergedSurfaceRing::Performance() {
    RingObstacle::Performance();
    // The base call comes first and may have switched the object off, so its state is checked
    // before the ride goes on.
    if (!GetGameObject().ActiveInHierarchy() || !ringData_) return;
    gameplay::Gamer* gamer = gameplay::Gamer::Instance();
    const float now = (gamer != nullptr ? gamer->PassedTime : 0.0f) * 1000.0f;
    const float t = ringData_->Time * 1000.0f;
    if (!surfaceHit || rideDone) {
        // Position tracking is switched on by a frame at least 500 ms ahead of the ring's time,
        // and the ride logic waits until the ring has been judged.
        if (now <= t - 500.0f && !trackingPlayer) trackingPlayer = true;
        return;
    }
    if (now < t + addTime_) {
        // The first and last 100 ms are left out of the floor check. For a ring at 10 s with
        // addTime_ 2000, it runs between 10100 and 11900 ms.
        if (t + 100.0f < now && now < t + addTime_ - 100.0f) CheckOnSurface();
        gameplay::PlayerSurfaceEffect* effect = SurfaceEffect();
        const int last = static_cast<int>(addTimes_.size()) - 1;
        // Entries of addTimes_ are segment ends counted from the ring's time, not durations, and
        // the switch comes 10 ms early. With times 800 and 2000 and angles 90 and -45, at 790 ms
        // the effect is given 90 as its last angle and the second segment runs from 800 to 2000.
        // At most one segment is advanced per call.
        if (surfaceIndex < last && now >= addTimes_[static_cast<std::size_t>(surfaceIndex)] + t - 10.0f) {
            // The last segment's angle is never handed over.
            if (effect != nullptr) effect->ChangeLastAngle(endAngles_[static_cast<std::size_t>(surfaceIndex)]);
            ++surfaceIndex;
            currentEndAngle = surfaceIndex < static_cast<int>(endAngles_.size())
                                  ? endAngles_[static_cast<std::size_t>(surfaceIndex)]
                                  : currentEndAngle;
            stepStartTime = stepEndTime;
            stepEndTime = addTimes_[static_cast<std::size_t>(surfaceIndex)];
        }
        const float span = stepEndTime - stepStartTime;
        // Share of the current segment covered so far: at 1400 ms in a segment from 800 to 2000 it
        // is 0.5, so an end angle of -45 gives -22.5. A segment of no length counts as complete.
        const float share = span != 0.0f ? ((now - t) - stepStartTime) / span : 1.0f;
        if (effect != nullptr) effect->ChangeRingAttackEffectAngel(currentEndAngle * share);
        return;
    }
    rideDone = true;
    GetGameObject().SetActive(false);
    // A fall has already sent its miss message, so only an unbroken ride is scored here.
    if (!rideMissed) {
        gameplay::ScoreManager::Instance().PerfectHandle(0.0f);
        if (screens::IngameWnd::Exist()) screens::IngameWnd::Instance().PerfectEvent();
    }
    core::GameTuning* tuning = core::GameTuning::Instance();
    if (gamer != nullptr && tuning != nullptr && tuning->isCheatInGame()) gamer->AutoHitNextTask();
}

void MergedSurfaceRing::CheckOnSurface() {
    if (rideMissed) return;
    gameplay::IPlayer* player = CurrentPlayer();
    engine::Transform* model = PlayerModel();
    if (player == nullptr || model == nullptr) return;
    gameplay::PlayerBinding* binding = player->PlayerBinding();
    // The rays follow the model's own down direction, not the world's, because the floor curves
    // around the tunnel and the player may be standing on its side.
    const engine::Vector3 down = -model->Up();
    const std::string tag(core::GameConst::MergerSurface);
    auto hitsSurface = [&](const engine::Vector3& origin) {
        engine::RaycastHit hit;
        return engine::Physics::Raycast(origin, down, hit, kFloorRayLength) && hit.collider != nullptr &&
               hit.collider->CompareTag(tag);
    };
    bool onSurface = false;
    // The right probe is cast only if the left one found nothing. Without a binding or probes the
    // model's ray decides alone, and a fall needs all the rays that were cast to miss.
    if (binding != nullptr && binding->HitLeft() != nullptr) onSurface = hitsSurface(binding->HitLeft()->Position());
    if (!onSurface && binding != nullptr && binding->HitRight() != nullptr) {
        onSurface = hitsSurface(binding->HitRight()->Position());
    }
    // The model's own ray is always cast.
    const bool centre = hitsSurface(model->Position());
    if (!onSurface && !centre) OnLeaveSurface();
}

void MergedSurfaceRing::OnLeaveSurface() {
    // The effect and material are updated on every call; the guard below limits the rest to the
    // first fall.
    if (gameplay::PlayerSurfaceEffect* effect = SurfaceEffect()) effect->OnOutArea();
    UseSharedMaterial(kFallenMaterial);
    if (rideMissed) return;
    // Set before the message goes out, so a handler that leads back here stops at the guard and no
    // second miss is sent.
    rideMissed = true;
    core::MessageDispatcher::SendMessage(std::any(static_cast<RingObstacle*>(this)), core::EventNames::PlayerMiss, 0.0f,
                                         core::MessageDelay::IMMEDIATE);
    // LateUpdate writes no more positions once rideMissed is set, so this is the last one, made
    // after the change to the fallen material.
    UpdatePlayerPosition();
    gameplay::Gamer* gamer = gameplay::Gamer::Instance();
    if (gamer == nullptr) return;
    const int index = gamer->pointIndex;
    // The current point may lie past the last one at the end of a level.
    if (index < 0 || index >= static_cast<int>(gamer->points.size()) || !gamer->points[index]) return;
    const gameplay::RingPoint& point = *gamer->points[index];
    for (const auto& [row, view] : point.ringDic) {
        // Only the current point's correct ring matters. If it is an end ring it turns grey, is
        // marked as missed and the song records the miss; if it is another kind, such as a further
        // path row, the search stops and nothing is marked.
        if (row != point.correctRingData) continue;
        auto* endRing = dynamic_cast<SurfaceEndRing*>(view.Get());
        if (endRing == nullptr) break;
        endRing->Change2Gray();
        endRing->SetIsMiss(true);
        if (data::GameState::PlaySong) data::GameState::PlaySong->MissSurfaceRing = true;
        break;
    }
}

}  // namespace gameplay::rings
