#pragma once
// src/ui/UIMainMenu.h — the main menu along the bottom of the screen.

#include "engine/core/Object.h"
#include "src/ui/UIElementBase.h"

namespace ui {

class UIMainMenu : public UIElementBase {
public:
    // Shown while the menu fades out, so the fade has something to cover it.
    engine::Ref<engine::GameObject> decoration;

    // Activates the decoration, then fades as every element does.
    void Fade(std::function<void()> callback) override;
};

}  // namespace ui
