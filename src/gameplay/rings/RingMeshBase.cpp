/*
 * Turns arrays filled by ring kinds into a mesh, vibrates for struck rings and draws meshes as
 * debug lines. OnCreated supplies the filter and its mesh, so it has to run before BuildMesh,
 * whose last step copies the arrays across. SequenceTest reads that finished mesh back and adds
 * lines to one store shared by all rings, which DebugLines hands to whoever shows them.
 */
#include "src/gameplay/rings/RingMeshBase.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeImpl.h"
#include "src/core/GameConst.h"
#include "src/core/VibrationService.h"
#include "src/data/GameState.h"
#include "src/ui/UIRoot.h"

namespace gameplay::rings {

ENGINE_DEFINE_COMPONENT(RingMeshBase, engine::Component)
ENGINE_DEFINE_COMPONENT(StaticRingMesh, RingMeshBase)
ENGINE_DEFINE_COMPONENT(AxisRotator, engine::Component)

namespace {
// How long a debug line stays, seconds.
constexpr double kDebugLineLife = 100.0;
// The mesh's initial texture coordinates, before any kind builds its own.
constexpr std::size_t kInitialUvCount = 242;

// A function-local static is made on first use, so the store needs no particular start-up order.
std::vector<RingDebugLine>& DebugLineStore() {
    static std::vector<RingDebugLine> lines;
    return lines;
}

void AddDebugLine(const engine::Vector3& from, const engine::Vector3& to, const engine::Color& color) {
    RingMeshBase::DrawDebugLine(from, to, color, kDebugLineLife);
}
}  // namespace

RingMeshBase::RingMeshBase() : uvs(std::vector<engine::Vector2>(kInitialUvCount, engine::Vector2(0.0f))) {}

// Reaches the most derived OnCreated through the virtual call; an override has to call the base
// version, or the ring has no mesh to build into.
void RingMeshBase::Awake() { OnCreated(); }

void RingMeshBase::OnCreated() {
    // Fixes the length of the wait for good. Vibrate reads the setting again only to see whether
    // it is zero, so a change from 0.2 to 0.5 after creation still waits 0.2 seconds.
    vibrateWait = data::GameState::DelayVibrate();
    engine::GameObject& object = GetGameObject();
    engine::MeshFilter* filter = object.GetComponent<engine::MeshFilter>();
    // A ring made in code rather than from its template gets the pieces it draws with.
    if (filter == nullptr) filter = object.AddComponent<engine::MeshFilter>();
    // Replaces whatever mesh the filter held, so a build writes into this ring's own mesh and not
    // into one that other objects may use.
    filter->SetMesh(engine::Mesh::Create("RingMesh"));
    meshFilter = filter;
    engine::MeshRenderer* renderer = object.GetComponent<engine::MeshRenderer>();
    if (renderer == nullptr) renderer = object.AddComponent<engine::MeshRenderer>();
    meshRenderer_ = renderer;
}

void RingMeshBase::MeshFilterSetData() {
    // Returning here leaves the mesh as it last was. An empty index list still counts as present
    // and goes on to clear the triangles.
    if (!triangles || !meshFilter) return;
    std::shared_ptr<engine::Mesh> mesh = meshFilter->GetMesh();
    // Indices go first, so a shrinking vertex array never leaves one pointing past the end.
    mesh->SetTriangles(std::vector<std::uint32_t>{});
    mesh->SetVertices(vertices);
    mesh->SetTriangles(*triangles);
    if (uvs) mesh->SetUv(*uvs);
    // Normals are worked out from positions and indices, so this has to follow both.
    mesh->RecalculateNormals();
    if (vertexColors) mesh->SetColors(*vertexColors);
}

void RingMeshBase::BuildMesh() {
    Init();
    GenerateVertices();
    GenerateTrangles();
    GenerateUVs();
    MeshFilterSetData();
}

void RingMeshBase::Vibrate() {
    if (data::GameState::DelayVibrate() == 0.0f) {
        core::VibrationService::Vibrate(core::GameConst::Vibrate_Time_Fierce);
        return;
    }
    ui::UIRoot* root = ui::UIRoot::Instance();
    if (root == nullptr) return;
    // HitHook has already deactivated the ring by the time AfterHit gets here, which is why the
    // ring does not run the task itself.
    root->StartTask(RingVibrateRoutine(vibrateWait));
}

// Static, with the wait passed by value, so the suspended task holds no pointer to a ring.
engine::Task RingMeshBase::RingVibrateRoutine(float wait) {
    co_await engine::WaitForSeconds(wait);
    core::VibrationService::Vibrate(core::GameConst::Vibrate_Time_Fierce);
}

engine::Task RingMeshBase::SequenceTest() {
    // Checked again after each wait, since the ring may be gone by then.
    engine::Ref<RingMeshBase> self = this;
    const float interval = drawLineInterval;
    const engine::Color red(1.0f, 0.0f, 0.0f, 1.0f);
    const engine::Color yellow(1.0f, 0.92156863f, 0.015686275f, 1.0f);
    const engine::Color blue(0.0f, 0.0f, 1.0f, 1.0f);
    for (std::size_t i = 0;; i += 3) {
        if (!self || !self->meshFilter) co_return;
        const std::shared_ptr<engine::Mesh> mesh = self->meshFilter->GetMesh();
        const auto& indices = mesh->Indices();
        // Ends the task at the last whole triangle: six indices draw at i = 0 and 3, then stop at
        // 6. The mesh is fetched anew on each pass, so a rebuild during a wait is followed.
        if (i + 2 >= indices.size()) co_return;
        const auto& positions = mesh->Vertices();
        const auto& normals = mesh->Normals();
        const engine::Vector3 origin = self->GetTransform().Position();
        const std::uint32_t corner[3] = {indices[i], indices[i + 1], indices[i + 2]};
        const engine::Color colors[3] = {red, yellow, blue};
        engine::Vector3 p[3];
        for (int k = 0; k < 3; ++k) p[k] = positions[corner[k]] + origin;
        // Edges run 0 to 1 in red, 1 to 2 in yellow and 2 to 0 in blue, which makes the winding
        // visible.
        for (int k = 0; k < 3; ++k) AddDebugLine(p[k], p[(k + 1) % 3], colors[k]);
        for (int k = 0; k < 3; ++k) {
            const engine::Vector3 n = corner[k] < normals.size() ? normals[corner[k]] : engine::Vector3(0.0f);
            AddDebugLine(p[k], p[k] + n, colors[k]);
        }
        co_await engine::WaitForSeconds(interval);
    }
}

void RingMeshBase::DrawDebugLine(const engine::Vector3& from, const engine::Vector3& to, const engine::Color& color,
                                 double seconds) {
    auto& lines = DebugLineStore();
    const double now = engine::Time::RealtimeSinceStartup();
    // Expired lines go first, so the store stays bounded by what is still shown.
    std::erase_if(lines, [now](const RingDebugLine& l) { return l.expiresAt <= now; });
    lines.push_back({from, to, color, now + seconds});
}

const std::vector<RingDebugLine>& RingMeshBase::DebugLines() { return DebugLineStore(); }
void RingMeshBase::ClearDebugLines() { DebugLineStore().clear(); }

// ---- StaticRingMesh ---------------------------------------------------------------------------

void StaticRingMesh::Start() {
    // The build comes first because SequenceTest would find no indices in an empty mesh and finish
    // at once.
    BuildMesh();
    StartTask(SequenceTest());
}

void StaticRingMesh::GenerateVertices() {
    vertices = {{0, 1, 1}, {1, 2, 2}, {-1, -3, 0}, {3, -2, -3}};
    RingMeshBase::GenerateVertices();
}

void StaticRingMesh::GenerateTrangles() {
    // The shared edge runs 2 to 1 in the first triangle and 1 to 2 in the second, so both have the
    // same winding.
    triangles = std::vector<std::uint32_t>{0, 2, 1, 1, 2, 3};
    RingMeshBase::GenerateTrangles();
}

void StaticRingMesh::GenerateUVs() {
    // One pair for each of the four vertices, replacing the zeros set at construction.
    uvs = std::vector<engine::Vector2>{{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    RingMeshBase::GenerateUVs();
}

// ---- AxisRotator ------------------------------------------------------------------------------

void AxisRotator::Update() { GetTransform().Rotate(axis, angle * engine::Time::DeltaTime(), engine::Space::Self); }

}  // namespace gameplay::rings
