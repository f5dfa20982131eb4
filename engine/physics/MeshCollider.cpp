/*
 * Validates triangle meshes for collision and lets a collider be ray cast against one.
 * CollisionMesh::Create checks the data and builds a search tree over it; MeshCollider takes such
 * a mesh from its field or, in Awake, from a provider shared by all mesh colliders. Ray casts run
 * in the mesh's own space and return world-space results. A collider without a mesh or triangles
 * is never hit.
 */
#include "engine/physics/MeshCollider.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/TypeImpl.h"
#include "engine/physics/Physics.h"
#include "engine/physics/internal/Shapes.h"
#include "engine/physics/internal/TriangleBvh.h"

namespace engine {

ENGINE_DEFINE_COMPONENT(MeshCollider, Collider)

using physics_detail::Aabb;

namespace {
MeshCollider::MeshProvider& Provider() {
    // Being local to the function, it is constructed on first use, so a provider can be set even
    // during static initialisation.
    static MeshCollider::MeshProvider provider;
    return provider;
}
}  // namespace

// ---- CollisionMesh -------------------------------------------------------------------------------

CollisionMesh::~CollisionMesh() = default;

std::shared_ptr<const CollisionMesh> CollisionMesh::Create(std::vector<Vector3> vertices,
                                                           std::vector<std::uint32_t> indices,
                                                           const std::string& name) {
    if (indices.size() % 3 != 0) {
        Log::Error("[physics] bad collision mesh: " + name + " (" + std::to_string(indices.size()) +
                   " indices, not a multiple of 3)");
        return nullptr;
    }
    // RaycastWorld later looks vertices up without a bounds check, so a bad index must be refused
    // here. With 4 vertices, 3 is the highest one allowed.
    for (std::size_t i = 0; i < indices.size(); ++i) {
        if (indices[i] >= vertices.size()) {
            Log::Error("[physics] bad collision mesh: " + name + " (index " + std::to_string(i) + " is " +
                       std::to_string(indices[i]) + ", only " + std::to_string(vertices.size()) + " vertices)");
            return nullptr;
        }
    }
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vector3& v = vertices[i];
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) {
            Log::Error("[physics] bad collision mesh: " + name + " (vertex " + std::to_string(i) + " is not finite)");
            return nullptr;
        }
    }
    std::shared_ptr<CollisionMesh> mesh(new CollisionMesh());
    mesh->SetName(name);
    mesh->tree_ = std::make_unique<physics_detail::TriangleBvh>();
    // Has to come before the moves below, which take the contents out of both vectors.
    mesh->tree_->Build(vertices, indices);
    mesh->vertices_ = std::move(vertices);
    mesh->indices_ = std::move(indices);
    return mesh;
}

// ---- MeshCollider --------------------------------------------------------------------------------

void MeshCollider::DeclareFields(FieldList<MeshCollider>& f) { f.Add("sharedMesh", &MeshCollider::sharedMesh); }

// Affects only colliders that wake later; those already awake are not revisited.
void MeshCollider::SetMeshProvider(MeshProvider provider) { Provider() = std::move(provider); }

void MeshCollider::Awake() {
    // A mesh that is already assigned wins. The provider is tested before the call because none
    // may have been set.
    if (!sharedMesh && Provider()) sharedMesh = Provider()(GetGameObject());
}

bool MeshCollider::WorldShape(physics_detail::ConvexShape&) const { return false; }

Aabb MeshCollider::WorldBounds() const {
    if (!sharedMesh || sharedMesh->TriangleCount() == 0) return Aabb{};
    const Aabb local = sharedMesh->Tree().Bounds();
    const Matrix4x4 m = GetTransform().LocalToWorldMatrix();
    Aabb box = Aabb::Empty();
    // The bits of i choose min or max per axis: i = 5 gives max x, min y, max z. All eight corners
    // are needed because rotation can make any of them the outermost. The resulting box may be
    // looser than the mesh itself.
    for (int i = 0; i < 8; ++i) {
        const Vector3 corner((i & 1) ? local.max.x : local.min.x, (i & 2) ? local.max.y : local.min.y,
                             (i & 4) ? local.max.z : local.min.z);
        box.Grow(Vector3(m * Vector4(corner, 1.0f)));
    }
    return box;
}

bool MeshCollider::RaycastWorld(const Vector3& origin, const Vector3& unitDir, float maxDistance,
                                RaycastHit& hit) const {
    if (!sharedMesh || sharedMesh->TriangleCount() == 0) return false;
    const Matrix4x4 m = GetTransform().LocalToWorldMatrix();
    const glm::mat3 linear(m);
    // An object scaled flat on an axis cannot be inverted and is not hit.
    if (std::fabs(glm::determinant(linear)) < 1e-18f) return false;
    const Matrix4x4 inv = glm::inverse(m);
    // Mapping the ray into the mesh's space keeps its parameter, so t is the world distance.
    const Vector3 o = Vector3(inv * Vector4(origin, 1.0f));
    const Vector3 d = glm::mat3(inv) * unitDir;
    physics_detail::TriangleHit th;
    if (!sharedMesh->Tree().Raycast(o, d, maxDistance, th)) return false;
    const auto& idx = sharedMesh->Indices();
    const auto& v = sharedMesh->Vertices();
    // Triangle n owns three consecutive indices from n * 3: triangle 4 uses entries 12, 13 and 14.
    const Vector3 a = v[idx[th.triangle * 3]], b = v[idx[th.triangle * 3 + 1]], c = v[idx[th.triangle * 3 + 2]];
    Vector3 n = glm::normalize(glm::transpose(glm::mat3(inv)) * glm::cross(b - a, c - a));
    // Winding or mirroring may point the normal along the ray; it is turned to face the origin's
    // side.
    if (glm::dot(n, unitDir) > 0.0f) n = -n;
    hit.point = origin + unitDir * th.t;
    hit.normal = n;
    hit.distance = th.t;
    hit.collider = const_cast<MeshCollider*>(this);
    hit.triangleIndex = th.triangle;
    // Weights for a, b and c, summing to 1: u = 0.2 and v = 0.3 give (0.5, 0.2, 0.3).
    hit.barycentricCoordinate = Vector3(1.0f - th.u - th.v, th.u, th.v);
    return true;
}

}  // namespace engine
