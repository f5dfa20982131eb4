#pragma once
// The settings windows over the shipped templates: the preparation world (song table, interface
// root, a level that opens the preparation window when built) with helpers that press controls
// the way the event system does.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "src/core/GameConst.h"
#include "src/ui/EventTriggerListener.h"
#include "src/ui/internal/WindowSupport.h"
#include "tests/src/screens/prepare/PrepareWorld.h"

namespace screens::testing {

class SettingsWorld : public PrepareWorld {
public:
    SettingsWorld() {
        data::GameState::IsInGame = false;
        core::GameConst::isSettingScene = false;
    }
    ~SettingsWorld() { core::GameConst::isSettingScene = false; }

    // The window's child (inactive ones too), or null.
    static engine::GameObject* Child(ui::IWindow& window, const std::string& name) {
        return window.WndObject() != nullptr ? ui::internal::FindControl(window.WndObject(), name, true) : nullptr;
    }
    // A pointer click relayed by the control's listener, as the event system delivers it.
    static void Click(engine::GameObject* control) {
        ASSERT_NE(control, nullptr);
        engine::ui::PointerEventData data(nullptr);
        data.pointerPress = control;
        ui::EventTriggerListener::Get(control)->OnPointerClick(data);
    }
    static void PressButton(engine::GameObject* control) {
        ASSERT_NE(control, nullptr);
        auto* button = control->GetComponent<engine::ui::Button>();
        ASSERT_NE(button, nullptr);
        button->onClick.Invoke();
    }
    static void PointerDown(engine::GameObject* control) {
        ASSERT_NE(control, nullptr);
        engine::ui::PointerEventData data(nullptr);
        data.pointerPress = control;
        ui::EventTriggerListener::Get(control)->OnPointerDown(data);
    }
};

}  // namespace screens::testing
