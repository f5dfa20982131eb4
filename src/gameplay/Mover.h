#pragma once
// src/gameplay/Mover.h — moves its object along a direction at a speed once a frame while on.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/TypeImpl.h"

namespace gameplay {

class Mover : public engine::Component {
    ENGINE_COMPONENT(Mover)
public:
    float speed = 0.0f;  // units per second
    engine::Vector3 direction{0.0f, 0.0f, 1.0f};

    // Starts (true) or stops (false) the movement.
    void Move(bool move) { moving_ = move; }
    bool IsMoving() const { return moving_; }

    void Update() override;
    static void DeclareFields(engine::FieldList<Mover>& f) {
        f.Add("speed", &Mover::speed);
        f.Add("direction", &Mover::direction);
    }

private:
    bool moving_ = false;
};

}  // namespace gameplay
