#pragma once
// src/ui/EventTriggerListener.h — the pointer-event relay of a control: windows wire a control by
// setting a handler field of its relay; setting a field replaces the earlier action.
//
//     ui::EventTriggerListener::Get(closeButton)->onPointerClick = [this](auto&) { Close(); };
//
// Main thread only.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"

namespace ui {

// Only taps: a relay that took drags would take them from the scroll view around its control.
class EventTriggerListener : public engine::Component, public engine::ui::IPointerClickHandler {
    ENGINE_COMPONENT(EventTriggerListener)
public:
    using Handler = std::function<void(engine::ui::PointerEventData&)>;

    // The object's relay, added when it has none; null for a null object.
    static EventTriggerListener* Get(engine::GameObject* object);

    Handler onPointerClick;

    void OnPointerClick(engine::ui::PointerEventData& e) override {
        if (onPointerClick) onPointerClick(e);
    }
};

}  // namespace ui
