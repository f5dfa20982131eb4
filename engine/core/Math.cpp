/*
 * Converts rotations between Euler degrees and quaternions, builds them from an axis or a
 * direction, and converts and blends colours. Callers work in degrees, while GLM gets radians.
 * Zero-length axes and directions give the identity rotation.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace engine {

Quaternion QuaternionEuler(const Vector3& degrees) {
    const Vector3 r = glm::radians(degrees);
    const Quaternion qx = glm::angleAxis(r.x, vec3::Right);
    const Quaternion qy = glm::angleAxis(r.y, vec3::Up);
    const Quaternion qz = glm::angleAxis(r.z, vec3::Forward);
    // EulerAngles reads its matrix entries for exactly this product; changing the order here means
    // deriving them again there.
    return qy * qx * qz;
}

float Repeat360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0.0f) d += 360.0f;
    // Adding 360 to a tiny negative such as -1e-6 rounds to exactly 360 in a float, which this
    // folds to 0.
    if (d >= 360.0f) d -= 360.0f;
    return d;
}

Vector3 EulerAngles(const Quaternion& qIn) {
    // Decompose R = Ry * Rx * Rz. With m = the rotation matrix (column-major in GLM):
    // m[2][1] = -sin(x); m[2][0] = cos(x) sin(y); m[2][2] = cos(x) cos(y);
    // m[0][1] = cos(x) sin(z); m[1][1] = cos(x) cos(z).
    const Quaternion q = glm::normalize(qIn);
    const glm::mat3 m = glm::mat3_cast(q);
    // Rounding can push the entry just past 1, where asin gives NaN.
    const float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sx);
    float y = 0.0f;
    float z = 0.0f;
    // Beyond this, x is within about 0.8 degrees of straight up or down, and cos(x) is too small
    // for both atan2 calls to be reliable.
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: fold z into y.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {Repeat360(glm::degrees(x)), Repeat360(glm::degrees(y)), Repeat360(glm::degrees(z))};
}

Quaternion QuaternionAngleAxis(float degrees, const Vector3& axis) {
    const float len = glm::length(axis);
    if (len < 1e-8f) return QuaternionIdentity();
    return glm::angleAxis(glm::radians(degrees), axis / len);
}

Quaternion QuaternionLookRotation(const Vector3& forward, const Vector3& up) {
    const float len = glm::length(forward);
    if (len < 1e-8f) return QuaternionIdentity();
    const Vector3 f = forward / len;
    Vector3 u = up;
    // An up vector that is zero or parallel to forward leaves no sideways axis; looking along +Y
    // falls back to +Z as up.
    if (glm::length(glm::cross(u, f)) < 1e-6f) {
        u = std::abs(f.y) < 0.99f ? vec3::Up : vec3::Forward;
    }
    return glm::quatLookAtLH(f, u);
}

Color32 ToColor32(const Color& c) {
    // Clamping first keeps the result within 0 to 255, so the cast cannot wrap; 0.5 becomes 127.5
    // and rounds to 128.
    auto ch = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

Color ToColor(const Color32& c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }

Color Lerp(const Color& a, const Color& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace engine
