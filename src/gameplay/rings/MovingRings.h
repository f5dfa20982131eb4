#pragma once
// src/gameplay/rings/MovingRings.h — arcs that move while shown: spin (Type 2), swing (Type 6) and
// flex (Type 3).
//
// Spin and swing turn the object and judge the angle against the turned band; flex rebuilds its
// mesh every frame at the width of the moment. All read the song clock (Gamer::PassedTime).
// Remainders of float divisions keep the dividend's sign (std::fmod).

#include "src/gameplay/rings/ArcRing.h"

namespace gameplay::rings {

// A band turning at RotateSpeed degrees a second; its middle stands at MidAngle at the row's Time.
class SpinRing : public ArcRing {
    ENGINE_COMPONENT(SpinRing)
public:
    float startTime = 0.0f;  // set, not read

    void ProcessAngle(const RingRow& row) override;
    bool IsInArea(float cur, float area, bool forPerfect) override;
    void Performance() override;
    // The turn at song time `time`: remainder of RotateSpeed × time by 360.
    float GetRotateAngle(float time) const;
};

// A band swinging between 0 and RangeStart degrees at |RotateSpeed| degrees a second, counted
// from song time 0 (not from the ring's Time).
class SwingRing : public ArcRing {
    ENGINE_COMPONENT(SwingRing)
public:
    float swingRange = 0.0f;
    float swingPeriod = 0.0f;  // seconds; 0 when the row has no rotate speed (the arc stands still)

    void ProcessAngle(const RingRow& row) override;
    bool IsInArea(float cur, float area, bool forPerfect) override;
    void Performance() override;
    // The swing offset at song time `t`, degrees.
    float GetRotateAngle(float t) const;
};

// A band whose edges move at FlexSpeed about a fixed middle: narrowest (MinAngleArea) at the row's
// Time, widest (AngleArea) half a period before and after.
class FlexRing : public ArcRing {
    ENGINE_COMPONENT(FlexRing)
public:
    float flexPeriod = 0.0f;  // seconds; 0 when the row has no flex speed (the arc stands still)
    float flexPhase = 0.0f;   // seconds

    void ProcessAngle(const RingRow& row) override;
    // The width and start edge of the moment.
    void GetCorrectSize();
    void Performance() override;
    CollisionResult GetCollisionResult(float angle, float radius) override;
};

}  // namespace gameplay::rings
