/*
 * Turns each call into one RenderCommand appended to a list; nothing is drawn here. Whoever runs
 * the buffer reads that list through Commands() and picks the fields that matter by the command's
 * type, so the fields filled in below must match what that reader expects. Recording order is the
 * order of the list, which is why a target has to be set before the clear or draw meant for it.
 */
#include "engine/scene3d/CommandBuffer.h"

#include "engine/scene3d/Renderer.h"

namespace engine {

// Leaves depthTarget default-constructed, which is the same value as RenderTarget::Screen(), so
// the list doesn't tell an omitted depth target from an explicit screen one.
void CommandBuffer::SetRenderTarget(const RenderTarget& target) {
    RenderCommand c;
    c.type = RenderCommandType::SetRenderTarget;
    c.target = target;
    commands_.push_back(std::move(c));
}

void CommandBuffer::SetRenderTarget(const RenderTarget& color, const RenderTarget& depth) {
    RenderCommand c;
    c.type = RenderCommandType::SetRenderTarget;
    c.target = color;
    c.depthTarget = depth;
    commands_.push_back(std::move(c));
}

// Names no target of its own. The colour is recorded even when clearColor is false, so a reader
// must test the flag first.
void CommandBuffer::ClearRenderTarget(bool clearDepth, bool clearColor, const Color& color) {
    RenderCommand c;
    c.type = RenderCommandType::ClearRenderTarget;
    c.clearDepth = clearDepth;
    c.clearColor = clearColor;
    c.clearValue = color;
    commands_.push_back(std::move(c));
}

void CommandBuffer::Blit(const RenderTarget& source, const RenderTarget& target,
                         std::shared_ptr<Material> material, int pass) {
    RenderCommand c;
    c.type = RenderCommandType::Blit;
    c.source = source;
    c.target = target;
    c.material = std::move(material);
    c.pass = pass;
    commands_.push_back(std::move(c));
}

void CommandBuffer::CopyTexture(const RenderTarget& source, const RenderTarget& target) {
    RenderCommand c;
    c.type = RenderCommandType::CopyTexture;
    c.source = source;
    c.target = target;
    commands_.push_back(std::move(c));
}

// The command shares ownership of the material until Clear() or the buffer's end, but holds the
// renderer just as a Ref.
void CommandBuffer::DrawRenderer(Renderer* renderer, std::shared_ptr<Material> material, int subMesh, int pass) {
    RenderCommand c;
    c.type = RenderCommandType::DrawRenderer;
    c.renderer = renderer;
    c.material = std::move(material);
    c.subMesh = subMesh;
    c.pass = pass;
    commands_.push_back(std::move(c));
}

void CommandBuffer::DrawMesh(std::shared_ptr<Mesh> mesh, const Matrix4x4& matrix, std::shared_ptr<Material> material,
                             int subMesh, int pass) {
    RenderCommand c;
    c.type = RenderCommandType::DrawMesh;
    c.mesh = std::move(mesh);
    c.matrix = matrix;
    c.material = std::move(material);
    c.subMesh = subMesh;
    c.pass = pass;
    commands_.push_back(std::move(c));
}

void CommandBuffer::GetTemporaryRT(int nameId, int width, int height, int depthBits, FilterMode filter,
                                   RenderTextureFormat format) {
    RenderCommand c;
    c.type = RenderCommandType::GetTemporaryRT;
    c.nameId = nameId;
    // Sizes are stored unresolved, because a negative one depends on the camera: -2 on a 1920
    // pixel wide camera means 960.
    c.width = width;
    c.height = height;
    c.depthBits = depthBits;
    c.filter = filter;
    c.format = format;
    commands_.push_back(std::move(c));
}

// Must carry the same id as the GetTemporaryRT it ends, and follow the commands that use that
// target.
void CommandBuffer::ReleaseTemporaryRT(int nameId) {
    RenderCommand c;
    c.type = RenderCommandType::ReleaseTemporaryRT;
    c.nameId = nameId;
    commands_.push_back(std::move(c));
}

void CommandBuffer::SetGlobalTexture(int nameId, const RenderTarget& texture) {
    RenderCommand c;
    c.type = RenderCommandType::SetGlobalTexture;
    c.nameId = nameId;
    // The texture travels in `source`, since it is read; `target` stays at its default.
    c.source = texture;
    commands_.push_back(std::move(c));
}

// SetGlobalFloat also lands here, so 0.5 is recorded as (0.5, 0, 0, 0) and the list can't tell it
// from a vector.
void CommandBuffer::SetGlobalVector(int nameId, const Vector4& value) {
    RenderCommand c;
    c.type = RenderCommandType::SetGlobalVector;
    c.nameId = nameId;
    c.value = value;
    commands_.push_back(std::move(c));
}

}  // namespace engine
