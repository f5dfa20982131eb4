/*
 * Carries a ring from its table row to a drawn mesh, and from the player's angle to a hit or a
 * miss. Binding goes through ProcessAngle, which stores the row and its angles, then GenerateMesh,
 * which derives the segments the build steps use, then the part objects. Judging reads the same
 * angles, so what is drawn and what is hit stay in step. A hit runs HitHook, which cuts and hides
 * the ring before AfterHit gives rewards and reactions.
 */
#include "src/gameplay/rings/RingObstacle.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "engine/content/ObjectPool.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeImpl.h"
#include "src/core/ConfigJsonLoader.h"
#include "src/core/EventNames.h"
#include "src/core/GameConst.h"
#include "src/core/GameLog.h"
#include "src/core/GameUtils.h"
#include "src/core/MessageDispatcher.h"
#include "src/data/GameState.h"
#include "src/data/PlayerResources.h"
#include "src/gameplay/GameplayStrings.h"
#include "src/gameplay/Gamer.h"
#include "src/gameplay/IPlayer.h"
#include "src/gameplay/PlayerBinding.h"
#include "src/gameplay/RingPoint.h"
#include "src/gameplay/SceneObjectSpawner.h"
#include "src/gameplay/rings/MeshCutter.h"
#include "src/gameplay/rings/internal/RingHelpers.h"
#include "src/gameplay/rings/RingStrings.h"
#include "src/gameplay/skins/PlayerManager.h"

