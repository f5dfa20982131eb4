/*
 * Registers the provider base with the engine's component system.
 */
#include "src/services/AdProviderBase.h"

namespace services {

ENGINE_DEFINE_COMPONENT(AdProviderBase, engine::Component)

}  // namespace services
