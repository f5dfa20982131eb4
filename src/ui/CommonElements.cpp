/*
 * Sets up two small interface elements: a return button that passes its click to the active window
 * when that window is an IReturnHandler, and a text child, looked up by PrefabName, that can be
 * shown or hidden.
 */
#include "engine/core/GameObject.h"
#include "src/core/GameLog.h"
#include "src/ui/EventTriggerListener.h"
#include "src/ui/UICommonReturn.h"
#include "src/ui/UIFps.h"
#include "src/ui/WindowRegistry.h"

namespace ui {

bool UICommonReturn::Initialize() {
    if (auto* relay = EventTriggerListener::Get(SelfObject())) {
        // The relay keeps a lambda holding a raw this; the weak token turns a click that arrives
        // after this object's end into a no-op.
        std::weak_ptr<void> alive = LifeToken();
        relay->onPointerClick = [this, alive](engine::ui::PointerEventData&) {
            if (!alive.expired()) OnReturnClick();
        };
    }
    mInitialized = true;
    return true;
}

void UICommonReturn::OnReturnClick() {
    if (auto* handler = dynamic_cast<IReturnHandler*>(WindowRegistry::ActiveWindow())) handler->OnReturnClick();
}

bool UIFps::Initialize() {
    mInitialized = true;
    engine::GameObject* child = Control(PrefabName());
    if (child != nullptr) fpsText = child->GetComponent<engine::ui::Text>();
    else if (SelfObject() != nullptr) core::GameLog::Warn(str::kWarnMissingChild, PrefabName(), PrefabName());
    return true;
}

void UIFps::EnableMask(bool turn) {
    if (engine::GameObject* child = Control(PrefabName())) child->SetActive(turn);
}

}  // namespace ui
