#pragma once
// src/ui/WheelDrive.h — drives a physics vehicle from the steering and throttle axes: the front
// wheels steer, the driven wheels get motor torque, the rear wheels brake while X is held, and a
// copy of the wheel model follows each physics wheel (turned outward on one side). A wheel is
// front above local z 0 and rear below; one at z 0 counts with the front for torque only.
// Main thread only.

#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "engine/content/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/TypeImpl.h"
#include "engine/physics/WheelCollider.h"

namespace ui {

enum class DriveType : int { RearWheelDrive = 0, FrontWheelDrive = 1, AllWheelDrive = 2 };
// Templates may name the drive type as well as number it.
inline auto EnumNames(DriveType) {
    return std::array<std::pair<const char*, DriveType>, 3>{{{"RearWheelDrive", DriveType::RearWheelDrive},
                                                             {"FrontWheelDrive", DriveType::FrontWheelDrive},
                                                             {"AllWheelDrive", DriveType::AllWheelDrive}}};
}

class WheelDrive : public engine::Component {
    ENGINE_COMPONENT(WheelDrive)
public:
    float maxAngle = 30.0f;
    float maxTorque = 300.0f;
    float brakeTorque = 30000.0f;
    engine::Ref<engine::GameObject> wheelShape;
    float criticalSpeed = 5.0f;
    int stepsBelow = 5;
    int stepsAbove = 1;
    DriveType driveType = DriveType::RearWheelDrive;

    const std::vector<engine::Ref<engine::WheelCollider>>& Wheels() const { return wheels_; }
    // One frame with the given inputs (axes -1..1, the brake key); Update reads them from input.
    void Drive(float steer, float throttle, bool brake);

    void Start() override;
    void Update() override;
    static void DeclareFields(engine::FieldList<WheelDrive>& f);

private:
    std::vector<engine::Ref<engine::WheelCollider>> wheels_;
};

}  // namespace ui
