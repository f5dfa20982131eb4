#pragma once
// The game's renderer drawing into an off-screen target of a hidden window, for the tests that
// look at pixels: frames are written to build/screenshots/<name>.png and read back from there.

#include <stb/stb_image.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/Gpu.h"
#include "engine/backend/Renderer.h"
#include "engine/backend/Screenshot.h"
#include "engine/backend/Window.h"
#include "engine/core/Math.h"
#include "engine/scene3d/Screen.h"

namespace engine::backend::testing {

// A frame as RGB rows from the top.
struct Frame {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;
    Color32 At(int x, int y) const {
        const unsigned char* p = &rgb[(static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x)) * 3];
        return {p[0], p[1], p[2], 255};
    }
    // The share of pixels in the rectangle (x, y from the top) for which `test` holds.
    float Share(int x0, int y0, int x1, int y1, const std::function<bool(int x, int y)>& test) const {
        int hits = 0, all = 0;
        for (int y = std::max(0, y0); y < std::min(height, y1); ++y)
            for (int x = std::max(0, x0); x < std::min(width, x1); ++x, ++all) hits += test(x, y) ? 1 : 0;
        return all > 0 ? static_cast<float>(hits) / static_cast<float>(all) : 0.0f;
    }
};

class HiddenScreen {
public:
    HiddenScreen() = default;
    HiddenScreen(const HiddenScreen&) = delete;
    HiddenScreen& operator=(const HiddenScreen&) = delete;
    ~HiddenScreen() { Close(); }

    // Opens the window and a core-profile renderer drawing into a target of that size, and sets
    // the engine's screen to it. False when any of them cannot be made.
    bool Open(int width, int height) {
        // Frames go to the target; the window only carries the GL context.
        WindowConfig config;
        config.width = 64;
        config.height = 64;
        config.fitToDisplay = false;
        config.visible = false;
        config.vsync = false;
        window_ = Window::Open(config);
        if (!window_) return false;
        window_->MakeCurrent();
        renderer_ = std::make_unique<Renderer>(GlProfile::Core33);
        if (!renderer_->Valid() || !target_.Create(width, height)) return false;
        renderer_->SetScreen(target_.Framebuffer(), width, height);
        Screen::SetResolution(width, height);
        width_ = width;
        height_ = height;
        return true;
    }
    // GL objects go while their context is current.
    void Close() {
        target_.Release();
        renderer_.reset();
        window_.reset();
    }

    Renderer& Draw() { return *renderer_; }
    unsigned Framebuffer() const { return target_.Framebuffer(); }
    // Binds the target for drawing or reading, its viewport the whole target.
    void Bind() const { target_.Bind(); }
    // Writes the last frame drawn to build/screenshots/<name>.png and reads it back.
    Frame Capture(const std::string& name) const {
        const std::filesystem::path dir = std::filesystem::path(GAME_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(dir);
        const std::string path = (dir / (name + ".png")).string();
        Frame frame;
        if (!Screenshot::Capture(target_.Framebuffer(), width_, height_, path)) return frame;
        int n = 0;
        // The texture loader turns images bottom-up for GL; a frame is read top-down.
        stbi_set_flip_vertically_on_load(0);
        if (stbi_uc* png = stbi_load(path.c_str(), &frame.width, &frame.height, &n, 3)) {
            frame.rgb.assign(png, png + static_cast<std::size_t>(frame.width) * frame.height * 3);
            stbi_image_free(png);
        }
        return frame;
    }

private:
    std::unique_ptr<Window> window_;
    std::unique_ptr<Renderer> renderer_;
    GpuTarget target_;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace engine::backend::testing
