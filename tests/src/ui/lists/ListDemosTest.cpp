// The two list demonstration scenes start without an error line and fill their lists.

#include <gtest/gtest.h>

#include <stb/stb_image.h>

#include <filesystem>

#include "engine/backend/Renderer.h"
#include "engine/backend/Screenshot.h"
#include "engine/content/SceneManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/store/Paths.h"
#include "engine/ui/Text.h"
#include "engine/scene3d/Screen.h"
#include "engine/ui/UI.h"
#include "src/ui/ListDemos.h"
#include "tests/engine/backend/DisplayFixture.h"

namespace ui {
namespace {

// Loads the two demonstration scenes in an engine of its own, steps three frames and checks that
// the lists are filled and no error was logged. The second test also draws the vertical scene into
// an offscreen target, saves it as an image and counts bright samples in its left half. It needs a
// display and is skipped without one.
class ListDemosTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Install(engine_);
        engine::Paths::SetResourcesPath(std::filesystem::path(GAME_SOURCE_DIR) / "resources");
    }
    // The resources path is static and outlives the engine of this test, so it is cleared for
    // whatever runs next.
    void TearDown() override { engine::Paths::SetResourcesPath({}); }
    engine::Engine engine_;
};

TEST_F(ListDemosTest, BothDemosStartAndFillTheirLists) {
    engine::LogCapture log;
    engine::SceneManager::LoadScene("ListDemoVertical");
    for (int i = 0; i < 3; ++i) engine_.Step(1.0f / 60.0f);
    auto* vertical = engine::FindObjectOfType<VerticalListDemo>();
    ASSERT_NE(vertical, nullptr);
    ASSERT_NE(vertical->VerticalScroll_1->CellInfos(), nullptr);
    EXPECT_EQ(vertical->VerticalScroll_1->CellInfos()->size(), 50u);
    const auto& first = (*vertical->VerticalScroll_2->CellInfos())[1];
    ASSERT_TRUE(first.obj);
    EXPECT_EQ(first.obj->GetTransform().Find("Text")->GetGameObject().GetComponent<engine::ui::Text>()->GetText(), "4");

    // Loaded in the same engine and under the same log capture, so the error checks at the end
    // cover both scenes.
    engine::SceneManager::LoadScene("ListDemoCircular");
    for (int i = 0; i < 3; ++i) engine_.Step(1.0f / 60.0f);
    auto* circular = engine::FindObjectOfType<CircularListDemo>();
    ASSERT_NE(circular, nullptr);
    EXPECT_EQ(circular->expandScroll->ExpandInfos().size(), 4u);
    EXPECT_EQ(circular->expandTipsScroll->CellInfos().size(), 30u);
    EXPECT_EQ(circular->flipPageScroll->PageStops().size(), 10u);
    EXPECT_EQ(log.Count(engine::LogChannel::Error), 0);
    // The count above already fails on an error; this loop adds the text of each one to the
    // output.
    for (const auto& line : log.Lines()) {
        EXPECT_NE(line.channel, engine::LogChannel::Error) << line.text;
    }
}

// Under the virtual display: the vertical demo drawn to list-demo.png in the build folder.
TEST_F(ListDemosTest, ScreenshotOfTheListDemo) {
    if (!engine::backend::testing::HaveDisplay()) GTEST_SKIP() << "DISPLAY is not set: this test draws";
    // The size of the offscreen target. The hidden 64 × 64 window is there for its graphics
    // context and is not drawn to.
    constexpr int kWidth = 360, kHeight = 640;
    engine::backend::WindowConfig config;
    config.width = 64;
    config.height = 64;
    config.fitToDisplay = false;
    config.visible = false;
    auto window = engine::backend::Window::Open(config);
    ASSERT_NE(window, nullptr);
    // The context must be current before the renderer and target are made. The block below
    // destroys both while the window still exists.
    window->MakeCurrent();
    {
        engine::backend::Renderer renderer(engine::backend::GlProfile::Core33);
        ASSERT_TRUE(renderer.Valid());
        engine::backend::GpuTarget screen;
        ASSERT_TRUE(screen.Create(kWidth, kHeight));
        renderer.SetScreen(screen.Framebuffer(), kWidth, kHeight);
        // The screen and the interface system are both given the target's size, so that the layout
        // matches the pixels captured.
        engine::Screen::SetResolution(kWidth, kHeight);
        engine::ui::UI::SetScreenSize({kWidth, kHeight});
        // Draws in the render slot of each Step, so it must be registered before the frames below.
        // It holds the renderer by reference and is removed before the renderer goes out of scope.
        const int token = engine_.AddSystem(engine::FrameSlot::Render, "test renderer", [&renderer] { renderer.RenderFrame(); });
        engine::LogCapture log;
        engine::SceneManager::LoadScene("ListDemoVertical");
        for (int i = 0; i < 3; ++i) engine_.Step(1.0f / 60.0f);
        EXPECT_EQ(log.Count(engine::LogChannel::Error), 0);
        const std::string path = (std::filesystem::path(GAME_BINARY_DIR) / "list-demo.png").string();
        ASSERT_TRUE(engine::backend::Screenshot::Capture(screen.Framebuffer(), kWidth, kHeight, path));
        int w = 0, h = 0, n = 0;
        // The final 3 makes stb deliver three bytes per pixel whatever the image stores, which the
        // indexing below relies on.
        stbi_uc* png = stbi_load(path.c_str(), &w, &h, &n, 3);
        ASSERT_NE(png, nullptr);
        // Somewhere in the left list a blue, red or green cell is drawn over the dark background.
        int coloured = 0;
        // Every fourth pixel of the left half gives 45 × 160 = 7200 samples, of which more than
        // 100 must have a channel above 150.
        for (int y = 0; y < h; y += 4) {
            for (int x = 0; x < w / 2; x += 4) {
                const stbi_uc* p = png + (static_cast<std::size_t>(y) * w + x) * 3;
                if (p[0] > 150 || p[1] > 150 || p[2] > 150) ++coloured;
            }
        }
        EXPECT_GT(coloured, 100);
        stbi_image_free(png);
        engine_.RemoveSystem(token);
    }
    // The resolution is static too, so it is put back for later tests.
    engine::Screen::Reset();
}

}  // namespace
}  // namespace ui
