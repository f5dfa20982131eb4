// A dressed window on a real GL context at the 1080 x 1920 reference, once with the 1x sprites
// and once with the 0.5x set a weak device loads. Both pictures are kept in the build folder
// (look/) for people to look at; the test checks they show the same layout in the style's colours.
#include <gtest/gtest.h>

#include <epoxy/gl.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/backend/Screenshot.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene3d/Scene3D.h"
#include "engine/scene3d/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "src/core/GameShaders.h"
#include "src/core/SpriteScale.h"
#include "src/core/Strings.h"
#include "src/data/GameState.h"
#include "src/data/LanguageManager.h"
#include "tests/engine/backend/DisplayFixture.h"
#include "tests/engine/backend/HiddenScreen.h"
#include "tests/src/data/DataTestSupport.h"

namespace fs = std::filesystem;

namespace {

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;

class DressedWindow : public data::test::DataTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        if (!engine::backend::testing::HaveDisplay()) GTEST_SKIP() << "DISPLAY is not set: this test draws";
        DataTest::SetUp();
        engine::Prefs::SetInt(core::str::kKeyDeviceLevel, GetParam() ? 1 : 5);
        // The templates' fixed labels show their texts from the shipped language table.
        data::GameState::SetLanguage("English");
        data::LanguageManager::Instance().InitLanguage();
        engine_ = std::make_unique<engine::Engine>();
        engine::Scene3D::Install(*engine_);
        engine::ui::UI::Install(*engine_);
        // Materials of the templates name the game's programs.
        core::GameShaders::Register();
        ASSERT_TRUE(screen_.Open(kWidth, kHeight));
        engine::ui::UI::SetScreenSize(engine::Vector2(kWidth, kHeight));
        engine_->AddSystem(engine::FrameSlot::Render, "test renderer", [this] { screen_.Draw().RenderFrame(); });
    }
    void TearDown() override {
        screen_.Close();
        engine_.reset();
        engine::Screen::Reset();
        DataTest::TearDown();
    }

    std::unique_ptr<engine::Engine> engine_;
    engine::backend::testing::HiddenScreen screen_;
};

TEST_P(DressedWindow, SettingsWindowAtTheReferenceSize) {
    engine::LogCapture log;
    engine::GameObject* canvas =
        engine::GameObject::Create("Canvas", nullptr, engine::ui::RectTransform::StaticType());
    canvas->AddComponent<engine::ui::Canvas>();
    auto backdrop = engine::GameObject::Create("Backdrop", &canvas->GetTransform(), engine::ui::RectTransform::StaticType());
    auto* rect = dynamic_cast<engine::ui::RectTransform*>(&backdrop->GetTransform());
    rect->SetAnchors(engine::Vector2(0.0f), engine::Vector2(1.0f));
    rect->SetSizeDelta(engine::Vector2(0.0f));
    backdrop->AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.07f, 0.03f, 0.16f, 1.0f));

    const auto wnd = engine::Resources::Load<engine::Template>("Prefabs/UI/SettingWnd");
    ASSERT_NE(wnd, nullptr);
    engine::GameObject* root = wnd->Instantiate(&canvas->GetTransform());
    ASSERT_NE(root, nullptr);
    core::SpriteScale::ApplyTo(*root);
    const auto* panel = root->GetTransform().Find("Panel")->GetGameObject().GetComponent<engine::ui::Image>();
    ASSERT_NE(panel->GetSprite(), nullptr);
    EXPECT_EQ(panel->GetSprite()->PixelsPerUnit(), GetParam() ? 50.0f : 100.0f);

    screen_.Bind();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    engine_->Step(1.0f / 60.0f);
    for (const auto& line : log.Lines()) {
        // The window's banner rules start the desktop advert service, whose set-up lines are its own.
        if (line.text.starts_with("[platform] advert")) continue;
        EXPECT_TRUE(line.channel != engine::LogChannel::Error && line.channel != engine::LogChannel::Warning) << line.text;
    }

    const fs::path folder = fs::path(GAME_BINARY_DIR) / "look";
    fs::create_directories(folder);
    const std::string path = (folder / (GetParam() ? "SettingWnd-0.5x.png" : "SettingWnd-1x.png")).string();
    engine::backend::RgbImage image;
    ASSERT_TRUE(engine::backend::Screenshot::Read(screen_.Framebuffer(), kWidth, kHeight, image));
    ASSERT_TRUE(engine::backend::Screenshot::WritePng(path, image));
    auto pixel = [&](int x, int yFromTop) {
        const std::uint8_t* p = image.pixels.data() + (static_cast<std::size_t>(yFromTop) * kWidth + x) * 3;
        return engine::Color32{p[0], p[1], p[2], 255};
    };
    // Beside the labels of three buttons (layout units of the template, y down from the top).
    const engine::Color32 yellow = pixel(590, 1282);  // rate us
    EXPECT_GT(yellow.r, 200);
    EXPECT_GT(yellow.g, 150);
    EXPECT_LT(yellow.b, 90);
    const engine::Color32 blue = pixel(160, 1282);  // language
    EXPECT_GT(blue.b, 200);
    EXPECT_LT(blue.r, 120);
    const engine::Color32 purple = pixel(160, 1130);  // audio delay
    EXPECT_GT(purple.r, 200);
    EXPECT_LT(purple.g, 140);
    // Inside the deep violet panel, away from every control; outside it the backdrop.
    const engine::Color32 inside = pixel(kWidth / 2 - 440, kHeight / 2);
    EXPECT_GT(inside.b, inside.g);
    EXPECT_GT(inside.r, 20);
    const engine::Color32 outside = pixel(20, 20);
    EXPECT_LT(outside.r + outside.g + outside.b, 100);
}

