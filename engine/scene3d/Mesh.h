#pragma once
// engine/scene3d/Mesh.h — vertex data, bounds, combining, and the texture packer.
//
// A Mesh is a shared asset (std::shared_ptr): renderers that show it hold it. Its arrays live in
// memory and stay readable and writable at run time, so game code builds and cuts meshes and tests
// read them back; the window backend uploads a mesh again whenever Version() has moved on.
// Main thread only.
//
// Sections: Bounds · sub-meshes and skinning data · Mesh · combining · texture packer.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Math.h"

namespace engine {

class Texture;

// ---- Bounds --------------------------------------------------------------------------------

// An axis-aligned box given by its centre and half size.
struct Bounds {
    Vector3 center{0.0f};
    Vector3 extents{0.0f};

    constexpr Bounds() = default;
    // A box of full size `size` around `center`.
    Bounds(const Vector3& c, const Vector3& size) : center(c), extents(size * 0.5f) {}
    static Bounds FromMinMax(const Vector3& min, const Vector3& max);

    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }
    Vector3 Size() const { return extents * 2.0f; }
    void SetMinMax(const Vector3& min, const Vector3& max);
    // Grows to hold the point / the other box.
    void Encapsulate(const Vector3& point);
    void Encapsulate(const Bounds& other);
    // Grows every side by amount / 2.
    void Expand(float amount) { extents += Vector3(amount * 0.5f); }
    bool Contains(const Vector3& point) const;
    bool Intersects(const Bounds& other) const;
    // The box around this one after `m` (position, rotation and scale).
    Bounds Transformed(const Matrix4x4& m) const;
    bool operator==(const Bounds&) const = default;
};

// ---- Sub-meshes and skinning data ----------------------------------------------------------

enum class MeshTopology : std::uint8_t { Triangles, Lines, Points };

// A range of the index buffer drawn with one material.
struct SubMeshDescriptor {
    int indexStart = 0;
    int indexCount = 0;
    MeshTopology topology = MeshTopology::Triangles;
    bool operator==(const SubMeshDescriptor&) const = default;
};

// Up to four bones influencing a vertex; weights sum to 1 for skinned vertices.
struct BoneWeight {
    int boneIndex0 = 0, boneIndex1 = 0, boneIndex2 = 0, boneIndex3 = 0;
    float weight0 = 0.0f, weight1 = 0.0f, weight2 = 0.0f, weight3 = 0.0f;
    bool operator==(const BoneWeight&) const = default;
};

// ---- Mesh ----------------------------------------------------------------------------------

class Mesh;

// One mesh (or one sub-mesh of it) to combine, with its placement.
struct CombineInstance {
    std::shared_ptr<Mesh> mesh;
    // The sub-mesh to take; -1 takes every sub-mesh.
    int subMeshIndex = -1;
    Matrix4x4 transform{1.0f};
};

class Mesh final : public Asset {
    ENGINE_ASSET(Mesh)
public:
    // A new empty mesh.
    static std::shared_ptr<Mesh> Create(const std::string& name = "Mesh");
    // A deep copy; the copy is named "<name> (Instance)" unless `name` is given.
    std::shared_ptr<Mesh> Clone(const std::string& name = {}) const;

    // Empties every array and sub-mesh (the name stays).
    void Clear();

    // ---- Vertex arrays ----
    // Setting an attribute array needs one entry per vertex (or none, to remove it): a wrong length
    // is logged and ignored. Setting fewer vertices than the indices use drops the indices (logged).
    // Each array has two setters: one takes a vector over (one-off builds), the other copies a span
    // into the mesh's existing storage, so a mesh refilled every frame with the same or fewer
    // entries allocates nothing. A vector passed by name goes to the copying one.
    const std::vector<Vector3>& Vertices() const { return vertices_; }
    // Makes room for `vertices` positions, normals and first texture coordinates and for
    // `indices` indices, changing nothing else: refills up to that size then allocate nothing.
    void Reserve(std::size_t vertices, std::size_t indices);
    void SetVertices(std::vector<Vector3>&& vertices);
    void SetVertices(std::span<const Vector3> vertices);
    int VertexCount() const { return static_cast<int>(vertices_.size()); }
    const std::vector<Vector3>& Normals() const { return normals_; }
    void SetNormals(std::vector<Vector3>&& normals);
    void SetNormals(std::span<const Vector3> normals);
    // xyz tangent direction, w the bitangent sign (+1 or -1).
    const std::vector<Vector4>& Tangents() const { return tangents_; }
    void SetTangents(std::vector<Vector4>&& tangents);
    void SetTangents(std::span<const Vector4> tangents);
    // Texture coordinate sets 0 and 1.
    const std::vector<Vector2>& Uv() const { return uv_; }
    void SetUv(std::vector<Vector2>&& uv);
    void SetUv(std::span<const Vector2> uv);
    const std::vector<Vector2>& Uv2() const { return uv2_; }
    void SetUv2(std::vector<Vector2>&& uv);
    void SetUv2(std::span<const Vector2> uv);
    const std::vector<Color>& Colors() const { return colors_; }
    void SetColors(std::vector<Color>&& colors);
    void SetColors(std::span<const Color> colors);

