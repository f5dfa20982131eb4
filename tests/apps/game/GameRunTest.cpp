// Whole headless runs of the game against a local resource server, as a new user starts it.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "tests/support/TestHttpServer.h"

namespace {

namespace fs = std::filesystem;

class GameRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        home = fs::temp_directory_path() / ("game-run-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(home);
        fs::create_directories(home);
        ASSERT_TRUE(server.Start());
    }
    void TearDown() override {
        server.Stop();
        std::error_code ec;
        fs::remove_all(home, ec);
    }

    // Runs the game headless (paced) on a persistent folder of its own; its whole output.
    std::string RunGame(int frames, int& status) {
        const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY GAME_PERSISTENT_DIR=" + home.string() +
                                    " GAME_CACHE_DIR=" + (home / "cache").string() + " " GAME_BINARY_DIR
                                    "/apps/game/game --headless --frames " + std::to_string(frames) +
                                    " --resource-url '" + server.Url("/{0}") + "' 2>&1";
        std::string output;
        std::FILE* pipe = ::popen(command.c_str(), "r");
        if (pipe == nullptr) return output;
        std::array<char, 4096> buffer{};
        while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe) != nullptr) output += buffer.data();
        const int raw = ::pclose(pipe);
        status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        return output;
    }

    std::vector<std::string> Paths() const {
        std::vector<std::string> paths;
        for (const auto& r : server.Requests()) paths.push_back(r.path);
        std::sort(paths.begin(), paths.end());
        return paths;
    }

    static std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path home;
    test_support::TestHttpServer server;
};

// The first start compares, downloads and verifies what changed; the second asks only the list.
TEST_F(GameRunTest, AFreshStartDownloadsTheChangesAndTheNextAsksOnlyTheList) {
    const fs::path site = fs::path(GAME_SOURCE_DIR) / "resources_remote/site";
    server.ServeFolder(site);
    int status = -1;
    const std::string first = RunGame(120, status);
    ASSERT_EQ(status, 0) << first;
    const std::vector<std::string> expected = {"/extra.txt", "/main.txt", "/main/data/ResourceEvents.txt",
                                               "/main/data/ResourceNews.txt", "/version_1.0.0.txt"};
    EXPECT_EQ(Paths(), expected) << first;
    const fs::path cache = home / "ResCache";
    for (const char* file : {"main/data/ResourceNews.txt", "main/data/ResourceEvents.txt"}) {
        EXPECT_EQ(Read(cache / file), Read(site / file)) << file;
    }
    EXPECT_NE(first.find("accepted True"), std::string::npos) << first;

    server.ClearRequests();
    const std::string second = RunGame(60, status);
    ASSERT_EQ(status, 0) << second;
    EXPECT_EQ(Paths(), std::vector<std::string>{"/version_1.0.0.txt"}) << second;
}

// Paced frames give the server its real 3 seconds and the start-up its 5: a server that never
// answers is waited for five seconds of real time, and the log line says all of it.
TEST_F(GameRunTest, AServerThatNeverAnswersIsWaitedForInRealTime) {
    server.AddHang("/version_1.0.0.txt", 20.0);
    int status = -1;
    const std::string output = RunGame(330, status);
    ASSERT_EQ(status, 0) << output;
    std::smatch match;
    const std::regex finished(R"(resource update finished after (\d+) ms)");
    ASSERT_TRUE(std::regex_search(output, match, finished)) << output;
    const long elapsed = std::stol(match[1]);
    EXPECT_GE(elapsed, 4900);
    EXPECT_LT(elapsed, 20000);
}

}  // namespace
