#pragma once
// A fresh start of the shipped game drawn as the window draws it: the game's renderer into an
// off-screen target of a hidden window, the interface laid out for that size. Frames are drawn
// only when asked (software GL is slow), read back and written to build/screenshots/.
// Skips without a display.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/runtime/Runtime.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "src/core/GameShaders.h"
#include "src/ui/WindowRegistry.h"
#include "tests/engine/backend/DisplayFixture.h"
#include "tests/engine/backend/HiddenScreen.h"
#include "tests/src/app/FreshStart.h"
#include "tests/src/core/TestWorld.h"
#include "tests/support/StepUntil.h"

namespace app::testing {

using engine::backend::testing::Frame;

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
        ASSERT_TRUE(screen_.Open(kWidth, kHeight));
        engine::ui::UI::SetScreenSize(engine::Vector2(kWidth, kHeight));
        world_->Engine().AddSystem(engine::FrameSlot::Render, "test renderer", [this] {
            if (draw_) screen_.Draw().RenderFrame();
        });
    }
    void TearDown() override {
        if (world_) {
            ui::WindowRegistry::CloseAll();
            engine::Runtime::Shutdown();
        }
        world_.reset();
        screen_.Close();
        engine::Screen::Reset();
    }

    void Step(int frames = 1) { world_->Step(frames); }
    // Frames until `done`, at most `limit`; -1 when it never held.
    int StepUntil(const std::function<bool()>& done, int limit) {
        return test_support::StepUntil(*world_, done, limit);
    }
    // Steps one frame of `dt` seconds drawn, reads it back and writes it to
    // build/screenshots/<name>.png. A frame of 0 s draws the same moment again.
    Frame Capture(const std::string& name, float dt = 1.0f / 60.0f) {
        draw_ = true;
        world_->Step(1, dt);
        draw_ = false;
        Frame frame = screen_.Capture(name);
        EXPECT_EQ(frame.width, kWidth) << name;
        return frame;
    }

    std::unique_ptr<core::testing::TestWorld> world_;
    engine::backend::testing::HiddenScreen screen_;
    bool draw_ = false;
};

}  // namespace app::testing
