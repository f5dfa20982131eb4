/*
 * Turns a parsed note-table row into a placed, timed ring, and writes rows back out as text. Init
 * does the main work: it converts the times, derives position, speeds and animation factors from
 * them, and has the Action column parsed into part names. The supply spacing, the field copy and
 * the two text forms are separate steps that callers run when they need them.
 */
#include "src/gameplay/RingData.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/core/Format.h"
#include "src/gameplay/GameplayStrings.h"

namespace gameplay {

namespace {

// Limits a speed factor; an infinite factor (two equal times) takes the upper bound and a NaN
// (no interval at all) the lower one.
float LimitFactor(float value, float low, float high) {
    // std::clamp would hand a NaN straight back, since its comparisons with NaN are false.
    if (std::isnan(value)) return low;
    return std::clamp(value, low, high);
}

// Numbers as the default formatting writes them (no trailing zeros).
std::string Num(float v) { return engine::FormatRoundTrip(v); }

}  // namespace

// Call once per row: a second call would scale Time and TimeNext down by 1000 again.
void RingData::Init(int placement, float speedOrDis) {
    Time *= 0.001f;
    TimeNext *= 0.001f;
    if (placement != 0) {
        PositionZ = static_cast<float>(Index) * speedOrDis;
        // With spacing 5 and 0.5 s to the next point the speed is 10; the last point has TimeNext
        // 0 and takes the spacing itself as its speed.
        Speed = TimeNext != 0.0f ? speedOrDis / (TimeNext - Time) : speedOrDis;
    } else {
        PositionZ = Time * speedOrDis;
        Speed = speedOrDis;
    }
    ParsePartObjNames();
    // A gap of 0.5 s gives 1.6, limited to 1.35. On the last point TimeNext is 0, so the quotient
    // is negative and the lower bound applies.
    animSpeed = LimitFactor(0.8f / (TimeNext - Time), 0.82f, 1.35f);
    atkRollSpeed = LimitFactor(0.55f / (Time - TimeLast), 0.72f, 1.58f);
    deltaTime = Time - TimeLast;
}

void RingData::ParsePartObjNames() {
    partObjNames.clear();
    if (Action.empty()) return;
    const std::string_view action = Action;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = action.find(str::kActionSeparator, start);
        const std::string_view token = action.substr(start, end == std::string_view::npos ? end : end - start);
        if (token == str::kActionStarToken) {
            partObjNames.emplace_back(str::kStarPartName);
        } else if (token.find(str::kActionPartMarker) != std::string_view::npos) {
            std::string name;
            std::size_t from = 0;
            while (true) {
                const std::size_t at = token.find(str::kActionPartMarker, from);
                name.append(token.substr(from, at == std::string_view::npos ? at : at - from));
                if (at == std::string_view::npos) break;
                name.append(str::kActionPartReplacement);
                // Resuming behind the marker keeps the inserted replacement from being searched
                // again.
                from = at + str::kActionPartMarker.size();
            }
            if (name != str::kActionPartNone) partObjNames.push_back(std::move(name));
        }
        if (end == std::string_view::npos) break;
        start = end + str::kActionSeparator.size();
    }
}

void RingData::AutoCalSupplySpace() {
    if (Type != 8 || !(SupplyNum > 0.0f)) return;
    if (CorrectDivNum < 1) CorrectDivNum = 1;
    if (OtherDivNum < 1) OtherDivNum = 1;
    const float copyWidth = AngleArea / static_cast<float>(CorrectDivNum) * static_cast<float>(OtherDivNum);
    // With AngleArea 60, divisors 2 and 1 and SupplyNum 3, a copy is 30 wide, leaving (360 - 90 -
    // 60) / 4 = 52.5 degrees per gap.
    SupplySpace = (360.0f - SupplyNum * copyWidth - AngleArea) / (SupplyNum + 1.0f);
}

// TimeLast, deltaTime, atkRollSpeed and partObjNames also keep the target's own values.
void RingData::Copy(const RingData& s) {
    Type = s.Type;
    Color = s.Color;
    Index = s.Index;
    MidAngle = s.MidAngle;
    AngleArea = s.AngleArea;
    PerfectAngleArea = s.PerfectAngleArea;
    Time = s.Time;
    TimeNext = s.TimeNext;
    PositionZ = s.PositionZ;
    Speed = s.Speed;
    RotateSpeed = s.RotateSpeed;
    MinAngleArea = s.MinAngleArea;
    FlexSpeed = s.FlexSpeed;
    SupplyNum = s.SupplyNum;
    SupplySpace = s.SupplySpace;
    RangeStart = s.RangeStart;
    animSpeed = s.animSpeed;
    CorrectDivNum = s.CorrectDivNum;
    OtherDivNum = s.OtherDivNum;
}

std::string RingData::ToString() const {
    const std::string sep(str::kRingDataSeparator);
    return std::to_string(Type) + sep + std::to_string(Color) + sep + std::to_string(Index) + sep + Num(Time) + sep +
           Num(MidAngle) + sep + Num(AngleArea) + sep + Num(PerfectAngleArea);
}

// Expects Time in seconds, so use it after Init; the column order differs from ToString.
std::string RingData::ToDataString() const {
    const std::string s(str::kCellSeparator);
    return std::to_string(Type) + s + Num(Time * 1000.0f) + s + std::to_string(Color) + s + Num(MidAngle) + s +
           Num(AngleArea) + s + Num(PerfectAngleArea) + s + Num(RotateSpeed) + s + Num(MinAngleArea) + s +
           Num(FlexSpeed) + s + Num(SupplyNum) + s + Num(SupplySpace) + "\n";
}

}  // namespace gameplay
