#pragma once
// src/ui/UIQvm.h — the language switcher that steps through the languages.

#include <string_view>

#include "src/ui/UIElementBase.h"
#include "src/ui/WidgetStrings.h"

namespace ui {

class UIQvm : public UIElementBase {
public:
    UIQvm() = default;
    explicit UIQvm(engine::GameObject* parent) { Construct(parent, {}); }
    std::string_view PrefabName() const override { return str::kPrefabQvm; }
};

}  // namespace ui
