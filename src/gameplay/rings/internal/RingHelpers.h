#pragma once
// src/gameplay/rings/internal/RingHelpers.h — what several ring files ask of the player and of
// vectors. Private to the rings.

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "src/gameplay/IPlayer.h"
#include "src/gameplay/PlayerBinding.h"
#include "src/gameplay/skins/PlayerManager.h"

namespace gameplay::rings::internal {

// The shown character, or null.
inline gameplay::IPlayer* CurrentPlayer() {
    skins::PlayerManager* manager = skins::PlayerManager::Instance();
    return manager != nullptr ? manager->player.Get() : nullptr;
}

// The character's scene references, or null.
inline gameplay::PlayerBinding* CurrentBinding() {
    gameplay::IPlayer* player = CurrentPlayer();
    return player != nullptr ? player->PlayerBinding() : nullptr;
}

// Where a strike meets its ring, or null.
inline engine::Transform* StrikeAnchor() {
    gameplay::PlayerBinding* binding = CurrentBinding();
    return binding != nullptr ? binding->CorrectTs() : nullptr;
}

// `v` of unit length; the zero vector for a length of 0.00001 or less.
inline engine::Vector3 NormalizedOrZero(const engine::Vector3& v) {
    const float length = glm::length(v);
    return length <= 0.00001f ? engine::Vector3(0.0f) : v / length;
}

}  // namespace gameplay::rings::internal
