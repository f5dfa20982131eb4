#pragma once
// src/screens/progress/ProgressWidgets.h — small helpers the progression pop-ups share to wire
// their templates: a pointer-click handler on an object, the text or button item of an object.
// Main thread only.

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/ui/ButtonItem.h"
#include "src/ui/EventTriggerListener.h"
#include "src/ui/UiStrings.h"
#include "src/ui/internal/WindowSupport.h"

namespace screens {

// A press of `object` runs `action` (replacing its earlier click handlers); null does nothing.
inline void OnTap(engine::GameObject* object, std::function<void()> action) {
    if (object == nullptr) return;
    ui::EventTriggerListener::Get(object)->onPointerClick = [action = std::move(action)](engine::ui::PointerEventData&) {
        if (action) action();
    };
}

// The text component of `object`, or an empty reference.
inline engine::Ref<engine::ui::Text> TextOf(engine::GameObject* object) {
    if (object == nullptr) return {};
    return engine::Ref<engine::ui::Text>(object->GetComponent<engine::ui::Text>());
}

// The component T of the shared template at `path`, made under its placeholder `slot`; null
// without either.
template <typename T>
T* MakeShared(engine::GameObject* slot, std::string_view path) {
    if (slot == nullptr) return nullptr;
    auto prefab = ui::internal::WindowTemplate(std::string(path));
    if (!prefab) return nullptr;
    engine::GameObject* made = prefab->Instantiate(&slot->GetTransform(), false);
    return made != nullptr ? made->GetComponent<T>() : nullptr;
}

// The shared button item made under its placeholder `slot`.
inline ui::ButtonItem* MakeButtonItem(engine::GameObject* slot) {
    return MakeShared<ui::ButtonItem>(slot, ui::str::kPrefabButtonItem);
}

// The rectangle of `object`, or null.
inline engine::ui::RectTransform* RectOf(engine::GameObject* object) {
    return object != nullptr ? dynamic_cast<engine::ui::RectTransform*>(&object->GetTransform()) : nullptr;
}

}  // namespace screens
