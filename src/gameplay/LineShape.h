#pragma once
// src/gameplay/LineShape.h — one ring of line pieces that flies towards the camera.
//
// A shape waits hidden (its object inactive) in the line spawner's pool until its turn.

#include "engine/core/Component.h"

namespace gameplay {

class LineShape : public engine::Component {
    ENGINE_COMPONENT(LineShape)
public:
    // Stops the shape and deactivates its object.
    void Hide();

    bool IsShown() const { return isShown; }

protected:
    bool isShown = false;
};

}  // namespace gameplay
