// What Runtime::Install hooks into the application's lifecycle: saved settings changed since the
// last frame reach the file when the game is paused or quits, before any further frame.

#include "engine/runtime/Runtime.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/store/Paths.h"
#include "engine/store/Prefs.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class RuntimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::path(::testing::TempDir()) / "runtime-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        Paths::SetPersistentDataPath(dir_);
        Prefs::Close();
    }
    void TearDown() override {
        Runtime::Shutdown();
        Paths::SetPersistentDataPath({});
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    fs::path dir_;
};

TEST_F(RuntimeTest, PauseAndQuitWriteTheUnsavedSettings) {
    struct Case {
        const char* what;
        std::function<void(Engine&)> event;
    };
    const Case cases[] = {
        {"pause", [](Engine& e) { e.SetPaused(true); }},
        {"quit", [](Engine& e) { e.Quit(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine engine;
        Runtime::Install(engine);
        Prefs::SetInt("Coins", 10);
        engine.Step(0.016f);
        // Changed after the frame's flush: only the pause or quit can write these now.
        Prefs::SetInt("Coins", 30);
        Prefs::SetString("Lang", c.what);
        {
            PrefsStore before(Prefs::DefaultPath());
            ASSERT_EQ(before.GetInt("Coins"), 10) << "the change reached the file before the event";
        }

        c.event(engine);

        // Read by a store of its own while the game's is still open, as a killed app's next run would.
        PrefsStore after(Prefs::DefaultPath());
        EXPECT_EQ(after.GetInt("Coins"), 30);
        EXPECT_EQ(after.GetString("Lang"), c.what);
        Runtime::Shutdown();
    }
}

}  // namespace
}  // namespace engine
