#pragma once
// tools/models/Templates.h — the object templates that wrap the tool's models, and the effect
// templates the level asks for.
//
// Each item template holds an instance of its row's model ("model": path) and refers to the
// model's nodes (Content.h lists them) from the skin components:
//   Prefabs/Characters/<Model>        PlayerHuman, PlayerBinding, RotateController; the model under
//                                     "Model" (the pose the level's surface rides are measured
//                                     from), its Animator on the player's controller
//   Prefabs/Models/Skates/<Model>     the board's ISkate kind and ModifyColorObj
//   Prefabs/Models/Swords/<Model>     the sword's variant (Sower0, Sword1..Sword34) and ModifyColorObj
// Only shipped rows (LoadMode 0) get one here; downloadable items are packed elsewhere.
//   Prefabs/Effects/Explode0..8, FeverAir, FailEffect, DiamondExplode   the level's bursts: a
//                                     holder whose first child carries the ParticleSystem
//   Prefabs/Effects/<name>            the effects Config/AssetMap/commonEffects names (lower case:
//                                     the effect loader lowers those names)
//   Materials/Effects/Particles/<Name>   additive particle materials on Sprites/Particles

#include <string>
#include <vector>

#include "tools/models/Content.h"

namespace models {

struct ItemRef {
    int id = 0;
    std::string model;
    int loadMode = 0;
};

// The item templates of the shipped rows; paths relative to the checkout.
std::vector<Output> ItemTemplates(const std::vector<ItemRef>& actors, const std::vector<ItemRef>& skates,
                                  const std::vector<ItemRef>& swords);
// The effect templates and their particle materials.
std::vector<Output> EffectTemplates();

// The node path of an actor anchor below the object holding the actor's model instance.
inline constexpr const char* kActorWeaponNode = "Rig/Hips/Spine/Chest/Shoulder.R/UpperArm.R/LowerArm.R/Hand.R/WeaponPoint";
inline constexpr const char* kActorHeadTopNode = "Rig/Hips/Spine/Chest/Neck/Head/HeadTop";

}  // namespace models
