// Physics hot paths: a ray against a 10,000-triangle mesh collider (target: at most 20 us), building
// that mesh's tree, and one step of trigger detection in a busy level.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// A tunnel of `around` x `along` quads (two triangles each), radius 3, 1 unit a ring.
void Tunnel(int around, int along, std::vector<Vector3>& v, std::vector<std::uint32_t>& idx) {
    for (int z = 0; z <= along; ++z) {
        for (int a = 0; a < around; ++a) {
            const float angle = 6.2831853f * a / around;
            v.emplace_back(std::cos(angle) * 3.0f, std::sin(angle) * 3.0f, static_cast<float>(z));
        }
    }
    for (int z = 0; z < along; ++z) {
        for (int a = 0; a < around; ++a) {
            const std::uint32_t i0 = z * around + a, i1 = z * around + (a + 1) % around;
            const std::uint32_t j0 = i0 + around, j1 = i1 + around;
            idx.insert(idx.end(), {i0, j0, i1, i1, j0, j1});
        }
    }
}

void BM_RaycastMeshCollider10k(benchmark::State& state) {
    Engine engine;
    std::vector<Vector3> v;
    std::vector<std::uint32_t> idx;
    Tunnel(100, 50, v, idx);  // 10,000 triangles
    GameObject* go = GameObject::Create("tunnel");
    go->SetTag("MergerSurface");
    go->AddComponent<MeshCollider>()->sharedMesh = CollisionMesh::Create(v, idx);

    // Rays from points inside the tunnel toward the wall, as the floor checks cast them.
    std::mt19937 rng(1);
    std::uniform_real_distribution<float> u(-1.0f, 1.0f);
    std::vector<Vector3> origins, directions;
    for (int i = 0; i < 1024; ++i) {
        origins.emplace_back(u(rng) * 1.5f, u(rng) * 1.5f, 25.0f + u(rng) * 20.0f);
        directions.push_back(glm::normalize(Vector3(u(rng), u(rng), u(rng) * 0.3f)));
    }
    std::size_t i = 0, hits = 0;
    for (auto _ : state) {
        RaycastHit hit;
        hits += Physics::Raycast(origins[i & 1023], directions[i & 1023], hit, 10.0f) ? 1 : 0;
        benchmark::DoNotOptimize(hit);
        ++i;
    }
    state.counters["hit rate"] = static_cast<double>(hits) / static_cast<double>(i);
}
BENCHMARK(BM_RaycastMeshCollider10k)->Unit(benchmark::kMicrosecond);

void BM_BuildCollisionMesh10k(benchmark::State& state) {
    std::vector<Vector3> v;
    std::vector<std::uint32_t> idx;
    Tunnel(100, 50, v, idx);
    for (auto _ : state) benchmark::DoNotOptimize(CollisionMesh::Create(v, idx));
}
BENCHMARK(BM_BuildCollisionMesh10k)->Unit(benchmark::kMillisecond);

// 200 trigger volumes along a level, 20 kinematic bodies moving through them.
void BM_TriggerStep(benchmark::State& state) {
    Engine engine;
    Physics::Reset();
    for (int i = 0; i < 200; ++i) {
        GameObject* go = GameObject::Create("piece");
        go->GetTransform().SetPosition({0, 0, i * 5.0f});
        auto* box = go->AddComponent<BoxCollider>();
        box->size = {3, 3, 4};
        box->isTrigger = true;
    }
    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < 20; ++i) {
        GameObject* go = GameObject::Create("body");
        go->GetTransform().SetPosition({0, 0, i * 50.0f});
        go->AddComponent<SphereCollider>();
        auto* body = go->AddComponent<Rigidbody>();
        body->isKinematic = true;
        bodies.push_back(body);
    }
    for (auto _ : state) {
        for (Rigidbody* b : bodies) {
            Vector3 p = b->GetTransform().Position() + Vector3(0, 0, 0.2f);
            if (p.z > 1000.0f) p.z = 0.0f;
            b->MovePosition(p);
        }
        Physics::Simulate(0.02f);
    }
}
BENCHMARK(BM_TriggerStep)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
