/*
 * Two camera components share this code. The bloom effect shrinks the finished image into
 * half-size C, runs a chain of reduce and blur passes picked by NumberOfPasses, and composites C
 * with the chain's first target into the destination; its temporary targets live for one
 * ProcessImage call. The depth setter keeps its targets and command buffers for as long as its
 * switch is on. Start and OnPreRender both go through ApplyCustomColDepth, which acts only when
 * the switch differs from the applied state, and ReleaseCustomColDepth undoes that work on
 * switch-off and on destruction.
 */
#include "src/gameplay/CameraEffects.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene3d/RenderPipeline.h"
#include "engine/scene3d/Screen.h"
#include "src/gameplay/GameplayStrings.h"

namespace gameplay {

ENGINE_DEFINE_COMPONENT(BloomImageEffect, engine::Component)
ENGINE_DEFINE_COMPONENT(CameraDepthSetter, engine::Component)

namespace {
struct BloomIds {
    int blurAmount = engine::Shader::PropertyToID(std::string(str::kBloomBlurAmount));
    int bloomColor = engine::Shader::PropertyToID(std::string(str::kBloomColor));
    int bloomAmount = engine::Shader::PropertyToID(std::string(str::kBloomAmount));
    int bloomThreshold = engine::Shader::PropertyToID(std::string(str::kBloomThreshold));
    int bloomTexture = engine::Shader::PropertyToID(std::string(str::kBloomTexture));
};
// The ids are looked up on the first call and kept, so the string lookups run once, not per image,
// and not during static initialisation.
const BloomIds& Ids() {
    static const BloomIds ids;
    return ids;
}
}  // namespace

void BloomImageEffect::DeclareFields(engine::FieldList<BloomImageEffect>& f) {
    f.Add("NumberOfPasses", &BloomImageEffect::NumberOfPasses);
    f.Add("BlurAmount", &BloomImageEffect::BlurAmount);
    f.Add("BloomColor", &BloomImageEffect::BloomColor);
    f.Add("BloomAmount", &BloomImageEffect::BloomAmount);
    f.Add("BloomThreshold", &BloomImageEffect::BloomThreshold);
    f.Add("material", &BloomImageEffect::material);
}

void BloomImageEffect::Awake() {
    // A material assigned beforehand wins; the shader is looked up only when there is none.
    if (!material) material = engine::Material::Create(std::string(str::kBloomShader), "Bloom");
}

void BloomImageEffect::ProcessImage(engine::RenderTexture& source, engine::RenderTexture* destination) {
    // Without a material the source still has to reach the destination, so it is copied at full
    // size and the last-image counters keep their old values.
    if (!material) {
        engine::Graphics::Blit(&source, destination);
        return;
    }
    const BloomIds& ids = Ids();
    material->SetFloat(ids.blurAmount, BlurAmount);
    material->SetColor(ids.bloomColor, BloomColor);
    material->SetFloat(ids.bloomAmount, BloomAmount);
    material->SetFloat(ids.bloomThreshold, BloomThreshold);
    const int w = engine::Screen::Width();
    const int h = engine::Screen::Height();
    const auto format = source.Format();
    // Holds each temporary target taken for this image, so the loop at the end can return them all
    // whichever chain ran.
    std::vector<std::shared_ptr<engine::RenderTexture>> taken;
    const auto temp = [&](int div) {
        auto t = engine::RenderTexture::GetTemporary(w / div, h / div, 0, format);
        taken.push_back(t);
        return t;
    };
    // The composite reads this half-size copy, so the image comes out at half resolution: the
    // bloom pass costs a quarter of the pixels, which phones need.
    auto c = temp(2);
    engine::Graphics::Blit(&source, c.get());
    // The chains: the targets' screen fractions, then the blits (from, to, pass) with C as 0
    // and the targets from 1; the bloom texture is always the first target.
    struct Blit {
        int from, to, pass;
    };
    struct Chain {
        std::vector<int> divisors;
        std::vector<Blit> blits;
    };
    // Row n-1 serves NumberOfPasses n. The default 3 takes {8, 16}: on a 1080-pixel-wide screen C
    // is 540 wide, target 1 is 135 and target 2 is 67 (the division truncates). C is reduced into
    // 1, blurred into 2 and blurred back into 1. A new row must end with a blit into target 1,
    // since that is the one composited, and needs the range check below widened.
    static const Chain kChains[] = {
        {{2}, {{0, 1, 0}}},
        {{2, 4}, {{0, 2, 0}, {2, 1, 1}}},
        {{8, 16}, {{0, 1, 0}, {1, 2, 1}, {2, 1, 1}}},
        {{8, 16, 4}, {{0, 3, 0}, {3, 1, 1}, {1, 2, 1}, {2, 1, 1}}},
        {{4, 8, 16}, {{0, 1, 0}, {1, 2, 1}, {2, 3, 1}, {3, 2, 1}, {2, 1, 1}}},
    };
    // With no blur the longer chains have nothing to spread, so a BlurAmount of exactly 0 takes
    // the single reduce pass whatever NumberOfPasses says.
    const int chain = BlurAmount == 0.0f ? 1 : NumberOfPasses;
    std::shared_ptr<engine::RenderTexture> bloom;
    // A count outside 1 to 5 has no row: bloom stays null and the composite runs with no bloom
    // texture.
    if (chain >= 1 && chain <= 5) {
        const Chain& steps = kChains[chain - 1];
        // C goes in at index 0, which shifts the divisors to index 1 and up, as the blit numbers
        // expect.
        std::vector<std::shared_ptr<engine::RenderTexture>> targets{c};
        for (const int div : steps.divisors) targets.push_back(temp(div));
        for (const Blit& blit : steps.blits) {
            engine::Graphics::Blit(targets[blit.from].get(), targets[blit.to].get(), material.get(), blit.pass);
        }
        bloom = targets[1];
    }
    material->SetTexture(ids.bloomTexture, bloom);
    engine::Graphics::Blit(c.get(), destination, material.get(), 2);
    // Counts C as well: the default chain gives 3, a count without a row gives 1.
    lastTargets_ = static_cast<int>(taken.size());
    lastBloom_ = static_cast<bool>(bloom);
    // Released only after the composite, which still reads C and the bloom target.
    for (const auto& t : taken) engine::RenderTexture::ReleaseTemporary(t);
}

void CameraDepthSetter::Start() {
    // The camera must be found before the switch is applied: the command buffers are attached only
    // if it is there, and the applied flag stops a second try.
    targetCamera = GetComponent<engine::Camera>();
    ApplyCustomColDepth();
}

void CameraDepthSetter::OnPreRender() {
    ApplyCustomColDepth();
    if (!targetCamera) return;
    // A switch-off has just released the targets, so the camera must stop pointing at them before
    // it renders.
    if (!enableCustomColDepth) {
        targetCamera->SetTargetTexture(nullptr);
        return;
    }
    // The last frame's contents are not needed, so they are dropped before the camera draws again.
    for (auto* t : {&colorTexture, &depthTexture, &colorCopyTexture, &depthCopyTexture}) {
        if (*t) (*t)->DiscardContents();
    }
    engine::Shader::SetGlobalTexture(std::string(str::kGlobalColorCopy), colorCopyTexture);
    engine::Shader::SetGlobalTexture(std::string(str::kGlobalDepthCopy), depthCopyTexture);
    // The targets exist here because ApplyCustomColDepth ran first. Colour was created with 0
    // depth bits, so the depth buffer comes from the second texture.
    targetCamera->SetTargetBuffers(colorTexture->ColorBuffer(), depthTexture->DepthBuffer());
}

void CameraDepthSetter::ApplyCustomColDepth() {
    // Nothing happens while the switch and the applied state agree, which makes the per-frame call
    // cheap and keeps the buffers from being attached twice.
    if (enableCustomColDepth == customColDepthApplied) return;
    customColDepthApplied = enableCustomColDepth;
    if (!customColDepthApplied) {
        ReleaseCustomColDepth();
        return;
    }
    // The size is read at switch-on and stays fixed until the switch goes off and on again.
    const int w = engine::Screen::Width();
    const int h = engine::Screen::Height();
    colorTexture = engine::RenderTexture::Create(w, h, 0, engine::RenderTextureFormat::RGB111110Float);
    depthTexture = engine::RenderTexture::Create(w, h, 24);
    colorCopyTexture = engine::RenderTexture::Create(w, h, 0, engine::RenderTextureFormat::RGB111110Float);
    depthCopyTexture = engine::RenderTexture::Create(w, h, 0, engine::RenderTextureFormat::R16);
    colorTexture->SetName(std::string(str::kColorTargetName));
    depthTexture->SetName(std::string(str::kDepthTargetName));
    colorCopyTexture->SetName(std::string(str::kColorCopyName));
    depthCopyTexture->SetName(std::string(str::kDepthCopyName));
    copyColor = std::make_shared<engine::CommandBuffer>(std::string(str::kCopyColorBuffer));
    copyColor->CopyTexture(colorTexture->ColorBuffer(), colorCopyTexture->ColorBuffer());
    copyDepth = std::make_shared<engine::CommandBuffer>(std::string(str::kCopyDepthBuffer));
    // The colour copy has its source's size and format, so a texture copy will do; depth goes into
    // an R16 colour target, so it is blitted instead.
    copyDepth->Blit(depthTexture->DepthBuffer(), depthCopyTexture->ColorBuffer());
    present = std::make_shared<engine::CommandBuffer>(std::string(str::kPresentBuffer));
    present->Blit(colorTexture->ColorBuffer(), engine::RenderTarget::Screen());
    if (targetCamera) {
        targetCamera->AddCommandBuffer(engine::CameraEvent::AfterSkybox, copyColor);
        targetCamera->AddCommandBuffer(engine::CameraEvent::AfterForwardOpaque, copyDepth);
        targetCamera->AddCommandBuffer(engine::CameraEvent::AfterEverything, present);
    }
}

// May run twice, on switch-off and again on destruction: each pointer is checked and then reset,
// so the second run finds nothing to do.
void CameraDepthSetter::ReleaseCustomColDepth() {
    for (auto* t : {&colorTexture, &depthTexture, &colorCopyTexture, &depthCopyTexture}) {
        if (*t) (*t)->Release();
        t->reset();
    }
    // The events must match those used when the buffers were added in ApplyCustomColDepth, or the
    // removal would look in the wrong place.
    const std::pair<engine::CameraEvent, std::shared_ptr<engine::CommandBuffer>*> buffers[] = {
        {engine::CameraEvent::AfterSkybox, &copyColor},
        {engine::CameraEvent::AfterForwardOpaque, &copyDepth},
        {engine::CameraEvent::AfterEverything, &present}};
    for (const auto& [event, buffer] : buffers) {
        if (!*buffer) continue;
        if (targetCamera) targetCamera->RemoveCommandBuffer(event, *buffer);
        buffer->reset();
    }
}

void CameraDepthSetter::OnDestroy() { ReleaseCustomColDepth(); }

}  // namespace gameplay
