/*
 * Builds the ring views of one time point, tells the caller when that point is due, and judges the
 * player's angle against it. The constructor takes the first row as the correct one and spawns a
 * view per row, except that a surface row becomes one merged mesh. As song time advances, three
 * one-shot checks report roll, attack and arrival, each guarded by its own flag. The judgement
 * then looks at the correct ring first, at the others only after a miss, and passes the outcome to
 * the score, the level window or the message dispatcher. DestroyPoint must finally give the views
 * back.
 */
#include "src/gameplay/RingPoint.h"

#include <cmath>
#include <limits>

#include "engine/content/ObjectPool.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "engine/physics/MeshCollider.h"
#include "src/core/EventNames.h"
#include "src/core/GameConst.h"
#include "src/core/GameLog.h"
#include "src/core/MeshMerger.h"
#include "src/data/ActorTable.h"
#include "src/data/GameState.h"
#include "src/gameplay/GameplayStrings.h"
#include "src/gameplay/Gamer.h"
#include "src/gameplay/RotateController.h"
#include "src/gameplay/ScoreManager.h"
#include "src/gameplay/rings/RingObstacle.h"
#include "src/screens/ingame/IngameWnd.h"
#if __has_include("src/gameplay/rings/ScrewRing.h")
#include "src/gameplay/rings/ScrewRing.h"
// Set only when the screw header exists; without it the screw offset is always 0, so type 4 rows
// are timed without an angle correction.
#define GAMEPLAY_HAVE_SCREW 1
#endif
#if __has_include("src/gameplay/rings/SurfaceRings.h")
#include "src/gameplay/rings/SurfaceRings.h"
// Without this macro BuildSurfacePath returns false, which also ends the building of the rows that
// follow.
#define GAMEPLAY_HAVE_SURFACE 1
#endif
#if __has_include("src/gameplay/rings/PickupRings.h")
#include "src/gameplay/rings/PickupRings.h"
#define GAMEPLAY_HAVE_DIAMOND 1
#endif

namespace gameplay {

using rings::CollisionResult;

namespace {

bool IsDiamondType(int type) { return type == 7 || type == 13; }

// The class is tested first and the row's type second, so diamonds are still recognised when the
// pickup header is absent.
bool IsDiamondRing(rings::RingObstacle* ring) {
    if (ring == nullptr) return false;
#ifdef GAMEPLAY_HAVE_DIAMOND
    if (dynamic_cast<rings::DiamondRing*>(ring) != nullptr) return true;
#endif
    return ring->RingData() && IsDiamondType(ring->RingData()->Type);
}

// Without a selected actor the radius is 0, so the correct ring is judged with no extra width.
float ActorRadius() {
    const auto& actor = data::GameState::SelectActorData;
    return actor ? actor->Radius : 0.0f;
}

}  // namespace

RingPoint::RingPoint(const std::vector<std::shared_ptr<RingData>>& rows) {
    // Must be set before BuildRings, which takes the point name from it and passes it to the
    // views.
    if (!rows.empty()) correctRingData = rows.front();
    BuildRings(rows);
}

// Views enter ringDic in row order, and GetCollisionResult relies on that order when it searches
// the other rings. Without a Gamer nothing is built and the point stays without views.
void RingPoint::BuildRings(const std::vector<std::shared_ptr<RingData>>& rows) {
    Gamer* gamer = Gamer::Instance();
    if (gamer == nullptr || !correctRingData) return;
    const std::string pointName = std::to_string(correctRingData->Index) + std::string(str::kRingNameSeparator);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::shared_ptr<RingData>& row = rows[i];
        const std::string name = pointName + std::to_string(i);
        if (row->Type == 10) {
            // A surface row with no RotateInfo stops the whole build here, so later rows of the
            // point get no view.
            if (!BuildSurfacePath(row, name)) return;
            continue;
        }
        const auto it = gamer->ringTemplateDic.find(row->Type);
        rings::RingObstacle* templ = it != gamer->ringTemplateDic.end() ? it->second.Get() : nullptr;
        if (templ == nullptr) {
            // Type 9 and unknown types make no ring: the row is judged as an empty ring.
            core::GameLog::Warn(std::string(str::kNoRingTemplate) + row->ToString());
            const auto empty = gamer->ringTemplateDic.find(0);
            templ = empty != gamer->ringTemplateDic.end() ? empty->second.Get() : nullptr;
            if (templ == nullptr) continue;
        }
        rings::RingObstacle* ring =
            engine::ObjectPool::Spawn(*templ, gamer->ringsParent.Get(), engine::Vector3(0.0f), engine::QuaternionIdentity(), engine::Vector3(1.0f));
        if (ring == nullptr) continue;
        ring->GetGameObject().SetName(pointName);
        // The view gets its own row and the correct row; the two are the same object for the first
        // row.
        ring->SetRingData(row, correctRingData);
        ringDic.emplace_back(row, engine::Ref<rings::RingObstacle>(ring));
    }
}

