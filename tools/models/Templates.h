#pragma once
// tools/models/Templates.h — the object templates that wrap the tool's models, and the effect
// templates the level asks for.
//
// Each item template holds an instance of its row's model ("model": path) and refers to the
// model's nodes (Content.h lists them) from the skin components:
//   Prefabs/Characters/<Model>        PlayerHuman, PlayerBinding, RotateController, CharacterCombine
//                                     (target: the model object, the rig's bones below it); the model under
//                                     "Model" (the pose the level's surface rides are measured
//                                     from), its Animator on the player's controller
//   Prefabs/Models/Skates/<Model>     the board's ISkate kind and ModifyColorObj
//   Prefabs/Models/Swords/<Model>     the sword's variant (Sower0, Sword1..Sword34) and ModifyColorObj
// LoadMode 1 rows get theirs under the remote sources (resources_remote/sources/models/Prefabs/...),
// beside their models; their references into shipped materials resolve once the remote folder
// and resources/ are read as one.
//   The actor template also carries the binding's level pieces: SurfaceEffect (PlayerSurfaceEffect,
//   the arc with its six emitters and the end burst), Shield (PlayerShield, bubble, time bar,
//   break burst) and HpText (the WorldText of a health loss). Sword 4113 carries Sword12Effect on
//   its sparkle child, 4114 its shop effect.
//   Prefabs/Effects/Explode0..8, FeverAir, FailEffect   the level's bursts: a holder whose first
//                                     child carries the ParticleSystem
//   Prefabs/Effects/DiamondExplode    the diamond's burst, the ParticleSystem on the object itself
//   Prefabs/Effects/<name>            the effects Config/AssetMap/commonEffects names and the
//                                     screens' bursts (key, upgrade, celebration, record, markers,
//                                     cheer, chest, unlock); lower case: the effect loader lowers
//                                     the names it is given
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
// The cloth templates of the model-changing actor (3020): Prefabs/Models/Cloths/Model/<Model>,
// one child per cloth body part (Top, Bottom, Shoes) with the part's skinned mesh from
// Models/Cloths/Model/<Model> and its material Materials/Cloths/Parts/<Model>_<Part>.
std::vector<Output> ClothTemplates(const std::vector<ItemRef>& cloths);
// The effect templates and their particle materials.
std::vector<Output> EffectTemplates();

// The node path of an actor anchor below the object holding the actor's model instance.
inline constexpr const char* kActorWeaponNode = "Rig/Hips/Spine/Chest/Shoulder.R/UpperArm.R/LowerArm.R/Hand.R/WeaponPoint";
inline constexpr const char* kActorHeadTopNode = "Rig/Hips/Spine/Chest/Neck/Head/HeadTop";

}  // namespace models
