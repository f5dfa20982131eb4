#include "src/gameplay/LineShape.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeImpl.h"

namespace gameplay {

ENGINE_DEFINE_COMPONENT(LineShape, engine::Component)

void LineShape::Hide() {
    isShown = false;
    GetGameObject().SetActive(false);
}

}  // namespace gameplay
