/*
 * Draws the scene with OpenGL behind the render pipeline's hooks, then lays the overlay canvases
 * on top once a frame. OnBeginCamera pushes a state holding the camera's framebuffer, viewport,
 * matrices and lights; the clear, draw, command and blit hooks work from the top state, and
 * OnEndCamera pops it and puts an enclosing camera's target back. Sprites, strips, particles and
 * canvases collect in the shared batcher, while meshes draw at once, so the batch is flushed
 * before a mesh and at the end of a draw list. RenderFrame skips the cameras if they were already
 * drawn in this frame, then publishes the statistics.
 */
#include "engine/backend/Renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/backend/internal/RenderCore.h"
#include "engine/backend/internal/UiPass.h"
#include "engine/content/Texture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Light.h"
#include "engine/scene3d/LineRenderer.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/Mesh.h"
#include "engine/scene3d/ParticleSystem.h"
#include "engine/scene3d/RenderPipeline.h"
#include "engine/scene3d/RenderTexture.h"
#include "engine/scene3d/Renderer.h"

namespace engine::backend {
namespace internal {

// ---- GlPipeline -------------------------------------------------------------------------
// The scene's render pipeline with GL behind its hooks. The base class culls, sorts and runs
// hooks, buffers and effects; this class draws what each step names.

class GlPipeline final : public RenderPipeline {
public:
    // The draw source joins a camera's canvases to its renderers in one item list. OnDraw tells
    // them apart by kCanvasItemKind, so both kinds can alternate in the order the list gives.
    explicit GlPipeline(RenderCore& core) : core_(core) {
        AddDrawSource([](Camera& camera, std::vector<DrawItem>& items) { AddCanvasItems(camera, items); });
    }

    // Frame count of the last frame in which a camera began rendering.
    int LastCameraFrame() const { return lastCameraFrame_; }
    // Cameras begun since the renderer's previous frame ended.
    int CamerasSinceFrame() const { return camerasSinceFrame_; }
    // RenderFrame calls this after its check, so cameras begun from then on count towards the next
    // frame.
    void ResetCamerasSinceFrame() { camerasSinceFrame_ = 0; }

protected:
    void OnBeginCamera(CameraFrame& frame) override;
    void OnClear(CameraFrame& frame, CameraClearFlags flags, const Color& color) override;
    void OnDraw(CameraFrame& frame, const std::vector<DrawItem>& items, bool transparent) override;
    void OnBlit(CameraFrame& frame, const BlitRecord& blit) override;
    void OnCommand(CameraFrame& frame, const RenderCommand& command) override;
    void OnEndCamera(CameraFrame& frame) override;

private:
    // What one camera frame draws into; a stack because hooks may render other cameras.
    struct CameraState {
        Camera* camera = nullptr;
        unsigned framebuffer = 0;
        Viewport viewport;
        Matrix4x4 viewProjection{1.0f};
        Vector3 eye{0.0f};
        bool invertCulling = false;
        Lighting lighting;
        // Drawing into pendingImage_ until the first image effect names the texture for it.
        bool effectImage = false;
        // Set once pendingImage_ has been handed to the source of the first effect's blit, so
        // later blits of the same camera keep their own images.
        bool effectAdopted = false;
        // The target command buffers draw into, and the step count at which it was set (a new
        // buffer starts from the camera's own target).
        unsigned activeFramebuffer = 0;
        Viewport activeViewport;
        std::size_t activeStepMark = 0;
    };

    // Valid only between OnBeginCamera and OnEndCamera, since back() needs a non-empty stack. The
    // reference points into a vector: a nested camera's push can move the elements, so take it
    // again after anything that may begin a camera.
    CameraState& State() { return stack_.back(); }
    void BindCameraTarget(CameraState& s);
    void Resolve(CameraState& s, const engine::RenderTarget& id, unsigned& framebuffer, Viewport& viewport);
    void DrawRendererItem(CameraState& s, engine::Renderer& renderer, const Material* material, int subMesh, int queue);
    void AppendSprite(SpriteRenderer& sprite, const Material* material, int queue);
    void AppendStrip(const Mesh& strip, const Material* material, int queue);
    void AppendParticles(CameraState& s, ParticleSystemRenderer& renderer, const Material* material, int queue);
    void Flush() { core_.batcher.Flush(); }
    void GatherLighting(CameraState& s);
    unsigned CompositeFramebuffer(RenderTexture& color, RenderTexture& depth);

