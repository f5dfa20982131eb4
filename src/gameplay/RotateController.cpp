/*
 * Turns steering input into a roll of the object and, on a large step, issues the player's move
 * command. The command depends on comparing lastMoveDir with the player's moveDir, which this
 * class also writes.
 */
#include "src/gameplay/RotateController.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "src/core/GameConst.h"
#include "src/gameplay/PlayerAnimCommands.h"
#include "src/gameplay/skins/PlayerManager.h"

namespace gameplay {

ENGINE_DEFINE_COMPONENT(RotateController, engine::Component)

void RotateController::Roate(float fraction) {
    const float saved = core::GameConst::RoateRate();
    if (rate != saved) rate = saved;
    const float angle = fraction * 360.0f;
    // The threshold is compared before the rate is applied.
    if (std::fabs(angle) > static_cast<float>(threshold)) {
        // A fraction of 0.05 is 18 degrees and passes a threshold of 10. Once both directions
        // agree, no further command is issued until moveDir changes elsewhere.
        auto* manager = skins::PlayerManager::Instance();
        IPlayer* player = manager ? manager->player.Get() : nullptr;
        if (player != nullptr && lastMoveDir != player->playerInfo.moveDir && manager->playerHandle) {
            player->playerInfo.moveDir = angle < 0.0f ? 1 : 2;
            lastMoveDir = player->playerInfo.moveDir;
            manager->playerHandle->moveCmd->Excute();
        }
    }
    GetTransform().Rotate(axis, angle * rate, engine::Space::Self);
}

// Since fmod keeps the sign, -30 becomes 330.
float RotateController::AngleZ() const {
    float z = GetTransform().LocalEulerAngles().z;
    z = std::fmod(z, 360.0f);
    if (z < 0.0f) z += 360.0f;
    return z;
}

}  // namespace gameplay
