/*
 * Owns the GL programs and caches behind drawing, and issues the draws for meshes and fullscreen
 * passes. DrawMesh takes a Look, fetches the mesh's GPU copy, makes either the game's program or
 * the built-in mesh program current, sets the fixed state and draws. Textures are resolved through
 * TextureName, which sends render textures to their targets and the rest to the texture cache.
 * Targets are made on demand by TargetOf, looked up by FindTarget or handed over through
 * AdoptTarget, and Collect drops the ones whose texture was freed. A GL context must be current
 * from construction to destruction.
 */
#include "engine/backend/internal/RenderCore.h"

#include <epoxy/gl.h>

#include "engine/backend/shaders/Shaders.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/Mesh.h"
#include "engine/scene3d/RenderTexture.h"

namespace engine::backend::internal {
namespace {

ColorFormat ColorOf(RenderTextureFormat f) {
    switch (f) {
        case RenderTextureFormat::ARGB32: return ColorFormat::Rgba8;
        case RenderTextureFormat::RGB111110Float: return ColorFormat::R11G11B10F;
        case RenderTextureFormat::R16: return ColorFormat::R16;
        case RenderTextureFormat::ARGBHalf: return ColorFormat::Rgba16F;
        // A depth texture gets no colour attachment; TextureName then hands out the depth texture
        // when it is sampled.
        case RenderTextureFormat::Depth: return ColorFormat::None;
    }
    return ColorFormat::Rgba8;
}

// The uniform goes to whichever program is current, so p.Use() must have run before.
void SetColor(ShaderProgram& p, const char* name, const Color& c) { glUniform4f(p.Location(name), c.r, c.g, c.b, c.a); }

}  // namespace

RenderCore::RenderCore(GlProfile p) : profile(p), gamePrograms(p) {
    // The callback captures this, so the object has to stay at its address for as long as
    // gamePrograms is used.
    gamePrograms.textureName = [this](const std::shared_ptr<Texture>& texture) { return TextureName(texture); };
    batcher.SetGamePrograms(&gamePrograms);
    bool ok = batcher.Init(profile);
    // Build stands to the left of && so that it runs even after an earlier failure, and every
    // broken program gets its chance to report.
    ok = meshProgram.Build("mesh", shaders::kMeshVertex, shaders::kMeshFragment, profile) && ok;
    ok = blitProgram.Build("blit", shaders::kBlitVertex, shaders::kBlitFragment, profile) && ok;
    ok = bloomProgram.Build("bloom", shaders::kBlitVertex, shaders::kBloomFragment, profile) && ok;
    // Core profiles refuse to draw without a vertex array, even when no attribute is read; this
    // one stays empty.
    glGenVertexArrays(1, &fullscreenVao_);
    valid_ = ok;
    // The game's programs are built now rather than on their first frame, so a broken one shows
    // at start (logged) and drawing never stalls on a compile.
    for (const Shader* shader : Shader::All()) gamePrograms.Get(shader);
}

RenderCore::~RenderCore() {
    if (fullscreenVao_ != 0) glDeleteVertexArrays(1, &fullscreenVao_);
}

unsigned RenderCore::TextureName(const Texture* texture) {
    if (texture == nullptr) return textures.White();
    if (const auto* rt = dynamic_cast<const RenderTexture*>(texture)) {
        // Sampling a render texture that was never drawn to creates its target here, which is why
        // the const has to be cast away.
        GpuTarget* target = TargetOf(const_cast<RenderTexture&>(*rt));
        if (target == nullptr) return textures.White();
        return target->ColorTexture() != 0 ? target->ColorTexture() : target->DepthTexture();
    }
    return textures.Get(texture);
}

unsigned RenderCore::TextureName(const std::shared_ptr<Texture>& texture) {
    // Ordinary textures go to the cache with their shared pointer; null and render textures take
    // the raw pointer path, where null becomes the white texture.
    if (texture && dynamic_cast<const RenderTexture*>(texture.get()) == nullptr) return textures.Get(texture);
    return TextureName(texture.get());
}

GpuTarget* RenderCore::TargetOf(RenderTexture& texture) {
    TargetEntry& e = targets_[&texture];
    const int format = static_cast<int>(texture.Format());
    // The recorded texture is dead while this one is alive: a new texture sits at a freed one's
    // address, and the old target must not be taken for its own. The second test spares textures
    // that no shared_ptr holds, whose weak pointer is always expired.
    if (e.target && e.texture.expired() && !texture.weak_from_this().expired()) e.target.reset();
    if (!e.target || e.width != texture.Width() || e.height != texture.Height() || e.format != format ||
        e.depthBits != texture.DepthBits()) {
        // After a mere change of size or format the GpuTarget object is kept and created anew, so
        // pointers to it stay usable.
        if (!e.target) e.target = std::make_unique<GpuTarget>();
        // A Depth format needs a depth attachment even when the texture asks for 0 depth bits.
        const bool depth = texture.DepthBits() > 0 || texture.Format() == RenderTextureFormat::Depth;
        e.target->Create(texture.Width(), texture.Height(), ColorOf(texture.Format()),
                         depth ? DepthFormat::Depth24 : DepthFormat::None, texture.filterMode != FilterMode::Point);
        // Recorded whether or not Create succeeded, so a target that failed is not tried again on
        // each call, only when the size, format or depth bits change.
        e.width = texture.Width();
        e.height = texture.Height();
        e.format = format;
        e.depthBits = texture.DepthBits();
        e.texture = texture.weak_from_this();
    }
    return e.target->Valid() ? e.target.get() : nullptr;
}

GpuTarget* RenderCore::FindTarget(const Texture& texture) {
    // A pure lookup: unlike TargetOf it neither creates a target nor checks that the size still
    // matches.
    auto it = targets_.find(&texture);
    return it != targets_.end() && it->second.target && it->second.target->Valid() ? it->second.target.get() : nullptr;
}

void RenderCore::AdoptTarget(RenderTexture& texture, std::unique_ptr<GpuTarget>& target) {
    TargetEntry& e = targets_[&texture];
    // The caller gets the texture's former target back in `target`, or null if there was none.
    std::swap(e.target, target);
    // Taken from the texture, not from the adopted target, so the two must agree: TargetOf
    // compares these values and will otherwise keep a target of the wrong size.
    e.width = texture.Width();
    e.height = texture.Height();
    e.format = static_cast<int>(texture.Format());
    e.depthBits = texture.DepthBits();
    e.texture = texture.weak_from_this();
}

void RenderCore::Bind(unsigned framebuffer, const Viewport& viewport) {
    // The framebuffer and viewport are also kept in members, so binding through GL directly would
    // leave those out of date.
    framebuffer_ = framebuffer;
    viewport_ = viewport;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
}

void RenderCore::DrawMesh(const Mesh& mesh, const std::shared_ptr<Mesh>* owner, int subMesh, const Matrix4x4& model,
                          const Matrix4x4& viewProjection, const Vector3& eye, const Look& look,
                          const Material* material, const Lighting& lighting, bool invertCulling) {
    GameProgram* game = look.program != nullptr ? gamePrograms.Get(look.program) : nullptr;
    // A game shader without a working program draws nothing; it does not fall back to the built-in
    // mesh program.
    if (look.program != nullptr && game == nullptr) return;
    if (game == nullptr && !meshProgram.Valid()) return;
    const GpuMesh* gpu = meshes.Get(mesh, owner);
    if (gpu == nullptr) return;
    int first = 0;
    int count = gpu->indexCount;
    GLenum mode = GL_TRIANGLES;
    if (mesh.SubMeshCount() > 0) {
        // An index out of range picks the nearest sub-mesh: 5 of 3 becomes 2, and -1 becomes 0.
        const SubMeshDescriptor& sm = mesh.GetSubMesh(std::clamp(subMesh, 0, mesh.SubMeshCount() - 1));
        first = sm.indexStart;
        count = sm.indexCount;
        mode = sm.topology == MeshTopology::Lines ? GL_LINES : sm.topology == MeshTopology::Points ? GL_POINTS
                                                                                                  : GL_TRIANGLES;
    }
    if (count <= 0) return;
    if (game != nullptr) {
        // The 0 means no override, so the first texture property samples the material's own
        // texture.
        gamePrograms.Use(*game, *look.program, material, model, viewProjection, eye, 0);
    } else {
        UseMeshProgram(model, viewProjection, eye, look, lighting);
    }
    Batcher::ApplyBlend(look.blend);
    Batcher::ApplyStencil(StencilMode::Off, 0);
    if (look.depthTest) {
        glEnable(GL_DEPTH_TEST);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
    glDepthFunc(GL_LEQUAL);
    glDepthMask(look.depthWrite ? GL_TRUE : GL_FALSE);
    if (look.cullBack || look.cullFront) {
        glEnable(GL_CULL_FACE);
        // Front culling wins if both flags are set. Which winding counts as the front is chosen
        // next, and invertCulling flips it, as a view that mirrors the image needs.
        glCullFace(look.cullFront ? GL_FRONT : GL_BACK);
        // The engine's meshes wind clockwise seen from the front (+Z forward, left-handed).
        glFrontFace(invertCulling ? GL_CCW : GL_CW);
    } else {
        glDisable(GL_CULL_FACE);
    }
    glBindVertexArray(gpu->vao);
    // GL wants the start in bytes: a sub-mesh starting at index 6 begins at byte 24.
    glDrawElements(mode, count, GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<std::size_t>(first) * sizeof(std::uint32_t)));
    glBindVertexArray(0);
    // Depth writes must be back on, because a depth clear obeys the mask too; depth testing is
    // left on and culling off whatever the look asked for.
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    glCullFace(GL_BACK);
    glDisable(GL_CULL_FACE);
    ++stats.drawCalls;
}

void RenderCore::UseMeshProgram(const Matrix4x4& model, const Matrix4x4& viewProjection, const Vector3& eye,
                                const Look& look, const Lighting& lighting) {
    ShaderProgram& p = meshProgram;
    p.Use();
    glUniformMatrix4fv(p.Location("uModel"), 1, GL_FALSE, glm::value_ptr(model));
    glUniformMatrix4fv(p.Location("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
    glUniformMatrix3fv(p.Location("uNormalMatrix"), 1, GL_FALSE, glm::value_ptr(normalMatrix));
    glUniform4f(p.Location("uTextureST"), look.textureST.x, look.textureST.y, look.textureST.z, look.textureST.w);
    SetColor(p, "uColor", look.color);
    SetColor(p, "uEmission", look.emission);
    glUniform1i(p.Location("uLit"), look.lit ? 1 : 0);
    glUniform3fv(p.Location("uAmbient"), 1, glm::value_ptr(lighting.ambient));
    glUniform3fv(p.Location("uLightDirection"), 1, glm::value_ptr(lighting.direction));
    glUniform3fv(p.Location("uLightColor"), 1, glm::value_ptr(lighting.directional));
    glUniform1i(p.Location("uPointCount"), lighting.points);
    // All four array entries are uploaded each time, so both arrays need at least four;
    // uPointCount carries the number in use.
    glUniform4fv(p.Location("uPointPositionRange"), 4, glm::value_ptr(lighting.pointPositionRange[0]));
    glUniform3fv(p.Location("uPointColor"), 4, glm::value_ptr(lighting.pointColor[0]));
    glUniform1i(p.Location("uFog"), lighting.fog);
    glUniform3fv(p.Location("uFogColor"), 1, glm::value_ptr(lighting.fogColor));
    glUniform3fv(p.Location("uFogParams"), 1, glm::value_ptr(lighting.fogParams));
    glUniform3fv(p.Location("uCameraPosition"), 1, glm::value_ptr(eye));
    glUniform1i(p.Location("uTexture"), 0);
    glActiveTexture(GL_TEXTURE0);
    // A look without a texture binds the white one. The name is resolved before the bind, so
    // making a target or uploading on the way cannot replace this binding.
    glBindTexture(GL_TEXTURE_2D, TextureName(look.texture));
}

// Returns true with the state untouched when the look has no program of its own, and false, also
// untouched, when that program did not build.
bool RenderCore::ApplyGameProgram(BatchState& state, const Look& look, const Material* material) {
    if (look.program == nullptr) return true;
    GameProgram* game = gamePrograms.Get(look.program);
    if (game == nullptr) return false;
    state.pipeline = Pipeline::Game;
    state.game = game;
    state.shader = look.program;
    state.material = material;
    state.blend = look.blend;
    // The test stays on only if both the batch and the program want it, while blending and depth
    // writes are replaced outright.
    state.depthTest = state.depthTest && look.depthTest;
    state.depthWrite = look.depthWrite;
    // The look's colour is not passed on as a tint; a colour property the shader declares is
    // uploaded by GamePrograms::Use.
    state.tint = Color(1, 1, 1, 1);
    return true;
}

void RenderCore::DrawFullscreen(unsigned texture, int textureWidth, int textureHeight, BlitKind kind, int pass,
                                const Material* material) {
    // Bloom and blur share one program and are told apart by uPass; copy and depth to red share
    // the other.
    ShaderProgram& p = (kind == BlitKind::Bloom || kind == BlitKind::Blur) ? bloomProgram : blitProgram;
    if (!p.Valid()) return;
    p.Use();
    glUniform1i(p.Location("uTexture"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    if (&p == &blitProgram) {
        glUniform4f(p.Location("uTint"), 1, 1, 1, 1);
        glUniform1i(p.Location("uDepthToRed"), kind == BlitKind::DepthToRed ? 1 : 0);
    } else {
        // The lower bound of 1 avoids dividing by zero for a texture of unknown size; a width of
        // 512 gives a step of 1/512.
        glUniform2f(p.Location("uTexelSize"), 1.0f / std::max(1, textureWidth), 1.0f / std::max(1, textureHeight));
        if (kind == BlitKind::Blur) {
            glUniform1i(p.Location("uPass"), 1);
            // Blur ignores the `pass` argument and reads its strength from the third component of
            // the vector, or uses 1 without a material.
            const float amount = material ? material->GetVector("_EffectFactor").z : 1.0f;
            glUniform1f(p.Location("uBlurAmount"), amount);
        } else {
            glUniform1i(p.Location("uPass"), std::clamp(pass, 0, 2));
            glUniform1f(p.Location("uBlurAmount"), material ? material->GetFloat("_BlurAmount") : 2.0f);
            SetColor(p, "uBloomColor", material ? material->GetColor("_BloomColor") : Color::White());
            glUniform1f(p.Location("uBloomAmount"), material ? material->GetFloat("_BloomAmount") : 1.0f);
            glUniform1f(p.Location("uBloomThreshold"), material ? material->GetFloat("_BloomThreshold") : 0.2f);
            glUniform1i(p.Location("uBloomTexture"), 1);
            // The bloom texture goes to unit 1 so that the source stays bound on unit 0, which is
            // made active again afterwards.
            glActiveTexture(GL_TEXTURE1);
            glBindTexture(GL_TEXTURE_2D, material ? TextureName(material->GetTexture("_BloomTex")) : textures.White());
            glActiveTexture(GL_TEXTURE0);
        }
    }
    Batcher::ApplyBlend(BlendMode::Opaque);
    Batcher::ApplyStencil(StencilMode::Off, 0);
    // With the test off GL writes no depth either, so the pass leaves the depth buffer as it was.
    // It stays off afterwards; DrawMesh sets its own.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(fullscreenVao_);
    // One triangle of three vertices with no attribute data, so the vertex shader has to work out
    // the positions itself.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    ++stats.drawCalls;
}

// Meant to run once per frame, since each call advances the mesh cache's idle counter.
void RenderCore::Collect() {
    textures.Collect();
    meshes.Collect();
    for (auto it = targets_.begin(); it != targets_.end();) {
        // A render texture not held by a shared_ptr counts as expired, so its target lasts only
        // until the next call. Erasing the entry destroys the target it owns.
        if (it->second.texture.expired()) {
            it = targets_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine::backend::internal
