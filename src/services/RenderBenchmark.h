#pragma once
// src/services/RenderBenchmark.h — measures how many mesh draws fit into a frame: after camera
// renders it draws an empty mesh in batches of 100 until 16 ms pass, eleven times, then logs the
// averages and stops. Nothing reads the score. The draws need a rendering camera, so the
// measurement runs from a camera's render hooks; the per-frame step only starts it.

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/TypeImpl.h"

namespace engine {
class Material;
class Mesh;
}  // namespace engine

namespace services {

class RenderBenchmark : public engine::Component {
    ENGINE_COMPONENT(RenderBenchmark)
public:
    int state = 0;  // 0 not started, 1 measuring, 2 done
    std::int64_t totalMilliseconds = 0;
    std::int64_t totalDraws = 0;
    int measurements = 0;
    float TestScore = 0.0f;

protected:
    void Start() override;
    void Update() override;
    void OnPostRender() override;

private:
    void Step(bool rendering);

    std::shared_ptr<engine::Mesh> mesh_;
    std::shared_ptr<engine::Material> material_;
};

}  // namespace services
