#pragma once
// What the renderer's passes share: programs, caches, the frame's screen and the GL objects of
// render textures. Private to the backend.

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/backend/Gpu.h"
#include "engine/backend/Renderer.h"
#include "engine/backend/internal/Batcher.h"
#include "engine/backend/internal/GamePrograms.h"
#include "engine/backend/internal/GpuCaches.h"
#include "engine/backend/internal/Looks.h"

namespace engine {
class Material;
class Mesh;
class RenderTexture;
class Texture;
}  // namespace engine

namespace engine::backend::internal {

// A pixel rectangle of a framebuffer.
struct Viewport {
    int x = 0, y = 0, width = 1, height = 1;
};

// Lights and fog for the mesh program, gathered once per camera.
struct Lighting {
    Vector3 ambient{0.2f};
    Vector3 direction{0.0f, -1.0f, 0.0f};
    Vector3 directional{0.0f};
    int points = 0;
    Vector4 pointPositionRange[4]{};
    Vector3 pointColor[4]{};
    int fog = 0;
    Vector3 fogColor{0.0f};
    Vector3 fogParams{0.0f};
};

// The GL side of one render texture.
struct TargetEntry {
    std::unique_ptr<GpuTarget> target;
    std::weak_ptr<const Texture> texture;
    int width = 0;
    int height = 0;
    int format = -1;
    int depthBits = -1;
};

class RenderCore {
public:
    explicit RenderCore(GlProfile profile);
    ~RenderCore();

    bool Valid() const { return valid_; }

    // ---- The frame's screen ----
    unsigned screenFramebuffer = 0;
    int screenWidth = 1;
    int screenHeight = 1;
    RenderStats stats;

    // ---- Resources ----
    GlProfile profile;
    TextureCache textures;
    MeshCache meshes;
    Batcher batcher;
    GamePrograms gamePrograms;
    ShaderProgram meshProgram;
    ShaderProgram blitProgram;
    ShaderProgram bloomProgram;

    // The GL texture to sample for an engine texture: a render texture's own colour (or depth)
    // buffer, else the uploaded copy. White for null.
    unsigned TextureName(const Texture* texture);
    unsigned TextureName(const std::shared_ptr<Texture>& texture);
    // The framebuffer of a render texture, made (or remade at a new size or format) on demand.
    GpuTarget* TargetOf(RenderTexture& texture);
    // The framebuffer a render texture has already, or null.
    GpuTarget* FindTarget(const Texture& texture);
    // Swaps the GL target of `texture` with `target` (used to hand a camera's image, drawn before
    // the pipeline named its texture, to that texture).
    void AdoptTarget(RenderTexture& texture, std::unique_ptr<GpuTarget>& target);

    // Binds a framebuffer and viewport as the place draws go now.
    void Bind(unsigned framebuffer, const Viewport& viewport);
    const Viewport& CurrentViewport() const { return viewport_; }
    unsigned CurrentFramebuffer() const { return framebuffer_; }

    // Draws a mesh (one sub-mesh range) with a look; a look with a game program binds the
    // values of `material` (may be null) to it.
    void DrawMesh(const Mesh& mesh, const std::shared_ptr<Mesh>* owner, int subMesh, const Matrix4x4& model,
                  const Matrix4x4& viewProjection, const Vector3& eye, const Look& look, const Material* material,
                  const Lighting& lighting, bool invertCulling);
    // Puts a look's game program (if any) into a batch state, with the program's blending and
    // depth state; false when the program does not build (the item is not drawn).
    bool ApplyGameProgram(BatchState& state, const Look& look, const Material* material);
    // Draws `texture` over the bound viewport through a blit kind (material values from
    // `material`, may be null).
    void DrawFullscreen(unsigned texture, int textureWidth, int textureHeight, BlitKind kind, int pass,
                        const Material* material);

    // Ends a frame: drops GL copies of what is gone.
    void Collect();

private:
    void UseMeshProgram(const Matrix4x4& model, const Matrix4x4& viewProjection, const Vector3& eye, const Look& look,
                        const Lighting& lighting);

    bool valid_ = false;
    unsigned fullscreenVao_ = 0;
    unsigned framebuffer_ = 0;
    Viewport viewport_;
    std::unordered_map<const Texture*, TargetEntry> targets_;
};

}  // namespace engine::backend::internal
