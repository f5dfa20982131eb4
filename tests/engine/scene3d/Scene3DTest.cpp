/*
 * Runs the shortest complete path through the 3D scene: install it, add a tagged camera and a quad
 * with mesh and material, step once, then read the camera's recorded frame.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/Mesh.h"
#include "engine/scene3d/RenderPipeline.h"
#include "engine/scene3d/Renderer.h"
#include "engine/scene3d/Scene3D.h"

namespace engine {
namespace {

// The normal path: a camera, a cube-like mesh in front of it, one frame; the pipeline's record
// says what the backend would draw.
TEST(Scene3DExample, CameraDrawsAMeshInFrontOfIt) {
    Engine engine;
    // Comes before any camera or renderer is created, so that the step has a pipeline to run.
    Scene3D::Install(engine);

    GameObject* cameraObject = GameObject::Create("Main Camera");
    // Camera::Main() finds the camera by this tag.
    cameraObject->SetTag("MainCamera");
    Camera* camera = cameraObject->AddComponent<Camera>();

    auto mesh = Mesh::Create("Quad");
    mesh->SetVertices({{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}});
    mesh->SetTriangles({0, 2, 1, 0, 3, 2});
    GameObject* quad = GameObject::Create("Quad");
    // The camera stays at the origin and looks along +z, so this is in view.
    quad->GetTransform().SetPosition({0, 0, 5});
    quad->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    auto* renderer = quad->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterial(Material::Create("Lit"));

    engine.Step(1.0f / 60);

    EXPECT_EQ(Camera::Main(), camera);
    const CameraFrame* frame = RenderPipeline::Current().LastFrameOf(*camera);
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(frame->opaque.size(), 1u);
    EXPECT_EQ(frame->opaque[0].renderer, renderer);
    // Visibility is a result of the frame, so it is checked after the step.
    EXPECT_TRUE(renderer->IsVisible());
}

}  // namespace
}  // namespace engine
