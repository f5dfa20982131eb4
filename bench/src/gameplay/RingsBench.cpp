// The rings' hot paths: building and pushing a ring mesh, a flex ring's per-frame rebuild,
// cutting a struck ring into its two pieces, and combining cloth pieces.
// "allocs" counts heap allocations per iteration (all code, the engine's mesh setters included).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/Renderer.h"
#include "engine/store/Paths.h"
#include "engine/store/Prefs.h"
#include "src/gameplay/Gamer.h"
#include "src/gameplay/IPlayer.h"
#include "src/gameplay/RingData.h"
#include "src/gameplay/rings/ArcRing.h"
#include "src/gameplay/rings/CharacterCombine.h"
#include "src/gameplay/rings/MeshCutter.h"
#include "src/gameplay/rings/MovingRings.h"
#include "src/gameplay/skins/PlayerManager.h"

// Defined in AllocationCounter.cpp, which replaces the global operator new.
long long AllocationCount();

namespace gameplay::rings {
namespace {

// An engine with saved settings in a private folder, the controller's materials and the cutter.
class RingWorld {
public:
    // The folder must exist before the settings file is opened in it, and the data path and
    // settings are in place before the engine is constructed. The folder name is fixed, so two
    // runs at the same time would share one settings file.
    RingWorld() : root_(std::filesystem::temp_directory_path() / "game-rings-bench") {
        engine::Log::SetDefaultSinkMuted(true);
        std::filesystem::create_directories(root_);
        engine::Paths::SetPersistentDataPath(root_);
        engine::Prefs::Open(root_ / "prefs.sqlite");
        engine_ = std::make_unique<engine::Engine>();
        gamer = engine::GameObject::Create("Gamer")->AddComponent<gameplay::Gamer>();
        gamer->speedOrDis = 25.0f;
        gamer->colors.clear();
        for (int i = 0; i < 6; ++i) gamer->colors.push_back(engine::Material::Create("Ring", "ring"));
        MeshCutter::Instance().Init();
    }
    ~RingWorld() {
        // The engine goes while the settings are still open, and the folder goes only after the
        // file in it is closed. Passing ec keeps a failed removal from throwing out of the
        // destructor, which would end the process.
        engine_.reset();
        engine::Prefs::Close();
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine_->Step(1.0f / 60.0f);
    }

