#pragma once
// src/gameplay/rings/MeshSlicer.h — a test component that cuts a mesh by a plane into two closed
// pieces.
//
// Unlike the ring cutter it is a true slicer: triangles the plane crosses are split at the crossing
// points with interpolated vertex data, the triangles are sorted to the two sides, and both cut
// faces are closed by a fan (exact for a convex outline). The work spreads over frames, one
// triangle a frame while splitting and while sorting: 2T + 1 frames for T triangles after the
// splits. When it starts it cuts its `Test` object by a fixed plane. No level uses it.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/core/TypeImpl.h"

namespace gameplay::rings {

// A plane: unit normal and offset; the signed distance of p is normal · p + distance.
struct SlicePlane {
    engine::Vector3 normal{0.0f, 1.0f, 0.0f};
    float distance = 0.0f;

    // Through three points (normal along (b - a) × (c - a)).
    static SlicePlane Through(const engine::Vector3& a, const engine::Vector3& b, const engine::Vector3& c);
    float GetDistanceToPoint(const engine::Vector3& p) const { return glm::dot(normal, p) + distance; }
};

// A crossing point of the cut outline and its angle about the outline's first point.
struct SliceRecord {
    float angle = 0.0f;  // radians
    int vertIndex = 0;
    SliceRecord(int v, float a) : angle(a), vertIndex(v) {}
};

class MeshSlicer : public engine::Component {
    ENGINE_COMPONENT(MeshSlicer)
public:
    std::vector<engine::Vector3> sliceVertices;
    std::vector<std::int32_t> sliceTriangles;
    std::vector<engine::Vector2> sliceUVs;
    std::vector<engine::Vector3> sliceNormals;
    engine::Ref<engine::GameObject> Test;

    // The pieces of the last finished cut: the cut object (front) and the new back piece; empty
    // while a cut runs or when the plane crossed fewer than two edges.
    std::array<engine::Ref<engine::GameObject>, 2> pieces;

    void Start() override;
    // A new task cutting `meshObj` by `cutPlane` (in the mesh's own space); start it on this component.
    engine::Task CutMesh(engine::GameObject* meshObj, SlicePlane cutPlane);
    // Appends the vertex `rate` of the way from vertex `trianglePoint0` to `trianglePoint1`.
    void AddSplitVertex(int trianglePoint0, int trianglePoint1, float rate);
    static engine::Vector3 LerpPoint(const engine::Vector3& p0, const engine::Vector3& p1, float rate) {
        return p0 + (p1 - p0) * rate;
    }

    static void DeclareFields(engine::FieldList<MeshSlicer>& f) { f.Add("Test", &MeshSlicer::Test); }

private:
    // Splits the triangle at `cursor` by the plane (the table of cases); no change when it is not crossed.
    void SplitTriangle(std::size_t cursor, const SlicePlane& plane);
};

}  // namespace gameplay::rings
