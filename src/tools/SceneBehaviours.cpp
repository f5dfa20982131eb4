/*
 * Holds three independent scene components: a texture scroller, an active-state toggle and a
 * planar mirror. The mirror does most of the work: enabling it hooks the renderer's WillRender
 * event, and each event renders the scene through a hidden camera mirrored in the object's plane.
 * Each drawing camera has its own reflection camera, but they share one texture, which is redrawn
 * just before that camera draws the mirror. Disabling unhooks the event and frees the cameras and
 * the texture.
 */
#include "src/tools/SceneBehaviours.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/scene3d/Light.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/Renderer.h"

namespace tools {

ENGINE_DEFINE_COMPONENT(uvAnimation, engine::Component)
ENGINE_DEFINE_COMPONENT(ActiveToggle, engine::Component)
ENGINE_DEFINE_COMPONENT(MirrorReflection, engine::Component)

// ---- uvAnimation ------------------------------------------------------------------------------

void uvAnimation::LateUpdate() {
    // The offset advances before the checks below, so scrolling goes on while the renderer is
    // disabled and shows no jump back when it returns. At the default rate (1, 0), a frame of 0.02
    // s adds 0.02 to x.
    offset_ += uvAnimationRate * engine::Time::DeltaTime();
    engine::Renderer* renderer = GetGameObject().GetComponent<engine::Renderer>();
    if (renderer == nullptr || !renderer->Enabled()) return;
    const auto& materials = renderer->GetMaterials();
    // materialIndex is a template setting, so it may not fit this renderer's material list; an
    // index outside it, or an empty slot, is skipped.
    if (materialIndex < 0 || materialIndex >= static_cast<int>(materials.size()) || !materials[materialIndex]) return;
    materials[materialIndex]->SetTextureOffset(textureName, offset_);
}

void uvAnimation::DeclareFields(engine::FieldList<uvAnimation>& f) {
    f.Add("materialIndex", &uvAnimation::materialIndex);
    f.Add("textureName", &uvAnimation::textureName);
    f.Add("uvAnimationRate", &uvAnimation::uvAnimationRate);
}

// ---- ActiveToggle -----------------------------------------------------------------------------

void ActiveToggle::ToggleActive() {
    // The flag is not read from the object. One that is already active stays active on the first
    // call and is hidden by the second.
    flag_ = !flag_;
    GetGameObject().SetActive(flag_);
}

void ActiveToggle::DeclareFields(engine::FieldList<ActiveToggle>&) {}

// ---- MirrorReflection -------------------------------------------------------------------------

void MirrorReflection::OnEnable() {
    engine::Renderer* renderer = GetGameObject().GetComponent<engine::Renderer>();
    // A hook that is still held is kept, so enabling twice does not subscribe twice and render the
    // reflection twice per draw.
    if (renderer == nullptr || hooked_) return;
    hooked_ = renderer;
    hookToken_ = renderer->WillRender.Add([this](engine::Camera&) { OnWillRenderObject(); }, this);
}

void MirrorReflection::OnDisable() {
    // The hook captures this, so it has to go before the component does. The renderer may already
    // have been destroyed, in which case there is nothing left to unhook.
    if (engine::Renderer* renderer = hooked_.Get()) renderer->WillRender.Remove(hookToken_);
    hooked_ = nullptr;
    hookToken_ = 0;
    Clear();
}

void MirrorReflection::OnDestroy() { Clear(); }

// The reflection cameras sit on objects of their own that nothing here parents to the mirror, so
// they must be destroyed explicitly. Running it again is harmless, as the list is empty by then;
// OnDisable and OnDestroy both call it.
void MirrorReflection::Clear() {
    texture_.reset();
    textureSizeInUse_ = 0;
    for (auto& [drawing, reflection] : cameras_) {
        if (reflection) engine::Destroy(&reflection->GetGameObject());
    }
    cameras_.clear();
}

engine::Camera* MirrorReflection::ReflectionCamera(const engine::Camera& drawing) const {
    for (const auto& [cam, reflection] : cameras_) {
        if (cam.Get() == &drawing) return reflection.Get();
    }
    return nullptr;
}

engine::Camera* MirrorReflection::ReflectionFor(engine::Camera& drawing) {
    // A drawing camera that is gone no longer needs its reflection camera.
    std::erase_if(cameras_, [](auto& pair) {
        if (pair.first) return false;
        if (pair.second) engine::Destroy(&pair.second->GetGameObject());
        return true;
    });
    // The lookup comes after the purge above, so pairs of destroyed cameras are gone before a new
    // one is added.
    if (engine::Camera* found = ReflectionCamera(drawing); found != nullptr) return found;
    engine::GameObject* go = engine::GameObject::Create("Mirror Refl Camera for " + drawing.GetGameObject().Name());
    auto* camera = go->AddComponent<engine::Camera>();
    // Left disabled because it is meant to draw only through the explicit Render call in
    // RenderReflectionFor.
    camera->SetEnabled(false);
    cameras_.emplace_back(engine::Ref<engine::Camera>(&drawing), engine::Ref<engine::Camera>(camera));
    return camera;
}

void MirrorReflection::CreateMirrorObjects(engine::Camera& drawing) {
    // Comparing sizes lets m_TextureSize change at run time: the next draw replaces the texture.
    // Clear resets the remembered size to 0.
    if (!texture_ || textureSizeInUse_ != m_TextureSize) {
        texture_ = engine::RenderTexture::Create(m_TextureSize, m_TextureSize, 16);
        textureSizeInUse_ = m_TextureSize;
    }
    ReflectionFor(drawing);
}

engine::Matrix4x4 MirrorReflection::CalculateReflectionMatrix(const engine::Vector4& p) {
    // Column-major: m[column][row].
    engine::Matrix4x4 m(1.0f);
    // Each point p becomes p - 2(n·p + d)n, which needs n to have unit length. For n = (0, 1, 0)
    // and d = -2.07, m[1][1] is -1 and m[3][1] is 4.14, so a point at y = 5 lands at -5 + 4.14 =
    // -0.86, as far below 2.07 as it was above.
    m[0][0] = 1.0f - 2.0f * p.x * p.x;
    m[1][0] = -2.0f * p.x * p.y;
    m[2][0] = -2.0f * p.x * p.z;
    m[3][0] = -2.0f * p.w * p.x;
    m[0][1] = -2.0f * p.y * p.x;
    m[1][1] = 1.0f - 2.0f * p.y * p.y;
    m[2][1] = -2.0f * p.y * p.z;
    m[3][1] = -2.0f * p.w * p.y;
    m[0][2] = -2.0f * p.z * p.x;
    m[1][2] = -2.0f * p.z * p.y;
    m[2][2] = 1.0f - 2.0f * p.z * p.z;
    m[3][2] = -2.0f * p.w * p.z;
    return m;
}

engine::Vector4 MirrorReflection::CameraSpacePlane(const engine::Camera& camera, const engine::Vector3& pos,
                                                   const engine::Vector3& normal, float sideSign) const {
    const engine::Vector3 offsetPos = pos + normal * m_ClipPlaneOffset;
    const engine::Matrix4x4 m = camera.WorldToCameraMatrix();
    // The point is transformed with w = 1 and the normal with w = 0, so the camera's translation
    // moves the point but leaves the direction alone.
    const engine::Vector3 cpos = engine::Vector3(m * engine::Vector4(offsetPos, 1.0f));
    const engine::Vector3 cnormal = glm::normalize(engine::Vector3(m * engine::Vector4(normal, 0.0f))) * sideSign;
    // The last component makes dot(n, p) + w zero for points on the plane, the same form
    // CalculateReflectionMatrix takes.
    return {cnormal, -glm::dot(cpos, cnormal)};
}

void MirrorReflection::OnWillRenderObject() {
    if (engine::Camera* drawing = engine::Camera::Current()) RenderReflectionFor(*drawing);
}

void MirrorReflection::RenderReflectionFor(engine::Camera& camera) {
    engine::Renderer* renderer = hooked_.Get();
    // insideRendering_ stops recursion: the reflection camera may see this very mirror, whose
    // WillRender event would otherwise start another reflection inside the first.
    if (!Enabled() || renderer == nullptr || !renderer->Enabled() || !renderer->GetSharedMaterial() || insideRendering_) {
        return;
    }
    insideRendering_ = true;
    engine::Camera* drawing = &camera;
    CreateMirrorObjects(*drawing);
    engine::Camera* reflection = ReflectionCamera(*drawing);

    const engine::Transform& self = GetTransform();
    const engine::Vector3 pos = self.Position();
    const engine::Vector3 normal = self.Up();

    // The pixel light count is a global setting, so it is saved here and put back after the
    // render. An early return added in between would leave it at 0 for the whole scene, and
    // insideRendering_ stuck at true.
    const int oldPixelLights = engine::QualitySettings::PixelLightCount();
    if (m_DisablePixelLights) engine::QualitySettings::SetPixelLightCount(0);

    // The drawing camera's settings; the skybox is the render settings' one for both.
    reflection->SetClearFlags(drawing->ClearFlags());
    // Copied on every draw, because the drawing camera's settings can change between frames.
    reflection->SetBackgroundColor(drawing->BackgroundColor());
    reflection->SetFarClipPlane(drawing->FarClipPlane());
    reflection->SetNearClipPlane(drawing->NearClipPlane());
    reflection->SetOrthographic(drawing->Orthographic());
    reflection->SetFieldOfView(drawing->FieldOfView());
    reflection->SetAspect(drawing->Aspect());
    reflection->SetOrthographicSize(drawing->OrthographicSize());

    // Moves the plane along its normal by m_ClipPlaneOffset. With the normal straight up, the
    // object at y = 2 and an offset of 0.07, d is -2.07, which puts the plane at y = 2.07, the
    // same one CameraSpacePlane clips against.
    const float d = -glm::dot(normal, pos) - m_ClipPlaneOffset;
    const engine::Matrix4x4 reflect = CalculateReflectionMatrix(engine::Vector4(normal, d));
    const engine::Vector3 oldPos = drawing->GetTransform().Position();
    const engine::Vector3 newPos = engine::Vector3(reflect * engine::Vector4(oldPos, 1.0f));
    // The reflection applies first, so world points are mirrored and then viewed as the drawing
    // camera views them. CameraSpacePlane reads this matrix back, so it must be set before the
    // clip plane is computed.
    reflection->SetWorldToCameraMatrix(drawing->WorldToCameraMatrix() * reflect);

    const engine::Vector4 clipPlane = CameraSpacePlane(*reflection, pos, normal, 1.0f);
    // The oblique projection uses the mirror plane as its near plane, which keeps geometry behind
    // the mirror out of the reflection.
    reflection->SetProjectionMatrix(drawing->CalculateObliqueMatrix(clipPlane));

    // Clears bit 4 whatever the setting says: a mask of 0xFFFFFFFF becomes 0xFFFFFFEF.
    reflection->SetCullingMask(engine::LayerMask(m_ReflectLayers.value & ~(1u << kHiddenLayer)));
    reflection->SetTargetTexture(texture_);

    const bool oldInvert = engine::Camera::InvertCulling();
    // Mirroring reverses the winding of triangles, so without inverted culling the reflection
    // would show back faces and drop front ones. This too is global state and is restored right
    // after the render.
    engine::Camera::SetInvertCulling(true);
    engine::Transform& reflectionTransform = reflection->GetTransform();
    reflectionTransform.SetPosition(newPos);
    const engine::Vector3 euler = drawing->GetTransform().GetEulerAngles();
    reflectionTransform.SetEulerAngles({0.0f, euler.y, euler.z});
    reflection->Render();
    engine::Camera::SetInvertCulling(oldInvert);

    for (const auto& material : renderer->GetSharedMaterials()) {
        // Materials without the refTexName property are left alone, so a renderer can mix mirror
        // and ordinary materials.
        if (material && material->HasProperty(refTexName)) material->SetTexture(refTexName, texture_);
    }
    if (m_DisablePixelLights) engine::QualitySettings::SetPixelLightCount(oldPixelLights);
    insideRendering_ = false;
}

void MirrorReflection::DeclareFields(engine::FieldList<MirrorReflection>& f) {
    f.Add("m_DisablePixelLights", &MirrorReflection::m_DisablePixelLights);
    f.Add("m_TextureSize", &MirrorReflection::m_TextureSize);
    f.Add("m_ClipPlaneOffset", &MirrorReflection::m_ClipPlaneOffset);
    f.Add("m_ReflectLayers", &MirrorReflection::m_ReflectLayers);
    f.Add("refTexName", &MirrorReflection::refTexName);
}

}  // namespace tools
