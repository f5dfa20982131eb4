#include <gtest/gtest.h>

#include <filesystem>

#include "engine/content/Texture.h"
#include "engine/scene3d/RenderPipeline.h"
#include "engine/scene3d/Screen.h"

namespace engine {
namespace {

TEST(ScreenCaptureTest, HeadlessCaptureWritesAScreenSizedPicture) {
    Screen::SetResolution(48, 32);
    const auto path = std::filesystem::temp_directory_path() / "screen-capture-test.png";
    ASSERT_TRUE(ScreenCapture::CaptureScreenshot(path.string()));
    auto picture = Texture::LoadFromFile(path.string());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Width(), 48);
    EXPECT_EQ(picture->Height(), 32);

    std::string asked;
    ScreenCapture::SetCapturer([&](const std::string& p) {
        asked = p;
        return true;
    });
    EXPECT_TRUE(ScreenCapture::CaptureScreenshot("shot.png"));
    EXPECT_EQ(asked, "shot.png");
    ScreenCapture::SetCapturer(nullptr);
    std::filesystem::remove(path);
    Screen::Reset();
}

}  // namespace
}  // namespace engine
