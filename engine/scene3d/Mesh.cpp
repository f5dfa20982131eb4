/*
 * Keeps the arrays of a mesh consistent with each other, and packs separate textures into one
 * atlas. Vertices come first: index lists are checked against the current vertex count, and a
 * change of that count drops whatever no longer fits. Sub-meshes are ranges laid end to end in one
 * shared index array, so resizing one shifts those after it. Bounds, normals and tangents are
 * derived from the stored arrays, and tangents need normals and uv to be there already. Methods
 * that edit the geometry finish with MarkChanged.
 */
#include "engine/scene3d/Mesh.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/content/Texture.h"
#include "engine/core/Log.h"

namespace engine {

// ---- Bounds --------------------------------------------------------------------------------

Bounds Bounds::FromMinMax(const Vector3& min, const Vector3& max) {
    Bounds b;
    b.SetMinMax(min, max);
    return b;
}

// Stores the box as centre and half size: corners (0,0,0) and (2,4,6) give centre (1,2,3) and
// extents (1,2,3). Min must not exceed max on an axis, or that extent turns negative.
void Bounds::SetMinMax(const Vector3& min, const Vector3& max) {
    center = (min + max) * 0.5f;
    extents = (max - min) * 0.5f;
}

// The current box always counts, so begin with a box around the first point; one left at the
// origin would keep the origin inside.
void Bounds::Encapsulate(const Vector3& point) { SetMinMax(glm::min(Min(), point), glm::max(Max(), point)); }

void Bounds::Encapsulate(const Bounds& other) {
    SetMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

// Points exactly on a face count as inside.
bool Bounds::Contains(const Vector3& p) const {
    const Vector3 lo = Min();
    const Vector3 hi = Max();
    return p.x >= lo.x && p.y >= lo.y && p.z >= lo.z && p.x <= hi.x && p.y <= hi.y && p.z <= hi.z;
}

// Boxes overlap only if their ranges overlap on all three axes. Touching is enough: x ranges 0 to
// 1 and 1 to 2 meet.
bool Bounds::Intersects(const Bounds& o) const {
    const Vector3 a0 = Min(), a1 = Max(), b0 = o.Min(), b1 = o.Max();
    return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
}

Bounds Bounds::Transformed(const Matrix4x4& m) const {
    // The extents of a transformed box are the absolute matrix applied to the extents.
    Bounds out;
    // The 1 in w lets the translation move the centre. The extents below use only the 3x3 part,
    // since a size does not move.
    out.center = Vector3(m * Vector4(center, 1.0f));
    const glm::mat3 r(m);
    for (int i = 0; i < 3; ++i) {
        // Indexing is r[column][row], so this walks row i. A quarter turn about z takes extents
        // (1,2,3) to (2,1,3); without abs the -1 in that matrix would make an extent negative.
        out.extents[i] = std::abs(r[0][i]) * extents.x + std::abs(r[1][i]) * extents.y + std::abs(r[2][i]) * extents.z;
    }
    return out;
}

// ---- Mesh ----------------------------------------------------------------------------------

std::shared_ptr<Mesh> Mesh::Create(const std::string& name) {
    auto m = std::make_shared<Mesh>();
    m->SetName(name);
    return m;
}

// Copies all the geometry, then gives the copy its own name, no path and a version count that
// starts again at 1. An empty name yields the source's name plus " (Instance)".
std::shared_ptr<Mesh> Mesh::Clone(const std::string& name) const {
    auto m = std::make_shared<Mesh>(*this);
    m->SetName(name.empty() ? Name() + " (Instance)" : name);
    m->SetPath({});
    m->version_ = 1;
    return m;
}

void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    tangents_.clear();
    uv_.clear();
    uv2_.clear();
    colors_.clear();
    indices_.clear();
    subMeshes_.clear();
    boneWeights_.clear();
    bindposes_.clear();
    bounds_ = {};
    MarkChanged();
}

// Size 0 passes because an attribute may be absent; otherwise there must be one entry per vertex.
bool Mesh::CheckLength(std::size_t size, const char* what) const {
    if (size == 0 || size == vertices_.size()) return true;
    Log::Error("[scene3d] mesh " + std::string(what) + " ignored: " + Name() + " (" + std::to_string(size) +
               " entries for " + std::to_string(vertices_.size()) + " vertices)");
    return false;
}

// An index must be below the current vertex count, so vertices have to be set before indices. An
// empty list passes; on a mesh without vertices any index is refused.
bool Mesh::CheckIndices(std::span<const std::uint32_t> indices) const {
    const std::size_t n = vertices_.size();
    for (std::uint32_t i : indices) {
        if (i >= n) {
            Log::Error("[scene3d] mesh indices refused: " + Name() + " (index " + std::to_string(i) + " of " +
                       std::to_string(n) + " vertices)");
            return false;
        }
    }
    return true;
}

bool Mesh::CheckTriangleCount(std::size_t count) const {
    if (count % 3 == 0) return true;
    Log::Error("[scene3d] mesh triangles refused: " + Name() + " (" + std::to_string(count) +
               " indices is not a multiple of 3)");
    return false;
}

// Only sets capacity aside. Sizes and contents stay the same, so the mesh is not marked as
// changed.
void Mesh::Reserve(std::size_t vertices, std::size_t indices) {
    vertices_.reserve(vertices);
    normals_.reserve(vertices);
    uv_.reserve(vertices);
    indices_.reserve(indices);
}

void Mesh::SetVertices(std::vector<Vector3>&& vertices) {
    // Compared before the assignment, while vertices_ still has its old length.
    const bool sameCount = vertices.size() == vertices_.size();
    vertices_ = std::move(vertices);
    VerticesChanged(sameCount);
}

void Mesh::SetVertices(std::span<const Vector3> vertices) {
    const bool sameCount = vertices.size() == vertices_.size();
    CopyInto(vertices_, vertices);
    VerticesChanged(sameCount);
}

// With the count unchanged, attributes and indices still line up, so a mesh that only moves its
// vertices skips the checks and just gets new bounds.
void Mesh::VerticesChanged(bool sameCount) {
    if (!sameCount) {
        // Attribute arrays of the old length no longer match; keep only what still fits.
        auto fit = [&](auto& v) {
            if (!v.empty() && v.size() != vertices_.size()) v.clear();
        };
        fit(normals_);
        fit(tangents_);
        fit(uv_);
        fit(uv2_);
        fit(colors_);
        fit(boneWeights_);
        std::uint32_t maxIndex = 0;
        for (std::uint32_t i : indices_) maxIndex = std::max(maxIndex, i);
        // The indices go all together or stay all together. With 4 vertices left, a highest index
        // of 3 keeps them and a highest index of 5 drops them.
        if (!indices_.empty() && maxIndex >= vertices_.size()) {
            Log::Error("[scene3d] mesh indices dropped: " + Name() + " (they use vertex " + std::to_string(maxIndex) +
                       " of " + std::to_string(vertices_.size()) + ")");
            indices_.clear();
            // The sub-meshes stay, now empty, so their number and topology survive until new
            // indices arrive.
            for (auto& s : subMeshes_) s.indexStart = s.indexCount = 0;
        }
    }
    RecalculateBounds();
    MarkChanged();
}

void Mesh::SetNormals(std::vector<Vector3>&& normals) { SetChannel(normals_, std::move(normals), "normals"); }
void Mesh::SetNormals(std::span<const Vector3> normals) { SetChannel(normals_, normals, "normals"); }

void Mesh::SetTangents(std::vector<Vector4>&& tangents) { SetChannel(tangents_, std::move(tangents), "tangents"); }
void Mesh::SetTangents(std::span<const Vector4> tangents) { SetChannel(tangents_, tangents, "tangents"); }

void Mesh::SetUv(std::vector<Vector2>&& uv) { SetChannel(uv_, std::move(uv), "uv"); }
void Mesh::SetUv(std::span<const Vector2> uv) { SetChannel(uv_, uv, "uv"); }

void Mesh::SetUv2(std::vector<Vector2>&& uv) { SetChannel(uv2_, std::move(uv), "uv2"); }
void Mesh::SetUv2(std::span<const Vector2> uv) { SetChannel(uv2_, uv, "uv2"); }

void Mesh::SetColors(std::vector<Color>&& colors) { SetChannel(colors_, std::move(colors), "colours"); }
void Mesh::SetColors(std::span<const Color> colors) { SetChannel(colors_, colors, "colours"); }

void Mesh::SetBoneWeights(std::vector<BoneWeight>&& weights) {
    SetChannel(boneWeights_, std::move(weights), "bone weights");
}
void Mesh::SetBoneWeights(std::span<const BoneWeight> weights) { SetChannel(boneWeights_, weights, "bone weights"); }

// Both checks run before anything is stored, so a refused list leaves the mesh as it was. On
// success the whole index array is replaced, and all earlier sub-meshes give way to a single one
// covering it.
void Mesh::SetTriangles(std::vector<std::uint32_t>&& triangles) {
    if (!CheckTriangleCount(triangles.size()) || !CheckIndices(triangles)) return;
    indices_ = std::move(triangles);
    subMeshes_.assign(1, SubMeshDescriptor{0, static_cast<int>(indices_.size()), MeshTopology::Triangles});
    MarkChanged();
}

void Mesh::SetTriangles(std::span<const std::uint32_t> triangles) {
    if (!CheckTriangleCount(triangles.size()) || !CheckIndices(triangles)) return;
    CopyInto(indices_, triangles);
    subMeshes_.assign(1, SubMeshDescriptor{0, static_cast<int>(indices_.size()), MeshTopology::Triangles});
    MarkChanged();
}

// Replaces a single sub-mesh, unlike the two overloads above; SetIndices checks the sub-mesh
// number and the indices.
bool Mesh::SetTriangles(const std::vector<std::uint32_t>& triangles, int subMesh) {
    if (!CheckTriangleCount(triangles.size())) return false;
    return SetIndices(triangles, MeshTopology::Triangles, subMesh);
}

// Swaps one sub-mesh's range inside the shared index array. Sub-mesh 0 is created on the spot when
// the mesh has none; any other number must exist already, for instance through SetSubMeshCount.
bool Mesh::SetIndices(const std::vector<std::uint32_t>& indices, MeshTopology topology, int subMesh) {
    if (subMesh < 0 || subMesh >= SubMeshCount()) {
        if (subMesh == 0 && subMeshes_.empty()) {
            subMeshes_.push_back({});
        } else {
            Log::Error("[scene3d] mesh sub-mesh out of range: " + Name() + " (" + std::to_string(subMesh) + " of " +
                       std::to_string(SubMeshCount()) + ")");
            return false;
        }
    }
    // Checked before the erase, so a bad list leaves the stored indices as they were.
    if (!CheckIndices(indices)) return false;
    SubMeshDescriptor& d = subMeshes_[static_cast<std::size_t>(subMesh)];
    // Taken while d still has its old count, and negative when the range shrinks. If sub-mesh 0
    // goes from 6 indices to 9, delta is 3 and the start of sub-mesh 1 moves from 6 to 9.
    const int delta = static_cast<int>(indices.size()) - d.indexCount;
    indices_.erase(indices_.begin() + d.indexStart, indices_.begin() + d.indexStart + d.indexCount);
    indices_.insert(indices_.begin() + d.indexStart, indices.begin(), indices.end());
    d.indexCount = static_cast<int>(indices.size());
    d.topology = topology;
    for (std::size_t i = static_cast<std::size_t>(subMesh) + 1; i < subMeshes_.size(); ++i) {
        subMeshes_[i].indexStart += delta;
    }
    MarkChanged();
    return true;
}

// Returns a copy of the range whatever its topology is. A number out of range gives an empty list.
std::vector<std::uint32_t> Mesh::GetTriangles(int subMesh) const {
    if (subMesh < 0 || subMesh >= SubMeshCount()) return {};
    const SubMeshDescriptor& d = subMeshes_[static_cast<std::size_t>(subMesh)];
    return {indices_.begin() + d.indexStart, indices_.begin() + d.indexStart + d.indexCount};
}

// Shrinking cuts the index array where the first removed sub-mesh starts, which relies on the
// ranges being in order: with starts 0, 6 and 18, a count of 1 keeps 6 indices. Growing adds empty
// sub-meshes at the end of the array. A negative count is taken as 0.
void Mesh::SetSubMeshCount(int count) {
    count = std::max(0, count);
    if (count < SubMeshCount()) {
        const SubMeshDescriptor& first = subMeshes_[static_cast<std::size_t>(count)];
        indices_.resize(static_cast<std::size_t>(first.indexStart));
        subMeshes_.resize(static_cast<std::size_t>(count));
    } else {
        while (SubMeshCount() < count) {
            subMeshes_.push_back({static_cast<int>(indices_.size()), 0, MeshTopology::Triangles});
        }
    }
    MarkChanged();
}

// A bad number gets a shared static descriptor, so there is always something to refer to.
// Otherwise the reference points into subMeshes_ and holds only until that list changes.
const SubMeshDescriptor& Mesh::GetSubMesh(int subMesh) const {
    static const SubMeshDescriptor empty;
    if (subMesh < 0 || subMesh >= SubMeshCount()) return empty;
    return subMeshes_[static_cast<std::size_t>(subMesh)];
}

// Covers all vertices, including those no triangle uses. It does not call MarkChanged itself;
// VerticesChanged and CombineMeshes do so right after it.
void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = {};
        return;
    }
    // Seeded with a real vertex, because starting from zero would pull the origin into the box.
    Vector3 lo = vertices_.front(), hi = vertices_.front();
    for (const Vector3& v : vertices_) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    bounds_.SetMinMax(lo, hi);
}

