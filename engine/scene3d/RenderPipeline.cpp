/*
 * Renders each camera of a frame in a fixed sequence: cull the renderers, sort the draw items,
 * draw opaque then transparent, run image effects, copy captures and release temporaries. Each
 * camera's run appends a CameraFrame to frames_ that lists its steps, items and blits, and passes
 * the stages to OnClear, OnDraw, OnBlit and OnCommand. A CameraContext on RenderCamera's own stack
 * holds the state of that run, and stack_ points to the contexts in progress, innermost last.
 * Command buffers, Graphics::Blit and Graphics::DrawMeshNow act on that innermost context, so a
 * camera rendered from inside another's callback keeps its own state. User callbacks may destroy
 * objects or change the current camera, which is why liveness and Camera::Current are set right
 * again between stages.
 */
#include "engine/scene3d/RenderPipeline.h"
#include "engine/scene3d/Screen.h"

#include <stb/stb_image_write.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/Renderer.h"

namespace engine {

namespace {

// Starts with a default pipeline and SetCurrent replaces null by another default, so Current() can
// dereference it without a check.
std::unique_ptr<RenderPipeline>& CurrentPipeline() {
    static std::unique_ptr<RenderPipeline> pipeline = std::make_unique<RenderPipeline>();
    return pipeline;
}

using Planes = std::array<Vector4, 6>;

// Frustum planes of a view-projection matrix (pointing inwards).
Planes ExtractPlanes(const Matrix4x4& m) {
    // glm stores columns first, so m[c][r] walks along row r. A clip-space point is inside when -w
    // <= x, y, z <= w, and each sum or difference of rows is one of those six tests as a plane.
    // With the identity matrix r3 + r0 is (1, 0, 0, 1), meaning x >= -1.
    auto row = [&](int r) { return Vector4(m[0][r], m[1][r], m[2][r], m[3][r]); };
    const Vector4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    return {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
}

// Compares the centre's distance d with r, the reach of the box along the plane's normal. For
// plane (1, 0, 0, 1) and an x extent of 1, a centre at x = -3 gives d = -2 < -1 and is rejected,
// while x = -1.5 gives d = -0.5 and is kept. The planes need no normalising, since d and r scale
// alike. A box near a frustum corner may pass though it lies outside, which costs a draw but never
// loses a visible object.
bool InFrustum(const Planes& planes, const Bounds& b) {
    for (const Vector4& p : planes) {
        const Vector3 n(p);
        const float d = glm::dot(n, b.center) + p.w;
        const float r = std::abs(n.x) * b.extents.x + std::abs(n.y) * b.extents.y + std::abs(n.z) * b.extents.z;
        if (d < -r) return false;
    }
    return true;
}

// Infinite extents times a zero normal component give NaN in InFrustum, so the caller skips the
// frustum test for such bounds and keeps the renderer.
bool Finite(const Bounds& b) {
    for (int i = 0; i < 3; ++i) {
        if (!std::isfinite(b.center[i]) || !std::isfinite(b.extents[i])) return false;
    }
    return true;
}

// Logs what a callback throws and returns normally, so one failing component does not unwind
// RenderCamera past its later steps, which release the temporaries and pop stack_.
template <typename Call>
void CallSafely(Component& c, const char* what, Call call) {
    try {
        call();
    } catch (const std::exception& e) {
        Log::Error(std::string("[scene3d] exception in ") + what + " of '" + c.GetGameObject().Name() + "': " + e.what());
    } catch (...) {
        Log::Error(std::string("[scene3d] exception in ") + what + " of '" + c.GetGameObject().Name() + "'");
    }
}

}  // namespace

// State of one RenderCamera call; it dies with that call, so its pointer must leave stack_ before
// the function returns.
struct RenderPipeline::CameraContext {
    // An index rather than a reference, because a nested RenderCamera appends to frames_ while
    // this camera is still rendering.
    std::size_t frameIndex = 0;
    Camera* camera = nullptr;
    // Where the camera's image goes (null: the screen) and what draws land in now.
    std::shared_ptr<RenderTexture> image;
    std::shared_ptr<Texture> active;
    // Images made by GetTemporaryRT commands, by name id. They belong to the camera's run and not
    // to one buffer, so a later buffer can read what an earlier one made.
    std::unordered_map<int, std::shared_ptr<RenderTexture>> temporaries;
    // Images the pipeline took for the image effect chain; no command can name or release them.
    std::vector<std::shared_ptr<RenderTexture>> ownTemporaries;
};

RenderPipeline& RenderPipeline::Current() { return *CurrentPipeline(); }

// Destroys the previous pipeline, so a reference got from Current() must not be kept across this
// call.
void RenderPipeline::SetCurrent(std::unique_ptr<RenderPipeline> pipeline) {
    CurrentPipeline() = pipeline ? std::move(pipeline) : std::make_unique<RenderPipeline>();
}

// Searches from the back, so a camera rendered twice in a frame yields its latest record. Don't
// keep the pointer: RenderCamera clears frames_ when a new frame begins.
const CameraFrame* RenderPipeline::LastFrameOf(const Camera& camera) const {
    for (auto it = frames_.rbegin(); it != frames_.rend(); ++it) {
        if (it->camera.Get() == &camera) return &*it;
    }
    return nullptr;
}

// Tokens only count up, so a removed source's token is not handed out again by this pipeline.
int RenderPipeline::AddDrawSource(DrawSource source) {
    const int token = nextSourceToken_++;
    sources_.emplace_back(token, std::move(source));
    return token;
}

void RenderPipeline::RemoveDrawSource(int token) {
    std::erase_if(sources_, [token](const auto& s) { return s.first == token; });
}

CameraFrame& RenderPipeline::Frame(CameraContext& ctx) { return frames_[ctx.frameIndex]; }

void RenderPipeline::RenderFrame() {
    // Reset once for the whole frame and not per camera: a renderer counts as visible when at
    // least one camera saw it.
    for (Renderer* r : Renderer::All()) r->visible_ = false;
    for (Camera* camera : Camera::AllCameras()) RenderCamera(*camera);
}

// Opaque items go by queue first and end near to far, so the depth test can reject hidden pixels
// early. Transparent items go by sorting layer and order before queue and end far to near, as
// blending needs: of two otherwise equal items at distances 2 and 8, the one at 8 draws first. The
// sorts are stable, so full ties, such as the materials of one renderer in one queue, keep the
// order they were gathered in.
void RenderPipeline::SortItems(std::vector<DrawItem>& opaque, std::vector<DrawItem>& transparent) {
    std::stable_sort(opaque.begin(), opaque.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.sortingLayer != b.sortingLayer) return a.sortingLayer < b.sortingLayer;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        if (a.groupInnerOrder != b.groupInnerOrder) return a.groupInnerOrder < b.groupInnerOrder;
        return a.distance < b.distance;
    });
    std::stable_sort(transparent.begin(), transparent.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.sortingLayer != b.sortingLayer) return a.sortingLayer < b.sortingLayer;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        if (a.groupInnerOrder != b.groupInnerOrder) return a.groupInnerOrder < b.groupInnerOrder;
        if (a.queue != b.queue) return a.queue < b.queue;
        return a.distance > b.distance;
    });
}

