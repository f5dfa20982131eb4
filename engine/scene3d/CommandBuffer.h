#pragma once
// engine/scene3d/CommandBuffer.h — lists of render commands a camera runs at fixed points.
//
// A CommandBuffer records commands (set a target, clear, blit through a material pass, draw a
// renderer or a mesh, temporary targets, global values); attached to a camera at a CameraEvent it
// runs every time that camera renders, at that point of its frame, until removed. The buffer is
// shared (std::shared_ptr): the camera keeps it while attached. Recording is main thread only.
// Headless the pipeline resolves every target, updates globals and counts draws and blits into
// the frame record (RenderPipeline::LastFrame); the backend executes the same list for real.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene3d/RenderTexture.h"

namespace engine {

class Material;
class Mesh;
class Renderer;

// Targets that are not a texture of their own.
enum class BuiltinTarget : std::uint8_t {
    None,
    // What the camera renders into: its target texture, or the screen.
    CameraTarget,
    // The target bound now (the camera's image while it renders, or the last SetRenderTarget).
    CurrentActive,
};

// A texture, a temporary target by property id, or a built-in target.
struct RenderTarget {
    BuiltinTarget builtin = BuiltinTarget::None;
    std::shared_ptr<Texture> texture;
    // A temporary target made with GetTemporaryRT (0: none).
    int nameId = 0;
    // The depth part of `texture` rather than its colour.
    bool depth = false;

    RenderTarget() = default;
    RenderTarget(BuiltinTarget b) : builtin(b) {}  // NOLINT: implicit by design
    RenderTarget(std::shared_ptr<Texture> t) : texture(std::move(t)) {}  // NOLINT
    RenderTarget(const std::shared_ptr<RenderTexture>& t) : texture(t) {}  // NOLINT
    RenderTarget(int id) : nameId(id) {}  // NOLINT
    RenderTarget(const RenderBuffer& b) : texture(b.texture), depth(b.isDepth) {}  // NOLINT
    // The screen (the default frame buffer).
    static RenderTarget Screen() { return {}; }
    bool IsScreen() const { return builtin == BuiltinTarget::None && !texture && nameId == 0; }
};

enum class RenderCommandType : std::uint8_t {
    SetRenderTarget,
    ClearRenderTarget,
    Blit,
    CopyTexture,
    DrawRenderer,
    DrawMesh,
    GetTemporaryRT,
    ReleaseTemporaryRT,
    SetGlobalTexture,
    SetGlobalVector,
};

struct RenderCommand {
    RenderCommandType type = RenderCommandType::Blit;
    RenderTarget source;
    RenderTarget target;
    RenderTarget depthTarget;
    std::shared_ptr<Material> material;
    // Material pass; -1 runs every pass.
    int pass = -1;
    Ref<Renderer> renderer;
    std::shared_ptr<Mesh> mesh;
    Matrix4x4 matrix{1.0f};
    int subMesh = 0;
    // Property id of a temporary target or a global value.
    int nameId = 0;
    // Temporary target size: a negative value divides the camera's pixel size (-1 full, -2 half).
    int width = 0, height = 0, depthBits = 0;
    FilterMode filter = FilterMode::Bilinear;
    RenderTextureFormat format = RenderTextureFormat::ARGB32;
    Vector4 value{0.0f};
    bool clearDepth = false, clearColor = false;
    Color clearValue;
};

class CommandBuffer {
public:
    explicit CommandBuffer(std::string name = {}) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::vector<RenderCommand>& Commands() const { return commands_; }
    // Forgets every command.
    void Clear() { commands_.clear(); }

    void SetRenderTarget(const RenderTarget& target);
    void SetRenderTarget(const RenderTarget& color, const RenderTarget& depth);
    void ClearRenderTarget(bool clearDepth, bool clearColor, const Color& color);
    // Draws `source` into `target` through a material pass (no material: a plain copy).
    void Blit(const RenderTarget& source, const RenderTarget& target,
              std::shared_ptr<Material> material = nullptr, int pass = -1);
    void CopyTexture(const RenderTarget& source, const RenderTarget& target);
    void DrawRenderer(Renderer* renderer, std::shared_ptr<Material> material, int subMesh = 0, int pass = -1);
    void DrawMesh(std::shared_ptr<Mesh> mesh, const Matrix4x4& matrix, std::shared_ptr<Material> material,
                  int subMesh = 0, int pass = -1);
    // A pooled target known by `nameId` until ReleaseTemporaryRT or the end of the camera's frame.
    void GetTemporaryRT(int nameId, int width, int height, int depthBits = 0, FilterMode filter = FilterMode::Bilinear,
                        RenderTextureFormat format = RenderTextureFormat::ARGB32);
    void ReleaseTemporaryRT(int nameId);
    void SetGlobalTexture(int nameId, const RenderTarget& texture);
    void SetGlobalVector(int nameId, const Vector4& value);
    void SetGlobalFloat(int nameId, float value) { SetGlobalVector(nameId, Vector4(value, 0, 0, 0)); }

private:
    std::string name_;
    std::vector<RenderCommand> commands_;
};

}  // namespace engine