// Sums the face normals at each shared vertex, which smooths the shading across faces. Vertices
// duplicated along an edge keep separate normals and so a hard crease.
void Mesh::RecalculateNormals() {
    // Summed in the existing storage: meshes rebuilt every frame keep their capacity.
    std::vector<Vector3>& normals = normals_;
    normals.assign(vertices_.size(), Vector3(0.0f));
    for (const SubMeshDescriptor& d : subMeshes_) {
        if (d.topology != MeshTopology::Triangles) continue;
        // The i + 2 test skips one or two leftover indices, since SetIndices does not ask for a
        // multiple of 3. Of 7 indices, the last is ignored.
        for (int i = d.indexStart; i + 2 < d.indexStart + d.indexCount; i += 3) {
            const std::uint32_t a = indices_[static_cast<std::size_t>(i)];
            const std::uint32_t b = indices_[static_cast<std::size_t>(i) + 1];
            const std::uint32_t c = indices_[static_cast<std::size_t>(i) + 2];
            // The cross product's length is twice the area: larger faces weigh more.
            const Vector3 n = glm::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
            normals[a] += n;
            normals[b] += n;
            normals[c] += n;
        }
    }
    for (Vector3& n : normals) {
        const float len = glm::length(n);
        // A vertex in no triangle, or only in ones without area, has a sum near zero. Dividing by
        // that length would give NaN or noise, so it gets a zero normal.
        n = len > 1e-12f ? n / len : Vector3(0.0f);
    }
    MarkChanged();
}

