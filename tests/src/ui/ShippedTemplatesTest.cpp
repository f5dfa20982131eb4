// Every shipped template of the window framework loads and instantiates under the interface root
// without an error line.

#include <gtest/gtest.h>

#include <string>

#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/core/Log.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/Scene3D.h"
#include "src/core/GameShaders.h"
#include "engine/store/Paths.h"
#include "src/ui/UIRoot.h"
#include "tests/src/core/TestWorld.h"

namespace ui {
namespace {

TEST(ShippedTemplatesTest, LoadWithoutAnErrorLine) {
    core::testing::TestWorld world;
    engine::Paths::SetResourcesPath(std::filesystem::path(GAME_SOURCE_DIR) / "resources");
    engine::Scene3D::Install(world.Engine());
    core::GameShaders::Register();
    engine::LogCapture log;
    auto root = engine::Resources::Load<engine::Template>("Prefabs/App/StartUpObject");
    ASSERT_NE(root, nullptr);
    root->Instantiate(nullptr, false);
    ASSERT_NE(UIRoot::Existing(), nullptr);
    engine::Transform* parent = UIRoot::Existing()->SafeLayer(CanvasLayer::Popup);
    for (const char* path :
         {"Prefabs/UI/Common/BackgroundExtWnd", "Prefabs/UI/Common/BackgroundBlurWnd", "Prefabs/UI/Common/UIQvm",
          "Prefabs/UI/Common/UILanguageItem", "Prefabs/UI/Common/ButtonItem", "Prefabs/UI/LanguageSelectWnd",
          "Prefabs/UI/TipWindow", "Prefabs/UI/ChestRewardWnd"}) {
        auto prefab = engine::Resources::Load<engine::Template>(path);
        ASSERT_NE(prefab, nullptr) << path;
        EXPECT_NE(prefab->Instantiate(parent, false), nullptr) << path;
    }
    auto material = engine::Resources::Load<engine::Material>("Materials/UI/TipLoading");
    EXPECT_NE(material, nullptr);
    world.Step();
    for (const auto& line : log.Lines()) EXPECT_NE(line.channel, engine::LogChannel::Error) << line.text;
}

}  // namespace
}  // namespace ui