void RenderPipeline::RenderCamera(Camera& camera) {
    if (camera.IsDestroyed()) return;
    const int frameCount = Time::FrameCount();
    // A new frame, or a new engine (whose frame count starts over), starts a new record.
    if (frameCount != framesOfFrame_ || Engine::Instance() != framesOfEngine_) {
        frames_.clear();
        framesOfFrame_ = frameCount;
        framesOfEngine_ = Engine::Instance();
    }
    // Put back on every return below, so a nested render leaves the outer camera current again.
    Camera* previous = Camera::Current();
    Camera::SetCurrent(&camera);
    // Reads as null once the camera is destroyed, which a raw pointer could not tell.
    Ref<Camera> cameraRef(&camera);

    CameraContext ctx;
    ctx.camera = &camera;
    ctx.frameIndex = frames_.size();
    frames_.emplace_back();
    stack_.push_back(&ctx);
    {
        CameraFrame& f = Frame(ctx);
        f.camera = &camera;
        f.target = camera.TargetTexture();
        f.pixelWidth = camera.PixelWidth();
        f.pixelHeight = camera.PixelHeight();
        f.view = camera.WorldToCameraMatrix();
        f.projection = camera.ProjectionMatrix();
        f.invertCulling = Camera::InvertCulling();
        OnBeginCamera(f);
    }
    Camera::OnPreCullEvent().Invoke(camera);

    // ---- Culling ----
    const Matrix4x4 view = camera.WorldToCameraMatrix();
    // Taken after OnPreCullEvent, so culling uses whatever camera state its handlers left.
    const Planes planes = ExtractPlanes(camera.ProjectionMatrix() * view);
    // The last column of the inverse view matrix is the camera's world position. The camera looks
    // down -Z in view space, so forward is the negated third row of the view matrix.
    const Vector3 eye = Vector3(glm::inverse(view)[3]);
    const Vector3 forward = -Vector3(glm::transpose(view)[2]);
    const bool ortho = camera.Orthographic();
    // An orthographic camera sorts by depth along its view direction, a perspective one by
    // straight distance. A point 3 ahead and 4 to the side is at 3 for the first and 5 for the
    // second.
    auto distanceTo = [&](const Vector3& p) { return ortho ? glm::dot(p - eye, forward) : glm::length(p - eye); };
    const LayerMask mask = camera.CullingMask();

    std::vector<DrawItem> items;
    // Weak handles, because a WillRender hook may destroy renderers that come later in the list.
    std::vector<Ref<Renderer>> visible;
    for (Renderer* r : Renderer::All()) {
        if (r->IsDestroyed() || !r->IsActiveAndEnabled() || !r->HasGeometry()) continue;
        if (!mask.Contains(r->GetGameObject().Layer())) continue;
        const Bounds bounds = r->GetBounds();
        if (Finite(bounds) && !InFrustum(planes, bounds)) continue;
        visible.emplace_back(r);
        DrawItem item;
        item.renderer = r;
        item.sortingLayer = r->SortingLayerValue();
        item.sortingOrder = r->SortingOrder();
        item.distance = distanceTo(bounds.center);
        // Members of a group take its layer, order and distance, so they compare equal to each
        // other on those and are ranked by their own order instead. A renderer of order 2 in a
        // group of order 5 gets sortingOrder 5 and groupInnerOrder 2.
        if (const SortingGroup* g = SortingGroup::Of(r->GetGameObject())) {
            item.sortingLayer = g->SortingLayerValue();
            item.sortingOrder = g->SortingOrder();
            item.groupInnerOrder = r->SortingOrder();
            item.distance = distanceTo(g->GetTransform().Position());
        }
        const auto& materials = r->GetSharedMaterials();
        // One item per material, each paired with the sub-mesh of the same index. A renderer
        // without materials still gives one item, with a null material in the Geometry queue.
        const std::size_t count = std::max<std::size_t>(1, materials.size());
        for (std::size_t i = 0; i < count; ++i) {
            Material* m = i < materials.size() ? materials[i].get() : nullptr;
            item.material = m;
            item.materialIndex = static_cast<int>(i);
            item.subMesh = static_cast<int>(i);
            item.queue = m ? m->GetRenderQueue() : RenderQueue::Geometry;
            items.push_back(item);
        }
    }
    // Sources append after culling, so their items skip the frustum test but are sorted with the
    // rest.
    for (auto& [token, source] : sources_) source(camera, items);

    // ---- Before drawing: per-renderer hooks, then the camera's own ----
    for (auto& ref : visible) {
        if (Renderer* r = ref.Get()) {
            r->visible_ = true;
            CallSafely(*r, "WillRender", [&] { r->WillRender.Invoke(camera); });
        }
    }
    Camera::SetCurrent(&camera);
    // Hooks may have destroyed renderers: drop their items.
    std::erase_if(items, [](const DrawItem& i) { return i.renderer != nullptr && i.renderer->IsDestroyed(); });
    std::vector<DrawItem> opaque, transparent;
    for (const DrawItem& i : items) (i.queue <= RenderQueue::GeometryLast ? opaque : transparent).push_back(i);
    SortItems(opaque, transparent);

    // No temporary image has been taken yet, so popping the context and restoring the current
    // camera is all there is to undo.
    if (!cameraRef) {
        stack_.pop_back();
        Camera::SetCurrent(previous);
        return;
    }
    std::vector<ImageEffect*> effects;
    // Runs parallel to effects: the same object seen as a Component, needed for its type name, the
    // liveness test and error messages.
    std::vector<Component*> effectHosts;
    for (Component* c : camera.GetGameObject().Components()) {
        if (!c->IsActiveAndEnabled()) continue;
        if (auto* e = dynamic_cast<ImageEffect*>(c)) {
            effects.push_back(e);
            effectHosts.push_back(c);
        }
    }
    // With image effects the camera first renders into a temporary image, which the effects
    // turn into the real target.
    ctx.image = camera.TargetTexture();
    if (!effects.empty()) {
        // Has a 24-bit depth buffer because the scene is drawn into it; the images between effects
        // need none. The size is held to at least 1 by 1.
        ctx.image = RenderTexture::GetTemporary(std::max(1, camera.PixelWidth()), std::max(1, camera.PixelHeight()), 24);
        ctx.ownTemporaries.push_back(ctx.image);
    }
    ctx.active = ctx.image;

    for (Component* c : camera.GetGameObject().Components()) {
        if (c->IsActiveAndEnabled()) CallSafely(*c, "OnPreRender", [&] { c->OnPreRender(); });
    }
    Camera::OnPreRenderEvent().Invoke(camera);
    Camera::SetCurrent(&camera);

    Frame(ctx).steps.push_back("Clear");
    if (ctx.image) ctx.image->MarkRendered();
    OnClear(Frame(ctx), camera.ClearFlags(), camera.BackgroundColor());

    RunBuffers(camera, CameraEvent::BeforeForwardOpaque, ctx);
    // The sorted items move into the record, so it keeps what was drawn after this call ends.
    Frame(ctx).opaque = std::move(opaque);
    Frame(ctx).steps.push_back("Opaque");
    OnDraw(Frame(ctx), Frame(ctx).opaque, false);
    RunBuffers(camera, CameraEvent::AfterForwardOpaque, ctx);
    RunBuffers(camera, CameraEvent::BeforeSkybox, ctx);
    if (camera.ClearFlags() == CameraClearFlags::Skybox) Frame(ctx).steps.push_back("Skybox");
    RunBuffers(camera, CameraEvent::AfterSkybox, ctx);
    RunBuffers(camera, CameraEvent::BeforeForwardAlpha, ctx);
    Frame(ctx).transparent = std::move(transparent);
    Frame(ctx).steps.push_back("Transparent");
    OnDraw(Frame(ctx), Frame(ctx).transparent, true);
    RunBuffers(camera, CameraEvent::AfterForwardAlpha, ctx);
    RunBuffers(camera, CameraEvent::BeforeImageEffects, ctx);

    if (!effects.empty()) {
        std::shared_ptr<RenderTexture> source = ctx.image;
        // Each effect reads the previous one's output. With three effects the path is camera
        // image, first temporary, second temporary, camera target; a single effect writes straight
        // to the target. A null destination is the screen.
        for (std::size_t i = 0; i < effects.size(); ++i) {
            const bool last = i + 1 == effects.size();
            std::shared_ptr<RenderTexture> destination = camera.TargetTexture();
            if (!last) {
                destination = RenderTexture::GetTemporary(source->Width(), source->Height(), 0, source->Format());
                ctx.ownTemporaries.push_back(destination);
            }
            Frame(ctx).steps.push_back(std::string("ImageEffect:") + effectHosts[i]->GetType().Name());
            if (IsAlive(effectHosts[i])) {
                CallSafely(*effectHosts[i], "ProcessImage", [&] { effects[i]->ProcessImage(*source, destination.get()); });
            }
            Camera::SetCurrent(&camera);
            source = destination;
        }
        // The effects have delivered the final image, so later buffers draw into the real target
        // and not the temporary.
        ctx.active = camera.TargetTexture();
    }
    RunBuffers(camera, CameraEvent::AfterImageEffects, ctx);
    RunBuffers(camera, CameraEvent::AfterEverything, ctx);

    // One-shot captures copy the finished image.
    auto captures = std::move(camera.captures_);
    // A moved-from container has no promised contents, hence the clear. A capture requested from
    // here on waits for the camera's next render.
    camera.captures_.clear();
    for (const auto& target : captures) {
        Frame(ctx).steps.push_back("Capture");
        Blit(camera.TargetTexture().get(), target.get(), nullptr, -1);
    }

    for (Component* c : camera.GetGameObject().Components()) {
        if (c->IsActiveAndEnabled()) CallSafely(*c, "OnPostRender", [&] { c->OnPostRender(); });
    }
    Camera::OnPostRenderEvent().Invoke(camera);
    Frame(ctx).steps.push_back("PostRender");

    // Runs after the OnPostRender callbacks. Temporaries that a command already released were
    // erased from the map, so none is released twice here.
    for (auto& [id, t] : ctx.temporaries) RenderTexture::ReleaseTemporary(t);
    for (auto& t : ctx.ownTemporaries) RenderTexture::ReleaseTemporary(t);
    OnEndCamera(Frame(ctx));
    stack_.pop_back();
    Camera::SetCurrent(previous);
}

