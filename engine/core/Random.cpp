/*
 * Turns one shared stream of raw 32-bit values into ints, floats and points. NextUInt takes the
 * next value from the injected function when one is set, else from a Mersenne Twister that starts
 * from a fixed seed. The other draws are built on it, so one draw more or less shifts what later
 * callers get. Reseeding reaches only the built-in generator, not an injected one.
 */
#include "engine/core/Random.h"

#include <cmath>
#include <random>

namespace engine {
namespace {
std::mt19937& Generator() {
    static std::mt19937 generator(12345u);
    return generator;
}
std::function<std::uint32_t()>& Injected() {
    static std::function<std::uint32_t()> injected;
    return injected;
}
// A double in [0, 1] from 32 random bits, both ends reachable.
double UnitInclusive() { return static_cast<double>(Random::NextUInt()) / 4294967295.0; }
}  // namespace

void Random::InitState(std::uint32_t seed) { Generator().seed(seed); }

void Random::SetGenerator(std::function<std::uint32_t()> generator) { Injected() = std::move(generator); }

std::uint32_t Random::NextUInt() {
    if (Injected()) return Injected()();
    return static_cast<std::uint32_t>(Generator()());
}

int Random::Range(int min, int max) {
    if (min == max) return min;
    const std::uint64_t span = max > min ? static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min)
                                         : static_cast<std::uint64_t>(static_cast<std::int64_t>(min) - max);
    // Keeps r below span without a modulo: for Range(0, 10), raw 2147483648 gives 5 and raw
    // 4294967295 gives 9. The widest span, 4294967295, still leaves the product within 64 bits.
    const std::uint64_t r = (static_cast<std::uint64_t>(NextUInt()) * span) >> 32;
    return max > min ? static_cast<int>(min + static_cast<std::int64_t>(r))
                     : static_cast<int>(min - static_cast<std::int64_t>(r));
}

float Random::Range(float min, float max) {
    const double t = UnitInclusive();
    float v = static_cast<float>(min + (static_cast<double>(max) - min) * t);
    // Rounding to float must not step outside the range.
    const float lo = std::fmin(min, max);
    const float hi = std::fmax(min, max);
    return std::fmin(std::fmax(v, lo), hi);
}

float Random::Value() { return static_cast<float>(UnitInclusive()); }

Vector3 Random::InsideUnitSphere() {
    // Draws from the enclosing cube until a point falls in the sphere, so the number of values
    // used varies per call.
    for (;;) {
        const Vector3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

Vector2 Random::InsideUnitCircle() {
    for (;;) {
        const Vector2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

}  // namespace engine
