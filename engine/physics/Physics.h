#pragma once
// engine/physics/Physics.h — colliders, trigger volumes, rigid bodies, wheels and ray casts.
//
// What it is for
//   Enough physics for a rhythm game's scene: trigger volumes that tell components when a body
//   passes through them, ray casts against every collider (mesh colliders answer with the
//   triangle they hit), simply integrated rigid bodies and wheels for a driven vehicle. There is
//   no contact solver: non-trigger colliders stop rays and hold wheels up, they do not push
//   bodies apart.
//
// Ownership and lifetime
//   Colliders, rigid bodies and wheels are components; their objects own them. A component takes
//   part while it is active and enabled: it registers in OnEnable and leaves in OnDisable (which
//   also runs when it is destroyed). A RaycastHit names its collider by pointer: it is valid for
//   the frame in which the query ran; keep an engine::Ref to hold it longer.
//
// Threads
//   Main thread only.
//
// Where in the frame
//   Physics::Install(engine) registers the step in the FixedUpdate slot: once per fixed step,
//   after the components' FixedUpdate, Simulate(fixed delta) runs wheels and vehicles, moves the
//   bodies, then finds trigger overlaps and calls OnTriggerEnter / OnTriggerStay / OnTriggerExit
//   (see Collider.h). Ray casts run whenever they are called and read the transforms as they are
//   at that moment.
//
// Index
//   [SECTION] Rays and hits
//   [SECTION] Queries
//   [SECTION] Stepping and settings

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Collider;
class Engine;
class Rigidbody;
class Transform;

// ---- [SECTION] Rays and hits --------------------------------------------------------------------

// Rays are engine::Ray (engine/core/Math.h); Physics normalises the direction itself.

struct RaycastHit {
    Vector3 point{0.0f};            // world point of the hit
    Vector3 normal{0.0f};           // unit surface normal, facing the ray's origin side
    float distance = 0.0f;          // world units from the ray's origin
    Collider* collider = nullptr;   // the collider hit (valid this frame; keep a Ref to hold it)
    int triangleIndex = -1;         // mesh colliders: index of the triangle hit; -1 for other shapes
    Vector3 barycentricCoordinate{0.0f};  // mesh colliders: weights of the triangle's three corners

    Transform* GetTransform() const;  // the collider's transform; null without a collider
    Rigidbody* GetRigidbody() const;  // the collider's attached body; null when static
};

// Whether a query sees trigger colliders.
enum class QueryTriggerInteraction : std::uint8_t {
    UseGlobal,  // as Physics::QueriesHitTriggers() says
    Ignore,     // never
    Collide,    // always
};

class Physics {
public:
    // Every layer: bit n of a mask stands for layer n (GameObject::Layer(), 0..31).
    static constexpr std::uint32_t AllLayers = 0xFFFFFFFFu;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // ---- [SECTION] Queries -----------------------------------------------------------------------
    //
    // A ray sees every active, enabled collider whose object's layer is in `layerMask`. Boxes,
    // spheres and capsules are hit from outside only (a ray that starts inside one does not hit
    // it); mesh colliders are hit from both faces. A zero direction or a non-finite origin is
    // logged and hits nothing; maxDistance <= 0 hits nothing.

    // The nearest hit within maxDistance; false (hit untouched) when there is none.
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = Infinity, std::uint32_t layerMask = AllLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Whether anything is hit within maxDistance.
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = Infinity,
                        std::uint32_t layerMask = AllLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
                        std::uint32_t layerMask = AllLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // One hit per collider crossed within maxDistance, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                              float maxDistance = Infinity, std::uint32_t layerMask = AllLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // ---- [SECTION] Stepping and settings ---------------------------------------------------------

    // Adds the physics step to the engine's FixedUpdate slot; returns the system token.
    static int Install(Engine& engine);
    // One step of `seconds` (scaled): vehicles and wheels, bodies, then trigger events. Negative or
    // non-finite steps are ignored.
    static void Simulate(float seconds);

    // World gravity in units per second squared; default (0, -9.81, 0).
    static Vector3 Gravity();
    static void SetGravity(const Vector3& gravity);
    // Whether queries with UseGlobal see triggers; default true.
    static bool QueriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);
    // Drops every trigger contact and restores the default settings (tests, scene resets).
    static void Reset();
};

}  // namespace engine
