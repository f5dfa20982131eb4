#pragma once
// src/ui/UIResourceBar.h — the bar of the player's resources at the top of the screen.

#include "src/ui/UIElementBase.h"

namespace ui {

class UIResourceBar : public UIElementBase {
public:
    // The player's level changed. The bar shows no level yet, so there is nothing to refresh.
    void OnUpdateLv() {}
};

}  // namespace ui
