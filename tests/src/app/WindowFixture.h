#pragma once
// A fresh start of the shipped game drawn as the window draws it: the game's renderer into an
// off-screen target of a hidden window, the interface laid out for that size. Frames are drawn
// only when asked (software GL is slow), read back and written to build/screenshots/.
// Skips without a display.

#include <gtest/gtest.h>

#include <stb/stb_image.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/Renderer.h"
#include "engine/backend/Screenshot.h"
#include "engine/backend/Window.h"
#include "engine/core/Math.h"
#include "engine/runtime/Runtime.h"
#include "engine/core/GameObject.h"
#include "engine/scene3d/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "src/core/GameShaders.h"
#include "src/ui/WindowRegistry.h"
#include "tests/engine/backend/DisplayFixture.h"
#include "tests/src/app/FreshStart.h"
#include "tests/src/core/TestWorld.h"

namespace app::testing {

// The frame as RGB rows from the top.
struct Frame {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;
    engine::Color32 At(int x, int y) const {
        const unsigned char* p = &rgb[(static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x)) * 3];
        return {p[0], p[1], p[2], 255};
    }
    // The share of pixels in the rectangle (x, y from the top) for which `test` holds.
    float Share(int x0, int y0, int x1, int y1, const std::function<bool(int x, int y)>& test) const {
        int hits = 0, all = 0;
        for (int y = std::max(0, y0); y < std::min(height, y1); ++y)
            for (int x = std::max(0, x0); x < std::min(width, x1); ++x, ++all) hits += test(x, y) ? 1 : 0;
        return all > 0 ? static_cast<float>(hits) / static_cast<float>(all) : 0.0f;
    }
};

// The pixel rectangle (x, y from the top) of an object of an overlay canvas.
struct PixelRect {
    int x0, y0, x1, y1;
};
inline PixelRect PixelRectOf(engine::GameObject& object, int height) {
    auto* rect = dynamic_cast<engine::ui::RectTransform*>(&object.GetTransform());
    if (rect == nullptr) return {0, 0, 0, 0};
    engine::Vector3 c[4];
    rect->GetWorldCorners(c);
    return {static_cast<int>(c[0].x), height - static_cast<int>(c[2].y), static_cast<int>(c[2].x),
            height - static_cast<int>(c[0].y)};
}

class WindowFixture : public ::testing::Test {
protected:
    // 9:16 like a phone; the interface's 1080 x 1920 layout is drawn at a quarter.
    static constexpr int kWidth = 270;
    static constexpr int kHeight = 480;

    void SetUp() override {
        if (!engine::backend::testing::HaveDisplay()) GTEST_SKIP() << "DISPLAY is not set: this test draws";
        world_ = std::make_unique<core::testing::TestWorld>();
        PrepareFreshStart(*world_);
        core::GameShaders::Register();
        engine::backend::WindowConfig config;
        config.width = kWidth;
        config.height = kHeight;
        config.fitToDisplay = false;
        config.visible = false;
        config.vsync = false;
        window_ = engine::backend::Window::Open(config);
        ASSERT_NE(window_, nullptr);
        window_->MakeCurrent();
        renderer_ = std::make_unique<engine::backend::Renderer>(engine::backend::GlProfile::Core33);
        ASSERT_TRUE(renderer_->Valid());
        screen_ = std::make_unique<engine::backend::GpuTarget>();
        ASSERT_TRUE(screen_->Create(kWidth, kHeight));
        renderer_->SetScreen(screen_->Framebuffer(), kWidth, kHeight);
        engine::Screen::SetResolution(kWidth, kHeight);
        engine::ui::UI::SetScreenSize(engine::Vector2(kWidth, kHeight));
        world_->Engine().AddSystem(engine::FrameSlot::Render, "test renderer", [this] {
            if (draw_) renderer_->RenderFrame();
        });
    }
    void TearDown() override {
        if (world_) {
            ui::WindowRegistry::CloseAll();
            engine::Runtime::Shutdown();
        }
        // GL objects go while their context is current.
        screen_.reset();
        renderer_.reset();
        world_.reset();
        window_.reset();
        engine::Screen::Reset();
    }

    void Step(int frames = 1) { world_->Step(frames); }
    // Frames until `done`, at most `limit`; -1 when it never held.
    int StepUntil(const std::function<bool()>& done, int limit) {
        for (int frame = 1; frame <= limit; ++frame) {
            world_->Step();
            if (done()) return frame;
        }
        return -1;
    }
    // Steps one frame of `dt` seconds drawn, reads it back and writes it to
    // build/screenshots/<name>.png. A frame of 0 s draws the same moment again.
    Frame Capture(const std::string& name, float dt = 1.0f / 60.0f) {
        draw_ = true;
        world_->Step(1, dt);
        draw_ = false;
        const std::filesystem::path dir = std::filesystem::path(GAME_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(dir);
        const std::string path = (dir / (name + ".png")).string();
        EXPECT_TRUE(engine::backend::Screenshot::Capture(screen_->Framebuffer(), kWidth, kHeight, path));
        Frame frame;
        int n = 0;
        // The texture loader turns images bottom-up for GL; a frame is read top-down.
        stbi_set_flip_vertically_on_load(0);
        if (stbi_uc* png = stbi_load(path.c_str(), &frame.width, &frame.height, &n, 3)) {
            frame.rgb.assign(png, png + static_cast<std::size_t>(frame.width) * frame.height * 3);
            stbi_image_free(png);
        }
        EXPECT_EQ(frame.width, kWidth) << path;
        return frame;
    }

    std::unique_ptr<core::testing::TestWorld> world_;
    std::unique_ptr<engine::backend::Window> window_;
    std::unique_ptr<engine::backend::Renderer> renderer_;
    std::unique_ptr<engine::backend::GpuTarget> screen_;
    bool draw_ = false;
};

}  // namespace app::testing
