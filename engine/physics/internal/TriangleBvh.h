#pragma once
// engine/physics/internal/TriangleBvh.h — a bounding-volume tree over the triangles of a mesh
// collider, in the mesh's own space. Private to the physics module.
//
// Built once (binned surface-area split, up to four triangles a leaf) and read-only afterwards,
// so one tree may serve every collider that shares the mesh.

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/internal/Shapes.h"

namespace engine::physics_detail {

struct TriangleHit {
    float t = 0.0f;  // along the query direction
    float u = 0.0f, v = 0.0f;
    int triangle = -1;  // index into the mesh's triangle list
};

class TriangleBvh {
public:
    // `indices` holds three vertex indices a triangle; both are validated by the caller.
    void Build(const std::vector<Vector3>& vertices, const std::vector<std::uint32_t>& indices);

    // The nearest triangle along the ray within tMax (both faces count).
    bool Raycast(const Vector3& origin, const Vector3& dir, float tMax, TriangleHit& hit) const;
    // Calls visit(triangleIndex, a, b, c) for every triangle whose box overlaps `box`; stops
    // early when visit returns false.
    template <typename Visit>
    void Query(const Aabb& box, Visit&& visit) const;

    Aabb Bounds() const { return nodes_.empty() ? Aabb{} : Aabb{nodes_[0].min, nodes_[0].max}; }
    std::size_t NodeCount() const { return nodes_.size(); }

private:
    struct Node {
        Vector3 min;
        std::uint32_t first;  // leaf: first triangle slot; inner: index of the left child
        Vector3 max;
        std::uint32_t count;  // triangles in a leaf; 0 for an inner node
    };
    struct Tri {
        Vector3 a, b, c;
        std::uint32_t index;
    };

    void Subdivide(std::uint32_t node, std::vector<Vector3>& centroids, int depth);

    std::vector<Node> nodes_;
    std::vector<Tri> tris_;  // in leaf order
};

template <typename Visit>
void TriangleBvh::Query(const Aabb& box, Visit&& visit) const {
    if (nodes_.empty()) return;
    std::uint32_t stack[64];
    int top = 0;
    stack[top++] = 0;
    while (top > 0) {
        const Node& n = nodes_[stack[--top]];
        if (!box.Overlaps(Aabb{n.min, n.max})) continue;
        if (n.count > 0) {
            for (std::uint32_t i = n.first; i < n.first + n.count; ++i) {
                const Tri& t = tris_[i];
                Aabb tb{glm::min(glm::min(t.a, t.b), t.c), glm::max(glm::max(t.a, t.b), t.c)};
                if (box.Overlaps(tb) && !visit(static_cast<int>(t.index), t.a, t.b, t.c)) return;
            }
        } else {
            stack[top++] = n.first;
            stack[top++] = n.first + 1;
        }
    }
}

}  // namespace engine::physics_detail
