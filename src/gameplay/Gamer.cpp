#include "src/gameplay/Gamer.h"

#include "engine/core/TypeImpl.h"
#include "src/core/VibrationService.h"

namespace gameplay {

ENGINE_DEFINE_COMPONENT(Gamer, engine::Component)

void Gamer::InitializeScene() {
    core::VibrationService::Init();
    core::VibrationService::enabled = [] { return true; };
}

}  // namespace gameplay
