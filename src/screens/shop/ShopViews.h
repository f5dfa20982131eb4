#pragma once
// src/screens/shop/ShopViews.h — small view steps the shop's windows share: showing or hiding
// an object only when its state changes, and the pop-ups' scale-in. Main thread only.

#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace screens {

inline void SetShown(engine::GameObject* object, bool shown) {
    if (object != nullptr && object->ActiveSelf() != shown) object->SetActive(shown);
}

inline void SetShown(engine::Component* component, bool shown) {
    if (component != nullptr) SetShown(&component->GetGameObject(), shown);
}

// Flattens the window's rectangle and grows it back over 0.2 s.
inline void ScaleIn(engine::ui::RectTransform* rect) {
    if (rect == nullptr) return;
    rect->SetLocalScale({1.0f, 0.0f, 1.0f});
    engine::Tweens::Scale(*rect, engine::Vector3(1.0f), 0.2f)->SetTarget(rect);
}

}  // namespace screens
