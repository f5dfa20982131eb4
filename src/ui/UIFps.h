#pragma once
// src/ui/UIFps.h — the frame-rate display.

#include <string_view>

#include "src/ui/UIElementBase.h"

namespace ui {

class UIFps : public UIElementBase {
public:
    static constexpr std::string_view PrefabName = "Prefabs/UI/Common/UIFps";
    UIFps() = default;
    explicit UIFps(engine::GameObject* parent) : UIElementBase(parent, PrefabName) {}
};

}  // namespace ui
