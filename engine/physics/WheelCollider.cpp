/*
 * Models a wheel as a ray cast plus impulses on the vehicle's body. Simulate finds the ground,
 * works out the suspension load, then applies drive, brake and grip, which that load limits, so
 * the order matters. Impulses change the body's velocity at once, and later stages and later
 * wheels build on the result. extension_ is kept between calls to give the damper its speed, and
 * GetWorldPose reads it together with the steer and spin angles.
 */
#include "engine/physics/WheelCollider.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Log.h"
#include "engine/core/TypeImpl.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/World.h"

namespace engine {

ENGINE_DEFINE_COMPONENT(WheelCollider, Component)

void WheelCollider::DeclareFields(FieldList<WheelCollider>& f) {
    f.Add("center", &WheelCollider::center)
        .Add("radius", &WheelCollider::radius)
        .Add("mass", &WheelCollider::mass)
        .Add("wheelDampingRate", &WheelCollider::wheelDampingRate)
        .Add("suspensionDistance", &WheelCollider::suspensionDistance)
        .Add("suspensionSpring", &WheelCollider::suspensionSpring)
        .Add("suspensionDamper", &WheelCollider::suspensionDamper)
        .Add("forwardStiffness", &WheelCollider::forwardStiffness)
        .Add("sidewaysStiffness", &WheelCollider::sidewaysStiffness);
}

Rigidbody* WheelCollider::AttachedRigidbody() const { return GetComponentInParent<Rigidbody>(); }

void WheelCollider::ConfigureVehicleSubsteps(float speedThreshold, int stepsBelow, int stepsAbove) {
    if (Rigidbody* body = AttachedRigidbody()) {
        body->ConfigureVehicleSubsteps(speedThreshold, stepsBelow, stepsAbove);
    } else {
        Log::Warning("[physics] wheel has no rigid body for its sub-steps: " + GetGameObject().Name());
    }
}

void WheelCollider::GetWorldPose(Vector3& position, Quaternion& rotation) const {
    const Transform& t = GetTransform();
    // Before the first step the wheel is shown hanging at full travel.
    const float ext = extension_ < 0.0f ? suspensionDistance : extension_;
    position = t.TransformPoint(center) - t.Up() * ext;
    // Applied right to left: spin about the axle, then steer, then the object's rotation. With
    // spin and steer swapped, the steering axis would tumble with the wheel.
    rotation = t.Rotation() * QuaternionAngleAxis(steerAngle_, vec3::Up) * QuaternionAngleAxis(spinDegrees_, vec3::Right);
}

void WheelCollider::OnEnable() { physics_detail::World::Get().Add(*this); }
void WheelCollider::OnDisable() { physics_detail::World::Get().Remove(*this); }

namespace {

constexpr float kRpmPerRadian = 60.0f / (2.0f * std::numbers::pi_v<float>);

}  // namespace

float WheelCollider::EffectiveMass(const Rigidbody& body, const Vector3& point, const Vector3& dir) {
    const Vector3 arm = glm::cross(point - body.WorldCenterOfMass(), dir);
    // Inverse mass plus the turning response along `dir`, which must be a unit vector. For 1000 kg
    // and a line through the centre of mass, arm is zero and the result is 1000; a turning term of
    // 0.001 halves it to 500.
    const float k = 1.0f / std::max(body.mass, 1e-6f) + glm::dot(arm, body.InverseInertiaTimes(arm));
    return k > 0.0f ? 1.0f / k : 0.0f;
}

void WheelCollider::Simulate(float dt) {
    Rigidbody* body = AttachedRigidbody();
    const Transform& t = GetTransform();
    const Vector3 up = t.Up();
    const Vector3 origin = t.TransformPoint(center);
    const float r = std::max(radius, 1e-3f);
    const float travel = std::max(suspensionDistance, 0.0f);
    // Taken before extension_ is overwritten below, since the damper needs the change between the
    // two.
    const float previous = extension_ < 0.0f ? travel : extension_;

    RaycastHit hit;
    // The ray starts at the fully compressed wheel centre, so travel + r reaches the bottom of the
    // tyre at full droop: 0.3 + 0.5 = 0.8 with the defaults. Triggers are not ground.
    grounded_ = physics_detail::World::Get().Raycast(origin, -up, travel + r, Physics::AllLayers, false, hit, body);
    if (!grounded_) {
        extension_ = travel;
        // In the air the wheel spins up under the motor and down under the brake and its damping.
        const float inertia = std::max(0.5f * mass * r * r, 1e-4f);
        float omega = rpm_ / kRpmPerRadian;
        omega += motorTorque_ / inertia * dt;
        const float brake = brakeTorque_ / inertia * dt;
        // A brake larger than the spin stops the wheel instead of reversing it: with a brake of 3,
        // a spin of 2 becomes 0 and one of -5 becomes -2.
        omega = std::fabs(omega) <= brake ? 0.0f : omega - std::copysign(brake, omega);
        omega /= 1.0f + wheelDampingRate * dt;
        rpm_ = omega * kRpmPerRadian;
    } else {
        extension_ = std::clamp(hit.distance - r, 0.0f, travel);
        const Vector3 n = hit.normal;
        Vector3 forward = t.Rotation() * (QuaternionAngleAxis(steerAngle_, vec3::Up) * vec3::Forward);
        forward -= n * glm::dot(forward, n);
        forward = glm::dot(forward, forward) > 1e-12f ? glm::normalize(forward) : t.Forward();
        const Vector3 side = glm::normalize(glm::cross(n, forward));

        if (body != nullptr && !body->isKinematic) {
            const float compression = travel - extension_;
            // The damper term is positive while the wheel moves up. Compressed by 0.1 and having
            // moved 0.01 in 0.02 s, the defaults give 3500 + 2250 = 5750 N. On a fast rebound the
            // sum can turn negative; the floor at zero keeps the wheel from pulling the body down.
            const float load = std::max(0.0f, suspensionSpring * compression +
                                                  suspensionDamper * (previous - extension_) / dt);
            body->ApplyImpulseAt(up * (load * dt), hit.point);

            const Vector3 arm = hit.point - body->WorldCenterOfMass();
            const Vector3 v = body->Velocity() + glm::cross(body->AngularVelocity(), arm);
            const float vf = glm::dot(v, forward);
            const float vs = glm::dot(v, side);
            const float mf = EffectiveMass(*body, hit.point, forward);
            const float ms = EffectiveMass(*body, hit.point, side);

            // Impulses for this step; each wheel sees the body as the wheels before it left it.
            const float brakeLimit = brakeTorque_ / r * dt;
            // The impulse that would bring the contact point's forward speed to zero. Clamping it
            // to the brake's strength lets the brake slow the body but not push it backward.
            // SetBrakeTorque keeps the torque at or above zero, so the clamp's bounds stay in
            // order.
            const float stop = -vf * mf;
            const float brake = std::clamp(stop, -brakeLimit, brakeLimit);
            const float forwardLimit = load * forwardStiffness * dt;
            // Motor and brake share one traction limit, and whatever exceeds it is lost.
            const float drive = std::clamp(motorTorque_ / r * dt + brake, -forwardLimit, forwardLimit);
            const float sideLimit = load * sidewaysStiffness * dt;
            const float grip = std::clamp(-vs * ms, -sideLimit, sideLimit);
            body->ApplyImpulseAt(forward * drive + side * grip, hit.point);
            const Vector3 after = body->Velocity() + glm::cross(body->AngularVelocity(), arm);
            // On the ground the spin follows the speed left after the impulses, so the wheel rolls
            // without slipping: 10 m/s at radius 0.5 is 20 rad/s, about 191 rpm.
            rpm_ = glm::dot(after, forward) / r * kRpmPerRadian;
        } else {
            const Vector3 v = body != nullptr ? body->Velocity() : Vector3(0.0f);
            rpm_ = glm::dot(v, forward) / r * kRpmPerRadian;
        }
    }
    spinDegrees_ = Repeat360(spinDegrees_ + rpm_ / kRpmPerRadian * dt * 57.29577951f);
}

}  // namespace engine
