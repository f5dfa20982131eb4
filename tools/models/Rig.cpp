/*
 * Builds the skeleton from one table of names and parents. AddSkeleton walks the table, places
 * each bone with BoneOffset and returns node indices in table order; AddRigSkin binds a skin to
 * the pose those nodes then hold. Table order, Bone values and skin joint numbers form one
 * numbering and have to change together.
 */
#include "tools/models/Rig.h"

namespace models {

const std::vector<BoneDef>& Bones() {
    // A parent stands before its children, which AddSkeleton relies on, and entry i belongs to the
    // Bone of value i.
    static const std::vector<BoneDef> bones = {
        {"Hips", -1},       {"Spine", 0},       {"Chest", 1},       {"Neck", 2},       {"Head", 3},
        {"Shoulder.L", 2},  {"UpperArm.L", 5},  {"LowerArm.L", 6},  {"Hand.L", 7},
        {"Shoulder.R", 2},  {"UpperArm.R", 9},  {"LowerArm.R", 10}, {"Hand.R", 11},
        {"UpperLeg.L", 0},  {"LowerLeg.L", 13}, {"Foot.L", 14},
        {"UpperLeg.R", 0},  {"LowerLeg.R", 16}, {"Foot.R", 17},
    };
    return bones;
}

Vec3 BoneOffset(Bone bone, const Proportions& p) {
    // Heights add up along the chain: at height 1 the foot joint rests at 0.92 - 0.04 - 0.42 - 0.4
    // = 0.06 above the ground.
    const float h = p.height;
    switch (bone) {
        case Bone::Hips: return {0, 0.92f * h, 0};
        case Bone::Spine: return {0, 0.12f * h, 0};
        case Bone::Chest: return {0, 0.2f * h, 0};
        case Bone::Neck: return {0, 0.22f * h, 0};
        case Bone::Head: return {0, 0.07f * h, 0};
        case Bone::ShoulderL: return {0.06f * p.shoulders, 0.17f * h, 0};
        case Bone::ShoulderR: return {-0.06f * p.shoulders, 0.17f * h, 0};
        case Bone::UpperArmL: return {0.12f * p.shoulders, 0, 0};
        case Bone::UpperArmR: return {-0.12f * p.shoulders, 0, 0};
        case Bone::LowerArmL:
        case Bone::LowerArmR: return {0, -0.27f * h, 0};
        case Bone::HandL:
        case Bone::HandR: return {0, -0.24f * h, 0};
        case Bone::UpperLegL: return {0.09f * p.hips, -0.04f * h, 0};
        case Bone::UpperLegR: return {-0.09f * p.hips, -0.04f * h, 0};
        case Bone::LowerLegL:
        case Bone::LowerLegR: return {0, -0.42f * h, 0};
        case Bone::FootL:
        case Bone::FootR: return {0, -0.4f * h, 0};
        case Bone::Count: break;
    }
    return {};
}

std::string BonePath(int bone) {
    std::string path;
    // Climbs towards the top and prepends each name; a negative index gives an empty path.
    for (int b = bone; b >= 0; b = Bones()[static_cast<std::size_t>(b)].parent)
        path = path.empty() ? std::string(Bones()[static_cast<std::size_t>(b)].name)
                            : std::string(Bones()[static_cast<std::size_t>(b)].name) + "/" + path;
    return path;
}

std::vector<int> AddSkeleton(Document& doc, int parent, const Proportions& p) {
    std::vector<int> nodes;
    for (std::size_t i = 0; i < Bones().size(); ++i) {
        const BoneDef& b = Bones()[i];
        NodeData n;
        n.name = b.name;
        n.translation = BoneOffset(static_cast<Bone>(i), p);
        nodes.push_back(doc.AddNode(n, b.parent < 0 ? parent : nodes[static_cast<std::size_t>(b.parent)]));
    }
    return nodes;
}

int AddRigSkin(Document& doc, const std::vector<int>& boneNodes) {
    SkinData skin;
    skin.joints = boneNodes;
    // Must run after the nodes have their final rest pose: later moves would count as deformation.
    // Entry i pairs with joint i.
    for (int node : boneNodes) skin.inverseBind.push_back(glm::inverse(doc.GlobalMatrix(node)));
    return doc.AddSkin(std::move(skin));
}

}  // namespace models
