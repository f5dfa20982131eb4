/*
 * Steers, drives and brakes the physics wheels below its object once a frame. Start fills the
 * wheel list and hangs a model copy on each wheel, so wheels added later are not driven. Update
 * only reads the input and passes it to Drive, which sets the forces of each wheel and then moves
 * its model to the wheel's pose.
 */
#include "src/ui/WheelDrive.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "src/ui/WidgetStrings.h"

namespace ui {

ENGINE_DEFINE_COMPONENT(WheelDrive, engine::Component)

void WheelDrive::DeclareFields(engine::FieldList<WheelDrive>& f) {
    f.Add("maxAngle", &WheelDrive::maxAngle);
    f.Add("maxTorque", &WheelDrive::maxTorque);
    f.Add("brakeTorque", &WheelDrive::brakeTorque);
    f.Add("wheelShape", &WheelDrive::wheelShape);
    f.Add("criticalSpeed", &WheelDrive::criticalSpeed);
    f.Add("stepsBelow", &WheelDrive::stepsBelow);
    f.Add("stepsAbove", &WheelDrive::stepsAbove);
    f.Add("driveType", &WheelDrive::driveType);
}

void WheelDrive::Start() {
    wheels_.clear();
    for (engine::WheelCollider* wheel : GetComponentsInChildren<engine::WheelCollider>(true)) {
        wheels_.emplace_back(wheel);
        if (wheelShape) engine::Instantiate(*wheelShape, &wheel->GetTransform(), false);
    }
}

void WheelDrive::Update() {
    Drive(engine::Input::GetAxis(std::string(str::kAxisSteer)), engine::Input::GetAxis(std::string(str::kAxisThrottle)),
          engine::Input::GetKey(engine::KeyCode::X));
}

void WheelDrive::Drive(float steer, float throttle, bool brake) {
    // Sent again each frame, so changed values take effect at the next Drive.
    if (!wheels_.empty() && wheels_.front()) wheels_.front()->ConfigureVehicleSubsteps(criticalSpeed, stepsBelow, stepsAbove);
    const float angle = maxAngle * steer;
    const float torque = maxTorque * throttle;
    const float handBrake = brake ? brakeTorque : 0.0f;
    for (const engine::Ref<engine::WheelCollider>& ref : wheels_) {
        engine::WheelCollider* wheel = ref.Get();
        if (wheel == nullptr) continue;
        const float z = wheel->GetTransform().LocalPosition().z;
        if (z > 0.0f) wheel->SetSteerAngle(angle);
        // Written each frame, with 0 while the key is up; that is what releases the brake again.
        if (z < 0.0f) wheel->SetBrakeTorque(handBrake);
        // With maxTorque 300 and throttle 0.5 a driven wheel gets 150. AllWheelDrive passes both
        // drive type tests, so the sign of z no longer matters.
        if (z < 0.0f && driveType != DriveType::FrontWheelDrive) wheel->SetMotorTorque(torque);
        if (z >= 0.0f && driveType != DriveType::RearWheelDrive) wheel->SetMotorTorque(torque);
        if (!wheelShape || wheel->GetTransform().ChildCount() == 0) continue;
        engine::Vector3 position;
        engine::Quaternion rotation;
        wheel->GetWorldPose(position, rotation);
        engine::Transform* shape = wheel->GetTransform().GetChild(0);
        const std::string& name = wheel->GetGameObject().Name();
        for (std::string_view turned : str::kWheelsTurned) {
            // Multiplied on the right, the half turn acts in the model's own frame, so the wheel's
            // steering and roll are kept.
            if (name == turned) rotation = rotation * engine::QuaternionEuler(0.0f, 180.0f, 0.0f);
        }
        shape->SetPosition(position);
        shape->SetRotation(rotation);
    }
}

}  // namespace ui
