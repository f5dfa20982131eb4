// The game's executable: boots the engine, builds the first scene and steps frames.
//
//   game [--headless] [--frames N] [--screenshot FILE] [--size WxH]
//   game --autoplay TABLE
//
// Windowed (the default when a display exists): opens the window with sound, mouse, touch and
// keys, and runs until the window is closed, or for N frames when --frames is given.
// --headless runs N frames (default 120) with a fixed frame time of 1/60 s and exits 0.
// --screenshot FILE renders N frames (default 120) in a window at a fixed 1/60 s, writes the last
// one to FILE as PNG and exits; it needs a display.
// --size WxH asks for a window of that size in pixels (default: 720x1280 scaled to fit the display).
// --autoplay TABLE plays the note table file TABLE headless with the cheat steering (1/60 s frames,
// unpaced, seed 1) until the game is over and prints its result line; it exits 0 when the song
// ended, 1 on a failure, a bad table or no end by the song's end time + 5 s.
// Any error is logged and exits non-zero.

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <memory>
#include <string>

#include "engine/backend/Backend.h"
#include "engine/backend/DeviceClock.h"
#include "engine/content/SceneManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "src/app/MainScript.h"
#include "src/gameplay/Autoplay.h"
#include "src/gameplay/RegisterComponents.h"

namespace {

struct Options {
    bool headless = false;
    int frames = -1;  // -1: the mode's default
    std::string screenshot;
    int width = 720;
    int height = 1280;
    bool sizeGiven = false;
    std::string autoplay;
};

bool ParseSize(const std::string& text, int& width, int& height) {
    int w = 0;
    int h = 0;
    char x = 0;
    char rest = 0;
    if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &rest) != 3 || (x != 'x' && x != 'X')) return false;
    if (w <= 0 || h <= 0 || w > 16384 || h > 16384) return false;
    width = w;
    height = h;
    return true;
}

bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--frames" && i + 1 < argc) {
            options.frames = std::atoi(argv[++i]);
            if (options.frames < 0) return false;
        } else if (arg == "--screenshot" && i + 1 < argc) {
            options.screenshot = argv[++i];
        } else if (arg == "--autoplay" && i + 1 < argc) {
            options.autoplay = argv[++i];
        } else if (arg == "--size" && i + 1 < argc) {
            const std::string size = argv[++i];
            if (!ParseSize(size, options.width, options.height)) {
                engine::Log::Error("[game] bad window size: " + size + " (expected WxH, e.g. 720x1280)");
                return false;
            }
            options.sizeGiven = true;
        } else {
            engine::Log::Error("[game] unknown argument: " + arg);
            return false;
        }
    }
    if (options.headless && !options.screenshot.empty()) {
        engine::Log::Error("[game] --screenshot draws in a window: it cannot run with --headless");
        return false;
    }
    return true;
}

bool HaveDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
}

// The first scene comes from resources/Scenes; without it the run still goes on, on an empty one.
void BuildFirstScene() {
    gameplay::RegisterComponents();
    if (engine::SceneManager::LoadScene("Start", engine::LoadSceneMode::Single) == nullptr) {
        engine::Log::Error("[game] first scene missing: Scenes/Start; running an empty one");
    }
}

// The start-up component lives for the whole run; it brings the resources up to date and then
// runs the game's initialisation.
void StartGame() { app::MainScript::Instance(); }

int RunHeadless(int frames) {
    engine::Engine engine;
    engine::Runtime::Install(engine);
    BuildFirstScene();
    StartGame();
    const float frameTime = 1.0f / 60.0f;
    for (int frame = 0; frame < frames && !engine.QuitRequested(); ++frame) engine.Step(frameTime);
    engine.Quit();
    engine::Runtime::Shutdown();
    engine::Log::Info("[game] ran " + std::to_string(frames) + " frames");
    return 0;
}

int RunAutoplay(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        engine::Log::Error("[game] cannot read note table: " + file);
        return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    engine::Engine engine;
    engine::Runtime::Install(engine);
    gameplay::RegisterComponents();
    const gameplay::AutoplayResult result = gameplay::Autoplay::Play(
        text.str(), std::filesystem::path(file).stem().string(), 1.0f / 60.0f, 1);
    engine.Quit();
    engine::Runtime::Shutdown();
    if (!result.built) {
        engine::Log::Error("[game] note table makes no level: " + file);
        return 1;
    }
    std::cout << gameplay::Autoplay::Line(result) << std::endl;
    return result.finished ? 0 : 1;
}

int RunWindowed(const Options& options) {
    const bool capture = !options.screenshot.empty();
    engine::EngineConfig config;
    // Screenshots step exactly like headless runs, so the same frame count gives the same picture;
    // a played game takes its time from the sound device.
    if (!capture) config.clock = std::make_unique<engine::backend::DeviceClock>();
    engine::Engine engine(std::move(config));
    engine::Runtime::Install(engine);

    engine::backend::BackendConfig backendConfig;
    backendConfig.window.title = "Game";
    backendConfig.window.width = options.width;
    backendConfig.window.height = options.height;
    backendConfig.window.fitToDisplay = !options.sizeGiven;
    backendConfig.window.vsync = !capture;
    backendConfig.audio = !capture;
    auto backend = engine::backend::Backend::Open(engine, backendConfig);
    if (!backend) return 1;

    BuildFirstScene();
    StartGame();
    const int frames = options.frames >= 0 ? options.frames : (capture ? 120 : -1);
    int frame = 0;
    bool written = !capture;
    while ((frames < 0 || frame < frames) && backend->PumpEvents()) {
        engine.Step(capture ? 1.0f / 60.0f : backend->FrameTime());
        ++frame;
        if (capture && frame == frames) written = backend->SaveScreenshot(options.screenshot);
        backend->Present();
    }
    if (capture && frames == 0) written = backend->SaveScreenshot(options.screenshot);
    engine.Quit();
    backend.reset();
    engine::Runtime::Shutdown();
    if (!written) return 1;
    if (capture) engine::Log::Info("[game] screenshot written: " + options.screenshot);
    engine::Log::Info("[game] ran " + std::to_string(frame) + " frames");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) return 2;
    try {
        if (!options.autoplay.empty()) return RunAutoplay(options.autoplay);
        if (options.headless) return RunHeadless(options.frames >= 0 ? options.frames : 120);
        if (!HaveDisplay()) {
            if (!options.screenshot.empty()) {
                engine::Log::Error("[game] cannot write screenshot: " + options.screenshot +
                                   " (no display: DISPLAY and WAYLAND_DISPLAY are unset)");
                return 1;
            }
            engine::Log::Info("[game] no display: running headless");
            return RunHeadless(options.frames >= 0 ? options.frames : 120);
        }
        return RunWindowed(options);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[game] fatal: ") + e.what());
        return 1;
    }
}
