/*
 * Brings up SDL video, a window and a GL context in that order, and takes them down in reverse.
 * Open sets the context attributes, creates both objects, checks what the driver really gave and
 * only then hands the Window out. RefreshSize is the one place that changes the stored drawable
 * size, so Open and Resize both go through it and Resized fires only for real changes.
 */
#include "engine/backend/Window.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine::backend {
namespace {

std::string SdlError() {
    const char* e = SDL_GetError();
    return (e != nullptr && *e != '\0') ? std::string(e) : std::string("no detail");
}

// Largest size of the same aspect that fits the usable area of the display the window opens on,
// leaving room for window decorations.
void FitToDisplay(int& width, int& height) {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
    const double room = 0.92;
    // The 1.0 keeps a small window from being enlarged. Wanted 720x1280 on a usable 1920x1040: the
    // height limits, 0.92 * 1040 / 1280 = 0.7475, which gives 538x956.
    const double scale = std::min({1.0, room * usable.w / width, room * usable.h / height});
    width = std::max(1, static_cast<int>(std::floor(width * scale)));
    height = std::max(1, static_cast<int>(std::floor(height * scale)));
}

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowConfig& config) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error("[backend] cannot open window: SDL video (" + SdlError() + ")");
        return nullptr;
    }
    const bool es = config.profile == GlProfile::Es30;
    // SDL keeps these attributes globally and reads them when the window and context are created,
    // so they are reset first and all set before SDL_CreateWindow.
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // UI masks are drawn with the stencil buffer.
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    int width = std::max(1, config.width);
    int height = std::max(1, config.height);
    if (config.fitToDisplay) FitToDisplay(width, height);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= config.resizable ? SDL_WINDOW_RESIZABLE : 0;
    flags |= config.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;

    // From here on a failing return destroys `w`, whose destructor releases whatever exists so far
    // and balances the SDL_InitSubSystem above.
    std::unique_ptr<Window> w(new Window());
    w->profile_ = config.profile;
    w->window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  flags);
    if (w->window_ == nullptr) {
        Log::Error("[backend] cannot open window: " + config.title + " (" + SdlError() + ")");
        return nullptr;
    }
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (w->context_ == nullptr) {
        Log::Error(std::string("[backend] cannot create GL context: ") + (es ? "OpenGL ES 3.0" : "OpenGL 3.3 core") +
                   " (" + SdlError() + ")");
        return nullptr;
    }
    SDL_GL_MakeCurrent(w->window_, w->context_);
    const int version = epoxy_gl_version();
    const bool desktop = epoxy_is_desktop_gl();
    // Refuses the wrong kind of context as well as one that is too old: epoxy reports 3.3 as 33,
    // and a desktop context when ES was asked for makes `desktop == es` true.
    if (desktop == es || version < (es ? 30 : 33)) {
        Log::Error("[backend] cannot create GL context: " + config.title + " (driver gives " + w->DriverInfo() + ")");
        return nullptr;
    }
    if (config.vsync) {
        // A refused swap interval is only a warning; the window still opens, with VsyncOn() false.
        w->vsync_ = SDL_GL_SetSwapInterval(1) == 0;
        if (!w->vsync_) Log::Warning("[backend] vsync not available: swap interval 1 (" + SdlError() + ")");
    } else {
        SDL_GL_SetSwapInterval(0);
    }
    w->RefreshSize();
    Log::Info("[backend] window " + std::to_string(w->width_) + "x" + std::to_string(w->height_) + ", GL " +
              w->DriverInfo());
    return w;
}

// The context goes before its window and the video subsystem last. The null checks cover an Open
// that stopped halfway.
Window::~Window() {
    if (context_ != nullptr) SDL_GL_DeleteContext(context_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::MakeCurrent() { SDL_GL_MakeCurrent(window_, context_); }

void Window::Present() { SDL_GL_SwapWindow(window_); }

void Window::Resize(int width, int height) {
    SDL_SetWindowSize(window_, std::max(1, width), std::max(1, height));
    RefreshSize();
}

void Window::RefreshSize() {
    int w = 0;
    int h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    // The size is stored before the event fires, so a handler that calls Width() or Height() sees
    // the new values.
    if (w == width_ && h == height_) return;
    width_ = w;
    height_ = h;
    Resized.Invoke(w, h);
}

std::string Window::DriverInfo() const {
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::string(version != nullptr ? version : "?") + ", " + (renderer != nullptr ? renderer : "?");
}

unsigned Window::Id() const { return SDL_GetWindowID(window_); }

}  // namespace engine::backend
