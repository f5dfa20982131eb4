#pragma once
// tools/models/Clips.h — the human player's procedural clips and its state machine.
//
// One clip per state, each with a rotation curve for every bone of the rig (paths "Rig/Hips/...",
// relative to the object that holds the model instance, where the animator sits) and the rig's
// lift; the controller declares every parameter the player and the level set, one state per
// trigger and bool, and the transitions between them.

#include <vector>

#include "tools/models/Content.h"

namespace models {

// "<State>.anim.json" files and "Player.controller.json".
std::vector<Output> PlayerClips();

}  // namespace models
