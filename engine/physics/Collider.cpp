/*
 * Turns box, sphere and capsule components into world-space shapes and tests single rays against
 * them. Raycast checks and normalises the ray, then hands it to the shape's RaycastWorld, which
 * finds the entry distance and normal and passes them to FillHit. WorldShape derives from the same
 * fields, and WorldBounds takes its box from that. Transforms are read afresh on each call, so
 * nothing computed here goes stale when an object moves. All three shapes report no hit for a ray
 * that starts inside them, and hit is written only on success.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/TypeImpl.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/Shapes.h"
#include "engine/physics/internal/World.h"

namespace engine {

ENGINE_DEFINE_COMPONENT(Collider, Component)
ENGINE_DEFINE_COMPONENT(BoxCollider, Collider)
ENGINE_DEFINE_COMPONENT(SphereCollider, Collider)
ENGINE_DEFINE_COMPONENT(CapsuleCollider, Collider)

using physics_detail::Aabb;
using physics_detail::ConvexShape;

namespace {

float MaxAbs(float a, float b) { return std::max(std::fabs(a), std::fabs(b)); }

// Entry of a unit-direction ray into a sphere from outside.
bool RaySphere(const Vector3& o, const Vector3& d, const Vector3& c, float r, float tMax, float& t) {
    const Vector3 oc = o - c;
    const float cc = glm::dot(oc, oc) - r * r;
    if (cc <= 0.0f) return false;  // starts inside (or on) the sphere
    // With a unit d the quadratic is t*t + 2*b*t + cc = 0. From 5 units in front of a sphere of
    // radius 1: cc = 24, b = -5, h = 1, so the entry is t = 5 - 1 = 4.
    const float b = glm::dot(oc, d);
    if (b > 0.0f) return false;  // points away
    const float h = b * b - cc;
    if (h < 0.0f) return false;
    const float tt = -b - std::sqrt(h);
    if (tt < 0.0f || tt > tMax) return false;
    t = tt;
    return true;
}

float SegmentDistanceSq(const Vector3& p, const Vector3& a, const Vector3& b) {
    const Vector3 ab = b - a;
    const float len = glm::dot(ab, ab);
    // Clamping keeps the nearest point between a and b. A segment of zero length would divide by
    // zero, so it counts as the point a.
    const float s = len > 0.0f ? std::clamp(glm::dot(p - a, ab) / len, 0.0f, 1.0f) : 0.0f;
    const Vector3 q = a + ab * s - p;
    return glm::dot(q, q);
}

void FillHit(const Collider& c, const Vector3& o, const Vector3& d, float t, const Vector3& normal, RaycastHit& hit) {
    hit.point = o + d * t;
    hit.normal = normal;
    hit.distance = t;
    hit.collider = const_cast<Collider*>(&c);
    // -1 marks a hit that belongs to no mesh triangle; MeshCollider fills in its own hit instead.
    hit.triangleIndex = -1;
    hit.barycentricCoordinate = Vector3(0.0f);
}

// The capsule's segment and radius in world space (see CapsuleCollider's contract in the header).
void CapsuleWorld(const CapsuleCollider& cap, Vector3& a, Vector3& b, float& radius) {
    const Transform& t = cap.GetTransform();
    const Vector3 scale = t.LossyScale();
    // An out-of-range direction is clamped because it indexes the scale and axis vectors below.
    const int axis = std::clamp(cap.direction, 0, 2);
    const int o1 = (axis + 1) % 3, o2 = (axis + 2) % 3;
    radius = std::fabs(cap.radius) * MaxAbs(scale[o1], scale[o2]);
    // A height below the diameter is raised to it, which makes a and b coincide and leaves a
    // sphere. With the default height 2, radius 0.5 and scale (1, 3, 2), the radius is 0.5 * 2 = 1
    // and the half height 3, so the ends lie 2 from the centre.
    const float halfHeight = std::max(std::fabs(cap.height * scale[axis]) * 0.5f, radius);
    Vector3 localAxis(0.0f);
    localAxis[axis] = 1.0f;
    Vector3 worldAxis = t.TransformVector(localAxis);
    const float len = glm::length(worldAxis);
    // An axis scaled to nothing has no direction to normalise; a fixed one avoids dividing by
    // zero.
    worldAxis = len > 0.0f ? worldAxis / len : Vector3(0.0f, 1.0f, 0.0f);
    const Vector3 c = t.TransformPoint(cap.center);
    a = c - worldAxis * (halfHeight - radius);
    b = c + worldAxis * (halfHeight - radius);
}

}  // namespace

// ---- Collider ------------------------------------------------------------------------------------

void Collider::DeclareFields(FieldList<Collider>& f) { f.Add("isTrigger", &Collider::isTrigger); }

Rigidbody* Collider::AttachedRigidbody() const {
    // By type record rather than dynamic_cast: the trigger step asks this of every collider.
    const TypeInfo& body = Rigidbody::StaticType();
    // Starts at the collider's own object, so a body there wins over one on a parent.
    for (const Transform* t = &GetTransform(); t != nullptr; t = t->Parent()) {
        if (Component* c = t->GetGameObject().GetComponent(body)) return static_cast<Rigidbody*>(c);
    }
    return nullptr;
}

bool Collider::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, RaycastHit& hit) const {
    const float len = glm::length(direction);
    // The negated comparisons also reject NaN, which a plain <= test would let through.
    if (!(len > 0.0f) || !std::isfinite(len) || !(maxDistance > 0.0f)) return false;
    return RaycastWorld(origin, direction / len, maxDistance, hit);
}

Aabb Collider::WorldBounds() const {
    ConvexShape shape;
    // Shapes without a convex form get a default box here, which is why MeshCollider overrides
    // this method.
    if (!WorldShape(shape)) return Aabb{};
    return shape.Bounds();
}

void Collider::OnEnable() { physics_detail::World::Get().Add(*this); }
void Collider::OnDisable() { physics_detail::World::Get().Remove(*this); }

// ---- BoxCollider ---------------------------------------------------------------------------------

void BoxCollider::DeclareFields(FieldList<BoxCollider>& f) {
    f.Add("center", &BoxCollider::center).Add("size", &BoxCollider::size);
}

namespace {
// Maps the unit box [-0.5, 0.5]^3 onto the collider in world space.
Matrix4x4 BoxMatrix(const BoxCollider& box) {
    // The factors apply right to left: size, then center, then the object's transform. With size 2
    // and center 1 on an axis, the face at 0.5 lands at 0.5 * 2 + 1 = 2 in local space.
    return glm::scale(glm::translate(box.GetTransform().LocalToWorldMatrix(), box.center), box.size);
}
}  // namespace

bool BoxCollider::WorldShape(ConvexShape& out) const {
    const Matrix4x4 m = BoxMatrix(*this);
    out.kind = ConvexShape::Kind::Box;
    out.center = Vector3(m[3]);
    // Each column is a full edge of the box in world space, so half of it reaches from the centre
    // to a face. The axes keep their lengths and any skew.
    for (int i = 0; i < 3; ++i) out.axes[i] = Vector3(m[i]) * 0.5f;
    return true;
}

bool BoxCollider::RaycastWorld(const Vector3& origin, const Vector3& unitDir, float maxDistance,
                               RaycastHit& hit) const {
    const Matrix4x4 m = BoxMatrix(*this);
    const glm::mat3 linear(m);
    // A box flattened by a zero size or scale has no inverse, so rays miss it.
    if (std::fabs(glm::determinant(linear)) < 1e-18f) return false;
    const Matrix4x4 inv = glm::inverse(m);
    const Vector3 o = Vector3(inv * Vector4(origin, 1.0f));
    // Must stay unnormalised: a unit length here would rescale t.
    const Vector3 d = glm::mat3(inv) * unitDir;
    // The box's space keeps the ray's parameter: t there is the world distance.
    float t0 = 0.0f, t1 = maxDistance;
    int axis = -1;
    float sign = 1.0f;
    // Each axis narrows the interval [t0, t1] in which the ray is between both faces. For an
    // untransformed unit box and a ray from z = -3 along +Z, z gives near = 2.5 and far = 3.5, so
    // t0 = 2.5 with normal -Z.
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to these faces would divide by almost zero; it is either between them all
        // the way or misses.
        if (std::fabs(d[i]) < 1e-20f) {
            if (o[i] < -0.5f || o[i] > 0.5f) return false;
            continue;
        }
        float near = (-0.5f - o[i]) / d[i];
        float far = (0.5f - o[i]) / d[i];
        float s = -1.0f;
        // Travelling towards the negative side, the ray enters through the +0.5 face, so the
        // normal's sign flips too.
        if (near > far) {
            std::swap(near, far);
            s = 1.0f;
        }
        // The comparison is strict and t0 starts at 0, so axis stays -1 when no face lies ahead of
        // the origin.
        if (near > t0) {
            t0 = near;
            axis = i;
            sign = s;
        }
        t1 = std::min(t1, far);
        if (t0 > t1) return false;
    }
    if (axis < 0) return false;  // starts inside
    Vector3 n(0.0f);
    n[axis] = sign;
    // Normals need the inverse transpose; the plain matrix would tilt them under uneven scale or
    // skew.
    const Vector3 worldNormal = glm::normalize(glm::transpose(glm::mat3(inv)) * n);
    FillHit(*this, origin, unitDir, t0, worldNormal, hit);
    return true;
}

// ---- SphereCollider ------------------------------------------------------------------------------

void SphereCollider::DeclareFields(FieldList<SphereCollider>& f) {
    f.Add("center", &SphereCollider::center).Add("radius", &SphereCollider::radius);
}

bool SphereCollider::WorldShape(ConvexShape& out) const {
    const Transform& t = GetTransform();
    const Vector3 s = t.LossyScale();
    out.kind = ConvexShape::Kind::Sphere;
    out.center = t.TransformPoint(center);
    // Absolute values keep mirrored objects valid: radius 0.5 under scale (1, -3, 2) gives 1.5.
    out.radius = std::fabs(radius) * std::max(MaxAbs(s.x, s.y), std::fabs(s.z));
    return true;
}

bool SphereCollider::RaycastWorld(const Vector3& origin, const Vector3& unitDir, float maxDistance,
                                  RaycastHit& hit) const {
    ConvexShape s;
    WorldShape(s);
    float t = 0.0f;
    if (!(s.radius > 0.0f) || !RaySphere(origin, unitDir, s.center, s.radius, maxDistance, t)) return false;
    FillHit(*this, origin, unitDir, t, glm::normalize(origin + unitDir * t - s.center), hit);
    return true;
}

// ---- CapsuleCollider -----------------------------------------------------------------------------

void CapsuleCollider::DeclareFields(FieldList<CapsuleCollider>& f) {
    f.Add("center", &CapsuleCollider::center)
        .Add("radius", &CapsuleCollider::radius)
        .Add("height", &CapsuleCollider::height)
        .Add("direction", &CapsuleCollider::direction);
}

bool CapsuleCollider::WorldShape(ConvexShape& out) const {
    out.kind = ConvexShape::Kind::Capsule;
    CapsuleWorld(*this, out.a, out.b, out.radius);
    out.center = (out.a + out.b) * 0.5f;
    return true;
}

bool CapsuleCollider::RaycastWorld(const Vector3& origin, const Vector3& unitDir, float maxDistance,
                                   RaycastHit& hit) const {
    Vector3 a, b;
    float r = 0.0f;
    CapsuleWorld(*this, a, b, r);
    if (!(r > 0.0f) || SegmentDistanceSq(origin, a, b) <= r * r) return false;
    // The capsule is the union of the side of a finite cylinder and two end spheres; from
    // outside, the first entry into the union is the first entry into any of them.
    float best = maxDistance;
    bool found = false;
    Vector3 normal(0.0f);
    const Vector3 ba = b - a;
    const float baba = glm::dot(ba, ba);
    // When the ends coincide there is no side to test, and the end spheres alone decide.
    if (baba > 1e-12f) {
        const Vector3 oa = origin - a;
        const float bard = glm::dot(ba, unitDir);
        const float baoa = glm::dot(ba, oa);
        // Quadratic for the infinite cylinder, multiplied through by baba to avoid normalising the
        // axis. For ends (0, -1, 0) and (0, 1, 0), r = 0.5 and a ray from (-3, 0, 0) along +X: qa
        // = 4, qb = -12, qc = 35, h = 4, so t = (12 - 2) / 4 = 2.5. A ray along the axis makes qa
        // about zero and can only enter through an end sphere.
        const float qa = baba - bard * bard;
        const float qb = baba * glm::dot(unitDir, oa) - baoa * bard;
        const float qc = baba * glm::dot(oa, oa) - baoa * baoa - r * r * baba;
        const float h = qb * qb - qa * qc;
        if (qa > 1e-12f && h >= 0.0f) {
            const float t = (-qb - std::sqrt(h)) / qa;
            // Position along the axis scaled by baba: 0 is at a and baba at b. Hits outside that
            // range are left to the end spheres.
            const float y = baoa + t * bard;
            if (t >= 0.0f && t <= best && y > 0.0f && y < baba) {
                best = t;
                found = true;
                normal = (oa + unitDir * t - ba * (y / baba)) / r;
            }
        }
    }
    for (const Vector3& end : {a, b}) {
        float t = 0.0f;
        // Passing best as the limit means an end sphere replaces the side hit only when it is no
        // farther away.
        if (RaySphere(origin, unitDir, end, r, best, t)) {
            best = t;
            found = true;
            normal = (origin + unitDir * t - end) / r;
        }
    }
    if (!found) return false;
    FillHit(*this, origin, unitDir, best, glm::normalize(normal), hit);
    return true;
}

// ---- Hits ----------------------------------------------------------------------------------------

Transform* RaycastHit::GetTransform() const { return collider != nullptr ? &collider->GetTransform() : nullptr; }
// Searches up the parents on each call, so callers that need the body repeatedly should keep the
// result.
Rigidbody* RaycastHit::GetRigidbody() const { return collider != nullptr ? collider->AttachedRigidbody() : nullptr; }

}  // namespace engine
