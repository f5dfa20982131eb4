#pragma once
// src/gameplay/skins/ModifyColorrrrr.h — tints an object's materials and particles with one of the
// four ring colours, taken from its gradient's colour keys (key i for colour i).

#include "engine/core/Component.h"
#include "engine/core/Curve.h"
#include "engine/core/TypeImpl.h"
#include "engine/core/CurveFields.h"

namespace gameplay::skins {

class ModifyColorrrrr : public engine::Component {
    ENGINE_COMPONENT(ModifyColorrrrr)
public:
    engine::Gradient gradient;

    // Tints the renderers' own materials and the particle systems on this object with colour key
    // `index`; nothing when the gradient has no key of that index.
    void SetColor(int index);

    static void DeclareFields(engine::FieldList<ModifyColorrrrr>& f) { f.Add("gradient", &ModifyColorrrrr::gradient); }
};

}  // namespace gameplay::skins
