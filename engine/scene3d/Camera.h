#pragma once
// engine/scene3d/Camera.h — cameras: projection, conversions, targets and render callbacks.
//
// Every enabled camera renders once in the Render slot, in ascending Depth() (RenderPipeline.h).
// A disabled camera renders only when Render() is called, into whatever it targets. Each camera
// frame runs, in order:
//   OnPreCull event → culling → Renderer::WillRender of each visible renderer → OnPreRender of the
//   camera object's components, OnPreRender event → clear → BeforeForwardOpaque buffers → opaque →
//   AfterForwardOpaque → BeforeSkybox → skybox → AfterSkybox → BeforeForwardAlpha → transparent →
//   AfterForwardAlpha → BeforeImageEffects → image effects (ImageEffect components, in component
//   order) → AfterImageEffects → AfterEverything → OnPostRender of components, OnPostRender event.
//
// Spaces: world space is +Y up, +Z forward; view space looks down -Z (GL style) so projection
// matrices go straight to the backend. Screen points are pixels from the bottom left of the
// screen (or target texture) with z the distance in world units in front of the camera; viewport
// points are 0..1 across the camera's rect. The camera's Transform scale plays no part.
// Main thread only.
//
// Sections: Ray · events and flags · ImageEffect · Camera.

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Curve.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene3d/CommandBuffer.h"
#include "engine/scene3d/RenderTexture.h"

namespace engine {

// ---- Events and flags ----------------------------------------------------------------------

enum class CameraClearFlags : std::uint8_t { Skybox, SolidColor, Depth, Nothing };

// Fixed points of a camera's frame where command buffers run.
enum class CameraEvent : std::uint8_t {
    BeforeDepthTexture,
    AfterDepthTexture,
    BeforeForwardOpaque,
    AfterForwardOpaque,
    BeforeSkybox,
    AfterSkybox,
    BeforeForwardAlpha,
    AfterForwardAlpha,
    BeforeImageEffects,
    AfterImageEffects,
    AfterEverything,
    Count,
};

const char* CameraEventName(CameraEvent event);

// ---- ImageEffect ---------------------------------------------------------------------------

// Implemented by a component on a camera's object to post-process the camera's finished image:
// `source` holds the image, `destination` is where the result goes (null: the screen). An
// effect must write the destination (usually by Graphics::Blit). Several effects chain in
// component order.
class ImageEffect {
public:
    virtual ~ImageEffect() = default;
    virtual void ProcessImage(RenderTexture& source, RenderTexture* destination) = 0;
};

// ---- Camera --------------------------------------------------------------------------------

class Camera : public Component {
    ENGINE_COMPONENT(Camera)
public:
    Camera();
    ~Camera() override;

    // ---- Finding cameras ----
    // The first enabled camera of an active object tagged "MainCamera", or null.
    static Camera* Main();
    // The camera rendering now (inside its frame), else null.
    static Camera* Current();
    // Enabled cameras of active objects, in ascending depth (ties: creation order).
    static std::vector<Camera*> AllCameras();