// Finds for each vertex the direction in which u grows along the surface, at right angles to the
// normal, and puts the handedness in w.
void Mesh::RecalculateTangents() {
    if (normals_.size() != vertices_.size() || uv_.size() != vertices_.size()) {
        Log::Error("[scene3d] mesh tangents need normals and uv: " + Name());
        return;
    }
    std::vector<Vector3> tan(vertices_.size(), Vector3(0.0f));
    std::vector<Vector3> bit(vertices_.size(), Vector3(0.0f));
    for (const SubMeshDescriptor& d : subMeshes_) {
        if (d.topology != MeshTopology::Triangles) continue;
        for (int i = d.indexStart; i + 2 < d.indexStart + d.indexCount; i += 3) {
            const std::uint32_t a = indices_[static_cast<std::size_t>(i)];
            const std::uint32_t b = indices_[static_cast<std::size_t>(i) + 1];
            const std::uint32_t c = indices_[static_cast<std::size_t>(i) + 2];
            const Vector3 e1 = vertices_[b] - vertices_[a], e2 = vertices_[c] - vertices_[a];
            const Vector2 d1 = uv_[b] - uv_[a], d2 = uv_[c] - uv_[a];
            // Solves e1 = d1.x * t + d1.y * bt and e2 = d2.x * t + d2.y * bt for t and bt. With e1
            // (1,0,0), e2 (0,1,0), d1 (1,0) and d2 (0,1), det is 1 and t and bt come out as e1 and
            // e2.
            const float det = d1.x * d2.y - d2.x * d1.y;
            // A triangle without area in uv space has no u direction, and 1 / det would blow up,
            // so it adds nothing.
            if (std::abs(det) < 1e-12f) continue;
            const float r = 1.0f / det;
            const Vector3 t = (e1 * d2.y - e2 * d1.y) * r;
            const Vector3 bt = (e2 * d1.x - e1 * d2.x) * r;
            for (std::uint32_t v : {a, b, c}) {
                tan[v] += t;
                bit[v] += bt;
            }
        }
    }
    tangents_.resize(vertices_.size());
    for (std::size_t i = 0; i < vertices_.size(); ++i) {
        const Vector3& n = normals_[i];
        // Takes out the part of the sum that runs along the normal, leaving a direction in the
        // surface.
        Vector3 t = tan[i] - n * glm::dot(n, tan[i]);
        const float len = glm::length(t);
        t = len > 1e-12f ? t / len : Vector3(1, 0, 0);
        // A negative w marks mirrored uv. With normal (0,0,1) the example above gives 1; with d1
        // as (-1,0), t becomes (-1,0,0) while bt stays (0,1,0), so cross(n, t) is (0,-1,0) and w
        // is -1.
        const float w = glm::dot(glm::cross(n, t), bit[i]) < 0.0f ? -1.0f : 1.0f;
        tangents_[i] = Vector4(t, w);
    }
    MarkChanged();
}

