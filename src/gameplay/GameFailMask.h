#pragma once
// src/gameplay/GameFailMask.h — the red screen mask that flashes while the player fails.

#include "engine/core/Component.h"
#include "engine/core/TypeImpl.h"

namespace gameplay {

class GameFailMask : public engine::Component {
    ENGINE_COMPONENT(GameFailMask)
public:
    float alpha = 0.0f;
    int flashes = 0;

    void SetActive(bool active);
    // One flash: full alpha, fading back over the flash time.
    void PlayFlash();
    void Update() override;
};

}  // namespace gameplay
