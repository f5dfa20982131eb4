// The interface's materials on their shaders, and the window-to-module map naming templates and
// sprite atlases that exist.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Text.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene3d/LineRenderer.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/ParticleSystem.h"
#include "engine/scene3d/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/assets/AssetDependencyMap.h"
#include "src/assets/AssetStrings.h"
#include "src/core/GameConst.h"
#include "src/core/GameShaders.h"
#include "src/core/Strings.h"
#include "src/ui/StaticBluredScreen.h"
#include "src/ui/WidgetHelpers.h"
#include "src/ui/UiStrings.h"
#include "src/ui/WidgetStrings.h"
#include "tests/src/data/DataTestSupport.h"
#include "tests/tools/sprites/LookFixture.h"
#include "tests/support/ExpectedErrors.h"

namespace fs = std::filesystem;

namespace {

// Checks the shipped interface data against the constants and components that use it: materials,
// window and reward templates, the module map and the scene files. The fixture tests run on a
// fresh Engine with the game's shaders registered, load assets through engine::Resources and
// inspect the live objects. The module map is compared with file names on disk, and the canvas
// check reads the scene JSON directly, without an engine. Tests that open an ExpectedErrors log do
// so before their first load, so that messages from loading count towards the final check too.
const fs::path kResources = fs::path(GAME_SOURCE_DIR) / "resources";

class InterfaceAssets : public look::test::EngineTest {
protected:
    // The base set-up comes first because it creates the Engine and installs the runtime. Shaders
    // are registered here, ahead of each test body, so they are known by the time a test loads its
    // first material.
    void SetUp() override {
        EngineTest::SetUp();
        core::GameShaders::Register();
    }
};

TEST_F(InterfaceAssets, MaterialsSitOnTheirShaders) {
    test_support::ExpectedErrors log;
    // Pairs a material's resource path with the shader constant the game code uses. A renamed
    // shader has to change in the material file and in the constant together, or the name
    // comparison below fails.
    const std::pair<const char*, std::string_view> cases[] = {
        {"Materials/UI/UIGray", core::str::kShaderUiGrey},
        {"Materials/UI/UIGradient2", core::str::kShaderUiGradient},
        {"Materials/UI/LoadingTexture", core::str::kShaderLoadingBlend},
        {"Materials/UI/StaticBlur", ui::str::kBlurShaderName},
        {"Materials/UI/CameraOffset", core::str::kShaderUiCameraOffset},
    };
    for (const auto& [path, shader] : cases) {
        const auto material = engine::Resources::Load<engine::Material>(path);
        ASSERT_NE(material, nullptr) << path;
        ASSERT_NE(material->GetShader(), nullptr) << path;
        EXPECT_EQ(material->GetShader()->Name(), shader) << path;
    }
    const auto gradient = engine::Resources::Load<engine::Material>("Materials/UI/UIGradient2");
    // Just the blue channel is compared, with 0.1 as the floor. A gradient recoloured to something
    // like (1, 1, 0) would fail here although it is set, so such a change needs this bound
    // revisited.
    for (auto property : {core::str::kPropColorTop, core::str::kPropColorMiddle, core::str::kPropColorBottom}) {
        EXPECT_GT(gradient->GetColor(std::string(property)).b, 0.1f) << property << " is set";
    }
    const auto loading = engine::Resources::Load<engine::Material>("Materials/UI/LoadingTexture");
    // The comparison is exact, without a tolerance: the material's value has to read back as the
    // very float that the literal -0.3f gives.
    EXPECT_EQ(loading->GetFloat(std::string(core::str::kLoadingOffsetProperty)), -0.3f);
    // The flip is an int on the shader (a float would read 0.5 as a flip), and the bar starts unflipped.
    const auto* flip = loading->GetShader()->FindProperty(engine::Shader::PropertyToID(std::string(core::str::kLoadingFlipProperty)));
    ASSERT_NE(flip, nullptr);
    EXPECT_EQ(flip->type, engine::ShaderPropertyType::Int);
    EXPECT_TRUE(loading->HasProperty(std::string(core::str::kLoadingFlipProperty)));
    EXPECT_EQ(loading->GetInt(std::string(core::str::kLoadingFlipProperty)), 0);
    EXPECT_EQ(log.Errors() + log.Count(engine::LogChannel::Warning), 0) << log.All();
}

// The camera-offset image: its material's shader declares the vector the component writes, so
// the write reaches the shader (an undeclared name would be kept on the material and never drawn).
TEST_F(InterfaceAssets, CameraOffsetReachesItsImagesShader) {
    test_support::ExpectedErrors log;
    const auto shared = engine::Resources::Load<engine::Material>("Materials/UI/CameraOffset");
    ASSERT_NE(shared, nullptr);
    // The component writes through one constant and the shader check uses the other. Both must
    // spell the same property, otherwise the declaration found below would say nothing about the
    // component's write.
    ASSERT_EQ(ui::str::kMaterialCameraOffsetProperty, core::str::kPropCameraOffset);
    const int id = engine::Shader::PropertyToID(std::string(core::str::kPropCameraOffset));
    const auto* declared = shared->GetShader()->FindProperty(id);
    ASSERT_NE(declared, nullptr);
    EXPECT_EQ(declared->type, engine::ShaderPropertyType::Vector);

    engine::GameObject* go = engine::GameObject::Create("Pattern", nullptr, engine::ui::RectTransform::StaticType());
    // The two coordinates differ in size and in sign, so swapped axes or a lost minus sign would
    // show in the vector read back.
    go->GetTransform().SetPosition(engine::Vector3(120.0f, -48.0f, 0.0f));
    auto* image = go->AddComponent<engine::ui::Image>();
    // The image gets its own copy, which keeps the component's write off the material that the
    // resource path handed out.
    image->SetMaterial(shared->Clone());
    auto* offset = go->AddComponent<ui::MaterialCameraOffset>();
    // Start is called by hand, since this test never steps the engine. The vector is expected to
    // be written by the time the call returns.
    offset->Start();
    const engine::Vector4 written = image->GetMaterial()->GetVector(id);
    EXPECT_EQ(written.x, 120.0f);
    EXPECT_EQ(written.y, -48.0f);
    EXPECT_EQ(written.w, 1.0f);
    // Start is expected to log this error in the test's set-up, which is why the final check
    // counts warnings alone instead of errors and warnings together as the other tests do.
    EXPECT_TRUE(log.Contains(engine::LogChannel::Error, ui::str::kLogMaterialCameraOffset));
    EXPECT_EQ(log.Count(engine::LogChannel::Warning), 0) << log.All();
    engine::DestroyImmediate(go);
}

// The capture sets the blur strength as a global vector each pass: the blur material's shader
// declares it, and the material keeps no value of its own that would hide the global one.
TEST_F(InterfaceAssets, BlurredBackgroundBlursThroughTheCapturesVector) {
    test_support::ExpectedErrors log;
    const auto wnd = engine::Resources::Load<engine::Template>(std::string(ui::str::kPrefabBackgroundBlur));
    ASSERT_NE(wnd, nullptr);
    engine::GameObject* root = wnd->Instantiate();
    ASSERT_NE(root, nullptr);
    const auto* picture = root->GetComponent<ui::StaticBluredScreen>();
    ASSERT_NE(picture, nullptr);
    const auto& material = picture->effectMaterial();
    ASSERT_NE(material, nullptr) << "without a material the capture is an unblurred copy";
    ASSERT_NE(material->GetShader(), nullptr);
    EXPECT_EQ(material->GetShader()->Name(), ui::str::kBlurShaderName);
    const int vector = engine::Shader::PropertyToID(std::string(ui::str::kBlurVector));
    EXPECT_NE(material->GetShader()->FindProperty(vector), nullptr);
    // Two strengths are needed to show that the global value comes through. A material holding its
    // own 0.5 would pass the first round by chance, but would still answer 0.5 when the global is
    // 3 and fail the second. The strength travels in z.
    for (const float strength : {0.5f, 3.0f}) {
        engine::Shader::SetGlobalVector(vector, engine::Vector4(0.0f, 0.0f, strength, 1.0f));
        EXPECT_EQ(material->GetVector(vector).z, strength);
    }
    // The vector was set through a static call and belongs to no object of this test, so it is
    // cleared here rather than left for whatever runs next.
    engine::Shader::ClearGlobals();
    engine::DestroyImmediate(root);
    EXPECT_EQ(log.Errors() + log.Count(engine::LogChannel::Warning), 0) << log.All();
}

TEST_F(InterfaceAssets, ModulesNameWindowsAndAtlasesThatExist) {
    assets::AssetDependencyMap::Init();
    // Both collections must be filled before the loops below mean anything: with an empty map or
    // list they would run zero times and pass.
    ASSERT_FALSE(assets::AssetDependencyMap::guiModuleMap.empty());
    ASSERT_FALSE(assets::AssetDependencyMap::commonGUIs.empty());
    // Scans the folder instead of asking for one path because module and file names may differ in
    // case, and both sides are lowered before comparing. The 11 is the length of ".atlas.json":
    // "Common.atlas.json" has 17 characters, so the first 6, "Common", are compared.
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
        // The modules are taken from GetRelativeModules rather than from the map entry, so the
        // check covers the names that call hands out for the window.
        for (const std::string& module : assets::AssetDependencyMap::GetRelativeModules(window)) {
            // This has to stop the test rather than just note a failure: the next line cuts the
            // prefix off by length, and substr throws when the string is shorter than that.
            ASSERT_TRUE(module.starts_with(assets::str::kModulePrefix)) << module;
            EXPECT_TRUE(atlasExists(module.substr(assets::str::kModulePrefix.size()))) << window << " " << module;
        }
    }
    // Names in the common list are looked up as they stand, without a prefix to cut, unlike the
    // modules of a window.
    for (const std::string& module : assets::AssetDependencyMap::commonGUIs) EXPECT_TRUE(atlasExists(module)) << module;
}

