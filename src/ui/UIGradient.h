#pragma once
// src/ui/UIGradient.h — the colour gradient effect of an interface object.

#include "engine/core/Component.h"
#include "engine/core/Curve.h"

namespace ui {

class UIGradient : public engine::Component {
    ENGINE_COMPONENT(UIGradient)
public:
    engine::Gradient EffectGradient;  // the gradient drawn over the object

    static void DeclareFields(engine::FieldList<UIGradient>& f);
};

}  // namespace ui