// ---- Combining -----------------------------------------------------------------------------

void Mesh::CombineMeshes(const std::vector<CombineInstance>& instances, bool mergeSubMeshes, bool useMatrices) {
    // Sources may include this mesh: read every source through copies taken first.
    std::vector<std::shared_ptr<const Mesh>> sources;
    sources.reserve(instances.size());
    std::size_t vertexTotal = 0;
    for (const CombineInstance& ci : instances) {
        if (!ci.mesh) {
            // The empty entry keeps sources lined up with instances, as the main loop reads both
            // at n.
            sources.push_back(nullptr);
            continue;
        }
        // Only this mesh is really copied, because its buffers are emptied below. Other sources
        // are read in place, and the shared pointer keeps them alive.
        sources.push_back(ci.mesh.get() == this ? std::make_shared<Mesh>(*this) : std::shared_ptr<const Mesh>(ci.mesh));
        vertexTotal += ci.mesh->vertices_.size();
    }

    // An attribute is kept when some source has it; sources without it get a neutral value.
    bool hasNormals = false, hasTangents = false, hasUv = false, hasUv2 = false, hasColors = false, hasBones = false;
    for (const auto& src : sources) {
        if (!src) continue;
        hasNormals |= !src->normals_.empty();
        hasTangents |= !src->tangents_.empty();
        hasUv |= !src->uv_.empty();
        hasUv2 |= !src->uv2_.empty();
        hasColors |= !src->colors_.empty();
        hasBones |= !src->boneWeights_.empty();
    }

    // The output reuses this mesh's own buffers: combining into the same mesh every frame then
    // allocates nothing. Sources that were this mesh were copied above.
    auto reuse = [](auto& member) {
        // Moving leaves the member empty; clear then drops the entries but keeps the allocation.
        auto v = std::move(member);
        v.clear();
        return v;
    };
    std::vector<Vector3> vertices = reuse(vertices_), normals = reuse(normals_);
    std::vector<Vector4> tangents = reuse(tangents_);
    std::vector<Vector2> uv = reuse(uv_), uv2 = reuse(uv2_);
    std::vector<Color> colors = reuse(colors_);
    std::vector<BoneWeight> weights = reuse(boneWeights_);
    std::vector<Matrix4x4> bindposes = reuse(bindposes_);
    std::vector<std::uint32_t> indices = reuse(indices_);
    std::vector<SubMeshDescriptor> subMeshes = reuse(subMeshes_);
    std::size_t indexTotal = 0;
    // Counts whole sources even where an instance picks one sub-mesh, so this is an upper bound
    // for the reserve.
    for (const auto& src : sources) indexTotal += src ? src->indices_.size() : 0;
    indices.reserve(indexTotal);
    vertices.reserve(vertexTotal);
    if (hasNormals) normals.reserve(vertexTotal);
    if (hasUv) uv.reserve(vertexTotal);
    // Merged output has this one sub-mesh from the start; the loop only extends its count.
    if (mergeSubMeshes) subMeshes.push_back({0, 0, MeshTopology::Triangles});

    for (std::size_t n = 0; n < instances.size(); ++n) {
        const Mesh* src = sources[n].get();
        if (src == nullptr) continue;
        const CombineInstance& ci = instances[n];
        // Read before this source's vertices are added. After a first source of 4 vertices base is
        // 4, so index 0 of the next one is written as 4.
        const std::uint32_t base = static_cast<std::uint32_t>(vertices.size());
        const std::size_t count = src->vertices_.size();
        const glm::mat3 linear(ci.transform);
        // The inverse transpose keeps normals at right angles to the surface under uneven scale:
        // doubling x halves a normal's x part before it is made unit length again.
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
        // Without scale the normal matrix keeps unit length: no renormalising per vertex.
        auto unit = [](const Vector3& c) { return std::abs(glm::dot(c, c) - 1.0f) < 1e-5f; };
        const bool rigid = unit(linear[0]) && unit(linear[1]) && unit(linear[2]);
        const std::size_t at = vertices.size();
        vertices.resize(at + count);
        if (useMatrices) {
            for (std::size_t i = 0; i < count; ++i) vertices[at + i] = Vector3(ci.transform * Vector4(src->vertices_[i], 1.0f));
        } else {
            std::copy(src->vertices_.begin(), src->vertices_.end(), vertices.begin() + static_cast<std::ptrdiff_t>(at));
        }
        if (hasNormals) {
            // New entries start at zero, which is what a source without normals keeps.
            normals.resize(at + count, Vector3(0.0f));
            const bool has = src->normals_.size() == count;
            for (std::size_t i = 0; has && i < count; ++i) {
                Vector3 nrm = src->normals_[i];
                if (useMatrices) {
                    nrm = normalMatrix * nrm;
                    if (!rigid) {
                        const float len = glm::length(nrm);
                        if (len > 1e-12f) nrm /= len;
                    }
                }
                normals[at + i] = nrm;
            }
        }
        if (hasTangents) {
            for (std::size_t i = 0; i < count; ++i) {
                Vector4 t = i < src->tangents_.size() ? src->tangents_[i] : Vector4(1, 0, 0, 1);
                if (useMatrices && i < src->tangents_.size()) {
                    // A tangent lies in the surface, so it follows the plain matrix and not the
                    // normal matrix.
                    Vector3 d = linear * Vector3(t);
                    const float len = glm::length(d);
                    if (len > 1e-12f) d /= len;
                    t = Vector4(d, t.w);
                }
                tangents.push_back(t);
            }
        }
        // Each kept array must grow by exactly count, or the entries of later sources would land
        // on the wrong vertices. The fallback fills in for a source that lacks the attribute.
        auto append = [count](auto& dst, const auto& from, auto fallback) {
            for (std::size_t i = 0; i < count; ++i) dst.push_back(i < from.size() ? from[i] : fallback);
        };
        if (hasUv) append(uv, src->uv_, Vector2(0.0f));
        if (hasUv2) append(uv2, src->uv2_, Vector2(0.0f));
        if (hasColors) append(colors, src->colors_, Color::White());
        if (hasBones) {
            // Bind poses are joined end to end, so bone numbers shift by the number so far: after
            // a source with 20 of them, bone 3 becomes 23. This must be read before the insert
            // below.
            const int boneBase = static_cast<int>(bindposes.size());
            for (std::size_t i = 0; i < count; ++i) {
                BoneWeight w = i < src->boneWeights_.size() ? src->boneWeights_[i] : BoneWeight{};
                w.boneIndex0 += boneBase;
                w.boneIndex1 += boneBase;
                w.boneIndex2 += boneBase;
                w.boneIndex3 += boneBase;
                weights.push_back(w);
            }
            bindposes.insert(bindposes.end(), src->bindposes_.begin(), src->bindposes_.end());
        }

        // A negative index selects all sub-meshes. With 3 of them the range is 0 to 2; with none,
        // lastSub is -1 and the loop does not run.
        const int firstSub = ci.subMeshIndex < 0 ? 0 : ci.subMeshIndex;
        const int lastSub = ci.subMeshIndex < 0 ? src->SubMeshCount() - 1 : ci.subMeshIndex;
        if (ci.subMeshIndex >= src->SubMeshCount()) {
            Log::Warning("[scene3d] combine: sub-mesh " + std::to_string(ci.subMeshIndex) + " missing in " +
                         src->Name() + " (vertices taken, no triangles)");
        }
        // Unmerged, an instance with a mesh gets one sub-mesh, even if that ends up empty. Null
        // instances get none, so the numbers after them move down.
        if (!mergeSubMeshes) subMeshes.push_back({static_cast<int>(indices.size()), 0, MeshTopology::Triangles});
        for (int s = firstSub; s <= lastSub && s < src->SubMeshCount(); ++s) {
            const SubMeshDescriptor& d = src->subMeshes_[static_cast<std::size_t>(s)];
            for (int i = d.indexStart; i < d.indexStart + d.indexCount; ++i) {
                indices.push_back(base + src->indices_[static_cast<std::size_t>(i)]);
            }
            if (!mergeSubMeshes) subMeshes.back().topology = d.topology;
        }
        // The merged sub-mesh starts at 0, so this is the running total; otherwise it is the share
        // of this instance.
        subMeshes.back().indexCount = static_cast<int>(indices.size()) - subMeshes.back().indexStart;
    }

    vertices_ = std::move(vertices);
    normals_ = std::move(normals);
    tangents_ = std::move(tangents);
    uv_ = std::move(uv);
    uv2_ = std::move(uv2);
    colors_ = std::move(colors);
    boneWeights_ = std::move(weights);
    bindposes_ = std::move(bindposes);
    indices_ = std::move(indices);
    subMeshes_ = std::move(subMeshes);
    RecalculateBounds();
    MarkChanged();
}

