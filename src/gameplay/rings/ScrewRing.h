#pragma once
// src/gameplay/rings/ScrewRing.h — screw rings (Type 4): an arc laid along a helix.
//
// When the player reaches it, the screw re-anchors at the player's roll angle, is judged Perfect,
// and carries the player round along the helix while it eats itself away from its start; input is
// off and the camera moves up for the ride. ScrewRingBase holds the ride, ScrewRing the mesh.
// Angles in degrees; norm(a) is the angle in [0, 360).

#include "src/gameplay/rings/RingObstacle.h"

namespace gameplay::rings {

class ScrewRingBase : public RingObstacle {
    ENGINE_COMPONENT(ScrewRingBase)
public:
    float zStep = 0.05f;         // depth a segment; speedOrDis / 400 after a build
    float segmentDegrees = 0.0f;  // segment angle of the last build
    float collideAngle = 0.0f;    // roll angle at which the ride began
    bool isScrewing = false;      // the ride runs
    bool screwDone = false;       // the ride has ended
    float partHideZ = 0.0f;       // depth beyond which the part objects are hidden

    // The helix's depth at a roll angle, from its start edge towards increasing angles; 0 for a
    // mesh without segments.
    float GetZvalueByAngle(float angle) const;
    // A screw winds up to four turns: an own song's level ends on one that long.
    float MaxAngleArea() const override { return 1440.0f; }
    // Re-anchors the screw at the player's roll `angle` at song time `time`.
    void ScrewRotateToCollideAngle(float angle, float time);

    CollisionResult GetCollisionResult(float angle, float radius) override;
    void PerfectEvent(float angle) override;
    void Performance() override;
    void ResetSelfState() override;
    void SetupRingMaterial() override;
    void GenerateRingPartObjs() override;

protected:
    void OnScrewRingPerformance(engine::Transform& ts);
};

// The flat, two-sided helical band.
class ScrewRing : public ScrewRingBase {
    ENGINE_COMPONENT(ScrewRing)
public:
    void GenerateVertices() override;
    void GenerateTrangles() override;
    void SetupRingMaterial() override;
};

}  // namespace gameplay::rings
