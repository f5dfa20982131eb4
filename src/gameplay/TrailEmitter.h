#pragma once
// src/gameplay/TrailEmitter.h — a fading ribbon behind three moving anchors.
//
// A point holding the three anchors' world positions is recorded whenever one of them has moved
// far enough; every frame one mesh is rebuilt from the points: two strips of quads, between the
// first and second anchors' paths and between the second and third. A point's colour runs from
// the start to the end colour over its life, then it fades while its vertices slide towards the
// next newer point. The arrays are kept between frames, so a steady trail refills them in place.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeImpl.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/Mesh.h"
#include "engine/scene3d/Renderer.h"

namespace gameplay {

struct TrailPoint {
    engine::Vector3 pos1{0.0f}, pos2{0.0f}, pos3{0.0f};
    float distortion1 = 0.0f, distortion2 = 0.0f, distortion3 = 0.0f;
    float elapsedTime = 0.0f;
    float fadeTime = 0.0f;
};

class TrailEmitter : public engine::Component {
    ENGINE_COMPONENT(TrailEmitter)
public:
    engine::Ref<engine::Transform> trans1, trans2, trans3;
    float duration = 1.0f;
    float fadeOut = 1.0f;
    engine::Color startColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
    std::shared_ptr<engine::Material> mat;
    bool emit = false;
    float emitDistance = 0.1f;

    const std::vector<TrailPoint>& Points() const { return points; }
    const std::shared_ptr<engine::Mesh>& TrailMesh() const { return mesh; }

    void Start() override;
    void Update() override;
    static void DeclareFields(engine::FieldList<TrailEmitter>& f);

private:
    std::vector<TrailPoint> points;
    std::vector<engine::Vector3> vertices;
    std::vector<std::uint32_t> triangles;
    std::vector<engine::Color> colors;
    std::shared_ptr<engine::Mesh> mesh;
    engine::Ref<engine::MeshRenderer> meshRenderer;
    engine::Ref<engine::MeshFilter> meshFilter;
    engine::Vector3 lastPos1{0.0f}, lastPos2{0.0f}, lastPos3{0.0f};
    bool started_ = false;
};

}  // namespace gameplay
