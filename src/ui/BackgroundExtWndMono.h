#pragma once
// src/ui/BackgroundExtWndMono.h — the dimmed background's view, carried by its template. It has no
// operations: when made it gives the picture its own copy of the background gradient material
// (interface templates cannot name a material), so UIGradient2 on the same object can colour it.

#include "engine/core/Component.h"

namespace ui {

class BackgroundExtWndMono : public engine::Component {
    ENGINE_COMPONENT(BackgroundExtWndMono)
public:
    void Awake() override;
};

}  // namespace ui
