#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Screen.h"

namespace engine {
namespace {

void ExpectNear(const Vector3& a, const Vector3& b, float eps) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class CameraTest : public ::testing::Test {
protected:
    void SetUp() override { Screen::SetResolution(1080, 1920); }
    void TearDown() override { Screen::Reset(); }
    Camera* MakeCamera(const Vector3& position, const Vector3& euler) {
        GameObject* go = GameObject::Create("cam");
        go->GetTransform().SetPosition(position);
        go->GetTransform().SetEulerAngles(euler);
        return go->AddComponent<Camera>();
    }
    Engine engine;
};

struct CameraCase {
    const char* name;
    Vector3 position;
    Vector3 euler;
    bool ortho;
    Rect viewport;
    int targetSize;  // 0: the screen
};

TEST_F(CameraTest, WorldScreenViewportRoundTrips) {
    const CameraCase cases[] = {
        {"perspective at origin", {0, 0, 0}, {0, 0, 0}, false, {0, 0, 1, 1}, 0},
        {"perspective turned", {3, 2, -7}, {20, 135, 10}, false, {0, 0, 1, 1}, 0},
        {"orthographic", {1, 1, -5}, {0, 30, 0}, true, {0, 0, 1, 1}, 0},
        {"half viewport", {0, 1, -3}, {5, 0, 0}, false, {0.5f, 0.25f, 0.5f, 0.5f}, 0},
        {"into a texture", {0, 0, -2}, {0, -40, 0}, false, {0, 0, 1, 1}, 256},
    };
    const Vector3 points[] = {{0, 0, 10}, {2, -1, 4}, {-3, 5, 20}};
    for (const CameraCase& c : cases) {
        SCOPED_TRACE(c.name);
        Camera* camera = MakeCamera(c.position, c.euler);
        camera->SetOrthographic(c.ortho);
        camera->SetViewportRect(c.viewport);
        if (c.targetSize > 0) camera->SetTargetTexture(RenderTexture::Create(c.targetSize, c.targetSize));
        for (const Vector3& local : points) {
            // Place the point in front of the camera, whatever its turn.
            const Vector3 world = camera->GetTransform().TransformPoint(local);
            const Vector3 screen = camera->WorldToScreenPoint(world);
            EXPECT_NEAR(screen.z, local.z, 1e-3f);
            ExpectNear(camera->ScreenToWorldPoint(screen), world, 2e-3f);
            const Vector3 viewport = camera->WorldToViewportPoint(world);
            ExpectNear(camera->ViewportToWorldPoint(viewport), world, 2e-3f);
            ExpectNear(camera->ViewportToScreenPoint(viewport), screen, 1e-2f);
            const Ray ray = camera->ScreenPointToRay(screen);
            const Vector3 toPoint = glm::normalize(world - ray.origin);
            EXPECT_NEAR(glm::dot(toPoint, ray.direction), 1.0f, 1e-4f);
        }
    }
}

TEST_F(CameraTest, CentreAndCornersOfTheScreen) {
    Camera* camera = MakeCamera({0, 0, 0}, {0, 0, 0});
    ExpectNear(camera->WorldToScreenPoint({0, 0, 10}), {540, 960, 10}, 1e-2f);
    // With a vertical field of view of 90 degrees, the top edge at distance d is d up.
    camera->SetFieldOfView(90.0f);
    ExpectNear(camera->WorldToScreenPoint({0, 10, 10}), {540, 1920, 10}, 1e-2f);
    ExpectNear(camera->WorldToViewportPoint({0, -10, 10}), {0.5f, 0.0f, 10}, 1e-4f);
    EXPECT_NEAR(camera->Aspect(), 1080.0f / 1920.0f, 1e-6f);
    // A point behind the camera reports a negative distance.
    EXPECT_LT(camera->WorldToScreenPoint({0, 0, -5}).z, 0.0f);
}

TEST_F(CameraTest, ObliqueNearPlaneClipsAtThePlane) {
    Camera* camera = MakeCamera({0, 0, 0}, {0, 0, 0});
    // A plane tilted across the view, in view space (view looks down -Z): points with
    // n·p + d = 0 land on the new near plane (NDC z = -1).
    const Vector3 n = glm::normalize(Vector3(0.0f, 0.3f, -1.0f));
    const float d = -4.0f;
    const Matrix4x4 oblique = camera->CalculateObliqueMatrix(Vector4(n, d));
    for (const Vector3& p : {Vector3(0, 0, 0), Vector3(1, 2, 0), Vector3(-1, -1, 0)}) {
        // Move the sample onto the plane along the view axis.
        Vector3 q = p;
        q.z = (-d - n.x * q.x - n.y * q.y) / n.z;
        const Vector4 clip = oblique * Vector4(q, 1.0f);
        EXPECT_NEAR(clip.z / clip.w, -1.0f, 1e-4f);
    }
    // A projection set by hand is what points are projected with, whatever the field of view,
    // until it is reset: then the field of view counts again.
    const Matrix4x4 wide = glm::perspective(glm::radians(90.0f), camera->Aspect(), 0.3f, 1000.0f);
    camera->SetProjectionMatrix(wide);
    camera->SetFieldOfView(30.0f);
    ExpectNear(camera->WorldToViewportPoint({0, 10, 10}), {0.5f, 1.0f, 10}, 1e-4f);
    camera->ResetProjectionMatrix();
    camera->SetFieldOfView(90.0f);
    ExpectNear(camera->WorldToViewportPoint({0, 5, 10}), {0.5f, 0.75f, 10}, 1e-4f);
    camera->SetFieldOfView(60.0f);
    EXPECT_GT(camera->WorldToViewportPoint({0, 5, 10}).y, 0.75f);
}

TEST_F(CameraTest, MainIsTheEnabledCameraTaggedMainCamera) {
    Camera* other = MakeCamera({0, 0, 0}, {0, 0, 0});
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera* main = MakeCamera({0, 0, 0}, {0, 0, 0});
    main->GetGameObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), main);
    main->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    other->SetDepth(-1.0f);
    main->SetEnabled(true);
    main->SetDepth(2.0f);
    const std::vector<Camera*> all = Camera::AllCameras();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all.front(), other);
}

TEST_F(CameraTest, SafeAreaAndPixelRectFollowTheScreen) {
    // Until one is set, the safe area is the whole screen; a set one outlives a resize.
    Screen::SetResolution(720, 1280);
    EXPECT_EQ(Screen::SafeArea(), Rect(0, 0, 720, 1280));
    Screen::SetSafeArea({0, 40, 720, 1200});
    Screen::SetResolution(800, 1400);
    EXPECT_EQ(Screen::SafeArea(), Rect(0, 40, 720, 1200));
    Camera* camera = MakeCamera({0, 0, 0}, {0, 0, 0});
    EXPECT_EQ(camera->PixelWidth(), 800);
    camera->SetViewportRect({0, 0, 0.5f, 2.0f});
    EXPECT_EQ(camera->PixelRect(), Rect(0, 0, 400, 1400));
}

}  // namespace
}  // namespace engine
