// The shipped interface root under the virtual display: a band on each of its six layers, laid
// out at the reference 1080 x 1920 and drawn into a 720 x 1280 window, then saved to the build
// folder. Skipped without a display.

#include <gtest/gtest.h>

#include <stb/stb_image.h>

#include <filesystem>
#include <string>

#include "engine/backend/Renderer.h"
#include "engine/backend/Screenshot.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene3d/Scene3D.h"
#include "engine/scene3d/Screen.h"
#include "engine/store/Paths.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "src/ui/UIRoot.h"
#include "tests/engine/backend/DisplayFixture.h"

namespace ui {
namespace {

constexpr int kWidth = 720, kHeight = 1280;

class UIRootScreenshot : public engine::backend::testing::DisplayTest {
protected:
    void SetUp() override {
        DisplayTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        engine::Paths::SetResourcesPath(std::filesystem::path(GAME_SOURCE_DIR) / "resources");
        engine_ = std::make_unique<engine::Engine>();
        engine::Scene3D::Install(*engine_);
        engine::ui::UI::Install(*engine_);
        renderer_ = std::make_unique<engine::backend::Renderer>(engine::backend::GlProfile::Core33);
        ASSERT_TRUE(screen_.Create(kWidth, kHeight));
        renderer_->SetScreen(screen_.Framebuffer(), kWidth, kHeight);
        engine::Screen::SetResolution(kWidth, kHeight);
        engine::ui::UI::SetScreenSize(engine::Vector2(kWidth, kHeight));
        engine_->AddSystem(engine::FrameSlot::Render, "test renderer", [this] { renderer_->RenderFrame(); });
    }
    void TearDown() override {
        renderer_.reset();
        engine_.reset();
        engine::Screen::Reset();
        engine::Paths::SetResourcesPath({});
    }
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::backend::Renderer> renderer_;
    engine::backend::GpuTarget screen_;
};

TEST_F(UIRootScreenshot, SixLayersScaledIntoTheWindow) {
    engine::LogCapture log;
    auto prefab = engine::Resources::Load<engine::Template>("Prefabs/App/StartUpObject");
    ASSERT_NE(prefab, nullptr);
    ASSERT_NE(prefab->Instantiate(nullptr, false), nullptr);
    UIRoot* root = UIRoot::Existing();
    ASSERT_NE(root, nullptr);
    // Bottom to top: Main, SubWindow, Popup, MessageBox, Common, Guide, a sixth of the height each,
    // each band overlapping the next by a tenth of a sixth so the layer order shows at the seams.
    const engine::Color32 colours[] = {{220, 40, 40, 255},  {240, 160, 20, 255}, {230, 230, 40, 255},
                                       {40, 200, 60, 255},  {40, 120, 230, 255}, {160, 60, 220, 255}};
    for (int layer = 0; layer < 6; ++layer) {
        engine::Transform* safe = root->SafeLayer(static_cast<CanvasLayer>(layer));
        ASSERT_NE(safe, nullptr);
        engine::GameObject* band =
            engine::GameObject::Create("band", safe, engine::ui::RectTransform::StaticType());
        auto* rect = dynamic_cast<engine::ui::RectTransform*>(&band->GetTransform());
        rect->SetAnchors({0.0f, layer / 6.0f}, {1.0f, (layer + 1.1f) / 6.0f});
        rect->SetSizeDelta({-60.0f * layer, 0.0f});
        const engine::Color32 c = colours[layer];
        band->AddComponent<engine::ui::Image>()->SetColor(engine::Color(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1.0f));
    }
    engine_->Step(1.0f / 60.0f);
    engine_->Step(1.0f / 60.0f);
    EXPECT_EQ(log.Count(engine::LogChannel::Error), 0);

    std::filesystem::create_directories(std::string(GAME_BINARY_DIR) + "/screenshots");
    const std::string path = std::string(GAME_BINARY_DIR) + "/screenshots/ui-root-layers.png";
    ASSERT_TRUE(engine::backend::Screenshot::Capture(screen_.Framebuffer(), kWidth, kHeight, path));
    int w = 0, h = 0, n = 0;
    stbi_uc* png = stbi_load(path.c_str(), &w, &h, &n, 3);
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(w, kWidth);
    EXPECT_EQ(h, kHeight);
    for (int layer = 0; layer < 6; ++layer) {
        // The middle of each band, in window pixels from the top: the 1920-unit layout scaled by 2/3.
        const int y = kHeight - static_cast<int>((layer + 0.5f) * kHeight / 6.0f);
        const stbi_uc* p = png + (static_cast<std::size_t>(y) * w + w / 2) * 3;
        EXPECT_TRUE(engine::backend::testing::ColorNear({p[0], p[1], p[2], 255}, colours[layer], 8)) << "layer " << layer;
    }
    stbi_image_free(png);
    std::printf("interface root layers: %s\n", path.c_str());
}

}  // namespace
}  // namespace ui
