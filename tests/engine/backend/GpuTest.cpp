// The GL resource layer: render targets, shader programs on both GL profiles, the texture
// upload cache and PNG screenshots.

#include <gtest/gtest.h>

#include <epoxy/gl.h>
#include <stb/stb_image.h>

#include <filesystem>

#include "DisplayFixture.h"
#include "engine/backend/Gpu.h"
#include "engine/backend/Renderer.h"
#include "engine/backend/Screenshot.h"
#include "engine/backend/shaders/Shaders.h"
#include "engine/content/Texture.h"
#include "engine/core/Log.h"
#include "tests/support/ExpectedErrors.h"

namespace engine::backend {
namespace {

using testing::ColorNear;
using testing::DisplayTest;

// Leaves the target bound, which lets a caller go on drawing into it. glClear obeys the scissor
// test, so that has to be off for the whole target to be filled.
void ClearTo(const GpuTarget& target, Color c) {
    target.Bind();
    glClearColor(c.r, c.g, c.b, c.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// Adds nothing to its base; the name of its own makes it a separate suite.
class GpuTest : public DisplayTest {};

TEST_F(GpuTest, RenderTargetHoldsWhatWasDrawn) {
    GpuTarget target;
    ASSERT_TRUE(target.Create(32, 16));
    ClearTo(target, Color(1.0f, 0.5f, 0.0f, 1.0f));
    // Half of 255 is 127.5, which may be stored as 127 or 128, hence the tolerance of 1.
    EXPECT_TRUE(ColorNear(target.ReadPixel(5, 5), Color32{255, 128, 0, 255}, 1));
    EXPECT_EQ(target.ReadPixels(0, 0, 32, 16).size(), 32u * 16u);
}

TEST_F(GpuTest, RenderTargetFormats) {
    struct Case {
        ColorFormat color;
        DepthFormat depth;
    };
    // Each case leaves out at most one attachment, and a left-out attachment must report texture
    // name 0.
    for (Case c : {Case{ColorFormat::Rgba8, DepthFormat::Depth24}, Case{ColorFormat::R11G11B10F, DepthFormat::None},
                   Case{ColorFormat::R16, DepthFormat::None}, Case{ColorFormat::None, DepthFormat::Depth24}}) {
        GpuTarget target;
        EXPECT_TRUE(target.Create(40, 30, c.color, c.depth)) << static_cast<int>(c.color);
        EXPECT_EQ(target.ColorTexture() != 0, c.color != ColorFormat::None);
        EXPECT_EQ(target.DepthTexture() != 0, c.depth != DepthFormat::None);
    }
}

// Every program of the renderer on each GL profile the game runs on: desktop GL 3.3 core (the
// suite's own window) and OpenGL ES 3.0 (a window of its own, when the driver offers one).
class GpuProfileTest : public DisplayTest, public ::testing::WithParamInterface<GlProfile> {};

TEST_P(GpuProfileTest, EveryProgramBuilds) {
    // Declared before the renderer so that it is destroyed after it: the renderer's GL objects
    // need their context until they are gone.
    std::unique_ptr<Window> own;
    if (GetParam() != GlProfile::Core33) {
        WindowConfig config;
        config.width = 16;
        config.height = 16;
        config.fitToDisplay = false;
        config.visible = false;
        config.profile = GetParam();
        own = Window::Open(config);
        if (!own) GTEST_SKIP() << "the GL driver offers no context of this profile";
    }
    // Starts after the window is open, so errors from a profile the driver refuses are not counted
    // against the shaders.
    LogCapture log;
    {
        // The inner block ends the renderer before the errors are counted, so anything logged
        // while it is torn down counts too.
        Renderer renderer(GetParam());
        EXPECT_TRUE(renderer.Valid());
    }
    EXPECT_EQ(log.Count(LogChannel::Error), 0) << (log.Lines().empty() ? "" : log.Lines()[0].text);
}

INSTANTIATE_TEST_SUITE_P(Profiles, GpuProfileTest, ::testing::Values(GlProfile::Core33, GlProfile::Es30),
                         [](const ::testing::TestParamInfo<GlProfile>& info) {
                             // These names become the end of the test's name, where gtest accepts
                             // no spaces or punctuation such as dots.
                             return std::string(info.param == GlProfile::Core33 ? "DesktopGl" : "Gles3");
                         });

TEST_F(GpuTest, BrokenShaderIsLoggedAndLeftInvalid) {
    test_support::ExpectedErrors log;
    ShaderProgram program;
    EXPECT_FALSE(program.Build("broken", shaders::kBlitVertex, "out vec4 c; void main() { c = undefinedThing; }",
                               GlProfile::Core33));
    EXPECT_FALSE(program.Valid());
    EXPECT_TRUE(log.Contains(LogChannel::Error, "[backend] shader does not compile: broken fragment"));
    // Using a program that failed to build must do no harm. Location gives -1, which GL's uniform
    // calls silently ignore, so drawing code needs no check of its own.
    program.Use();
    EXPECT_EQ(program.Location("uTint"), -1);
}

// Draws `texture` over the whole target with the blit program.
void Blit(ShaderProgram& blit, unsigned texture, const GpuTarget& target) {
    target.Bind();
    // A core profile refuses to draw without a vertex array bound, even when no vertex attributes
    // are read, so an empty one is made for this draw.
    unsigned vao = 0;
    glGenVertexArrays(1, &vao);
    glBindVertexArray(vao);
    blit.Use();
    glUniform4f(blit.Location("uTint"), 1, 1, 1, 1);
    glUniform1i(blit.Location("uDepthToRed"), 0);
    glUniform1i(blit.Location("uTexture"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    // With blending and depth testing off, the texture's colours reach the target unchanged,
    // whatever it held before. The exact comparisons in the cache test depend on this.
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDeleteVertexArrays(1, &vao);
}

TEST_F(GpuTest, TextureCacheUploadsOncePerVersion) {
    ShaderProgram blit;
    ASSERT_TRUE(blit.Build("blit", shaders::kBlitVertex, shaders::kBlitFragment, GlProfile::Core33));
    TextureCache cache;
    auto texture = Texture::Create(2, 2);
    // Point sampling turns each texel into a solid 4x4 block of the 8x8 target: texel (0, 0) fills
    // pixels 0 to 3 and texel (1, 1) fills pixels 4 to 7 on both axes. Pixels (1, 1) and (6, 6)
    // can then be compared with tolerance 0.
    texture->filterMode = FilterMode::Point;
    texture->SetPixel(0, 0, Color32{255, 0, 0, 255});    // bottom left
    texture->SetPixel(1, 1, Color32{0, 0, 255, 255});    // top right
    const unsigned name = cache.Get(texture);
    EXPECT_EQ(cache.Uploads(), 1);
    EXPECT_EQ(cache.Get(texture), name);
    EXPECT_EQ(cache.Uploads(), 1) << "an unchanged texture is not uploaded again";

    GpuTarget target;
    ASSERT_TRUE(target.Create(8, 8, ColorFormat::Rgba8, DepthFormat::None, false));
    Blit(blit, name, target);
    EXPECT_TRUE(ColorNear(target.ReadPixel(1, 1), Color32{255, 0, 0, 255}, 0)) << "rows bottom first";
    EXPECT_TRUE(ColorNear(target.ReadPixel(6, 6), Color32{0, 0, 255, 255}, 0));

    // Changing a pixel makes the next Get upload again, taking the count from 1 to 2. The name
    // stays the same, so a caller still holding it sees the new pixels.
    texture->SetPixel(0, 0, Color32{0, 255, 0, 255});
    EXPECT_EQ(cache.Get(texture), name) << "same size: the GL texture is reused";
    EXPECT_EQ(cache.Uploads(), 2);
    Blit(blit, name, target);
    EXPECT_TRUE(ColorNear(target.ReadPixel(1, 1), Color32{0, 255, 0, 255}, 0));

    // A null texture gives the white one, which is not part of Size: the count stays at 1 for the
    // single texture asked for.
    EXPECT_EQ(cache.Get(nullptr), cache.White());
    EXPECT_EQ(cache.Size(), 1);
    // The cache must not keep the texture alive, or this reset would not free it and Collect would
    // have nothing to drop.
    texture.reset();
    cache.Collect();
    EXPECT_EQ(cache.Size(), 0) << "a freed texture's GL copy is dropped";
}

TEST_F(GpuTest, ScreenshotIsA24BitPngTopRowFirst) {
    GpuTarget target;
    ASSERT_TRUE(target.Create(20, 10, ColorFormat::Rgba8, DepthFormat::None));
    ClearTo(target, Color(0.0f, 0.0f, 1.0f, 1.0f));
    glEnable(GL_SCISSOR_TEST);
    // GL counts rows from the bottom, so y 5 to 9 is the upper half: it turns red while rows 0 to
    // 4 stay blue.
    glScissor(0, 5, 20, 5);
    glClearColor(1.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    // The context is shared by the suite, and a scissor left on would cut later clears.
    glDisable(GL_SCISSOR_TEST);

    const std::string path = std::string(GAME_BINARY_DIR) + "/backend-test-out/shot.png";
    std::filesystem::remove(path);
    ASSERT_TRUE(Screenshot::Capture(target.Framebuffer(), target.Width(), target.Height(), path));
    int w = 0, h = 0, channels = 0;
    // This setting is global to stb_image, so it is set here rather than taken as whatever an
    // earlier load left.
    stbi_set_flip_vertically_on_load(0);
    unsigned char* pixels = stbi_load(path.c_str(), &w, &h, &channels, 0);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(w, 20);
    EXPECT_EQ(h, 10);
    EXPECT_EQ(channels, 3);
    EXPECT_EQ(pixels[0], 255) << "top row is the red half";
    EXPECT_EQ(pixels[2], 0);
    // Start of the last row: (10 - 1) * 20 * 3 = byte 540 of 600.
    const unsigned char* last = pixels + (h - 1) * w * 3;
    EXPECT_EQ(last[0], 0);
    EXPECT_EQ(last[2], 255) << "bottom row is the blue half";
    stbi_image_free(pixels);
}

TEST_F(GpuTest, ScreenshotToAnUnwritablePathFailsWithALogLine) {
    test_support::ExpectedErrors log;
    // Two by two pixels of three bytes each make the 12 bytes.
    RgbImage image{2, 2, std::vector<std::uint8_t>(12, 0)};
    // Directories cannot be created under /proc, even by root, so the write fails for every user.
    EXPECT_FALSE(Screenshot::WritePng("/proc/no-such-dir/shot.png", image));
    EXPECT_TRUE(log.Contains(LogChannel::Error, "[backend] cannot write screenshot: /proc/no-such-dir/shot.png"));
}

}  // namespace
}  // namespace engine::backend
