#pragma once
// src/gameplay/CameraEffects.h — how the level's cameras make their image: bloom over the main
// camera's finished image, and a camera that renders into its own colour and depth targets,
// publishes copies of both to every shader and presents the colour to the screen.

#include <array>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/TypeImpl.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/CommandBuffer.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/RenderTexture.h"

namespace gameplay {

class BloomImageEffect : public engine::Component, public engine::ImageEffect {
    ENGINE_COMPONENT(BloomImageEffect)
public:
    int NumberOfPasses = 3;
    float BlurAmount = 2.0f;
    engine::Color BloomColor{1.0f, 1.0f, 1.0f, 1.0f};
    float BloomAmount = 1.0f;
    float BloomThreshold = 0.2f;
    std::shared_ptr<engine::Material> material;  // three passes: reduce, blur, composite

    // The temporary targets of the last image, in chain order, and whether it got a bloom texture.
    int LastTargetCount() const { return lastTargets_; }
    bool LastHadBloom() const { return lastBloom_; }

    void Awake() override;
    void ProcessImage(engine::RenderTexture& source, engine::RenderTexture* destination) override;
    static void DeclareFields(engine::FieldList<BloomImageEffect>& f);

private:
    int lastTargets_ = 0;
    bool lastBloom_ = false;
};

class CameraDepthSetter : public engine::Component {
    ENGINE_COMPONENT(CameraDepthSetter)
public:
    bool enableCustomColDepth = false;
    bool customColDepthApplied = false;
    engine::Ref<engine::Camera> targetCamera;
    std::shared_ptr<engine::RenderTexture> colorTexture, depthTexture, colorCopyTexture, depthCopyTexture;

    void Start() override;
    void OnPreRender() override;
    void OnDestroy() override;
    static void DeclareFields(engine::FieldList<CameraDepthSetter>& f) {
        f.Add("enableCustomColDepth", &CameraDepthSetter::enableCustomColDepth);
    }

private:
    void ApplyCustomColDepth();
    void ReleaseCustomColDepth();
    std::shared_ptr<engine::CommandBuffer> copyColor, copyDepth, present;
};

}  // namespace gameplay
