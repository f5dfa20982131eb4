#pragma once
// src/ui/UICommonReturn.h — the common return button, shown above windows that ask for it.

#include <string_view>

#include "src/ui/UIElementBase.h"

namespace ui {

class UICommonReturn : public UIElementBase {
public:
    static constexpr std::string_view PrefabName = "Prefabs/UI/Common/UICommonReturn";
    UICommonReturn() = default;
    explicit UICommonReturn(engine::GameObject* parent) : UIElementBase(parent, PrefabName) {}
};

}  // namespace ui