// Lays out ten parts per segment under a temporary holder, merges them into one mesh and registers
// that mesh as the row's single view. The result is false when RotateInfo is empty or surface
// support is absent. Segments that fail to read do not make it false, nor does a merge that yields
// nothing.
bool RingPoint::BuildSurfacePath(const std::shared_ptr<RingData>& row, const std::string& pointName) {
#ifdef GAMEPLAY_HAVE_SURFACE
    Gamer* gamer = Gamer::Instance();
    engine::GameObject* holder = engine::GameObject::Create(pointName);
    if (row->RotateInfo.empty()) {
        engine::DestroyImmediate(holder);
        return false;
    }
    std::vector<float> endAngles;
    std::vector<float> sums;
    std::vector<std::pair<float, float>> segments;
    std::string_view info = row->RotateInfo;
    // Downloaded tables are checked: a segment whose numbers do not read is skipped, with one
    // warning for the row however many are bad, and only the first kMaxSurfaceSegments segments
    // are read at all, so a huge cell costs neither time nor log.
    std::size_t read = 0;
    // Counts the unreadable segments, while firstBad keeps a view of the first one for the
    // warning. That view points into row->RotateInfo, which must stay unchanged until the message
    // is written.
    std::size_t bad = 0;
    std::string_view firstBad;
    while (!info.empty() && read < str::kMaxSurfaceSegments) {
        ++read;
        const std::size_t cut = info.find(str::kRotateInfoSegmentSeparator);
        const std::string_view seg = info.substr(0, cut);
        // Advances before parsing, so skipping a bad segment with continue cannot loop on it
        // forever.
        info = cut == std::string_view::npos ? std::string_view{} : info.substr(cut + 1);
        const std::size_t bar = seg.find(str::kRotateInfoValueSeparator);
        float a = 0.0f;
        float b = 0.0f;
        // The finite test matters because the numbers are summed below: one infinity or NaN would
        // spoil every later segment's start angle and depth.
        if (bar == std::string_view::npos || !engine::TryParseFloat(seg.substr(0, bar), a) ||
            !engine::TryParseFloat(seg.substr(bar + 1), b) || !std::isfinite(a) || !std::isfinite(b)) {
            if (bad++ == 0) firstBad = seg;
            continue;
        }
        segments.emplace_back(a, b);
    }
    if (bad > 0) {
        const std::string head = engine::Excerpt(firstBad);
        core::GameLog::Warn(engine::Format(str::kBadRotateInfo, row->Time, bad, head));
    }
    const auto it = gamer->ringTemplateDic.find(10);
    rings::RingObstacle* templ = it != gamer->ringTemplateDic.end() ? it->second.Get() : nullptr;
    float angleTotal = 0.0f;
    float timeTotal = 0.0f;
    float zTotal = 0.0f;
    // Numbers the parts across the whole path, while Index restarts at 0 in each segment.
    int totalIndex = 0;
    const int n = static_cast<int>(segments.size());
    for (const auto& [a, b] : segments) {
        // For "30|500;-20|250" the end angles become 30 and -20 and the summed times 500 and 750.
        // The second segment's parts start at angle 30, at a depth of 0.5 times speedOrDis, with
        // TotalIndex 10 to 19.
        endAngles.push_back(a);
        sums.push_back(sums.empty() ? b : sums.back() + b);
        // A missing template only skips the parts; the angle and time lists are still filled.
        for (int j = 0; j < 10 && templ != nullptr; ++j) {
            auto* part = dynamic_cast<rings::SurfacePartRing*>(engine::ObjectPool::Spawn(
                *templ, &holder->GetTransform(), engine::Vector3(0.0f), engine::QuaternionIdentity(), engine::Vector3(1.0f)));
            if (part == nullptr) continue;
            part->TotalPart = n;
            part->AddStartAngle = angleTotal;
            part->Index = j;
            part->TotalIndex = totalIndex++;
            part->LastTotalInnerScrewValueZ = zTotal;
            part->SetInner_AddAngle(a);
            part->SetAddTime(b);
            part->GetGameObject().SetName(pointName + std::to_string(j));
            part->SetRingData(row, correctRingData);
        }
        // The totals grow after the ten parts are made, so a part receives the sum of the segments
        // before its own.
        timeTotal += b;
        angleTotal += a;
        zTotal += b * 0.001f * gamer->speedOrDis;
    }
    // The merged object is made under the holder: it moves out before the holder goes.
    engine::GameObject* merged = core::MeshMerger::MergeMesh(holder, true, true, true);
    if (merged != nullptr) merged->GetTransform().SetParent(gamer->ringsParent.Get(), true);
    engine::DestroyImmediate(holder);
    // Reported as success so the remaining rows are still built, though this row has no entry in
    // ringDic.
    if (merged == nullptr) return true;
    merged->SetName(pointName);
    merged->SetTag(std::string(core::GameConst::MergerSurface));
    merged->AddComponent<engine::MeshCollider>();
    auto* surface = merged->AddComponent<rings::MergedSurfaceRing>();
    if (surface != nullptr) {
        surface->SetAddTime(timeTotal);
        surface->SetRingData(correctRingData);
        surface->SetEndAnglePerSurfaceList(endAngles);
        surface->SetAddTimePersurfaceList(sums);
        // This view is not spawned from a pool, which is why DestroyPoint has a second way of
        // removing a view.
        ringDic.emplace_back(row, engine::Ref<rings::RingObstacle>(surface));
    }
    return true;
#else
    (void)row;
    (void)pointName;
    return false;
#endif
}

