#include "src/ui/UIRoot.h"

#include "engine/core/TypeImpl.h"

namespace ui {

ENGINE_DEFINE_COMPONENT(UIRoot, engine::Component)

UIRoot::UIRoot() : resourceBar_(std::make_unique<UIResourceBar>()), mainMenu_(std::make_unique<UIMainMenu>()) {}
UIRoot::~UIRoot() = default;

}  // namespace ui
