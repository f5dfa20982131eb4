#pragma once
// src/gameplay/rings/MeshCutter.h — cuts a struck ring into two flying pieces.
//
// StartCut lays a plane through the stroke (two world points) and the tunnel axis, sorts the ring
// mesh's vertices to its two sides in mesh order, triangulates each side as a strip of quads over
// consecutive vertex pairs, and launches two pooled pieces (RingSlice) that fly apart along one
// line for 0.8 s. No vertex is created and no face closed: the rings' meshes are strips already.
//
// The cutter is a plain singleton for the whole run. Init makes the pieces' root, a home object and
// a pool of ten pieces, all surviving scene loads (a second Init keeps the first set). During play
// the root hangs under the main camera (SetParent); before a level's scene goes, ResetParent puts
// it back under the home so the pieces never die with the camera. Each piece keeps one mesh of its
// own, refilled at every launch; an idle piece shows none. Main thread only.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/Renderer.h"
#include "src/core/Singleton.h"
#include "src/gameplay/RingData.h"

namespace gameplay::rings {

// One flying piece of a cut ring.
class RingSlice : public engine::Component {
    ENGINE_COMPONENT(RingSlice)
public:
    engine::Ref<engine::MeshFilter> meshFilter;
    engine::Ref<engine::MeshRenderer> meshRenderer;
    bool inUse = false;
    float lifeTimer = 0.0f;  // seconds since the launch
    float lifeTime = 0.8f;   // seconds of flight
    float speed = 0.0f;      // distance a frame, read from the saved setting when made
    int side = 1;            // +1 or -1 along direction
    engine::Vector3 direction{0.0f};

    void Awake() override;
    void Update() override;

    // The piece's own mesh, to be refilled before a launch.
    const std::shared_ptr<engine::Mesh>& Mesh() const { return mesh_; }
    // Launches the piece: world position `pos`, local Euler angles `angle` (degrees, relative to
    // the pieces' root), side `right` (+1 or -1) and fly direction in its own axes.
    void OnUse(std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<engine::Material> material,
               const engine::Vector3& pos, const engine::Vector3& angle, int right, const engine::Vector3& dir);
    // Back to idle: no mesh shown, renderer off.
    void Reset();

private:
    std::shared_ptr<engine::Mesh> mesh_;
};

class MeshCutter : public core::Singleton<MeshCutter> {
public:
    // The pieces' root, home and pool; kept when they exist already.
    void Init() override;
    // Material of every piece.
    void SetCutMat(std::shared_ptr<engine::Material> material) { cutMat = std::move(material); }
    // Hangs the pieces' root under `parent`, keeping its world placement (nothing without either).
    void SetParent(engine::Transform* parent);
    // Hangs the pieces' root back under its home (nothing before Init).
    void ResetParent();
    // Cuts the ring `obj` along the stroke from `startP` to `endP` (world). `times` is 1 for the
    // hit hook's attempt and 2 for the cutter's own fallback. Without a row or a mesh nothing flies.
    void StartCut(engine::GameObject* obj, engine::MeshRenderer* meshRenderer, engine::MeshFilter* meshFilter,
                  const engine::Vector3& startP, const engine::Vector3& endP,
                  const std::shared_ptr<gameplay::RingData>& hitRingData, int times);
    // Sizes each piece's mesh and the cutter's working lists for rings of up to `vertices`
    // vertices, so that cutting such a ring during play allocates nothing (the level calls it at
    // its start with its largest ring). Storage only grows; a piece in flight keeps what it shows.
    void Reserve(std::size_t vertices);
    std::size_t ReservedVertices() const { return reservedVertices; }
    // Quads between consecutive vertex pairs: 6 indices each; none for a granularity of 0 or less.
    static std::vector<std::uint32_t> GetTrangles(int granularity);
    void Clear();

    // The pool and its cursor (read by tests and the level's teardown).
    const std::vector<engine::Ref<RingSlice>>& Slices() const { return slices; }
    int NextSlice() const { return nextSlice; }
    engine::GameObject* SliceRoot() const { return sliceRoot.Get(); }
    engine::GameObject* SliceHome() const { return sliceHome.Get(); }
    const engine::Vector3& FlyDirection() const { return flyDirection; }

private:
    friend class core::Singleton<MeshCutter>;
    MeshCutter() = default;

    bool PlaneCrossesArc(const engine::Vector3& point, const engine::Vector3& worldNormal) const;
    void SplitByPlane(const engine::Vector3& localPoint, const engine::Vector3& localNormal, int times);
    void CutAlongFallbackStroke();
    void ComputeFlyDirection(const gameplay::RingData& ringData);
    void FillSliceMesh(engine::Mesh& mesh, const std::vector<engine::Vector3>& positions,
                       const std::vector<engine::Vector2>& uv, const std::vector<engine::Vector3>& normals);

    engine::Ref<engine::GameObject> cutObj;
    engine::Ref<engine::MeshRenderer> cutRenderer;
    engine::Ref<engine::MeshFilter> cutFilter;
    std::shared_ptr<engine::Mesh> cutMesh;
    engine::Vector3 flyDirection{0.0f};
    std::shared_ptr<engine::Material> cutMat;
    engine::Vector3 strokeStart{0.0f};
    engine::Vector3 strokeEnd{0.0f};
    std::vector<engine::Vector3> cutVertices;
    std::vector<engine::Vector3> cutNormals;
    std::vector<engine::Vector2> cutUVs;
    int nextSlice = 0;
    int sliceCount = 10;
    std::vector<engine::Ref<RingSlice>> slices;
    std::shared_ptr<gameplay::RingData> hitRingData;
    engine::Ref<engine::GameObject> sliceRoot;
    engine::Ref<engine::GameObject> sliceHome;

    // The two sides' working lists and a piece's indices, kept between cuts.
    std::vector<engine::Vector3> frontVertices, backVertices, frontNormals, backNormals;
    std::vector<engine::Vector2> frontUVs, backUVs;
    std::vector<std::uint32_t> sliceIndices;
    std::size_t reservedVertices = 0;
};

}  // namespace gameplay::rings
