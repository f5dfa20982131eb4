/*
 * Builds the window, renderer, input and optional sound, and ties them to the engine's frame. Open
 * registers one system that draws in the Render slot and one that writes a requested screenshot at
 * the end of the frame. Those systems and the other callbacks hold raw pointers to the Backend, so
 * the destructor unhooks the capturer and the systems before it frees the parts they use.
 */
#include "engine/backend/Backend.h"

#include "engine/scene3d/RenderPipeline.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/backend/AudioDevice.h"
#include "engine/backend/DeviceClock.h"
#include "engine/backend/InputBridge.h"
#include "engine/backend/Renderer.h"
#include "engine/backend/Screenshot.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene3d/Screen.h"
#ifdef GAME_BACKEND_WITH_UI
#include "engine/ui/UI.h"
#endif

namespace engine::backend {

std::unique_ptr<Backend> Backend::Open(Engine& engine, const BackendConfig& config) {
    std::unique_ptr<Backend> b(new Backend(engine));
    b->window_ = Window::Open(config.window);
    if (!b->window_) return nullptr;
    b->vsyncMissing_ = config.window.vsync && !b->window_->VsyncOn();
    b->renderer_ = std::make_unique<Renderer>(config.window.profile);
    // Called once by hand for the starting size; later sizes come through Resized. The renderer
    // must exist by now, because FollowWindowSize uses it.
    b->FollowWindowSize(b->window_->Width(), b->window_->Height());
    b->window_->Resized.Add([self = b.get()](int w, int h) { self->FollowWindowSize(w, h); });
    if (!b->renderer_->Valid()) Log::Error("[backend] renderer incomplete: shader programs (see the lines above)");
    b->input_ = std::make_unique<InputBridge>(engine, *b->window_);
    if (config.audio) {
        // Null when the engine runs on another kind of clock; the device then plays without
        // driving the time.
        auto* clock = dynamic_cast<DeviceClock*>(&Time::GetClock());
        b->audio_ = AudioDevice::Open(clock);
        if (b->audio_) {
            // Holds a raw pointer to the device, so input_ has to go before audio_ in the
            // destructor.
            b->input_->onMinimised = [device = b->audio_.get()](bool minimised) { device->SetPaused(minimised); };
        }
    }
    Backend* self = b.get();
    b->renderSystem_ = engine.AddSystem(FrameSlot::Render, "backend renderer", [self] { self->renderer_->RenderFrame(); });
    // Captures wait for the end of the frame so every camera and canvas has drawn.
    b->endOfFrameSystem_ = engine.AddSystem(FrameSlot::EndOfFrame, "backend screen capture", [self] {
        if (self->pendingScreenshot_.empty()) return;
        // The request is taken out before the capture, so a failed one is not tried again every
        // frame.
        const std::string path = std::move(self->pendingScreenshot_);
        self->pendingScreenshot_.clear();
        if (self->SaveScreenshot(path)) Log::Info("[backend] screenshot written: " + path);
    });
    // The game asks for screen pictures through the scene module; the real one is read here.
    ScreenCapture::SetCapturer([self](const std::string& path) {
        self->RequestScreenshot(path);
        // True means the request was queued, not that the picture was written.
        return true;
    });
    return b;
}

Backend::Backend(Engine& engine) : engine_(engine) {}

Backend::~Backend() {
    ScreenCapture::SetCapturer(nullptr);
    engine_.RemoveSystem(renderSystem_);
    engine_.RemoveSystem(endOfFrameSystem_);
    input_.reset();
    audio_.reset();
    renderer_.reset();
    window_.reset();
}

// Pump stands first so that pending events are handled even when the engine has already asked to
// quit.
bool Backend::PumpEvents() { return input_->Pump() && !engine_.QuitRequested(); }

float Backend::FrameTime() {
    const double now = Time::GetClock().RealSeconds();
    // The first call has no earlier time and returns 1/60. After a 2 second stall the result is
    // 0.1, and the rest is dropped, since lastFrameTime_ already holds the current time.
    const double dt = lastFrameTime_ < 0.0 ? 1.0 / 60.0 : now - lastFrameTime_;
    lastFrameTime_ = now;
    return static_cast<float>(std::clamp(dt, 1e-4, 0.1));
}

void Backend::FollowWindowSize(int width, int height) {
    renderer_->SetScreen(0, width, height);
    Screen::SetResolution(width, height);
    float dpi = 0.0f;
    const int display = SDL_GetWindowDisplayIndex(window_->Native());
    // When SDL cannot tell the DPI, Screen keeps the value it had.
    if (display >= 0 && SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) == 0 && dpi > 0.0f) Screen::SetDpi(dpi);
#ifdef GAME_BACKEND_WITH_UI
    ui::UI::SetScreenSize(Vector2(static_cast<float>(width), static_cast<float>(height)));
    ui::UI::SetSafeArea(Screen::SafeArea());
#endif
}

void Backend::Present() {
    // A frame rate the game asked for holds frames back beyond what vsync does; where vsync was
    // wanted but the driver has none, the display's usual 60 Hz stands in for it.
    int fps = Time::TargetFrameRate();
    if (fps <= 0 && vsyncMissing_) fps = 60;
    if (fps > 0) {
        const auto period = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(1.0 / fps));
        const auto now = std::chrono::steady_clock::now();
        if (nextPresent_ > now && nextPresent_ - now <= period) std::this_thread::sleep_until(nextPresent_);
        // A frame on time counts on from its deadline, so late wake-ups do not add up. A late
        // frame counts from now: at 60 fps, being 40 ms late puts the next deadline 16.7 ms ahead,
        // with no burst of frames to catch up.
        nextPresent_ = std::max(now, nextPresent_) + period;
    }
    window_->Present();
    // The next frame starts from black, also where no camera draws.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, window_->Width(), window_->Height());
    // glClear obeys the write masks, so one left off by the frame's drawing would keep old values
    // in that buffer.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glStencilMask(0xff);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

bool Backend::SaveScreenshot(const std::string& path) {
    return Screenshot::Capture(0, window_->Width(), window_->Height(), path);
}

// Holds one path only: a second request before the end of the frame replaces the first.
void Backend::RequestScreenshot(const std::string& path) { pendingScreenshot_ = path; }

}  // namespace engine::backend