// Distance along the tunnel, at the player's present roll, between the screw ring's nominal
// position and where it is met. Callers divide it by speedOrDis to get seconds. It is read afresh
// on each call because the player may keep turning.
float RingPoint::ScrewOffset() const {
#ifdef GAMEPLAY_HAVE_SCREW
    Gamer* gamer = Gamer::Instance();
    auto* screw = dynamic_cast<rings::ScrewRingBase*>(CorrectRing());
    if (gamer == nullptr || screw == nullptr || !gamer->playerRotater) return 0.0f;
    return screw->GetZvalueByAngle(gamer->playerRotater->GetTransform().LocalEulerAngles().z);
#else
    return 0.0f;
#endif
}

// Shared by the roll and attack checks; the flag passed in makes each fire once, independently of
// the other. With Time 10 and lead 0.25 an ordinary ring fires from 9.75 on.
bool RingPoint::CheckLead(float songTime, float lead, bool& flag) {
    if (flag || !correctRingData) return false;
    const int type = correctRingData->Type;
    // Surface parts, starts and ends get no early roll or attack; for them only IsCollide reports.
    if (type == 10 || type == 11 || type == 12) return false;
    if (type == 4) {
        Gamer* gamer = Gamer::Instance();
        if (!(songTime > correctRingData->Time - lead) || gamer == nullptr) return false;
        // A screw ring waits for the turned contact point: Time 10, offset 4 and speed 20 mean it
        // fires once the song passes 10.2.
        if (correctRingData->Time + ScrewOffset() / gamer->speedOrDis < songTime) {
            flag = true;
            return true;
        }
        return false;
    }
    if (songTime >= correctRingData->Time - lead) {
        flag = true;
        return true;
    }
    return false;
}

bool RingPoint::IsCollideBeforeAngleCircle(float songTime) {
    return CheckLead(songTime, core::GameConst::WaitAttackAnimTime_HitRoll, isRollStarted);
}

bool RingPoint::IsCollideBefore(float songTime) {
    return CheckLead(songTime, core::GameConst::WaitAttackAnimTime, isAttackStarted);
}

bool RingPoint::IsCollide(float songTime) {
    if (isCollided || !correctRingData) return false;
    if (correctRingData->Type == 4) {
        Gamer* gamer = Gamer::Instance();
        if (gamer == nullptr) return false;
        const float offset = ScrewOffset();
        // Both tests are needed: a negative offset must not let the ring be struck before its own
        // Time.
        if (!(songTime > correctRingData->Time) || !(songTime > correctRingData->Time + offset / gamer->speedOrDis)) {
            return false;
        }
#ifdef GAMEPLAY_HAVE_SCREW
        if (auto* screw = dynamic_cast<rings::ScrewRingBase*>(CorrectRing()); screw != nullptr && gamer->playerRotater) {
            // Turns the screw to the angle at which the player meets it, using the roll and song
            // time of this very call.
            screw->ScrewRotateToCollideAngle(gamer->playerRotater->GetTransform().LocalEulerAngles().z, songTime);
        }
#endif
    } else if (!(songTime > correctRingData->Time)) {
        return false;
    }
    // Arrival closes the earlier stages too, so a roll or attack skipped by a long frame cannot
    // start after the strike.
    isCollided = true;
    isAttackStarted = true;
    isRollStarted = true;
    return true;
}

