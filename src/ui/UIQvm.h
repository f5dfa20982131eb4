#pragma once
// src/ui/UIQvm.h — the language switcher on the guide layer: two buttons step the game's language
// backwards and forwards through the supported list, the label shows the current code. It is a
// developer's widget: its template starts it hidden, and the developer console shows it.

#include <string_view>

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "src/ui/UIElementBase.h"
#include "src/ui/WidgetStrings.h"

namespace ui {

class UIQvm : public UIElementBase {
public:
    UIQvm() = default;
    // Makes the switcher under `parent`, wires its buttons and shows the current code.
    explicit UIQvm(engine::GameObject* parent) { Construct(parent, {}); }
    std::string_view PrefabName() const override { return str::kPrefabQvm; }
    bool Initialize() override;
    ~UIQvm() override;
    UIQvm(const UIQvm&) = delete;
    UIQvm& operator=(const UIQvm&) = delete;

    // The previous language (the last from the first, or from a code not in the list).
    void OnPrev();
    // The next language (the first from the last, or from a code not in the list).
    void OnNext();
    void ClickMask() {}

private:
    void Select(int index);

    engine::Ref<engine::ui::Button> prev_;
    engine::Ref<engine::ui::Button> next_;
    engine::Ref<engine::ui::Text> label_;
};

}  // namespace ui
