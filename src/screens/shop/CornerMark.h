#pragma once
// src/screens/shop/CornerMark.h — a marker in the corner of a button or panel; windows only show
// or hide its object. Main thread only.

#include "engine/core/Component.h"
#include "engine/core/TypeImpl.h"

namespace screens {

class CornerMark : public engine::Component {
    ENGINE_COMPONENT(CornerMark)
};

}  // namespace screens
