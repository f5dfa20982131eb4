// The game's executable: boots the engine, builds the first scene and steps frames.
//
// `game --help` lists the options (the table in Options below is the one place they are defined).
// Windowed (the default when a display exists): opens the window with sound, mouse, touch and
// keys, and runs until the window is closed, or for N frames when --frames is given.
// Headless runs step a fixed frame time of 1/60 s, paced to real time unless --unpaced.
// Exit codes: 0 done, 1 an error (logged), 2 bad options (the usage is printed).
// --autoplay TABLE plays the note table file TABLE headless with the cheat steering (1/60 s frames,
// unpaced, seed 1) until the game is over and prints its result line; a table that a song row
// names plays with that row and its music; the line says whether that music played. It exits 0
// when the song ended, 1 on a failure, a bad table, no end by the song's end time + 5 s, or a
// level whose song never played.
// --journey walks the whole game headless (see apps/game/Journey.h) and prints its one line.

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <memory>
#include <string>
#include <string_view>

#include "apps/game/FramePacer.h"
#include "apps/game/Journey.h"
#include "engine/backend/Backend.h"
#include "engine/backend/DeviceClock.h"
#include "engine/content/SceneManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Workers.h"
#include "engine/net/WebRequest.h"
#include "engine/runtime/Runtime.h"
#include "engine/store/Prefs.h"
#include "src/GameTypes.h"
#include "src/app/AppStrings.h"
#include "src/app/MainScript.h"
#include "src/core/GameShaders.h"
#include "src/core/Strings.h"
#include "src/gameplay/Autoplay.h"

namespace {

constexpr float kFrameTime = 1.0f / 60.0f;
constexpr int kDefaultFixedFrames = 120;
// Same meaning as --resource-url; the option wins when both are given.
constexpr const char* kResourceUrlVariable = "GAME_RESOURCE_URL";
// Same meaning as --country-url; the option wins when both are given.
constexpr const char* kCountryUrlVariable = "GAME_COUNTRY_URL";

struct Options {
    bool help = false;
    bool headless = false;
    bool unpaced = false;
    int frames = -1;  // -1: the mode's default
    std::string screenshot;
    int width = 720;
    int height = 1280;
    bool sizeGiven = false;
    std::string autoplay;
    bool journey = false;
    std::string resourceUrl;
    std::string countryUrl;
};

bool IsWebUrl(const std::string& url) { return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0; }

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

bool ParseFrames(const std::string& text, int& frames) {
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || value < 0 || value > 100'000'000) return false;
    frames = static_cast<int>(value);
    return true;
}

// The server's address pattern: "{0}" stands for a file's path; a bare base address gets it
// appended. Only http(s), and no other braces, since the pattern is formatted for every file.
bool ParseResourceUrl(std::string url, std::string& out) {
    if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) return false;
    if (url.find("{0}") == std::string::npos) url += (url.back() == '/' ? "{0}" : "/{0}");
    std::string rest = url;
    rest.erase(rest.find("{0}"), 3);
    if (rest.find_first_of("{} \t\r\n") != std::string::npos || url.find("{0}") != url.rfind("{0}")) return false;
    out = std::move(url);
    return true;
}

// One row per option: its name, the name of its value (null for a switch), what it does, and
// how it is taken (false with `error` set when the value is bad).
struct OptionSpec {
    const char* name;
    const char* value;
    const char* help;
    bool (*apply)(Options& options, const std::string& value, std::string& error);
};

