#pragma once
// src/screens/shop/ShopViews.h — small view steps the shop's windows share: showing or hiding
// an object only when its state changes, a control's click handler, and the pop-ups' scale-in.
// Main thread only.

#include <functional>
#include <utility>

#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "src/ui/EventTriggerListener.h"

namespace screens {

inline void SetShown(engine::GameObject* object, bool shown) {
    if (object != nullptr && object->ActiveSelf() != shown) object->SetActive(shown);
}

inline void SetShown(engine::Component* component, bool shown) {
    if (component != nullptr) SetShown(&component->GetGameObject(), shown);
}

// Makes `action` the control's one pointer-click handler; nothing without a control.
inline void OnPointerClick(engine::GameObject* control, std::function<void()> action) {
    if (auto* listener = ui::EventTriggerListener::Get(control)) {
        listener->onPointerClick = [action = std::move(action)](engine::ui::PointerEventData&) { action(); };
    }
}

// Flattens the window's rectangle and grows it back over 0.2 s.
inline void ScaleIn(engine::ui::RectTransform* rect) {
    if (rect == nullptr) return;
    rect->SetLocalScale({1.0f, 0.0f, 1.0f});
    engine::Tweens::Scale(*rect, engine::Vector3(1.0f), 0.2f)->SetTarget(rect);
}

}  // namespace screens
