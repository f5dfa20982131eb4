/*
 * Initialises the items through two hooks that each one supplies: ToggleChild names the child to
 * search for, and Toggle gives the field SetStarStae later reads.
 */
#include "src/ui/ToggleItems.h"

#include "engine/core/GameObject.h"
#include "src/core/GameLog.h"

namespace ui {

bool ToggleItemBase::Initialize() {
    mInitialized = true;
    engine::GameObject* child = Control(ToggleChild());
    if (child != nullptr) Toggle() = child->GetComponent<ComToggle>();
    if (!Toggle() && SelfObject() != nullptr) core::GameLog::Warn(str::kWarnMissingChild, PrefabName(), ToggleChild());
    return true;
}

void ToggleItemBase::SetStarStae(bool isActive) {
    if (ComToggle* toggle = Toggle().Get()) toggle->SetIsAtive(isActive);
}

}  // namespace ui
