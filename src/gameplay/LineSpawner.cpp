#include "src/gameplay/LineSpawner.h"

namespace gameplay {

ENGINE_DEFINE_COMPONENT(LineSpawner, engine::Component)

}  // namespace gameplay
