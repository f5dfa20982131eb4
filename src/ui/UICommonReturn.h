#pragma once
// src/ui/UICommonReturn.h — the common return button above the active window, and what a window
// implements to answer it.

#include <string_view>

#include "src/ui/UIElementBase.h"
#include "src/ui/WidgetStrings.h"

namespace ui {

// A window that reacts to the common return button.
class IReturnHandler {
public:
    virtual ~IReturnHandler() = default;
    virtual void OnReturnClick() = 0;
};

class UICommonReturn : public UIElementBase {
public:
    UICommonReturn() = default;
    explicit UICommonReturn(engine::GameObject* parent) { Construct(parent, {}); }
    std::string_view PrefabName() const override { return str::kPrefabCommonReturn; }
    // Its click (replacing any earlier one) runs OnReturnClick.
    bool Initialize() override;
    // The active window's OnReturnClick when it is a return handler; else nothing.
    void OnReturnClick();
};

}  // namespace ui
