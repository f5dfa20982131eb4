#include "src/gameplay/GameFailMask.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace gameplay {

ENGINE_DEFINE_COMPONENT(GameFailMask, engine::Component)

void GameFailMask::SetActive(bool active) {
    alpha = 0.0f;
    GetGameObject().SetActive(active);
}

void GameFailMask::PlayFlash() {
    ++flashes;
    alpha = 1.0f;
}

void GameFailMask::Update() { alpha = std::max(0.0f, alpha - engine::Time::DeltaTime() * 3.0f); }

}  // namespace gameplay