    RenderCore& core_;
    std::vector<CameraState> stack_;
    // The image a camera with effects draws into. It is kept between cameras and made again when
    // it is gone or the size differs.
    std::unique_ptr<GpuTarget> pendingImage_;
    // One scratch mesh for lines and trails, overwritten by each bake, so a baked strip must be
    // appended before the next one is baked.
    std::shared_ptr<Mesh> strip_ = Mesh::Create("backend strip");
    // One baked mesh per skinned renderer, found by the renderer's address. OnDraw prunes entries
    // whose renderer no longer exists.
    std::unordered_map<const engine::Renderer*, std::shared_ptr<Mesh>> skinned_;
    struct Composite {
        unsigned framebuffer = 0;
        unsigned color = 0;
        unsigned depth = 0;
    };
    // Framebuffers that pair one texture's color with another's depth, keyed by the color
    // texture's address. The color and depth names last attached are stored beside them to notice
    // when either texture changes.
    std::unordered_map<const void*, Composite> composites_;
    int lastCameraFrame_ = -1;
    int camerasSinceFrame_ = 0;
};

// Rebuilds the camera's lighting from nothing. The first directional light in the list wins and
// later ones are ignored; other types, whatever they are, fill up to four point slots in list
// order. With two directional and six point lights, one directional and the first four points are
// used.
void GlPipeline::GatherLighting(CameraState& s) {
    Lighting& l = s.lighting;
    l = Lighting{};
    const Color ambient = RenderSettings::AmbientLight();
    l.ambient = Vector3(ambient.r, ambient.g, ambient.b);
    bool haveDirectional = false;
    for (Light* light : Light::AllLights()) {
        // Intensity is multiplied into the color here, so only range travels separately, in the
        // fourth component of the position.
        const Vector3 color = Vector3(light->color.r, light->color.g, light->color.b) * light->intensity;
        if (light->type == LightType::Directional) {
            if (haveDirectional) continue;
            haveDirectional = true;
            l.direction = glm::normalize(light->GetTransform().Forward());
            l.directional = color;
        } else if (l.points < 4) {
            const Vector3 p = light->GetTransform().Position();
            l.pointPositionRange[l.points] = Vector4(p, light->range);
            l.pointColor[l.points] = color;
            ++l.points;
        }
    }
    // With fog off, the fog fields keep the defaults that Lighting{} gave them above.
    if (RenderSettings::Fog()) {
        const Color fog = RenderSettings::FogColor();
        l.fogColor = Vector3(fog.r, fog.g, fog.b);
        l.fogParams = Vector3(RenderSettings::FogStartDistance(), RenderSettings::FogEndDistance(),
                              RenderSettings::FogDensity());
        switch (RenderSettings::GetFogMode()) {
            case FogMode::Linear: l.fog = 1; break;
            case FogMode::Exponential: l.fog = 2; break;
            case FogMode::ExponentialSquared: l.fog = 3; break;
        }
    }
}

// Returns a framebuffer with the color of one render texture and the depth of another, or the
// screen's when either has no GPU target. A cached one is returned without binding it and a
// changed one is left bound, so callers must bind the result themselves.
unsigned GlPipeline::CompositeFramebuffer(RenderTexture& color, RenderTexture& depth) {
    GpuTarget* c = core_.TargetOf(color);
    GpuTarget* d = core_.TargetOf(depth);
    if (c == nullptr || d == nullptr) return core_.screenFramebuffer;
    Composite& comp = composites_[&color];
    // Comparing the GL names, not just the key, catches a target that was recreated and a color
    // texture paired with a different depth. Alternating two depths on one color therefore
    // attaches again on every switch.
    if (comp.framebuffer != 0 && comp.color == c->ColorTexture() && comp.depth == d->DepthTexture()) {
        return comp.framebuffer;
    }
    if (comp.framebuffer == 0) glGenFramebuffers(1, &comp.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, comp.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, c->ColorTexture(), 0);
    // The depth texture serves both the depth and the stencil attachment, so its format must hold
    // both.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, d->DepthTexture(), 0);
    comp.color = c->ColorTexture();
    comp.depth = d->DepthTexture();
    return comp.framebuffer;
}

// Also resets the target of command buffers to the camera's own, so a target set by a buffer does
// not leak into the next clear or draw list.
void GlPipeline::BindCameraTarget(CameraState& s) {
    core_.Bind(s.framebuffer, s.viewport);
    s.activeFramebuffer = s.framebuffer;
    s.activeViewport = s.viewport;
}

// Picks the camera's target in a fixed order: the pending image if it has an enabled image effect,
// then its separate color and depth buffers, then the frame's target, then the screen. The first
// two cover their whole image; the last two keep the camera's pixel rectangle as viewport.
void GlPipeline::OnBeginCamera(CameraFrame& frame) {
    lastCameraFrame_ = Time::FrameCount();
    ++camerasSinceFrame_;
    ++core_.stats.cameras;
    stack_.emplace_back();
    CameraState& s = State();
    Camera* camera = frame.camera.Get();
    s.camera = camera;
    s.viewProjection = frame.projection * frame.view;
    // The inverse of the view matrix takes camera space to world space, so its fourth column is
    // the camera's position.
    s.eye = Vector3(glm::inverse(frame.view)[3]);
    s.invertCulling = frame.invertCulling;
    GatherLighting(s);

    const Rect pixels = camera != nullptr ? camera->PixelRect() : Rect(0, 0, core_.screenWidth, core_.screenHeight);
    // The casts drop fractions, and a size below one pixel is raised to 1: a width of 0.4 becomes
    // 0 and then 1, so the viewport is never empty.
    s.viewport = Viewport{static_cast<int>(pixels.x), static_cast<int>(pixels.y),
                          std::max(1, static_cast<int>(pixels.width)), std::max(1, static_cast<int>(pixels.height))};
    bool hasEffects = false;
    if (camera != nullptr) {
        for (Component* c : camera->GetGameObject().Components()) {
            // A disabled effect does not count, so a camera whose effects are all off draws
            // straight to its normal target.
            if (c->IsActiveAndEnabled() && dynamic_cast<ImageEffect*>(c) != nullptr) hasEffects = true;
        }
    }
    if (hasEffects) {
        // The pipeline draws such a camera into a temporary image it names only when the first
        // effect runs; draw into a target of that size and hand it over then.
        const int w = std::max(1, frame.pixelWidth);
        const int h = std::max(1, frame.pixelHeight);
        if (!pendingImage_ || pendingImage_->Width() != w || pendingImage_->Height() != h) {
            pendingImage_ = std::make_unique<GpuTarget>();
            pendingImage_->Create(w, h, ColorFormat::Rgba8, DepthFormat::Depth24);
        }
        s.effectImage = true;
        s.framebuffer = pendingImage_->Framebuffer();
        // The image has the camera's size, so drawing starts at its corner even when the camera's
        // rectangle on the screen does not.
        s.viewport = Viewport{0, 0, w, h};
    } else if (camera != nullptr && camera->TargetColorBuffer().texture && camera->TargetDepthBuffer().texture) {
        RenderTexture& color = *camera->TargetColorBuffer().texture;
        s.framebuffer = CompositeFramebuffer(color, *camera->TargetDepthBuffer().texture);
        s.viewport = Viewport{0, 0, color.Width(), color.Height()};
    } else if (frame.target) {
        GpuTarget* target = core_.TargetOf(*frame.target);
        s.framebuffer = target != nullptr ? target->Framebuffer() : core_.screenFramebuffer;
    } else {
        s.framebuffer = core_.screenFramebuffer;
    }
    BindCameraTarget(s);
    core_.batcher.Begin(s.viewProjection);
}

// Clears only the camera's viewport. Nothing still binds the target, Depth keeps the color that is
// there, and Skybox clears to the sky material's _Tint, or to the given color when no skybox is
// set.
void GlPipeline::OnClear(CameraFrame& /*frame*/, CameraClearFlags flags, const Color& color) {
    CameraState& s = State();
    BindCameraTarget(s);
    if (flags == CameraClearFlags::Nothing) return;
    Color c = color;
    if (flags == CameraClearFlags::Skybox) {
        if (auto sky = RenderSettings::Skybox()) c = sky->GetColor("_Tint");
    }
    // glClear ignores the viewport but obeys the scissor box. Without it, a camera covering the
    // right half of the screen would also wipe the left half.
    glEnable(GL_SCISSOR_TEST);
    glScissor(s.viewport.x, s.viewport.y, s.viewport.width, s.viewport.height);
    // glClear obeys the write masks as well, so a mask left off by an earlier material would keep
    // old depth, color or stencil values.
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(0xff);
    glClearColor(c.r, c.g, c.b, c.a);
    glClearDepth(1.0);
    glClearStencil(0);
    GLbitfield bits = GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
    if (flags != CameraClearFlags::Depth) bits |= GL_COLOR_BUFFER_BIT;
    glClear(bits);
    glDisable(GL_SCISSOR_TEST);
}

// Adds one quad to the batch in world space. A sprite of size 2 by 1 with pivot (0.5, 0.5) spans x
// from -1 to 1 and y from -0.5 to 0.5 before its transform is applied.
void GlPipeline::AppendSprite(SpriteRenderer& r, const Material* material, int queue) {
    const std::shared_ptr<Sprite>& sprite = r.GetSprite();
    if (!sprite) return;
    const Look look = LookOf(material, queue);
    BatchState state;
    state.texture = core_.TextureName(sprite->GetTexture());
    // An opaque look is drawn with alpha blending, since the picture's transparent parts would
    // otherwise show as a solid rectangle.
    state.blend = look.blend == BlendMode::Opaque ? BlendMode::Alpha : look.blend;
    state.depthTest = true;
    state.tint = look.color;
    // Decided before vertices are reserved: once AddQuads has returned, the four vertices must be
    // filled.
    if (!core_.ApplyGameProgram(state, look, material)) return;
    const Vector2 size = r.Size();
    const Vector2 pivot = sprite->Pivot();
    const float x0 = -pivot.x * size.x;
    const float y0 = -pivot.y * size.y;
    const Matrix4x4 m = r.GetTransform().LocalToWorldMatrix();
    Rect uv = sprite->UvRect();
    float u0 = uv.x, u1 = uv.XMax(), v0 = uv.y, v1 = uv.YMax();
    // Flipping swaps texture coordinates and leaves the corners alone, so the quad stays in place
    // even when the pivot is off centre.
    if (r.FlipX()) std::swap(u0, u1);
    if (r.FlipY()) std::swap(v0, v1);
    const Color32 color = ToColor32(r.GetColor());
    QuadVertex* q = core_.batcher.AddQuads(state, 1);
    const Vector2 corners[4] = {{x0, y0}, {x0, y0 + size.y}, {x0 + size.x, y0 + size.y}, {x0 + size.x, y0}};
    const Vector2 uvs[4] = {{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}};
    for (int i = 0; i < 4; ++i) {
        q[i].position = Vector3(m * Vector4(corners[i], 0.0f, 1.0f));
        q[i].uv = uvs[i];
        q[i].color = color;
        q[i].clip = kNoClip;
        q[i].extra = Vector2(0.0f);
    }
}

// Adds one camera-facing quad per particle, already in world space. The transform of a local-space
// system moves only the centres; its scale does not change particle sizes. A renderer without a
// system or without live particles adds nothing.
void GlPipeline::AppendParticles(CameraState& s, ParticleSystemRenderer& r, const Material* material, int queue) {
    const ParticleSystem* system = r.GetGameObject().GetComponent<ParticleSystem>();
    if (system == nullptr || system->Particles().empty()) return;
    const Look look = LookOf(material, queue);
    BatchState state;
    state.texture = core_.TextureName(look.texture);
    state.blend = look.blend == BlendMode::Opaque ? BlendMode::Alpha : look.blend;
    state.depthTest = true;
    state.tint = look.color;
    if (!core_.ApplyGameProgram(state, look, material)) return;
    const bool local = system->main.simulationSpace == ParticleSystemSimulationSpace::Local;
    const Matrix4x4 toWorld = local ? r.GetTransform().LocalToWorldMatrix() : Matrix4x4(1.0f);
    // Billboards face the camera: its right and up axes in world space.
    const Matrix4x4 cameraToWorld = glm::inverse(s.camera != nullptr ? s.camera->WorldToCameraMatrix() : Matrix4x4(1.0f));
    // Normalising removes any scale in the camera's matrix, which would otherwise stretch the
    // quads.
    Vector3 right = glm::normalize(Vector3(cameraToWorld[0]));
    Vector3 up = glm::normalize(Vector3(cameraToWorld[1]));
    // Horizontal billboards lie flat in the world's xz plane whatever the camera does; vertical
    // ones keep the world's up and turn only about it.
    if (r.renderMode == ParticleSystemRenderMode::HorizontalBillboard) {
        right = Vector3(1, 0, 0);
        up = Vector3(0, 0, 1);
    } else if (r.renderMode == ParticleSystemRenderMode::VerticalBillboard) {
        up = Vector3(0, 1, 0);
        right = glm::normalize(glm::cross(up, Vector3(cameraToWorld[2])));
    }
    // World height one viewport height covers at one unit of distance, to clamp sizes on screen.
    const bool ortho = s.camera != nullptr && s.camera->Orthographic();
    // A 60 degree field of view gives 2 * tan(30°), about 1.155, so at distance 10 the view is
    // about 11.5 units high. The orthographic height below does not depend on distance.
    const float heightPerDistance =
        s.camera != nullptr ? 2.0f * std::tan(glm::radians(s.camera->FieldOfView()) * 0.5f) : 1.0f;
    const float orthoHeight = s.camera != nullptr ? 2.0f * s.camera->OrthographicSize() : 1.0f;
    const auto& particles = system->Particles();
    QuadVertex* q = core_.batcher.AddQuads(state, static_cast<int>(particles.size()));
    for (const Particle& p : particles) {
        const Vector3 center = Vector3(toWorld * Vector4(p.position, 1.0f));
        const float viewHeight = ortho ? orthoHeight : heightPerDistance * glm::length(center - s.eye);
        // The limits are fractions of the view's height: with a view 11.5 units high and a maximum
        // of 0.5, a particle is at most about 5.8 units across. std::clamp needs the minimum to be
        // no greater than the maximum.
        const float size = std::clamp(p.size, r.minParticleSize * viewHeight, r.maxParticleSize * viewHeight);
        const float a = glm::radians(p.rotation);
        const float c = std::cos(a) * size * 0.5f;
        const float sn = std::sin(a) * size * 0.5f;
        // dx and dy are half the quad's sides turned by the particle's angle, from right towards
        // up. At 0 degrees dx is half a size along right; at 90 degrees it points along up and dy
        // along minus right.
        const Vector3 dx = right * c + up * sn;
        const Vector3 dy = -right * sn + up * c;
        const Color32 color = ToColor32(p.color);
        const Vector3 corners[4] = {center - dx - dy, center - dx + dy, center + dx + dy, center + dx - dy};
        const Vector2 uvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        for (int i = 0; i < 4; ++i) {
            q[i].position = corners[i];
            q[i].uv = uvs[i];
            q[i].color = color;
            q[i].clip = kNoClip;
            q[i].extra = Vector2(0.0f);
        }
        q += 4;
    }
}

// Copies a baked strip into the batch with its own indices. Positions are used untransformed under
// the camera's view projection, so the bake must give world space. Vertices beyond the end of the
// uv or color arrays get uv zero or white.
void GlPipeline::AppendStrip(const Mesh& strip, const Material* material, int queue) {
    const auto& positions = strip.Vertices();
    const auto& indices = strip.Indices();
    if (positions.empty() || indices.empty()) return;
    const Look look = LookOf(material, queue);
    BatchState state;
    state.texture = core_.TextureName(look.texture);
    state.blend = look.blend == BlendMode::Opaque ? BlendMode::Alpha : look.blend;
    state.depthTest = true;
    state.tint = look.color;
    if (!core_.ApplyGameProgram(state, look, material)) return;
    QuadVertex* v = core_.batcher.Add(state, static_cast<int>(positions.size()), indices.data(),
                                      static_cast<int>(indices.size()));
    const auto& uvs = strip.Uv();
    const auto& colors = strip.Colors();
    for (std::size_t i = 0; i < positions.size(); ++i) {
        v[i].position = positions[i];
        v[i].uv = i < uvs.size() ? uvs[i] : Vector2(0.0f);
        v[i].color = i < colors.size() ? ToColor32(colors[i]) : Color32{255, 255, 255, 255};
        v[i].clip = kNoClip;
        v[i].extra = Vector2(0.0f);
    }
}

// Chooses how to draw by the renderer's real type; a type not tested for here draws nothing. Lines
// and trails need a camera for their bake and are skipped without one.
void GlPipeline::DrawRendererItem(CameraState& s, engine::Renderer& renderer, const Material* material, int subMesh,
                                  int queue) {
    if (auto* sprite = dynamic_cast<SpriteRenderer*>(&renderer)) {
        AppendSprite(*sprite, material, queue);
        return;
    }
    if (auto* line = dynamic_cast<LineRenderer*>(&renderer)) {
        if (s.camera == nullptr) return;
        line->BakeMesh(*strip_, *s.camera);
        AppendStrip(*strip_, material, queue);
        return;
    }
    if (auto* particles = dynamic_cast<ParticleSystemRenderer*>(&renderer)) {
        AppendParticles(s, *particles, material, queue);
        return;
    }
    if (auto* trail = dynamic_cast<TrailRenderer*>(&renderer)) {
        if (s.camera == nullptr) return;
        trail->BakeMesh(*strip_, *s.camera);
        AppendStrip(*strip_, material, queue);
        return;
    }
    const Look look = LookOf(material, queue);
    if (auto* meshRenderer = dynamic_cast<MeshRenderer*>(&renderer)) {
        const std::shared_ptr<Mesh> mesh = meshRenderer->DrawnMesh();
        if (!mesh) return;
        // Mesh draws go to GL at once while sprites wait in the batch. Flushing first keeps the
        // list's order: for sprite, mesh, sprite, the first sprite must be drawn before the mesh.
        Flush();
        core_.DrawMesh(*mesh, &mesh, subMesh, renderer.GetTransform().LocalToWorldMatrix(), s.viewProjection, s.eye,
                       look, material, s.lighting, s.invertCulling);
        return;
    }
    if (auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(&renderer)) {
        std::shared_ptr<Mesh>& baked = skinned_[skinned];
        if (!baked) {
            baked = Mesh::Create("backend skinned");
            baked->MarkDynamic();
        }
        // The pose is baked on each call, so a skinned renderer with two submesh items is baked
        // twice in one list.
        skinned->BakeMesh(*baked);
        Flush();
        core_.DrawMesh(*baked, &baked, subMesh, renderer.GetTransform().LocalToWorldMatrix(), s.viewProjection, s.eye,
                       look, material, s.lighting, s.invertCulling);
    }
}

// Draws one sorted list through the batcher. The final flush leaves nothing waiting, so a command,
// blit or clear that follows sees these items already in the target.
void GlPipeline::OnDraw(CameraFrame& /*frame*/, const std::vector<DrawItem>& items, bool /*transparent*/) {
    CameraState& s = State();
    BindCameraTarget(s);
    core_.batcher.Begin(s.viewProjection);
    for (const DrawItem& item : items) {
        if (item.renderer != nullptr) {
            DrawRendererItem(s, *item.renderer, item.material, item.subMesh, item.queue);
        } else if (item.customKind == kCanvasItemKind && item.custom != nullptr) {
            AppendCanvas(core_, item.custom, s.viewProjection, true);
        }
    }
    Flush();
    // Skinned bakes of renderers that are gone are dropped once their camera is done.
    if (skinned_.size() > 64) {
        // Only addresses are compared, so a renderer that is gone is never dereferenced. The
        // threshold spares small scenes the search, which checks every entry against the whole
        // renderer list.
        std::erase_if(skinned_, [](const auto& entry) {
            const auto& all = engine::Renderer::All();
            return std::find(all.begin(), all.end(), entry.first) == all.end();
        });
    }
}

// Turns a target id into a framebuffer and viewport. A direct texture comes first, then a global
// texture found by name id, then the built-in targets. A texture that is no render texture, or has
// no GPU target, leaves the active target in force. The outputs may be the state's own active
// fields, as OnCommand passes them.
void GlPipeline::Resolve(CameraState& s, const engine::RenderTarget& id, unsigned& framebuffer, Viewport& viewport) {
    std::shared_ptr<Texture> texture = id.texture;
    if (!texture && id.nameId != 0) texture = Shader::GetGlobalTexture(id.nameId);
    if (!texture && id.builtin == BuiltinTarget::CurrentActive) {
        framebuffer = s.activeFramebuffer;
        viewport = s.activeViewport;
        return;
    }
    if (!texture) {
        // The camera's target, or the screen.
        const bool cameraTarget = id.builtin == BuiltinTarget::CameraTarget;
        framebuffer = cameraTarget ? s.framebuffer : core_.screenFramebuffer;
        viewport = cameraTarget ? s.viewport : Viewport{0, 0, core_.screenWidth, core_.screenHeight};
        return;
    }
    if (auto* rt = dynamic_cast<RenderTexture*>(texture.get())) {
        if (GpuTarget* target = core_.TargetOf(*rt)) {
            framebuffer = target->Framebuffer();
            viewport = Viewport{0, 0, target->Width(), target->Height()};
            return;
        }
    }
    framebuffer = s.activeFramebuffer;
    viewport = s.activeViewport;
}

void GlPipeline::OnCommand(CameraFrame& frame, const RenderCommand& c) {
    CameraState& s = State();
    // A different step count means another command buffer is running. If one buffer set a target
    // at step count 3 and the next runs at 4, the second starts on the camera's target again;
    // commands within one buffer keep the target they set.
    if (frame.steps.size() != s.activeStepMark) {
        s.activeStepMark = frame.steps.size();
        s.activeFramebuffer = s.framebuffer;
        s.activeViewport = s.viewport;
    }
    switch (c.type) {
        case RenderCommandType::SetRenderTarget: {
            Resolve(s, c.target, s.activeFramebuffer, s.activeViewport);
            const std::shared_ptr<Texture>& depth = c.depthTarget.texture;
            const std::shared_ptr<Texture>& color = c.target.texture;
            auto* colorRt = dynamic_cast<RenderTexture*>(color.get());
            auto* depthRt = dynamic_cast<RenderTexture*>(depth.get());
            // Color and depth from two different textures need a joined framebuffer; the viewport
            // stays that of the color target resolved above. With the same texture for both, its
            // own framebuffer already fits.
            if (colorRt != nullptr && depthRt != nullptr && colorRt != depthRt) {
                s.activeFramebuffer = CompositeFramebuffer(*colorRt, *depthRt);
            }
            core_.Bind(s.activeFramebuffer, s.activeViewport);
            break;
        }
        case RenderCommandType::ClearRenderTarget: {
            core_.Bind(s.activeFramebuffer, s.activeViewport);
            GLbitfield bits = 0;
            if (c.clearColor) bits |= GL_COLOR_BUFFER_BIT;
            // Stencil is cleared together with depth.
            if (c.clearDepth) bits |= GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
            glDepthMask(GL_TRUE);
            glClearColor(c.clearValue.r, c.clearValue.g, c.clearValue.b, c.clearValue.a);
            if (bits != 0) glClear(bits);
            break;
        }
        case RenderCommandType::DrawMesh:
            if (c.mesh) {
                core_.Bind(s.activeFramebuffer, s.activeViewport);
                // Without a material the queue is taken as 2000, as in the renderer case below.
                const Look look = LookOf(c.material.get(), c.material ? c.material->GetRenderQueue() : 2000);
                core_.DrawMesh(*c.mesh, &c.mesh, c.subMesh, c.matrix, s.viewProjection, s.eye, look, c.material.get(),
                               s.lighting, s.invertCulling);
            }
            break;
        case RenderCommandType::DrawRenderer:
            if (engine::Renderer* r = c.renderer.Get()) {
                core_.Bind(s.activeFramebuffer, s.activeViewport);
                // The batch starts anew with this camera's matrix and is flushed straight after,
                // so a drawn sprite or line lands in the active target before a later command
                // changes it.
                core_.batcher.Begin(s.viewProjection);
                const Material* m = c.material ? c.material.get() : r->GetSharedMaterial().get();
                DrawRendererItem(s, *r, m, c.subMesh, m ? m->GetRenderQueue() : 2000);
                Flush();
            }
            break;
        default: break;
    }
}

// Runs a full-screen pass from source to destination, then returns to the active target. A
// destination that has no GPU target ends the call before anything is drawn.
void GlPipeline::OnBlit(CameraFrame& frame, const BlitRecord& blit) {
    CameraState& s = State();
    // rfind with position 0 tests only for the prefix. The first such blit names the temporary
    // image, and it is given the drawn target here, before its texture is looked up below, so the
    // effect reads the camera's picture.
    if (s.effectImage && !s.effectAdopted && !frame.steps.empty() && frame.steps.back().rfind("ImageEffect:", 0) == 0) {
        if (auto* image = dynamic_cast<RenderTexture*>(const_cast<Texture*>(blit.source))) {
            core_.AdoptTarget(*image, pendingImage_);
            s.effectAdopted = true;
        }
    }
    // The source: a texture, or (null) what the camera has drawn so far.
    unsigned sourceTexture = 0;
    int sourceWidth = 1;
    int sourceHeight = 1;
    GpuTarget screenCopy;
    if (blit.source != nullptr) {
        sourceTexture = core_.TextureName(blit.source);
        sourceWidth = blit.source->Width();
        sourceHeight = blit.source->Height();
    } else {
        const Viewport& v = s.viewport;
        // A target cannot be sampled while it is being drawn into, and the screen's framebuffer
        // may have no texture at all, so the camera's area is copied first. The copy has the same
        // size, so nearest filtering keeps pixels exact. It must live until DrawFullscreen has
        // run.
        screenCopy.Create(v.width, v.height, ColorFormat::Rgba8, DepthFormat::None);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, s.framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, screenCopy.Framebuffer());
        glBlitFramebuffer(v.x, v.y, v.x + v.width, v.y + v.height, 0, 0, v.width, v.height, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
        sourceTexture = screenCopy.ColorTexture();
        sourceWidth = v.width;
        sourceHeight = v.height;
    }
    // A null destination is the screen: the camera's part of it when the camera draws there.
    unsigned framebuffer = core_.screenFramebuffer;
    Viewport viewport{0, 0, core_.screenWidth, core_.screenHeight};
    // For a camera at x = 640 with width 640 on a 1280 wide screen, the pass covers only the right
    // half. A camera with a frame target covers the whole screen instead.
    if (s.camera != nullptr && !frame.target) {
        const Rect pixels = s.camera->PixelRect();
        viewport = Viewport{static_cast<int>(pixels.x), static_cast<int>(pixels.y),
                            std::max(1, static_cast<int>(pixels.width)), std::max(1, static_cast<int>(pixels.height))};
    }
    if (blit.destination != nullptr) {
        auto* destination = dynamic_cast<RenderTexture*>(const_cast<Texture*>(blit.destination));
        GpuTarget* target = destination != nullptr ? core_.TargetOf(*destination) : nullptr;
        if (target == nullptr) return;
        framebuffer = target->Framebuffer();
        viewport = Viewport{0, 0, target->Width(), target->Height()};
    }
    core_.Bind(framebuffer, viewport);
    BlitKind kind = BlitKind::Copy;
    if (blit.material != nullptr) kind = LookOf(blit.material, blit.material->GetRenderQueue()).blit;
    if (blit.source != nullptr) {
        if (const auto* rt = dynamic_cast<const RenderTexture*>(blit.source)) {
            // A depth source overrides the material's choice.
            if (rt->Format() == RenderTextureFormat::Depth) kind = BlitKind::DepthToRed;
        }
    }
    core_.DrawFullscreen(sourceTexture, sourceWidth, sourceHeight, kind, blit.pass, blit.material);
    core_.Bind(s.activeFramebuffer, s.activeViewport);
}

// When a nested camera ends, the enclosing one gets back both its target and its batch matrix;
// otherwise its remaining items would be drawn with the inner camera's. After the outermost camera
// the screen is bound.
void GlPipeline::OnEndCamera(CameraFrame& /*frame*/) {
    stack_.pop_back();
    if (!stack_.empty()) {
        BindCameraTarget(State());
        core_.batcher.Begin(State().viewProjection);
    } else {
        core_.Bind(core_.screenFramebuffer, Viewport{0, 0, core_.screenWidth, core_.screenHeight});
    }
}

}  // namespace internal

// ---- Renderer ---------------------------------------------------------------------------

Renderer::Renderer(GlProfile profile) : core_(std::make_unique<internal::RenderCore>(profile)) {
    // Ownership moves to RenderPipeline, while pipeline_ stays a plain pointer for the counters
    // RenderFrame reads. The pipeline holds a reference to the core, so the core must outlive its
    // use.
    auto pipeline = std::make_unique<internal::GlPipeline>(*core_);
    pipeline_ = pipeline.get();
    RenderPipeline::SetCurrent(std::move(pipeline));
}

Renderer::~Renderer() {
    // Uninstalls the pipeline before core_ is destroyed. If another pipeline has been installed
    // meanwhile, it is left in place; the old pointer is only compared.
    if (&RenderPipeline::Current() == pipeline_) RenderPipeline::SetCurrent(nullptr);
}

bool Renderer::Valid() const { return core_->Valid(); }
GlProfile Renderer::Profile() const { return core_->profile; }
const RenderStats& Renderer::LastFrame() const { return last_; }
TextureCache& Renderer::Textures() { return core_->textures; }

// Only stores the values for later draws. A size of 0 by 0 becomes 1 by 1, so viewports stay
// non-empty.
void Renderer::SetScreen(unsigned framebuffer, int width, int height) {
    core_->screenFramebuffer = framebuffer;
    core_->screenWidth = std::max(1, width);
    core_->screenHeight = std::max(1, height);
}

// Reads the whole image, or returns an empty vector when the texture has no GPU target.
std::vector<Color32> Renderer::ReadPixels(RenderTexture& texture) {
    GpuTarget* target = core_->FindTarget(texture);
    if (target == nullptr) return {};
    return target->ReadPixels(0, 0, target->Width(), target->Height());
}

// Both tests are needed. Cameras begun in frame 9 without a RenderFrame do not stop frame 10 from
// drawing, because the frame differs; a second call within frame 10 draws again, because the first
// call reset the count.
void Renderer::RenderFrame() {
    internal::RenderCore& core = *core_;
    const unsigned framebuffer = core.screenFramebuffer;
    // When the scene's own Render-slot work rendered the cameras in this frame already, they
    // are not drawn twice; the frame's stats count from its first camera.
    if (!(pipeline_->CamerasSinceFrame() > 0 && pipeline_->LastCameraFrame() == Time::FrameCount())) {
        core.stats = RenderStats{};
        RenderPipeline::Current().RenderFrame();
    }
    pipeline_->ResetCamerasSinceFrame();
    core.Bind(framebuffer, internal::Viewport{0, 0, core.screenWidth, core.screenHeight});
    core.stats.canvases += internal::DrawOverlayCanvases(core);
    // The batcher counts its own draw calls across cameras and canvases, so they are added once,
    // after the overlays, and then reset.
    core.stats.drawCalls += core.batcher.DrawCalls();
    core.batcher.ResetCounters();
    last_ = core.stats;
    // Cleared right after the snapshot so that cameras rendered before the next call start
    // counting from zero.
    core.stats = RenderStats{};
    core.Collect();
}

}  // namespace engine::backend
