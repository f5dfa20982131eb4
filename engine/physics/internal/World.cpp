/*
 * Keeps the registry of colliders, bodies and wheels, answers ray queries over it and advances the
 * simulation. Step moves kinematic bodies first, then vehicles in sub-steps with their wheels,
 * then the other dynamic bodies, and ends with UpdateTriggers. That pass pairs up colliders at
 * their final poses, compares the pairs with contacts_ from the step before, and sends enter, stay
 * and exit calls through Deliver. Registered objects are held by raw pointer, so they must be
 * removed before they are destroyed.
 */
#include "engine/physics/internal/World.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/physics/internal/Shapes.h"
#include "engine/physics/internal/TriangleBvh.h"

namespace engine::physics_detail {

World& World::Get() {
    static World world;
    return world;
}

template <typename T>
void World::AddTo(std::vector<T*>& list, T& item) {
    // A worldIndex_ of zero or more means already listed, so adding twice has no effect.
    if (item.worldIndex_ >= 0) return;
    item.worldIndex_ = static_cast<int>(list.size());
    list.push_back(&item);
}

// Swap-remove keeps removal O(1); the moved item learns its new place.
template <typename T>
void World::RemoveFrom(std::vector<T*>& list, T& item) {
    const int i = item.worldIndex_;
    if (i < 0) return;
    // Removing B from A, B, C, D puts D in slot 1. When the item is itself the last, these lines
    // write to it, so its index may be set to -1 only afterwards.
    list[i] = list.back();
    list[i]->worldIndex_ = i;
    list.pop_back();
    item.worldIndex_ = -1;
}

void World::Add(Collider& c) { AddTo(colliders_, c); }
// Contacts go together with the collider, so UpdateTriggers finds no pair to end and the other
// collider gets no exit call for it.
void World::Remove(Collider& c) {
    const std::int64_t id = c.InstanceId();
    std::erase_if(contacts_, [id](const auto& entry) { return entry.first.first == id || entry.first.second == id; });
    RemoveFrom(colliders_, c);
}
void World::Add(Rigidbody& b) { AddTo(bodies_, b); }
void World::Remove(Rigidbody& b) { RemoveFrom(bodies_, b); }
void World::Add(WheelCollider& w) { AddTo(wheels_, w); }
void World::Remove(WheelCollider& w) { RemoveFrom(wheels_, w); }

// Restores settings and forgets contacts, but leaves the registered objects in place. Pairs still
// touching are reported as entering again on the next step.
void World::Reset() {
    contacts_.clear();
    gravity = Vector3(0.0f, -9.81f, 0.0f);
    queriesHitTriggers = true;
}

// Ordering the ids makes the key independent of argument order: 7 with 3 and 3 with 7 both give
// (3, 7).
World::PairKey World::KeyOf(const Collider& a, const Collider& b) {
    const std::int64_t x = a.InstanceId(), y = b.InstanceId();
    return x < y ? PairKey{x, y} : PairKey{y, x};
}

// ---- Queries -------------------------------------------------------------------------------------

namespace {

bool LayerIn(const Collider& c, std::uint32_t mask) {
    const int layer = c.GetGameObject().Layer();
    // The range check comes first because shifting a 32-bit mask by 32 or more is undefined. Layer
    // 3 matches a mask with the value 8 set.
    return layer >= 0 && layer < 32 && ((mask >> layer) & 1u) != 0;
}

}  // namespace

bool World::Raycast(const Vector3& origin, const Vector3& unitDir, float maxDistance, std::uint32_t layerMask,
                    bool hitTriggers, RaycastHit& hit, const Rigidbody* skipBody) const {
    const Vector3 inv(1.0f / unitDir.x, 1.0f / unitDir.y, 1.0f / unitDir.z);
    // Each hit shortens the ray for the colliders that follow, so the box test discards more of
    // them. At equal distances the later collider in the list wins.
    float best = maxDistance;
    bool found = false;
    for (Collider* c : colliders_) {
        if ((c->isTrigger && !hitTriggers) || !LayerIn(*c, layerMask)) continue;
        // Skips each collider attached to this body, so a ray can start inside the body that casts
        // it.
        if (skipBody != nullptr && c->AttachedRigidbody() == skipBody) continue;
        float enter = 0.0f;
        if (!RayAabb(origin, inv, c->WorldBounds(), best, enter)) continue;
        RaycastHit h;
        if (c->RaycastWorld(origin, unitDir, best, h) && h.distance <= best) {
            best = h.distance;
            hit = h;
            found = true;
        }
    }
    return found;
}

std::vector<RaycastHit> World::RaycastAll(const Vector3& origin, const Vector3& unitDir, float maxDistance,
                                          std::uint32_t layerMask, bool hitTriggers) const {
    const Vector3 inv(1.0f / unitDir.x, 1.0f / unitDir.y, 1.0f / unitDir.z);
    std::vector<RaycastHit> hits;
    // Here the reach stays at maxDistance, since farther hits are wanted too. A collider
    // contributes at most one hit.
    for (Collider* c : colliders_) {
        if ((c->isTrigger && !hitTriggers) || !LayerIn(*c, layerMask)) continue;
        float enter = 0.0f;
        if (!RayAabb(origin, inv, c->WorldBounds(), maxDistance, enter)) continue;
        RaycastHit h;
        if (c->RaycastWorld(origin, unitDir, maxDistance, h)) hits.push_back(h);
    }
    // Stable, so hits at equal distance keep the order of the collider list.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

// ---- Bodies --------------------------------------------------------------------------------------

namespace {

Vector3 AngularVelocityBetween(const Quaternion& from, const Quaternion& to, float dt) {
    // The rotation that leads from the old orientation to the new one, in world space.
    Quaternion d = to * glm::inverse(from);
    // A quaternion and its negative are the same rotation; a non-negative w picks the turn of at
    // most 180 degrees.
    if (d.w < 0.0f) d = -d;
    const Vector3 axis(d.x, d.y, d.z);
    const float s = glm::length(axis);
    // Without a measurable turn there is no axis to divide by.
    if (s < 1e-9f) return Vector3(0.0f);
    // The vector part holds the sine of half the angle. For a quarter turn s and w are both about
    // 0.707, so atan2 gives 45 degrees and the result is 90, in radians.
    const float angle = 2.0f * std::atan2(s, d.w);
    return axis / s * (angle / dt);
}

}  // namespace

// Moves a kinematic body to its requested pose and derives its velocities from the distance
// covered, so dt must not be zero.
void World::MoveKinematic(Rigidbody& b, float dt) {
    Transform& t = b.GetTransform();
    const Vector3 target = b.hasPendingPosition_ ? b.pendingPosition_ : t.Position();
    const Quaternion targetRot = b.hasPendingRotation_ ? b.pendingRotation_ : t.Rotation();
    // On the first step there is no earlier pose. Taking the current one keeps the body's initial
    // placement from looking like a huge velocity.
    if (!b.hasLastPose_) {
        b.lastPosition_ = t.Position();
        b.lastRotation_ = t.Rotation();
        b.hasLastPose_ = true;
    }
    // Writes to the transform since the last step count as the body's motion too.
    b.velocity_ = (target - b.lastPosition_) / dt;
    b.angularVelocity_ = AngularVelocityBetween(b.lastRotation_, targetRot, dt);
    if (b.hasPendingPosition_) t.SetPosition(target);
    if (b.hasPendingRotation_) t.SetRotation(targetRot);
    b.hasPendingPosition_ = b.hasPendingRotation_ = false;
    b.lastPosition_ = target;
    b.lastRotation_ = targetRot;
}

// Velocities are updated before the pose, and the pose then uses the new values. force_ and
// torque_ are read but not cleared, because vehicles call this several times a step; Step clears
// them.
void World::Integrate(Rigidbody& b, float dt) {
    Transform& t = b.GetTransform();
    const float m = std::max(b.mass, 1e-6f);
    if (b.useGravity) b.velocity_ += gravity * dt;
    b.velocity_ += b.force_ / m * dt;
    b.angularVelocity_ += b.InverseInertiaTimes(b.torque_) * dt;
    // Dividing instead of subtracting means strong drag can slow a body but not reverse it. A drag
    // of 1 at dt = 0.02 divides by 1.02.
    b.velocity_ /= 1.0f + std::max(b.drag, 0.0f) * dt;
    b.angularVelocity_ /= 1.0f + std::max(b.angularDrag, 0.0f) * dt;

    // Requested moves are applied before the pose is read, so this step's motion continues from
    // them.
    if (b.hasPendingPosition_) t.SetPosition(b.pendingPosition_);
    if (b.hasPendingRotation_) t.SetRotation(b.pendingRotation_);
    b.hasPendingPosition_ = b.hasPendingRotation_ = false;

    // Turn about the centre of mass, then carry the origin along with it.
    const Vector3 position = t.Position();
    const Quaternion rotation = t.Rotation();
    const Vector3 offset = b.WorldCenterOfMass() - position;
    const Vector3& w = b.angularVelocity_;
    // A first-order step of the orientation, with the angular velocity as a quaternion without a
    // real part. It lengthens the quaternion slightly, hence the normalize.
    Quaternion next = rotation + Quaternion(0.0f, w.x, w.y, w.z) * rotation * (0.5f * dt);
    next = glm::normalize(next);
    const Vector3 com = position + offset + b.velocity_ * dt;
    // The offset from the origin to the centre of mass turns by the change in rotation.
    // Subtracting it gives the new origin, so a spinning body turns about its centre of mass and
    // not its pivot.
    const Vector3 newOffset = (next * glm::inverse(rotation)) * offset;
    t.SetRotation(next);
    t.SetPosition(com - newOffset);
}

void World::DeriveInertia(Rigidbody& b) {
    // A positive value means it was already worked out, so later changes of mass or colliders have
    // no effect until it is zeroed.
    if (b.derivedInertia_.x > 0.0f) return;
    Aabb box = Aabb::Empty();
    bool any = false;
    for (Collider* c : colliders_) {
        if (c->AttachedRigidbody() != &b) continue;
        box.Grow(c->WorldBounds());
        any = true;
    }
    const float m = std::max(b.mass, 1e-6f);
    if (!any) {
        b.derivedInertia_ = Vector3(0.1f * m);
        return;
    }
    // Treats the body as a solid box the size of its colliders' joint world bounds. Mass 12 and
    // size (2, 1, 4) give (17, 20, 5). The floor of 0.1 keeps flat or thin bodies from getting an
    // inertia near zero, which would make them spin wildly.
    const Vector3 s = glm::max(box.max - box.min, Vector3(0.1f));
    b.derivedInertia_ = Vector3(s.y * s.y + s.z * s.z, s.x * s.x + s.z * s.z, s.x * s.x + s.y * s.y) * (m / 12.0f);
}

void World::Step(float dt) {
    const std::vector<Rigidbody*> bodies = bodies_;
    for (Rigidbody* b : bodies) {
        if (b->isKinematic) MoveKinematic(*b, dt);
    }

    // Vehicles: the wheels and their body share sub-steps.
    std::vector<std::pair<Rigidbody*, std::vector<WheelCollider*>>> vehicles;
    for (WheelCollider* w : wheels_) {
        Rigidbody* body = w->AttachedRigidbody();
        // Wheels with no body, or whose body is kinematic or unregistered, run once for the whole
        // step, as there is no integration to share sub-steps with.
        if (body == nullptr || body->isKinematic || body->worldIndex_ < 0) {
            w->Simulate(dt);
            continue;
        }
        auto it = std::find_if(vehicles.begin(), vehicles.end(), [body](const auto& v) { return v.first == body; });
        if (it == vehicles.end()) {
            vehicles.push_back({body, {}});
            it = vehicles.end() - 1;
        }
        it->second.push_back(w);
    }
    for (auto& [body, wheels] : vehicles) {
        DeriveInertia(*body);
        const int n = body->VehicleSubsteps();
        // The count must be at least 1. With dt = 0.02 and four sub-steps, h is 0.005.
        const float h = dt / static_cast<float>(n);
        for (int i = 0; i < n; ++i) {
            // Every wheel of the vehicle runs before the body moves, so they work from the same
            // body pose within a sub-step.
            for (WheelCollider* w : wheels) w->Simulate(h);
            Integrate(*body, h);
        }
    }
    for (Rigidbody* b : bodies) {
        if (b->isKinematic) continue;
        const bool vehicle =
            std::any_of(vehicles.begin(), vehicles.end(), [b](const auto& v) { return v.first == b; });
        // Vehicle bodies were integrated above; doing it again would move them twice.
        if (!vehicle) {
            DeriveInertia(*b);
            Integrate(*b, dt);
        }
        // Accumulated force and torque act for one step only. Kinematic bodies skip this line and
        // keep theirs.
        b->force_ = Vector3(0.0f);
        b->torque_ = Vector3(0.0f);
    }
    // Runs last, so overlaps are judged after the bodies have moved and receivers see finished
    // poses.
    UpdateTriggers();
}

// ---- Triggers ------------------------------------------------------------------------------------

namespace {

// One collider as seen in a single trigger pass. The shape is meaningful only when convex is true,
// and body is null for a static collider.
struct Candidate {
    Collider* collider;
    Rigidbody* body;
    Aabb box;
    ConvexShape shape;
    bool convex;
};

const MeshCollider* AsMesh(const Collider& c) { return dynamic_cast<const MeshCollider*>(&c); }

bool MeshTouches(const MeshCollider& mesh, const Candidate& convex) {
    if (!mesh.sharedMesh || mesh.sharedMesh->TriangleCount() == 0) return false;
    const Matrix4x4 m = mesh.GetTransform().LocalToWorldMatrix();
    // A mesh scaled flat has no usable inverse. The cutoff is tiny: a uniform scale of 0.0001
    // gives a determinant of 1e-12 and still passes.
    if (std::fabs(glm::determinant(glm::mat3(m))) < 1e-18f) return false;
    const Matrix4x4 inv = glm::inverse(m);
    Aabb local = Aabb::Empty();
    // The three bits of i pick min or max on x, y and z; i = 5 is max x, min y, max z. Boxing the
    // eight transformed corners encloses the whole box in mesh space, so the tree query may return
    // extra triangles but misses none for being rotated.
    for (int i = 0; i < 8; ++i) {
        const Vector3 corner((i & 1) ? convex.box.max.x : convex.box.min.x, (i & 2) ? convex.box.max.y : convex.box.min.y,
                             (i & 4) ? convex.box.max.z : convex.box.min.z);
        local.Grow(Vector3(inv * Vector4(corner, 1.0f)));
    }
    bool touching = false;
    mesh.sharedMesh->Tree().Query(local, [&](int, const Vector3& a, const Vector3& b, const Vector3& c) {
        // The exact test is done in world space, because a sphere or capsule would not keep its
        // form under an uneven scale into mesh space.
        ConvexShape tri;
        tri.kind = ConvexShape::Kind::Triangle;
        tri.a = Vector3(m * Vector4(a, 1.0f));
        tri.b = Vector3(m * Vector4(b, 1.0f));
        tri.c = Vector3(m * Vector4(c, 1.0f));
        touching = Overlap(tri, convex.shape);
        // Returning false ends the query at the first triangle that touches.
        return !touching;
    });
    return touching;
}

bool Touching(const Candidate& x, const Candidate& y) {
    if (x.convex && y.convex) return Overlap(x.shape, y.shape);
    if (x.convex == y.convex) return false;  // two meshes are never tested
    const Candidate& mesh = x.convex ? y : x;
    const Candidate& other = x.convex ? x : y;
    // A collider that has no convex shape and is not a mesh touches nothing.
    const MeshCollider* m = AsMesh(*mesh.collider);
    return m != nullptr && MeshTouches(*m, other);
}

// The order matches the names table in Deliver, which is indexed by these values.
enum class TriggerCall { Enter, Stay, Exit };

// Holds Ref handles instead of raw pointers, because a receiver called earlier in the same pass
// may destroy either collider.
struct TriggerEvent {
    TriggerCall call;
    Ref<Collider> self;
    Ref<Collider> other;
};

// Calls the receivers on the collider's own object and on its body's object. If either collider is
// gone by now the event is dropped.
void Deliver(const TriggerEvent& e) {
    Collider* self = e.self.Get();
    if (self == nullptr || e.other.Get() == nullptr) return;
    // Receivers are gathered before the first call, so a callback that adds or removes components
    // does not disturb the loop over them.
    std::vector<Ref<Component>> receivers;
    auto collect = [&](const GameObject& go) {
        for (Component* c : go.Components()) {
            if (dynamic_cast<ITriggerReceiver*>(c) != nullptr) receivers.emplace_back(c);
        }
    };
    collect(self->GetGameObject());
    // The object check keeps receivers from being called twice when collider and body sit on the
    // same object.
    if (Rigidbody* body = self->AttachedRigidbody(); body != nullptr && &body->GetGameObject() != &self->GetGameObject()) {
        collect(body->GetGameObject());
    }
    static const char* names[] = {"OnTriggerEnter", "OnTriggerStay", "OnTriggerExit"};
    for (const Ref<Component>& ref : receivers) {
        // Both are looked up again for each receiver, as the previous callback may have destroyed
        // or disabled them.
        Component* c = ref.Get();
        Collider* other = e.other.Get();
        if (c == nullptr || other == nullptr || !c->Enabled()) continue;
        auto* receiver = dynamic_cast<ITriggerReceiver*>(c);
        // An exception is logged and stops here, so the remaining receivers and events still get
        // their calls.
        try {
            switch (e.call) {
                case TriggerCall::Enter:
                    receiver->OnTriggerEnter(*other);
                    break;
                case TriggerCall::Stay:
                    receiver->OnTriggerStay(*other);
                    break;
                case TriggerCall::Exit:
                    receiver->OnTriggerExit(*other);
                    break;
            }
        } catch (const std::exception& ex) {
            Log::Error(std::string("[physics] exception in ") + names[static_cast<int>(e.call)] + ": " +
                       c->GetGameObject().Name() + " (" + ex.what() + ")");
        } catch (...) {
            Log::Error(std::string("[physics] exception in ") + names[static_cast<int>(e.call)] + ": " +
                       c->GetGameObject().Name());
        }
    }
}

}  // namespace

void World::UpdateTriggers() {
    std::vector<Candidate> items;
    items.reserve(colliders_.size());
    for (Collider* c : colliders_) {
        Candidate item{c, c->AttachedRigidbody(), {}, {}, false};
        // Colliders with a convex shape are boxed from that shape; the others fall back to their
        // own world bounds and are tested as meshes.
        item.convex = c->WorldShape(item.shape);
        item.box = item.convex ? item.shape.Bounds() : c->WorldBounds();
        items.push_back(item);
    }
    // Sweep along the axis on which the colliders spread out most (a level is long in z).
    Aabb spread = Aabb::Empty();
    for (const Candidate& c : items) spread.Grow(c.box.Center());
    const Vector3 extent = spread.max - spread.min;
    // Ties go to x, then y. The axis affects only how many pairs are looked at, not which ones
    // touch.
    const int axis = extent.x >= extent.y && extent.x >= extent.z ? 0 : (extent.y >= extent.z ? 1 : 2);
    std::vector<std::uint32_t> order(items.size());
    for (std::uint32_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&items, axis](std::uint32_t ia, std::uint32_t ib) {
        const Candidate& a = items[ia];
        const Candidate& b = items[ib];
        if (a.box.min[axis] != b.box.min[axis]) return a.box.min[axis] < b.box.min[axis];
        // The id breaks ties, so equal positions still give the same order of events from run to
        // run.
        return a.collider->InstanceId() < b.collider->InstanceId();
    });

    std::vector<TriggerEvent> events;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const Candidate& x = items[order[i]];
        // Boxes are sorted by their start, so the first one that begins beyond the end of x rules
        // out the rest. If x ends at 2, a box starting at 2 is still looked at and one starting at
        // 3 ends the loop.
        for (std::size_t j = i + 1; j < order.size() && items[order[j]].box.min[axis] <= x.box.max[axis]; ++j) {
            const Candidate& y = items[order[j]];
            // A pair counts only if at least one is a trigger, at least one has a body, and they
            // do not belong to the same body. The cheap checks come before the shape test.
            if (!x.collider->isTrigger && !y.collider->isTrigger) continue;
            if (x.body == nullptr && y.body == nullptr) continue;
            if (x.body != nullptr && x.body == y.body) continue;
            if (!x.box.Overlaps(y.box) || !Touching(x, y)) continue;
            // Insertion succeeds only for a pair not known from the last step, and that is what
            // tells enter from stay.
            auto [it, fresh] = contacts_.try_emplace(KeyOf(*x.collider, *y.collider));
            Contact& contact = it->second;
            contact.seen = true;
            const TriggerCall call = fresh ? TriggerCall::Enter : TriggerCall::Stay;
            if (fresh) {
                contact.a = x.collider;
                contact.b = y.collider;
            }
            // Two events for each pair, so each side gets a call with the other as argument.
            events.push_back({call, x.collider, y.collider});
            events.push_back({call, y.collider, x.collider});
        }
    }
    // A pair not marked in this pass has ended, whether the colliders moved apart or no longer
    // meet the conditions above. The mark is cleared on the others so that the next step starts
    // afresh.
    for (auto it = contacts_.begin(); it != contacts_.end();) {
        if (it->second.seen) {
            it->second.seen = false;
            ++it;
            continue;
        }
        events.push_back({TriggerCall::Exit, it->second.a, it->second.b});
        events.push_back({TriggerCall::Exit, it->second.b, it->second.a});
        it = contacts_.erase(it);
    }
    // Delivery waits until contacts_ and the candidates are no longer being walked, because a
    // callback may remove colliders, and Remove erases from contacts_.
    for (const TriggerEvent& e : events) Deliver(e);
}

}  // namespace engine::physics_detail
