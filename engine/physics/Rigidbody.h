#pragma once
// engine/physics/Rigidbody.h — a body that moves its object in the physics step.
//
// Colliders on the body's object and below it move with it (Collider::AttachedRigidbody).
//
// Kinematic bodies are moved by code: write the transform, or call MovePosition / MoveRotation
// to have the next step place them. Their velocity is what that movement amounts to, so wheels
// and triggers see them move. Dynamic bodies (isKinematic false) are integrated once a step:
// gravity (when useGravity), the forces added since the last step, then linear and angular drag,
// then position and rotation (semi-implicit Euler). Nothing collides: contact is the wheels' job.
//
// Units: metres, seconds, kilograms; angular velocity in radians per second about world axes.
// The step writes the body's world position and rotation into its Transform.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Type.h"

namespace engine {

namespace physics_detail {
class World;
}

enum class ForceMode : std::uint8_t {
    Force,           // newtons, spread over the step (uses mass)
    Impulse,         // newton-seconds, at once (uses mass)
    Acceleration,    // metres per second squared over the step (ignores mass)
    VelocityChange,  // metres per second at once (ignores mass)
};

class Rigidbody : public Component {
    ENGINE_COMPONENT(Rigidbody)
public:
    float mass = 1.0f;           // kilograms; values <= 0 count as 1e-6
    float drag = 0.0f;           // linear damping per second
    float angularDrag = 0.05f;   // angular damping per second
    bool useGravity = true;
    bool isKinematic = false;

    static void DeclareFields(FieldList<Rigidbody>& f);

    Vector3 Velocity() const { return velocity_; }
    // Ignored (velocity stays) for a kinematic body, whose velocity follows its moves.
    void SetVelocity(const Vector3& v);
    Vector3 AngularVelocity() const { return angularVelocity_; }
    void SetAngularVelocity(const Vector3& w);

    // Forces of dynamic bodies; ignored by kinematic ones.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    // A force at a world point: the force plus the torque it makes about the centre of mass.
    void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);

    // Places the body there in the next step (kinematic: its velocity becomes the move's speed).
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

    // World centre of mass: the body's position plus its local centre of mass.
    Vector3 WorldCenterOfMass() const;
    Vector3 centerOfMass{0.0f};  // local offset of the centre of mass
    // Principal moments of inertia (kg m^2, body axes). Zero (the default) derives them from the
    // attached colliders' bounds, as a solid box of the body's mass, at the first step.
    Vector3 inertiaTensor{0.0f};

    // Wheel sub-steps of the vehicle this body carries: below `speedThreshold` (m/s) the wheels and
    // the body take `stepsBelow` sub-steps a physics step, above it `stepsAbove` (each at least 1).
    void ConfigureVehicleSubsteps(float speedThreshold, int stepsBelow, int stepsAbove);
    // The sub-steps for the body's current speed.
    int VehicleSubsteps() const;

    void OnEnable() override;   // joins the physics step
    void OnDisable() override;  // leaves it

private:
    friend class physics_detail::World;
    friend class WheelCollider;

    // Velocity change of a force over `dt`, applied at once (wheels work inside sub-steps).
    void ApplyImpulseAt(const Vector3& impulse, const Vector3& position);
    Vector3 Inertia() const;
    Vector3 InverseInertiaTimes(const Vector3& torque) const;
    Vector3 InertiaTimes(const Vector3& angular) const;

    Vector3 velocity_{0.0f};
    Vector3 angularVelocity_{0.0f};
    Vector3 force_{0.0f};
    Vector3 torque_{0.0f};
    Vector3 pendingPosition_{0.0f};
    Quaternion pendingRotation_ = QuaternionIdentity();
    bool hasPendingPosition_ = false;
    bool hasPendingRotation_ = false;
    // Kinematic bodies: where the last step left them, to derive their velocity.
    Vector3 lastPosition_{0.0f};
    Quaternion lastRotation_ = QuaternionIdentity();
    bool hasLastPose_ = false;
    Vector3 derivedInertia_{0.0f};
    float substepThreshold_ = 5.0f;
    int substepsBelow_ = 1;
    int substepsAbove_ = 1;
    int worldIndex_ = -1;
};

}  // namespace engine
