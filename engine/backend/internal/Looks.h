#pragma once
// How a material is drawn: the GL pipeline, blending, colour and texture a shader name and the
// material's values stand for. Pure data, so it is tested without a GL context. Private to the
// backend.

#include <memory>
#include <string>

#include "engine/backend/internal/Batcher.h"
#include "engine/core/Math.h"

namespace engine {
class Material;
class Shader;
class Texture;
}  // namespace engine

namespace engine::backend::internal {

enum class BlitKind : std::uint8_t { Copy, DepthToRed, Bloom, Blur };

struct Look {
    // The game's own program for the material's shader (Shader::Program()), drawn in place of
    // the built-in programs with the state below taken from it; null for the built-in looks.
    const Shader* program = nullptr;
    bool lit = false;
    BlendMode blend = BlendMode::Opaque;
    bool depthTest = true;
    bool depthWrite = true;
    bool cullBack = true;
    bool cullFront = false;
    Color color{1, 1, 1, 1};
    Color emission{0, 0, 0, 0};
    std::shared_ptr<Texture> texture;
    // Texture scale (xy) and offset (zw).
    Vector4 textureST{1, 1, 0, 0};
    BlitKind blit = BlitKind::Copy;
};

// The look of `material` (null: the default white unlit look) drawn at `queue`.
Look LookOf(const Material* material, int queue);
// True for shaders the backend draws with the mesh pipeline's lighting.
bool IsLitShader(const std::string& name);

}  // namespace engine::backend::internal