constexpr OptionSpec kOptions[] = {
    {"--help", nullptr, "print this usage and exit",
     [](Options& o, const std::string&, std::string&) { return o.help = true; }},
    {"--headless", nullptr,
     "run without a window (also when no display is present): frames of a fixed 1/60 s, 120 of them unless "
     "--frames says otherwise",
     [](Options& o, const std::string&, std::string&) { return o.headless = true; }},
    {"--unpaced", nullptr,
     "headless only: step frames as fast as possible instead of 60 a second of real time (for tests and "
     "benchmarks; network timers then run out at once)",
     [](Options& o, const std::string&, std::string&) { return o.unpaced = true; }},
    {"--frames", "N", "run N frames, then exit (windowed: until the window closes when not given)",
     [](Options& o, const std::string& v, std::string& error) {
         if (ParseFrames(v, o.frames)) return true;
         error = "bad frame count: " + v + " (expected a whole number from 0)";
         return false;
     }},
    {"--screenshot", "FILE",
     "render N frames (default 120) in a window at a fixed 1/60 s and write the last one to FILE as PNG; needs a "
     "display",
     [](Options& o, const std::string& v, std::string&) {
         o.screenshot = v;
         return true;
     }},
    {"--size", "WxH", "window size in pixels (default: 720x1280 scaled to fit the display)",
     [](Options& o, const std::string& v, std::string& error) {
         if (ParseSize(v, o.width, o.height)) return o.sizeGiven = true;
         error = "bad window size: " + v + " (expected WxH, e.g. 720x1280)";
         return false;
     }},
    {"--autoplay", "TABLE",
     "play the note table file TABLE headless with the cheat steering (1/60 s frames, unpaced, seed 1) until the "
     "game is over, print its result line (with whether the song played); exit 0 when the song ended, 1 on a "
     "failure, a table that makes no level or a song that never played",
     [](Options& o, const std::string& v, std::string&) {
         o.autoplay = v;
         return true;
     }},
    {"--journey", nullptr,
     "walk the whole game headless on a fresh temporary persistent folder (GAME_PERSISTENT_DIR, when set, is "
     "used instead; it must be new): 1/60 s frames, unpaced, the cheat steering, seed 1 and a fixed date; the "
     "first level, the song list, a second song unlocked and played with one revive, the result chains, an own "
     "song made from a generated WAV in a temporary music folder, the shop (a skin bought with the diamonds "
     "earned, then worn), the level-up reward, the settings' audio delay, the quit. With a resource server given "
     "(--resource-url or GAME_RESOURCE_URL) it also downloads one sword from it; without one it asks a closed "
     "local port, and so do the country lookups unless --country-url or GAME_COUNTRY_URL names an address. "
     "Prints \"journey levels=N score=S diamonds=D hash=H\", the same on every run, and exits 0; 1 names the "
     "window that did not open, the level that played no song or the unexpected error line",
     [](Options& o, const std::string&, std::string&) { return o.journey = true; }},
    {"--resource-url", "URL",
     "the resource server's address for this run, {0} standing for a file's path (e.g. "
     "http://127.0.0.1:8765/{0}; a bare address gets /{0} appended); the environment variable GAME_RESOURCE_URL "
     "means the same; default: the saved setting, else http://127.0.0.1:8765/{0}",
     [](Options& o, const std::string& v, std::string& error) {
         if (ParseResourceUrl(v, o.resourceUrl)) return true;
         error = "bad resource URL: " + v + " (expected http:// or https://, with at most one {0})";
         return false;
     }},
    {"--country-url", "URL",
     "the address both country lookups by IP ask, saved in the settings for later runs too (the environment "
     "variable GAME_COUNTRY_URL means the same); default: the saved settings app.countryLookupUrl1 and 2",
     [](Options& o, const std::string& v, std::string& error) {
         if (IsWebUrl(v)) {
             o.countryUrl = v;
             return true;
         }
         error = "bad country URL: " + v + " (expected http:// or https://)";
         return false;
     }},
};

void PrintUsage(std::FILE* out) {
    constexpr std::size_t kIndent = 23;
    constexpr std::size_t kWidth = 100;
    std::fprintf(out, "usage: game [options]\n\noptions:\n");
    for (const OptionSpec& option : kOptions) {
        std::string left = option.name;
        if (option.value != nullptr) left += std::string(" ") + option.value;
        std::string line = "  " + left + std::string(kIndent - 2 - std::min(left.size(), kIndent - 3), ' ');
        std::string_view help = option.help;
        while (!help.empty()) {
            const std::size_t space = help.find(' ');
            const std::string_view word = help.substr(0, space);
            if (line.size() > kIndent && line.size() + 1 + word.size() > kWidth) {
                std::fprintf(out, "%s\n", line.c_str());
                line = std::string(kIndent, ' ');
            } else if (line.size() > kIndent) {
                line += ' ';
            }
            line += word;
            help.remove_prefix(space == std::string_view::npos ? help.size() : space + 1);
        }
        std::fprintf(out, "%s\n", line.c_str());
    }
    std::fprintf(out,
                 "\nexit status: 0 done, 1 error (logged), 2 bad options, 3 a request outside 127.0.0.1 refused "
                 "(GAME_NET_LOCAL_ONLY set)\n");
}

