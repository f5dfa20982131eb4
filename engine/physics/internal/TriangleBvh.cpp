/*
 * Builds a binary tree of boxes over a triangle list and finds the nearest triangle along a ray.
 * Build copies the triangles into tris_ and makes one root, which Subdivide splits recursively by
 * reordering tris_ in place, so that a leaf is just a range of slots. Raycast walks the finished
 * tree with a small stack and shrinks its reach at each hit. Build must run before a query can
 * find anything; it discards the previous tree, and an empty tree reports no hit.
 */
#include "engine/physics/internal/TriangleBvh.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::physics_detail {

namespace {

// Twelve bins leave eleven candidate planes between them on each axis.
constexpr int kBins = 12;
constexpr std::uint32_t kLeafSize = 4;
// The traversal stack holds 64 entries; a tree this deep never arises from a sane split, and a
// degenerate one is cut into a leaf instead.
constexpr int kMaxDepth = 60;

// Half the surface area, which is enough because costs are only compared with each other. The
// clamp turns an inverted empty box into 0 instead of infinities or NaN.
float Area(const Aabb& b) {
    const Vector3 e = glm::max(b.max - b.min, Vector3(0.0f));
    return e.x * e.y + e.y * e.z + e.z * e.x;
}

}  // namespace

void TriangleBvh::Build(const std::vector<Vector3>& vertices, const std::vector<std::uint32_t>& indices) {
    nodes_.clear();
    tris_.clear();
    const std::size_t count = indices.size() / 3;
    if (count == 0) return;
    tris_.resize(count);
    std::vector<Vector3> centroids(count);
    for (std::size_t i = 0; i < count; ++i) {
        Tri& t = tris_[i];
        t.a = vertices[indices[i * 3]];
        t.b = vertices[indices[i * 3 + 1]];
        t.c = vertices[indices[i * 3 + 2]];
        // Subdivide shuffles tris_, so each triangle carries its place in the mesh's list for
        // Raycast to report.
        t.index = static_cast<std::uint32_t>(i);
        centroids[i] = (t.a + t.b + t.c) / 3.0f;
    }
    // Each split leaves both sides non-empty, so there are at most 2 * count - 1 nodes and this
    // reserve covers them.
    nodes_.reserve(count * 2);
    nodes_.push_back(Node{Vector3(0.0f), 0, Vector3(0.0f), static_cast<std::uint32_t>(count)});
    Subdivide(0, centroids, 0);
}

void TriangleBvh::Subdivide(std::uint32_t nodeIndex, std::vector<Vector3>& centroids, int depth) {
    {
        Node& node = nodes_[nodeIndex];
        Aabb box = Aabb::Empty();
        for (std::uint32_t i = node.first; i < node.first + node.count; ++i) {
            box.Grow(tris_[i].a);
            box.Grow(tris_[i].b);
            box.Grow(tris_[i].c);
        }
        node.min = box.min;
        node.max = box.max;
    }
    const std::uint32_t first = nodes_[nodeIndex].first;
    const std::uint32_t count = nodes_[nodeIndex].count;
    if (count <= kLeafSize || depth >= kMaxDepth) return;

    Aabb centroidBox = Aabb::Empty();
    for (std::uint32_t i = first; i < first + count; ++i) centroidBox.Grow(centroids[i]);

    // Binned surface-area heuristic over all three axes.
    int bestAxis = -1;
    float bestSplit = 0.0f;
    float bestCost = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        const float lo = centroidBox.min[axis], hi = centroidBox.max[axis];
        // With no spread on this axis there is nothing to split, and the scale below would divide
        // by zero.
        if (!(hi > lo)) continue;
        struct Bin {
            Aabb box = Aabb::Empty();
            std::uint32_t count = 0;
        } bins[kBins];
        const float scale = kBins / (hi - lo);
        for (std::uint32_t i = first; i < first + count; ++i) {
            int b = static_cast<int>((centroids[i][axis] - lo) * scale);
            // The highest centroid lands one past the end. With lo = 0 and hi = 6 the scale is 2,
            // so a centroid at 6 gives bin 12, which is clamped to 11.
            b = std::clamp(b, 0, kBins - 1);
            bins[b].count++;
            bins[b].box.Grow(tris_[i].a);
            bins[b].box.Grow(tris_[i].b);
            bins[b].box.Grow(tris_[i].c);
        }
        float leftArea[kBins - 1], rightArea[kBins - 1];
        std::uint32_t leftCount[kBins - 1], rightCount[kBins - 1];
        Aabb l = Aabb::Empty(), r = Aabb::Empty();
        std::uint32_t ln = 0, rn = 0;
        // One loop sweeps from both ends. Entry i of the left arrays covers bins 0 to i and entry
        // i of the right arrays covers the rest, so the first pass fills leftCount[0] and
        // rightCount[10].
        for (int i = 0; i < kBins - 1; ++i) {
            ln += bins[i].count;
            if (bins[i].count) l.Grow(bins[i].box);
            leftCount[i] = ln;
            leftArea[i] = ln ? Area(l) : 0.0f;
            rn += bins[kBins - 1 - i].count;
            if (bins[kBins - 1 - i].count) r.Grow(bins[kBins - 1 - i].box);
            rightCount[kBins - 2 - i] = rn;
            rightArea[kBins - 2 - i] = rn ? Area(r) : 0.0f;
        }
        for (int i = 0; i < kBins - 1; ++i) {
            const float cost = leftCount[i] * leftArea[i] + rightCount[i] * rightArea[i];
            if (cost < bestCost) {
                bestCost = cost;
                bestAxis = axis;
                // The plane is the upper edge of bin i. With lo = 0 and scale = 2, i = 2 gives
                // 1.5.
                bestSplit = lo + (i + 1) / scale;
            }
        }
    }
    if (bestAxis < 0) return;  // every centroid in one point: keep a leaf
    const Node& self = nodes_[nodeIndex];
    // The costs leave out the division by the parent's area, so the parent's area is multiplied in
    // here instead. When no split beats testing every triangle, the node stays a leaf, even with
    // more than kLeafSize triangles.
    if (bestCost >= Area(Aabb{self.min, self.max}) * static_cast<float>(count)) return;

    std::uint32_t i = first, j = first + count;
    // Partitions in place. Centroids must move together with their triangles, since the recursive
    // calls read both by the same slot. After a swap i stays put, because the triangle brought in
    // has not been tested yet.
    while (i < j) {
        if (centroids[i][bestAxis] < bestSplit) {
            ++i;
        } else {
            --j;
            std::swap(tris_[i], tris_[j]);
            std::swap(centroids[i], centroids[j]);
        }
    }
    const std::uint32_t leftCount = i - first;
    // Binning and this comparison round differently, so one side may come out empty. Splitting
    // then would recurse on the same range.
    if (leftCount == 0 || leftCount == count) return;

    // Siblings are stored side by side, so first alone locates both children; a count of 0 marks
    // the node as inner.
    const auto left = static_cast<std::uint32_t>(nodes_.size());
    nodes_.push_back(Node{Vector3(0.0f), first, Vector3(0.0f), leftCount});
    nodes_.push_back(Node{Vector3(0.0f), i, Vector3(0.0f), count - leftCount});
    nodes_[nodeIndex].first = left;
    nodes_[nodeIndex].count = 0;
    Subdivide(left, centroids, depth + 1);
    Subdivide(left + 1, centroids, depth + 1);
}

