/*
 * Steps the static physics world by hand and compares rigid bodies and wheels with values worked
 * out on paper. The base fixture resets physics and offers a fixed-step loop; the vehicle fixture
 * builds on it, adding a ground box and a four-wheeled car that has settled before a test body
 * begins. Tests set forces, moves or torques first, then simulate, then read velocity and pose, so
 * the number of steps between writing and reading is part of what is checked.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

namespace engine {
namespace {

class BodyTest : public ::testing::Test {
protected:
    void SetUp() override { Physics::Reset(); }
    void Run(float seconds, float dt = 0.02f) {
        // The margin absorbs rounding in the summed t. Without it a sum that ends just under 1.0
        // would add a 51st step, and the closed forms below count on exactly 50 for one second.
        for (float t = 0.0f; t < seconds - 1e-4f; t += dt) Physics::Simulate(dt);
    }
    // Built with the fixture, so it exists before SetUp runs, and each test gets a new one.
    Engine engine;
};

TEST_F(BodyTest, DynamicBodyFallsUnderGravity) {
    GameObject* go = GameObject::Create("ball");
    auto* body = go->AddComponent<Rigidbody>();
    Run(1.0f);
    // Semi-implicit Euler: v_n = -g n h, y_n = -g h^2 n (n + 1) / 2 with n = 50, h = 0.02.
    EXPECT_NEAR(body->Velocity().y, -9.81f, 1e-3f);
    // This comes to -5.003, while the continuous -g t^2 / 2 gives -4.905. The tolerance is tight
    // enough to tell the two apart, so a change in integration order fails here.
    EXPECT_NEAR(go->GetTransform().Position().y, -9.81f * 0.0004f * 50 * 51 / 2, 1e-3f);

    // With gravity off and the velocity cleared, the forces below are the only source of motion.
    body->useGravity = false;
    body->SetVelocity(Vector3(0.0f));
    body->AddForce({2, 0, 0}, ForceMode::Impulse);  // 1 kg: 2 m/s at once
    body->AddForce({0, 0, 10}, ForceMode::Force);   // 10 N over one step: 0.2 m/s
    Physics::Simulate(0.02f);
    EXPECT_NEAR(body->Velocity().x, 2.0f, 1e-5f);
    EXPECT_NEAR(body->Velocity().z, 0.2f, 1e-5f);
    // A force that stayed on would bring z to 0.4 after this second step.
    Physics::Simulate(0.02f);
    EXPECT_NEAR(body->Velocity().z, 0.2f, 1e-5f) << "forces last one step";
}

TEST_F(BodyTest, KinematicBodyFollowsItsMovesAndIgnoresForces) {
    GameObject* go = GameObject::Create("mover");
    auto* body = go->AddComponent<Rigidbody>();
    body->isKinematic = true;
    Physics::Simulate(0.02f);
    body->AddForce({100, 0, 0});
    body->MovePosition({0, 0, 1});
    Physics::Simulate(0.02f);
    EXPECT_EQ(go->GetTransform().Position(), Vector3(0, 0, 1));
    // A kinematic body's velocity comes from the distance covered in the step: 1 unit in 0.02 s is
    // 50.
    EXPECT_NEAR(body->Velocity().z, 50.0f, 1e-3f);
    EXPECT_NEAR(body->Velocity().x, 0.0f, 1e-6f);
    // Writing the transform directly counts as motion too.
    go->GetTransform().SetPosition({0, 0, 2});
    Physics::Simulate(0.02f);
    EXPECT_NEAR(body->Velocity().z, 50.0f, 1e-3f);
    // Nothing moved the body since the last step, so its velocity must drop back to zero instead
    // of keeping the 50.
    Physics::Simulate(0.02f);
    EXPECT_NEAR(body->Velocity().z, 0.0f, 1e-6f);
}

TEST_F(BodyTest, ForceAtAPointTurnsTheBody) {
    GameObject* go = GameObject::Create("plank");
    auto* body = go->AddComponent<Rigidbody>();
    body->useGravity = false;
    body->angularDrag = 0.0f;
    // With unit inertia the angular velocity equals the angular impulse, r x J = (1,0,0) x (0,0,1)
    // = (0,-1,0). No step runs before the checks, so an impulse must show in the velocities at
    // once.
    body->inertiaTensor = Vector3(1.0f);
    // Pushing +z at x = 1 turns the body about -y.
    body->AddForceAtPosition({0, 0, 1}, {1, 0, 0}, ForceMode::Impulse);
    EXPECT_NEAR(body->AngularVelocity().y, -1.0f, 1e-5f);
    EXPECT_NEAR(body->Velocity().z, 1.0f, 1e-5f);
}

// A four-wheeled car on a flat ground box, as a wheel-drive component would set it up.
class VehicleTest : public BodyTest {
protected:
    void SetUp() override {
        // The reset has to come before any object is made, so that the car and ground enter a
        // fresh world.
        BodyTest::SetUp();
        GameObject* ground = GameObject::Create("ground");
        ground->GetTransform().SetPosition({0, -0.5f, 0});
        // One unit thick and centred at -0.5, so the top face lies at y = 0 and heights can be
        // read as distance from the ground.
        ground->AddComponent<BoxCollider>()->size = {200, 1, 200};

        car = GameObject::Create("car");
        // About 0.055 above the resting height of 0.745, close enough for the springs to settle
        // instead of dropping hard.
        car->GetTransform().SetPosition({0, 0.8f, 0});
        body = car->AddComponent<Rigidbody>();
        body->mass = 1500.0f;
        car->AddComponent<BoxCollider>()->size = {2, 0.5f, 4};
        // Front pair first, then rear, with left before right. Front() and Rear() pick by index,
        // so this order must stay.
        const Vector3 places[] = {{-0.9f, -0.2f, 1.4f}, {0.9f, -0.2f, 1.4f}, {-0.9f, -0.2f, -1.4f}, {0.9f, -0.2f, -1.4f}};
        for (const Vector3& p : places) {
            GameObject* w = GameObject::Create("wheel", &car->GetTransform());
            w->GetTransform().SetLocalPosition(p);
            auto* wheel = w->AddComponent<WheelCollider>();
            wheel->radius = 0.35f;
            wheels.push_back(wheel);
        }
        wheels[0]->ConfigureVehicleSubsteps(5.0f, 5, 1);
        Run(3.0f);  // settle on the springs
    }
    std::vector<WheelCollider*> Front() const { return {wheels[0], wheels[1]}; }
    std::vector<WheelCollider*> Rear() const { return {wheels[2], wheels[3]}; }

    GameObject* car = nullptr;
    Rigidbody* body = nullptr;
    std::vector<WheelCollider*> wheels;
};

TEST_F(VehicleTest, CarRestsOnItsSprings) {
    // Each spring carries a quarter of the weight: 1500 * 9.81 / 4 / 35000 = 0.105 m compressed.
    // The suspension's top sits 0.2 below the body, the wheel centre hangs below it by the travel
    // left, and the wheel's bottom touches the ground.
    const float compression = 1500.0f * 9.81f / 4.0f / 35000.0f;
    // 0.35 + 0.195 + 0.2 = 0.745. The travel of 0.3 and the spring rate of 35000 are not set in
    // the fixture, so this relies on WheelCollider's defaults.
    EXPECT_NEAR(car->GetTransform().Position().y, 0.35f + (0.3f - compression) + 0.2f, 0.01f);
    EXPECT_NEAR(glm::length(body->Velocity()), 0.0f, 0.01f);
    for (WheelCollider* w : wheels) {
        EXPECT_TRUE(w->IsGrounded());
        EXPECT_NEAR(w->Rpm(), 0.0f, 1.0f);
        Vector3 p;
        Quaternion q;
        w->GetWorldPose(p, q);
        EXPECT_NEAR(p.y, 0.35f, 0.01f) << "the wheel model sits on the ground";
    }
}

TEST_F(VehicleTest, TorqueDrivesBrakesStopAndSteeringTurns) {
    for (WheelCollider* w : Rear()) w->SetMotorTorque(300.0f);
    Run(2.0f);
    const float speed = body->Velocity().z;
    // 2 x 300 / 0.35 N on 1500 kg for 2 s.
    EXPECT_NEAR(speed, 2.0f * 300.0f / 0.35f / 1500.0f * 2.0f, 0.3f);
    EXPECT_GT(car->GetTransform().Position().z, 1.0f);
    EXPECT_GT(Rear()[0]->Rpm(), 0.0f);
    // The front wheels have no motor, so only contact with the ground can turn them: 2.29 / 0.35
    // rad/s is roughly 62 rpm.
    EXPECT_NEAR(Front()[0]->Rpm(), speed / 0.35f * 60.0f / (2.0f * 3.14159265f), 5.0f) << "front wheels roll along";

    // Steering right while driving turns the heading toward +x.
    for (WheelCollider* w : Front()) w->SetSteerAngle(20.0f);
    // The rear motors are still on here, so the car keeps driving through the turn.
    Run(1.0f);
    EXPECT_GT(car->GetTransform().Forward().x, 0.05f);
    EXPECT_GT(body->Velocity().x, 0.0f);

    // Steering and drive are taken away first, leaving the brakes nothing to work against but the
    // car's own motion.
    for (WheelCollider* w : wheels) {
        w->SetSteerAngle(0.0f);
        w->SetMotorTorque(0.0f);
    }
    for (WheelCollider* w : Rear()) w->SetBrakeTorque(30000.0f);
    Run(2.0f);
    EXPECT_NEAR(glm::length(body->Velocity()), 0.0f, 0.05f);
    EXPECT_NEAR(Rear()[0]->Rpm(), 0.0f, 1.0f);
}

TEST_F(VehicleTest, WheelInTheAirSpinsUpUnderItsMotor) {
    car->GetTransform().SetPosition({0, 50, 0});
    // Without gravity and with no velocity the car stays at y = 50, which the hub height at the
    // end depends on.
    body->useGravity = false;
    body->SetVelocity(Vector3(0.0f));
    wheels[2]->SetMotorTorque(10.0f);
    // Contact is looked at after a step, once the wheel has been simulated at its new place.
    Physics::Simulate(0.02f);
    EXPECT_FALSE(wheels[2]->IsGrounded());
    Run(1.0f);
    EXPECT_GT(wheels[2]->Rpm(), 10.0f);
    Vector3 p;
    Quaternion q;
    wheels[2]->GetWorldPose(p, q);
    // No load means no compression, so the hub hangs the full 0.3 below its mount: 49.5.
    EXPECT_NEAR(p.y, 50.0f - 0.2f - 0.3f, 1e-3f) << "the suspension hangs fully out";
}

}  // namespace
}  // namespace engine
