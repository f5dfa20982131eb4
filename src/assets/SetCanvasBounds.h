#pragma once
// src/assets/SetCanvasBounds.h — stretches a child panel over a rectangle of the screen, and adds
// child objects with a component.
//
// SetCanvasBounds finds the child named "Panel" directly under its object when it is made. The
// platform's display flag and number (false and 80 until reported) are asked of the phone's
// current activity when first enabled; the desktop platform has no activity, so the defaults
// stand there. Main thread only.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeImpl.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace assets {

class SetCanvasBounds : public engine::Component {
    ENGINE_COMPONENT(SetCanvasBounds)
public:
    // Anchors the panel to `area` (pixels from the bottom left of the screen, at the screen's
    // size now) with no offsets; logged and ignored without a panel.
    void FitTo(const engine::Rect& area);

    engine::ui::RectTransform* Panel() const;
    const engine::Rect& Bounds() const { return bounds; }
    bool PlatformFlag() const { return platformFlag; }
    int PlatformValue() const { return platformValue; }

    void Awake() override;

private:
    engine::Ref<engine::ui::RectTransform> panel;
    engine::Rect bounds;
    bool platformFlag = false;
    int platformValue = 80;
};

class TextProUtil {
public:
    // A new image component showing `sprite` on `object`.
    static engine::ui::Image* AddImage(engine::GameObject* object, std::shared_ptr<engine::Sprite> sprite) {
        if (object == nullptr) return nullptr;
        auto* image = object->AddComponent<engine::ui::Image>();
        image->SetSprite(std::move(sprite));
        return image;
    }
    // A new empty object under `parent` carrying a new T; `isWorldStays` keeps its world placement.
    template <typename T>
    static T* AddChild(engine::GameObject* parent, bool isWorldStays) {
        engine::GameObject* child = engine::GameObject::Create();
        if (parent != nullptr) child->GetTransform().SetParent(&parent->GetTransform(), isWorldStays);
        return child->AddComponent<T>();
    }
};

}  // namespace assets
