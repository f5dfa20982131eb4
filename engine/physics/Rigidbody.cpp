/*
 * Gathers what acts on a body between steps and converts torques to spin through its inertia.
 * Force and Acceleration add to force_ and torque_, which wait for the step, while Impulse and
 * VelocityChange alter the velocities at once. Requested poses are stored with a flag in the same
 * way. Torques and spins are in world axes but inertia is in body axes, so the inertia helpers
 * rotate in and back out.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include "engine/core/TypeImpl.h"
#include "engine/physics/internal/World.h"

namespace engine {

ENGINE_DEFINE_COMPONENT(Rigidbody, Component)

void Rigidbody::DeclareFields(FieldList<Rigidbody>& f) {
    f.Add("mass", &Rigidbody::mass)
        .Add("drag", &Rigidbody::drag)
        .Add("angularDrag", &Rigidbody::angularDrag)
        .Add("useGravity", &Rigidbody::useGravity)
        .Add("isKinematic", &Rigidbody::isKinematic)
        .Add("centerOfMass", &Rigidbody::centerOfMass)
        .Add("inertiaTensor", &Rigidbody::inertiaTensor);
}

void Rigidbody::SetVelocity(const Vector3& v) {
    if (!isKinematic) velocity_ = v;
}
void Rigidbody::SetAngularVelocity(const Vector3& w) {
    if (!isKinematic) angularVelocity_ = w;
}

namespace {
// The floor keeps divisions by mass finite; a NaN mass fails the comparison and ends up there too.
float Mass(const Rigidbody& b) { return b.mass > 1e-6f ? b.mass : 1e-6f; }
}  // namespace

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (isKinematic) return;
    switch (mode) {
        case ForceMode::Force:
            force_ += force;
            break;
        case ForceMode::Acceleration:
            force_ += force * Mass(*this);
            break;
        case ForceMode::Impulse:
            velocity_ += force / Mass(*this);
            break;
        case ForceMode::VelocityChange:
            velocity_ += force;
            break;
    }
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (isKinematic) return;
    switch (mode) {
        case ForceMode::Force:
            torque_ += torque;
            break;
        case ForceMode::Impulse:
            angularVelocity_ += InverseInertiaTimes(torque);
            break;
        // The mass-free modes take the torque as an angular acceleration or velocity change.
        case ForceMode::Acceleration:
            torque_ += InertiaTimes(torque);
            break;
        case ForceMode::VelocityChange:
            angularVelocity_ += torque;
            break;
    }
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
    if (isKinematic) return;
    // In mass-free modes the force is an acceleration or velocity change of the whole body; the
    // torque it makes is that of the matching force or impulse.
    Vector3 f = force;
    // Scaling by mass turns the input into a real force or impulse: a velocity change of 2 on 3 kg
    // becomes an impulse of 6, which AddForce divides back to 2. Passing the mass-free mode on to
    // AddTorque instead would make it take the cross product as a change of spin and bypass the
    // inertia.
    if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) f *= Mass(*this);
    const ForceMode massMode = mode == ForceMode::Acceleration ? ForceMode::Force
                               : mode == ForceMode::VelocityChange ? ForceMode::Impulse
                                                                   : mode;
    AddForce(f, massMode);
    AddTorque(glm::cross(position - WorldCenterOfMass(), f), massMode);
}

void Rigidbody::MovePosition(const Vector3& position) {
    pendingPosition_ = position;
    hasPendingPosition_ = true;
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
    pendingRotation_ = glm::normalize(rotation);
    hasPendingRotation_ = true;
}

Vector3 Rigidbody::WorldCenterOfMass() const { return GetTransform().TransformPoint(centerOfMass); }

void Rigidbody::ConfigureVehicleSubsteps(float speedThreshold, int stepsBelow, int stepsAbove) {
    substepThreshold_ = speedThreshold;
    substepsBelow_ = std::max(1, stepsBelow);
    substepsAbove_ = std::max(1, stepsAbove);
}

int Rigidbody::VehicleSubsteps() const {
    // A speed equal to the threshold counts as above: with the default 5, a body at 4.9 m/s uses
    // substepsBelow_ and one at 5.0 uses substepsAbove_.
    return glm::length(velocity_) < substepThreshold_ ? substepsBelow_ : substepsAbove_;
}

// There is no kinematic test here, so the caller must make it, as WheelCollider::Simulate does.
void Rigidbody::ApplyImpulseAt(const Vector3& impulse, const Vector3& position) {
    velocity_ += impulse / Mass(*this);
    angularVelocity_ += InverseInertiaTimes(glm::cross(position - WorldCenterOfMass(), impulse));
}

Vector3 Rigidbody::Inertia() const {
    auto valid = [](const Vector3& v) { return v.x > 0.0f && v.y > 0.0f && v.z > 0.0f; };
    // All three axes must be positive, or the whole vector is passed over; this keeps zeros out of
    // the division in InverseInertiaTimes.
    if (valid(inertiaTensor)) return inertiaTensor;
    if (valid(derivedInertia_)) return derivedInertia_;
    // A solid ball of half a metre until the step has looked at the colliders.
    return Vector3(0.1f * Mass(*this));
}

Vector3 Rigidbody::InverseInertiaTimes(const Vector3& torque) const {
    const Quaternion r = GetTransform().Rotation();
    // Rotates into body axes, divides axis by axis, then rotates back. Unrotated, a torque of (0,
    // 4, 0) over an inertia of (1, 2, 1) gives (0, 2, 0).
    return r * ((glm::inverse(r) * torque) / Inertia());
}

Vector3 Rigidbody::InertiaTimes(const Vector3& angular) const {
    const Quaternion r = GetTransform().Rotation();
    return r * ((glm::inverse(r) * angular) * Inertia());
}

void Rigidbody::OnEnable() {
    // Forgets the pose from before a disable, so that distance covered while out of the step is
    // not taken for velocity.
    hasLastPose_ = false;
    physics_detail::World::Get().Add(*this);
}
void Rigidbody::OnDisable() { physics_detail::World::Get().Remove(*this); }

}  // namespace engine
