// The game's executable: boots the engine, builds the first scene and steps frames.
//
//   game [--headless] [--frames N]
//
// --headless runs N frames (default 120) with a fixed frame time of 1/60 s and exits 0; any error
// is logged and exits non-zero.

#include <cstdlib>
#include <exception>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace {

struct Options {
    bool headless = false;
    int frames = 120;
};

bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--frames" && i + 1 < argc) {
            options.frames = std::atoi(argv[++i]);
            if (options.frames < 0) return false;
        } else {
            engine::Log::Error("[game] unknown argument: " + arg);
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) return 2;
    try {
        engine::Engine engine;
        engine::GameObject* root = engine::GameObject::Create("Main");
        if (root == nullptr) return 1;
        const float frameTime = 1.0f / 60.0f;
        for (int frame = 0; frame < options.frames && !engine.QuitRequested(); ++frame) engine.Step(frameTime);
        engine.Quit();
        engine::Log::Info("[game] ran " + std::to_string(options.frames) + " frames");
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[game] fatal: ") + e.what());
        return 1;
    }
    return 0;
}