    // ---- Projection ----
    // Vertical field of view in degrees (clamped to 0.00001..179).
    float FieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees);
    float NearClipPlane() const { return near_; }
    void SetNearClipPlane(float d) { near_ = d; }
    float FarClipPlane() const { return far_; }
    void SetFarClipPlane(float d) { far_ = d; }
    bool Orthographic() const { return orthographic_; }
    void SetOrthographic(bool o) { orthographic_ = o; }
    // Half the view's height in world units when orthographic.
    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float s) { orthographicSize_ = s; }
    // Width / height: the pixel rect's unless set.
    float Aspect() const;
    void SetAspect(float aspect) { aspect_ = aspect; }
    void ResetAspect() { aspect_ = 0.0f; }

    // ---- What and where it renders ----
    float Depth() const { return depth_; }
    void SetDepth(float d) { depth_ = d; }
    LayerMask CullingMask() const { return cullingMask_; }
    void SetCullingMask(LayerMask mask) { cullingMask_ = mask; }
    CameraClearFlags ClearFlags() const { return clearFlags_; }
    void SetClearFlags(CameraClearFlags f) { clearFlags_ = f; }
    const Color& BackgroundColor() const { return background_; }
    void SetBackgroundColor(const Color& c) { background_ = c; }
    // Normalised viewport rect (0..1) of the screen or target.
    const Rect& ViewportRect() const { return rect_; }
    void SetViewportRect(const Rect& r) { rect_ = r; }
    // The viewport in pixels.
    Rect PixelRect() const;
    int PixelWidth() const;
    int PixelHeight() const;
    // Null: the screen.
    const std::shared_ptr<RenderTexture>& TargetTexture() const { return target_; }
    // Also drops separate target buffers.
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture);
    // Colour into one texture's colour buffer, depth into another's depth buffer.
    void SetTargetBuffers(const RenderBuffer& color, const RenderBuffer& depth);
    const RenderBuffer& TargetColorBuffer() const { return colorBuffer_; }
    const RenderBuffer& TargetDepthBuffer() const { return depthBuffer_; }

    // ---- Matrices ----
    // World to view space (view looks down -Z); derived from the transform unless overridden.
    Matrix4x4 WorldToCameraMatrix() const;
    void SetWorldToCameraMatrix(const Matrix4x4& m);
    void ResetWorldToCameraMatrix() { viewOverridden_ = false; }
    Matrix4x4 CameraToWorldMatrix() const { return glm::inverse(WorldToCameraMatrix()); }
    // GL-style clip space (-1..1 depth); derived from the lens unless overridden.
    Matrix4x4 ProjectionMatrix() const;
    void SetProjectionMatrix(const Matrix4x4& m);
    void ResetProjectionMatrix() { projectionOverridden_ = false; }
    // The projection with its near plane replaced by `clipPlane` (view space, (n, d) with n·p + d
    // = 0), keeping the far plane as far as possible.
    Matrix4x4 CalculateObliqueMatrix(const Vector4& clipPlane) const;
    // Back faces drawn instead of front faces in every render while set (mirror cameras).
    static bool InvertCulling();
    static void SetInvertCulling(bool invert);

    // ---- Conversions ----
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    // `screen.z` is the distance in front of the camera.
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    // From the near plane through the screen point.
    Ray ScreenPointToRay(const Vector3& screen) const;
    Ray ViewportPointToRay(const Vector3& viewport) const;

    // ---- Rendering ----
    // Renders this camera now (enabled or not) through the current pipeline.
    void Render();
    // Attaches a buffer to run at `event` each render (the same buffer twice runs twice).
    void AddCommandBuffer(CameraEvent event, std::shared_ptr<CommandBuffer> buffer);
    // Detaches every attachment of that buffer at `event`.
    void RemoveCommandBuffer(CameraEvent event, const std::shared_ptr<CommandBuffer>& buffer);
    void RemoveCommandBuffers(CameraEvent event);
    void RemoveAllCommandBuffers();
    const std::vector<std::shared_ptr<CommandBuffer>>& GetCommandBuffers(CameraEvent event) const;
    // Copies the camera's finished image into `target` at the end of its next render (scaled to
    // the target's size), once. Used for blurred backgrounds and screenshots.
    void CaptureNextFrame(std::shared_ptr<RenderTexture> target);

    // ---- Frame events for every camera ----
    static Event<Camera&>& OnPreCullEvent();
    static Event<Camera&>& OnPreRenderEvent();
    static Event<Camera&>& OnPostRenderEvent();

    static void DeclareFields(FieldList<Camera>& f);

private:
    friend class RenderPipeline;
    static void SetCurrent(Camera* camera);
    Rect TargetPixelSize() const;

    float fieldOfView_ = 60.0f;
    float near_ = 0.3f;
    float far_ = 1000.0f;
    bool orthographic_ = false;
    float orthographicSize_ = 5.0f;
    float aspect_ = 0.0f;
    float depth_ = 0.0f;
    LayerMask cullingMask_ = LayerMask::Everything();
    CameraClearFlags clearFlags_ = CameraClearFlags::Skybox;
    Color background_{0.19f, 0.30f, 0.47f, 0.0f};
    Rect rect_{0.0f, 0.0f, 1.0f, 1.0f};
    std::shared_ptr<RenderTexture> target_;
    RenderBuffer colorBuffer_;
    RenderBuffer depthBuffer_;
    bool viewOverridden_ = false;
    bool projectionOverridden_ = false;
    Matrix4x4 view_{1.0f};
    Matrix4x4 projection_{1.0f};
    std::array<std::vector<std::shared_ptr<CommandBuffer>>, static_cast<std::size_t>(CameraEvent::Count)> buffers_;
    std::vector<std::shared_ptr<RenderTexture>> captures_;
    std::uint64_t order_ = 0;
};

}  // namespace engine
