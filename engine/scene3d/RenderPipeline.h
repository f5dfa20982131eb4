#pragma once
// engine/scene3d/RenderPipeline.h — who renders the cameras, and the record of what was drawn.
//
// RenderPipeline drives every camera frame in the order Camera.h gives: it culls renderers by the
// camera's layer mask and frustum, sorts them, runs the hooks, command buffers and image effects
// and keeps a record per camera (LastFrame) of the draw lists and of every blit. The window
// backend derives from it and overrides the On* hooks to draw exactly those lists; the default
// (headless) pipeline draws nothing. Other modules add draw items of their own (interface
// canvases in camera space) with AddDrawSource, so they sort together with the renderers.
//
// Sorting: items of queue <= 2500 (opaque) by queue, sorting layer, sorting order, then near to
// far; then items above 2500 (transparent) by sorting layer, sorting order, queue, then far to
// near. Items under a SortingGroup take the group's layer and order and keep their own order
// after it. Ties keep creation order.
//
// Where in the frame: RenderFrame runs in the Render slot (Scene3D::Install registers it); a
// manual Camera::Render runs wherever it is called. Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene3d/Camera.h"

namespace engine {

class Material;
class Renderer;

// One thing to draw with one material.
struct DrawItem {
    // The renderer, or null for an item from a draw source.
    Renderer* renderer = nullptr;
    // What a draw source put here (its own object) and a kind number of its choosing.
    const void* custom = nullptr;
    int customKind = 0;
    Material* material = nullptr;
    int materialIndex = 0;
    int subMesh = 0;
    int queue = 0;
    int sortingLayer = 0;
    int sortingOrder = 0;
    // Within a SortingGroup: the order of the item inside the group (else 0).
    int groupInnerOrder = 0;
    // Distance from the camera used for the depth sort.
    float distance = 0.0f;
};

// A blit or copy done during a camera frame; null destination is the screen.
struct BlitRecord {
    const Texture* source = nullptr;
    const Texture* destination = nullptr;
    const Material* material = nullptr;
    int pass = -1;
};

// What one camera render did.
struct CameraFrame {
    Ref<Camera> camera;
    // Null: the screen.
    std::shared_ptr<RenderTexture> target;
    int pixelWidth = 0, pixelHeight = 0;
    Matrix4x4 view{1.0f}, projection{1.0f};
    bool invertCulling = false;
    // Draw order.
    std::vector<DrawItem> opaque;
    std::vector<DrawItem> transparent;
    std::vector<BlitRecord> blits;
    // Renderers drawn by command buffers (DrawRenderer / DrawMesh count).
    int commandDraws = 0;
    // The frame's steps in order, e.g. "PreRender", "Event:AfterEverything:Capture",
    // "Opaque", "Transparent", "ImageEffect:BloomImageEffect", "PostRender".
    std::vector<std::string> steps;
};

class RenderPipeline {
public:
    virtual ~RenderPipeline() = default;

    // The pipeline in use (the headless one until SetCurrent).
    static RenderPipeline& Current();
    // Replaces the pipeline; null puts the headless one back.
    static void SetCurrent(std::unique_ptr<RenderPipeline> pipeline);

    // Renders every enabled camera in depth order; also updates Renderer::IsVisible.
    void RenderFrame();
    // Renders one camera now (nested renders from hooks are allowed).
    void RenderCamera(Camera& camera);
    // The camera frames rendered in the latest frame that rendered, in the order they began.
    const std::vector<CameraFrame>& LastFrame() const { return frames_; }
    // Forgets the record (Scene3D::Install does this for a new engine).
    void ClearRecord() {
        frames_.clear();
        framesOfFrame_ = -1;
    }
    // The last frame of that camera in LastFrame, or null.
    const CameraFrame* LastFrameOf(const Camera& camera) const;

    // Adds items to every camera's list before sorting; returns a token for RemoveDrawSource.
    using DrawSource = std::function<void(Camera& camera, std::vector<DrawItem>& items)>;
    int AddDrawSource(DrawSource source);
    void RemoveDrawSource(int token);

    // Blits inside the current camera frame (Graphics::Blit lands here).
    void Blit(const Texture* source, RenderTexture* destination, const Material* material, int pass);
    // Draws a mesh now into the camera frame being rendered (Graphics::DrawMeshNow lands here);
    // false (logged) outside a camera's frame.
    bool DrawMeshNow(std::shared_ptr<Mesh> mesh, const Matrix4x4& matrix, std::shared_ptr<Material> material, int pass);

    // Distance and sort order for a list (exposed for the backend and tests).
    static void SortItems(std::vector<DrawItem>& opaque, std::vector<DrawItem>& transparent);

protected:
    // Backend hooks; all do nothing headless.
    virtual void OnBeginCamera(CameraFrame& /*frame*/) {}
    virtual void OnClear(CameraFrame& /*frame*/, CameraClearFlags /*flags*/, const Color& /*color*/) {}
    virtual void OnDraw(CameraFrame& /*frame*/, const std::vector<DrawItem>& /*items*/, bool /*transparent*/) {}
    virtual void OnBlit(CameraFrame& /*frame*/, const BlitRecord& /*blit*/) {}
    virtual void OnCommand(CameraFrame& /*frame*/, const RenderCommand& /*command*/) {}
    virtual void OnEndCamera(CameraFrame& /*frame*/) {}

private:
    struct CameraContext;
    void RunBuffers(Camera& camera, CameraEvent event, CameraContext& ctx);
    void RunCommand(const RenderCommand& command, CameraContext& ctx);
    CameraFrame& Frame(CameraContext& ctx);

    std::vector<CameraFrame> frames_;
    int framesOfFrame_ = -1;
    const void* framesOfEngine_ = nullptr;
    std::vector<std::pair<int, DrawSource>> sources_;
    int nextSourceToken_ = 1;
    std::vector<CameraContext*> stack_;
};

// Static drawing helpers that work inside a camera frame.
class Graphics {
public:
    // Draws `source` into `destination` (null: the screen) through a material pass (-1 every pass;
    // no material: a plain copy).
    static void Blit(const Texture* source, RenderTexture* destination, const Material* material = nullptr,
                     int pass = -1);
    // Draws a mesh at once with one pass of a material, from a camera's render hooks (OnPostRender);
    // false (logged) when no camera is rendering.
    static bool DrawMeshNow(std::shared_ptr<Mesh> mesh, const Matrix4x4& matrix, std::shared_ptr<Material> material,
                            int pass = 0);
};

// Reading the whole screen into a picture file.
class ScreenCapture {
public:
    using Capturer = std::function<bool(const std::string& path)>;
    // Writes the screen as it stands at the end of this frame into a 24-bit PNG at `path`.
    // Headless, the picture is the screen's size in black. False (logged) on a write failure.
    static bool CaptureScreenshot(const std::string& path);
    // The window backend installs the real capture; null puts the headless one back.
    static void SetCapturer(Capturer capturer);
};

}  // namespace engine
