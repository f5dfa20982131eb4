#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/content/Texture.h"
#include "engine/scene3d/RenderPipeline.h"
#include "engine/scene3d/Screen.h"

namespace engine {
namespace {

TEST(ScreenCaptureTest, HeadlessCaptureWritesAScreenSizedPicture) {
    Screen::SetResolution(48, 32);
    // Named for this process: two builds testing at once must not share the file.
    const auto path =
        std::filesystem::temp_directory_path() / ("screen-capture-test-" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(ScreenCapture::CaptureScreenshot(path.string()));
    auto picture = Texture::LoadFromFile(path.string());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Width(), 48);
    EXPECT_EQ(picture->Height(), 32);

    // An installed capturer takes over: it gets the path, its answer is the call's, and the
    // headless writer stays out of it until the capturer is taken away again.
    std::filesystem::remove(path);
    std::string asked;
    ScreenCapture::SetCapturer([&](const std::string& p) {
        asked = p;
        return false;
    });
    EXPECT_FALSE(ScreenCapture::CaptureScreenshot(path.string()));
    EXPECT_EQ(asked, path.string());
    EXPECT_FALSE(std::filesystem::exists(path));
    ScreenCapture::SetCapturer(nullptr);
    asked.clear();
    EXPECT_TRUE(ScreenCapture::CaptureScreenshot(path.string()));
    EXPECT_TRUE(asked.empty());
    EXPECT_TRUE(std::filesystem::exists(path));
    std::filesystem::remove(path);
    Screen::Reset();
}

}  // namespace
}  // namespace engine
