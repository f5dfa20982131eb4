// How each built-in shader name is drawn: blending, lighting, depth writes and the colour the
// material's values give. No GL needed.

#include <gtest/gtest.h>

#include "engine/backend/internal/Looks.h"
#include "engine/scene3d/Material.h"

namespace engine::backend::internal {
namespace {

TEST(LooksTest, BuiltInShadersMapToTheirBlendingAndLighting) {
    struct Case {
        const char* shader;
        BlendMode blend;
        bool lit;
        bool depthWrite;
    };
    const Case cases[] = {
        {"Unlit/Texture", BlendMode::Opaque, false, true},
        {"Unlit/Color", BlendMode::Opaque, false, true},
        {"Lit", BlendMode::Opaque, true, true},
        {"Unlit/Transparent", BlendMode::Alpha, false, false},
        {"Sprites/Default", BlendMode::Alpha, false, false},
        {"Ring", BlendMode::Alpha, true, false},
        {"Additive", BlendMode::Additive, false, false},
        {"Particles/Additive", BlendMode::Additive, false, false},
        {"Particles/AlphaBlended", BlendMode::Alpha, false, false},
        {"Trail", BlendMode::Alpha, false, false},
        {"UI/Default", BlendMode::Alpha, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shader);
        auto m = Material::Create(c.shader);
        const Look look = LookOf(m.get(), m->GetRenderQueue());
        EXPECT_EQ(look.blend, c.blend);
        EXPECT_EQ(look.lit, c.lit);
        EXPECT_EQ(look.depthWrite, c.depthWrite);
    }
}

TEST(LooksTest, MaterialValuesGiveTheColour) {
    auto ring = Material::Create("Ring");
    ring->SetMainColor(Color(1, 0.5f, 0, 1));
    ring->SetFloat("_Alpha", 0.25f);
    EXPECT_EQ(LookOf(ring.get(), ring->GetRenderQueue()).color, Color(1, 0.5f, 0, 0.25f)) << "alpha times _Alpha";

    // Particle tints of 0.5 draw the texture unchanged.
    auto particles = Material::Create("Particles/Additive");
    EXPECT_EQ(LookOf(particles.get(), particles->GetRenderQueue()).color, Color(1, 1, 1, 1));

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
