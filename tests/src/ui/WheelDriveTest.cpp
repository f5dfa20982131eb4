// The vehicle driver: which wheels steer, brake and get torque for each drive type, and the wheel
// model copies that follow the wheels (the left ones turned outward).

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/core/GameObject.h"
#include "engine/physics/WheelCollider.h"
#include "src/ui/WheelDrive.h"
#include "tests/src/core/TestWorld.h"

namespace ui {
namespace {

// Each test builds its own cars through MakeCar, which returns a driver that has already started,
// and then looks wheels up by object name.
class WheelDriveTest : public ::testing::Test {
protected:
    // Front wheels at z 1, one wheel at z 0, rear wheels at z -1.
    WheelDrive* MakeCar(DriveType type, bool withShape) {
        engine::GameObject* car = engine::GameObject::Create("car");
        // The depth z tells front from rear. The map hands out the wheels sorted by name, so their
        // order among the children is a0l, a0r, a1l, a1r, mid.
        for (const auto& [name, z] : std::map<std::string, float>{{"a0l", 1.0f}, {"a0r", 1.0f}, {"mid", 0.0f},
                                                                  {"a1l", -1.0f}, {"a1r", -1.0f}}) {
            engine::GameObject* wheel = engine::GameObject::Create(name, &car->GetTransform());
            // Left and right wheels share x = 1, so the side shows only in the last letter of the
            // name, not in the position.
            wheel->GetTransform().SetLocalPosition({z == 0.0f ? 0.5f : 1.0f, 0.0f, z});
            wheel->AddComponent<engine::WheelCollider>();
        }
        if (withShape) shape = engine::GameObject::Create("shape");
        // The driver is added while the car is inactive, so the drive type and the wheel shape are
        // in place before it starts. The wheels must exist by then too, since they are gathered at
        // the start.
        car->SetActive(false);
        auto* drive = car->AddComponent<WheelDrive>();
        drive->driveType = type;
        if (withShape) drive->wheelShape = shape;
        car->SetActive(true);
        world.Step();  // started: wheels gathered
        return drive;
    }
    static engine::WheelCollider* Wheel(WheelDrive& drive, const std::string& name) {
        // Returns null for an unknown name, and the tests use the result without a check, so they
        // may only ask for names that MakeCar creates.
        for (const auto& w : drive.Wheels()) {
            if (w->GetGameObject().Name() == name) return w.Get();
        }
        return nullptr;
    }

