/*
 * Builds the level's prefabs, environment scenes, materials and generated textures as in-memory
 * files. LevelContent runs four builders and joins their results. The files are tied together by
 * strings alone: a drawn object names its mesh and material by path, and a component points at
 * another object through Ref and that object's id. A path or id changed in one builder therefore
 * has to change in the others that use it. The environment scenes and their materials both loop
 * over kLevelEnvironments, whose look field picks the shared material folder.
 */
#include "tools/models/Level.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "tools/models/Glb.h"

namespace models {
namespace {

using J = nlohmann::ordered_json;

// J keeps keys in the order they were inserted, so reordering the fields in a builder changes the
// bytes of its file.
std::string Text(const J& j) { return j.dump(1) + "\n"; }

// Picks one byte of an 0xRRGGBB value: shift 16 is red, 8 green, 0 blue. For 0x404860 and shift 16
// that is 64, and 64 / 255 lands on the grid as 1028 / 4096 = 0.2509765625.
float Channel(std::uint32_t rgb, int shift) { return Quantise(static_cast<float>((rgb >> shift) & 0xFFu) / 255.0f, 4096); }
J Rgba(std::uint32_t rgb, float alpha = 1.0f) { return J::array({Channel(rgb, 16), Channel(rgb, 8), Channel(rgb, 0), alpha}); }
J Rgb(std::uint32_t rgb) { return J::array({Channel(rgb, 16), Channel(rgb, 8), Channel(rgb, 0)}); }

// Leaves "fields" out when there are none, as for NormalVCamMgr.
J Component(const std::string& type, J fields = J::object()) {
    J c = {{"type", type}};
    if (!fields.empty()) c["fields"] = std::move(fields);
    return c;
}
// Without a component the reference holds just the object's id; with one it also names a component
// on that object. The id must match an "id" set in the same file.
J Ref(const std::string& id, const std::string& component = {}) {
    J r = {{"ref", id}};
    if (!component.empty()) r["component"] = component;
    return r;
}
// A null rotation or scale is left out, while the position is written every time. The scale goes
// through as given, so callers pass either one number or three.
J Transform(J position, J rotation = nullptr, J scale = nullptr) {
    J t = {{"position", std::move(position)}};
    if (!rotation.is_null()) t["rotation"] = std::move(rotation);
    if (!scale.is_null()) t["scale"] = std::move(scale);
    return t;
}
// An object drawing a mesh of one of the scenery models with one material.
J Drawn(const std::string& name, const std::string& model, const std::string& material, J transform) {
    // The model's name serves twice, as the file and as the part after '#': "Pillar" gives
    // Models/Scenery/Pillar#Pillar. The transform belongs to the drawn object itself, so callers
    // wrap it in a holder when it must turn about another point.
    return {{"name", name},
            {"transform", std::move(transform)},
            {"components",
             {Component("MeshFilter", {{"mesh", "Models/Scenery/" + model + "#" + model}}),
              Component("MeshRenderer", {{"materials", J::array({material})}})}}};
}

// These three must stay equal to the paths Looks writes, less ".mat.json".
constexpr const char* kParts = "Materials/Level/Parts";
constexpr const char* kSceneryLook = "Materials/Level/Scenery";
constexpr const char* kUniverseLook = "Materials/Level/Universe";
// The long tunnel: 40 units of the model stretched 100 times, from behind the start.
constexpr double kTunnelStretch = 100.0;

// ---- Scenery templates ----------------------------------------------------------------------

// A ring's part objects sit at the ring's origin turned to its arc's middle: local -y points at
// the arc (radius about 0.8).
std::vector<Output> SceneryTemplates() {
    std::vector<Output> out;
    auto put = [&](const std::string& name, const J& j) { out.push_back({std::string(kShippedRoot) + "Prefabs/Scenery/" + name + ".json", Text(j)}); };

    // Spikes from the wall towards the axis, laid along the run at a scenery token.
    J spikes = J::array();
    // Eight arms at 22.5, 67.5 and so on to 337.5 degrees. The spike sits on its holder's -y side,
    // which is at -90 degrees, so the extra 90 brings the foot to the angle itself: arm 0 turns by
    // 112.5 and its foot ends up at 22.5, 5.8 units from the axis.
    for (int i = 0; i < 8; ++i) {
        const double angle = 45.0 * i + 22.5;
        // The pillar stands on +y from its foot: the foot on the wall, pointing inwards.
        J holder = {{"name", "Arm" + std::to_string(i)}, {"transform", Transform({0, 0, 0}, {0, 0, angle + 90.0})},
                    {"children", J::array({Drawn("Spike", "Pillar", kSceneryLook, Transform({0, -5.8, 0}, nullptr, {0.5, 0.3, 0.5}))})}};
        spikes.push_back(holder);
    }
    put("Scenery", {{"name", "Scenery"}, {"children", spikes}});
    // A universe segment: a tube of stars inside the tunnel, stretched by the segment's length.
    put("Universe", {{"name", "Universe"}, {"children", J::array({Drawn("Stars", "Tunnel", kUniverseLook, Transform({0, 0, 0}, nullptr, {0.96, 0.96, 1}))})}});
    put("Star", {{"name", "Star"}, {"children", J::array({Drawn("Shape", "Star", kParts, Transform({0, -0.8, 0}, nullptr, 0.6))})}});
    // The half turn about z makes the mesh's own +y point along -y, towards the arc.
    put("Arrow", {{"name", "Arrow"}, {"children", J::array({Drawn("Shape", "GuideArrow", kParts, Transform({0, -0.45, 0}, {0, 0, 180}, 0.8))})}});
    put("ColorSwitch", {{"name", "ColorSwitch"}, {"children", J::array({Drawn("Shape", "ColorSwitch", kParts, Transform({0, 0, 0}, nullptr, 1.2))})}});
    put("Arch", {{"name", "Arch"}, {"children", J::array({Drawn("Shape", "Arch", kSceneryLook, Transform({0, 0, 0}, nullptr, 0.8))})}});
    put("LightBar", {{"name", "LightBar"}, {"children", J::array({Drawn("Shape", "LightBar", kSceneryLook, Transform({0, -5.5, 0}))})}});
    return out;
}

// ---- Level templates ------------------------------------------------------------------------

// Speed lines streaming past the camera, off until the level shows them.
J SpeedLines() {
    // Taking the pairs as ranges, a line covers between 20 * 0.4 = 8 and 30 * 0.7 = 21 units
    // towards the camera. At 90 a second and at most 0.7 seconds of life, about 63 are alive at
    // once, well under maxParticles.
    J main = {{"duration", 2.0},          {"loop", true},           {"startLifetime", {0.4, 0.7}},
              {"startSpeed", {-30, -20}}, {"startSize", {0.05, 0.12}}, {"startColor", "#FFFFFF90"},
              {"playOnAwake", true},      {"maxParticles", 120}};
    // The id is what Controller's FeverSpeedLineEffect refers to.
    return {{"name", "FeverSpeedLine"},
            {"id", "speedLines"},
            {"active", false},
            {"transform", Transform({0, 0, 18})},
            {"components",
             {Component("ParticleSystem", {{"main", main}, {"emission", {{"rateOverTime", 90.0}}}, {"shape", {{"shapeType", "Circle"}, {"radius", 4.5}}}}),
              Component("ParticleSystemRenderer", {{"materials", J::array({"Materials/Effects/Particles/Streak"})}})}}};
}

// Gamer and SettingGamer differ in name and component type alone. Each file carries its own copy
// of the speed lines, so the "speedLines" reference resolves inside it.
J Controller(const std::string& name, const std::string& type) {
    return {{"name", name},
            {"components", J::array({Component(type, {{"GameMode", 0}, {"FeverSpeedLineEffect", Ref("speedLines")}})})},
            {"children", J::array({SpeedLines()})}};
}

std::vector<Output> LevelTemplates() {
    std::vector<Output> out;
    auto put = [&](const std::string& name, const J& j) { out.push_back({std::string(kShippedRoot) + "Prefabs/Level/" + name + ".json", Text(j)}); };
    put("Gamer", Controller("Gamer", "Gamer"));
    put("SettingGamer", Controller("SettingGamer", "SettingGamer"));
    // The rig's body the rotating tunnels feel passing through them.
    J body = {{"name", "PassThroughBody"},
              {"tag", "PassThrough"},
              {"components",
               {Component("SphereCollider", {{"isTrigger", true}, {"radius", 0.5}}),
                Component("Rigidbody", {{"isKinematic", true}, {"useGravity", false}})}}};
    // The body is a child without a transform of its own, so its half-unit trigger sphere moves
    // with this camera object and stays centred on it. It carries the one Rigidbody in these
    // templates; the box on RotateTunnel has none.
    put("NormalVCam", {{"name", "NormalVCam"},
                       {"transform", Transform({0, 1.653, -4.5})},
                       {"components",
                        // Close behind the rider, so it stands large in the view.
                        {Component("VirtualCamera", {{"fieldOfView", 60},
                                                     {"nearClipPlane", 0.3},
                                                     {"farClipPlane", 250},
                                                     {"followOffset", J::array({0, 0, -5})}}),
                         Component("NormalVCamMgr")}},
                       {"children", J::array({body})}});
    // Below the rig's priority: live only when a speed effect raises it, never by being made last.
    put("SpeedVCam", {{"name", "SpeedVCam"},
                      {"components", J::array({Component("VirtualCamera", {{"priority", 9},
                                                                           {"fieldOfView", 72},
                                                                           {"nearClipPlane", 0.3},
                                                                           {"farClipPlane", 250}})})}});
    // Drawn gives its object no id, so the lambda adds "bg" before the object goes into the list;
    // the Bg reference needs it.
    put("UniverseFollow", {{"name", "UniverseFollow"},
                           {"components", J::array({Component("Universe", {{"Bg", Ref("bg")}, {"fadeDuration", 2.5}})})},
                           {"children", J::array({[] {
                                J bg = Drawn("Bg", "Universe", kUniverseLook, Transform({0, 0, 0}, nullptr, 2));
                                bg["id"] = "bg";
                                return bg;
                            }()})}});
    return out;
}

// ---- Environment scenes ---------------------------------------------------------------------

J EnvironmentRoot(const LevelEnvironment& env) {
    // The same folder is put together in Looks, which writes TunnelLong, Shell and Light into it.
    const std::string looks = std::string("Materials/Environments/") + env.look + "/";
    J children = J::array();
    // The transform is written by hand because Transform would add a position, and this light
    // needs a rotation alone.
    children.push_back({{"name", "EnvironmentLight"},
                        {"transform", {{"rotation", {30, 0, 0}}}},
                        {"components", J::array({Component("Light", {{"type", 1}, {"intensity", 0.6}, {"color", Rgba(env.line)}})})}});
    // 40 units stretched 100 times make 4000, so the tunnel runs from z = -20 to 3980. The rails
    // below are placed at 1980, the middle of that run.
    children.push_back(Drawn("Tunnel", "Tunnel", looks + "TunnelLong", Transform({0, 0, -20}, nullptr, {1, 1, kTunnelStretch})));
    // Four rails of light along the whole run; the level switches them.
    J rails = J::array();
    // The holders turn by 45, 135, 225 and 315 degrees about the run's axis, which carries the bar
    // at y = -5.5 to four evenly spaced places on a circle of radius 5.5.
    for (int i = 0; i < 4; ++i) {
        J holder = {{"name", "Rail" + std::to_string(i)},
                    {"transform", Transform({0, 0, 0}, {0, 0, 45.0 + 90.0 * i})},
                    {"children", J::array({Drawn("Bar", "LightBar", looks + "Light", Transform({0, -5.5, 1980}, nullptr, {3, 3, 500}))})}};
        rails.push_back(holder);
    }
    children.push_back({{"name", "LightObjs"}, {"children", rails}});
    // Arches the second switch slides along the run.
    J arches = J::array();
    // Arches stand at z = 30, 60 and 90. The slide's endPos of 30 equals their spacing, so each
    // one ends where the next began and the last reaches 120, where RotateTunnel starts.
    for (int i = 0; i < 3; ++i)
        arches.push_back(Drawn("Arch" + std::to_string(i), "Arch", looks + "Light", Transform({0, 0, 30.0 * (i + 1)}, nullptr, 0.8)));
    children.push_back({{"name", "SwitchObj"},
                        {"components", J::array({Component("UVMoverOnce", {{"startPos", {0, 0, 0}}, {"endPos", {0, 0, 30}}, {"testDuration", 2.0}})})},
                        {"children", arches}});
    // The rotating tunnel ahead: its shell shows while the rig's body is inside.
    J shell = Drawn("Shell", "Tunnel", looks + "Shell", Transform({0, 0, 0}, nullptr, {0.92, 0.92, 1}));
    // Ids go on before the objects are put into the children array, because the array takes copies
    // and a later change would not reach them.
    shell["id"] = "shell";
    J core = Drawn("CoreEnd", "Arch", looks + "Light", Transform({0, 0, 40}, nullptr, 0.7));
    core["id"] = "coreEnd";
    // The trigger box has its centre at 20 and a length of 40, so it covers local z from 0 to 40,
    // which is 120 to 160 in the scene. CoreEnd stands at its far end. The shell is scaled to 0.92
    // across, which keeps it inside the wall of the long tunnel.
    children.push_back({{"name", "RotateTunnel"},
                        {"transform", Transform({0, 0, 120})},
                        {"components",
                         {Component("RotateTunnel", {{"Tong1Go", Ref("shell")}, {"CoreEnd", Ref("coreEnd")}, {"Tong1MeshRenderer", Ref("shell", "MeshRenderer")}}),
                          Component("BoxCollider", {{"isTrigger", true}, {"center", {0, 0, 20}}, {"size", {10, 10, 40}}})}},
                        {"children", J::array({shell, core})}});
    if (env.halloween) {
        // The seasonal backdrop on the tunnel floor ahead; on tablets its halves move apart.
        J left = Drawn("Left", "HalloweenBg", kParts, Transform({-1.5, 0, 0}, nullptr, 0.3));
        left["id"] = "bgLeft";
        J right = Drawn("Right", "HalloweenBg", kParts, Transform({1.5, 0, 0.5}, {0, 180, 0}, 0.3));
        right["id"] = "bgRight";
        // Both arrays list the left half first. The targets move each half one unit outwards, from
        // -1.5 to -2.5 and from 1.5 to 2.5, and keep the right half's z of 0.5. The positions are
        // local to this object, so moving the backdrop does not affect them.
        children.push_back({{"name", "HalloweenSceneBg"},
                            {"transform", Transform({0, -5.2, 40})},
                            {"components", J::array({Component("HalloweenSceneBg", {{"m_moveTsArr", {Ref("bgLeft", "Transform"), Ref("bgRight", "Transform")}},
                                                                                    {"m_moveTargetArr", {{-2.5, 0, 0}, {2.5, 0, 0.5}}}})})},
                            {"children", J::array({left, right})}});
    }
    return {{"name", std::string(env.scene) + "Environment"}, {"children", children}};
}

std::vector<Output> EnvironmentScenes() {
    std::vector<Output> out;
    for (const LevelEnvironment& env : kLevelEnvironments) {
        // The ambient colour is written without alpha, unlike the light and material colours. The
        // whole environment hangs under a single root object.
        J scene = {{"settings", {{"ambientColor", Rgb(env.ambient)}}}, {"objects", J::array({EnvironmentRoot(env)})}};
        out.push_back({std::string(kShippedRoot) + "Scenes/" + env.scene + ".json", Text(scene)});
    }
    return out;
}

// ---- Looks ----------------------------------------------------------------------------------

std::string MatText(const J& j) { return j.dump(2) + "\n"; }

// Bands across the run for the rotating tunnel's shell, which samples one column of its texture
// (the tunnel takes the texture's width away): the look's bright colour over its ambient dark.
std::string Bands(const LevelEnvironment& env) {
    // 64 rows in bands of 8 give four bright and four dark ones. The count is even, so the texture
    // repeats without two equal bands meeting at the seam.
    constexpr int w = 4, h = 64;
    std::vector<std::uint8_t> px;
    // The dark bands scale by 1.6, which can pass the top of a byte: 200 becomes 320 and is held
    // at 255 instead of wrapping.
    const auto byte = [](std::uint32_t rgb, int shift, float k) {
        return static_cast<std::uint8_t>(std::min(255.0f, static_cast<float>((rgb >> shift) & 0xFFu) * k));
    };
    for (int y = 0; y < h; ++y) {
        const bool bright = (y / 8) % 2 == 0;
        const std::uint32_t c = bright ? env.line : env.ambient;
        // A bright band fades from 1.0 in its first row to 1 - 0.05 * 7 = 0.65 in its last, then
        // the next dark band begins. Dark bands are flat.
        const float k = bright ? 1.0f - 0.05f * static_cast<float>(y % 8) : 1.6f;
        for (int x = 0; x < w; ++x) px.insert(px.end(), {byte(c, 16, k), byte(c, 8, k), byte(c, 0, k), 255});
    }
    return EncodePng(w, h, px);
}

// Dark blue night with scattered stars, for the universe tube and dome.
std::string StarField() {
    constexpr int size = 64;
    std::vector<std::uint8_t> px;
    // h carries over from texel to texel and wraps as unsigned arithmetic does, so the stars are
    // scattered but the same on every run. Changing the size or the loop order moves them.
    std::uint32_t h = 2166136261u;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            h = (h ^ static_cast<std::uint32_t>(x * 131 + y * 7919)) * 16777619u;
            // Top bytes 249 to 255 make a star, 7 of 256 values, or roughly 112 of the 4096 texels
            // if they are evenly spread.
            const bool star = (h >> 24) > 248u;
            // Rises from 24 in row 0 to 39 in row 63. Blue takes it whole, green half and red a
            // third, so the sky stays dark blue throughout.
            const std::uint8_t glow = static_cast<std::uint8_t>(24 + y / 4);
            if (star) px.insert(px.end(), {255, 250, 230, 255});
            else px.insert(px.end(), {static_cast<std::uint8_t>(glow / 3), static_cast<std::uint8_t>(glow / 2), glow, 255});
        }
    return EncodePng(size, size, px);
}

std::vector<Output> Looks() {
    std::vector<Output> out;
    // Takes the path with its extension, unlike the put helpers of the prefab builders, which add
    // ".json" themselves.
    auto put = [&](const std::string& path, std::string bytes) { out.push_back({std::string(kShippedRoot) + path, std::move(bytes)}); };
    put("Models/Scenery/Textures/StarField.png", StarField());
    put("Materials/Level/Universe.mat.json",
        MatText({{"shader", "Game/UvMover"},
                 {"renderQueue", kBackgroundQueue},
                 {"colors", {{"_Color", J::array({1.0, 1.0, 1.0, 1.0})}}},
                 {"vectors", {{"_Speed", J::array({0.01, -0.02, 0, 0})}}},
                 {"textures", {{"_MainTex", {{"texture", "Models/Scenery/Textures/StarField"}, {"scale", {4, 4}}}}}}}));
    put("Materials/Level/Parts.mat.json",
        MatText({{"shader", "Game/Toon"}, {"colors", {{"_Color", J::array({1.0, 1.0, 1.0, 1.0})}, {"_ShadeColor", J::array({0.7, 0.7, 0.78, 1.0})}}}}));
    put("Materials/Level/Scenery.mat.json",
        MatText({{"shader", "Game/Scenery"},
                 {"colors", {{"_BottomColor", Rgba(0x404860)}, {"_TopColor", Rgba(0xE0E8FF)}}},
                 {"floats", {{"_Height", 6.0}}}}));
    for (const LevelEnvironment& env : kLevelEnvironments) {
        const std::string folder = std::string("Materials/Environments/") + env.look + "/";
        const std::string strip = std::string("Models/Scenery/Textures/Strip") + env.look;
        // The texture repeats as many times along the run as the model is stretched, so each
        // repeat still covers 40 units. Both use kTunnelStretch and have to change together.
        put(folder + "TunnelLong.mat.json",
            MatText({{"shader", "Game/UvMover"},
                     {"renderQueue", kTunnelWallQueue},
                     {"colors", {{"_Color", J::array({1.0, 1.0, 1.0, 1.0})}}},
                     {"vectors", {{"_Speed", J::array({0, -0.5, 0, 0})}}},
                     {"textures", {{"_MainTex", {{"texture", strip}, {"scale", {1, kTunnelStretch}}}}}}}));
        // The file is written with ".png", while the shell material refers to it without the
        // extension.
        const std::string bands = std::string("Models/Scenery/Textures/Bands") + env.look;
        put(bands + ".png", Bands(env));
        // Scrolls at -1.5, three times the speed of the long tunnel's wall.
        put(folder + "Shell.mat.json",
            MatText({{"shader", "Game/UvMover"},
                     {"renderQueue", kTunnelShellQueue},
                     {"colors", {{"_Color", J::array({1.0, 1.0, 1.0, 1.0})}}},
                     {"vectors", {{"_Speed", J::array({0, -1.5, 0, 0})}}},
                     {"textures", {{"_MainTex", bands}}}}));
        // Used by the rails, the arches and the rotating tunnel's end, shading from the look's
        // line colour to white.
        put(folder + "Light.mat.json",
            MatText({{"shader", "Game/Scenery"},
                     {"colors", {{"_BottomColor", Rgba(env.line)}, {"_TopColor", Rgba(0xFFFFFF)}}},
                     {"floats", {{"_Height", 2.0}}}}));
    }
    return out;
}

}  // namespace

// The order of the builders sets the order of the files in the result. Each builder's list is a
// temporary that lives through its inner loop, so its entries can be moved out instead of copied.
std::vector<Output> LevelContent() {
    std::vector<Output> out;
    for (auto* part : {SceneryTemplates, LevelTemplates, EnvironmentScenes, Looks})
        for (Output& o : part()) out.push_back(std::move(o));
    return out;
}

}  // namespace models
