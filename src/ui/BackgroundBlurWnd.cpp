/*
 * Manages one blur object shared by the windows, instantiated from a template and held in a
 * file-level reference. Locate stores which camera to use and then calls SetVisible, which obtains
 * the object through BackgroundBlur, sets its active state and captures or clears the picture.
 * BackgroundBlur also reparents the object on each call, so even the getters can create and move
 * it.
 */
#include "src/ui/BackgroundBlurWnd.h"

#include <string>

#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/core/Log.h"
#include "src/gameplay/Gamer.h"
#include "src/ui/StaticBluredScreen.h"
#include "src/ui/UIRoot.h"
#include "src/ui/UiStrings.h"

namespace ui {

namespace {
engine::Ref<engine::GameObject> blur;

// Uses only an existing UIRoot and returns null when there is none or it lacks the layer; the blur
// is then left without a parent.
engine::GameObject* LayerObject(CanvasLayer layer) {
    UIRoot* root = UIRoot::Existing();
    if (root == nullptr) return nullptr;
    auto it = root->AllUICanvas().find(layer);
    return it != root->AllUICanvas().end() ? it->second : nullptr;
}
}  // namespace

engine::GameObject* BackgroundBlurWnd::BackgroundBlur() {
    if (!blur) {
        std::string error;
        const std::string path(str::kPrefabBackgroundBlur);
        auto prefab = std::dynamic_pointer_cast<engine::Template>(
            engine::Resources::TryLoad(path, engine::Template::StaticKind(), error));
        if (!prefab) {
            engine::Log::Error(std::string(str::kErrBackgroundTemplate) + path);
            return nullptr;
        }
        blur = prefab->Instantiate(nullptr, false);
        if (!blur) return nullptr;
    }
    gameplay::Gamer* gamer = gameplay::Gamer::Instance();
    engine::Camera* level = gamer != nullptr ? gamer->MainCamera.Get() : nullptr;
    engine::Transform& t = blur->GetTransform();
    // A camera passed explicitly still counts as the level's camera when it is the Gamer's
    // MainCamera.
    if (levelCamera_ || camera_.Get() == level) {
        engine::GameObject* main = LayerObject(CanvasLayer::Main);
        t.SetParent(main != nullptr ? &main->GetTransform() : nullptr, false);
        t.SetLocalRotation(engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));  // identity (w, x, y, z)
    } else {
        engine::GameObject* box = LayerObject(CanvasLayer::MessageBox);
        t.SetParent(box != nullptr ? &box->GetTransform() : nullptr, false);
        engine::Vector3 p = t.LocalPosition();
        p.z = -100.0f;
        t.SetLocalPosition(p);
        t.SetLocalRotation(engine::QuaternionAngleAxis(180.0f, engine::Vector3(1.0f, 0.0f, 0.0f)));
    }
    // First among its siblings, so the layer's other children are drawn over it.
    t.SetAsFirstSibling();
    return blur.Get();
}

StaticBluredScreen* BackgroundBlurWnd::Picture() {
    engine::GameObject* object = BackgroundBlur();
    return object != nullptr ? object->GetComponent<StaticBluredScreen>() : nullptr;
}

bool BackgroundBlurWnd::Visible() {
    engine::GameObject* object = BackgroundBlur();
    return object != nullptr && object->ActiveSelf();
}

void BackgroundBlurWnd::SetVisible(bool visible) {
    engine::GameObject* object = BackgroundBlur();
    if (object == nullptr) return;
    object->SetActive(visible);
    StaticBluredScreen* picture = object->GetComponent<StaticBluredScreen>();
    if (picture == nullptr) return;
    // Capture runs after SetActive, on an object that is already active and placed.
    if (visible) picture->Capture(levelCamera_ ? nullptr : camera_.Get());
    else picture->SetTexture(nullptr);
}

void BackgroundBlurWnd::Locate(bool show, engine::Camera* camera) {
    camera_ = camera;
    // Kept apart from camera_, because that reference also reads null once its camera is
    // destroyed. Both must be set before SetVisible, which uses them for placement and capture.
    levelCamera_ = camera == nullptr;
    SetVisible(show);
}

}  // namespace ui
