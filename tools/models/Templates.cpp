#include "tools/models/Templates.h"

#include <nlohmann/json.hpp>

namespace models {
namespace {

using J = nlohmann::ordered_json;

std::string Text(const J& j) { return j.dump(1) + "\n"; }

// {"ref": id} with an optional node path below it and a component type.
J Ref(const std::string& id, const std::string& node = {}, const std::string& component = {}) {
    J r = {{"ref", id}};
    if (!node.empty()) r["node"] = node;
    if (!component.empty()) r["component"] = component;
    return r;
}

J Component(const std::string& type, J fields = J::object()) {
    J c = {{"type", type}};
    if (!fields.empty()) c["fields"] = std::move(fields);
    return c;
}

J Placed(const std::string& name, J position) { return {{"name", name}, {"transform", {{"position", std::move(position)}}}}; }

// ---- Particles ------------------------------------------------------------------------------

struct Look {
    const char* material;  // Materials/Effects/Particles/<material>
    const char* texture;   // Sprites/Particles/<texture>
    const char* tint;
};
const Look kLooks[] = {
    {"Spark", "spark", "#FFFFFF80"}, {"Star", "star", "#FFF0A080"}, {"Ring", "ring", "#A0E8FF80"},
    {"SoftDot", "soft_dot", "#FFFFFF60"}, {"Streak", "streak", "#FFFFFF80"},
};

struct Burst {
    const char* look;
    const char* color;
    int count;            // particles in the one burst; 0 for a steady stream
    double rate;           // particles a second when streaming
    double speed[2];
    double size[2];
    double lifetime[2];
    const char* shape;
    double radius;
};

// A holder with one child carrying the particle system (the level reads the first child's).
J Effect(const std::string& name, const Burst& b) {
    const bool stream = b.count == 0;
    J main = {{"duration", stream ? 2.0 : 1.0},
              {"loop", stream},
              {"startLifetime", {b.lifetime[0], b.lifetime[1]}},
              {"startSpeed", {b.speed[0], b.speed[1]}},
              {"startSize", {b.size[0], b.size[1]}},
              {"startRotation", {0, 360}},
              {"startColor", b.color},
              {"playOnAwake", stream},
              {"maxParticles", stream ? 120 : b.count * 2}};
    J emission = {{"rateOverTime", stream ? b.rate : 0.0}};
    if (!stream) emission["bursts"] = J::array({J{{"time", 0}, {"count", b.count}}});
    J shape = {{"shapeType", b.shape}, {"radius", b.radius}};
    J child = {{"name", name + "Particles"},
               {"components",
                {Component("ParticleSystem", {{"main", main}, {"emission", emission}, {"shape", shape}}),
                 Component("ParticleSystemRenderer",
                           {{"materials", J::array({std::string("Materials/Effects/Particles/") + b.look})}})}}};
    return {{"name", name}, {"children", J::array({child})}};
}

// The change effects the item templates carry: a short puff, played by the skin changers.
J ChangeEffect(const std::string& name, const std::string& id, const char* color) {
    J e = Effect(name, {"SoftDot", color, 16, 0, {0.6, 1.4}, {0.15, 0.35}, {0.3, 0.6}, "Sphere", 0.2});
    // The puff sits on the object itself (the player plays it by reference).
    J child = e["children"][0];
    child["name"] = name;
    child["id"] = id;
    return child;
}

// ---- Actors ---------------------------------------------------------------------------------

J ActorTemplate(const ItemRef& row) {
    J antler = {{"components",
                 {Component("MeshFilter", {{"mesh", "Primitives/Cube"}}),
                  Component("MeshRenderer", {{"materials", J::array({"Materials/Skins/AntlerMat"})}})}}};
    J antlerL = antler, antlerR = antler;
    antlerL["name"] = "Antler.L";
    antlerL["transform"] = {{"position", {-0.1, 0, 0}}, {"rotation", {0, 0, 25}}, {"scale", {0.04, 0.22, 0.04}}};
    antlerR["name"] = "Antler.R";
    antlerR["transform"] = {{"position", {0.1, 0, 0}}, {"rotation", {0, 0, -25}}, {"scale", {0.04, 0.22, 0.04}}};
    // At the head top of the rig's rest pose, shown by the seasonal skin.
    J antlers = {{"name", "AntlerParent"}, {"id", "antlers"}, {"active", false},
                 {"transform", {{"position", {0, 1.78, 0}}}}, {"children", J::array({antlerL, antlerR})}};
    J hitLeft = Placed("HitLeft", {0, 0.05, 0.25});
    hitLeft["id"] = "hitLeft";
    J hitRight = Placed("HitRight", {0, 0.05, -0.25});
    hitRight["id"] = "hitRight";
    J diamond = {{"name", "DiamondMesh"}, {"id", "diamond"}, {"active", false},
                 {"transform", {{"position", {0, 2.1, 0}}, {"scale", 0.25}}},
                 {"components",
                  {Component("MeshFilter", {{"mesh", "Models/Diamond#Diamond"}}),
                   Component("MeshRenderer", {{"materials", J::array({"Materials/Ring2"})}})}}};
    J model = {{"name", "Model"},
               {"id", "model"},
               // The pose the level measures the rider from: keep it.
               {"transform", {{"position", {0, 0.02, 3.965}}, {"rotation", {0, 0, 90}}}},
               {"model", std::string(kActorFolder) + row.model},
               {"components", J::array({Component("Animator", {{"controller", std::string(kClipFolder) + kControllerName}})})},
               {"children",
                {antlers, ChangeEffect("ChangeSwordEffect", "swordFx", "#FFE080"),
                 ChangeEffect("ChangeSkateEffect", "skateFx", "#80E0FF"),
                 ChangeEffect("ChangeClothEffect", "clothFx", "#FF90D0"), hitLeft, hitRight, diamond}}};

    J clothBody = J::array();
    for (const char* part : kClothParts) clothBody.push_back(Ref("model", std::string("Rig/") + part, "SkinnedMeshRenderer"));
    J human = {{"ModelTs", Ref("model", {}, "Transform")},
               {"BodyRenderer", Ref("model", "Rig/Body", "SkinnedMeshRenderer")},
               {"WeaponParent", Ref("model", kActorWeaponNode, "Transform")},
               {"SkateParent", Ref("model", "Rig/SkatePoint", "Transform")},
               {"ClothParent", Ref("model", "Rig/ClothPoint", "Transform")},
               {"animator", Ref("model", {}, "Animator")},
               {"ClothBodyObjs", clothBody},
               {"ChangeSwordEffect", Ref("swordFx", {}, "ParticleSystem")},
               {"ChangeSkateEffect", Ref("skateFx", {}, "ParticleSystem")},
               {"m_antlerParentGo", Ref("antlers")},
               {"m_playerBinding", Ref("root", {}, "PlayerBinding")}};
    J binding = {{"m_correctTs", Ref("model", "Rig/ExplodePoint", "Transform")},
                 {"m_explodeParent", Ref("model", "Rig/ExplodePoint", "Transform")},
                 {"m_diMeshRenderer", Ref("diamond", {}, "MeshRenderer")},
                 {"m_changeClothEffect", Ref("clothFx", {}, "ParticleSystem")},
                 {"m_hitLeft", Ref("hitLeft", {}, "Transform")},
                 {"m_hitRight", Ref("hitRight", {}, "Transform")}};
    return {{"name", row.model},
            {"id", "root"},
            {"components",
             {Component("PlayerHuman", human), Component("PlayerBinding", binding), Component("RotateController")}},
            {"children", J::array({model})}};
}

// ---- Skates ---------------------------------------------------------------------------------

const char* SkateKindName(int id) {
    switch (id) {
        case 5107: return "SkateRocket";
        case 5108: return "SkateShark";
        case 5109: return "SkateDuck";
        case 5110: return "SkateCloud";
        case 5111: return "SkateFish";
        case 5112: return "SkateBorad";
        case 5113: return "SkateSleigh";
        case 5114: return "SkateHalloween2024";
        case 5115: return "SkateBiscuite";
        default: return "SkateNormal";  // 5101 and its recoloured kin 5102..5106
    }
}

bool SkateHasArray(const std::string& kind) {
    return kind == "SkateNormal" || kind == "SkateCloud" || kind == "SkateFish" || kind == "SkateHalloween2024" ||
           kind == "SkateBiscuite";
}

J ModifyColor(int skinType, const std::string& material, const char* property) {
    return Component("ModifyColorObj", {{"m_skinType", skinType},
                                        {"m_materials", J::array({material})},
                                        {"m_alphas", J::array({255})},
                                        {"m_useAlphas", J::array({false})},
                                        {"m_rendererColorPropertyNames", J::array({property})}});
}

J SkateTemplate(const ItemRef& row) {
    const std::string top = row.model + "/";
    const std::string kind = SkateKindName(row.id);
    J fields = {{"m_renderer", Ref("root", top + "Board/Deck", "MeshRenderer")},
                {"m_trailGo", Ref("root", top + "Trail")},
                {"m_shopEffect", Ref("root", top + "ShopEffect")}};
    if (SkateHasArray(kind)) {
        // One colour material per palette key: every kind's default index is below four.
        J colors = J::array();
        for (int i = 0; i < 4; ++i) colors.push_back("Models/Skates/Colors/" + row.model + "_" + std::to_string(i));
        fields["m_matArr"] = colors;
    }
    if (kind == "SkateRocket") fields["m_render2"] = Ref("root", top + "Board/Rocket", "MeshRenderer");
    if (kind == "SkateHalloween2024") fields["m_boardTs"] = Ref("root", top + "Board", "Transform");
    return {{"name", row.model},
            {"id", "root"},
            {"model", "Models/Skates/" + row.model},
            {"components", {Component(kind, fields), ModifyColor(4, "Materials/Skins/SkateTint", "_Color")}}};
}

// ---- Swords ---------------------------------------------------------------------------------

J SwordTemplate(const ItemRef& row) {
    const std::string top = row.model + "/Blade/";
    const int k = row.id - 4101;
    const std::string variant = SwordVariant(row.id);
    const std::string glow = "Materials/Effects/SwordGlow";
    J fields = {{"renderer", Ref("root", top + "Edge", "MeshRenderer")},
                {"m_childTs", Ref("root", row.model + "/Blade", "Transform")}};
    bool effects = false;
    switch (k) {
        case 0:
            fields["renderer2"] = Ref("root", top + "Blade2", "MeshRenderer");
            fields["effectRender"] = Ref("root", top + "Effect1", "MeshRenderer");
            fields["m_material2"] = J::array({"Materials/Skins/SwordBlade"});
            fields["m_material3"] = J::array({glow});
            effects = true;
            break;
        case 3:
            fields["m_effectRender1"] = Ref("root", top + "Effect1", "MeshRenderer");
            fields["m_effectRender2"] = Ref("root", top + "Effect2", "MeshRenderer");
            fields["m_effectMat1"] = glow;
            fields["m_effectMat2"] = glow;
            effects = true;
            break;
        case 6:
        case 20:
            fields["m_effectRender"] = Ref("root", top + "Effect1", "MeshRenderer");
            fields["m_effectMat"] = glow;
            effects = true;
            break;
        default: break;
    }
    J components = J::array({Component(variant, fields)});
    components.push_back(effects ? ModifyColor(3, glow, "_TintColor") : ModifyColor(3, "Materials/Skins/SwordTint", "_Color"));
    // Sword 12 halves its effect's scale in a level.
    if (k == 12) components.push_back(Component("Sword12Effect"));
    return {{"name", row.model}, {"id", "root"}, {"model", "Models/Swords/" + row.model}, {"components", components}};
}

}  // namespace

std::vector<Output> ItemTemplates(const std::vector<ItemRef>& actors, const std::vector<ItemRef>& skates,
                                  const std::vector<ItemRef>& swords) {
    std::vector<Output> out;
    const std::string root = kShippedRoot;
    for (const ItemRef& a : actors)
        if (a.loadMode == 0) out.push_back({root + "Prefabs/Characters/" + a.model + ".json", Text(ActorTemplate(a))});
    for (const ItemRef& s : skates)
        if (s.loadMode == 0) out.push_back({root + "Prefabs/Models/Skates/" + s.model + ".json", Text(SkateTemplate(s))});
    for (const ItemRef& s : swords)
        if (s.loadMode == 0) out.push_back({root + "Prefabs/Models/Swords/" + s.model + ".json", Text(SwordTemplate(s))});
    return out;
}

std::vector<Output> EffectTemplates() {
    std::vector<Output> out;
    const std::string root = kShippedRoot;
    for (const Look& l : kLooks) {
        J mat = {{"shader", "Particles/Additive"},
                 {"colors", {{"_TintColor", l.tint}}},
                 {"textures", {{"_MainTex", std::string("Sprites/Particles/") + l.texture}}}};
        out.push_back({root + "Materials/Effects/Particles/" + l.material + ".mat.json", mat.dump(2) + "\n"});
    }
    // The level's explode and flash sets, in the order the level loads them (index 4 in the
    // Halloween scenes only).
    const std::pair<const char*, Burst> sets[] = {
        {"Explode", {"Spark", "#FFFFFF", 18, 0, {3, 6}, {0.08, 0.2}, {0.25, 0.5}, "Sphere", 0.1}},
        {"ExplodeBack", {"Spark", "#E0E0FF", 14, 0, {2, 5}, {0.08, 0.18}, {0.25, 0.5}, "Hemisphere", 0.1}},
        {"ExplodeBig", {"Star", "#FFFFFF", 30, 0, {4, 8}, {0.12, 0.3}, {0.3, 0.6}, "Sphere", 0.2}},
        {"ExplodeBackBig", {"Star", "#E0E0FF", 24, 0, {3, 7}, {0.12, 0.28}, {0.3, 0.6}, "Hemisphere", 0.2}},
        {"ExplodeHalloween", {"Streak", "#FF9A30", 12, 0, {1, 3}, {0.2, 0.4}, {0.4, 0.7}, "Circle", 0.3}},
        {"Flash", {"SoftDot", "#FFFFFF", 6, 0, {0, 0.5}, {0.6, 1.0}, {0.15, 0.25}, "Sphere", 0.05}},
        {"FlashBack", {"SoftDot", "#D0D8FF", 6, 0, {0, 0.5}, {0.5, 0.9}, {0.15, 0.25}, "Sphere", 0.05}},
        {"FlashFever", {"Ring", "#FFD040", 4, 0, {0, 0.2}, {0.8, 1.4}, {0.2, 0.3}, "Sphere", 0.02}},
        {"FlashFeverBack", {"Ring", "#FF8040", 4, 0, {0, 0.2}, {0.7, 1.2}, {0.2, 0.3}, "Sphere", 0.02}},
    };
    for (int i = 0; i < 9; ++i) {
        J e = Effect(sets[i].first, sets[i].second);
        out.push_back({root + "Prefabs/Effects/Explode" + std::to_string(i) + ".json", Text(e)});
    }
    // Streaks rushing past while the fever lasts (shown by activating the holder).
    out.push_back({root + "Prefabs/Effects/FeverAir.json",
                   Text(Effect("FeverAir", {"Streak", "#FFFFFFC0", 0, 40, {6, 10}, {0.05, 0.12}, {0.3, 0.5}, "Circle", 1.2}))});
    out.push_back({root + "Prefabs/Effects/FailEffect.json",
                   Text(Effect("FailEffect", {"Spark", "#FF5050", 40, 0, {2, 6}, {0.1, 0.25}, {0.5, 0.9}, "Sphere", 0.3}))});
    // The effects every scene preloads (names as the effect loader asks for them).
    out.push_back({root + "Prefabs/Effects/perfect.json",
                   Text(Effect("perfect", {"Star", "#FFE060", 10, 0, {1, 2}, {0.1, 0.2}, {0.3, 0.5}, "Circle", 0.2}))});
    out.push_back({root + "Prefabs/Effects/combo.json",
                   Text(Effect("combo", {"Spark", "#80E0FF", 12, 0, {1, 3}, {0.08, 0.16}, {0.3, 0.5}, "Circle", 0.25}))});
    return out;
}

}  // namespace models
