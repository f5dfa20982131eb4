/*
 * These rings replace steps of the common ring build with their own. Diamonds copy a model
 * supplied by the Gamer, the supply ring builds a flat band and rewrites its texture coordinates,
 * and the colour switch makes no mesh and relies on a part object named in its row. The colour
 * switch also handles its hit differently: asking for the collision result already triggers the
 * perfect event, which sends the colour and starts the drift that ends with the ring switched off.
 */
#include "src/gameplay/rings/PickupRings.h"

#include <algorithm>
#include <string>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeImpl.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/ParticleSystem.h"
#include "src/core/EventNames.h"
#include "src/core/GameTuning.h"
#include "src/core/GameUtils.h"
#include "src/core/MessageDispatcher.h"
#include "src/gameplay/Gamer.h"
#include "src/gameplay/rings/RingStrings.h"
#include "src/gameplay/skins/ModifyColorrrrr.h"

namespace gameplay::rings {

ENGINE_DEFINE_COMPONENT(DiamondRing, ArcRing)
ENGINE_DEFINE_COMPONENT(DiamondRing2, DiamondRing)
ENGINE_DEFINE_COMPONENT(SupplyRing, RingObstacle)
ENGINE_DEFINE_COMPONENT(ColorSwitchRing, RingObstacle)

namespace {
constexpr float kSupplyInnerRadius = 0.55f;
// Measured in model units before scaling: at scale 20 it amounts to 0.6, at scale 30 to 0.9.
constexpr float kDiamondSinkZ = 0.03f;
constexpr float kDiamond2Outward = 0.6f;
// Material slots of the level's ring materials.
constexpr std::size_t kDiamondMaterial = 1;
constexpr std::size_t kSupplyMaterial = 2;
}  // namespace

// ---- Diamond rings ----------------------------------------------------------------------------

void DiamondRing::OnCreated() {
    RingObstacle::OnCreated();
    // PlaceModel and GenerateTrangles both read this source; while it is unset, the ring ends up
    // with neither vertices nor triangles.
    if (gameplay::Gamer* gamer = gameplay::Gamer::Instance()) diamondSource = gamer->diamondMesh;
}

// Sets scale and rotation on the transform and leaves the copied vertices in model space. The
// row's middle angle is preferred, with the ring's own as the fallback when no row is bound.
void DiamondRing::PlaceModel(float scale) {
    engine::Transform& t = GetTransform();
    t.SetLocalScale(engine::Vector3(scale));
    const float mid = ringData_ ? ringData_->MidAngle : midAngle;
    t.SetRotation(core::GameUtils::Degree2Quaternion(-90.0f, 0.0f, mid + 90.0f));
    const std::shared_ptr<engine::Mesh> model = diamondSource ? diamondSource->GetSharedMesh() : nullptr;
    if (!model) {
        vertices.clear();
        return;
    }
    // The vertices are copied before they are sunk, so the shared model keeps its own.
    vertices.assign(model->Vertices().begin(), model->Vertices().end());
    for (auto& v : vertices) v.z -= kDiamondSinkZ;
    // UVs are taken only when there is one for each vertex; otherwise the ring goes without.
    if (model->Uv().size() == vertices.size()) {
        uvs = model->Uv();
    } else {
        uvs.reset();
    }
}

void DiamondRing::GenerateVertices() { PlaceModel(20.0f); }

void DiamondRing::GenerateTrangles() {
    const std::shared_ptr<engine::Mesh> model = diamondSource ? diamondSource->GetSharedMesh() : nullptr;
    if (!model) {
        triangles.reset();
        return;
    }
    // The model's indices fit unchanged because PlaceModel keeps the vertex order.
    triangles = model->Indices();
}

void DiamondRing::SetupRingMaterial() { UseSharedMaterial(kDiamondMaterial); }

void DiamondRing2::GenerateVertices() {
    // Must come before the shift below, which runs along the axes that this call's rotation sets.
    PlaceModel(30.0f);
    // The model's back axis points away from the tunnel axis once turned.
    GetTransform().Translate({0.0f, 0.0f, -kDiamond2Outward}, engine::Space::Self);
}

// ---- Supply ring ------------------------------------------------------------------------------

void SupplyRing::OnCreated() {
    RingObstacle::OnCreated();
    // Set after the base call, so a value assigned there cannot replace it.
    innerRadius = kSupplyInnerRadius;
}

void SupplyRing::GenerateVertices() {
    // Must run first: the loop below overwrites the u values of the band's vertex pairs and needs
    // the UV list to exist at full size.
    BuildFlatBand(*this, innerRadius, outerRadius, stepCos, stepSin, true);
    const bool correct = ringData_ && ringData_ == correctRingData_;
    const int divisions = ringData_ ? (correct ? ringData_->CorrectDivNum : ringData_->OtherDivNum) : 0;
    const int n = segmentCount;
    // There is one more vertex pair than segments, hence the inclusive bound. Both vertices of a
    // pair get the same u, which climbs from 0 to the number of divisions: with 4 divisions over 8
    // segments, pair 2 gets 1. Zero segments give 0 instead of a division by zero.
    for (int i = 0; i <= n; ++i) {
        const float u = n > 0 ? static_cast<float>(divisions) * static_cast<float>(i) / static_cast<float>(n) : 0.0f;
        (*uvs)[2 * static_cast<std::size_t>(i)].x = u;
        (*uvs)[2 * static_cast<std::size_t>(i) + 1].x = u;
    }
}

void SupplyRing::GenerateTrangles() {
    // The list is created once and then handed over for refilling on later builds.
    if (!triangles) triangles.emplace();
    BuildBandTriangles(segmentCount, *triangles);
}

void SupplyRing::SetupRingMaterial() { UseSharedMaterial(kSupplyMaterial); }

// ---- Colour-switch ring -----------------------------------------------------------------------

void ColorSwitchRing::GenerateVertices() {
    // No vertices are made here; the step is used to enter the part's name in the row. The search
    // before adding keeps a second bind from listing the part twice.
    if (!ringData_) return;
    auto& names = ringData_->partObjNames;
    const std::string part(str::kColorSwitchPartName);
    // Added to the row, so every later bind of it finds it there.
    if (std::find(names.begin(), names.end(), part) == names.end()) names.push_back(part);
}

void ColorSwitchRing::GenerateTrangles() { triangles.reset(); }

void ColorSwitchRing::GenerateRingPartObjs() {
    // The base call comes first so that the part objects it makes can be found by the child
    // searches below. A missing tint or particle system is simply passed over.
    RingObstacle::GenerateRingPartObjs();
    if (!ringData_) return;
    if (auto* tint = GetComponentInChildren<skins::ModifyColorrrrr>(true)) tint->SetColor(ringData_->Color);
    auto* particles = GetComponentInChildren<engine::ParticleSystem>(true);
    core::GameTuning* tuning = core::GameTuning::Instance();
    if (particles != nullptr && tuning != nullptr) {
        particles->emission.rateOverTime = static_cast<float>(tuning->ColorRingParticleEmissionRateOverTime());
    }
}

// Whatever the angle or radius, the result is Perfect. This is more than a query: each call sends
// the colour and starts another drift task, so call it once per hit.
CollisionResult ColorSwitchRing::GetCollisionResult(float angle, float /*radius*/) {
    PerfectEvent(angle);
    return CollisionResult::Perfect;
}

void ColorSwitchRing::SendPlayerColor() {
    if (!ringData_) return;
    // The cast fixes the type stored in the std::any. A receiver has to ask for a RingObstacle
    // pointer, as std::any_cast does not convert from a derived class.
    core::MessageDispatcher::SendMessage(std::any(static_cast<RingObstacle*>(this)), core::EventNames::PlayerModifyColor,
                                         static_cast<float>(ringData_->Color), core::MessageDelay::IMMEDIATE);
}

void ColorSwitchRing::NormalEvent(float angle) {
    RingObstacle::NormalEvent(angle);
    SendPlayerColor();
}

void ColorSwitchRing::PerfectEvent(float angle) {
    // No cut, dimming or hiding: the part object stays visible while it drifts away.
    AfterHit(angle);
    SendPlayerColor();
    StartTask(ColorSwitchRingMoveRoutine());
}

engine::Task ColorSwitchRing::ColorSwitchRingMoveRoutine() {
    gameplay::Gamer* gamer = gameplay::Gamer::Instance();
    // Speed and far clip distance are read once, so later changes to them do not affect a drift
    // under way.
    const float speedOrDis = gamer != nullptr ? gamer->speedOrDis : 0.0f;
    const float farClip = gamer != nullptr && gamer->MainCamera ? gamer->MainCamera->FarClipPlane() : 0.0f;
    const float driftSpeed = speedOrDis * 13.0f;
    const engine::Vector3 driftDirection(0.0f, 0.0f, 1.0f);
    float driftElapsed = 0.0f;
    // The drift outpaces speedOrDis by twelve times its value, and the duration is the time that
    // lead needs to cover the far clip distance. With speedOrDis 10 and a far clip of 120 the ring
    // drifts at 130 for 120 / 120 = 1 second.
    const float driftDuration = farClip / (driftSpeed - speedOrDis);
    // A level without speed gives no finite duration: the ring is taken out at once.
    while (driftElapsed < driftDuration) {
        const float dt = engine::Time::DeltaTime();
        GetTransform().Translate(driftDirection * driftSpeed * dt, engine::Space::Self);
        driftElapsed += dt;
        co_await engine::NextFrame();
    }
    GetGameObject().SetActive(false);
}

}  // namespace gameplay::rings
