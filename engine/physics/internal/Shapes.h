#pragma once
// engine/physics/internal/Shapes.h — world-space shapes, boxes of bounds, and the overlap test
// between convex shapes (boolean GJK). Private to the physics module.

#include <cstdint>

#include "engine/core/Math.h"

namespace engine::physics_detail {

// An axis-aligned box of bounds.
struct Aabb {
    Vector3 min{0.0f};
    Vector3 max{0.0f};
    bool Overlaps(const Aabb& o) const {
        return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y && min.z <= o.max.z &&
               max.z >= o.min.z;
    }
    void Grow(const Vector3& p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    void Grow(const Aabb& o) {
        min = glm::min(min, o.min);
        max = glm::max(max, o.max);
    }
    Vector3 Center() const { return (min + max) * 0.5f; }
    static Aabb Empty();
};

// A convex shape in world space. A box is a parallelepiped (centre plus three half-edge vectors,
// so scale and even skew of the transform carry over exactly); spheres and capsules are a point
// or a segment grown by a radius.
struct ConvexShape {
    enum class Kind : std::uint8_t { Box, Sphere, Capsule, Triangle };
    Kind kind = Kind::Sphere;
    Vector3 center{0.0f};
    Vector3 axes[3]{Vector3(0.0f), Vector3(0.0f), Vector3(0.0f)};  // box half-edges
    Vector3 a{0.0f}, b{0.0f}, c{0.0f};  // capsule segment a-b; triangle a, b, c
    float radius = 0.0f;

    // The point of the shape farthest along `d`.
    Vector3 Support(const Vector3& d) const;
    Aabb Bounds() const;
    // A point inside the shape, to start the search from.
    Vector3 Inner() const;
};

// True when the two shapes touch or overlap.
bool Overlap(const ConvexShape& x, const ConvexShape& y);

// Slab test of a ray (origin, reciprocal direction) against a box; true with the entry parameter
// (0 when the origin is inside) when it is reached before tMax.
bool RayAabb(const Vector3& origin, const Vector3& invDir, const Aabb& box, float tMax, float& tEnter);

// Ray against a triangle from both sides (Moller-Trumbore); t along the (not necessarily unit)
// direction, u and v the barycentric weights of b and c.
bool RayTriangle(const Vector3& origin, const Vector3& dir, const Vector3& a, const Vector3& b, const Vector3& c,
                 float tMax, float& t, float& u, float& v);

}  // namespace engine::physics_detail