    core::testing::TestWorld world;
    engine::GameObject* shape = nullptr;
};

// Drive takes the steering, the torque and the brake. Steering 0.5 gives 15 degrees, so full
// steering is 30; torque -1 gives -300, sign kept; the brake gives 30000. These are the
// component's default limits, as the test sets none.
TEST_F(WheelDriveTest, EachDriveTypeTorquesItsWheelsWhileFrontSteersAndRearBrakes) {
    struct Case {
        DriveType type;
        bool front, mid, rear;  // which wheels get the torque
    };
    // The middle wheel at z 0 marks the border: for torque it counts as a front wheel, driven with
    // FrontWheelDrive and not with RearWheelDrive.
    for (const Case& c : {Case{DriveType::RearWheelDrive, false, false, true}, Case{DriveType::FrontWheelDrive, true, true, false},
                          Case{DriveType::AllWheelDrive, true, true, true}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        WheelDrive* drive = MakeCar(c.type, false);
        ASSERT_EQ(drive->Wheels().size(), 5u);
        drive->Drive(0.5f, -1.0f, true);
        for (const auto& [name, torqued] : std::map<std::string, bool>{{"a0l", c.front}, {"mid", c.mid}, {"a1r", c.rear}}) {
            SCOPED_TRACE(name);
            EXPECT_FLOAT_EQ(Wheel(*drive, name)->MotorTorque(), torqued ? -300.0f : 0.0f);
        }
        EXPECT_FLOAT_EQ(Wheel(*drive, "a0r")->SteerAngle(), 15.0f);
        // For steering the border lies the other way: the wheel at z 0 gets torque like a front
        // wheel but does not steer.
        EXPECT_FLOAT_EQ(Wheel(*drive, "mid")->SteerAngle(), 0.0f);
        EXPECT_FLOAT_EQ(Wheel(*drive, "a1l")->SteerAngle(), 0.0f);
        EXPECT_FLOAT_EQ(Wheel(*drive, "a1l")->BrakeTorque(), 30000.0f);
        EXPECT_FLOAT_EQ(Wheel(*drive, "a0l")->BrakeTorque(), 0.0f);
        // Drive sets the brake anew on each call, so one call without it is enough to clear the
        // 30000.
        drive->Drive(0.0f, 0.0f, false);  // the brake lets go
        EXPECT_FLOAT_EQ(Wheel(*drive, "a1l")->BrakeTorque(), 0.0f);
        // Removes the whole car with its driver, so the drive pointer must not be used after this.
        engine::DestroyImmediate(&drive->GetGameObject());
    }
}

// The wheels start without children, so the one child found on each is the copy of the shape. It
// has to stand where the physics puts the wheel.
TEST_F(WheelDriveTest, WheelModelsFollowTheirWheelsAndLeftOnesTurnOutward) {
    WheelDrive* drive = MakeCar(DriveType::RearWheelDrive, true);
    drive->Drive(0.0f, 0.0f, false);
    // The middle wheel's name doesn't end in l, so its model keeps the wheel's direction like a
    // right one.
    for (const std::string name : {"a0l", "a0r", "a1l", "mid"}) {
        SCOPED_TRACE(name);
        engine::WheelCollider* wheel = Wheel(*drive, name);
        ASSERT_EQ(wheel->GetTransform().ChildCount(), 1);
        engine::Vector3 position;
        engine::Quaternion rotation;
        // Fills both variables through references; this pose, not the wheel object's own
        // transform, is what the model is compared with.
        wheel->GetWorldPose(position, rotation);
        engine::Transform* model = wheel->GetTransform().GetChild(0);
        EXPECT_NEAR(model->Position().x, position.x, 1e-4f);
        EXPECT_NEAR(model->Position().z, position.z, 1e-4f);
        // Turned by 180 degrees about y: the model's forward is the wheel's backward.
        const bool turned = name.back() == 'l';
        // A half turn about y sends forward (0, 0, 1) to (0, 0, -1), so comparing z alone tells a
        // turned model from one that is not.
        const engine::Vector3 forward = model->Rotation() * engine::Vector3{0.0f, 0.0f, 1.0f};
        const engine::Vector3 wheelForward = rotation * engine::Vector3{0.0f, 0.0f, 1.0f};
        EXPECT_NEAR(forward.z, turned ? -wheelForward.z : wheelForward.z, 1e-4f);
    }
}

TEST_F(WheelDriveTest, TemplatesSetTheDriveTypeByNameOrNumber) {
    struct Case {
        const char* value;
        DriveType expected;
    };
    int n = 0;
    // The quotes inside the raw strings belong to the value, so the template gets a JSON string
    // for the names and a bare number for 1.
    for (const Case& c : {Case{R"("AllWheelDrive")", DriveType::AllWheelDrive}, Case{"1", DriveType::FrontWheelDrive},
                          Case{R"("RearWheelDrive")", DriveType::RearWheelDrive}}) {
        SCOPED_TRACE(c.value);
        // A path for each case, Prefabs/Car1 to Prefabs/Car3, so a load can't hand back the
        // template of an earlier case.
        const std::string path = "Prefabs/Car" + std::to_string(++n);
        world.WriteResource(path + ".json", std::string(R"({"name": "car", "components": [{"type": "WheelDrive", "fields": {"driveType": )") +
                                                c.value + R"(, "maxTorque": 10}}]})");
        auto prefab = engine::Resources::Load<engine::Template>(path);
        ASSERT_NE(prefab, nullptr);
        auto* drive = prefab->Instantiate(nullptr, false)->GetComponent<WheelDrive>();
        ASSERT_NE(drive, nullptr);
        EXPECT_EQ(drive->driveType, c.expected);
        // The torque limit differs from the default of 300, so this shows that the field after the
        // drive type was read as well.
        EXPECT_FLOAT_EQ(drive->maxTorque, 10.0f);
    }
}

}  // namespace
}  // namespace ui
