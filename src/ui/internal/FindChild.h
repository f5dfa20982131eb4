#pragma once
// src/ui/internal/FindChild.h — a named descendant, depth first, for the controls of windows and
// elements.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace ui::internal {

// The first descendant of `parent` named `name` (depth first), skipping inactive ones unless
// `includeInactive`; null when none.
inline engine::GameObject* FindChild(engine::Transform& parent, const std::string& name, bool includeInactive) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        engine::Transform* child = parent.GetChild(i);
        engine::GameObject& go = child->GetGameObject();
        if (!includeInactive && !go.ActiveInHierarchy()) continue;
        if (go.Name() == name) return &go;
        if (engine::GameObject* found = FindChild(*child, name, includeInactive)) return found;
    }
    return nullptr;
}

}  // namespace ui::internal
