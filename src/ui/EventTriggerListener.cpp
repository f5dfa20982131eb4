/*
 * Finds or adds the listener on an object, forwards press and enable notices to its callback
 * fields, and polls touch or mouse in each update for the application-wide press event.
 */
#include "src/ui/EventTriggerListener.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"

namespace ui {

ENGINE_DEFINE_COMPONENT(EventTriggerListener, engine::Component)
ENGINE_DEFINE_COMPONENT(PointerDownNotifier, engine::Component)

EventTriggerListener* EventTriggerListener::Get(engine::GameObject* object) {
    if (object == nullptr) return nullptr;
    if (auto* found = object->GetComponent<EventTriggerListener>()) return found;
    return object->AddComponent<EventTriggerListener>();
}

void EventTriggerListener::OnPointerDown(engine::ui::PointerEventData& e) {
    if (onPress) onPress(true);
    Relay(onPointerDown, e);
}

void EventTriggerListener::OnPointerUp(engine::ui::PointerEventData& e) {
    if (onPress) onPress(false);
    Relay(onPointerUp, e);
}

void EventTriggerListener::OnEnable() {
    if (onEnable) onEnable(&GetGameObject());
}

void PointerDownNotifier::Update() {
    bool began = false;
    // The mouse is read only while no finger is down. A second finger landing during a held touch
    // gives no notice, because touch 0 is already past Began.
    if (engine::Input::TouchCount() > 0) began = engine::Input::GetTouch(0).phase == engine::TouchPhase::Began;
    else began = engine::Input::GetMouseButtonDown(0);
    if (began) PointDownEvent.Invoke();
}

}  // namespace ui
