#pragma once
// engine/core/Math.h — vectors, quaternions, matrices and colours (on GLM).
//
// Conventions: +Y up, +Z forward, +X right. Euler angles are in degrees and applied Z, then X,
// then Y (rotation = Ry * Rx * Rz); Euler getters return angles in [0, 360).

#define GLM_FORCE_XYZW_ONLY
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <cstdint>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Vector3Int = glm::ivec3;
using Quaternion = glm::quat;
using Matrix4x4 = glm::mat4;

namespace vec3 {
inline constexpr Vector3 Zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 One{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 Up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 Forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 Back{0.0f, 0.0f, -1.0f};
inline constexpr Vector3 Right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Left{-1.0f, 0.0f, 0.0f};
}  // namespace vec3

// The identity rotation (w = 1).
inline Quaternion QuaternionIdentity() { return Quaternion(1.0f, 0.0f, 0.0f, 0.0f); }
// Rotation from Euler degrees, applied Z, then X, then Y.
Quaternion QuaternionEuler(const Vector3& degrees);
inline Quaternion QuaternionEuler(float x, float y, float z) { return QuaternionEuler(Vector3(x, y, z)); }
// Euler degrees of a rotation, each in [0, 360); inverse of QuaternionEuler.
Vector3 EulerAngles(const Quaternion& q);
// Rotation of `degrees` about `axis` (normalised inside).
Quaternion QuaternionAngleAxis(float degrees, const Vector3& axis);
// Rotation whose +Z points along `forward` with +Y as close to `up` as possible; identity for a zero vector.
Quaternion QuaternionLookRotation(const Vector3& forward, const Vector3& up = vec3::Up);
// Wraps degrees into [0, 360).
float Repeat360(float degrees);

// A half-line with a unit direction (a zero direction stays zero).
struct Ray {
    Vector3 origin{0.0f};
    Vector3 direction{0.0f, 0.0f, 1.0f};
    Ray() = default;
    Ray(const Vector3& o, const Vector3& d) : origin(o), direction(glm::length(d) > 0.0f ? glm::normalize(d) : d) {}
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

// An axis-aligned rectangle: x, y is the minimum corner.
struct Rect {
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    bool operator==(const Rect&) const = default;
    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    Vector2 Size() const { return {width, height}; }
    float XMax() const { return x + width; }
    float YMax() const { return y + height; }
    bool Contains(const Vector2& p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool Overlaps(const Rect& o) const {
        return o.x < x + width && o.x + o.width > x && o.y < y + height && o.y + o.height > y;
    }
    static Rect MinMax(float xmin, float ymin, float xmax, float ymax) { return {xmin, ymin, xmax - xmin, ymax - ymin}; }
};

// Linear RGBA colour with float channels, as the engine's colour type.
struct Color {
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 1.0f;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    bool operator==(const Color&) const = default;
    Vector4 ToVector() const { return {r, g, b, a}; }

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }
    static constexpr Color Yellow() { return {1, 0.92f, 0.016f, 1}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }
};

// Colour with 8-bit channels.
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
    bool operator==(const Color32&) const = default;
};

Color32 ToColor32(const Color& c);
Color ToColor(const Color32& c);
Color Lerp(const Color& a, const Color& b, float t);

}  // namespace engine
