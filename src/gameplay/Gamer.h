#pragma once
// src/gameplay/Gamer.h — the in-game controller of a level.

#include "engine/core/Component.h"

namespace gameplay {

class Gamer : public engine::Component {
    ENGINE_COMPONENT(Gamer)
public:
    // Sets up the level scene: vibration is prepared and allowed from here on.
    void InitializeScene();
};

}  // namespace gameplay
