#pragma once
// src/gameplay/Mover.h — moves its object along a direction of its own axes at a speed, once a
// frame, while switched on. It stands still from creation and from its first run until Move(true).

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/TypeImpl.h"

namespace gameplay {

class Mover : public engine::Component {
    ENGINE_COMPONENT(Mover)
public:
    float speed = 0.0f;  // units per second
    engine::Vector3 direction{0.0f, 0.0f, 1.0f};
    bool isStop = true;

    // Starts (true) or stops (false) the movement.
    void Move(bool needMove) { isStop = !needMove; }
    bool IsMoving() const { return !isStop; }
    float GetSpeed() const { return speed; }
    void SetSpeed(float s) { speed = s; }

    void Awake() override { isStop = true; }
    void Start() override { isStop = true; }
    void Update() override;
    static void DeclareFields(engine::FieldList<Mover>& f) {
        f.Add("speed", &Mover::speed);
        f.Add("direction", &Mover::direction);
    }
};

}  // namespace gameplay
