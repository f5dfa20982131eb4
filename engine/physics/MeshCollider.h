#pragma once
// engine/physics/MeshCollider.h — colliders made of triangles.
//
// A CollisionMesh is an immutable triangle list with its search tree, built once and shared by
// every MeshCollider that uses it (a std::shared_ptr asset): copies made by Instantiate, and ring
// meshes that repeat, share one tree.
// Ray casts against it cost about a microsecond for ten thousand triangles; see
// bench/engine/physics. Triangles are hit from both faces; the hit's normal faces the ray.
//
// Where the triangles come from: `sharedMesh` set in code, or, for a collider added to an object
// that already carries a drawable mesh, the provider set with SetMeshProvider (the renderer
// module installs one), asked once when the collider wakes without a mesh.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/physics/Collider.h"

namespace engine {

namespace physics_detail {
class TriangleBvh;
}

class CollisionMesh : public Asset {
    ENGINE_ASSET(CollisionMesh)
public:
    // A mesh from vertices and three indices a triangle, in the collider's local space. Null
    // (logged with `name`) when the index count is not a multiple of three, an index is out of
    // range or a vertex is not finite. An empty list makes a mesh that nothing hits.
    static std::shared_ptr<const CollisionMesh> Create(std::vector<Vector3> vertices,
                                                       std::vector<std::uint32_t> indices,
                                                       const std::string& name = "mesh");
    ~CollisionMesh() override;

    const std::vector<Vector3>& Vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& Indices() const { return indices_; }
    int TriangleCount() const { return static_cast<int>(indices_.size() / 3); }
    // For the collider and the physics step.
    const physics_detail::TriangleBvh& Tree() const { return *tree_; }

private:
    CollisionMesh() = default;
    std::vector<Vector3> vertices_;
    std::vector<std::uint32_t> indices_;
    std::unique_ptr<physics_detail::TriangleBvh> tree_;
};

class MeshCollider : public Collider {
    ENGINE_COMPONENT(MeshCollider)
public:
    using MeshProvider = std::function<std::shared_ptr<const CollisionMesh>(GameObject&)>;

    // The triangles in use, read at every query and step; null: nothing hits the collider.
    std::shared_ptr<const CollisionMesh> sharedMesh;

    static void DeclareFields(FieldList<MeshCollider>& f);
    // Sets the function asked for the triangles of an object's drawable mesh; null removes it.
    static void SetMeshProvider(MeshProvider provider);

    void Awake() override;  // asks the mesh provider when no mesh is set yet

protected:
    bool WorldShape(physics_detail::ConvexShape& out) const override;
    physics_detail::Aabb WorldBounds() const override;
    bool RaycastWorld(const Vector3& origin, const Vector3& unitDir, float maxDistance,
                      RaycastHit& hit) const override;
};

}  // namespace engine
