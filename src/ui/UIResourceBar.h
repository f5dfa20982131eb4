#pragma once
// src/ui/UIResourceBar.h — the bar of the player's resources at the top of the screen.

#include <string_view>

#include "src/ui/UIElementBase.h"

namespace ui {

class UIResourceBar : public UIElementBase {
public:
    static constexpr std::string_view PrefabName = "Prefabs/UI/Common/UIResourceBar";
    UIResourceBar() = default;
    explicit UIResourceBar(engine::GameObject* parent) : UIElementBase(parent, PrefabName) {}
    // Registers the bar's message-bus listeners (once).
    void AddMessageListener() { listening = true; }
    // Whether the bar should appear when a window asks for it.
    bool NeedShow() const { return true; }
    bool listening = false;

    // The player's level changed. The bar shows no level yet, so there is nothing to refresh.
    void OnUpdateLv() {}
};

}  // namespace ui
