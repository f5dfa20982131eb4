#pragma once
// src/tools/SceneBehaviours.h — components that templates attach to scene objects; no game code
// creates or calls them, their settings come from the templates.
//
// uvAnimation scrolls one texture of its renderer's own material, once a frame after every other
// per-frame step. ActiveToggle shows or hides its object on each ToggleActive. MirrorReflection
// makes its object a planar mirror: just before a camera draws the object's renderer it renders
// the scene as seen in the mirror (the plane through the object with its up direction as normal)
// into a square render texture that the renderer's materials read.
//
// The reflection cameras clear as the drawing camera does; a camera that clears to the skybox
// draws the render settings' skybox (engine/scene3d/Light.h), the one skybox there is, so the
// reflection shows the same sky. Main thread only.
//
// Sections: uvAnimation · ActiveToggle · MirrorReflection

#include <utility>
#include <vector>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/TypeImpl.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/RenderTexture.h"

namespace engine {
class Renderer;
}

namespace tools {

// ---- uvAnimation ------------------------------------------------------------------------------

class uvAnimation : public engine::Component {
    ENGINE_COMPONENT(uvAnimation)
public:
    int materialIndex = 0;
    std::string textureName = "_MainTex";
    engine::Vector2 uvAnimationRate{1.0f, 0.0f};  // texture units a second

    void LateUpdate() override;
    // The accumulated offset; it keeps growing, never wrapped.
    engine::Vector2 Offset() const { return offset_; }
    static void DeclareFields(engine::FieldList<uvAnimation>& f);

private:
    engine::Vector2 offset_{0.0f, 0.0f};
};

// ---- ActiveToggle -----------------------------------------------------------------------------

class ActiveToggle : public engine::Component {
    ENGINE_COMPONENT(ActiveToggle)
public:
    // Flips the flag and makes the object's active state the flag: the first call activates.
    void ToggleActive();
    static void DeclareFields(engine::FieldList<ActiveToggle>& f);

private:
    bool flag_ = false;
};

// ---- MirrorReflection -------------------------------------------------------------------------

class MirrorReflection : public engine::Component {
    ENGINE_COMPONENT(MirrorReflection)
public:
    // Layer 4 never shows in a reflection, whatever m_ReflectLayers says.
    static constexpr int kHiddenLayer = 4;

    bool m_DisablePixelLights = true;
    int m_TextureSize = 256;
    float m_ClipPlaneOffset = 0.07f;
    engine::LayerMask m_ReflectLayers = engine::LayerMask::Everything();
    std::string refTexName = "_ReflectionTex";

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // The renderer's about-to-draw step; Camera::Current() is the drawing camera (none: nothing).
    void OnWillRenderObject();
    // The reflection for one drawing camera: the about-to-draw step's work.
    void RenderReflectionFor(engine::Camera& drawing);

    // The reflection camera kept for `drawing`, or null.
    engine::Camera* ReflectionCamera(const engine::Camera& drawing) const;
    int ReflectionCameraCount() const { return static_cast<int>(cameras_.size()); }
    const std::shared_ptr<engine::RenderTexture>& ReflectionTexture() const { return texture_; }

    // The matrix that mirrors points in the plane (n, d) with n·p + d = 0.
    static engine::Matrix4x4 CalculateReflectionMatrix(const engine::Vector4& plane);
    static void DeclareFields(engine::FieldList<MirrorReflection>& f);

private:
    void CreateMirrorObjects(engine::Camera& drawing);
    engine::Camera* ReflectionFor(engine::Camera& drawing);
    engine::Vector4 CameraSpacePlane(const engine::Camera& camera, const engine::Vector3& pos,
                                     const engine::Vector3& normal, float sideSign) const;
    void Clear();

    // Drawing camera and its reflection camera; a pair whose drawing camera is gone is dropped.
    std::vector<std::pair<engine::Ref<engine::Camera>, engine::Ref<engine::Camera>>> cameras_;
    std::shared_ptr<engine::RenderTexture> texture_;
    int textureSizeInUse_ = 0;
    bool insideRendering_ = false;
    engine::Ref<engine::Renderer> hooked_;
    int hookToken_ = 0;
};

}  // namespace tools
