// How each built-in shader name is drawn: blending, lighting, depth writes and the colour the
// material's values give. No GL needed.

#include <gtest/gtest.h>

#include "engine/backend/internal/Looks.h"
#include "engine/scene3d/Material.h"

namespace engine::backend::internal {
namespace {

// What each blending draws on screen is checked by its pixels in SceneRenderTest; here, how a
// material's values make the look.
TEST(LooksTest, ARingIsLitAndBlendsWithItsAlpha) {
    auto ring = Material::Create("Ring");
    ring->SetMainColor(Color(1, 0.5f, 0, 1));
    ring->SetFloat("_Alpha", 0.25f);
    const Look look = LookOf(ring.get(), ring->GetRenderQueue());
    EXPECT_EQ(look.color, Color(1, 0.5f, 0, 0.25f)) << "alpha times _Alpha";
    EXPECT_EQ(look.blend, BlendMode::Alpha);
    EXPECT_TRUE(look.lit);
    EXPECT_FALSE(look.depthWrite) << "a blended ring must not hide what is drawn behind it later";
}

TEST(LooksTest, TintsAreDoubledAndPostMaterialsPickTheirBlit) {
    // Particle tints of 0.5 draw the texture unchanged.
    auto particles = Material::Create("Particles/Additive");
    EXPECT_EQ(LookOf(particles.get(), particles->GetRenderQueue()).color, Color(1, 1, 1, 1));
    particles->SetColor(ShaderProps::TintColor, Color(0.25f, 0.5f, 0, 0.5f));
    EXPECT_EQ(LookOf(particles.get(), particles->GetRenderQueue()).color, Color(0.5f, 1, 0, 1));

    auto post = Material::Create("Hidden/Bloom");
    EXPECT_EQ(LookOf(post.get(), post->GetRenderQueue()).blit, BlitKind::Bloom);
    auto depth = Material::Create("Hidden/DepthCopy");
    EXPECT_EQ(LookOf(depth.get(), depth->GetRenderQueue()).blit, BlitKind::DepthToRed);
}

TEST(LooksTest, ATransparentQueueMakesAnOpaqueShaderBlend) {
    auto lit = Material::Create("Lit");
    lit->SetRenderQueue(RenderQueue::Transparent);
    const Look look = LookOf(lit.get(), lit->GetRenderQueue());
    EXPECT_EQ(look.blend, BlendMode::Alpha);
    EXPECT_FALSE(look.depthWrite);
    EXPECT_EQ(LookOf(nullptr, RenderQueue::Geometry).blend, BlendMode::Opaque) << "no material: white, opaque";
}

TEST(LooksTest, AGameProgramBringsItsOwnStateWhateverTheQueue) {
    ShaderProgramSource source{"void main() {}", "void main() {}", ShaderBlend::Additive, false, false,
                               ShaderCull::Front};
    const Shader* shader = Shader::RegisterProgram("Test/Glow", {}, RenderQueue::Geometry, source);
    auto glow = Material::Create(shader);
    glow->SetRenderQueue(RenderQueue::Transparent);
    const Look look = LookOf(glow.get(), glow->GetRenderQueue());
    EXPECT_EQ(look.program, shader);
    EXPECT_EQ(look.blend, BlendMode::Additive);
    EXPECT_FALSE(look.depthTest);
    EXPECT_FALSE(look.depthWrite);
    EXPECT_FALSE(look.cullBack);
    EXPECT_TRUE(look.cullFront);
    EXPECT_EQ(LookOf(Material::Create("Lit").get(), RenderQueue::Geometry).program, nullptr);
}

}  // namespace
}  // namespace engine::backend::internal
