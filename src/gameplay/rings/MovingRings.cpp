/*
 * Each ring derives its pose from the song time alone instead of adding up steps, so a skipped or
 * long frame leaves no drift. ProcessAngle must run first, as it turns the row into the start
 * edge, period or phase that the per-frame methods read. For spin and swing, drawing and judging
 * go through the same GetRotateAngle, which keeps the judged band on the visible one.
 */
#include "src/gameplay/rings/MovingRings.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/TypeImpl.h"
#include "src/core/GameLog.h"
#include "src/core/GameUtils.h"
#include "src/gameplay/Gamer.h"
#include "src/gameplay/rings/RingStrings.h"

namespace gameplay::rings {

ENGINE_DEFINE_COMPONENT(SpinRing, ArcRing)
ENGINE_DEFINE_COMPONENT(SwingRing, ArcRing)
ENGINE_DEFINE_COMPONENT(FlexRing, ArcRing)

namespace {
// Without a Gamer the time reads 0, so the rings hold their pose of song time 0.
float SongTime() {
    gameplay::Gamer* gamer = gameplay::Gamer::Instance();
    return gamer != nullptr ? gamer->PassedTime : 0.0f;
}
}  // namespace

// ---- SpinRing ---------------------------------------------------------------------------------

void SpinRing::ProcessAngle(const RingRow& row) {
    ringData_ = row;
    startTime = 0.0f;
    angleArea = row->AngleArea;
    // The middle is set back by the turn the ring will have made at its Time. With MidAngle 90,
    // Time 2 and RotateSpeed 30 it starts at 30, and the 60 degrees turned by then bring it to 90.
    midAngle = row->MidAngle - row->Time * row->RotateSpeed;
    StartAngle = midAngle - row->AngleArea / 2.0f;
    GetTransform().SetLocalPosition({0.0f, 0.0f, row->PositionZ});
    colorIndex = row->Color;
    // perfectArea keeps its 0: a spin ring's perfect band is only the 8-degree widening of the
    // band's edges, not the row's perfect width.
}

float SpinRing::GetRotateAngle(float time) const {
    if (!ringData_) return 0.0f;
    return std::fmod(ringData_->RotateSpeed * time, 360.0f);
}

void SpinRing::Performance() { GetTransform().SetLocalEulerAngles({0.0f, 0.0f, GetRotateAngle(SongTime())}); }

bool SpinRing::IsInArea(float cur, float area, bool forPerfect) {
    // The turn is taken off the tested angle instead of being added to the band, so StartAngle can
    // stay in the unturned frame.
    return RingObstacle::IsInArea(core::GameUtils::GetUsefulAngle(cur - GetRotateAngle(SongTime())), area, forPerfect);
}

// ---- SwingRing --------------------------------------------------------------------------------

void SwingRing::ProcessAngle(const RingRow& row) {
    RingObstacle::ProcessAngle(row);
    swingRange = row->RangeStart;
    if (row->RotateSpeed == 0.0f) {
        core::GameLog::Error(str::kSwingSpeedZero, row->Index);
        swingPeriod = 0.0f;
        return;
    }
    // A full swing goes out and back: a range of 60 at speed 30 takes 4 seconds.
    swingPeriod = 2.0f * std::fabs(swingRange / row->RotateSpeed);
}

float SwingRing::GetRotateAngle(float t) const {
    if (!ringData_ || !std::isfinite(swingPeriod) || swingPeriod <= 0.0f) return 0.0f;
    float a = std::fmod(t, swingPeriod);
    // The second half runs backwards. With period 4 and speed 30, second 3 folds to 1 and gives 30
    // degrees; a negative speed swings the other way.
    if (a > swingPeriod / 2.0f) a = swingPeriod - a;
    return a * ringData_->RotateSpeed;
}

void SwingRing::Performance() { GetTransform().SetLocalEulerAngles({0.0f, 0.0f, GetRotateAngle(SongTime())}); }

bool SwingRing::IsInArea(float cur, float area, bool forPerfect) {
    return RingObstacle::IsInArea(core::GameUtils::GetUsefulAngle(cur - GetRotateAngle(SongTime())), area, forPerfect);
}

// ---- FlexRing ---------------------------------------------------------------------------------

void FlexRing::ProcessAngle(const RingRow& row) {
    RingObstacle::ProcessAngle(row);
    // The row itself is rewritten: later binds of the same row see 180 and 90.
    if (row->MinAngleArea == row->AngleArea) {
        row->AngleArea = 180.0f;
        row->MinAngleArea = 90.0f;
    }
    if (row->FlexSpeed == 0.0f) {
        core::GameLog::Error(str::kFlexSpeedZero, row->Index);
        flexPeriod = 0.0f;
        flexPhase = 0.0f;
        return;
    }
    // Both edges move at FlexSpeed, so the width changes at twice that and covers the whole
    // difference in half a period.
    flexPeriod = (row->AngleArea - row->MinAngleArea) / row->FlexSpeed;
    if (!std::isfinite(flexPeriod) || flexPeriod == 0.0f) {
        flexPeriod = 0.0f;
        flexPhase = 0.0f;
        return;
    }
    // Shifts the clock so that the row's Time falls on half a period. Widths 180 and 90 at speed
    // 45 give period 2; for Time 5 the phase is 2 - 1 + 1 = 2, and at second 5 the remainder of 7
    // by 2 is 1, the narrowest point.
    flexPhase = flexPeriod - std::fmod(row->Time, flexPeriod) + flexPeriod / 2.0f;
}

void FlexRing::GetCorrectSize() {
    // Without a usable period the arc keeps the width ProcessAngle gave it.
    if (!ringData_ || flexPeriod == 0.0f) return;
    const gameplay::RingData& row = *ringData_;
    float a = std::fmod(SongTime() + flexPhase, flexPeriod);
    if (a > flexPeriod / 2.0f) a = flexPeriod - a;
    StartAngle = row.MidAngle - (row.AngleArea / 2.0f - a * row.FlexSpeed);
    angleArea = row.AngleArea - 2.0f * a * row.FlexSpeed;
}

void FlexRing::Performance() {
    RingObstacle::Performance();
    // The width is updated before the mesh is rebuilt, so the mesh does not lag a frame behind.
    GetCorrectSize();
    GenerateMesh();
}

CollisionResult FlexRing::GetCollisionResult(float angle, float radius) { return RingObstacle::GetCollisionResult(angle, radius); }

}  // namespace gameplay::rings