void RenderPipeline::RunBuffers(Camera& camera, CameraEvent event, CameraContext& ctx) {
    // A copy: commands may attach or detach buffers.
    const auto buffers = camera.GetCommandBuffers(event);
    for (const auto& buffer : buffers) {
        Frame(ctx).steps.push_back(std::string("Event:") + CameraEventName(event) + ":" + buffer->Name());
        const std::shared_ptr<Texture> before = ctx.active;
        for (const RenderCommand& c : buffer->Commands()) RunCommand(c, ctx);
        // A buffer's target changes do not leak into the camera's own drawing.
        ctx.active = before;
    }
}

namespace {

// Tries an explicit texture first, then a name id (0 means none), then the built-in targets. A
// temporary of this camera hides a global texture of the same name id. A null camera target stands
// for the screen.
std::shared_ptr<Texture> Resolve(const RenderTarget& id, const std::shared_ptr<Texture>& active,
                                 const std::shared_ptr<RenderTexture>& cameraTarget,
                                 const std::unordered_map<int, std::shared_ptr<RenderTexture>>& temporaries) {
    if (id.texture) return id.texture;
    if (id.nameId != 0) {
        auto it = temporaries.find(id.nameId);
        if (it != temporaries.end()) return it->second;
        return Shader::GetGlobalTexture(id.nameId);
    }
    switch (id.builtin) {
        case BuiltinTarget::CurrentActive:
            return active;
        case BuiltinTarget::CameraTarget:
            return cameraTarget;
        case BuiltinTarget::None:
            return nullptr;
    }
    return nullptr;
}

}  // namespace

