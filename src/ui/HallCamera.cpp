/*
 * Shows the hall inside an interface picture: a camera renders into a texture that the RawImage
 * displays. Make creates the camera, and Frame does nothing until that has happened. Frame derives
 * position, field of view and texture size from the picture's current corners, so it has to be
 * called again when the layout changes. Release drops the texture, and the next Frame builds a new
 * one.
 */
#include "src/ui/HallCamera.h"

#include <cmath>
#include <cstdint>

#include "engine/core/Curve.h"
#include "src/ui/UIRoot.h"

namespace ui {

void HallCamera::Make(engine::Transform& parent) {
    if (camera_) return;
    engine::GameObject* object = engine::GameObject::Create("HallCamera");
    object->GetTransform().SetParent(&parent, false);
    engine::Camera* camera = object->AddComponent<engine::Camera>();
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    // Everything but the interface, which the picture itself belongs to.
    const int uiLayer = engine::LayerMask::NameToLayer("UI");
    std::uint32_t mask = 0xFFFFFFFFu;
    // A negative index means the layer name is unknown; the mask then stays full, as a negative
    // shift is undefined.
    if (uiLayer >= 0) mask &= ~(1u << static_cast<unsigned>(uiLayer));
    camera->SetCullingMask(engine::LayerMask(mask));
    camera_ = camera;
}

void HallCamera::Frame(engine::ui::RawImage* picture, const engine::ui::RectTransform* anchor) {
    engine::Camera* camera = camera_.Get();
    auto* rect = picture != nullptr ? dynamic_cast<engine::ui::RectTransform*>(&picture->GetTransform()) : nullptr;
    if (camera == nullptr || rect == nullptr || anchor == nullptr || rect->GetRect().height <= 0.0f) return;
    engine::Vector3 c[4];
    rect->GetWorldCorners(c);
    const float width = c[2].x - c[0].x;
    const float height = c[2].y - c[0].y;
    if (width < 1.0f || height < 1.0f) return;
    // World units of the hall per screen pixel: the layout's 1920 units span kViewHeight.
    const float pixelsPerUnit = height / rect->GetRect().height;
    const float worldPerPixel = kViewHeight / kLayoutHeight / pixelsPerUnit;
    const engine::Vector3 a = anchor->Position();
    const engine::Vector3 centre = (c[0] + c[2]) * 0.5f;
    camera->GetTransform().SetPosition({a.x + (centre.x - a.x) * worldPerPixel, a.y + (centre.y - a.y) * worldPerPixel,
                                        a.z - kCameraDistance});
    camera->GetTransform().SetRotation(engine::QuaternionIdentity());
    const float halfHeight = height * worldPerPixel * 0.5f;
    // Makes the visible height at the anchor's depth match the picture: half height 3 at distance
    // 10 gives about 33.4 degrees.
    camera->SetFieldOfView(glm::degrees(2.0f * std::atan(halfHeight / kCameraDistance)));
    camera->SetAspect(width / height);
    const int w = static_cast<int>(std::lround(width));
    const int h = static_cast<int>(std::lround(height));
    // Rebuilt only when the rounded size changes; camera and picture must then both get the new
    // texture.
    if (!texture_ || texture_->Width() != w || texture_->Height() != h) {
        texture_ = engine::RenderTexture::Create(w, h, 24);
        camera->SetTargetTexture(texture_);
        picture->SetTexture(texture_);
    }
}

void HallCamera::Release(engine::ui::RawImage* picture) {
    if (picture != nullptr) picture->SetTexture(nullptr);
    texture_.reset();
}

void HallCamera::SizeInHall(engine::Transform& character, float size) {
    engine::Vector3 s(1.0f);
    if (UIRoot* root = UIRoot::Existing()) {
        const auto& layers = root->AllUICanvas();
        const auto layer = layers.find(CanvasLayer::SubWindow);
        if (layer != layers.end() && layer->second != nullptr) s = layer->second->GetTransform().LocalScale();
    }
    // Cancels the layer's scale: size 1 under a layer scaled 0.5 becomes local scale 2. A zero
    // component would divide by zero, so the character keeps its scale.
    if (s.x != 0.0f && s.y != 0.0f && s.z != 0.0f) character.SetLocalScale({size / s.x, size / s.y, size / s.z});
}

}  // namespace ui
