/*
 * Times MirrorReflection::RenderReflectionFor in a small scene: one quad that carries the mirror,
 * and one camera looking down at it. A single engine step runs before the timed loop, which then
 * asks for the reflection again and again while neither the quad nor the camera moves.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/Mesh.h"
#include "engine/scene3d/Renderer.h"
#include "engine/scene3d/Scene3D.h"
#include "src/tools/SceneBehaviours.h"

namespace {

// The mirror's set-up for one drawing camera: settings copy, reflection and oblique projection
// and the reflection camera's (headless) render, with the texture and camera already made.
void BM_MirrorReflectionSetUp(benchmark::State& state) {
    engine::Engine engine;
    engine::Scene3D::Install(engine);
    auto quad = engine::Mesh::Create("Quad");
    quad->SetVertices({{-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, {-0.5f, 0, 0.5f}});
    // For corners 0, 2, 1 the cross product of edges 0-2 and 0-1 is (0, 1, 0), so the face points
    // up, towards the camera at height 5.
    quad->SetTriangles({0, 2, 1, 0, 3, 2});
    engine::GameObject* go = engine::GameObject::Create("mirror");
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(quad);
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(engine::Material::Create("Lit"));
    auto* mirror = go->AddComponent<tools::MirrorReflection>();
    engine::GameObject* camGo = engine::GameObject::Create("cam");
    camGo->GetTransform().SetPosition({0.0f, 5.0f, -5.0f});
    camGo->GetTransform().LookAt(engine::Vector3(0.0f));
    auto* camera = camGo->AddComponent<engine::Camera>();
    engine.Step(1.0f / 60.0f);
    for (auto _ : state) {
        mirror->RenderReflectionFor(*camera);
        benchmark::DoNotOptimize(mirror->ReflectionTexture());
    }
}
BENCHMARK(BM_MirrorReflectionSetUp)->Unit(benchmark::kMicrosecond);

}  // namespace