// The flying rewards: every icon and burst picture shows a sprite of the interface set, the trails
// and the landing effect draw with a particle material, the pop texts write in our font.
TEST_F(InterfaceAssets, FlyingRewardsCarryTheirSprites) {
    test_support::ExpectedErrors log;
    const std::pair<std::string_view, int> templates[] = {  // template, pictures in it
        {ui::str::kFlyDiamondIcon, 1}, {ui::str::kFlyFlashIcon, 1},  {ui::str::kFlyAdTicketIcon, 1},
        {ui::str::kFlyKeyIcon, 1},     {ui::str::kFlyCardIcon, 1},   {ui::str::kFlyGemBurst, 6},
        {ui::str::kFlyFlashBurst, 6},  {ui::str::kFlyAdTicketBurst, 6}, {ui::str::kFlyArriveEffect, 0},
        {ui::str::kFlyPopText, 0},
    };
    for (const auto& [path, pictures] : templates) {
        SCOPED_TRACE(std::string(path));
        const auto asset = engine::Resources::Load<engine::Template>(std::string(path));
        ASSERT_NE(asset, nullptr);
        engine::GameObject* root = asset->Instantiate();
        ASSERT_NE(root, nullptr);
        const auto renderers = root->GetComponentsInChildren<engine::SpriteRenderer>(true);
        // The count is exact, so adding or removing a picture in a template means changing the
        // table above. For the templates listed with 0 it also proves that the sprite loop below
        // has nothing to visit.
        EXPECT_EQ(static_cast<int>(renderers.size()), pictures);
        for (const auto* r : renderers) {
            ASSERT_NE(r->GetSprite(), nullptr) << r->GetGameObject().Name();
            EXPECT_NE(r->GetSprite()->Name(), core::str::kImageFallbackName);
        }
        for (const auto* trail : root->GetComponentsInChildren<engine::TrailRenderer>(true)) {
            EXPECT_NE(trail->GetSharedMaterial(), nullptr) << "trail";
        }
        for (const auto* p : root->GetComponentsInChildren<engine::ParticleSystemRenderer>(true)) {
            ASSERT_NE(p->GetSharedMaterial(), nullptr) << "particles";
            EXPECT_NE(p->GetSharedMaterial()->MainTexture(), nullptr);
        }
        // The particle loop above passes when a template has no particle renderer at all. The
        // landing effect must have exactly one, so its count is checked separately.
        if (path == ui::str::kFlyArriveEffect) {
            EXPECT_EQ(root->GetComponentsInChildren<engine::ParticleSystemRenderer>(true).size(), 1u);
        }
        for (const auto* text : root->GetComponentsInChildren<engine::ui::WorldText>(true)) {
            EXPECT_NE(text->GetFont(), nullptr) << "pop text";
        }
        // Each instance is removed before the next template is built. A failed ASSERT leaves the
        // test earlier and skips this.
        engine::DestroyImmediate(root);
    }
    EXPECT_EQ(log.Errors() + log.Count(engine::LogChannel::Warning), 0) << log.All();
}

