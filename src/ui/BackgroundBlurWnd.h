#pragma once
// src/ui/BackgroundBlurWnd.h — the shared blurred background: one object, made on first use and
// kept, showing a blurred still of a camera's image behind windows that ask for it
// (WindowOptions::BackgroundBlur). The still is taken when the blur is shown and does not follow
// the scene. Main thread only.

#include "engine/core/GameObject.h"
#include "engine/scene3d/Camera.h"

namespace ui {

class StaticBluredScreen;

class BackgroundBlurWnd {
public:
    // The blur object, made on first read (again once destroyed) and placed on every read: under
    // the Main layer for the level's camera, else on the MessageBox layer, turned to face it;
    // null, logged, when its template is missing.
    static engine::GameObject* BackgroundBlur();
    static StaticBluredScreen* Picture();
    static bool Visible();
    // Showing captures the capture camera's image; hiding clears the picture.
    static void SetVisible(bool visible);
    // Remembers `camera` (null: the level's main camera) and shows or hides the blur.
    static void Locate(bool show, engine::Camera* camera);

private:
    static inline engine::Ref<engine::Camera> camera_;
    static inline bool levelCamera_ = true;
};

}  // namespace ui
