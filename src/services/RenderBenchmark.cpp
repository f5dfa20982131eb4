/*
 * Update and OnPostRender share Step, which moves through the three states. Whichever hook comes
 * first logs the start, and later calls measure only from OnPostRender. Each measurement adds to
 * the running totals from which the score is recomputed.
 */
#include "src/services/RenderBenchmark.h"

#include <chrono>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/Mesh.h"
#include "engine/scene3d/RenderPipeline.h"
#include "src/services/ServiceStrings.h"

namespace services {

ENGINE_DEFINE_COMPONENT(RenderBenchmark, engine::Component)

namespace {

constexpr const char* kMeasureVertex = R"GLSL(
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uViewProjection;
void main() { gl_Position = uViewProjection * (uModel * vec4(aPosition, 1.0)); }
)GLSL";

constexpr const char* kMeasureFragment = R"GLSL(
layout(location = 0) out vec4 fragColor;
void main() { fragColor = vec4(1.0); }
)GLSL";

const engine::Shader* MeasureShader() {
    const std::string name(str::kShaderDrawMeasure);
    // The registry is asked first, so a second component reuses the program instead of registering
    // the name again.
    if (const engine::Shader* found = engine::Shader::Find(name)) return found;
    return engine::Shader::RegisterProgram(name, {}, engine::RenderQueue::Geometry,
                                           {kMeasureVertex, kMeasureFragment, engine::ShaderBlend::Opaque, true, true,
                                            engine::ShaderCull::Back});
}

}  // namespace

void RenderBenchmark::Start() {
    mesh_ = engine::Mesh::Create();
    material_ = engine::Material::Create(MeasureShader());
}

void RenderBenchmark::Update() { Step(false); }

void RenderBenchmark::OnPostRender() { Step(true); }

void RenderBenchmark::Step(bool rendering) {
    if (state == 0) {
        engine::Log::Info(std::string(str::kLogRenderBenchStart));
        state = 1;
        return;
    }
    // Calls from Update stop here once measuring has begun, as do calls before Start has made the
    // mesh and material.
    if (state != 1 || !rendering || !mesh_ || !material_) return;
    using Clock = std::chrono::steady_clock;
    const Clock::time_point started = Clock::now();
    const engine::Matrix4x4 at = glm::translate(engine::Matrix4x4(1.0f), glm::vec3(0.0f, 0.0f, -10000.0f));
    std::int64_t time = 0;
    std::int64_t draws = 0;
    // If batches end at 3, 6 and 9 ms, time grows to 3, 9 and 18, and the loop stops after 300
    // draws. The cap of 1000 batches ends it at 100,000 draws if time stays at 0.
    for (int i = 0; i < 1000 && time <= 16; ++i) {
        for (int k = 0; k < 100; ++k) engine::Graphics::DrawMeshNow(mesh_, at, material_, 0);
        draws += 100;
        // One stopwatch, never reset: each batch adds the time elapsed so far.
        time += std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started).count();
    }
    totalMilliseconds += time;
    totalDraws += draws;
    ++measurements;
    // Whole milliseconds can sum to 0 on fast draws, so the division is guarded.
    TestScore = totalMilliseconds > 0 ? static_cast<float>(totalDraws) / static_cast<float>(totalMilliseconds) : 0.0f;
    if (measurements >= 11) {
        engine::Log::Info(engine::Format(str::kLogRenderBenchDone, totalMilliseconds / 10, totalDraws / 10, TestScore));
        state = 2;
    }
}

}  // namespace services
