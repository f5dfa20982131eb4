#pragma once
// src/ui/UIQvm.h — the language switcher that steps through the languages.

#include <string_view>

#include "src/ui/UIElementBase.h"

namespace ui {

class UIQvm : public UIElementBase {
public:
    static constexpr std::string_view PrefabName = "Prefabs/UI/Common/UIQvm";
    UIQvm() = default;
    explicit UIQvm(engine::GameObject* parent) : UIElementBase(parent, PrefabName) {}
};

}  // namespace ui
