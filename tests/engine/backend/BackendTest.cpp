// The backend as the game's executable drives it: open, step frames that draw, capture the
// frame, follow a resize, close on the window's quit; and the executable's screenshot mode,
// which leaves a picture of the game's first scene in the build folder.

#include <gtest/gtest.h>

#include <SDL.h>
#include <stb/stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "DisplayFixture.h"
#include "engine/backend/Backend.h"
#include "engine/backend/Renderer.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene3d/Scene3D.h"
#include "engine/scene3d/Screen.h"
#include "tests/support/ExpectedErrors.h"

namespace engine::backend {
namespace {

// Only the image header is read, and a missing or unreadable file gives false, so this also checks
// that the file exists. `channels` is the count stored in the file: 3 means RGB without alpha.
bool ReadPngSize(const std::string& path, int& w, int& h, int& channels) {
    return stbi_info(path.c_str(), &w, &h, &channels) != 0;
}

TEST(BackendTest, OpensStepsCapturesAndClosesOnQuit) {
    // Has to stand in the test body itself, because the skip works by returning from the enclosing
    // function.
    SKIP_WITHOUT_DISPLAY();
    Engine engine;
    Scene3D::Install(engine);
    BackendConfig config;
    config.window.width = 90;
    config.window.height = 160;
    config.window.fitToDisplay = false;
    config.window.visible = false;
    config.window.vsync = false;
    config.audio = false;
    auto backend = Backend::Open(engine, config);
    ASSERT_NE(backend, nullptr);
    EXPECT_EQ(Screen::Width(), backend->GetWindow().Width()) << "the engine's screen is the window";
    EXPECT_EQ(Screen::Height(), backend->GetWindow().Height());

    const std::string path = std::string(GAME_BINARY_DIR) + "/backend-test-out/backend.png";
    // Drops the picture of an earlier run; otherwise the size check below could pass on an old
    // file.
    std::filesystem::remove(path);
    // The request is made before the frame and fulfilled by Present, so the file may only be read
    // after Present has returned.
    backend->RequestScreenshot(path);
    ASSERT_TRUE(backend->PumpEvents());
    engine.Step(backend->FrameTime());
    backend->Present();
    int w = 0, h = 0, channels = 0;
    ASSERT_TRUE(ReadPngSize(path, w, h, channels)) << "written at the end of the frame";
    EXPECT_EQ(w, backend->GetWindow().Width());
    EXPECT_EQ(channels, 3);

    backend->GetWindow().Resize(120, 200);
    EXPECT_EQ(Screen::Width(), 120) << "the engine's screen follows a resize";
    EXPECT_EQ(Screen::Height(), 200);

    // The event goes through SDL's real queue, so PumpEvents has to fetch it, return false and
    // pass the quit on to the engine.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(backend->PumpEvents());
    EXPECT_TRUE(engine.QuitRequested());
}

TEST(BackendTest, NoDisplayIsAnErrorNotACrash) {
    // An X display that exists nowhere: opening fails with a log line and a null backend.
    const char* saved = std::getenv("DISPLAY");
    // Copied into a string because the pointer from getenv may no longer be valid once setenv
    // changes the same variable.
    const std::string display = saved != nullptr ? saved : "";
    setenv("DISPLAY", ":9999", 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    test_support::ExpectedErrors log;
    Engine engine;
    BackendConfig config;
    config.audio = false;
    auto backend = Backend::Open(engine, config);
    // The environment belongs to the whole process, so it is put back before the checks; later
    // tests would otherwise look for display :9999. A DISPLAY that was unset or empty ends up
    // unset, which HaveDisplay treats alike.
    unsetenv("SDL_VIDEODRIVER");
    if (display.empty()) {
        unsetenv("DISPLAY");
    } else {
        setenv("DISPLAY", display.c_str(), 1);
    }
    EXPECT_EQ(backend, nullptr);
    EXPECT_TRUE(log.Contains(LogChannel::Error, "[backend] cannot open window:"));
}

// Runs the game's executable with `arguments` (and `environment` before it); its exit code.
int RunGame(const std::string& arguments, const std::string& environment = "") {
    // The environment text is a command prefix: "env -u DISPLAY" in front of the path starts the
    // game with that variable removed, leaving the test's own environment as it is.
    const std::string command =
        environment + " " + std::string(GAME_BINARY_DIR) + "/apps/game/game " + arguments + " 2>/dev/null";
    const int status = std::system(command.c_str());
    // A status that is not a normal exit carries no exit code and becomes -1, a value none of the
    // tests expect.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(GameScreenshotTest, WritesTheFirstSceneToTheBuildFolder) {
    SKIP_WITHOUT_DISPLAY();
    const std::string path = std::string(GAME_BINARY_DIR) + "/screenshots/first-scene.png";
    std::filesystem::remove(path);
    // The size is given as WIDTHxHEIGHT, and the picture must have exactly these pixels. A failed
    // run stops the test here, before it looks for a file.
    ASSERT_EQ(RunGame("--screenshot " + path + " --frames 60 --size 360x640"), 0);
    int w = 0, h = 0, channels = 0;
    ASSERT_TRUE(ReadPngSize(path, w, h, channels));
    EXPECT_EQ(w, 360);
    EXPECT_EQ(h, 640);
    EXPECT_EQ(channels, 3);
    std::printf("first scene: %s\n", path.c_str());
}

TEST(GameScreenshotTest, BadArgumentsAndMissingDisplayExitNonZero) {
    // Code 2 stands for arguments that cannot be used: a malformed size, or a screenshot asked of
    // a headless run.
    EXPECT_EQ(RunGame("--size 12by7"), 2);
    EXPECT_EQ(RunGame("--headless --screenshot x.png"), 2);
    EXPECT_EQ(RunGame("--headless --frames 3"), 0);
    EXPECT_EQ(RunGame("--frames 3", "env -u DISPLAY -u WAYLAND_DISPLAY"), 0) << "no display: headless";
    // Without a display a plain run falls back to headless and succeeds, but a screenshot needs
    // one, so the same environment gives 1 here instead of 0.
    EXPECT_EQ(RunGame("--screenshot never.png", "env -u DISPLAY -u WAYLAND_DISPLAY"), 1);
}

}  // namespace
}  // namespace engine::backend
