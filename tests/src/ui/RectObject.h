#pragma once
// A bare interface element for the widget tests: an object with a rectangle of a given size.

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace ui::testing {

inline engine::GameObject* RectObject(const char* name, engine::Vector2 size, engine::GameObject* parent = nullptr) {
    engine::GameObject* go = engine::GameObject::Create(name);
    auto* rect = go->AddComponent<engine::ui::RectTransform>();
    rect->SetSizeDelta(size);
    if (parent != nullptr) go->GetTransform().SetParent(&parent->GetTransform(), false);
    return go;
}

inline engine::ui::RectTransform& Rect(engine::GameObject* go) {
    return *dynamic_cast<engine::ui::RectTransform*>(&go->GetTransform());
}

}  // namespace ui::testing
