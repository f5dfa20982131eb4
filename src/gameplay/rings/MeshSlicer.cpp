/*
 * A cut runs as one task whose working data are the component's own lists. CutMesh copies the mesh
 * into them, SplitTriangle rewrites the triangle list in place, and AddSplitVertex appends
 * crossing points behind the original vertices. That order matters: the cap is later built from
 * whatever lies past the original vertex count. Both pieces then receive the full vertex list and
 * differ only in their triangles. Because the lists live on the component between frames, one
 * component can carry only one cut at a time.
 */
#include "src/gameplay/rings/MeshSlicer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>

#include "engine/core/Transform.h"
#include "engine/scene3d/Renderer.h"
#include "src/core/GameLog.h"
#include "src/gameplay/rings/RingMeshBase.h"
#include "src/gameplay/rings/RingStrings.h"
#include "src/gameplay/rings/internal/RingHelpers.h"

namespace gameplay::rings {

ENGINE_DEFINE_COMPONENT(MeshSlicer, engine::Component)

namespace {

constexpr double kTestLineLife = 10.0;

using internal::NormalizedOrZero;

// Crossing points are computed in floats and land a hair off the plane; taken as off it, every
// triangle made at a crossing would be split again without end.
constexpr float kOnPlane = 1e-5f;

// Splitting and sorting both measure through this function, so they agree on what lies on the
// plane. With the raw distance, a crossing point 0.000002 in front would count as positive and
// pull a back triangle into the front piece.
float SnappedDistance(const SlicePlane& plane, const engine::Vector3& p) {
    const float d = plane.GetDistanceToPoint(p);
    return std::fabs(d) <= kOnPlane ? 0.0f : d;
}

// A point on the plane counts with the negative side.
bool SameSide(float a, float b) { return (a > 0.0f && b > 0.0f) || (a <= 0.0f && b <= 0.0f); }

// The tolerance is relative: around an angle of 1 it is 0.000001. The tiny second term keeps it
// above zero, so that two angles of exactly 0 still pass the strict comparison.
bool ApproximatelyEqual(float a, float b) {
    return std::fabs(a - b) <
           std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 8.0f * std::numeric_limits<float>::denorm_min());
}

}  // namespace

// The offset is chosen so that `a` itself gets distance 0. For the three points used in Start the
// cross product is (0.5, 0.2, 0.4), the unit normal about (0.75, 0.30, 0.60) and the offset about
// -0.67, which puts the origin on the negative side.
SlicePlane SlicePlane::Through(const engine::Vector3& a, const engine::Vector3& b, const engine::Vector3& c) {
    SlicePlane p;
    p.normal = NormalizedOrZero(glm::cross(b - a, c - a));
    p.distance = -glm::dot(p.normal, a);
    return p;
}

void MeshSlicer::Start() {
    core::GameLog::Error(str::kSlicerStart, std::numbers::pi_v<float>);
    const SlicePlane plane = SlicePlane::Through({0.5f, 0.0f, 0.5f}, {0.5f, 1.0f, 0.0f}, {0.1f, 0.0f, 1.0f});
    const engine::Color blue(0.0f, 0.0f, 1.0f, 1.0f);
    RingMeshBase::DrawDebugLine({0.1f, 0.0f, 0.0f}, {0.2f, 1.0f, 0.0f}, blue, kTestLineLife);
    RingMeshBase::DrawDebugLine({0.2f, 1.0f, 0.0f}, {0.1f, 0.0f, 1.0f}, blue, kTestLineLife);
    RingMeshBase::DrawDebugLine({0.1f, 0.0f, 1.0f}, {0.1f, 0.0f, 0.0f}, blue, kTestLineLife);
    // The cut is started as a task on this component and goes on over the following frames;
    // without a `Test` object nothing is cut.
    if (Test) StartTask(CutMesh(Test.Get(), plane));
}

