// The interface's materials on their shaders, and the window-to-module map naming templates and
// sprite atlases that exist.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/content/Resources.h"
#include "engine/core/Text.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene3d/Material.h"
#include "src/assets/AssetDependencyMap.h"
#include "src/assets/AssetStrings.h"
#include "src/core/GameShaders.h"
#include "src/core/Strings.h"
#include "tests/src/data/DataTestSupport.h"
#include "tests/tools/sprites/LookFixture.h"
#include "tests/support/ExpectedErrors.h"

namespace fs = std::filesystem;

namespace {

const fs::path kResources = fs::path(GAME_SOURCE_DIR) / "resources";

class InterfaceAssets : public look::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        core::GameShaders::Register();
    }
};

TEST_F(InterfaceAssets, MaterialsSitOnTheirShaders) {
    test_support::ExpectedErrors log;
    const std::pair<const char*, std::string_view> cases[] = {
        {"Materials/UI/UIGray", core::str::kShaderUiGrey},
        {"Materials/UI/UIGradient2", core::str::kShaderUiGradient},
        {"Materials/UI/LoadingTexture", core::str::kShaderLoadingBlend},
    };
    for (const auto& [path, shader] : cases) {
        const auto material = engine::Resources::Load<engine::Material>(path);
        ASSERT_NE(material, nullptr) << path;
        ASSERT_NE(material->GetShader(), nullptr) << path;
        EXPECT_EQ(material->GetShader()->Name(), shader) << path;
    }
    const auto gradient = engine::Resources::Load<engine::Material>("Materials/UI/UIGradient2");
    for (auto property : {core::str::kPropColorTop, core::str::kPropColorMiddle, core::str::kPropColorBottom}) {
        EXPECT_GT(gradient->GetColor(std::string(property)).b, 0.1f) << property << " is set";
    }
    const auto loading = engine::Resources::Load<engine::Material>("Materials/UI/LoadingTexture");
    EXPECT_EQ(loading->GetFloat(std::string(core::str::kLoadingOffsetProperty)), -0.3f);
    EXPECT_EQ(log.Errors() + log.Count(engine::LogChannel::Warning), 0) << log.All();
}

TEST_F(InterfaceAssets, ModulesNameWindowsAndAtlasesThatExist) {
    assets::AssetDependencyMap::Init();
    ASSERT_FALSE(assets::AssetDependencyMap::guiModuleMap.empty());
    ASSERT_FALSE(assets::AssetDependencyMap::commonGUIs.empty());
    auto atlasExists = [](const std::string& module) {
        for (const auto& e : fs::directory_iterator(kResources / "Sprites" / "UI")) {
            const std::string name = e.path().filename().string();
            if (name.ends_with(".atlas.json") &&
                engine::ToLowerAscii(name.substr(0, name.size() - 11)) == engine::ToLowerAscii(module)) {
                return true;
            }
        }
        return false;
    };
    for (const auto& [window, modules] : assets::AssetDependencyMap::guiModuleMap) {
        EXPECT_TRUE(fs::exists(kResources / "Prefabs" / "UI" / (window + ".json"))) << window;
        for (const std::string& module : assets::AssetDependencyMap::GetRelativeModules(window)) {
            ASSERT_TRUE(module.starts_with(assets::str::kModulePrefix)) << module;
            EXPECT_TRUE(atlasExists(module.substr(assets::str::kModulePrefix.size()))) << window << " " << module;
        }
    }
    for (const std::string& module : assets::AssetDependencyMap::commonGUIs) EXPECT_TRUE(atlasExists(module)) << module;
}

}  // namespace
