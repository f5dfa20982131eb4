// Every shipped template of the window framework loads and instantiates under the interface root
// without an error line; the root finds its camera and touch effect, the dim takes the theme's
// colours, and every sprite the code names is shipped.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/core/Log.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/Scene3D.h"
#include "src/app/FacadeStrings.h"
#include "src/app/GameHelper.h"
#include "src/core/GameShaders.h"
#include "src/core/Strings.h"
#include "src/data/ThemeManager.h"
#include "src/ui/BackgroundExtWnd.h"
#include "src/ui/UIGradient.h"
#include "src/ui/UiStrings.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/store/Paths.h"
#include "src/ui/UIRoot.h"
#include "tests/src/core/TestWorld.h"

namespace ui {
namespace {

// Puts the real files of the source tree's resource folder through the loader and checks what
// comes out. The tests that need a scene first set the resource path, install the scene system and
// register the shaders, then instantiate the start-up template, which brings the interface root
// they reach through UIRoot::Existing(). From there they build further templates under a layer,
// follow the root's references, or read the colours written into the dim's material. The sprite
// check needs no world and only looks for files.
TEST(ShippedTemplatesTest, LoadWithoutAnErrorLine) {
    core::testing::TestWorld world;
    engine::Paths::SetResourcesPath(std::filesystem::path(GAME_SOURCE_DIR) / "resources");
    engine::Scene3D::Install(world.Engine());
    engine::ui::FontLibrary::RegisterResourceLoader();  // the texts name their fonts, as at start-up
    core::GameShaders::Register();
    // Created before the first load, so error lines from the start-up template fail the test as
    // well as those from the list below.
    engine::LogCapture log;
    auto root = engine::Resources::Load<engine::Template>("Prefabs/App/StartUpObject");
    ASSERT_NE(root, nullptr);
    root->Instantiate(nullptr, false);
    ASSERT_NE(UIRoot::Existing(), nullptr);
    engine::Transform* parent = UIRoot::Existing()->SafeLayer(CanvasLayer::Popup);
    for (const char* path :
         {"Prefabs/UI/Common/BackgroundExtWnd", "Prefabs/UI/Common/BackgroundBlurWnd", "Prefabs/UI/Common/UIQvm",
          "Prefabs/UI/Common/UILanguageItem", "Prefabs/UI/Common/ButtonItem", "Prefabs/UI/LanguageSelectWnd",
          "Prefabs/UI/TipWindow", "Prefabs/UI/ChestRewardWnd", "Prefabs/UI/ClosePopWnd",
          "Prefabs/UI/SingleItemPopWnd", "Prefabs/UI/Common/LikeStateItem", "Prefabs/UI/Common/SongPlayStateItem",
          "Prefabs/UI/Common/StarItem", "Prefabs/UI/Common/MusicWaverSongItem2"}) {
        auto prefab = engine::Resources::Load<engine::Template>(path);
        // Stops at the first template that doesn't load, because the next line dereferences it. A
        // failed instantiation is only recorded, and the loop goes on.
        ASSERT_NE(prefab, nullptr) << path;
        EXPECT_NE(prefab->Instantiate(parent, false), nullptr) << path;
    }
    auto material = engine::Resources::Load<engine::Material>("Materials/UI/TipLoading");
    EXPECT_NE(material, nullptr);
    // One frame runs with all the instances alive, so an error logged after instantiation is also
    // among the lines read below.
    world.Step();
    for (const auto& line : log.Lines()) EXPECT_NE(line.channel, engine::LogChannel::Error) << line.text;
}

// Builds the start-up object afresh for each test. ASSERT macros can't be used in a constructor,
// so a failed load leaves `root` null and each test asserts it first.
class ShippedRootTest : public ::testing::Test {
protected:
    ShippedRootTest() {
        engine::Paths::SetResourcesPath(std::filesystem::path(GAME_SOURCE_DIR) / "resources");
        engine::Scene3D::Install(world.Engine());
        core::GameShaders::Register();
        auto prefab = engine::Resources::Load<engine::Template>("Prefabs/App/StartUpObject");
        if (prefab) prefab->Instantiate(nullptr, false);
        root = UIRoot::Existing();
    }
    core::testing::TestWorld world;
    UIRoot* root = nullptr;
};

TEST_F(ShippedRootTest, TheRootFindsItsCameraAndATouchEffectOnTheGuideLayer) {
    ASSERT_NE(root, nullptr);
    EXPECT_NE(root->MainUICamera(), nullptr);
    ASSERT_TRUE(root->mClickEffect);
    ASSERT_TRUE(root->mClickEffectRts);
    // The two fields must lead to one object: the first refers to a component on it, the second to
    // the object itself.
    EXPECT_EQ(&root->mClickEffect->GetGameObject(), root->mClickEffectRts.Get());
    engine::Transform* parent = root->mClickEffectRts->GetTransform().Parent();
    ASSERT_NE(parent, nullptr);
    EXPECT_EQ(&parent->GetGameObject(), root->mGuideRts.Get()) << "positions are converted into the guide layer";
}

TEST_F(ShippedRootTest, TheDimTakesTheThemeColoursOnlyOnceItExists) {
    ASSERT_NE(root, nullptr);
    data::ThemeManager* themes = data::ThemeManager::Instance();
    ASSERT_NE(themes, nullptr);
    auto* theme = const_cast<data::ThemeData*>(themes->GetBackTheme(app::GameHelper::CurrentTheme()));
    ASSERT_NE(theme, nullptr);
    // A copy to put back at the end, because the keys are changed in the very record that
    // GetBackTheme points to.
    const engine::Gradient shipped = theme->gradient;
    // A background theme of three colours: top, middle, bottom.
    theme->gradient.SetColorKeys({{engine::Color(1, 0, 0, 1), 0.0f}, {engine::Color(0, 1, 0, 1), 0.5f},
                                  {engine::Color(0, 0, 1, 1), 1.0f}});
    // Both calls come before the first ExtBackground(), which is what creates the dim. Without a
    // dim they must do nothing, not make one.
    BackgroundExtWnd::FadeVisiable(0.2f, 0.0f);
    BackgroundExtWnd::SetInitBackGroud(nullptr);
    EXPECT_EQ(engine::GameObject::Find("BackgroundExtWnd"), nullptr) << "neither makes the dim";

    engine::GameObject* dim = BackgroundExtWnd::ExtBackground();
    ASSERT_NE(dim, nullptr);
    auto* picture = dim->GetComponent<engine::ui::RawImage>();
    ASSERT_NE(picture, nullptr);
    std::shared_ptr<engine::Material> material = picture->GetMaterial();
    ASSERT_NE(material, nullptr);
    // Compares pointers, not colours. If the dim held the loaded material itself, colouring it
    // would change that material for its other users too.
    EXPECT_NE(material, engine::Resources::Load<engine::Material>(std::string(str::kBackgroundExtMaterial)))
        << "the dim colours its own copy";
    // Equal to none of the three theme colours, so the checks below pass only if the call really
    // wrote the material.
    const engine::Color sentinel(0.5f, 0.25f, 0.125f, 1.0f);
    // The unary plus turns each lambda into a plain function pointer. Without it the two would
    // have different types and couldn't share one braced list.
    for (const auto& apply : {+[] { BackgroundExtWnd::FadeVisiable(0.2f, 0.1f); },
                              +[] { BackgroundExtWnd::SetInitBackGroud(nullptr); }}) {
        material->SetColor(UIGradient2::kTopColor, sentinel);
        material->SetColor(UIGradient2::kBottomColor, sentinel);
        apply();
        EXPECT_EQ(material->GetColor(UIGradient2::kTopColor), theme->gradient.ColorKeys()[0].color);
        // Key 2 is the last of the three: blue at the bottom, as key 0 is red at the top.
        EXPECT_EQ(material->GetColor(UIGradient2::kBottomColor), theme->gradient.ColorKeys()[2].color);
    }
    theme->gradient = shipped;
}

TEST(ShippedSpritesTest, EverySpriteTheCodeNamesIsShipped) {
    std::vector<std::string_view> names{str::kSpriteDiamond, str::kSpriteReviveCoin};
    for (std::string_view n : app::str::kDiamondIcons) names.push_back(n);
    for (std::string_view n : app::str::kReviveIcons) names.push_back(n);
    const std::filesystem::path folder =
        std::filesystem::path(GAME_SOURCE_DIR) / "resources" / std::string(core::str::kImagePrefix);
    for (std::string_view name : names) {
        // Looks only for the sprite's .json file and doesn't load it. EXPECT lets one run report
        // every missing name.
        EXPECT_TRUE(std::filesystem::exists(folder / (std::string(name) + ".json"))) << name;
    }
}

}  // namespace
}  // namespace ui
