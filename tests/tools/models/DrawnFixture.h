#pragma once
// The model fixture drawing into a small hidden window: the game's renderer on an off-screen
// target, and frames read back from the screenshot each capture writes to the build folder.

#include <gtest/gtest.h>

#include <stb/stb_image.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/Renderer.h"
#include "engine/backend/Screenshot.h"
#include "engine/backend/Window.h"
#include "engine/scene3d/Screen.h"
#include "tests/engine/backend/DisplayFixture.h"
#include "tests/tools/models/ModelFixture.h"

namespace models::testing {

class DrawnFixture : public ::testing::Test, public ModelFixture {
protected:
    static constexpr int kWidth = 240;
    static constexpr int kHeight = 320;

    void SetUp() override {
        if (!engine::backend::testing::HaveDisplay()) GTEST_SKIP() << "DISPLAY is not set: this test draws";
        StartEngine();
        engine::backend::WindowConfig config;
        config.width = kWidth;
        config.height = kHeight;
        config.fitToDisplay = false;
        config.visible = false;
        window_ = engine::backend::Window::Open(config);
        ASSERT_NE(window_, nullptr);
        window_->MakeCurrent();
        renderer_ = std::make_unique<engine::backend::Renderer>(engine::backend::GlProfile::Core33);
        ASSERT_TRUE(renderer_->Valid());
        screen_ = std::make_unique<engine::backend::GpuTarget>();
        ASSERT_TRUE(screen_->Create(kWidth, kHeight));
        renderer_->SetScreen(screen_->Framebuffer(), kWidth, kHeight);
        engine::Screen::SetResolution(kWidth, kHeight);
        engine_->AddSystem(engine::FrameSlot::Render, "test renderer", [this] { renderer_->RenderFrame(); });
    }
    void TearDown() override {
        // GL objects go while their context is current.
        screen_.reset();
        renderer_.reset();
        window_.reset();
        if (engine_) StopEngine();
    }

    // The frame as RGB rows from the top; pixel (x, y from the top).
    struct Image {
        std::vector<unsigned char> rgb;
        engine::Color32 At(int x, int y) const {
            const unsigned char* p = &rgb[(static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)) * 3];
            return {p[0], p[1], p[2], 255};
        }
    };
    // Reads back the frame, also written to screenshots/<name>.png.
    Image Capture(const std::string& name) {
        const fs::path dir = fs::path(GAME_BINARY_DIR) / "screenshots";
        fs::create_directories(dir);
        const std::string path = (dir / (name + ".png")).string();
        EXPECT_TRUE(engine::backend::Screenshot::Capture(screen_->Framebuffer(), kWidth, kHeight, path));
        int w = 0, h = 0, n = 0;
        Image image;
        if (stbi_uc* png = stbi_load(path.c_str(), &w, &h, &n, 3)) {
            image.rgb.assign(png, png + static_cast<std::size_t>(w) * h * 3);
            stbi_image_free(png);
        }
        EXPECT_EQ(w, kWidth);
        return image;
    }

    std::unique_ptr<engine::backend::Window> window_;
    std::unique_ptr<engine::backend::Renderer> renderer_;
    std::unique_ptr<engine::backend::GpuTarget> screen_;
};

}  // namespace models::testing
