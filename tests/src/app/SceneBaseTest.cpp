// Scene controllers on a running start-up: a controller created before the start-up component
// makes it, waits for Ready, clears the windows but the loading window, and reports back; the
// loading window is then shown for the home scene (not during a cold start) and hidden for the
// level. The entry controller moves on to the home scene and never reports.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/content/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Ads.h"
#include "engine/platform/Platform.h"
#include "engine/runtime/Runtime.h"
#include "src/app/GameHelper.h"
#include "src/app/LoadingWnd.h"
#include "src/app/MainScript.h"
#include "src/app/SceneBase.h"
#include "src/app/StartUpWndMono.h"
#include "src/core/Strings.h"
#include "src/data/GameState.h"
#include "src/ui/WindowBase.h"
#include "src/ui/WindowRegistry.h"
#include "tests/src/core/TestWorld.h"

namespace app {
namespace {

class LeftOverWnd : public ui::WindowBase<LeftOverWnd> {
public:
    static constexpr std::string_view PrefabeName = "Prefabs/UI/LeftOverWnd";
};

// A controller under a given scene name that notes when its loading step began.
class NamedScene : public SceneBase {
    ENGINE_COMPONENT(NamedScene)
public:
    static inline std::string nextName;
    std::string name = nextName;
    int loadFrame = -1;
    bool leftOverOpenAtLoad = true;
    bool loadingOpenAtLoad = false;
    std::string SceneName() const override { return name; }
    engine::Task LoadRoutine() override {
        loadFrame = engine::Time::FrameCount();
        leftOverOpenAtLoad = LeftOverWnd::Exist();
        loadingOpenAtLoad = LoadingWnd::Exist();
        co_await SceneBase::LoadRoutine();
    }
};
ENGINE_DEFINE_COMPONENT(NamedScene, SceneBase)

class SceneBaseTest : public ::testing::Test {
protected:
    SceneBaseTest() {
        MainScript::ResetRunState();
        data::GameState::isFirstLoading = true;
        engine::Runtime::Install(world.Engine());
        std::filesystem::copy(std::filesystem::path(GAME_SOURCE_DIR) / "resources", world.Root() / "resources",
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        world.WriteResource("Prefabs/UI/LoadingWnd.json", R"({"name": "Loading"})");
        world.WriteResource("Prefabs/UI/LeftOverWnd.json", R"({"name": "LeftOver"})");
    }
    ~SceneBaseTest() override {
        ui::WindowRegistry::CloseAll();
        engine::Runtime::Shutdown();
    }
    NamedScene* Controller(const std::string& name) {
        NamedScene::nextName = name;
        return engine::GameObject::Create("controller")->AddComponent<NamedScene>();
    }
    // Frames until `done`, at most `limit`; -1 when it never held.
    template <typename F>
    int StepUntil(F done, int limit = 600) {
        for (int frame = 1; frame <= limit; ++frame) {
            world.Step();
            if (done()) return frame;
        }
        return -1;
    }
    core::testing::TestWorld world;
};

TEST_F(SceneBaseTest, ALevelControllerMadeFirstWaitsClearsReportsAndTheLoadingWindowHides) {
    data::GameState::IsColdOpenLoadingWnd = false;
    engine::Platform::Ads().Initialize("test");
    LeftOverWnd::Instance().Open();
    GameHelper::ShowLoading(true);
    ASSERT_TRUE(LoadingWnd::Exist());
    NamedScene* level = Controller(std::string(core::str::kGameSceneName));
    // Creating the controller made and initialised the start-up component.
    ASSERT_NE(engine::FindObjectOfType<MainScript>(true), nullptr);
    const int ready = StepUntil([] { return MainScript::Instance()->Ready(); });
    ASSERT_GT(ready, 0);
    world.Step();
    // The loading step began right after Ready, with the left-over window closed and the loading
    // window kept.
    EXPECT_GE(level->loadFrame, 0);
    EXPECT_FALSE(level->leftOverOpenAtLoad);
    EXPECT_TRUE(level->loadingOpenAtLoad);
    EXPECT_TRUE(GameHelper::IsLoadingShown());
    // 0.1 s after the report the window starts hiding; a second of real time later it is gone.
    const int hiding = StepUntil([] { return !GameHelper::IsLoadingShown(); }, 30);
    EXPECT_GE(hiding, 5);
    EXPECT_LE(hiding, 8);
    EXPECT_TRUE(LoadingWnd::Exist());
    // A warm window at 0.2 s on screen: 1 s, 1 s more, the provider is up: hidden 2 s later.
    EXPECT_EQ(StepUntil([] { return !LoadingWnd::Instance().Visible(); }, 300), 120);
}

TEST_F(SceneBaseTest, TheHomeControllerShowsTheLoadingWindowExceptOnAColdStart) {
    for (const bool cold : {true, false}) {
        engine::GameObject* startUp = nullptr;
        // A start-up window that stands for the cold start only: disabled, it loads no home scene.
        if (cold) startUp = engine::GameObject::Create("startup"), startUp->AddComponent<StartUpWndMono>()->SetEnabled(false);
        GameHelper::ShowLoading(false);
        Controller(std::string(core::str::kHomeSceneName));
        world.Step(30);
        ASSERT_TRUE(MainScript::Instance()->Ready());
        EXPECT_EQ(GameHelper::IsLoadingShown(), !cold) << cold;
        EXPECT_EQ(LoadingWnd::Exist(), !cold) << cold;
        if (startUp != nullptr) engine::DestroyImmediate(startUp);
    }
}

TEST_F(SceneBaseTest, TheEntryControllerMovesOnToHomeAndNeverReports) {
    world.WriteResource("Scenes/Home.json", R"({"objects": [{"name": "home"}]})");
    GameHelper::ShowLoading(false);
    engine::GameObject::Create("entry")->AddComponent<EntryScene>();
    ASSERT_GT(StepUntil([] { return engine::SceneManager::IsLoaded(std::string(core::str::kHomeSceneName)); }), 0);
    world.Step(30);
    EXPECT_FALSE(LoadingWnd::Exist());
    EXPECT_FALSE(GameHelper::IsLoadingShown());
}

}  // namespace
}  // namespace app
