/*
 * Checks the arguments of physics calls and forwards them to the one World object, which holds the
 * settings; nothing is stored here. Ray queries pass through PrepareRay, which turns away unusable
 * rays and yields a unit direction, and through HitsTriggers, which reduces the trigger option to
 * a bool. Simulate is the way into the step: Install hooks it to the fixed-update slot, and code
 * may also call it directly.
 */
#include "engine/physics/Physics.h"

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/internal/World.h"

namespace engine {

using physics_detail::World;

namespace {

bool HitsTriggers(QueryTriggerInteraction q) {
    switch (q) {
        case QueryTriggerInteraction::Ignore:
            return false;
        case QueryTriggerInteraction::Collide:
            return true;
        case QueryTriggerInteraction::UseGlobal:
            break;
    }
    // Read at query time, so a change through SetQueriesHitTriggers counts from the next query.
    return World::Get().queriesHitTriggers;
}

// Checks a query's ray; false (logged) for one that cannot hit anything meaningfully.
bool PrepareRay(const Vector3& origin, const Vector3& direction, float maxDistance, Vector3& unitDir) {
    // Written as a negated test so that NaN is refused too; infinity passes. Unlike the refusals
    // below, this one is not logged.
    if (!(maxDistance > 0.0f)) return false;
    const float len = glm::length(direction);
    if (!std::isfinite(origin.x) || !std::isfinite(origin.y) || !std::isfinite(origin.z)) {
        Log::Error("[physics] ray cast ignored: origin (not finite)");
        return false;
    }
    if (!(len > 0.0f) || !std::isfinite(len)) {
        Log::Error("[physics] ray cast ignored: direction (zero or not finite)");
        return false;
    }
    // A direction of (0, 0, 5) becomes (0, 0, 1), so maxDistance means world units and not
    // multiples of the vector's length.
    unitDir = direction / len;
    return true;
}

}  // namespace

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    Vector3 dir;
    if (!PrepareRay(origin, direction, maxDistance, dir)) return false;
    return World::Get().Raycast(origin, dir, maxDistance, layerMask, HitsTriggers(triggers), hit);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, std::uint32_t layerMask,
                      QueryTriggerInteraction triggers) {
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, std::uint32_t layerMask,
                      QueryTriggerInteraction triggers) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    Vector3 dir;
    if (!PrepareRay(origin, direction, maxDistance, dir)) return {};
    return World::Get().RaycastAll(origin, dir, maxDistance, layerMask, HitsTriggers(triggers));
}

int Physics::Install(Engine& engine) {
    // The delta is fetched inside the lambda on each run, so a later change of the fixed step
    // takes effect.
    return engine.AddSystem(FrameSlot::FixedUpdate, "physics", [] { Simulate(Time::FixedDeltaTime()); });
}

void Physics::Simulate(float seconds) {
    // NaN fails the comparison as well. Wheels divide by their step length, so zero must not get
    // through.
    if (!(seconds > 0.0f) || !std::isfinite(seconds)) return;
    World::Get().Step(seconds);
}

Vector3 Physics::Gravity() { return World::Get().gravity; }
void Physics::SetGravity(const Vector3& gravity) { World::Get().gravity = gravity; }
bool Physics::QueriesHitTriggers() { return World::Get().queriesHitTriggers; }
void Physics::SetQueriesHitTriggers(bool hit) { World::Get().queriesHitTriggers = hit; }
void Physics::Reset() { World::Get().Reset(); }

}  // namespace engine
