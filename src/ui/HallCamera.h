#pragma once
// src/ui/HallCamera.h — a camera that draws the 3D character standing over an interface anchor
// into a picture of the interface.
//
// The character stands in the interface's world space at the anchor, sized and offset in world
// units (the character manager's numbers). The hall is seen as the start-up camera sees the
// interface plane: from kCameraDistance world units in front of it, kViewHeight world units across
// the 1920-unit-high layout. So the camera frames the picture's rectangle scaled about the anchor
// by world units per screen pixel: the character shows at the anchor, as large beside the other
// controls as the layout means it, whatever the screen's size. The camera draws everything but the
// interface, on a clear background, into a target sized to the picture. Main thread only.

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/RenderTexture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace ui {

class HallCamera {
public:
    static constexpr float kCameraDistance = 10.0f;
    static constexpr float kViewHeight = 11.547f;  // 2 x 10 x tan(30 degrees)
    static constexpr float kLayoutHeight = 1920.0f;

    // Makes the camera (once) on a child object of `parent`.
    void Make(engine::Transform& parent);
    // Frames the camera on `picture`'s rectangle about `anchor` and sizes its target to the
    // picture; nothing while either is missing or the picture has no size on the screen.
    void Frame(engine::ui::RawImage* picture, const engine::ui::RectTransform* anchor);
    // Takes the target off `picture` and lets it go.
    void Release(engine::ui::RawImage* picture);

    engine::Camera* Camera() const { return camera_.Get(); }

    // Gives `character`, standing under an object of the interface, a size of `size` world units of
    // the hall whatever the sub-window layer's scale.
    static void SizeInHall(engine::Transform& character, float size);

private:
    engine::Ref<engine::Camera> camera_;
    std::shared_ptr<engine::RenderTexture> texture_;
};

}  // namespace ui