void RenderPipeline::RunCommand(const RenderCommand& c, CameraContext& ctx) {
    Camera& camera = *ctx.camera;
    // Reads ctx.active at the time of the call, so a SetRenderTarget affects the commands after
    // it.
    auto resolve = [&](const RenderTarget& id) {
        return Resolve(id, ctx.active, camera.TargetTexture(), ctx.temporaries);
    };
    switch (c.type) {
        case RenderCommandType::SetRenderTarget:
            ctx.active = resolve(c.target);
            break;
        case RenderCommandType::ClearRenderTarget:
            // The cast gives null for the screen or a plain texture, and then there is nothing to
            // mark.
            if (auto* rt = dynamic_cast<RenderTexture*>(ctx.active.get())) rt->MarkRendered();
            break;
        case RenderCommandType::Blit:
        case RenderCommandType::CopyTexture: {
            const std::shared_ptr<Texture> src = resolve(c.source);
            const std::shared_ptr<Texture> dst = resolve(c.target);
            Blit(src.get(), dynamic_cast<RenderTexture*>(dst.get()), c.material.get(), c.pass);
            break;
        }
        case RenderCommandType::DrawRenderer:
        case RenderCommandType::DrawMesh:
            ++Frame(ctx).commandDraws;
            if (auto* rt = dynamic_cast<RenderTexture*>(ctx.active.get())) rt->MarkRendered();
            break;
        case RenderCommandType::GetTemporaryRT: {
            // A negative size is a divisor of the camera's size: -2 on a camera 1920 pixels wide
            // gives 960. The floor of 1 covers divisors larger than the camera, such as -8 on 5
            // pixels.
            const int w = c.width < 0 ? std::max(1, camera.PixelWidth() / -c.width) : c.width;
            const int h = c.height < 0 ? std::max(1, camera.PixelHeight() / -c.height) : c.height;
            auto it = ctx.temporaries.find(c.nameId);
            // Asking again for a name id in use replaces its image; without this release the old
            // one would drop out of the map and never be handed back.
            if (it != ctx.temporaries.end()) RenderTexture::ReleaseTemporary(it->second);
            ctx.temporaries[c.nameId] = RenderTexture::GetTemporary(w, h, c.depthBits, c.format, c.filter);
            break;
        }
        case RenderCommandType::ReleaseTemporaryRT: {
            auto it = ctx.temporaries.find(c.nameId);
            if (it != ctx.temporaries.end()) {
                RenderTexture::ReleaseTemporary(it->second);
                ctx.temporaries.erase(it);
            }
            break;
        }
        case RenderCommandType::SetGlobalTexture:
            Shader::SetGlobalTexture(c.nameId, resolve(c.source));
            break;
        case RenderCommandType::SetGlobalVector:
            Shader::SetGlobalVector(c.nameId, c.value);
            break;
    }
    // Comes after the command's own effect, so a Blit or CopyTexture command reaches OnBlit first
    // and then OnCommand.
    OnCommand(Frame(ctx), c);
}

