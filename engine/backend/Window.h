#pragma once
// engine/backend/Window.h — the window and its OpenGL context.
//
// What it is for: one SDL2 window with an OpenGL 3.3 core context (or an OpenGL ES 3.0 context,
// the phones' API, so the shaders can be checked against both), GL functions loaded by libepoxy,
// vsync, and a drawable size that follows resizes.
//
// Ownership and threads: the Window owns the SDL window and the GL context; every GL call of the
// backend needs that context current on the calling thread, which is the main thread. Open makes
// it current. Destroy the Window after every GL object made in its context.
//
// Failure: Open returns null and logs "[backend] cannot open window: ..." when there is no
// display, or "[backend] cannot create GL context: ..." when no fitting context can be made.
//
// Sections: WindowConfig · Window

#include <memory>
#include <string>

#include "engine/core/Event.h"

struct SDL_Window;

namespace engine::backend {

// ---- WindowConfig -----------------------------------------------------------------------

enum class GlProfile { Core33, Es30 };

struct WindowConfig {
    std::string title = "Game";
    // Wanted size in pixels; portrait by default.
    int width = 720;
    int height = 1280;
    // Scale the wanted size down (keeping its aspect) until it fits the display's usable area.
    bool fitToDisplay = true;
    bool resizable = true;
    bool vsync = true;
    // A hidden window still has a context; tests draw into off-screen targets with it.
    bool visible = true;
    GlProfile profile = GlProfile::Core33;
};

// ---- Window -----------------------------------------------------------------------------

class Window {
public:
    // Opens the window and makes its context current; null (logged) on failure.
    static std::unique_ptr<Window> Open(const WindowConfig& config);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Drawable size in pixels (the back buffer's size, which may differ from the window's size
    // in screen units on high-density displays).
    int Width() const { return width_; }
    int Height() const { return height_; }
    // The kind of context it holds.
    GlProfile Profile() const { return profile_; }
    // True when the driver accepted a swap interval of 1.
    bool VsyncOn() const { return vsync_; }

    // Makes this window's context current on the calling thread (after another window's was).
    void MakeCurrent();
    // Shows the back buffer (waits for the display's refresh when vsync is on).
    void Present();
    // Asks the window manager for a new size in screen units; the drawable size follows when
    // the resize event arrives (RefreshSize).
    void Resize(int width, int height);
    // Re-reads the drawable size; fires Resized when it changed. The input bridge calls it on
    // the window's size events.
    void RefreshSize();
    // The GL driver's version and renderer strings, for logs ("4.5 (Core Profile) Mesa ...").
    std::string DriverInfo() const;
    // SDL's window id, to match events to this window.
    unsigned Id() const;
    // The SDL window, for SDL calls the backend makes.
    SDL_Window* Native() const { return window_; }

    // Fired with the new drawable width and height after a resize.
    Event<int, int> Resized;

private:
    Window() = default;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    GlProfile profile_ = GlProfile::Core33;
    bool vsync_ = false;
};

}  // namespace engine::backend
