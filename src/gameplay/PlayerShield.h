#pragma once
// src/gameplay/PlayerShield.h — the shield bar over the character while a shield runs.

#include "engine/core/Component.h"
#include "engine/core/TypeImpl.h"

namespace gameplay {

class PlayerShield : public engine::Component {
    ENGINE_COMPONENT(PlayerShield)
public:
    // Shows the bar full and plays the shield sound.
    void Show();
    void Hide();
    // Fill of the bar, 0..1.
    void SetSlider(float fill);
    float Slider() const { return fill_; }

private:
    float fill_ = 1.0f;
};

}  // namespace gameplay
