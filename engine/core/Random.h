#pragma once
// engine/core/Random.h — the one shared random generator.
//
// Everything random in the game draws from here, so a test that seeds it (or injects a
// generator) gets the same run every time. Main thread only.

#include <cstdint>
#include <functional>

#include "engine/core/Math.h"

namespace engine {

class Random {
public:
    // Reseeds the default generator.
    static void InitState(std::uint32_t seed);
    // Replaces the source of raw 32-bit values (null: back to the default generator).
    static void SetGenerator(std::function<std::uint32_t()> generator);
    // An int in [min, max); min when max == min; in (max, min] when max < min.
    static int Range(int min, int max);
    // A float in [min, max], both ends included.
    static float Range(float min, float max);
    // A float in [0, 1], both ends included.
    static float Value();
    // A point inside (or on) the unit sphere.
    static Vector3 InsideUnitSphere();
    // A point inside the unit circle.
    static Vector2 InsideUnitCircle();
    // A raw 32-bit value.
    static std::uint32_t NextUInt();
};

}  // namespace engine
