#include "src/ui/UIMainMenu.h"

namespace ui {

void UIMainMenu::Fade(std::function<void()> callback) {
    if (SelfObject() == nullptr) return;
    if (decoration) decoration->SetActive(true);
    UIElementBase::Fade(std::move(callback));
}

}  // namespace ui
