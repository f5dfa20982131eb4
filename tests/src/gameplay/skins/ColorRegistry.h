#pragma once
// The colour registry the skins read their colours from: a palette and its manager.

#include "engine/core/Curve.h"
#include "engine/core/GameObject.h"
#include "src/gameplay/skins/ModifyColorManager.h"

namespace gameplay::skins::testing {

// A "Registry" object with a four-colour palette (red, green, blue, yellow) and the manager.
inline void MakeColorRegistry() {
    engine::GameObject* registry = engine::GameObject::Create("Registry");
    auto* palette = registry->AddComponent<ModifyColorrrrr>();
    palette->gradient = engine::Gradient({{{1, 0, 0, 1}, 0.0f}, {{0, 1, 0, 1}, 0.3f}, {{0, 0, 1, 1}, 0.6f}, {{1, 1, 0, 1}, 1.0f}}, {});
    registry->AddComponent<ModifyColorManager>();
}

}  // namespace gameplay::skins::testing
