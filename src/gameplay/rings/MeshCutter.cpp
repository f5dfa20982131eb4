/*
 * Cuts a struck ring in two and sends the halves flying as pooled pieces. StartCut copies the
 * ring's mesh, turns the stroke into a plane and has SplitByPlane deal the vertices to two sides,
 * each refilling the mesh of one RingSlice. If the stroke misses the arc or splits it too
 * unevenly, a fixed fallback stroke goes through StartCut once more with times = 2, which cannot
 * fall back again. Init must run first, since it creates the pieces; each then moves itself until
 * its life ends and it goes idle.
 */
#include "src/gameplay/rings/MeshCutter.h"

#include <cmath>
#include <span>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeImpl.h"
#include "src/data/GameState.h"
#include "src/gameplay/IPlayer.h"
#include "src/gameplay/PlayerBinding.h"
#include "src/gameplay/rings/ArcRing.h"
#include "src/gameplay/rings/RingStrings.h"
#include "src/gameplay/rings/internal/RingHelpers.h"
#include "src/gameplay/skins/PlayerManager.h"

namespace gameplay::rings {

ENGINE_DEFINE_COMPONENT(RingSlice, engine::Component)

namespace {

constexpr float kTiny = 0.00001f;
// Each side needs this many vertices for a first attempt's split to stand.
constexpr std::size_t kMinSideVertices = 12;

using internal::CurrentPlayer;
using internal::NormalizedOrZero;
using internal::StrikeAnchor;

}  // namespace

// ---- RingSlice --------------------------------------------------------------------------------

void RingSlice::Awake() {
    // Each piece owns its renderer, filter and dynamic mesh for good and starts out invisible. The
    // speed is read only here, so a later change of the setting does not reach existing pieces.
    engine::DontDestroyOnLoad(&GetGameObject());
    engine::GameObject& object = GetGameObject();
    meshRenderer = object.AddComponent<engine::MeshRenderer>();
    meshFilter = object.AddComponent<engine::MeshFilter>();
    speed = data::GameState::CutSliceSpeed();
    mesh_ = engine::Mesh::Create(std::string(str::kSliceName));
    mesh_->MarkDynamic();
    if (meshRenderer) meshRenderer->SetEnabled(false);
}

// `right` is 1 or -1 and multiplies the direction in Update, so two pieces given the same
// direction part from each other.
void RingSlice::OnUse(std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<engine::Material> material,
                      const engine::Vector3& pos, const engine::Vector3& angle, int right, const engine::Vector3& dir) {
    if (inUse) Reset();
    side = right;
    direction = dir;
    lifeTimer = 0.0f;
    inUse = true;
    if (meshRenderer) meshRenderer->SetEnabled(true);
    GetTransform().SetPosition(pos);
    GetTransform().SetLocalEulerAngles(angle);
    if (meshFilter) meshFilter->SetMesh(std::move(mesh));
    if (meshRenderer) meshRenderer->SetSharedMaterial(std::move(material));
}

void RingSlice::Update() {
    if (!inUse) return;
    lifeTimer += engine::Time::DeltaTime();
    // A step a frame, not scaled by the frame time: a slower frame rate flies the piece less far.
    GetTransform().Translate(direction * speed * static_cast<float>(side), engine::Space::Self);
    if (lifeTimer >= lifeTime) Reset();
}

void RingSlice::Reset() {
    // Only the filter lets go of the mesh; mesh_ stays with the piece for its next use. The object
    // stays active, and Update returns early while inUse is false.
    if (meshFilter) meshFilter->SetMesh(nullptr);
    lifeTimer = 0.0f;
    inUse = false;
    if (meshRenderer) meshRenderer->SetEnabled(false);
}

// ---- MeshCutter -------------------------------------------------------------------------------

void MeshCutter::Init() {
    Singleton::Init();
    // Calling Init again does nothing while both holders exist. If either is gone, the whole pool
    // is built anew.
    if (sliceRoot && sliceHome) return;
    engine::GameObject* root = engine::GameObject::Create(std::string(str::kSliceRootName));
    engine::GameObject* home = engine::GameObject::Create(std::string(str::kSliceHomeName));
    engine::DontDestroyOnLoad(root);
    engine::DontDestroyOnLoad(home);
    sliceRoot = root;
    sliceHome = home;
    nextSlice = 0;
    // New pieces have meshes without storage, so the old mark must go or Reserve would return
    // early and skip them.
    reservedVertices = 0;
    slices.clear();
    slices.reserve(static_cast<std::size_t>(sliceCount));
    for (int i = 0; i < sliceCount; ++i) {
        engine::GameObject* piece = engine::GameObject::Create(std::string(str::kSliceName), &root->GetTransform());
        slices.emplace_back(piece->AddComponent<RingSlice>());
    }
}

void MeshCutter::SetParent(engine::Transform* parent) {
    if (parent == nullptr || !sliceRoot) return;
    sliceRoot->GetTransform().SetParent(parent, true);
}

void MeshCutter::ResetParent() {
    if (!sliceRoot || !sliceHome) return;
    // Returns the pieces to a holder that survives scene loads, undoing SetParent.
    sliceRoot->GetTransform().SetParent(&sliceHome->GetTransform(), true);
}

void MeshCutter::Clear() {
    cutVertices.clear();
    cutNormals.clear();
    cutUVs.clear();
}

void MeshCutter::Reserve(std::size_t vertices) {
    // Storage only grows; a smaller request changes nothing.
    if (vertices <= reservedVertices) return;
    reservedVertices = vertices;
    for (auto* list : {&cutVertices, &cutNormals, &frontVertices, &backVertices, &frontNormals, &backNormals}) {
        list->reserve(vertices);
    }
    for (auto* list : {&cutUVs, &frontUVs, &backUVs}) list->reserve(vertices);
    // One side may take every vertex (the fallback's split keeps an empty side).
    const std::size_t indices = vertices >= 4 ? 6 * (vertices / 2 - 1) : 0;
    // A band of 48 vertices has 24 pairs and 23 segments, which makes 138 indices.
    sliceIndices.reserve(indices);
    for (const engine::Ref<RingSlice>& slice : slices) {
        if (slice && slice->Mesh()) slice->Mesh()->Reserve(vertices, indices);
    }
}

std::vector<std::uint32_t> MeshCutter::GetTrangles(int granularity) {
    std::vector<std::uint32_t> out;
    BuildBandTriangles(granularity, out);
    return out;
}

void MeshCutter::StartCut(engine::GameObject* obj, engine::MeshRenderer* meshRenderer, engine::MeshFilter* meshFilter,
                          const engine::Vector3& startP, const engine::Vector3& endP,
                          const std::shared_ptr<gameplay::RingData>& ringData, int times) {
    Clear();
    hitRingData = ringData;
    cutObj = obj;
    cutRenderer = meshRenderer;
    cutFilter = meshFilter;
    cutMesh = meshFilter != nullptr ? meshFilter->GetSharedMesh() : nullptr;
    strokeStart = startP;
    strokeEnd = endP;
    // The inputs are stored before this check because CutAlongFallbackStroke starts again from the
    // stored ones.
    if (!hitRingData || !cutMesh || obj == nullptr) return;
    engine::Transform& ring = obj->GetTransform();

    const bool fullRing = hitRingData->AngleArea >= 360.0f;
    if (fullRing) {
        // Turned on every attempt: a fallback cut of a full ring turns it a second time.
        const float z = ring.LocalEulerAngles().z;
        gameplay::IPlayer* player = CurrentPlayer();
        const float p = player != nullptr ? player->GetTransform().LocalEulerAngles().z : 0.0f;
        // Turns the ring by what its middle lacks to 270 degrees, plus the player's roll beyond
        // 90. With z = 10, MidAngle = 200 and p = 120 the result is 10 + 70 + 30 = 110. This has
        // to precede the matrix reads below and the copying of the angles to the pieces.
        ring.SetLocalEulerAngles({0.0f, 0.0f, z + (270.0f - hitRingData->MidAngle) + (p - 90.0f)});
    }

    const engine::Vector3 stroke = endP - startP;
    // A stroke too short to have a direction counts as one along x. The normal is the stroke
    // turned a quarter to the left: a stroke along +x gives +y, so the front side lies above it.
    const engine::Vector3 d = glm::length(stroke) <= kTiny ? engine::Vector3(1.0f, 0.0f, 0.0f) : glm::normalize(stroke);
    const engine::Vector3 n = NormalizedOrZero(glm::cross(engine::Vector3(0.0f, 0.0f, 1.0f), d));

    // Works on copies; the ring's shared mesh is only read.
    cutVertices.assign(cutMesh->Vertices().begin(), cutMesh->Vertices().end());
    cutNormals.assign(cutMesh->Normals().begin(), cutMesh->Normals().end());
    cutUVs.assign(cutMesh->Uv().begin(), cutMesh->Uv().end());
    // Meshes with missing channels are cut with zero normals and texture coordinates.
    cutNormals.resize(cutVertices.size(), engine::Vector3(0.0f));
    cutUVs.resize(cutVertices.size(), engine::Vector2(0.0f));

    const engine::Vector3 m = (startP + endP) * 0.5f;
    // A full ring skips the crossing test, because its two ends meet and say little about whether
    // the plane cuts it.
    if (fullRing || PlaneCrossesArc(m, n)) {
        const engine::Vector3 localPoint = engine::Vector3(ring.WorldToLocalMatrix() * engine::Vector4(m, 1.0f));
        // A plane's normal goes into local space by the transpose of local-to-world, which stays
        // right under uneven scale. Its length may change, but SplitByPlane uses only the sign of
        // the product.
        const engine::Vector3 localNormal =
            engine::Vector3(glm::transpose(ring.LocalToWorldMatrix()) * engine::Vector4(n, 0.0f));
        SplitByPlane(localPoint, localNormal, times);
    } else if (times <= 1) {
        CutAlongFallbackStroke();
    }
}

// Compares the first and last vertices of the band, one at each end of the arc. Products of
// opposite sign, such as 0.6 and -0.8, mean the plane passes between them; an end lying exactly on
// the plane gives 0 and counts as no crossing.
bool MeshCutter::PlaneCrossesArc(const engine::Vector3& point, const engine::Vector3& worldNormal) const {
    if (cutVertices.size() < 2 || !cutObj) return false;
    const engine::Matrix4x4 toWorld = cutObj->GetTransform().LocalToWorldMatrix();
    const engine::Vector3 a = engine::Vector3(toWorld * engine::Vector4(cutVertices.front(), 1.0f));
    const engine::Vector3 b = engine::Vector3(toWorld * engine::Vector4(cutVertices.back(), 1.0f));
    const engine::Vector3 ua = NormalizedOrZero(a - point);
    const engine::Vector3 ub = NormalizedOrZero(b - point);
    return glm::dot(ua, worldNormal) * glm::dot(ub, worldNormal) < 0.0f;
}

void MeshCutter::SplitByPlane(const engine::Vector3& localPoint, const engine::Vector3& localNormal, int times) {
    frontVertices.clear();
    backVertices.clear();
    frontNormals.clear();
    backNormals.clear();
    frontUVs.clear();
    backUVs.clear();
    // No vertex is created along the cut. Each one goes whole to one side in its old order, and
    // FillSliceMesh then joins them as consecutive pairs.
    for (std::size_t i = 0; i < cutVertices.size(); ++i) {
        // A vertex on the plane goes to the back piece.
        if (glm::dot(cutVertices[i] - localPoint, localNormal) > 0.0f) {
            frontVertices.push_back(cutVertices[i]);
            frontUVs.push_back(cutUVs[i]);
            frontNormals.push_back(cutNormals[i]);
        } else {
            backVertices.push_back(cutVertices[i]);
            backUVs.push_back(cutUVs[i]);
            backNormals.push_back(cutNormals[i]);
        }
    }
    // Only the first attempt insists on a balanced split; the fallback's is taken as it comes, an
    // empty side included (that piece flies with no triangles).
    if (times <= 1 && (frontVertices.size() < kMinSideVertices || backVertices.size() < kMinSideVertices)) {
        // The nested StartCut overwrites the side lists and launches the pieces itself, so nothing
        // may follow it here.
        CutAlongFallbackStroke();
        return;
    }
    if (slices.size() < 2 || !cutObj) return;
    ComputeFlyDirection(*hitRingData);

    // Takes the pair at nextSlice and the one after, which relies on sliceCount being even. With 8
    // pieces the pairs start at 0, 2, 4, 6 and then 0 again, so the oldest pair is reused first.
    RingSlice* front = slices[static_cast<std::size_t>(nextSlice)].Get();
    RingSlice* back = slices[static_cast<std::size_t>(nextSlice) + 1].Get();
    const engine::Vector3 position = cutObj->GetTransform().Position();
    const engine::Vector3 angles = cutObj->GetTransform().LocalEulerAngles();
    if (front != nullptr) {
        // A piece still flying from an older cut is idled first, so its mesh can be refilled.
        if (front->inUse) front->Reset();
        FillSliceMesh(*front->Mesh(), frontVertices, frontUVs, frontNormals);
        front->OnUse(front->Mesh(), cutMat, position, angles, 1, flyDirection);
    }
    if (back != nullptr) {
        if (back->inUse) back->Reset();
        FillSliceMesh(*back->Mesh(), backVertices, backUVs, backNormals);
        back->OnUse(back->Mesh(), cutMat, position, angles, -1, flyDirection);
    }
    nextSlice += 2;
    if (nextSlice >= sliceCount) nextSlice = 0;
}

void MeshCutter::FillSliceMesh(engine::Mesh& mesh, const std::vector<engine::Vector3>& positions,
                               const std::vector<engine::Vector2>& uv, const std::vector<engine::Vector3>& normals) {
    // 24 positions give 11 segments and 66 indices. 13 give 5.5, cut to 5, which leaves the last
    // vertex unused; an empty side gives -1, which BuildBandTriangles turns into no triangles.
    BuildBandTriangles(static_cast<int>(static_cast<float>(positions.size()) * 0.5f - 1.0f), sliceIndices);
    // Emptied through the span setter, which keeps the pooled piece's storage for the refill.
    mesh.SetTriangles(std::span<const std::uint32_t>{});
    mesh.SetVertices(positions);
    mesh.SetUv(uv);
    mesh.SetNormals(normals);
    // Indices go in last, once the vertices they refer to are there. The old ones were dropped
    // first, as a smaller refill would leave them pointing past the end.
    mesh.SetTriangles(sliceIndices);
}

// The stroke is fixed in the strike anchor's space, falling slightly from left to right, so it
// follows the anchor. Without an anchor the same numbers serve as world positions.
void MeshCutter::CutAlongFallbackStroke() {
    engine::Transform* anchor = StrikeAnchor();
    const engine::Matrix4x4 toWorld = anchor != nullptr ? anchor->LocalToWorldMatrix() : engine::Matrix4x4(1.0f);
    const engine::Vector3 s = engine::Vector3(toWorld * engine::Vector4(-0.87f, 0.56f, 0.0f, 1.0f));
    const engine::Vector3 e = engine::Vector3(toWorld * engine::Vector4(0.21f, 0.2f, 0.0f, 1.0f));
    StartCut(cutObj.Get(), cutRenderer.Get(), cutFilter.Get(), s, e, hitRingData, 2);
}

// Arcs scatter by up to 50 degrees either way, full rings by 10. The pieces move in their own
// space and take on the ring's angles, so z is subtracted here: with MidAngle = 270, z = 30 and r
// = 0 the local angle is -30, which the piece's own turn brings back to the x axis.
void MeshCutter::ComputeFlyDirection(const gameplay::RingData& ringData) {
    const float spread = hitRingData && hitRingData->AngleArea < 360.0f ? 50.0f : 10.0f;
    const float r = engine::Random::Range(-spread, spread);
    const float z = cutObj ? cutObj->GetTransform().LocalEulerAngles().z : 0.0f;
    const float theta = (ringData.MidAngle - 270.0f - z + r) * (3.14159265358979f / 180.0f);
    flyDirection = NormalizedOrZero({std::cos(theta), std::sin(theta), 0.0f});
}

}  // namespace gameplay::rings
