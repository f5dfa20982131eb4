// Whole headless runs of the game against a local resource server, as a new user starts it.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/TestHttpServer.h"

namespace {

namespace fs = std::filesystem;

// Frames until a fresh start has reached the home screen and asked for the country.
constexpr int kHomeFrames = 120;

class GameRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        home = fs::temp_directory_path() / ("game-run-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(home);
        fs::create_directories(home);
        ASSERT_TRUE(server.Start());
        // The home screen's country lookup asks this server, which answers a fixed country.
        server.AddFile("/country", R"({"country_code":"GB","country":"GB"})", "application/json");
    }
    void TearDown() override {
        server.Stop();
        std::error_code ec;
        fs::remove_all(home, ec);
    }

    // Runs the game headless (paced, local-only) on a persistent folder of its own, its resources
    // and country lookups on the test's server (unless `countryUrl` names another address); its
    // whole output.
    std::string RunGame(int frames, int& status, const std::string& countryUrl = {}) {
        const std::string country = countryUrl.empty() ? server.Url("/country") : countryUrl;
        const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u GAME_COUNTRY_URL GAME_NET_LOCAL_ONLY=1 "
                                    "GAME_PERSISTENT_DIR=" + home.string() +
                                    " GAME_CACHE_DIR=" + (home / "cache").string() + " " GAME_BINARY_DIR
                                    "/apps/game/game --headless --frames " + std::to_string(frames) +
                                    " --resource-url '" + server.Url("/{0}") + "' --country-url '" + country +
                                    "' 2>&1";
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
    const std::vector<std::string> expected = {"/country", "/extra.txt", "/main.txt", "/main/data/ResourceEvents.txt",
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
    EXPECT_EQ(Paths(), (std::vector<std::string>{"/country", "/version_1.0.0.txt"})) << second;
}

// A server that never answers is waited for five seconds of the game's time, counted in frames
// (headless frames are 1/60 s of the stepped clock, whatever the machine's load): the log line
// says it handed over still waiting, after 300 frames and at most a frame or two of start-up.
TEST_F(GameRunTest, AServerThatNeverAnswersIsWaitedForFiveSecondsOfFrames) {
    server.AddHang("/version_1.0.0.txt", 20.0);
    int status = -1;
    const std::string output = RunGame(330, status);
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("resource update hands over (still waiting True"), std::string::npos) << output;
    // A plain search: GCC 12 with sanitizers warns inside std::regex's own automaton.
    const std::string finished = "resource update finished after ";
    const size_t at = output.find(finished);
    ASSERT_NE(at, std::string::npos) << output;
    const long frames = std::lround(std::stod(output.substr(at + finished.size())) * 60.0 / 1000.0);
    EXPECT_GE(frames, 300) << output;
    EXPECT_LE(frames, 303) << output;
}

// A run's country lookups stay on this machine: pointed at the test's server, the first lookup asks
// it and takes its code; pointed elsewhere, the lookup is refused before it resolves or connects,
// and the run, otherwise fine, exits 3.
TEST_F(GameRunTest, CountryLookupsNeverLeaveTheMachine) {
    server.ServeFolder(fs::path(GAME_SOURCE_DIR) / "resources_remote/site");
    int status = -1;
    const std::string local = RunGame(kHomeFrames, status);
    ASSERT_EQ(status, 0) << local;
    const std::vector<std::string> paths = Paths();
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "/country"), 1) << local;
    EXPECT_NE(local.find("[app] country by address: GB"), std::string::npos) << local;

    const std::string outside = RunGame(kHomeFrames, status, "https://lookup.invalid/json");
    EXPECT_EQ(status, 3) << outside;
    EXPECT_NE(outside.find("refused: not 127.0.0.1"), std::string::npos) << outside;
}

}  // namespace