// False (logged) on an unknown option, a missing or bad value, or options that do not go together.
bool ParseOptions(int argc, char** argv, Options& options) {
    if (const char* url = std::getenv(kResourceUrlVariable); url != nullptr && *url != '\0') {
        if (!ParseResourceUrl(url, options.resourceUrl)) {
            engine::Log::Error(std::string("[game] bad resource URL in ") + kResourceUrlVariable + ": " + url);
            return false;
        }
    }
    if (const char* url = std::getenv(kCountryUrlVariable); url != nullptr && *url != '\0') {
        if (!IsWebUrl(url)) {
            engine::Log::Error(std::string("[game] bad country URL in ") + kCountryUrlVariable + ": " + url);
            return false;
        }
        options.countryUrl = url;
    }
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const OptionSpec* spec = nullptr;
        for (const OptionSpec& option : kOptions) {
            if (arg == option.name) spec = &option;
        }
        if (spec == nullptr) {
            engine::Log::Error("[game] unknown option: " + std::string(arg));
            return false;
        }
        std::string value;
        if (spec->value != nullptr) {
            if (i + 1 >= argc) {
                engine::Log::Error(std::string("[game] ") + spec->name + " needs a value (" + spec->value + ")");
                return false;
            }
            value = argv[++i];
        }
        std::string error;
        if (!spec->apply(options, value, error)) {
            engine::Log::Error("[game] " + error);
            return false;
        }
    }
    if (options.journey && (!options.screenshot.empty() || !options.autoplay.empty() || options.frames >= 0)) {
        engine::Log::Error("[game] --journey runs on its own: not with --screenshot, --autoplay or --frames");
        return false;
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

// The first scene, the start-up scene, comes from resources/Scenes; without it the run still goes
// on, on an empty one.
// Its objects may carry any of the game's component types and its materials may name the game's
// shaders, so both are registered first.
void BuildFirstScene() {
    game::RegisterComponentTypes();
    core::GameShaders::Register();
    const std::string first(core::str::kStartUpSceneName);
    if (engine::SceneManager::LoadScene(first, engine::LoadSceneMode::Single) == nullptr) {
        engine::Log::Error("[game] first scene missing: Scenes/" + first + "; running an empty one");
    }
}

// The start-up component lives for the whole run; it brings the resources up to date and then
// runs the game's initialisation.
void StartGame(const Options& options) {
    app::MainScript* main = app::MainScript::Instance();
    // The update begins in the component's first Start, at the next frame, with this address.
    if (main != nullptr && !options.resourceUrl.empty()) main->RemoteUrl = options.resourceUrl;
    if (!options.countryUrl.empty()) {
        engine::Prefs::SetString(app::str::kKeyCountryLookupUrl1, options.countryUrl);
        engine::Prefs::SetString(app::str::kKeyCountryLookupUrl2, options.countryUrl);
    }
}

int RunHeadless(const Options& options) {
    const int frames = options.frames >= 0 ? options.frames : kDefaultFixedFrames;
    engine::Engine engine;
    engine::Runtime::Install(engine);
    BuildFirstScene();
    StartGame(options);
    game_app::FramePacer pacer(kFrameTime);
    for (int frame = 0; frame < frames && !engine.QuitRequested(); ++frame) {
        // Unpaced frames follow a stepped clock far faster than background work on the wall
        // clock: each frame waits for the workers, so no time limit is judged before a decode
        // has ended.
        if (options.unpaced) engine::Workers::WaitIdle();
        engine.Step(kFrameTime);
        if (!options.unpaced) pacer.WaitForNextFrame();
    }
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
    game::RegisterComponentTypes();
    core::GameShaders::Register();
    // A table that a song row names plays that row's level, with its music.
    const std::string name = std::filesystem::path(file).stem().string();
    const gameplay::AutoplayResult result =
        gameplay::Autoplay::Play(text.str(), name, 1.0f / 60.0f, 1, gameplay::Autoplay::SongOfTable(name));
    engine.Quit();
    engine::Runtime::Shutdown();
    if (!result.built) {
        engine::Log::Error("[game] note table makes no level: " + file);
        return 1;
    }
    std::cout << gameplay::Autoplay::Line(result) << std::endl;
    // A level is its song: one whose song never sounded has not been played as a player hears it.
    if (result.hasSong && !result.songPlayed) {
        engine::Log::Error("[game] the level's song never played: " + file);
        return 1;
    }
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
    StartGame(options);
    const int frames = options.frames >= 0 ? options.frames : (capture ? kDefaultFixedFrames : -1);
    int frame = 0;
    bool written = !capture;
    while ((frames < 0 || frame < frames) && backend->PumpEvents()) {
        engine.Step(capture ? kFrameTime : backend->FrameTime());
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

// A local-only run (GAME_NET_LOCAL_ONLY) that tried an outside address ends with status 3, so the
// suite fails on it even when the run itself went well.
int WithLocalOnlyCheck(int status) {
    const int refused = engine::WebRequest::RefusedOutsideCount();
    if (refused == 0) return status;
    engine::Log::Error("[game] " + std::to_string(refused) +
                       " request(s) to addresses outside 127.0.0.1 refused (GAME_NET_LOCAL_ONLY)");
    return 3;
}

int Run(const Options& options) {
    if (!options.autoplay.empty()) return RunAutoplay(options.autoplay);
    if (options.journey) return game_app::Journey::Run({options.resourceUrl, options.countryUrl});
    if (options.headless) return RunHeadless(options);
    if (!HaveDisplay()) {
        if (!options.screenshot.empty()) {
            engine::Log::Error("[game] cannot write screenshot: " + options.screenshot +
                               " (no display: DISPLAY and WAYLAND_DISPLAY are unset)");
            return 1;
        }
        engine::Log::Info("[game] no display: running headless");
        return RunHeadless(options);
    }
    return RunWindowed(options);
}

}  // namespace

int main(int argc, char** argv) {
    // Under a file-size limit the kernel would kill the game at the first write past it; ignored,
    // the write fails instead, which the settings store and the caches already handle.
    std::signal(SIGXFSZ, SIG_IGN);
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        PrintUsage(stderr);
        return 2;
    }
    if (options.help) {
        PrintUsage(stdout);
        return 0;
    }
    try {
        return WithLocalOnlyCheck(Run(options));
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[game] fatal: ") + e.what());
        return 1;
    }
}
