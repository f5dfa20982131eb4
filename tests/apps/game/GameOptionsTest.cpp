// The executable's options as a user meets them, and the pacing of headless frames.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "apps/game/FramePacer.h"

namespace {

struct GameRun {
    int status = -1;
    std::string output;
};

// Runs the game with `args` (stdout and stderr together), no display, local-only, its country
// lookups on a closed local port, and the environment variables `env` ("NAME=value ...").
GameRun RunGame(const std::string& args, const std::string& env = {}) {
    const std::string command =
        "env -u DISPLAY -u WAYLAND_DISPLAY -u GAME_RESOURCE_URL GAME_NET_LOCAL_ONLY=1 "
        "GAME_COUNTRY_URL=http://127.0.0.1:1/country " +
        env + " " GAME_BINARY_DIR "/apps/game/game " + args + " 2>&1";
    GameRun run;
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe) != nullptr) run.output += buffer.data();
    const int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

const std::vector<std::string> kEveryOption = {"--help",       "--headless", "--unpaced",    "--frames N",
                                               "--screenshot FILE", "--size WxH", "--resource-url URL",
                                               "--country-url URL", "--journey"};

TEST(GameOptionsTest, HelpPrintsEveryOptionAndSucceeds) {
    const GameRun run = RunGame("--help");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output.rfind("usage: game", 0), 0u) << run.output;
    for (const std::string& option : kEveryOption) EXPECT_NE(run.output.find(option), std::string::npos) << option;
}

// Each bad command line says what is wrong and shows the usage, with status 2.
TEST(GameOptionsTest, BadOptionsPrintTheUsageAndExitTwo) {
    struct Case {
        const char* args;
        const char* says;
    };
    for (const Case& c : {Case{"--fly", "unknown option: --fly"}, Case{"--frames", "--frames needs a value"},
                          Case{"--frames ten", "bad frame count: ten"}, Case{"--size 10", "bad window size"},
                          Case{"--resource-url ftp://host/{0}", "bad resource URL"},
                          Case{"--resource-url http://h/{0}/{1}", "bad resource URL"},
                          Case{"--country-url ftp://host/json", "bad country URL"},
                          Case{"--headless --screenshot x.png", "cannot run with --headless"},
                          Case{"--headless --journey --frames 10", "--journey runs on its own"}}) {
        SCOPED_TRACE(c.args);
        const GameRun run = RunGame(c.args);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
        EXPECT_NE(run.output.find("usage: game"), std::string::npos) << run.output;
    }
}

TEST(GameOptionsTest, AResourceUrlFromTheEnvironmentIsCheckedLikeTheOption) {
    const GameRun bad = RunGame("--headless --unpaced --frames 0", "GAME_RESOURCE_URL=nonsense");
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.output.find("bad resource URL in GAME_RESOURCE_URL: nonsense"), std::string::npos) << bad.output;
    const GameRun good = RunGame("--headless --unpaced --frames 0", "GAME_RESOURCE_URL=http://127.0.0.1:1/");
    EXPECT_EQ(good.status, 0) << good.output;
}

// A fake clock: sleeping moves it to the wake-up time; work moves it by hand.
struct FakeTime {
    game_app::FramePacer::Clock::time_point now{};
    std::vector<double> sleeps;  // in frames of 1/60 s
};

TEST(GameOptionsTest, HeadlessFramesStartSixtyTimesASecondOfRealTime) {
    using namespace std::chrono;
    FakeTime time;
    const double frame = 1.0 / 60.0;
    game_app::FramePacer pacer(
        frame, [&] { return time.now; },
        [&](game_app::FramePacer::Clock::time_point t) {
            time.sleeps.push_back(duration<double>(t - time.now).count() / frame);
            time.now = t;
        });
    const auto start = time.now;
    const auto work = duration_cast<steady_clock::duration>(duration<double>(frame / 4));
    for (int i = 0; i < 60; ++i) {
        time.now += work;
        pacer.WaitForNextFrame();
    }
    EXPECT_NEAR(duration<double>(time.now - start).count(), 1.0, 1e-6);
    ASSERT_EQ(time.sleeps.size(), 60u);
    for (double sleep : time.sleeps) EXPECT_NEAR(sleep, 0.75, 1e-3);

    // A frame that overran by one frame is made up at once; a long stall starts a new schedule.
    time.now += duration_cast<steady_clock::duration>(duration<double>(frame * 1.5));
    pacer.WaitForNextFrame();
    EXPECT_EQ(time.sleeps.size(), 60u);
    time.now += duration_cast<steady_clock::duration>(duration<double>(2.0));
    pacer.WaitForNextFrame();
    EXPECT_NEAR(duration<double>(pacer.NextFrame() - time.now).count(), frame, 1e-6);
}

}  // namespace