// Keeps the vertex, normal and UV lists parallel, since one index addresses them all. A mesh
// without UVs keeps an empty list here, which CutMesh later takes as the sign to set none. A rate
// of 0.25 between x = 0 and x = 4 gives x = 1.
void MeshSlicer::AddSplitVertex(int trianglePoint0, int trianglePoint1, float rate) {
    const auto x = static_cast<std::size_t>(trianglePoint0);
    const auto y = static_cast<std::size_t>(trianglePoint1);
    sliceVertices.push_back(LerpPoint(sliceVertices[x], sliceVertices[y], rate));
    if (!sliceUVs.empty()) sliceUVs.push_back(sliceUVs[x] + (sliceUVs[y] - sliceUVs[x]) * rate);
    sliceNormals.push_back(LerpPoint(sliceNormals[x], sliceNormals[y], rate));
}

// Replaces a crossed triangle by two or three that each lie on one side, keeping the winding of
// the original. A triangle that only touches the plane with a corner or an edge is left as it is.
void MeshSlicer::SplitTriangle(std::size_t cursor, const SlicePlane& plane) {
    const int i0 = sliceTriangles[cursor], i1 = sliceTriangles[cursor + 1], i2 = sliceTriangles[cursor + 2];
    const float d0 = SnappedDistance(plane, sliceVertices[static_cast<std::size_t>(i0)]);
    const float d1 = SnappedDistance(plane, sliceVertices[static_cast<std::size_t>(i1)]);
    const float d2 = SnappedDistance(plane, sliceVertices[static_cast<std::size_t>(i2)]);
    const int idx[3] = {i0, i1, i2};
    const float dist[3] = {d0, d1, d2};
    // Distances shrink linearly along an edge, so the crossing lies at |dx| / (|dx| + |dy|) from
    // x. Distances 1 and -3 give 0.25. The callers cut only between corners on opposite sides and
    // off the plane, so the divisor is above zero.
    auto cut = [&](int x, int y) {
        const float t = std::fabs(dist[x]) / (std::fabs(dist[x]) + std::fabs(dist[y]));
        AddSplitVertex(idx[x], idx[y], t);
        return static_cast<int>(sliceVertices.size()) - 1;
    };
    std::vector<int> result;
    if (d0 != 0.0f && d1 != 0.0f && d2 != 0.0f) {
        // With no corner on the plane, a crossed triangle has one corner facing two others, and
        // that corner picks the case. Distances 2, -1, -3 make corner 0 alone, with cuts at 2/3 of
        // edge 0-1 and 2/5 of edge 0-2. The value -1 means the corners share a side.
        int alone = -1;
        if (SameSide(d0, d1)) {
            if (!SameSide(d1, d2)) alone = 2;
        } else {
            alone = SameSide(d1, d2) ? 0 : 1;
        }
        if (alone == 0) {
            const int a = cut(0, 1), b = cut(0, 2);
            result = {i0, a, b, a, i1, i2, b, a, i2};
        } else if (alone == 1) {
            const int a = cut(0, 1), b = cut(1, 2);
            result = {i0, a, b, b, a, i1, i0, b, i2};
        } else if (alone == 2) {
            const int a = cut(0, 2), b = cut(1, 2);
            result = {i0, i1, b, i0, b, a, a, b, i2};
        }
    } else if (d2 == 0.0f && d0 != 0.0f && d1 != 0.0f && !SameSide(d0, d1)) {
        // One corner lies on the plane and the other two face each other across it, so a single
        // cut through the opposite edge gives two triangles. The next two branches do the same for
        // the other corners.
        const int a = cut(0, 1);
        result = {i0, a, i2, a, i1, i2};
    } else if (d1 == 0.0f && d0 != 0.0f && d2 != 0.0f && !SameSide(d0, d2)) {
        const int a = cut(0, 2);
        result = {i0, i1, a, a, i1, i2};
    } else if (d0 == 0.0f && d1 != 0.0f && d2 != 0.0f && !SameSide(d1, d2)) {
        const int a = cut(1, 2);
        result = {i0, i1, a, i0, a, i2};
    }
    if (result.empty()) return;
    // The first new triangle takes the old one's slot and the rest go right behind it, so later
    // triangles move back but keep their order. A three-way split lengthens the list by six
    // indices.
    std::copy(result.begin(), result.begin() + 3, sliceTriangles.begin() + static_cast<std::ptrdiff_t>(cursor));
    sliceTriangles.insert(sliceTriangles.begin() + static_cast<std::ptrdiff_t>(cursor + 3), result.begin() + 3,
                          result.end());
}