rings::RingObstacle* RingPoint::CorrectRing() const {
    for (const auto& [row, ring] : ringDic) {
        // Compares pointers, not contents: a copied row with equal values is not the correct ring.
        if (row == correctRingData) return ring.Get();
    }
    return nullptr;
}

// The judgement has side effects on score, window and messages, so call it once per strike. The
// result is also left in mCollisionResult.
CollisionResult RingPoint::GetCollisionResult(float angle) {
    rings::RingObstacle* correct = CorrectRing();
    // A correct row without a view (an unbuilt surface path) is not judged.
    CollisionResult r = correct ? correct->GetCollisionResult(angle, ActorRadius()) : CollisionResult::None;
    mCollisionResult = r;
    // Only a miss looks further; a hit on the correct ring is never overruled by a ring beside it.
    if (r == CollisionResult::Miss) {
        for (const auto& [row, ring] : ringDic) {
            if (row == correctRingData || !ring) continue;
            // The others are tested with radius 0, so the actor's width cannot cause a wrong
            // colour. The first ring hit in row order decides.
            const CollisionResult other = ring->GetCollisionResult(angle, 0.0f);
            if (other == CollisionResult::Normal || other == CollisionResult::Perfect) {
                // A diamond beside the ring rescues the strike at any angle it covers: the diamond is
                // the reward for reaching that side, so it never turns into a wrong colour.
                r = IsDiamondRing(ring.Get()) ? CollisionResult::Perfect : CollisionResult::WrongColor;
                break;
            }
        }
    }
    // Stored again because the search may have turned the miss into Perfect or WrongColor.
    mCollisionResult = r;
    // Describes the correct ring only: a strike rescued by a diamond beside an ordinary ring still
    // passes 0.
    const float diamond = IsDiamondRing(correct) ? 1.0f : 0.0f;
    ScoreManager& score = ScoreManager::Instance();
    switch (r) {
        case CollisionResult::Miss:
            // A missed diamond costs nothing: the perfect run continues and no miss message goes
            // out.
            if (diamond == 0.0f) {
                score.BreakPerfect();
                core::MessageDispatcher::SendMessage(std::any(this), core::EventNames::PlayerMiss, diamond,
                                                     core::MessageDelay::IMMEDIATE);
            }
            break;
        case CollisionResult::Normal:
            score.NormalHandle(diamond);
            if (screens::IngameWnd::Exist()) screens::IngameWnd::Instance().NormalEvent();
            break;
        case CollisionResult::Perfect:
            score.PerfectHandle(diamond);
            if (screens::IngameWnd::Exist()) screens::IngameWnd::Instance().PerfectEvent();
            break;
        case CollisionResult::WrongColor:
            score.BreakPerfect();
            core::MessageDispatcher::SendMessage(std::any(this), core::EventNames::PlayerWrongColor, diamond,
                                                 core::MessageDelay::IMMEDIATE);
            break;
        // No view to judge or nothing decided: score and listeners hear nothing.
        case CollisionResult::None:
            break;
    }
    return mCollisionResult;
}

void RingPoint::Performance() {
    for (const auto& [row, ring] : ringDic) {
        if (ring) ring->Performance();
    }
}

// Only deactivates the views; the point still owns them and DestroyPoint is still needed.
void RingPoint::HidePoint() {
    for (const auto& [row, ring] : ringDic) {
        if (ring) ring->GetGameObject().SetActive(false);
    }
}

void RingPoint::DestroyPoint() {
    for (const auto& [row, ring] : ringDic) {
        if (!ring) continue;
        // The star is taken off before the ring returns to its pool, where a later point may
        // receive the same object.
        ring->RemoveStar();
        // Pooled rings go back for reuse; views made outside the pool, such as merged surfaces,
        // are destroyed.
        if (engine::ObjectPool::IsSpawned(&ring->GetGameObject())) engine::ObjectPool::Recycle(&ring->GetGameObject());
        else engine::Destroy(&ring->GetGameObject());
    }
    // Leaves no entries behind, so a second DestroyPoint finds nothing to release.
    ringDic.clear();
}

}  // namespace gameplay
