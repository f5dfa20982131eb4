#pragma once
// tools/models/Content.h — every file the model tool makes, in memory.
//
// Inputs: the item tables (Actors, Cloths, Skates, Swords) under <source>/resources/Tables; one
// file per row's `Model`. Rows with LoadMode 1 go under resources_remote/sources/models/ (the
// remote groups pack them), every other file under resources/. Deterministic: the same tables give
// the same bytes.
//
// What templates find in the files (node paths below the model's top node):
//   Models/Actors/<Model>.glb      top "Rig": the bones (Rig.h) from "Hips"; skinned parts "Body",
//                                  "Hair", "Top", "Bottom", "Shoes" (the cloth body parts, in that
//                                  order after Body and Hair); anchors "SkateMount/SkatePoint" (the
//                                  mount fits the character manager's poses of the point to
//                                  our board), "ClothPoint",
//                                  "ExplodePoint", ".../Head/HeadTop" (antlers) and
//                                  ".../Hand.R/WeaponPoint"
//   Models/Cloths/Model/<Model>.glb  top "cloth_<id>" with exactly the parts "Top", "Bottom",
//                                  "Shoes", each skinned on the owner's rig (bones under "Top")
//   Materials/Cloths/<Model>       the cloth of actor 3001 as one material (its strip in
//                                  Textures/Cloths/<Model>.png)
//   Models/Skates/<Model>.glb      "Board" (placement) with "Deck" (the coloured renderer),
//                                  "Parts"; 5107 adds "Rocket" and "Flame"; "Trail", "ShopEffect"
//   Models/Skates/Colors/<Model>_<i>  colour materials 0..3 (palette key i)
//   Models/Swords/<Model>.glb      "Blade" (the blade's transform) with "Edge" (the renderer the
//                                  colour texture goes on), "Hilt" and the variant's extra
//                                  renderers ("Blade2".."Blade4", "Effect1".."Effect4",
//                                  "Weapon1", "Weapon2"); "EffectTs" where the variant has one
//   Textures/Swords/<id>/1..4, default   colour textures (.png), or for Color 3 rows
//                                  materials (.mat.json); ids 4124..4126 and 4133, 4135 use the
//                                  folder of 4123 and 4132
//   Animations/Player/             one clip per state and Player.controller.json; curve paths
//                                  start at "Rig", so the animator sits on the object holding
//                                  the actor's model instance

#include <filesystem>
#include <string>
#include <vector>

namespace models {

struct Output {
    std::string path;  // relative to the checkout, '/'-separated
    std::string bytes;
};

// Null error on success; on a bad table, an empty list and the reason.
std::vector<Output> MakeAll(const std::filesystem::path& source, std::string& error);

// The sword skin variant a sword row's model carries: 4101..4135 hold Sower0, Sword1..Sword34.
std::string SwordVariant(int swordId);
// Whether variant k (swordId - 4101) has an effect transform ("EffectTs" under the model's top).
bool SwordHasEffectTs(int k);

// Where the tool writes: the shipped folder and the folder of downloadable (LoadMode 1) items.
inline constexpr const char* kShippedRoot = "resources/";
inline constexpr const char* kRemoteRoot = "resources_remote/sources/models/";
// The folders below either root.
inline constexpr const char* kActorFolder = "Models/Actors/";
inline constexpr const char* kClipFolder = "Animations/Player/";
inline constexpr const char* kControllerName = "Player";
// Cloth parts in the order of an actor's cloth body renderers.
inline constexpr const char* kClothParts[] = {"Top", "Bottom", "Shoes"};

}  // namespace models
