#pragma once
// src/gameplay/RingData.h — one ring of a level, which is also one row of a song's note table.
//
// The table parser fills the columns by name; Init completes a row once the level build has set
// its times (milliseconds) and its point number. Rows are shared (std::shared_ptr) between the
// level build's point groups, the ring point and the ring views, and live until the level is
// rebuilt or left. Main thread only.

#include <string>
#include <vector>

#include "src/data/Fields.h"

namespace gameplay {

class RingData {
public:
    int Type = 0;   // 0 empty, 1 arc, 2 spin, 3 flex, 4 screw, 5 colour switch, 6 swing, 7 diamond,
                    // 8 supply, 10 surface part, 11 surface start, 12 surface end, 13 second diamond
    int Color = 0;  // 0..3
    int Index = 0;  // computed: the ring point's number, from 1
    float MidAngle = 0.0f;          // degrees
    float AngleArea = 0.0f;         // degrees; 360 is a full ring
    float PerfectAngleArea = 0.0f;  // degrees, centred on MidAngle
    float Time = 0.0f;              // ms in the table, seconds after Init
    float TimeNext = 0.0f;          // computed: ms when set, seconds after Init; 0 for the last point
    float TimeLast = 0.0f;          // computed: seconds (Init does not convert it)
    float PositionZ = 0.0f;         // computed: tunnel units
    float Speed = 0.0f;             // computed: units per second
    float RotateSpeed = 0.0f;       // degrees per second
    float MinAngleArea = 0.0f;      // degrees
    float FlexSpeed = 0.0f;         // degrees per second
    float SupplyNum = 0.0f;         // count
    float SupplySpace = 0.0f;       // degrees
    float RangeStart = 0.0f;        // degrees
    std::string RotateInfo;         // "angle|ms;angle|ms;..." of a surface part
    std::string Action;             // "|"-separated part objects and scene commands
    int SoundEff = 0;
    int During = 0;          // carried, unread
    std::string PointCheck;  // carried, unread
    int HardPoint = 0;       // carried, unread
    int ChestKey = 0;        // 1: striking this ring outside a challenge song earns a chest key
    std::vector<std::string> partObjNames;  // computed from Action
    float animSpeed = 0.0f;     // computed
    float atkRollSpeed = 1.0f;  // computed; 1 until Init
    float deltaTime = 0.0f;     // computed: Time - TimeLast
    int CorrectDivNum = 0;
    int OtherDivNum = 0;
    int PlayAnimTime = 0;  // run time: strike animations started for this ring
    bool chestKeyGiven = false;  // run time: this row's chest key has been earned

    // Completes a row whose Time, TimeNext (ms) and TimeLast (s) are set. `placement` 0 places by
    // time with `speedOrDis` the forward speed; non-zero places by point number with it as the
    // spacing.
    void Init(int placement, float speedOrDis);
    // Rebuilds partObjNames from Action (emptied first).
    void ParsePartObjNames();
    // A supply ring (Type 8, SupplyNum > 0) shares the circle left over between its gaps.
    void AutoCalSupplySpace();
    // Copies the geometric and timing fields of `source` (not its action, sound, chest key or
    // run-time values): a copy of a ring carries no key.
    void Copy(const RingData& source);
    // Type, Color, Index, Time, MidAngle, AngleArea, PerfectAngleArea, for logs.
    std::string ToString() const;
    // One note-table line (times back in ms), ended by a line break.
    std::string ToDataString() const;

    TABLE_FIELDS(RingData, Type, Color, Index, MidAngle, AngleArea, PerfectAngleArea, Time, TimeNext, TimeLast,
                 PositionZ, Speed, RotateSpeed, MinAngleArea, FlexSpeed, SupplyNum, SupplySpace, RangeStart,
                 RotateInfo, Action, SoundEff, During, PointCheck, HardPoint, ChestKey, animSpeed, atkRollSpeed,
                 deltaTime, CorrectDivNum, OtherDivNum, PlayAnimTime)
};

}  // namespace gameplay
