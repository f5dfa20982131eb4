#include "src/ui/UIElementBase.h"

#include "src/core/GameConst.h"
#include "src/ui/internal/Fader.h"

namespace ui {

void UIElementBase::Fade(std::function<void()> callback) {
    engine::GameObject* object = SelfObject();
    if (object == nullptr) return;
    internal::FadeGroupTo(*object, 0.0f, core::GameConst::UI_Fade_Time, std::move(callback));
}

}  // namespace ui
