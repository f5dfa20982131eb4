#pragma once
// src/gameplay/rings/SurfaceRings.h — the surface ride: a stretch on which the player rides a
// curved floor instead of striking rings.
//
// A ride is a start ring (Type 11) that turns the player's surface effect on, one or more path rows
// (Type 10) whose strips (SurfacePartRing) the ring point merges into one MergedSurfaceRing each,
// and an end ring (Type 12) that turns the effect off. The merged surface follows the player every
// frame, turns the effect segment by segment, checks the player stays on the floor and scores one
// Perfect for a completed ride or one miss for a fall. Times of the ride are milliseconds.

#include <vector>

#include "src/gameplay/rings/ArcRing.h"

namespace gameplay::rings {

// The flat band of the start and end rings: the arc widened to 2.2 × inner and 1.75 × outer radius.
void BuildSurfaceBand(RingObstacle& ring, std::vector<float>& stepCos, std::vector<float>& stepSin);

// One strip of a path: a piece of the tunnel wall at 1.7 × the outer radius, as wide as the row's
// arc and a tenth of a segment long.
class SurfacePartRing : public RingObstacle {
    ENGINE_COMPONENT(SurfacePartRing)
public:
    int TotalPart = 0;                       // segments of the path
    float AddStartAngle = 0.0f;              // degrees of the earlier segments
    int Index = 0;                           // strip within its segment, 0..9
    int TotalIndex = 0;                      // strip over the whole path
    float LastTotalInnerScrewValueZ = 0.0f;  // depth of the earlier segments
    float partFraction = 0.1f;               // share of a segment one strip takes
    float stepLength = 0.0f;                 // depth of the segment
    float pathStart = 0.0f;                  // radians
    float pathSpan = 0.0f;                   // radians
    std::vector<float> nearCos, nearSin, farCos, farSin;

    void SetAddTime(float ms) { addTime_ = ms; }
    void SetInner_AddAngle(float degrees) { innerAddAngle_ = degrees; }

    void GenerateVertices() override;
    void GenerateTrangles() override;
    void SetupRingMaterial() override;

private:
    float addTime_ = 2000.0f;
    float innerAddAngle_ = 0.0f;
};

// Turns the surface effect on when struck.
class SurfaceStartRing : public RingObstacle {
    ENGINE_COMPONENT(SurfaceStartRing)
public:
    std::vector<float> stepCos, stepSin;

    void GenerateVertices() override;
    void GenerateTrangles() override;
    void HitHook(float angle) override;
};

// Ends the ride's effect; never judged itself.
class SurfaceEndRing : public RingObstacle {
    ENGINE_COMPONENT(SurfaceEndRing)
public:
    std::vector<float> stepCos, stepSin;

    bool IsMiss() const { return isMiss_; }
    void SetIsMiss(bool value) { isMiss_ = value; }
    // Shows the greyed material of a ride that was fallen off.
    void Change2Gray();

    void OnEnable() override;
    void GenerateVertices() override;
    void GenerateTrangles() override;
    CollisionResult GetCollisionResult(float angle, float radius) override;
    void HitHook(float angle) override;

private:
    bool isMiss_ = false;
};

// The merged strips of one path row.
class MergedSurfaceRing : public RingObstacle {
    ENGINE_COMPONENT(MergedSurfaceRing)
public:
    bool surfaceHit = false;
    bool rideDone = false;
    bool rideMissed = false;
    bool trackingPlayer = false;
    int surfaceIndex = 0;
    float currentEndAngle = 0.0f;
    float stepStartTime = 0.0f;  // ms after Time
    float stepEndTime = 0.0f;    // ms after Time
    float hitAngle = 0.0f;

    void SetAddTime(float ms) { addTime_ = ms; }
    float AddTime() const { return addTime_; }
    void SetEndAnglePerSurfaceList(std::vector<float> angles);
    void SetAddTimePersurfaceList(std::vector<float> times);
    const std::vector<float>& EndAnglePerSurfaceList() const { return endAngles_; }
    const std::vector<float>& AddTimePersurfaceList() const { return addTimes_; }

    // The merged mesh stays as the merge made it.
    void OnCreated() override {}
    void GenerateVertices() override {}
    void OnRingDataChanged() override;
    void Start() override;
    void LateUpdate() override;
    void Performance() override;
    CollisionResult GetCollisionResult(float angle, float radius) override;
    void SetupRingMaterial() override {}

    // The floor check: rays down from the player's probes; none on the surface is a fall.
    void CheckOnSurface();
    void OnLeaveSurface();

private:
    void UpdatePlayerPosition();

    float addTime_ = 2000.0f;
    std::vector<float> endAngles_;
    std::vector<float> addTimes_;
};

}  // namespace gameplay::rings
