#include "src/gameplay/PlayerHuman.h"

namespace gameplay {

ENGINE_DEFINE_COMPONENT(PlayerHuman, engine::Component)

}  // namespace gameplay
