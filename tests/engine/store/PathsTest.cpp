/*
 * Checks where the engine looks for its data, cache and resource folders, and in which order. The
 * roots depend on environment variables and are cached after the first lookup, so the fixture
 * clears the variables, points HOME into a temporary folder and drops the cache around each test.
 * The persistent and cache roots follow the same rules and share one parameterized suite, while
 * resources have their own order and test.
 */
#include "engine/store/Paths.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "tests/support/ExpectedErrors.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A variable that a test sets must be listed here, or its value outlives the test; one left out
// also lets the developer's shell decide the result.
const char* const kVariables[] = {"HOME",           "XDG_DATA_HOME",  "XDG_CACHE_HOME",
                                  "GAME_PERSISTENT_DIR", "GAME_CACHE_DIR", "GAME_RESOURCES_DIR"};

// Saves and restores the variables the roots read, and forgets cached roots around each test.
class PathsTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : kVariables) {
            const char* value = getenv(name);
            // The value is copied before unsetenv, which may invalidate the pointer. The optional
            // keeps "unset" apart from "set but empty", so TearDown can restore either.
            saved_[name] = value ? std::optional<std::string>(value) : std::nullopt;
            unsetenv(name);
        }
        std::string pattern = (fs::path(::testing::TempDir()) / "paths-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        setenv("HOME", (dir_ / "home").c_str(), 1);
        ForgetRoots();
    }
    void TearDown() override {
        for (const auto& [name, value] : saved_) {
            if (value) {
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
        // Comes after the variables are restored, so that a later lookup cannot keep a root inside
        // the folder removed below.
        ForgetRoots();
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    static void ForgetRoots() {
        // An empty path does not become the root; it drops the cached one, and the next lookup
        // reads the environment again.
        Paths::SetPersistentDataPath({});
        Paths::SetTemporaryCachePath({});
        Paths::SetResourcesPath({});
    }

    fs::path dir_;
    std::map<std::string, std::optional<std::string>> saved_;
};

TEST_F(PathsTest, OverriddenPersistentRootIsCreated) {
    fs::path root = dir_ / "saves" / "player1";
    Paths::SetPersistentDataPath(root);
    EXPECT_EQ(Paths::PersistentDataPath(), root);
    EXPECT_TRUE(fs::is_directory(root));
}

struct UserRootCase {
    const char* name;
    const char* gameVariable;
    const char* xdgVariable;
    const char* homeFallback;
    fs::path (*root)();
    void (*forget)(const fs::path&);
};

const UserRootCase kUserRoots[] = {
    {"Persistent", "GAME_PERSISTENT_DIR", "XDG_DATA_HOME", ".local/share/tunnelbeat", &Paths::PersistentDataPath,
     &Paths::SetPersistentDataPath},
    {"Cache", "GAME_CACHE_DIR", "XDG_CACHE_HOME", ".cache/tunnelbeat", &Paths::TemporaryCachePath,
     &Paths::SetTemporaryCachePath},
};

class UserRootTest : public PathsTest, public ::testing::WithParamInterface<UserRootCase> {
protected:
    fs::path Resolve() const {
        // Without this the first answer would be returned for each later change of the
        // environment.
        GetParam().forget({});
        fs::path root = GetParam().root();
        EXPECT_TRUE(fs::is_directory(root)) << root;
        return root;
    }
};

TEST_P(UserRootTest, LookupOrderIsGameVariableThenXdgThenHome) {
    const UserRootCase& c = GetParam();
    EXPECT_EQ(Resolve(), dir_ / "home" / c.homeFallback);

    // The base-directory rules say a relative XDG value is ignored.
    setenv(c.xdgVariable, "relative/dir", 1);
    EXPECT_EQ(Resolve(), dir_ / "home" / c.homeFallback);

    setenv(c.xdgVariable, (dir_ / "xdg").c_str(), 1);
    // The XDG folder is shared between programs, so the game's own folder name is added; the game
    // variable below is used as it stands.
    EXPECT_EQ(Resolve(), dir_ / "xdg" / "tunnelbeat");

    setenv(c.gameVariable, (dir_ / "game").c_str(), 1);
    EXPECT_EQ(Resolve(), dir_ / "game");

    // An empty variable counts as unset.
    setenv(c.gameVariable, "", 1);
    EXPECT_EQ(Resolve(), dir_ / "xdg" / "tunnelbeat");
}

TEST_P(UserRootTest, RootIsKeptUntilForgotten) {
    const UserRootCase& c = GetParam();
    setenv(c.gameVariable, (dir_ / "first").c_str(), 1);
    fs::path first = Resolve();
    setenv(c.gameVariable, (dir_ / "second").c_str(), 1);
    // Calls the root directly, because Resolve would forget the cached value first.
    EXPECT_EQ(c.root(), first);
}

INSTANTIATE_TEST_SUITE_P(Roots, UserRootTest, ::testing::ValuesIn(kUserRoots),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PathsTest, UncreatableRootIsLoggedAndStillReturned) {
    fs::path blocker = dir_ / "file";
    { std::ofstream(blocker) << "x"; }
    // The parent is a regular file, so creating a folder below it fails whatever the user's rights
    // are.
    setenv("GAME_PERSISTENT_DIR", (blocker / "sub").c_str(), 1);
    test_support::ExpectedErrors log;
    EXPECT_EQ(Paths::PersistentDataPath(), blocker / "sub");
    EXPECT_TRUE(
        log.Contains(LogChannel::Error, "[store] cannot create persistent data folder: " + (blocker / "sub").string()));
}

TEST_F(PathsTest, ResourcesComeFromVariableThenExecutableThenSourceTree) {
    EXPECT_EQ(Paths::ResourcesPath(), fs::path(GAME_SOURCE_DIR) / "resources");
    EXPECT_EQ(Paths::StreamingAssetsPath(), Paths::ResourcesPath());

    fs::path besideExe = Paths::ApplicationDataPath() / "resources";
    // Checked before the folder is made, so that the removal further down cannot hit a folder the
    // test did not create.
    ASSERT_FALSE(fs::exists(besideExe)) << "test needs the build folder free of " << besideExe;
    fs::create_directory(besideExe);
    Paths::SetResourcesPath({});
    EXPECT_EQ(Paths::ResourcesPath(), besideExe);

    setenv("GAME_RESOURCES_DIR", (dir_ / "shipped").c_str(), 1);
    Paths::SetResourcesPath({});
    EXPECT_EQ(Paths::ResourcesPath(), dir_ / "shipped");
    // Left behind, this folder would make the assertion above fail on the next run.
    fs::remove(besideExe);

    // The variable is still set here, so this shows that an explicit path wins over it.
    Paths::SetResourcesPath(dir_ / "override");
    EXPECT_EQ(Paths::ResourcesPath(), dir_ / "override");
}

}  // namespace
}  // namespace engine
