#pragma once
// engine/backend/Backend.h — the game on a real screen: window, renderer, sound and input together.
//
// What it is for: apps/game opens one Backend after making the Engine and drives the loop:
//
//     auto clock = std::make_unique<backend::DeviceClock>();      // optional: time follows audio
//     Engine engine({std::move(clock)});
//     auto backend = backend::Backend::Open(engine, {});          // null: no display (logged)
//     while (backend->PumpEvents()) {
//         engine.Step(backend->FrameTime());                      // the Render slot draws
//         backend->Present();
//     }
//
// Where in the frame its work happens: PumpEvents before Step hands input to the engine; the
// renderer runs in the Render slot (FrameSlot::Render) and draws into the back buffer; captures
// requested during the frame are written at the end of the frame, after the Render slot, from
// that back buffer; Present shows it.
//
// Open it after the engine's modules are installed (Runtime::Install, Scene3D::Install, UI::Install):
// its renderer runs after their Render-slot work.
//
// Ownership: the Backend owns the Window, the Renderer, the AudioDevice and the InputBridge, and
// removes its systems from the Engine when destroyed; destroy it before the Engine.
//
// Threads: main thread only (the audio device has its own thread inside).
//
// Sections: BackendConfig · Backend

#include <chrono>
#include <memory>
#include <string>

#include "engine/backend/Window.h"

namespace engine {
class Engine;
}

namespace engine::backend {

class AudioDevice;
class DeviceClock;
class InputBridge;
class Renderer;

// ---- BackendConfig ----------------------------------------------------------------------

struct BackendConfig {
    WindowConfig window;
    // Open the sound device (the game stays silent, and the mixer headless, when none opens).
    bool audio = true;
};

// ---- Backend ----------------------------------------------------------------------------

class Backend {
public:
    // Opens the window, GL context, renderer, sound device and input; null (logged) when there
    // is no display or no GL context. A missing sound device is logged and leaves sound off.
    static std::unique_ptr<Backend> Open(Engine& engine, const BackendConfig& config);
    ~Backend();
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;

    // Hands pending window, mouse, touch and key events to the engine; false once the window was
    // closed or the engine asked to quit.
    bool PumpEvents();
    // Seconds since the previous call, read from the engine's clock and kept within (0, 0.1]
    // so a stall does not become one huge frame.
    float FrameTime();
    // Shows the frame drawn in the Render slot, no sooner than Time::TargetFrameRate() allows
    // (when it is above 0; 60 when vsync was asked for and the driver has none), then clears the
    // back buffer for the next frame.
    void Present();

    // Writes the frame just drawn (the back buffer) to `path` as a 24-bit PNG; call between
    // Step and Present. False (logged) on failure.
    bool SaveScreenshot(const std::string& path);
    // Asks for a capture of this frame; it is written at the end of the frame (after every
    // camera and canvas has drawn). The result is logged.
    void RequestScreenshot(const std::string& path);

    // The parts it owns, alive as long as the Backend.
    Window& GetWindow() { return *window_; }
    Renderer& GetRenderer() { return *renderer_; }
    // Null when no sound device opened.
    AudioDevice* GetAudioDevice() { return audio_.get(); }

private:
    explicit Backend(Engine& engine);
    // The renderer's screen, the engine's screen size and the interface's follow the window.
    void FollowWindowSize(int width, int height);

    Engine& engine_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<AudioDevice> audio_;
    std::unique_ptr<InputBridge> input_;
    int renderSystem_ = 0;
    int endOfFrameSystem_ = 0;
    double lastFrameTime_ = -1.0;
    std::chrono::steady_clock::time_point nextPresent_{};
    bool vsyncMissing_ = false;
    std::string pendingScreenshot_;
};

}  // namespace engine::backend