// ---- Texture packer ------------------------------------------------------------------------

namespace {

// One texture on its way into the atlas. The index is its place in the caller's list, needed
// because items are sorted and unusable textures are left out.
struct PackItem {
    int index;
    int w, h;
    int x = 0, y = 0;
};

// Shelf packing, tallest first: rows left to right, bottom to top. False when they do not fit.
bool PackShelves(std::vector<PackItem>& items, int width, int height, int padding) {
    // The next free corner and the tallest item of the current row. In a 64 wide atlas with
    // padding 2, an item 40 wide moves x to 42; one 30 wide would then end at 72, so it opens a
    // new row.
    int x = 0, y = 0, rowHeight = 0;
    for (PackItem& it : items) {
        // Also makes the row break below work: an item no wider than the atlas fits once x is back
        // at 0.
        if (it.w > width || it.h > height) return false;
        if (x + it.w > width) {
            x = 0;
            y += rowHeight + padding;
            rowHeight = 0;
        }
        if (y + it.h > height) return false;
        it.x = x;
        it.y = y;
        x += it.w + padding;
        rowHeight = std::max(rowHeight, it.h);
    }
    return true;
}

// Smallest power of two that is at least v: 5 gives 8, 64 stays 64 and 0 gives 1.
int NextPowerOfTwo(int v) {
    int p = 1;
    while (p < v) p <<= 1;
    return p;
}

}  // namespace

