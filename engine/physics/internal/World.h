#pragma once
// engine/physics/internal/World.h — the registry of colliders, bodies and wheels, the step and the
// queries. Private to the physics module.
//
// Components add themselves in OnEnable and leave in OnDisable, which the engine runs before a
// component is destroyed, so the raw pointers here never outlive their objects.

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/Physics.h"

namespace engine {
class Collider;
class Rigidbody;
class WheelCollider;
}  // namespace engine

namespace engine::physics_detail {

class World {
public:
    static World& Get();

    void Add(Collider& c);
    void Remove(Collider& c);
    void Add(Rigidbody& b);
    void Remove(Rigidbody& b);
    void Add(WheelCollider& w);
    void Remove(WheelCollider& w);

    // Nearest hit of a ray (unit direction); `skipBody` excludes that body's colliders.
    bool Raycast(const Vector3& origin, const Vector3& unitDir, float maxDistance, std::uint32_t layerMask,
                 bool hitTriggers, RaycastHit& hit, const Rigidbody* skipBody = nullptr) const;
    std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& unitDir, float maxDistance,
                                       std::uint32_t layerMask, bool hitTriggers) const;

    void Step(float dt);
    void Reset();

    Vector3 gravity{0.0f, -9.81f, 0.0f};
    bool queriesHitTriggers = true;

private:
    struct Contact {
        Ref<Collider> a, b;
        bool seen = false;
    };
    // Instance ids, lower first: an ordered map gives exits in a stable order.
    using PairKey = std::pair<std::int64_t, std::int64_t>;
    static PairKey KeyOf(const Collider& a, const Collider& b);

    template <typename T>
    static void AddTo(std::vector<T*>& list, T& item);
    template <typename T>
    static void RemoveFrom(std::vector<T*>& list, T& item);
    void MoveKinematic(Rigidbody& body, float dt);
    void Integrate(Rigidbody& body, float dt);
    void DeriveInertia(Rigidbody& body);
    void UpdateTriggers();

    std::vector<Collider*> colliders_;
    std::vector<Rigidbody*> bodies_;
    std::vector<WheelCollider*> wheels_;
    std::map<PairKey, Contact> contacts_;
};

}  // namespace engine::physics_detail