bool TriangleBvh::Raycast(const Vector3& origin, const Vector3& dir, float tMax, TriangleHit& hit) const {
    if (nodes_.empty()) return false;
    // Zero components become infinities, which RayAabb handles.
    const Vector3 invDir(1.0f / dir.x, 1.0f / dir.y, 1.0f / dir.z);
    float best = tMax;
    bool found = false;
    struct Entry {
        std::uint32_t node;
        float enter;
    };
    // Visiting an inner node removes one entry and adds at most two, so the stack grows by at most
    // one per level and the depth limit of 60 keeps it within 64.
    Entry stack[64];
    int top = 0;
    float enter = 0.0f;
    if (!RayAabb(origin, invDir, Aabb{nodes_[0].min, nodes_[0].max}, best, enter)) return false;
    stack[top++] = {0, enter};
    while (top > 0) {
        const Entry e = stack[--top];
        // A hit found since this node was pushed may already be nearer than its box.
        if (e.enter > best) continue;
        const Node& n = nodes_[e.node];
        if (n.count > 0) {
            for (std::uint32_t i = n.first; i < n.first + n.count; ++i) {
                const Tri& tri = tris_[i];
                float t, u, v;
                // Passing best as the limit rejects farther triangles inside the test itself, and
                // hit stays untouched until something is struck.
                if (RayTriangle(origin, dir, tri.a, tri.b, tri.c, best, t, u, v)) {
                    best = t;
                    hit.t = t;
                    hit.u = u;
                    hit.v = v;
                    hit.triangle = static_cast<int>(tri.index);
                    found = true;
                }
            }
            continue;
        }
        // The nearer child goes on top so that its hits cut the search of the farther one.
        const Node& l = nodes_[n.first];
        const Node& r = nodes_[n.first + 1];
        float tl = 0.0f, tr = 0.0f;
        const bool hl = RayAabb(origin, invDir, Aabb{l.min, l.max}, best, tl);
        const bool hr = RayAabb(origin, invDir, Aabb{r.min, r.max}, best, tr);
        if (hl && hr) {
            if (tl <= tr) {
                stack[top++] = {n.first + 1, tr};
                stack[top++] = {n.first, tl};
            } else {
                stack[top++] = {n.first, tl};
                stack[top++] = {n.first + 1, tr};
            }
        } else if (hl) {
            stack[top++] = {n.first, tl};
        } else if (hr) {
            stack[top++] = {n.first + 1, tr};
        }
    }
    return found;
}

}  // namespace engine::physics_detail