std::vector<Rect> PackTextures(Texture& atlas, const std::vector<std::shared_ptr<Texture>>& textures, int padding,
                               int maxAtlasSize) {
    // One rect per input texture, in the same order. Null or empty textures keep a default Rect.
    std::vector<Rect> rects(textures.size());
    padding = std::max(0, padding);
    maxAtlasSize = std::max(1, maxAtlasSize);

    std::vector<PackItem> items;
    for (std::size_t i = 0; i < textures.size(); ++i) {
        if (!textures[i] || textures[i]->Width() <= 0 || textures[i]->Height() <= 0) continue;
        items.push_back({static_cast<int>(i), textures[i]->Width(), textures[i]->Height()});
    }
    // Returns with the atlas untouched, as giving up further down does too; Reinitialize runs only
    // once a layout is found.
    if (items.empty()) return rects;
    // PackShelves needs the tallest first, so that the first item of a row sets its height. A
    // stable sort keeps the input order among equal heights.
    std::stable_sort(items.begin(), items.end(), [](const PackItem& a, const PackItem& b) { return a.h > b.h; });

    // Try growing power-of-two atlases from the given size up to the maximum, then scale down.
    int width = std::min(NextPowerOfTwo(std::max(1, atlas.Width())), maxAtlasSize);
    int height = std::min(NextPowerOfTwo(std::max(1, atlas.Height())), maxAtlasSize);
    float scale = 1.0f;
    // Working copy for the tries. Scaled sizes are worked out from the full sizes in items each
    // time, so rounding down does not pile up.
    std::vector<PackItem> placed = items;
    while (!PackShelves(placed, width, height, padding)) {
        // Grows the shorter side first, and the width on a tie: 64x64, 128x64, 128x128, 256x128.
        if (width < maxAtlasSize && width <= height) {
            width *= 2;
        } else if (height < maxAtlasSize) {
            height *= 2;
        } else if (width < maxAtlasSize) {
            width *= 2;
        } else {
            // Reached only when neither side can grow any more. Each step takes a tenth off the
            // scale, so after 66 steps it is below 0.001 and the next failed try gives up.
            if (scale < 1e-3f) {
                Log::Error("[scene3d] texture packer gave up: " + atlas.Name() + " (" + std::to_string(items.size()) +
                           " textures do not fit " + std::to_string(maxAtlasSize) + " pixels)");
                return std::vector<Rect>(textures.size());
            }
            scale *= 0.9f;
            for (std::size_t i = 0; i < items.size(); ++i) {
                // Keeps at least one pixel: a width of 3 at scale 0.3 would otherwise round down
                // to 0, and the sampling below divides by it.
                placed[i].w = std::max(1, static_cast<int>(std::floor(items[i].w * scale)));
                placed[i].h = std::max(1, static_cast<int>(std::floor(items[i].h * scale)));
            }
            continue;
        }
        placed = items;
        for (std::size_t i = 0; i < items.size(); ++i) {
            placed[i].w = std::max(1, static_cast<int>(std::floor(items[i].w * scale)));
            placed[i].h = std::max(1, static_cast<int>(std::floor(items[i].h * scale)));
        }
    }

    atlas.Reinitialize(width, height);
    std::vector<Color32> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (const PackItem& it : placed) {
        const Texture& src = *textures[static_cast<std::size_t>(it.index)];
        for (int y = 0; y < it.h; ++y) {
            // Nearest sampling: exact copy at scale 1, a plain reduction below it.
            const int sy = std::min(src.Height() - 1, y * src.Height() / it.h);
            for (int x = 0; x < it.w; ++x) {
                const int sx = std::min(src.Width() - 1, x * src.Width() / it.w);
                pixels[static_cast<std::size_t>(it.y + y) * static_cast<std::size_t>(width) +
                       static_cast<std::size_t>(it.x + x)] = src.GetPixel(sx, sy);
            }
        }
        // Stored under the original index, as fractions of the final atlas: 32 pixels at x 64 in a
        // 256 wide atlas give x 0.25 and width 0.125.
        rects[static_cast<std::size_t>(it.index)] =
            Rect(static_cast<float>(it.x) / static_cast<float>(width), static_cast<float>(it.y) / static_cast<float>(height),
                 static_cast<float>(it.w) / static_cast<float>(width), static_cast<float>(it.h) / static_cast<float>(height));
    }
    atlas.SetPixels(std::move(pixels));
    return rects;
}

}  // namespace engine
