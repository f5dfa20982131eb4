#pragma once
// src/gameplay/LineShape.h — one ring of line pieces that flies towards the camera.
//
// A shape waits hidden (its object inactive) in the line spawner's pool until its turn; shown, it
// starts at its depth, moves towards the camera once a frame and hides itself behind it.

#include "engine/core/Component.h"
#include "engine/core/TypeImpl.h"

namespace gameplay {

class LineShape : public engine::Component {
    ENGINE_COMPONENT(LineShape)
public:
    // Starts (or restarts) the shape from its start depth.
    void Show();
    // Stops the shape and deactivates its object.
    void Hide();
    // The per-frame step: closer by the frame time × speed; hidden at −4.5 or nearer.
    void Advance();

    bool IsShown() const { return isShown; }
    float CurrentZ() const { return currentZ; }
    float StartZ() const { return startZ; }
    float MoveSpeed() const { return moveSpeed; }

    void Awake() override { OnCreated(); }
    void Update() override { Advance(); }

protected:
    // Sets the kind's start depth and speed.
    virtual void OnCreated() {}

    float startZ = 30.0f;
    float currentZ = 0.0f;
    bool isShown = false;
    float moveSpeed = 10.0f;
};

// The wide circle: forty pieces on a radius of 2.3, from depth 39.
class LineCircle : public LineShape {
    ENGINE_COMPONENT(LineCircle)
protected:
    void OnCreated() override;
};

// The small fast circle: thirty pieces on a radius of 0.57.
class LineCircleFast : public LineShape {
    ENGINE_COMPONENT(LineCircleFast)
protected:
    void OnCreated() override;
};

}  // namespace gameplay