    // ---- Indices and sub-meshes ----
    // Every sub-mesh's indices, in sub-mesh order.
    const std::vector<std::uint32_t>& Indices() const { return indices_; }
    // Replaces everything with one triangle sub-mesh; indices beyond the vertices are logged and
    // refused; a count that is not a multiple of 3 is logged and refused. Empty clears the indices.
    void SetTriangles(std::vector<std::uint32_t>&& triangles);
    void SetTriangles(std::span<const std::uint32_t> triangles);
    // Replaces one sub-mesh's indices (sub-meshes after it move); false (logged) when out of range.
    bool SetTriangles(const std::vector<std::uint32_t>& triangles, int subMesh);
    bool SetIndices(const std::vector<std::uint32_t>& indices, MeshTopology topology, int subMesh);
    // The indices of one sub-mesh; empty when out of range.
    std::vector<std::uint32_t> GetTriangles(int subMesh) const;
    int SubMeshCount() const { return static_cast<int>(subMeshes_.size()); }
    // Adds empty sub-meshes or drops the last ones (with their indices).
    void SetSubMeshCount(int count);
    const SubMeshDescriptor& GetSubMesh(int subMesh) const;

    // ---- Bounds and derived data ----
    // Local bounds of the vertices; updated by SetVertices and RecalculateBounds.
    const Bounds& GetBounds() const { return bounds_; }
    void SetBounds(const Bounds& bounds) { bounds_ = bounds; }
    void RecalculateBounds();
    // Area-weighted smooth normals from the triangles (vertices without triangles get (0, 0, 0)).
    void RecalculateNormals();
    // Tangents from positions, normals and uv set 0; needs all three.
    void RecalculateTangents();

    // ---- Skinning ----
    const std::vector<BoneWeight>& BoneWeights() const { return boneWeights_; }
    void SetBoneWeights(std::vector<BoneWeight>&& weights);
    void SetBoneWeights(std::span<const BoneWeight> weights);
    // Inverse bind matrices: bone space from mesh space at bind time, one per bone.
    const std::vector<Matrix4x4>& Bindposes() const { return bindposes_; }
    void SetBindposes(std::vector<Matrix4x4> bindposes) {
        bindposes_ = std::move(bindposes);
        MarkChanged();
    }

    // ---- Upload hints for the backend ----
    // The mesh changes often (trails, lines, ribbons).
    void MarkDynamic() { dynamic_ = true; }
    bool IsDynamic() const { return dynamic_; }
    // Moves on with every change of the mesh's data.
    std::uint64_t Version() const { return version_; }

    // ---- Combining ----
    // Replaces this mesh with the combination of `instances` (see CombineInstance).
    // mergeSubMeshes: one sub-mesh of all triangles; else one sub-mesh per instance. useMatrices:
    // positions, normals and tangents go through each instance's transform. Bone weights are
    // kept with their bone indices moved past the bones of the meshes before (bind poses are
    // concatenated), so the combined bones are the instances' bones in instance order.
    void CombineMeshes(const std::vector<CombineInstance>& instances, bool mergeSubMeshes = true,
                       bool useMatrices = true);

private:
    void MarkChanged() { ++version_; }
    bool CheckLength(std::size_t size, const char* what) const;
    // Replaces one per-vertex channel when its length fits the vertices (else logs and keeps it).
    template <typename T>
    void SetChannel(std::vector<T>& channel, std::vector<T>&& values, const char* what) {
        if (!CheckLength(values.size(), what)) return;
        channel = std::move(values);
        MarkChanged();
    }
    template <typename T>
    void SetChannel(std::vector<T>& channel, std::span<const T> values, const char* what) {
        if (!CheckLength(values.size(), what)) return;
        CopyInto(channel, values);
        MarkChanged();
    }
    // Copies into the existing storage (also from a span of that same storage).
    template <typename T>
    static void CopyInto(std::vector<T>& storage, std::span<const T> values) {
        const T* begin = storage.data();
        const std::less<const T*> before;  // a total order, also for pointers into other arrays
        if (!before(values.data(), begin) && before(values.data(), begin + storage.size())) {
            // A part of itself: move it to the front, then cut the rest.
            if (values.data() != begin) std::copy(values.begin(), values.end(), storage.begin());
            storage.resize(values.size());
            return;
        }
        storage.assign(values.begin(), values.end());
    }
    // What changes with the vertex count: attribute arrays and indices that no longer fit.
    void VerticesChanged(bool sameCount);
    bool CheckIndices(std::span<const std::uint32_t> indices) const;
    bool CheckTriangleCount(std::size_t count) const;

    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector4> tangents_;
    std::vector<Vector2> uv_;
    std::vector<Vector2> uv2_;
    std::vector<Color> colors_;
    std::vector<std::uint32_t> indices_;
    std::vector<SubMeshDescriptor> subMeshes_;
    std::vector<BoneWeight> boneWeights_;
    std::vector<Matrix4x4> bindposes_;
    Bounds bounds_;
    bool dynamic_ = false;
    std::uint64_t version_ = 1;
};

// ---- Texture packer ------------------------------------------------------------------------

// Packs `textures` into `atlas` with `padding` pixels between them and returns one rectangle per
// texture in 0..1 atlas units, in input order. The atlas is resized as needed (powers of two up to
// `maxAtlasSize`); when they still do not fit, every texture is scaled down by the same factor.
// A null texture gets an empty rectangle. The atlas keeps its pixels only where textures landed.
std::vector<Rect> PackTextures(Texture& atlas, const std::vector<std::shared_ptr<Texture>>& textures, int padding = 0,
                               int maxAtlasSize = 2048);

}  // namespace engine