// Every window template drawn alone, saved as look/windows/<window>-1x.png and -0.5x.png for people to
// compare; none logs an error while it loads and draws.
TEST_P(DressedWindow, EveryWindowDrawsAtTheReferenceSize) {
    const fs::path folder = fs::path(GAME_BINARY_DIR) / "look" / "windows";
    fs::create_directories(folder);
    std::vector<std::string> windows;
    for (const auto& e : fs::directory_iterator(fs::path(GAME_SOURCE_DIR) / "resources" / "Prefabs" / "UI")) {
        // The level-up songs window dresses a player model from the game's tables at its start,
        // which this bare world does not load; its own tests draw it.
        if (e.path().extension() == ".json" && e.path().stem() != "LevelUpGetSongsWnd") {
            windows.push_back(e.path().stem().string());
        }
    }
    std::sort(windows.begin(), windows.end());
    ASSERT_FALSE(windows.empty());
    for (const std::string& name : windows) {
        SCOPED_TRACE(name);
        engine::LogCapture log;
        engine::GameObject* canvas =
            engine::GameObject::Create("Canvas", nullptr, engine::ui::RectTransform::StaticType());
        canvas->AddComponent<engine::ui::Canvas>();
        const auto wnd = engine::Resources::Load<engine::Template>("Prefabs/UI/" + name);
        ASSERT_NE(wnd, nullptr);
        engine::GameObject* root = wnd->Instantiate(&canvas->GetTransform());
        ASSERT_NE(root, nullptr);
        root->SetActive(true);
        core::SpriteScale::ApplyTo(*root);
        screen_.Bind();
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        engine_->Step(1.0f / 60.0f);
        engine::backend::RgbImage image;
        ASSERT_TRUE(engine::backend::Screenshot::Read(screen_.Framebuffer(), kWidth, kHeight, image));
        const std::string path = (folder / (name + (GetParam() ? "-0.5x.png" : "-1x.png"))).string();
        ASSERT_TRUE(engine::backend::Screenshot::WritePng(path, image));
        for (const auto& line : log.Lines()) {
            EXPECT_NE(line.channel, engine::LogChannel::Error) << name << ": " << line.text;
        }
        engine::DestroyImmediate(canvas);
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, DressedWindow, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "Half" : "Full"; });

}  // namespace
