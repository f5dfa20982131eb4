#pragma once
// src/ui/UIFps.h — the frame-rate display: its text child carries the element's own name.

#include <string_view>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "src/ui/UIElementBase.h"
#include "src/ui/WidgetStrings.h"

namespace ui {

class UIFps : public UIElementBase {
public:
    UIFps() = default;
    explicit UIFps(engine::GameObject* parent) { Construct(parent, {}); }
    std::string_view PrefabName() const override { return str::kPrefabFps; }
    // Finds the text child (inactive included); a template without it logs once.
    bool Initialize() override;
    // Shows or hides the text child.
    void EnableMask(bool turn);

    engine::Ref<engine::ui::Text> fpsText;
};

}  // namespace ui
