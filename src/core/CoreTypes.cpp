/*
 * Passes this folder's component classes to game::RegisterTypes in a single call.
 */
#include "src/GameTypes.h"

#include "src/core/CanvasSortingFollow.h"
#include "src/core/Delay.h"
#include "src/core/FpsCounter.h"
#include "src/core/GameTuning.h"
#include "src/core/LifecycleRelay.h"
#include "src/core/MessageDispatcher.h"
#include "src/core/PermissionHelper.h"
#include "src/core/SetActorIdlePos.h"
#include "src/core/TimeEventManager.h"
#include "src/core/UGUISizeAutoChange.h"
#include "src/core/UpdateDispatcher.h"
#include "src/core/VibrationService.h"

namespace core {

void RegisterComponentTypes() {
    // The list is kept by hand: a new component needs its header included above and its class
    // named here, or this call passes it over.
    game::RegisterTypes<CanvasSortingFollow, Delay, FpsCounter, GameTuning, LifecycleRelay, MessageDispatcherStub, PermissionHelper, SetActorIdlePos, TimeEventManager, UGUISizeAutoChange, UpdateDispatcher, VibrationBehaviour>();
}

}  // namespace core
