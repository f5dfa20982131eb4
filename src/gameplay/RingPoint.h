#pragma once
// src/gameplay/RingPoint.h — one moment of a level: the rows of one time point and their ring views.
//
// The first row is the correct ring, the one the player must strike; the others are further
// rings of the same moment (other colours, supply copies, diamonds). The point owns its views:
// they come from the ring pools and go back in DestroyPoint. Main thread only.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "src/gameplay/RingData.h"
#include "src/gameplay/rings/CollisionResult.h"

namespace gameplay {

namespace rings {
class RingObstacle;
}

class RingPoint {
public:
    // `rows`: the point's rows, the correct row first.
    explicit RingPoint(const std::vector<std::shared_ptr<RingData>>& rows);

    std::shared_ptr<RingData> correctRingData;
    std::vector<std::pair<std::shared_ptr<RingData>, engine::Ref<rings::RingObstacle>>> ringDic;
    rings::CollisionResult mCollisionResult = rings::CollisionResult::None;
    bool isCollided = false;
    bool isAttackStarted = false;
    bool isRollStarted = false;

    // True once, when the roll (0.55 s ahead) is due.
    bool IsCollideBeforeAngleCircle(float songTime);
    // True once, when the attack (0.25 s ahead) is due.
    bool IsCollideBefore(float songTime);
    // True once, when the ring has arrived.
    bool IsCollide(float songTime);
    // Judges the roll angle (degrees, 0 to 360) and reports the result.
    rings::CollisionResult GetCollisionResult(float angle);
    void Performance();
    void HidePoint();
    void DestroyPoint();
    // The view of the correct row, or null.
    rings::RingObstacle* CorrectRing() const;

private:
    void BuildRings(const std::vector<std::shared_ptr<RingData>>& rows);
    bool BuildSurfacePath(const std::shared_ptr<RingData>& row, const std::string& pointName);
    bool CheckLead(float songTime, float lead, bool& flag);
    float ScrewOffset() const;
};

}  // namespace gameplay
