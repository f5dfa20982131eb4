#include "src/gameplay/SceneObjectSpawner.h"

#include "engine/core/TypeImpl.h"

namespace gameplay {

ENGINE_DEFINE_COMPONENT(SceneObjectSpawner, engine::Component)

}  // namespace gameplay
