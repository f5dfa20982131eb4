#pragma once
// tools/models/Rig.h — the one bone rig every actor and every skinned cloth part is built on.
//
// Bones carry the same names and order in every file, so a cloth part's mesh fits any actor's
// renderer and mesh combining finds its bones by name. The rig faces +Z in glTF axes, feet at
// y = 0; `Proportions` stretch it per actor without changing the names.

#include <string>
#include <vector>

#include "tools/models/Glb.h"

namespace models {

enum class Bone : int {
    Hips, Spine, Chest, Neck, Head,
    ShoulderL, UpperArmL, LowerArmL, HandL,
    ShoulderR, UpperArmR, LowerArmR, HandR,
    UpperLegL, LowerLegL, FootL,
    UpperLegR, LowerLegR, FootR,
    Count
};

struct Proportions {
    float height = 1.0f;     // scales every bone length
    float shoulders = 1.0f;  // width of the shoulders
    float hips = 1.0f;       // width of the hips
};

struct BoneDef {
    const char* name;
    int parent;  // -1: the rig's top node
};

const std::vector<BoneDef>& Bones();
// The bone's offset from its parent, in glTF axes.
Vec3 BoneOffset(Bone bone, const Proportions& p);
// "Hips/Spine/Chest": the bone's node path below the rig's top node.
std::string BonePath(int bone);

inline constexpr const char* kRigTop = "Rig";

// Adds the bones under `parent`; returns the node index of each bone.
std::vector<int> AddSkeleton(Document& doc, int parent, const Proportions& p);
// A skin over those bones, bound where they stand now.
int AddRigSkin(Document& doc, const std::vector<int>& boneNodes);

}  // namespace models
