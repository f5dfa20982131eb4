/*
 * Times three pieces of per-frame mesh and rendering work: combining many meshes into one,
 * refilling one mesh from kept buffers, and running the render pipeline over 500 objects. Strip
 * supplies the geometry for all three, and everything is built before the timed loop, so setup
 * stays out of the figures. The refill case also reads the shared allocation counter on both sides
 * of its loop. Only the pipeline case needs an Engine and scene objects; none of them opens a
 * window.
 */
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/Mesh.h"
#include "engine/scene3d/RenderPipeline.h"
#include "engine/scene3d/Renderer.h"

// Defined in bench/engine/content/AllocationCounter.cpp, which replaces the global operator new.
long long AllocationCount();

namespace engine {
namespace {

// A strip of quads with normals and uvs, about `vertices` vertices.
std::shared_ptr<Mesh> Strip(int vertices) {
    auto m = Mesh::Create("Strip");
    std::vector<Vector3> v, n;
    std::vector<Vector2> uv;
    std::vector<std::uint32_t> idx;
    // Vertices come in inner and outer pairs, so an odd count is rounded down. 2,000 vertices make
    // 1,000 pairs, 999 quads and 1,998 triangles.
    const int pairs = vertices / 2;
    for (int i = 0; i < pairs; ++i) {
        // The strip bends round a ring in the z = 0 plane. 1,000 pairs reach 9.99 radians, more
        // than a full turn, so a long strip overlaps itself.
        const float a = static_cast<float>(i) * 0.01f;
        for (float r : {0.58f, 1.0f}) {
            v.emplace_back(std::cos(a) * r, std::sin(a) * r, 0.0f);
            n.emplace_back(0.0f, 0.0f, -1.0f);
            // u stops just short of 1 (0.999 for 1,000 pairs), while v is the radius itself, 0.58
            // or 1.
            uv.emplace_back(static_cast<float>(i) / static_cast<float>(pairs), r);
        }
        // The last pair has no following pair to join. Pair 3 starts at vertex 6 and gives 6, 8, 7
        // and 7, 8, 9.
        if (i + 1 < pairs) {
            const auto b = static_cast<std::uint32_t>(i * 2);
            idx.insert(idx.end(), {b, b + 2, b + 1, b + 1, b + 2, b + 3});
        }
    }
    m->SetVertices(std::move(v));
    m->SetNormals(std::move(n));
    m->SetUv(std::move(uv));
    m->SetTriangles(std::move(idx));
    return m;
}

// The character-combining case: 20 meshes of 2,000 vertices, each with its own placement.
void BM_Combine20MeshesOf2000Vertices(benchmark::State& state) {
    std::vector<CombineInstance> parts;
    for (int i = 0; i < 20; ++i) {
        // Each part has a mesh of its own, moved i units along z, so the inputs add up to 40,000
        // vertices.
        parts.push_back({Strip(2000), -1, glm::translate(Matrix4x4(1.0f), Vector3(0, 0, static_cast<float>(i)))});
    }
    // One output mesh receives every combine, so later iterations can reuse whatever storage it
    // keeps.
    auto out = Mesh::Create("Combined");
    for (auto _ : state) {
        out->CombineMeshes(parts, true, true);
        benchmark::DoNotOptimize(out->VertexCount());
    }
    state.counters["vertices"] = out->VertexCount();
}
BENCHMARK(BM_Combine20MeshesOf2000Vertices)->Unit(benchmark::kMillisecond);

// A mesh rebuilt every frame (strips, trails): 2,000 vertices with normals, uvs, colours and
// triangles refilled from buffers the caller keeps. After the first fill nothing is allocated.
void BM_Refill2000VertexMeshPerFrame(benchmark::State& state) {
    const auto shape = Strip(2000);
    // The only buffer that isn't const, since refill rewrites its z values.
    std::vector<Vector3> vertices = shape->Vertices();
    const std::vector<Vector3> normals = shape->Normals();
    const std::vector<Vector2> uv = shape->Uv();
    const std::vector<Color> colors(vertices.size(), Color(1.0f, 0.5f, 0.25f, 1.0f));
    const std::vector<std::uint32_t> triangles = shape->Indices();
    auto mesh = Mesh::Create("Refilled");
    mesh->MarkDynamic();
    float z = 0.0f;
    // Moves every vertex a little further on each call, so the positions are new each time. The
    // buffers are passed without std::move because the next call needs their contents again.
    auto refill = [&] {
        z += 0.001f;
        for (Vector3& v : vertices) v.z = z;
        mesh->SetVertices(vertices);
        mesh->SetNormals(normals);
        mesh->SetUv(uv);
        mesh->SetColors(colors);
        mesh->SetTriangles(triangles);
    };
    // The first fill must come before the counter is read, or the mesh's initial growth would be
    // charged to the measured frames.
    refill();
    const long long before = AllocationCount();
    for (auto _ : state) {
        refill();
        benchmark::DoNotOptimize(mesh->Version());
    }
    // The counter covers the whole process, so this is the average of everything allocated during
    // the loop: 2,000 allocations over 1,000 iterations would show as 2.
    state.counters["allocs_per_frame"] =
        static_cast<double>(AllocationCount() - before) / static_cast<double>(state.iterations());
    state.counters["vertices"] = mesh->VertexCount();
}
BENCHMARK(BM_Refill2000VertexMeshPerFrame)->Unit(benchmark::kMicrosecond);

// One camera culling and sorting 500 renderers (half opaque, half transparent).
void BM_RenderFrame500Renderers(benchmark::State& state) {
    Engine engine;
    GameObject::Create("cam")->AddComponent<Camera>();
    // Two pairs give a single thin quad of two triangles, which keeps the geometry small beside
    // the per-renderer work.
    auto quad = Strip(4);
    auto opaque = Material::Create("Lit");
    auto glass = Material::Create("Unlit/Transparent");
    for (int i = 0; i < 500; ++i) {
        GameObject* go = GameObject::Create("r");
        // x follows from i % 50 as well, so there are just 50 distinct places with ten renderers
        // in each, and sorting by distance meets many ties. Renderer 73 stands at x = -2, z = 28.
        go->GetTransform().SetPosition({static_cast<float>(i % 10) - 5.0f, 0.0f, 5.0f + static_cast<float>(i % 50)});
        go->AddComponent<MeshFilter>()->SetSharedMesh(quad);
        // Odd numbers get the transparent material and even ones the opaque, 250 of each.
        go->AddComponent<MeshRenderer>()->SetSharedMaterial(i % 2 ? glass : opaque);
    }
    for (auto _ : state) {
        // Called directly instead of through Engine::Step, so the other work of an engine frame
        // isn't timed.
        RenderPipeline::Current().RenderFrame();
        benchmark::DoNotOptimize(RenderPipeline::Current().LastFrame().size());
    }
}
BENCHMARK(BM_RenderFrame500Renderers)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
