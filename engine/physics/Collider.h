#pragma once
// engine/physics/Collider.h — collider shapes and the trigger callbacks.
//
// A collider gives its object a shape for ray casts and trigger volumes. Its size follows the
// object's world transform: boxes take scale (and any skew) exactly; a sphere's radius takes the
// largest scale axis; a capsule's height takes its axis's scale and its radius the larger of the
// other two. Tag and layer are the object's own (GameObject::Tag, GameObject::Layer).
//
// Trigger volumes
//   A collider with isTrigger set reports overlaps instead of stopping rays by default. Once per
//   physics step each pair of overlapping colliders in which at least one is a trigger, and at
//   least one moves with a Rigidbody (kinematic or not), produces:
//     OnTriggerEnter(other)  in the first step the two overlap,
//     OnTriggerStay(other)   in every later step they still overlap,
//     OnTriggerExit(other)   in the first step they no longer do.
//   Each call goes to every enabled component implementing ITriggerReceiver on the collider's own
//   object, and on its rigid body's object when that is another one; `other` is the collider of
//   the other side. Static trigger volumes overlapping static scenery therefore stay silent.
//   A pair whose collider is disabled, deactivated or destroyed is dropped without an exit call:
//   a component that switches its own object off inside OnTriggerExit is not called again.
//   Mesh colliders take part against boxes, spheres and capsules; two mesh colliders are never
//   tested against each other.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Type.h"

namespace engine {

class Collider;
class Rigidbody;
struct RaycastHit;

namespace physics_detail {
struct ConvexShape;
struct Aabb;
class World;
}  // namespace physics_detail

// Implemented by components that want trigger events (found with dynamic_cast on the object's
// components). `other` is valid for the duration of the call.
class ITriggerReceiver {
public:
    virtual ~ITriggerReceiver() = default;
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
};

class Collider : public Component {
    ENGINE_COMPONENT(Collider)
public:
    // Reports overlaps as trigger events; rays see it only as QueryTriggerInteraction allows.
    bool isTrigger = false;

    static void DeclareFields(FieldList<Collider>& f);

    // The body this collider moves with: a Rigidbody on its object or the nearest parent; null
    // for static scenery.
    Rigidbody* AttachedRigidbody() const;
    // This collider alone against a ray (direction need not be unit); ignores isTrigger and layers.
    bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, RaycastHit& hit) const;

    void OnEnable() override;   // joins the physics step and the queries
    void OnDisable() override;  // leaves them (its trigger pairs are dropped without exit calls)

protected:
    Collider() = default;

    friend class physics_detail::World;
    friend class Physics;
    // The shape in world space; false for shapes that are not convex (mesh colliders).
    virtual bool WorldShape(physics_detail::ConvexShape& out) const = 0;
    // World bounds of the shape.
    virtual physics_detail::Aabb WorldBounds() const;
    // Ray in world space with a unit direction.
    virtual bool RaycastWorld(const Vector3& origin, const Vector3& unitDir, float maxDistance,
                              RaycastHit& hit) const = 0;

private:
    int worldIndex_ = -1;
};

// A box of `size` around `center`, in the object's local space.
class BoxCollider : public Collider {
    ENGINE_COMPONENT(BoxCollider)
public:
    Vector3 center{0.0f};
    Vector3 size{1.0f};

    static void DeclareFields(FieldList<BoxCollider>& f);

protected:
    bool WorldShape(physics_detail::ConvexShape& out) const override;
    bool RaycastWorld(const Vector3& origin, const Vector3& unitDir, float maxDistance,
                      RaycastHit& hit) const override;
};

// A sphere of `radius` around `center`, in the object's local space.
class SphereCollider : public Collider {
    ENGINE_COMPONENT(SphereCollider)
public:
    Vector3 center{0.0f};
    float radius = 0.5f;

    static void DeclareFields(FieldList<SphereCollider>& f);

protected:
    bool WorldShape(physics_detail::ConvexShape& out) const override;
    bool RaycastWorld(const Vector3& origin, const Vector3& unitDir, float maxDistance,
                      RaycastHit& hit) const override;
};

// A capsule `height` long (caps included) along a local axis: 0 = X, 1 = Y (default), 2 = Z.
class CapsuleCollider : public Collider {
    ENGINE_COMPONENT(CapsuleCollider)
public:
    Vector3 center{0.0f};
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;

    static void DeclareFields(FieldList<CapsuleCollider>& f);

protected:
    bool WorldShape(physics_detail::ConvexShape& out) const override;
    bool RaycastWorld(const Vector3& origin, const Vector3& unitDir, float maxDistance,
                      RaycastHit& hit) const override;
};

}  // namespace engine