    gameplay::Gamer* gamer = nullptr;

private:
    std::filesystem::path root_;
    std::unique_ptr<engine::Engine> engine_;
};

// Callers that need more fields set them on the returned row before SetRingData, as the flex
// benchmark does with MinAngleArea and FlexSpeed.
std::shared_ptr<gameplay::RingData> Row(int type, float area) {
    auto row = std::make_shared<gameplay::RingData>();
    row->Type = type;
    row->MidAngle = 270.0f;
    row->AngleArea = area;
    row->PerfectAngleArea = 40.0f;
    row->Time = 10.0f;
    return row;
}

void Report(benchmark::State& state, long long allocations) {
    // kAvgIterations makes the library divide the total by the iteration count: 5,000 allocations
    // over 1,000 iterations are shown as 5.
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

// A full-ring arc: 120 segments, 242 vertices, built, pushed and its normals recomputed.
void BM_FullRingArcBuild(benchmark::State& state) {
    RingWorld world;
    auto row = Row(1, 360.0f);
    ArcRing* ring = engine::GameObject::Create("Arc")->AddComponent<ArcRing>();
    ring->SetRingData(row, row);
    // Runs before the baseline is read, so allocations made only by the first build stay out of
    // the count.
    ring->GenerateMesh();
    const long long before = AllocationCount();
    for (auto _ : state) {
        ring->GenerateMesh();
        benchmark::DoNotOptimize(ring->meshFilter->GetSharedMesh()->Normals().data());
    }
    Report(state, AllocationCount() - before);
}
BENCHMARK(BM_FullRingArcBuild)->Unit(benchmark::kMicrosecond);

// A flex ring's per-frame step: its width of the moment and a full rebuild.
void BM_FlexRingFrame(benchmark::State& state) {
    RingWorld world;
    auto row = Row(3, 360.0f);
    row->MinAngleArea = 180.0f;
    row->FlexSpeed = 90.0f;
    FlexRing* ring = engine::GameObject::Create("Flex")->AddComponent<FlexRing>();
    ring->SetRingData(row, row);
    // Starts 2 short of the row's Time of 10. At 1/60 per iteration t reaches 10 after about 120
    // iterations and, since nothing resets it, a longer run goes on measuring times past 10.
    float t = 8.0f;
    ring->Performance();
    const long long before = AllocationCount();
    for (auto _ : state) {
        t += 1.0f / 60.0f;
        // The engine is not stepped in this loop, so the time is written by hand before
        // Performance runs.
        world.gamer->PassedTime = t;
        ring->Performance();
    }
    Report(state, AllocationCount() - before);
}
BENCHMARK(BM_FlexRingFrame)->Unit(benchmark::kMicrosecond);

// A struck full ring cut into its two launched pieces.
void BM_CutFullRing(benchmark::State& state) {
    RingWorld world;
    auto row = Row(1, 360.0f);
    ArcRing* ring = engine::GameObject::Create("Arc")->AddComponent<ArcRing>();
    ring->SetRingData(row, row);
    MeshCutter& cutter = MeshCutter::Instance();
    // Ten uncounted cuts with the same arguments as the timed ones. The same ring is handed in
    // each time and no frame is stepped in between, so the benchmark depends on a cut leaving the
    // ring fit to be cut again.
    for (int i = 0; i < 10; ++i) {
        cutter.StartCut(&ring->GetGameObject(), ring->meshRenderer(), ring->meshFilter.Get(), {-1, 0, 0}, {1, 0, 0}, row,
                        1);
    }
    const long long before = AllocationCount();
    for (auto _ : state) {
        cutter.StartCut(&ring->GetGameObject(), ring->meshRenderer(), ring->meshFilter.Get(), {-1, 0, 0}, {1, 0, 0}, row,
                        1);
    }
    Report(state, AllocationCount() - before);
}
BENCHMARK(BM_CutFullRing)->Unit(benchmark::kMicrosecond);

// Six skinned cloth pieces of 2,000 vertices each, merged over one atlas.
void BM_CombineSixClothPieces(benchmark::State& state) {
    RingWorld world;
    engine::GameObject* actor = engine::GameObject::Create("Actor");
    auto* player = actor->AddComponent<gameplay::Player>();
    skins::PlayerManager::Instance()->player = player;
    engine::GameObject* hip = engine::GameObject::Create("Hip", &actor->GetTransform());
    for (int p = 0; p < 6; ++p) {
        engine::GameObject* piece = engine::GameObject::Create("Piece" + std::to_string(p), &actor->GetTransform());
        auto* r = piece->AddComponent<engine::SkinnedMeshRenderer>();
        auto mesh = engine::Mesh::Create("cloth");
        std::vector<engine::Vector3> v(2000);
        std::vector<engine::Vector2> uv(2000);
        std::vector<engine::BoneWeight> w(2000);
        for (int i = 0; i < 2000; ++i) {
            // Lays the vertices out as 40 columns by 50 rows. Integer division gives the row:
            // vertex 85 lands at (5, 2).
            v[i] = {static_cast<float>(i % 40), static_cast<float>(i / 40), 0.0f};
            uv[i] = {static_cast<float>(i % 40) / 39.0f, static_cast<float>(i / 40) / 49.0f};
            // The whole weight sits on the first slot and its bone index keeps its default. The
            // piece has one bone and one bind pose, and those two lists must stay the same length.
            w[i].weight0 = 1.0f;
        }
        std::vector<std::uint32_t> tris;
        // One cell fewer than vertices each way, because a cell also uses the next column (a + 1)
        // and the next row (a + 40). For x = 5, y = 2, a is 85 and the triangles are 85, 125, 86
        // and 86, 125, 126. That makes 1,911 cells and 11,466 indices per piece.
        for (int y = 0; y < 49; ++y) {
            for (int x = 0; x < 39; ++x) {
                const auto a = static_cast<std::uint32_t>(y * 40 + x);
                tris.insert(tris.end(), {a, a + 40, a + 1, a + 1, a + 40, a + 41});
            }
        }
        mesh->SetVertices(v);
        mesh->SetUv(uv);
        mesh->SetBoneWeights(w);
        mesh->SetTriangles(tris);
        mesh->SetBindposes({engine::Matrix4x4(1.0f)});
        r->SetSharedMesh(mesh);
        auto mat = engine::Material::Create("Ring", "cloth");
        mat->SetMainTexture(engine::Texture::Create(128, 128));
        r->SetSharedMaterial(mat);
        r->SetBones({&hip->GetTransform()});
        player->ClothBodyObjs.emplace_back(r);
    }
    auto* combine = actor->AddComponent<CharacterCombine>();
    auto material = engine::Material::Create("Ring", "merged");
    // No Combine runs before this baseline, so first-time costs are part of the result. Later
    // iterations work on the same actor and material that the first one has already merged.
    const long long before = AllocationCount();
    for (auto _ : state) combine->Combine(actor->GetTransform(), material);
    Report(state, AllocationCount() - before);
}
BENCHMARK(BM_CombineSixClothPieces)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gameplay::rings
