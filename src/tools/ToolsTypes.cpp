/*
 * Passes the scene behaviour components to game::RegisterTypes in one call.
 */
#include "src/GameTypes.h"
#include "src/tools/SceneBehaviours.h"

namespace tools {

void RegisterComponentTypes() { game::RegisterTypes<uvAnimation, ActiveToggle, MirrorReflection>(); }

}  // namespace tools
