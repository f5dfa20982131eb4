#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <string_view>

#include "engine/content/SceneManager.h"
#include "engine/core/Scene.h"
#include "src/app/GameHelper.h"
#include "src/app/LoadingWnd.h"
#include "src/app/StartUpWndMono.h"
#include "src/core/MessageDispatcher.h"
#include "src/core/Strings.h"
#include "tests/src/core/TestWorld.h"

namespace app {
namespace {

class GameHelperTest : public ::testing::Test {
protected:
    core::testing::TestWorld world;
};

TEST_F(GameHelperTest, OpenWndOpensThenCallsBack) {
    world.WriteResource("Prefabs/UI/LoadingWnd.json", R"({"name": "Loading"})");
    bool openWhenCalled = false;
    GameHelper::OpenWnd<LoadingWnd>([&] { openWhenCalled = LoadingWnd::Exist(); });
    EXPECT_TRUE(openWhenCalled);
    EXPECT_TRUE(LoadingWnd::Instance().Visible());
}

TEST_F(GameHelperTest, ResourceBarRefreshCarriesTheKind) {
    std::any data;
    core::MessageDispatcher::AddListener(core::str::kMsgUpdateResourceBar, [&](core::Message& m) { data = m.Data; }, true);
    GameHelper::UpdateResourceBar(14);
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(std::any_cast<int>(data), 14);
}

TEST_F(GameHelperTest, CountryCodes) {
    auto device = std::make_unique<engine::DesktopDeviceInfo>();
    engine::DesktopDeviceInfo& values = *device;
    engine::Platform::SetDevice(std::move(device));
    values.Values().countryCode = "BR";
    values.Values().simCountryCode = "PT";
    EXPECT_EQ(GameHelper::GetCountryCode(), "BR");
    EXPECT_EQ(GameHelper::GetSimCountryCode(), "PT");
    // The phone code is kept for the run; the SIM code is asked for each time.
    values.Values().countryCode = "AR";
    values.Values().simCountryCode = "";
    EXPECT_EQ(GameHelper::GetCountryCode(), "BR");
    EXPECT_EQ(GameHelper::GetSimCountryCode(), "");
}

TEST_F(GameHelperTest, ScenesLoadAddedWhileStartingUp) {
    world.WriteResource("Scenes/Home.json", R"({"objects": [{"name": "home"}]})");
    world.WriteResource("Scenes/StartUp.json", R"({"objects": [{"name": "startup", "components": [{"type": "StartUpWndMono"}]}]})");
    // Scene files make components by type name: the type must be registered first.
    StartUpWndMono::StaticType();
    engine::SceneManager::LoadScene("StartUp");
    ASSERT_NE(StartUpWndMono::Instance(), nullptr);
    GameHelper::LoadScene("Home");
    EXPECT_TRUE(engine::SceneManager::IsLoaded("Home"));
    EXPECT_TRUE(engine::SceneManager::IsLoaded("StartUp"));  // unloads in the background
    world.Step(3);
    EXPECT_FALSE(engine::SceneManager::IsLoaded("StartUp"));
    EXPECT_EQ(StartUpWndMono::Instance(), nullptr);

    world.WriteResource("Scenes/Game.json", R"({"objects": [{"name": "level"}]})");
    GameHelper::LoadScene("Game");
    EXPECT_TRUE(engine::SceneManager::IsLoaded("Game"));
    EXPECT_FALSE(engine::SceneManager::IsLoaded("Home"));  // replaced
}

}  // namespace
}  // namespace app