// Outside a camera's run the destination is still marked as rendered, but there is no record to
// add to and OnBlit is not called.
void RenderPipeline::Blit(const Texture* source, RenderTexture* destination, const Material* material, int pass) {
    if (destination) destination->MarkRendered();
    if (stack_.empty()) return;
    CameraContext& ctx = *stack_.back();
    const BlitRecord record{source, destination, material, pass};
    Frame(ctx).blits.push_back(record);
    OnBlit(Frame(ctx), record);
}

// Builds a DrawMesh command and runs it like one from a buffer, so it draws into the active target
// of the innermost camera and is counted in commandDraws. It returns false when nothing was drawn.
bool RenderPipeline::DrawMeshNow(std::shared_ptr<Mesh> mesh, const Matrix4x4& matrix,
                                 std::shared_ptr<Material> material, int pass) {
    if (stack_.empty()) {
        Log::Error("[scene3d] DrawMeshNow outside a camera's frame: nothing drawn");
        return false;
    }
    if (!mesh || !material) {
        Log::Error("[scene3d] DrawMeshNow without a mesh or a material: nothing drawn");
        return false;
    }
    RenderCommand c;
    c.type = RenderCommandType::DrawMesh;
    c.mesh = std::move(mesh);
    c.matrix = matrix;
    c.material = std::move(material);
    c.pass = pass;
    RunCommand(c, *stack_.back());
    return true;
}

