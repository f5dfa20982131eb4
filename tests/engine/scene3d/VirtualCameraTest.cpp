/*
 * Builds a small scene with a main camera and its brain, advances the engine by hand and reads
 * back what reached the real camera. Virtual cameras compete by priority; the tests change one,
 * step, then compare position, lens and blend state. The 0.125 s step is exact in binary, so
 * summed steps land exactly on the blend and damping times.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Scene3D.h"
#include "engine/scene3d/VirtualCamera.h"

namespace engine {
namespace {

class VirtualCameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The scene is installed before the first object is created. Brain and camera share one
        // object, so the brain's output is read from the camera's own transform.
        Scene3D::Install(engine);
        GameObject* go = GameObject::Create("Main Camera");
        camera = go->AddComponent<Camera>();
        brain = go->AddComponent<CameraBrain>();
    }
    VirtualCamera* MakeVcam(const std::string& name, const Vector3& position, float fov, int priority) {
        GameObject* go = GameObject::Create(name);
        go->GetTransform().SetPosition(position);
        auto* v = go->AddComponent<VirtualCamera>();
        v->SetFieldOfView(fov);
        v->SetPriority(priority);
        return v;
    }
    Engine engine;
    Camera* camera = nullptr;
    CameraBrain* brain = nullptr;
};

TEST_F(VirtualCameraTest, BrainBlendsToTheNewLiveCameraOverTheBlendTime) {
    brain->defaultBlend = {BlendStyle::Linear, 1.0f};
    VirtualCamera* a = MakeVcam("a", {0, 0, 0}, 40.0f, 20);
    VirtualCamera* b = MakeVcam("b", {10, 0, 0}, 80.0f, 10);
    engine.Step(0.125f);
    EXPECT_EQ(brain->ActiveVirtualCamera(), a);
    EXPECT_TRUE(a->IsLive());
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(camera->GetTransform().Position(), Vector3(0.0f));
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 40.0f);

    b->SetPriority(30);
    // Four steps make 0.5 s of the 1 s blend, so x is 5 and the field of view is (40 + 80) / 2 =
    // 60. The step that notices the new priority already counts towards the blend.
    for (int i = 0; i < 4; ++i) engine.Step(0.125f);
    EXPECT_EQ(brain->ActiveVirtualCamera(), b);
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_NEAR(camera->GetTransform().Position().x, 5.0f, 1e-4f);
    EXPECT_NEAR(camera->FieldOfView(), 60.0f, 1e-3f);
    for (int i = 0; i < 4; ++i) engine.Step(0.125f);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_NEAR(camera->GetTransform().Position().x, 10.0f, 1e-4f);
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 80.0f);
}

TEST_F(VirtualCameraTest, EaseInOutBlendStartsSlowAndEqualPriorityPrefersTheLastEnabled) {
    brain->SetDefaultBlendTime(0.5f);
    VirtualCamera* a = MakeVcam("a", {0, 0, 0}, 60.0f, 10);
    // Makes a live alone first, so that b has an earlier camera to blend from.
    engine.Step(0.125f);
    VirtualCamera* b = MakeVcam("b", {0, 8, 0}, 60.0f, 10);
    engine.Step(0.125f);
    EXPECT_EQ(brain->ActiveVirtualCamera(), b);
    // A quarter of 0.5 s with smoothstep: 0.25^2 * (3 - 0.5) = 0.15625.
    EXPECT_NEAR(camera->GetTransform().Position().y, 8.0f * 0.15625f, 1e-4f);
    // b goes away in the middle of its blend, and a must be reported as active on the very next
    // step.
    b->SetEnabled(false);
    engine.Step(0.125f);
    EXPECT_EQ(brain->ActiveVirtualCamera(), a);
}

TEST_F(VirtualCameraTest, FollowWithDampingAndLookAt) {
    brain->defaultBlend.style = BlendStyle::Cut;
    GameObject* player = GameObject::Create("player");
    VirtualCamera* v = MakeVcam("follow", {0, 0, 0}, 60.0f, 10);
    v->SetFollow(&player->GetTransform());
    v->SetLookAt(&player->GetTransform());
    v->binding = FollowBinding::WorldSpace;
    v->followOffset = {0, 2, -10};
    v->followDamping = {1.0f, 0.0f, 0.0f};
    engine.Step(0.125f);
    // The first placement is exact.
    EXPECT_EQ(camera->GetTransform().Position(), Vector3(0, 2, -10));

    player->GetTransform().SetPosition({10, 0, 0});
    // Eight steps are 1 s, the damping time on x: of 10 units, 0.1 is left.
    for (int i = 0; i < 8; ++i) engine.Step(0.125f);
    // After the damping time one hundredth of the way is left on x; y and z follow at once.
    const Vector3 p = camera->GetTransform().Position();
    EXPECT_NEAR(p.x, 9.9f, 1e-3f);
    EXPECT_FLOAT_EQ(p.z, -10.0f);
    // The aim is measured from the damped position; a dot product of 1 between unit vectors means
    // the same direction.
    const Vector3 toPlayer = glm::normalize(Vector3(10, 0, 0) - p);
    EXPECT_NEAR(glm::dot(camera->GetTransform().Forward(), toPlayer), 1.0f, 1e-4f);
    // The lens reaches the real camera, clip planes included.
    v->SetFarClipPlane(250.0f);
    engine.Step(0.125f);
    EXPECT_FLOAT_EQ(camera->FarClipPlane(), 250.0f);
}

}  // namespace
}  // namespace engine