// The object is held as a Ref because it may be destroyed while the task waits between frames; it
// is tested again before the cap is built. The mesh and the scene stay untouched until both passes
// are done, and from there on everything happens in one step.
engine::Task MeshSlicer::CutMesh(engine::GameObject* meshObjRaw, SlicePlane cutPlane) {
    engine::Ref<engine::GameObject> meshObj = meshObjRaw;
    pieces = {};
    auto* filter = meshObj ? meshObj->GetComponent<engine::MeshFilter>() : nullptr;
    if (filter == nullptr) co_return;
    std::shared_ptr<engine::Mesh> sliceMesh = filter->GetMesh();
    sliceVertices.assign(sliceMesh->Vertices().begin(), sliceMesh->Vertices().end());
    // Marks where the crossing points begin; the original vertices keep their indices below it.
    const std::size_t baseVertexCount = sliceVertices.size();
    sliceTriangles.assign(sliceMesh->Indices().begin(), sliceMesh->Indices().end());
    sliceUVs.assign(sliceMesh->Uv().begin(), sliceMesh->Uv().end());
    sliceNormals.assign(sliceMesh->Normals().begin(), sliceMesh->Normals().end());
    // A mesh without normals is cut with zero ones.
    sliceNormals.resize(sliceVertices.size(), engine::Vector3(0.0f));

    // Splitting, one triangle a frame; the triangles inserted behind the cursor come up in turn.
    std::size_t cursor = 0;
    // The cursor moves on only after the wait, and the list size is read anew on each pass because
    // SplitTriangle may have grown it.
    for (bool resumed = false;; resumed = true) {
        if (resumed) cursor += 3;
        if (cursor >= sliceTriangles.size()) break;
        SplitTriangle(cursor, cutPlane);
        co_await engine::NextFrame();
    }
    // Sorting, one triangle a frame.
    std::vector<std::uint32_t> frontTriangles, backTriangles;
    cursor = 0;
    for (bool resumed = false;; resumed = true) {
        if (resumed) cursor += 3;
        if (cursor >= sliceTriangles.size()) break;
        // After the splits a triangle no longer straddles the plane, so one corner in front
        // decides for the whole triangle. A triangle lying entirely in the plane goes to the back.
        bool front = false;
        for (std::size_t k = 0; k < 3; ++k) {
            const auto v = static_cast<std::size_t>(sliceTriangles[cursor + k]);
            if (SnappedDistance(cutPlane, sliceVertices[v]) > 0.0f) front = true;
        }
        auto& side = front ? frontTriangles : backTriangles;
        for (std::size_t k = 0; k < 3; ++k) side.push_back(static_cast<std::uint32_t>(sliceTriangles[cursor + k]));
        co_await engine::NextFrame();
    }
    if (!meshObj) co_return;

    // The cap needs two crossing points for its reference direction.
    const std::size_t c = baseVertexCount;
    if (sliceVertices.size() < c + 2) {
        core::GameLog::Warn(str::kSlicerNoCap, meshObj->Name());
        co_return;
    }
    // The first crossing point is the centre of the fan, and the direction to the second is the
    // zero of the angles.
    const engine::Vector3 origin = sliceVertices[c];
    const engine::Vector3 ref = NormalizedOrZero(sliceVertices[c + 1] - origin);
    std::vector<SliceRecord> records;
    for (std::size_t i = c + 1; i < sliceVertices.size(); ++i) {
        if (glm::length(sliceVertices[i] - origin) == 0.0f) continue;
        const engine::Vector3 u = NormalizedOrZero(sliceVertices[i] - origin);
        // The arc cosine gives an unsigned angle from 0 to pi. That is enough when the first two
        // points span an edge of a convex outline, as the other points then lie to one side of it.
        // The clamp keeps a dot product rounded past 1 from yielding NaN.
        const float alpha = std::acos(std::clamp(glm::dot(ref, u), -1.0f, 1.0f));
        // Neighbouring split triangles make each crossing point twice: one record keeps the last.
        auto same = std::find_if(records.begin(), records.end(),
                                 [alpha](const SliceRecord& r) { return ApproximatelyEqual(alpha, r.angle); });
        if (same != records.end()) {
            same->vertIndex = static_cast<int>(i);
            same->angle = alpha;
        } else {
            records.emplace_back(static_cast<int>(i), alpha);
        }
    }
    std::stable_sort(records.begin(), records.end(),
                     [](const SliceRecord& a, const SliceRecord& b) { return a.angle < b.angle; });
    // The reference point opens the fan. Sorted angles 0, 0.5 and 1.2 become 0, 0, 0.5 and 1.2,
    // giving three triangles, the first without area.
    records.insert(records.begin(), SliceRecord(static_cast<int>(c + 1), 0.0f));
    const auto centre = static_cast<std::uint32_t>(c);
    for (std::size_t k = 1; k < records.size(); ++k) {
        const auto cur = static_cast<std::uint32_t>(records[k].vertIndex);
        const auto prev = static_cast<std::uint32_t>(records[k - 1].vertIndex);
        // The two caps use the same points in opposite winding, so they face opposite ways.
        backTriangles.insert(backTriangles.end(), {centre, cur, prev});
        frontTriangles.insert(frontTriangles.end(), {centre, prev, cur});
    }

    // The triangles are emptied before the vertices are replaced, so the old triangles are not
    // paired with the new vertex list.
    sliceMesh->SetTriangles(std::vector<std::uint32_t>{});
    sliceMesh->SetVertices(sliceVertices);
    sliceMesh->SetTriangles(frontTriangles);
    if (!sliceUVs.empty()) sliceMesh->SetUv(sliceUVs);
    sliceMesh->SetNormals(sliceNormals);

    engine::Transform& cutTs = meshObj->GetTransform();
    // The back piece takes the cut object's parent and placement, so it stands where the object stood.
    engine::GameObject* back = engine::GameObject::Create(std::string(str::kSlicedBackName), cutTs.Parent());
    back->GetTransform().SetLocalPosition(cutTs.LocalPosition());
    back->GetTransform().SetLocalRotation(cutTs.LocalRotation());
    back->GetTransform().SetLocalScale(cutTs.LocalScale());
    auto* backFilter = back->AddComponent<engine::MeshFilter>();
    std::shared_ptr<engine::Mesh> backMesh = engine::Mesh::Create(std::string(str::kSlicedBackName));
    // Copied from the cut object's mesh, which by now holds the split vertices that the back
    // triangles index.
    backMesh->SetVertices(sliceMesh->Vertices());
    backMesh->SetTriangles(backTriangles);
    if (!sliceUVs.empty()) backMesh->SetUv(sliceMesh->Uv());
    backMesh->SetNormals(sliceMesh->Normals());
    backFilter->SetMesh(backMesh);
    auto* backRenderer = back->AddComponent<engine::MeshRenderer>();
    if (auto* renderer = meshObj->GetComponent<engine::MeshRenderer>()) backRenderer->SetMaterial(renderer->GetMaterial());

    pieces = {meshObj, engine::Ref<engine::GameObject>(back)};
    // The plane is given in the mesh's own space, so both moves use the object's own axes. The
    // front piece holds the positive side and goes along the normal, the back piece against it.
    cutTs.Translate(cutPlane.normal, engine::Space::Self);
    back->GetTransform().Translate(-cutPlane.normal, engine::Space::Self);
}

}  // namespace gameplay::rings
