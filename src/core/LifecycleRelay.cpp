/*
 * Runs optional callbacks from the engine's Awake and Start, skipping unset ones because calling
 * an empty std::function throws.
 */
#include "src/core/LifecycleRelay.h"

#include "engine/core/TypeImpl.h"

namespace core {

ENGINE_DEFINE_COMPONENT(LifecycleRelay, engine::Component)

void LifecycleRelay::Awake() {
    if (onAwake) onAwake();
}

void LifecycleRelay::Start() {
    if (onStart) onStart();
}

}  // namespace core
