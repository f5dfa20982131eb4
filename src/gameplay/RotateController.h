#pragma once
// src/gameplay/RotateController.h — turns the player's rotating parent about the tunnel axis.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/TypeImpl.h"

namespace gameplay {

class RotateController : public engine::Component {
    ENGINE_COMPONENT(RotateController)
public:
    engine::Vector3 axis{0.0f, 0.0f, 1.0f};
    float rate = 1.0f;           // refreshed from the saved steering rate on every call
    std::int16_t threshold = 10;  // degrees of one step above which the lean is considered
    int lastMoveDir = -1;

    // Turns by `fraction` of a full turn times the steering rate; a large step leans the player.
    void Roate(float fraction);
    // The roll about the tunnel axis in degrees, 0 up to 360.
    float AngleZ() const;
};

}  // namespace gameplay
