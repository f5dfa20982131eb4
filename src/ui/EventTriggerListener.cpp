#include "src/ui/EventTriggerListener.h"

#include "engine/core/TypeImpl.h"

namespace ui {

ENGINE_DEFINE_COMPONENT(EventTriggerListener, engine::Component)

EventTriggerListener* EventTriggerListener::Get(engine::GameObject* object) {
    if (object == nullptr) return nullptr;
    auto* listener = object->GetComponent<EventTriggerListener>();
    return listener != nullptr ? listener : object->AddComponent<EventTriggerListener>();
}

}  // namespace ui
