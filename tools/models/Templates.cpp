/*
 * Builds the JSON text of prefabs and particle materials and returns it as pairs of path and
 * content; nothing here writes to disk. ItemTemplates, ClothTemplates and EffectTemplates are the
 * entry points, and the item rows decide which root folder a file goes under. Small builders
 * produce references, components and particle objects, which the actor, skate and sword templates
 * assemble into trees. Objects are tied together by string ids: a Ref finds its target only if the
 * same id is set on an object in the same template.
 */
#include "tools/models/Templates.h"

#include <nlohmann/json.hpp>

namespace models {
namespace {

using J = nlohmann::ordered_json;

// The ordered JSON type keeps keys in the order they were inserted, so the same input gives the
// same text and differences between two runs stay readable.
std::string Text(const J& j) { return j.dump(1) + "\n"; }

// {"ref": id} with an optional node path below it and a component type.
J Ref(const std::string& id, const std::string& node = {}, const std::string& component = {}) {
    // The JSON library reads a brace list of pairs that each open with a string as an object,
    // hence the double braces. A list of numbers, such as a position, stays an array.
    J r = {{"ref", id}};
    if (!node.empty()) r["node"] = node;
    if (!component.empty()) r["component"] = component;
    return r;
}

J Component(const std::string& type, J fields = J::object()) {
    J c = {{"type", type}};
    // The key is left out altogether when there is nothing to set, as for RotateController,
    // instead of writing an empty object.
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
// A Burst names one of these materials in its look. EffectTemplates writes one file per row, so a
// look used by a burst but absent here would point to a material that is not generated.
const Look kLooks[] = {
    {"Spark", "spark", "#FFFFFF80"}, {"Star", "star", "#FFF0A080"}, {"Ring", "ring", "#A0E8FF80"},
    {"SoftDot", "soft_dot", "#FFFFFF60"}, {"Streak", "streak", "#FFFFFF80"},
};

// Filled by position in brace lists all through the code below, so reordering or inserting a field
// shifts the meaning of every list. The two-element arrays are ranges, lower bound first.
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
    // The count alone chooses the mode: zero gives a looping stream that starts by itself,
    // anything else a single burst that waits to be played. The rate of a burst is ignored.
    const bool stream = b.count == 0;
    // A burst may hold twice its count, so 18 particles reserve 36 and a replay can overlap the
    // one before. Streams get a flat 120, well above their need: the densest here, 40 a second
    // living at most 0.5 seconds, keeps about 20 alive.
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
    // All particles of a burst leave at time 0, while rateOverTime stays 0 so that nothing
    // trickles out afterwards.
    if (!stream) emission["bursts"] = J::array({J{{"time", 0}, {"count", b.count}}});
    J shape = {{"shapeType", b.shape}, {"radius", b.radius}};
    // Callers take this child out through children[0], and Emitter edits components[0] as the
    // particle system. Keep the child first and the ParticleSystem ahead of its renderer.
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
    // Replaces the name with the Particles suffix that Effect gave, and adds the id by which the
    // actor's fields find this puff.
    child["name"] = name;
    child["id"] = id;
    return child;
}

// ---- Actors ---------------------------------------------------------------------------------

// A particle object (name, id) of one burst or stream look, with an optional arc.
J Emitter(const std::string& name, const std::string& id, const Burst& b, double arc = 360.0) {
    J e = Effect(name, b)["children"][0];
    e["name"] = name;
    // An empty id means that no field refers to the object, as with the pieces of the surface arc,
    // so no key is written.
    if (!id.empty()) e["id"] = id;
    // Effect lets streams start by themselves. Here even a stream waits until something plays it.
    e["components"][0]["fields"]["main"]["playOnAwake"] = false;
    // A full circle is left unstated; only a narrower arc, such as the 53 degrees of the surface
    // ride, is written.
    if (arc < 360.0) e["components"][0]["fields"]["shape"]["arc"] = arc;
    return e;
}

// The surface ride: an arc of five emitters (children 0..3 and 5) around a centre glow (child 4),
// laid out for a 60 degree ring, and a short end burst.
J SurfaceEffect() {
    const Burst arcLook = {"Streak", "#A0F0FFC0", 0, 30, {0.4, 1.0}, {0.08, 0.16}, {0.25, 0.4}, "Circle", 0.9};
    const Burst centre = {"SoftDot", "#FFFFFF90", 0, 12, {0, 0.2}, {2.8, 2.8}, {0.2, 0.3}, "Sphere", 0.05};
    J children = J::array();
    // Position in the list matters, not just the names: the glow has to be the fifth child, so the
    // arcs come out as Arc0 to Arc3 and Arc5.
    for (int i = 0; i < 6; ++i) {
        J child = i == 4 ? Emitter("Centre", {}, centre) : Emitter("Arc" + std::to_string(i), {}, arcLook, 53.0);
        // The offset is about 0.456 long and points about 30 degrees up from X: the middle
        // direction of a 60 degree ring, at roughly half the arc's radius of 0.9.
        if (i == 4) child["transform"] = {{"position", {0.393, 0.231, 0}}};
        children.push_back(child);
    }
    J arc = Emitter("SurfaceArc", "surfaceArc", arcLook, 53.0);
    // Both objects start switched off. The component below holds each one twice, as an object and
    // as its particle system.
    arc["active"] = false;
    arc["children"] = children;
    J end = Emitter("SurfaceEnd", "surfaceEnd", {"Spark", "#C0F8FF", 20, 0, {2, 4}, {0.08, 0.18}, {0.2, 0.4}, "Circle", 0.6});
    end["active"] = false;
    J fields = {{"m_surfaceEffectGo", Ref("surfaceArc")},
                {"m_surfaceEffect", Ref("surfaceArc", {}, "ParticleSystem")},
                {"m_endGo", Ref("surfaceEnd")},
                {"m_endEffect", Ref("surfaceEnd", {}, "ParticleSystem")}};
    return {{"name", "SurfaceEffect"},
            {"id", "surface"},
            {"components", J::array({Component("PlayerSurfaceEffect", fields)})},
            {"children", J::array({arc, end})}};
}

// A bar of the shield's time: a sprite on a rectangle whose width is the bar's slide distance.
J Bar(const std::string& name, const std::string& id, const char* sprite, const char* color, double width, int order) {
    // The width goes into the rectangle's sizeDelta, not into a scale. The order decides which bar
    // covers which, and the id lets PlayerShield reach each bar by itself.
    return {{"name", name},
            {"id", id},
            {"transform", {{"type", "RectTransform"}, {"fields", {{"sizeDelta", {width, 0.1}}}}}},
            {"components",
             {Component("SpriteRenderer", {{"sprite", std::string("Sprites/UI/Common#") + sprite},
                                           {"color", color},
                                           {"sortingOrder", order}})}}};
}

// The shield over the rider while one runs: a bubble, its time bar (background, normal and red
// bars) and the burst when it breaks.
J ShieldDisplay() {
    // Bubble and slider start inactive, so a freshly made rider shows no shield. The break burst
    // stays active but silent, because Emitter turns playOnAwake off.
    J bubble = {{"name", "ShieldBubble"},
                {"id", "shieldGo"},
                {"active", false},
                {"transform", {{"position", {0, 0.95, 0}}, {"scale", 2.1}}},
                {"components",
                 {Component("MeshFilter", {{"mesh", "Primitives/Sphere"}}),
                  Component("MeshRenderer", {{"materials", J::array({"Materials/Effects/Shield"})}})}}};
    // The fills use order 27 to lie over the background at 26. Being 0.96 wide on a background of
    // 1.0, they leave a rim of 0.02 at each end when centred. The slider's scale of 0.8 shrinks
    // all three alike.
    J slider = {{"name", "ShieldSlider"},
                {"id", "shieldSlider"},
                {"active", false},
                {"transform", {{"position", {0, 2.25, 0}}, {"scale", 0.8}}},
                {"children",
                 {Bar("Background", "shieldBg", "bar_bg", "#FFFFFF", 1.0, 26),
                  Bar("Normal", "shieldNormal", "bar_fill", "#25C4FF", 0.96, 27),
                  Bar("Red", "shieldRed", "white", "#FA004C", 0.96, 27)}}};
    J burst = Emitter("ShieldBreak", "shieldBreak", {"Ring", "#25C4FF", 14, 0, {2, 4}, {0.2, 0.4}, {0.3, 0.5}, "Sphere", 0.6});
    burst["transform"] = {{"position", {0, 0.95, 0}}};
    // Each fill is referenced both as a Transform and as a RectTransform, one object behind two
    // fields. Ids have to match those given to the objects above.
    J fields = {{"m_shieldGo", Ref("shieldGo")},
                {"m_shieldSliderGo", Ref("shieldSlider")},
                {"m_explodEffect", Ref("shieldBreak", {}, "ParticleSystem")},
                {"m_redTs", Ref("shieldRed", {}, "Transform")},
                {"m_normalTs", Ref("shieldNormal", {}, "Transform")},
                {"m_redSR", Ref("shieldRed", {}, "SpriteRenderer")},
                {"m_redRts", Ref("shieldRed", {}, "RectTransform")},
                {"m_normalRts", Ref("shieldNormal", {}, "RectTransform")},
                {"m_bgSR", Ref("shieldBg", {}, "SpriteRenderer")}};
    return {{"name", "Shield"},
            {"id", "shield"},
            {"components", J::array({Component("PlayerShield", fields)})},
            {"children", J::array({bubble, slider, burst})}};
}

// Assembles one rider: a root holding the control components and a single Model child that loads
// the actor's mesh file. The pieces are built first with ids, then the component fields are filled
// with references to those ids or to nodes inside the loaded model.
J ActorTemplate(const ItemRef& row) {
    J antler = {{"components",
                 {Component("MeshFilter", {{"mesh", "Primitives/Cube"}}),
                  Component("MeshRenderer", {{"materials", J::array({"Materials/Skins/AntlerMat"})}})}}};
    // Two copies of one cube, mirrored in X position and in tilt: -0.1 with 25 degrees, 0.1 with
    // -25 degrees. Changing one side calls for the same change on the other.
    J antlerL = antler, antlerR = antler;
    antlerL["name"] = "Antler.L";
    antlerL["transform"] = {{"position", {-0.1, 0, 0}}, {"rotation", {0, 0, 25}}, {"scale", {0.04, 0.22, 0.04}}};
    antlerR["name"] = "Antler.R";
    antlerR["transform"] = {{"position", {0.1, 0, 0}}, {"rotation", {0, 0, -25}}, {"scale", {0.04, 0.22, 0.04}}};
    // At the head top of the rig's rest pose, shown by the seasonal skin.
    J antlers = {{"name", "AntlerParent"}, {"id", "antlers"}, {"active", false},
                 {"transform", {{"position", {0, 1.78, 0}}}}, {"children", J::array({antlerL, antlerR})}};
    // The two hit points differ only in the sign of Z, 0.25 to either side of the model's origin,
    // and PlayerBinding reaches them by id.
    J hitLeft = Placed("HitLeft", {0, 0.05, 0.25});
    hitLeft["id"] = "hitLeft";
    J hitRight = Placed("HitRight", {0, 0.05, -0.25});
    hitRight["id"] = "hitRight";
    J diamond = {{"name", "DiamondMesh"}, {"id", "diamond"}, {"active", false},
                 {"transform", {{"position", {0, 2.1, 0}}, {"scale", 0.25}}},
                 {"components",
                  {Component("MeshFilter", {{"mesh", "Models/Diamond#Diamond"}}),
                   Component("MeshRenderer", {{"materials", J::array({"Materials/Ring2"})}})}}};
    // The binding's level pieces: the surface ride under the board, the shield over the rider
    // and the floating text of a health loss above the head.
    J surface = SurfaceEffect();
    J shield = ShieldDisplay();
    // The text starts empty, so nothing shows until a value is set. Its sorting order of 30 puts
    // it in front of the shield bars at 26 and 27.
    J hpText = {{"name", "HpText"},
                {"id", "hpText"},
                {"transform", {{"position", {0, 2.45, 0}}}},
                {"components",
                 {Component("WorldText", {{"text", ""}, {"fontSize", 56}, {"color", "#FF4D5A"}, {"unitsPerPixel", 0.006},
                                          {"sortingOrder", 30}})}}};
    // Everything in the child list hangs below this node, so the positions given above are local
    // to the model and turn with its 90 degrees about Z.
    J model = {{"name", "Model"},
               {"id", "model"},
               // The pose the level measures the rider from: keep it.
               {"transform", {{"position", {0, 0.02, 3.965}}, {"rotation", {0, 0, 90}}}},
               {"model", std::string(kActorFolder) + row.model},
               {"components", J::array({Component("Animator", {{"controller", std::string(kClipFolder) + kControllerName}})})},
               {"children",
                {antlers, ChangeEffect("ChangeSwordEffect", "swordFx", "#FFE080"),
                 ChangeEffect("ChangeSkateEffect", "skateFx", "#80E0FF"),
                 ChangeEffect("ChangeClothEffect", "clothFx", "#FF90D0"), hitLeft, hitRight, diamond, surface, shield,
                 hpText}}};

    // The renderers are listed in the order of kClothParts, and ClothTemplates walks the same
    // list. Actor and cloth therefore agree on part names and on their sequence.
    J clothBody = J::array();
    for (const char* part : kClothParts) clothBody.push_back(Ref("model", std::string("Rig/") + part, "SkinnedMeshRenderer"));
    // Paths starting with Rig/ name nodes inside the loaded model file, while bare ids name
    // objects made here. Renaming a node in the model breaks the first kind without any error in
    // this code.
    J human = {{"ModelTs", Ref("model", {}, "Transform")},
               {"BodyRenderer", Ref("model", "Rig/Body", "SkinnedMeshRenderer")},
               {"WeaponParent", Ref("model", kActorWeaponNode, "Transform")},
               {"SkateParent", Ref("model", "Rig/SkateMount/SkatePoint", "Transform")},
               {"ClothParent", Ref("model", "Rig/ClothPoint", "Transform")},
               {"animator", Ref("model", {}, "Animator")},
               {"ClothBodyObjs", clothBody},
               {"ChangeSwordEffect", Ref("swordFx", {}, "ParticleSystem")},
               {"ChangeSkateEffect", Ref("skateFx", {}, "ParticleSystem")},
               {"m_antlerParentGo", Ref("antlers")},
               {"m_playerBinding", Ref("root", {}, "PlayerBinding")}};
    // The correction point and the explosion parent are the same node, so moving ExplodePoint in
    // the model shifts both. The surface and shield components are linked here, which makes
    // PlayerBinding the way from the rider to them.
    J binding = {{"m_correctTs", Ref("model", "Rig/ExplodePoint", "Transform")},
                 {"m_explodeParent", Ref("model", "Rig/ExplodePoint", "Transform")},
                 {"m_diMeshRenderer", Ref("diamond", {}, "MeshRenderer")},
                 {"m_changeClothEffect", Ref("clothFx", {}, "ParticleSystem")},
                 {"m_hitLeft", Ref("hitLeft", {}, "Transform")},
                 {"m_playerSurfaceEffect", Ref("surface", {}, "PlayerSurfaceEffect")},
                 {"m_hitRight", Ref("hitRight", {}, "Transform")},
                 {"m_hpText", Ref("hpText", {}, "WorldText")},
                 {"m_playerShield", Ref("shield", {}, "PlayerShield")}};
    // The root's id is what lets PlayerHuman refer to the PlayerBinding beside it on the same
    // object.
    return {{"name", row.model},
            {"id", "root"},
            {"components",
             {Component("PlayerHuman", human), Component("PlayerBinding", binding), Component("RotateController"),
              // Merges the cloth parts onto the model object, finding their bones by name below it.
              Component("CharacterCombine", {{"target", Ref("model")}})}},
            {"children", J::array({model})}};
}

// ---- Skates ---------------------------------------------------------------------------------

const char* SkateKindName(int id) {
    // The returned strings become component types and are compared again in SkateHasArray and
    // SkateTemplate, so a spelling has to change everywhere or nowhere. An id not listed falls
    // back to SkateNormal.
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

// Tells which kinds receive the m_matArr field. The comparison is by name, so a new kind with a
// colour array must be added here as well as in SkateKindName.
bool SkateHasArray(const std::string& kind) {
    return kind == "SkateNormal" || kind == "SkateCloud" || kind == "SkateFish" || kind == "SkateHalloween2024" ||
           kind == "SkateBiscuite";
}

// The four arrays run in parallel, one entry per material. Adding a second material means
// extending the alphas, their flags and the property names too.
J ModifyColor(int skinType, const std::string& material, const char* property) {
    return Component("ModifyColorObj", {{"m_skinType", skinType},
                                        {"m_materials", J::array({material})},
                                        {"m_alphas", J::array({255})},
                                        {"m_useAlphas", J::array({false})},
                                        {"m_rendererColorPropertyNames", J::array({property})}});
}

J SkateTemplate(const ItemRef& row) {
    // The model file is loaded on the root itself, so node paths start with the model's own name,
    // as in <model>/Board/Deck.
    const std::string top = row.model + "/";
    const std::string kind = SkateKindName(row.id);
    J fields = {{"m_renderer", Ref("root", top + "Board/Deck", "MeshRenderer")},
                {"m_trailGo", Ref("root", top + "Trail")},
                {"m_shopEffect", Ref("root", top + "ShopEffect")}};
    if (SkateHasArray(kind)) {
        // One colour material per palette key: every kind's default index is below four.
        J colors = J::array();
        // Gives the suffixes _0 to _3 after the model name. The array has four entries whatever
        // the board, so all four materials must exist for each board of these kinds.
        for (int i = 0; i < 4; ++i) colors.push_back("Models/Skates/Colors/" + row.model + "_" + std::to_string(i));
        fields["m_matArr"] = colors;
    }
    // These two kinds each take one field beyond the common three; the other kinds get no extra
    // node reference.
    if (kind == "SkateRocket") fields["m_render2"] = Ref("root", top + "Board/Rocket", "MeshRenderer");
    if (kind == "SkateHalloween2024") fields["m_boardTs"] = Ref("root", top + "Board", "Transform");
    return {{"name", row.model},
            {"id", "root"},
            {"model", "Models/Skates/" + row.model},
            {"components", {Component(kind, fields), ModifyColor(4, "Materials/Skins/SkateTint", "_Color")}}};
}

// ---- Swords ---------------------------------------------------------------------------------

J SwordTemplate(const ItemRef& row) {
    // Renderers sit below the Blade node, so the part helper needs only the last name. EffectTs
    // stands beside Blade and is therefore spelled out from the model name.
    const std::string top = row.model + "/Blade/";
    // Turns the item id into a zero-based index used by all the choices below: 4101 becomes 0,
    // 4113 becomes 12 and 4135 becomes 34.
    const int k = row.id - 4101;
    const std::string variant = SwordVariant(row.id);
    const std::string glow = "Materials/Effects/SwordGlow";
    const std::string blade = "Materials/Skins/SwordBlade";
    auto part = [&](const char* node) { return Ref("root", top + node, "MeshRenderer"); };
    // Every sword gets the edge renderer and the blade transform. What follows only adds to these
    // two fields.
    J fields = {{"renderer", part("Edge")}, {"m_childTs", Ref("root", row.model + "/Blade", "Transform")}};
    if (SwordHasEffectTs(k)) fields["m_effectTs"] = Ref("root", row.model + "/EffectTs", "Transform");
    J children = J::array();
    // Set by the cases whose colour change should act on the glow material; it picks the
    // ModifyColor arguments near the end.
    bool effects = false;
    // Field names differ between cases because each has to suit the component type in variant: one
    // uses renderer2 where others use m_render2. Bringing them into line would detach the values
    // from their fields.
    switch (k) {
        case 0:
            fields["renderer2"] = part("Blade2");
            fields["effectRender"] = part("Effect1");
            fields["m_material2"] = J::array({blade});
            fields["m_material3"] = J::array({glow});
            effects = true;
            break;
        case 3:
            fields["m_effectRender1"] = part("Effect1");
            fields["m_effectRender2"] = part("Effect2");
            fields["m_effectMat1"] = glow;
            fields["m_effectMat2"] = glow;
            effects = true;
            break;
        case 6:
        case 20:
            fields["m_effectRender"] = part("Effect1");
            fields["m_effectMat"] = glow;
            effects = true;
            break;
        case 17:
            // The digit serves twice, so m_render2 gets Blade2, m_render3 gets Blade3 and
            // m_render4 gets Blade4.
            for (const char* n : {"2", "3", "4"}) fields[std::string("m_render") + n] = part((std::string("Blade") + n).c_str());
            fields["m_defaultMaterials2"] = J::array({blade});
            break;
        case 18:
            // Four effect renderers but only two material fields, both holding the same glow.
            for (const char* n : {"1", "2", "3", "4"})
                fields[std::string("m_effectRender") + n] = part((std::string("Effect") + n).c_str());
            fields["m_effectMat1"] = glow;
            fields["m_effectMat2"] = glow;
            effects = true;
            break;
        case 23:
            fields["m_render2"] = part("Blade2");
            fields["m_render3"] = part("Blade3");
            fields["m_defaultMaterials2"] = J::array({blade});
            break;
        // Ids 4131 to 4135. These list the glow among their effect materials yet leave the flag
        // unset, so their ModifyColor works on the plain sword tint.
        case 30: case 31: case 32: case 33: case 34:
            fields["m_render2"] = part("Blade2");
            fields["m_defaultMaterials2"] = J::array({blade});
            fields["m_weaponRender1"] = part("Weapon1");
            // Only the last of the five, id 4135, has a second weapon node to refer to.
            if (k == 34) fields["m_weaponRender2"] = part("Weapon2");
            fields["m_weaponMat1"] = blade;
            // The two lists go together: the name at an index is the colour property of the
            // material at the same index.
            fields["m_effectMatList"] = J::array({glow});
            fields["m_effectMatNameStrList"] = J::array({"_TintColor"});
            break;
        case 12: case 13: case 15: case 16: case 19: case 21: case 22: case 24: case 25: case 26: case 27: case 28:
            fields["m_render2"] = part("Blade2");
            // The name each model was authored with (the same field).
            fields[k == 12 ? "m_materials2" : k == 13 ? "m_mateials2" : "m_defaultMaterials2"] = J::array({blade});
            break;
        // The remaining ids, such as 4102 with index 1, do with the shared fields alone.
        default: break;
    }
    // Built with Effect, not Emitter, so the stream keeps playOnAwake on. Only the particle child
    // is kept; its holder is discarded.
    if (k == 12) {
        // The sparkle round the blade, shrunk while a level runs.
        J sparkle = Effect("Sword12Sparkle", {"Star", "#FFF0A0C0", 0, 16, {0.1, 0.3}, {0.05, 0.12}, {0.3, 0.6}, "Sphere", 0.25})["children"][0];
        sparkle["name"] = "Sword12Effect";
        sparkle["transform"] = {{"position", {0, 0.6, 0}}};
        // Appended behind the particle system and its renderer, so the first two component
        // positions stay as Effect laid them out.
        sparkle["components"].push_back(Component("Sword12Effect"));
        children.push_back(sparkle);
    }
    // Also a self-starting stream, but the object is inactive, so it waits until something
    // switches it on. The id and the m_shopEffect reference must stay equal for the component to
    // find it.
    if (k == 13) {
        // Shown when the sword first runs in the visible shop.
        J shop = Effect("Sword13Shop", {"Star", "#FFFFFFC0", 0, 10, {0.2, 0.5}, {0.06, 0.14}, {0.4, 0.8}, "Sphere", 0.35})["children"][0];
        shop["name"] = "ShopEffect";
        shop["id"] = "shopEffect";
        shop["active"] = false;
        children.push_back(shop);
        fields["m_shopEffect"] = Ref("shopEffect");
    }
    J components = J::array({Component(variant, fields)});
    // Material and property belong together: the glow is coloured through _TintColor, the plain
    // sword through _Color. The first argument is 3 for swords, where skates pass 4.
    components.push_back(effects ? ModifyColor(3, glow, "_TintColor") : ModifyColor(3, "Materials/Skins/SwordTint", "_Color"));
    J out = {{"name", row.model}, {"id", "root"}, {"model", "Models/Swords/" + row.model}, {"components", components}};
    // Only indices 12 and 13 add children, so the other swords carry no such key.
    if (!children.empty()) out["children"] = children;
    return out;
}

}  // namespace

std::vector<Output> ItemTemplates(const std::vector<ItemRef>& actors, const std::vector<ItemRef>& skates,
                                  const std::vector<ItemRef>& swords) {
    std::vector<Output> out;
    // Load mode 1 goes to the remote root and every other value to the shipped one. The choice is
    // made per row, so one list can fill both folders.
    auto root = [](const ItemRef& r) { return std::string(r.loadMode == 1 ? kRemoteRoot : kShippedRoot); };
    for (const ItemRef& a : actors) out.push_back({root(a) + "Prefabs/Characters/" + a.model + ".json", Text(ActorTemplate(a))});
    for (const ItemRef& s : skates) out.push_back({root(s) + "Prefabs/Models/Skates/" + s.model + ".json", Text(SkateTemplate(s))});
    for (const ItemRef& s : swords) out.push_back({root(s) + "Prefabs/Models/Swords/" + s.model + ".json", Text(SwordTemplate(s))});
    return out;
}

std::vector<Output> ClothTemplates(const std::vector<ItemRef>& cloths) {
    std::vector<Output> out;
    for (const ItemRef& c : cloths) {
        // Mesh and material are both derived from the cloth's name: for part P of cloth C the mesh
        // is Models/Cloths/Model/C#P and the material Materials/Cloths/Parts/C_P.
        const std::string model = "Models/Cloths/Model/" + c.model;
        J parts = J::array();
        for (const char* part : kClothParts) {
            // One renderer for each name in kClothParts, with no check that the cloth really has
            // that part. The mesh file has to offer them all.
            parts.push_back({{"name", part},
                             {"components",
                              {Component("SkinnedMeshRenderer", {{"mesh", model + "#" + part},
                                                                 {"materials", J::array({"Materials/Cloths/Parts/" + c.model + "_" + part})}})}}});
        }
        const std::string root = c.loadMode == 1 ? kRemoteRoot : kShippedRoot;
        out.push_back({root + "Prefabs/Models/Cloths/Model/" + c.model + ".json", Text({{"name", c.model}, {"children", parts}})});
    }
    return out;
}

std::vector<Output> EffectTemplates() {
    std::vector<Output> out;
    // Unlike items and cloths, effects have no load mode, so all of them go under the shipped
    // root.
    const std::string root = kShippedRoot;
    for (const Look& l : kLooks) {
        // One additive material per look, shared by all bursts that name it. A changed tint
        // therefore shows in every effect using that look. Materials are indented by two spaces,
        // templates by one.
        J mat = {{"shader", "Particles/Additive"},
                 {"colors", {{"_TintColor", l.tint}}},
                 {"textures", {{"_MainTex", std::string("Sprites/Particles/") + l.texture}}}};
        out.push_back({root + "Materials/Effects/Particles/" + l.material + ".mat.json", mat.dump(2) + "\n"});
    }
    // The rider's shield bubble.
    out.push_back({root + "Materials/Effects/Shield.mat.json",
                   J({{"shader", "Particles/Additive"},
                      {"colors", {{"_TintColor", "#25C4FF50"}}},
                      {"textures", {{"_MainTex", "Sprites/Particles/soft_dot"}}}})
                           .dump(2) +
                       "\n"});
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
    // Files are numbered by position, not named after the set: Explode0.json holds Explode, and
    // Explode5.json holds Flash. Reordering the table changes what the level gets for an index,
    // and the bound of 9 must follow the table's length.
    for (int i = 0; i < 9; ++i) {
        J e = Effect(sets[i].first, sets[i].second);
        out.push_back({root + "Prefabs/Effects/Explode" + std::to_string(i) + ".json", Text(e)});
    }
    // Streaks rushing past while the fever lasts (shown by activating the holder).
    out.push_back({root + "Prefabs/Effects/FeverAir.json",
                   Text(Effect("FeverAir", {"Streak", "#FFFFFFC0", 0, 40, {6, 10}, {0.05, 0.12}, {0.3, 0.5}, "Circle", 1.2}))});
    // A one-shot of 40 particles, so its cap comes to 80. It keeps the holder that Effect builds
    // around the particle child.
    out.push_back({root + "Prefabs/Effects/FailEffect.json",
                   Text(Effect("FailEffect", {"Spark", "#FF5050", 40, 0, {2, 6}, {0.1, 0.25}, {0.5, 0.9}, "Sphere", 0.3}))});
    // The diamond's burst, which the level moves along with the rider: the player plays the
    // particle system of the object itself.
    {
        J diamond = Effect("DiamondExplode", {"Star", "#7FE8FF", 24, 0, {2, 5}, {0.1, 0.24}, {0.3, 0.6}, "Sphere", 0.2});
        J burst = diamond["children"][0];
        // Writing the child alone puts the particle system on the template's top object. The new
        // name replaces DiamondExplodeParticles.
        burst["name"] = "DiamondExplode";
        out.push_back({root + "Prefabs/Effects/DiamondExplode.json", Text(burst)});
    }
    // The effects every scene preloads (names as the effect loader asks for them).
    out.push_back({root + "Prefabs/Effects/perfect.json",
                   Text(Effect("perfect", {"Star", "#FFE060", 10, 0, {1, 2}, {0.1, 0.2}, {0.3, 0.5}, "Circle", 0.2}))});
    out.push_back({root + "Prefabs/Effects/combo.json",
                   Text(Effect("combo", {"Spark", "#80E0FF", 12, 0, {1, 3}, {0.08, 0.16}, {0.3, 0.5}, "Circle", 0.25}))});
    // The screens' small bursts (lower case, as the effect loader asks for them).
    const std::pair<const char*, Burst> screens[] = {
        {"key", {"Star", "#FFD860", 12, 0, {1, 2.5}, {0.08, 0.18}, {0.3, 0.6}, "Circle", 0.2}},
        {"upgrade", {"Spark", "#70FF90", 16, 0, {1.5, 3}, {0.08, 0.16}, {0.4, 0.7}, "Hemisphere", 0.3}},
        {"celebration", {"Star", "#FF80C0", 40, 0, {2, 5}, {0.1, 0.24}, {0.6, 1.0}, "Sphere", 0.4}},
        {"record", {"Ring", "#FFE060", 8, 0, {0.5, 1.5}, {0.3, 0.6}, {0.4, 0.7}, "Circle", 0.1}},
        {"markers", {"SoftDot", "#A0E8FF", 6, 0, {0.2, 0.6}, {0.15, 0.3}, {0.3, 0.5}, "Circle", 0.3}},
        {"cheer", {"Streak", "#FFFFFF", 20, 0, {2, 4}, {0.06, 0.12}, {0.4, 0.7}, "Hemisphere", 0.3}},
        {"chest", {"Star", "#FFC040", 24, 0, {1.5, 3.5}, {0.1, 0.2}, {0.5, 0.8}, "Hemisphere", 0.25}},
        {"unlock", {"Spark", "#C0A0FF", 18, 0, {1.5, 3}, {0.08, 0.18}, {0.4, 0.7}, "Sphere", 0.2}},
    };
    // The name serves as both file name and holder name, so the key entry becomes
    // Prefabs/Effects/key.json with a child called keyParticles. A new row in the table is enough
    // to add an effect.
    for (const auto& [name, burst] : screens) out.push_back({root + "Prefabs/Effects/" + name + ".json", Text(Effect(name, burst))});
    return out;
}

}  // namespace models
