#pragma once
// engine/physics/WheelCollider.h — a suspended, driven wheel of a vehicle.
//
// A wheel sits on a child object of a vehicle whose root (or a parent) carries a non-kinematic
// Rigidbody. Once a physics step (in the vehicle's sub-steps, Rigidbody::ConfigureVehicleSubsteps)
// it casts a ray down its object's -Y from the wheel centre over suspensionDistance + radius,
// ignoring the vehicle's own colliders. On ground it pushes the body up with a spring and a
// damper, drives it along the wheel's forward direction (turned by the steer angle about the
// wheel's up) with motorTorque / radius, brakes with brakeTorque / radius against the rolling
// direction (never reversing it), and holds the body against sliding sideways; traction is
// limited by the load on the wheel times the stiffness. In the air the wheel only spins up and
// down. A wheel without a dynamic body spins but pushes nothing.
//
// A wheel model follows with GetWorldPose: place it at the position and rotation each frame.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Type.h"

namespace engine {

class Rigidbody;

namespace physics_detail {
class World;
}

class WheelCollider : public Component {
    ENGINE_COMPONENT(WheelCollider)
public:
    Vector3 center{0.0f};              // top of the suspension (wheel centre fully compressed), local
    float radius = 0.5f;               // metres
    float mass = 20.0f;                // kilograms, for spinning in the air
    float wheelDampingRate = 0.25f;    // spin damping in the air
    float suspensionDistance = 0.3f;   // metres of travel
    float suspensionSpring = 35000.0f; // newtons per metre of compression
    float suspensionDamper = 4500.0f;  // newton-seconds per metre
    float forwardStiffness = 1.0f;     // traction along the wheel, times the load
    float sidewaysStiffness = 1.0f;    // grip across the wheel, times the load

    static void DeclareFields(FieldList<WheelCollider>& f);

    // Newton-metres; positive drives forward.
    float MotorTorque() const { return motorTorque_; }
    void SetMotorTorque(float torque) { motorTorque_ = torque; }
    // Newton-metres, >= 0 (negative values count as 0).
    float BrakeTorque() const { return brakeTorque_; }
    void SetBrakeTorque(float torque) { brakeTorque_ = torque > 0.0f ? torque : 0.0f; }
    // Degrees about the wheel's up axis; positive turns toward +X.
    float SteerAngle() const { return steerAngle_; }
    void SetSteerAngle(float degrees) { steerAngle_ = degrees; }

    // Revolutions per minute; positive rolls forward.
    float Rpm() const { return rpm_; }
    // Whether the last step found ground under the wheel.
    bool IsGrounded() const { return grounded_; }
    // The rigid body of the vehicle: on this object or the nearest parent; null when none.
    Rigidbody* AttachedRigidbody() const;
    // Forwards to the attached body's ConfigureVehicleSubsteps; logged when there is none.
    void ConfigureVehicleSubsteps(float speedThreshold, int stepsBelow, int stepsAbove);
    // World pose of the wheel: centre moved along the suspension, rotation steered and spun.
    void GetWorldPose(Vector3& position, Quaternion& rotation) const;

    void OnEnable() override;   // joins the physics step
    void OnDisable() override;  // leaves it

private:
    friend class physics_detail::World;
    void Simulate(float dt);
    // The mass a body shows to an impulse along `dir` at `point` (its linear and turning response).
    static float EffectiveMass(const Rigidbody& body, const Vector3& point, const Vector3& dir);

    float motorTorque_ = 0.0f;
    float brakeTorque_ = 0.0f;
    float steerAngle_ = 0.0f;
    float rpm_ = 0.0f;
    float spinDegrees_ = 0.0f;
    float extension_ = -1.0f;  // current suspension length; < 0 until the first step
    bool grounded_ = false;
    int worldIndex_ = -1;
};

}  // namespace engine
