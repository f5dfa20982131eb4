#include "src/ui/UIGradient.h"

#include "engine/core/TypeImpl.h"

namespace ui {

void UIGradient::DeclareFields(engine::FieldList<UIGradient>& f) { f.Add("EffectGradient", &UIGradient::EffectGradient); }

ENGINE_DEFINE_COMPONENT(UIGradient, engine::Component)

}  // namespace ui