void Graphics::Blit(const Texture* source, RenderTexture* destination, const Material* material, int pass) {
    RenderPipeline::Current().Blit(source, destination, material, pass);
}

bool Graphics::DrawMeshNow(std::shared_ptr<Mesh> mesh, const Matrix4x4& matrix, std::shared_ptr<Material> material,
                           int pass) {
    return RenderPipeline::Current().DrawMeshNow(std::move(mesh), matrix, std::move(material), pass);
}

namespace {
ScreenCapture::Capturer& InstalledCapturer() {
    static ScreenCapture::Capturer capturer;
    return capturer;
}
}  // namespace

// An installed capturer does the whole job and its result is returned. Without one, a black RGB
// image of the screen's size is written, at least 1 by 1.
bool ScreenCapture::CaptureScreenshot(const std::string& path) {
    if (InstalledCapturer()) return InstalledCapturer()(path);
    const int w = std::max(1, Screen::Width());
    const int h = std::max(1, Screen::Height());
    // Widening to size_t before multiplying keeps the byte count from overflowing int. A 1920 by
    // 1080 screen takes 6220800 bytes, in rows of w * 3.
    std::vector<unsigned char> black(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 3, 0);
    if (stbi_write_png(path.c_str(), w, h, 3, black.data(), w * 3) == 0) {
        Log::Error("[scene3d] cannot write screenshot: " + path);
        return false;
    }
    return true;
}

// Passing an empty capturer brings back the black image.
void ScreenCapture::SetCapturer(Capturer capturer) { InstalledCapturer() = std::move(capturer); }

}  // namespace engine
