#pragma once
// src/core/CommonUtils.h — small helpers: calendar days, integer coding, bits, re-parenting,
// particle durations, the device model.

#include <cstdint>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace core {

class CommonUtils {
public:
    // True when `time0` is later than `time1` and falls on a later calendar date.
    static bool IsNewerDay(const engine::DateTime& time0, const engine::DateTime& time1);
    // The day stamp that marks a new day when it differs from a saved one: year * 1000 + day of
    // the year.
    static int GetDayStamp(const engine::DateTime& date);

    // A coding of stored numbers and its inverse: DecodeIntData(CodeIntData(n)) == n for every int.
    static int CodeIntData(int score);
    static int DecodeIntData(int score);

    // The number of binary digits; 0 for 0 and for negative numbers.
    static int GetBinaryBitNum(int number);

    // Puts `tf` under `parent` with scale 1, position 0 and no rotation.
    static void SetTransformToParent(engine::Transform& tf, engine::Transform* parent);
    // Sets the duration of every particle system on `obj` and its active children.
    static void ModifyParticleSystemDuration(engine::GameObject& obj, float time);

    // The device model the platform reports.
    static std::string CurrentDeviceModel();
};

}  // namespace core
