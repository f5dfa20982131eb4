/*
 * Makes two calls on the platform's screen object, first the autorotation limits, then the
 * orientation, and keeps no state.
 */
#include "src/services/RotationController.h"

#include "engine/platform/Platform.h"

namespace services {

void RotationController::Initialize() {
    engine::IScreen& screen = engine::Platform::Screen();
    screen.SetAutorotation(true, false, false, false);
    screen.SetOrientation(engine::ScreenOrientation::Portrait);
}

}  // namespace services
