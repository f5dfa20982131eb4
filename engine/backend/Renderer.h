#pragma once
// engine/backend/Renderer.h — draws what the engine holds.
//
// What it is for: while a Renderer exists it is the engine's render pipeline (scene3d's
// RenderPipeline::Current()): every camera frame the pipeline drives — cameras in depth order,
// each with its clear flags, culling mask, viewport and target (a render texture, separate
// colour and depth buffers, or the screen); opaque items front to back and transparent ones back
// to front in the pipeline's sorted order (render queue, sorting layer and order); command
// buffers at their camera events; image effects; captures — is drawn with GL. Camera-space and
// world-space canvases are items of their camera's list, so they sort with the renderers; the
// screen-space overlay canvases are drawn last, in canvas order. Materials whose shader has a
// program of its own (Material.h, "Game programs") draw with it, in the world and in canvases;
// those programs are built when the Renderer is made (a broken one is logged and not drawn).
//
// Where in the frame: RenderFrame, in the Render slot after the scene's own Render-slot work
// (which renders the cameras; RenderFrame renders them itself when that did not happen this
// frame), then draws the overlays. GPU copies of textures, meshes and render textures are made
// once and reused until their Version() moves on or they are freed; the frame's geometry goes
// through reused buffers, so a steady frame allocates nothing here.
//
// Ownership and threads: owns every GL object it makes; needs the Window's context current;
// main thread only. Destroying it puts the headless pipeline back.
//
// Failure: a shader that does not compile is logged (see Gpu.h) and Valid() is false; what needs
// that program is skipped, the rest is drawn.
//
// Sections: RenderStats · Renderer

#include <memory>
#include <vector>

#include "engine/backend/Gpu.h"

namespace engine {
class RenderTexture;
}

namespace engine::backend {

namespace internal {
class RenderCore;
class GlPipeline;
}  // namespace internal

// ---- RenderStats ------------------------------------------------------------------------

struct RenderStats {
    // GL draw calls of the frame (batches, meshes, full-screen passes).
    int drawCalls = 0;
    // Camera frames drawn (manual renders from hooks included).
    int cameras = 0;
    // Overlay canvases drawn after the cameras.
    int canvases = 0;
};

// ---- Renderer ---------------------------------------------------------------------------

class Renderer {
public:
    // Builds the programs and installs itself as the engine's render pipeline.
    explicit Renderer(GlProfile profile);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // True when every program compiled and linked.
    bool Valid() const;
    // The GL profile its programs were built for.
    GlProfile Profile() const;

    // Where cameras without a target and the overlay canvases draw: `framebuffer` (0: the
    // window's back buffer) of that size. Keep Screen::SetResolution at the same size.
    void SetScreen(unsigned framebuffer, int width, int height);
    // Draws the frame: the cameras (unless the scene's Render-slot work rendered them in this
    // frame already), then the overlay canvases.
    void RenderFrame();
    // The pixels last drawn into a render texture, rows bottom first; empty when it was never
    // drawn into.
    std::vector<Color32> ReadPixels(RenderTexture& texture);
    // Counters of the last RenderFrame.
    const RenderStats& LastFrame() const;

    // The texture upload cache (its counters show what a frame uploaded).
    TextureCache& Textures();

private:
    std::unique_ptr<internal::RenderCore> core_;
    internal::GlPipeline* pipeline_ = nullptr;
    RenderStats last_;
};

}  // namespace engine::backend
