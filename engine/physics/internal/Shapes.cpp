/*
 * Answers geometric questions about world-space shapes: their bounds, whether two convex ones
 * touch, and where a ray meets a box or a triangle. The overlap test rests on
 * ConvexShape::Support. Overlap turns two support points into one point of the difference, pushes
 * it onto a Simplex, and lets NextSimplex shrink that simplex and choose the next direction until
 * the origin is enclosed, ruled out or the step limit is reached. The two ray tests stand apart
 * from this search; they hold no state and write their outputs only on a hit.
 */
#include "engine/physics/internal/Shapes.h"

#include <cmath>
#include <initializer_list>
#include <limits>
#include <utility>

namespace engine::physics_detail {

// Inverted on purpose: the first Grow replaces both infinities, so the result depends only on what
// was added. A box at zero would wrongly include the origin.
Aabb Aabb::Empty() {
    const float inf = std::numeric_limits<float>::infinity();
    return {Vector3(inf), Vector3(-inf)};
}

namespace {

// A near-zero vector has no direction, so +x stands in. Support then still returns a point on the
// surface of a sphere or capsule instead of NaN.
Vector3 Direction(const Vector3& d) {
    const float len = glm::length(d);
    return len > 1e-20f ? d / len : Vector3(1.0f, 0.0f, 0.0f);
}

}  // namespace

Vector3 ConvexShape::Support(const Vector3& d) const {
    switch (kind) {
        case Kind::Box: {
            Vector3 p = center;
            // Each half-edge is added or subtracted by its own sign against d, which lands on a
            // corner. With unit axes and d = (1, -2, 0) the offset is (1, -1, 1), as a dot product
            // of zero counts as positive.
            for (const Vector3& axis : axes) p += glm::dot(d, axis) >= 0.0f ? axis : -axis;
            return p;
        }
        case Kind::Sphere:
            return center + Direction(d) * radius;
        case Kind::Capsule:
            return (glm::dot(d, b - a) >= 0.0f ? b : a) + Direction(d) * radius;
        case Kind::Triangle: {
            const float da = glm::dot(d, a), db = glm::dot(d, b), dc = glm::dot(d, c);
            if (da >= db && da >= dc) return a;
            return db >= dc ? b : c;
        }
    }
    return center;
}

Aabb ConvexShape::Bounds() const {
    switch (kind) {
        case Kind::Box: {
            // Each half-edge reaches its absolute components to either side of the centre.
            // Half-edges (1, 1, 0), (-1, 1, 0) and (0, 0, 1) give e = (2, 2, 1).
            const Vector3 e = glm::abs(axes[0]) + glm::abs(axes[1]) + glm::abs(axes[2]);
            return {center - e, center + e};
        }
        case Kind::Sphere:
            return {center - Vector3(radius), center + Vector3(radius)};
        case Kind::Capsule:
            return {glm::min(a, b) - Vector3(radius), glm::max(a, b) + Vector3(radius)};
        case Kind::Triangle:
            break;
    }
    // Triangles arrive here. Six support queries along the world axes read off the extremes.
    Aabb box;
    for (int i = 0; i < 3; ++i) {
        Vector3 axis(0.0f);
        axis[i] = 1.0f;
        box.max[i] = Support(axis)[i];
        box.min[i] = Support(-axis)[i];
    }
    return box;
}

Vector3 ConvexShape::Inner() const {
    switch (kind) {
        case Kind::Capsule:
            return (a + b) * 0.5f;
        case Kind::Triangle:
            return (a + b + c) / 3.0f;
        default:
            return center;
    }
}

// ---- Boolean GJK ---------------------------------------------------------------------------------
//
// Searches the Minkowski difference x - y for the origin. The simplex keeps its newest point first;
// each case keeps the sub-simplex nearest the origin and picks the next search direction toward
// it. Touching counts as overlapping: trigger volumes should fire when a body grazes them.

namespace {

struct Simplex {
    Vector3 p[4];
    int n = 0;
    // The array has four slots and no check here. The search stays within them because a
    // four-point simplex either ends it or is cut to three points or fewer before the next push.
    void PushFront(const Vector3& v) {
        for (int i = n; i > 0; --i) p[i] = p[i - 1];
        p[0] = v;
        ++n;
    }
    void Set(std::initializer_list<Vector3> v) {
        n = 0;
        for (const Vector3& q : v) p[n++] = q;
    }
};

bool SameDirection(const Vector3& a, const Vector3& b) { return glm::dot(a, b) > 0.0f; }

constexpr float kTiny = 1e-12f;

bool Line(Simplex& s, Vector3& d) {
    const Vector3 a = s.p[0], b = s.p[1];
    const Vector3 ab = b - a, ao = -a;
    // The region beyond b needs no test: a was found by searching from b toward the origin. The
    // double cross product gives the direction perpendicular to ab on the origin's side, and it
    // vanishes when the origin is on the line.
    if (SameDirection(ab, ao)) {
        d = glm::cross(glm::cross(ab, ao), ab);
        // The origin lies on the segment.
        if (glm::dot(d, d) < kTiny * glm::dot(ab, ab)) return true;
    } else {
        s.Set({a});
        d = ao;
    }
    return false;
}

bool Triangle(Simplex& s, Vector3& d) {
    const Vector3 a = s.p[0], b = s.p[1], c = s.p[2];
    const Vector3 ab = b - a, ac = c - a, ao = -a;
    const Vector3 abc = glm::cross(ab, ac);
    // The cross product with the normal points out of the triangle across edge ac. The edge bc is
    // not tested, because a was reached by searching from bc toward the origin.
    if (SameDirection(glm::cross(abc, ac), ao)) {
        if (SameDirection(ac, ao)) {
            s.Set({a, c});
            d = glm::cross(glm::cross(ac, ao), ac);
            if (glm::dot(d, d) < kTiny * glm::dot(ac, ac)) return true;
            return false;
        }
        s.Set({a, b});
        return Line(s, d);
    }
    if (SameDirection(glm::cross(ab, abc), ao)) {
        s.Set({a, b});
        return Line(s, d);
    }
    const float side = glm::dot(abc, ao);
    // The origin lies inside the triangle.
    if (side * side <= kTiny * glm::dot(abc, abc)) return true;
    if (side > 0.0f) {
        d = abc;
    } else {
        // Swapping b and c flips the winding so that the normal faces the next point. Tetrahedron
        // relies on this order for its face normals to point outward.
        s.Set({a, c, b});
        d = -abc;
    }
    return false;
}

bool Tetrahedron(Simplex& s, Vector3& d) {
    const Vector3 a = s.p[0], b = s.p[1], c = s.p[2], e = s.p[3];
    const Vector3 ab = b - a, ac = c - a, ae = e - a, ao = -a;
    // Only the three faces that meet at the newest point are tested; the origin is already known
    // to be on the inner side of the old face. If it is outside none of them, it is enclosed.
    if (SameDirection(glm::cross(ab, ac), ao)) {
        s.Set({a, b, c});
        return Triangle(s, d);
    }
    if (SameDirection(glm::cross(ac, ae), ao)) {
        s.Set({a, c, e});
        return Triangle(s, d);
    }
    if (SameDirection(glm::cross(ae, ab), ao)) {
        s.Set({a, e, b});
        return Triangle(s, d);
    }
    return true;
}

bool NextSimplex(Simplex& s, Vector3& d) {
    switch (s.n) {
        case 2:
            return Line(s, d);
        case 3:
            return Triangle(s, d);
        case 4:
            return Tetrahedron(s, d);
        default:
            return false;
    }
}

}  // namespace

bool Overlap(const ConvexShape& x, const ConvexShape& y) {
    // The farthest point of x - y along d is x's farthest point along d minus y's farthest point
    // against it.
    auto support = [&](const Vector3& d) { return x.Support(d) - y.Support(-d); };
    Vector3 d = y.Inner() - x.Inner();
    if (glm::dot(d, d) < kTiny) d = Vector3(1.0f, 0.0f, 0.0f);
    Simplex s;
    s.PushFront(support(d));
    if (glm::dot(s.p[0], s.p[0]) < kTiny) return true;
    d = -s.p[0];
    // Curved shapes may creep toward a touching contact; past this many steps no separating
    // direction was found, and that is taken as contact.
    for (int iteration = 0; iteration < 64; ++iteration) {
        const Vector3 p = support(d);
        // Even the farthest point falls short of the origin, so d separates the shapes. Exactly
        // zero goes on, which lets touching shapes count.
        if (glm::dot(p, d) < 0.0f) return false;
        s.PushFront(p);
        if (NextSimplex(s, d)) return true;
        if (glm::dot(d, d) < kTiny) return true;
    }
    return true;
}

bool RayAabb(const Vector3& origin, const Vector3& invDir, const Aabb& box, float tMax, float& tEnter) {
    // Starting at 0 ignores what lies behind the origin and gives an entry of 0 from inside. For a
    // slab from 2 to 4 ahead of a unit ray, t0 becomes 2 and t1 becomes 4.
    float t0 = 0.0f, t1 = tMax;
    for (int i = 0; i < 3; ++i) {
        float near = (box.min[i] - origin[i]) * invDir[i];
        float far = (box.max[i] - origin[i]) * invDir[i];
        // A zero direction component gives +-inf, or NaN when the origin sits on the slab's face.
        if (std::isnan(near) || std::isnan(far)) {
            if (origin[i] < box.min[i] || origin[i] > box.max[i]) return false;
            continue;
        }
        // A negative direction meets the max face first, so the pair is put in order before it
        // narrows the interval.
        if (near > far) std::swap(near, far);
        t0 = near > t0 ? near : t0;
        t1 = far < t1 ? far : t1;
        if (t0 > t1) return false;
    }
    tEnter = t0;
    return true;
}

bool RayTriangle(const Vector3& origin, const Vector3& dir, const Vector3& a, const Vector3& b, const Vector3& c,
                 float tMax, float& t, float& u, float& v) {
    const Vector3 e1 = b - a, e2 = c - a;
    const Vector3 p = glm::cross(dir, e2);
    const float det = glm::dot(e1, p);
    // A tiny determinant means the ray runs along the triangle's plane or the triangle has no
    // area. Taking the absolute value is what lets both faces be hit.
    if (std::fabs(det) < 1e-12f) return false;
    const float inv = 1.0f / det;
    const Vector3 s = origin - a;
    const float uu = glm::dot(s, p) * inv;
    if (uu < 0.0f || uu > 1.0f) return false;
    const Vector3 q = glm::cross(s, e1);
    const float vv = glm::dot(dir, q) * inv;
    if (vv < 0.0f || uu + vv > 1.0f) return false;
    const float tt = glm::dot(e2, q) * inv;
    // A hit exactly at tMax is accepted, so a caller that passes its best distance so far may get
    // an equal one back.
    if (tt < 0.0f || tt > tMax) return false;
    t = tt;
    u = uu;
    v = vv;
    return true;
}

}  // namespace engine::physics_detail