namespace gameplay::rings {

ENGINE_DEFINE_COMPONENT(RingObstacle, RingMeshBase)

namespace {

constexpr float kDefaultInnerRadius = 0.58f;
constexpr float kDefaultOuterRadius = 1.0f;
constexpr float kDimmedAlpha = 0.5f;
// Actor 3033's strokes are always diagonal.
constexpr int kDiagonalStrokeActor = 3033;

struct RingRadii {
    float inner = kDefaultInnerRadius;
    float outer = kDefaultOuterRadius;
};

// A configuration node read as a decimal number: a JSON number, or a text holding one.
std::optional<float> NodeNumber(const nlohmann::json* node) {
    if (node == nullptr) return std::nullopt;
    if (node->is_number()) {
        const float v = node->get<float>();
        return std::isfinite(v) ? std::optional<float>(v) : std::nullopt;
    }
    if (!node->is_string()) return std::nullopt;
    const std::string& text = node->get_ref<const std::string&>();
    char* end = nullptr;
    const float v = std::strtof(text.c_str(), &end);
    // Takes the text only if all of it is a number: "0.6" passes, while "0.6m" stops at the m and
    // is refused. The finite test is needed because strtof also accepts "inf" and "nan".
    if (end == text.c_str() || *end != '\0' || !std::isfinite(v)) return std::nullopt;
    return v;
}

// The configured radii, read once a run: the inner radius first, then the outer; the first key
// without a number keeps it and the ones after it at their defaults, with one warning.
const RingRadii& ConfiguredRadii() {
    // Runs when the first ring is created, so the configuration has to be loaded by then; later
    // changes to it do not reach any ring.
    static const RingRadii radii = [] {
        RingRadii r;
        const std::optional<float> inner = NodeNumber(core::ConfigJsonLoader::getConfigJson(str::kInnerRadiusKey));
        if (!inner) {
            core::GameLog::Warn(str::kRadiusUnusable, str::kInnerRadiusKey);
            return r;
        }
        r.inner = *inner;
        const std::optional<float> outer = NodeNumber(core::ConfigJsonLoader::getConfigJson(str::kOuterRadiusKey));
        if (!outer) {
            core::GameLog::Warn(str::kRadiusUnusable, str::kOuterRadiusKey);
            return r;
        }
        r.outer = *outer;
        return r;
    }();
    return radii;
}

using internal::CurrentPlayer;

// A point in the strike anchor's frame taken to the world (the point itself without an anchor).
engine::Vector3 StrikePoint(const engine::Vector3& local) {
    engine::Transform* anchor = internal::StrikeAnchor();
    if (anchor == nullptr) return local;
    // The fourth component of 1 makes the anchor's position count as well as its rotation and
    // scale.
    return engine::Vector3(anchor->LocalToWorldMatrix() * engine::Vector4(local, 1.0f));
}

}  // namespace

// ---- Binding and look -------------------------------------------------------------------------

void RingObstacle::SetRingData(RingRow row) {
    ringData_ = std::move(row);
    OnRingDataChanged();
}

void RingObstacle::OnCreated() {
    RingMeshBase::OnCreated();
    const RingRadii& radii = ConfiguredRadii();
    innerRadius = radii.inner;
    outerRadius = radii.outer;
}

// A null row leaves the earlier binding untouched. The kind's reset comes before ProcessAngle so
// it cannot wipe the new angles, and the mesh comes after it because the segments depend on the
// new width.
void RingObstacle::SetRingData(RingRow row, RingRow correctRow) {
    if (!row) return;
    correctRingData_ = std::move(correctRow);
    // Cleared at each bind, so a bad width is logged once per use even if the mesh is rebuilt many
    // times.
    widthWarned_ = false;
    ResetSelfState();
    ProcessAngle(row);
    GenerateMesh();
    const auto& names = row->partObjNames;
    if (names.empty()) return;
    const bool hasStar = std::find(names.begin(), names.end(), gameplay::str::kStarPartName) != names.end();
    if (hasStar) {
        // The star's place is a share of the song up to its last note: a row at time 30 with the
        // last note at 120 gives 0.25.
        if (gameplay::Gamer* gamer = gameplay::Gamer::Instance()) gamer->AddStarValue(row->Time / gamer->LastNoteTime);
    }
    GenerateRingPartObjs();
}

void RingObstacle::GenerateMesh() {
    // A ring spans at most MaxAngleArea (one turn; a screw winds further); wider, negative or
    // non-finite widths are bad rows, kept finite and bounded here.
    const float maxArea = MaxAngleArea();
    // With the default 3-degree segments and a full turn this gives at most 120, which bounds the
    // mesh size whatever the row says.
    const int maxSegments = static_cast<int>(maxArea / segmentAngle);
    const bool widthUsable = std::isfinite(angleArea) && angleArea >= 0.0f && angleArea <= maxArea;
    if (!widthUsable && !widthWarned_) {
        widthWarned_ = true;
        core::GameLog::Error(str::kSegmentsClamped, ringData_ ? ringData_->Index : 0, angleArea);
    }
    // A width of 400 on a one-turn ring becomes 360, -10 becomes 0, and a non-finite one becomes
    // 0. The finite test has to come first, since clamp does not remove a NaN.
    const float width = std::isfinite(angleArea) ? std::clamp(angleArea, 0.0f, maxArea) : 0.0f;
    if (!widthUsable) {
        // The ring is judged and drawn at the width it can have.
        angleArea = width;
        if (!std::isfinite(StartAngle)) StartAngle = std::isfinite(midAngle) ? midAngle - width * 0.5f : 0.0f;
    }
    // The count is cut down to a whole number and the step then stretched to fill the width: 100
    // degrees gives 33 segments of about 3.03 degrees, or 0.0529 radians. A width of 2 gives no
    // segments, and the step stays 0 instead of dividing by zero.
    segmentCount = std::clamp(static_cast<int>(width / segmentAngle), 0, maxSegments);
    segmentStep = segmentCount > 0 ? (width / static_cast<float>(segmentCount)) * (std::numbers::pi_v<float> / 180.0f) : 0.0f;
    BuildMesh();
    SetupRingMaterial();
}

std::shared_ptr<engine::Material> RingObstacle::LevelMaterial(std::size_t index) {
    gameplay::Gamer* gamer = gameplay::Gamer::Instance();
    // Kinds may ask for a slot the level does not fill; they get null, and the callers here then
    // leave the renderer's material alone.
    if (gamer == nullptr || index >= gamer->colors.size()) return nullptr;
    return gamer->colors[index];
}

void RingObstacle::UseSharedMaterial(std::size_t index) {
    std::shared_ptr<engine::Material> material = LevelMaterial(index);
    if (material && meshRenderer_) meshRenderer_->SetSharedMaterial(std::move(material));
}

void RingObstacle::SetupRingMaterial() {
    const std::shared_ptr<engine::Material> source = LevelMaterial(0);
    if (!source || !meshRenderer_) return;
    // One material per ring, refreshed at every build: a dimmed ring is at full colour again.
    if (!ownMaterial_ || ownMaterial_->GetShader() != source->GetShader()) {
        // Made again only when the level's shader differs, so a pooled ring normally keeps one
        // material across its uses.
        ownMaterial_ = engine::Material::Create(source->GetShader(), source->Name());
    }
    const std::string texName(str::kMainTexProperty);
    const std::string colorName(str::kMainColorProperty);
    ownMaterial_->SetTexture(texName, source->GetTexture(texName));
    ownMaterial_->SetColor(colorName, source->GetColor(colorName));
    meshRenderer_->SetMaterial(ownMaterial_);
}

void RingObstacle::SetAlpha(float alpha) {
    if (!meshRenderer_) return;
    // GetMaterial gives a ring that shares its material a copy of its own first.
    std::shared_ptr<engine::Material> material = meshRenderer_->GetMaterial();
    if (!material) return;
    const std::string colorName(str::kMainColorProperty);
    engine::Color c = material->GetColor(colorName);
    c.a = alpha;
    material->SetColor(colorName, c);
}

engine::GameObject* RingObstacle::SpawnPartObject(const std::string& name) {
    gameplay::SceneObjectSpawner* spawner = gameplay::SceneObjectSpawner::Instance();
    engine::GameObject* original = spawner != nullptr ? spawner->FindTemplate(name) : nullptr;
    if (original == nullptr) return nullptr;
    return engine::ObjectPool::Spawn(*original, &GetTransform(), engine::Vector3(0.0f), engine::QuaternionIdentity(),
                                     original->GetTransform().LocalScale());
}

void RingObstacle::RecordPartObject(const std::string& name, engine::GameObject* part) {
    if (part != nullptr && !partObjects.contains(name)) partObjects.emplace(name, part);
}

void RingObstacle::GenerateRingPartObjs() {
    if (!ringData_) return;
    for (const std::string& name : ringData_->partObjNames) {
        engine::GameObject* part = SpawnPartObject(name);
        if (part == nullptr) continue;
        // Parts are turned with the arc's middle, and the added 90 means that a ring centred at
        // -90 degrees shows its part unrotated.
        part->GetTransform().SetLocalRotation(engine::QuaternionEuler(0.0f, 0.0f, midAngle + 90.0f));
        RecordPartObject(name, part);
    }
}

void RingObstacle::RemoveStar() {
    if (partObjects.empty()) return;
    for (auto& [name, part] : partObjects) {
        // A part that is already gone is skipped, and clearing the map afterwards keeps a second
        // call from recycling the same part again.
        if (part) engine::ObjectPool::Recycle(part.Get());
    }
    partObjects.clear();
}

// ---- Hit test and events ----------------------------------------------------------------------

void RingObstacle::ProcessAngle(const RingRow& row) {
    ringData_ = row;
    midAngle = row->MidAngle;
    // The middle less half the width: a row centred at 30 and 90 wide starts at -15.
    StartAngle = row->MidAngle - 0.5f * row->AngleArea;
    if (data::GameState::UseRingSwitch()) {
        // With the switch on, the perfect band is a share of the row's width, so 90 degrees at a
        // ratio of 0.5 gives 45. Exactly 360 in the row marks a ring that is perfect all over and
        // is kept as it is.
        perfectArea = row->PerfectAngleArea == 360.0f ? 360.0f : row->AngleArea * data::GameState::PerfectAreaRatio();
    } else {
        perfectArea = row->PerfectAngleArea;
    }
    angleArea = row->AngleArea;
    GetTransform().SetLocalPosition({0.0f, 0.0f, row->PositionZ});
    colorIndex = row->Color;
}

bool RingObstacle::IsInArea(float cur, float area, bool forPerfect) {
    if (forPerfect) {
        gameplay::IPlayer* player = CurrentPlayer();
        // Widening comes before the full-turn test, so with this skill a 330-degree band becomes
        // 363 and accepts every angle.
        if (player != nullptr && player->SkinSkill == str::kPerfectWideningSkill) area *= 1.1f;
    }
    if (area >= 360.0f) return true;
    const float right = core::GameUtils::GetUsefulAngle(area * 0.5f + midAngle + core::GameConst::areaOffsetR);
    const float left = core::GameUtils::GetUsefulAngle(midAngle - area * 0.5f - core::GameConst::areaOffsetL);
    // A band across the ±180 seam has its right edge below its left. With 8-degree margins, a
    // middle of 170 and a width of 40 give left 142 and right -162, so 150 and -170 are both
    // inside.
    if (right < left) return cur >= left || cur <= right;
    if (right > left) return left <= cur && cur <= right;
    return true;
}

// Tests the actor's centre first, then its two sides. Only the centre can score Perfect, and it
// must lie inside the ring's width as well as the perfect band; a side that touches gives Normal.
// Since a hit event hides the ring and gives rewards, call this once per judgement and not as a
// query.
CollisionResult RingObstacle::GetCollisionResult(float angle, float radius) {
    const float a = core::GameUtils::GetUsefulAngle(angle);
    if (IsInArea(a, angleArea, false)) {
        if (IsInArea(a, perfectArea, true)) {
            PerfectEvent(a);
            return CollisionResult::Perfect;
        }
        NormalEvent(a);
        return CollisionResult::Normal;
    }
    const float a1 = core::GameUtils::GetUsefulAngle(a + radius);
    if (IsInArea(a1, angleArea, false)) {
        NormalEvent(a1);
        return CollisionResult::Normal;
    }
    // Steps back from the first side to the opposite one: angle 100 with radius 5 tries 105, then
    // 95. This last angle is also the one a miss reports.
    const float a2 = core::GameUtils::GetUsefulAngle(a1 - 2.0f * radius);
    if (IsInArea(a2, angleArea, false)) {
        NormalEvent(a2);
        return CollisionResult::Normal;
    }
    MissEvent(a2);
    return CollisionResult::Miss;
}

void RingObstacle::NormalEvent(float angle) { HitHook(angle); }
void RingObstacle::PerfectEvent(float angle) { HitHook(angle); }
void RingObstacle::MissEvent(float /*angle*/) {}

void RingObstacle::HitHook(float angle) {
    // The stroke follows the point's correct row, not the struck one; a ring bound without a
    // correct row uses its own.
    const RingRow& correct = correctRingData_ ? correctRingData_ : ringData_;
    gameplay::IPlayer* player = CurrentPlayer();
    const int actorId = player != nullptr ? player->Id : 0;
    // Only a full-turn correct row can give the level stroke, and types 3 and 4 are left out even
    // then; the rest get the diagonal.
    const bool horizontal = correct && correct->AngleArea >= 360.0f && correct->Type != 3 && correct->Type != 4 &&
                            actorId != kDiagonalStrokeActor;
    const engine::Vector3 localStart = horizontal ? engine::Vector3(-1.0f, 0.0f, 0.0f) : engine::Vector3(-0.87f, 0.36f, 0.0f);
    const engine::Vector3 localEnd = horizontal ? engine::Vector3(1.0f, 0.0f, 0.0f) : engine::Vector3(0.21f, -0.8f, 0.0f);
    // The cut takes this ring's renderer and mesh filter, so it runs while the ring is still
    // active, before the SetActive call below.
    MeshCutter::Instance().StartCut(&GetGameObject(), meshRenderer_.Get(), meshFilter.Get(), StrikePoint(localStart),
                                    StrikePoint(localEnd), ringData_, 1);

    if (gameplay::Gamer* gamer = gameplay::Gamer::Instance()) {
        const int index = gamer->pointIndex;
        if (index >= 0 && index < static_cast<int>(gamer->points.size()) && gamer->points[index]) {
            const gameplay::RingPoint& point = *gamer->points[index];
            // Compares row pointers, not contents: the other rings dim only when the struck row is
            // the very one the current point holds as correct.
            if (ringData_ == point.correctRingData) {
                for (const auto& [row, view] : point.ringDic) {
                    if (view && view.Get() != this) view->SetAlpha(kDimmedAlpha);
                }
            }
        }
    }
    GetGameObject().SetActive(false);
    AfterHit(angle);
}

void RingObstacle::GiveChestKey() {
    if (!ringData_ || ringData_->ChestKey == 0 || ringData_->chestKeyGiven) return;
    // When the correct row is known, only a ring bound to that same row may give the key; without
    // one, the ring's own row is enough.
    if (correctRingData_ && ringData_ != correctRingData_) return;
    if (data::GameState::IsChallengeSong || data::GameState::mAccount == nullptr) return;
    // The mark sits on the shared row, so another ring bound to it gives no second key. It is set
    // before the message goes out, so a handler that comes back here finds the key already given.
    ringData_->chestKeyGiven = true;
    data::PlayerResources& account = *data::GameState::mAccount;
    account.SetChestKeyNum(account.ChestKeyNum() + 1);
    core::MessageDispatcher::SendMessage(core::EventNames::GetChestKey);
}

// An override that still wants the key, the crush reaction and the vibration has to call this
// version, as HitHook does none of them itself.
void RingObstacle::AfterHit(float /*angle*/) {
    GiveChestKey();
    if (gameplay::Gamer* gamer = gameplay::Gamer::Instance()) gamer->HitCrushHandle(*this);
    Vibrate();
}

}  // namespace gameplay::rings
