#include "src/GameTypes.h"

#include "src/ui/FlyEffectManager.h"
#include "src/ui/UIGradient.h"
#include "src/ui/UIRoot.h"

namespace ui {

void RegisterComponentTypes() {
    game::RegisterTypes<FlyEffectManager, UIGradient, UIRoot>();
}

}  // namespace ui
