#pragma once
// The model fixture drawing into a small hidden window: the game's renderer on an off-screen
// target, and frames read back from the screenshot each capture writes to the build folder.

#include <gtest/gtest.h>

#include <string>

#include "tests/engine/backend/DisplayFixture.h"
#include "tests/engine/backend/HiddenScreen.h"
#include "tests/tools/models/ModelFixture.h"

namespace models::testing {

class DrawnFixture : public ::testing::Test, public ModelFixture {
protected:
    static constexpr int kWidth = 240;
    static constexpr int kHeight = 320;

    void SetUp() override {
        if (!engine::backend::testing::HaveDisplay()) GTEST_SKIP() << "DISPLAY is not set: this test draws";
        StartEngine();
        ASSERT_TRUE(screen_.Open(kWidth, kHeight));
        engine_->AddSystem(engine::FrameSlot::Render, "test renderer", [this] { screen_.Draw().RenderFrame(); });
    }
    void TearDown() override {
        screen_.Close();
        if (engine_) StopEngine();
    }

    using Image = engine::backend::testing::Frame;
    // Reads back the frame, also written to screenshots/<name>.png.
    Image Capture(const std::string& name) {
        Image image = screen_.Capture(name);
        EXPECT_EQ(image.width, kWidth) << name;
        return image;
    }

    engine::backend::testing::HiddenScreen screen_;
};

}  // namespace models::testing
