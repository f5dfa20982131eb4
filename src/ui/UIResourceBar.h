#pragma once
// src/ui/UIResourceBar.h — the bar of the player's resources at the top of the screen.

#include "src/ui/UIElementBase.h"

namespace ui {

class UIResourceBar : public UIElementBase {};

}  // namespace ui