// Every scene's canvas scales from the reference resolution the sprites are drawn for.
TEST(SceneCanvases, ScaleFromTheReferenceResolution) {
    using Json = nlohmann::json;
    // Counts the scalers met during the walk, so that the test cannot pass by finding none.
    int canvases = 0;
    // Visits an object, then its children, depth first. It is a std::function and not an auto
    // lambda because the body calls itself by name. Objects without "components" or "children"
    // fall back to an empty array and end the recursion.
    std::function<void(const Json&, const std::string&)> walk = [&](const Json& object, const std::string& file) {
        for (const Json& c : object.value("components", Json::array())) {
            if (c.value("type", "") != "CanvasScaler") continue;
            ++canvases;
            // The order is width, then height. The JSON library compares numbers by value, so a
            // size written as a whole number or with a decimal point matches equally.
            EXPECT_EQ(c["fields"]["referenceResolution"], Json::array({core::GameConst::Width, core::GameConst::Height}))
                << file << " " << object.value("name", "");
        }
        for (const Json& child : object.value("children", Json::array())) walk(child, file);
    };
    for (const auto& e : fs::directory_iterator(kResources / "Scenes")) {
        if (e.path().extension() != ".json") continue;
        std::ifstream in(e.path());
        std::stringstream ss;
        ss << in.rdbuf();
        // A scene that is not valid JSON makes parse throw, which fails the test instead of
        // skipping the file.
        const Json doc = Json::parse(ss.str());
        for (const Json& object : doc.value("objects", Json::array())) walk(object, e.path().filename().string());
    }
    EXPECT_GE(canvases, 4) << "Start, StartUp and the two list demos";
}

}  // namespace
