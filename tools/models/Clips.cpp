/*
 * Samples pose functions into animation curves and describes the state machine that plays them,
 * both as JSON text. Each entry of ClipDefs gives a function from phase (0 to 1) to a Pose of bone
 * angles; ClipJson evaluates it at evenly spaced keys and turns the angles into quaternion curves
 * in the engine's axes. ControllerJson builds its states from the same table, so a state and its
 * clip share one name. The trigger and transition lists repeat those names as plain strings, so
 * renaming a clip means changing them too.
 */
#include "tools/models/Clips.h"

#include <array>
#include <cmath>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "tools/models/Rig.h"

namespace models {
namespace {

using nlohmann::json;

constexpr float kTau = 6.2831853f;

// Euler degrees per bone (glTF axes) and the rig's lift.
struct Pose {
    // Indexed by bone number in the order of Bones(); an untouched entry stays zero, which is no
    // rotation.
    std::array<Vec3, static_cast<std::size_t>(Bone::Count)> euler{};
    float lift = 0.0f;
    Vec3& operator[](Bone b) { return euler[static_cast<std::size_t>(b)]; }
};

using PoseAt = std::function<Pose(float phase)>;

// With a whole number of cycles the value is 0 at both ends, which a looping clip needs. Half a
// cycle also starts and ends at 0 but swings to one side only.
float Wave(float phase, float cycles = 1.0f) { return Sin(phase * kTau * cycles); }
// 0 at the ends, 1 in the middle.
float Bell(float phase) { return Sin(phase * kTau * 0.5f); }
// Smooth step from 0 to 1 with no slope at either end; Ease(0.5) is 0.25 * 2 = 0.5. It does not
// clamp, so callers must keep x within 0 and 1.
float Ease(float x) { return x * x * (3.0f - 2.0f * x); }

// The riding stance every level pose starts from: knees bent, arms loose, sword hand out.
Pose Ride(float crouch = 1.0f) {
    // `crouch` scales legs, spine and lift together but leaves the arms alone. The three leg
    // angles cancel at any crouch (-25 + 40 - 15 = 0), so what hip and knee add the ankle takes
    // out again.
    Pose p;
    p[Bone::UpperLegL] = {-25.0f * crouch, 0, 0};
    p[Bone::UpperLegR] = {-25.0f * crouch, 0, 0};
    p[Bone::LowerLegL] = {40.0f * crouch, 0, 0};
    p[Bone::LowerLegR] = {40.0f * crouch, 0, 0};
    p[Bone::FootL] = {-15.0f * crouch, 0, 0};
    p[Bone::FootR] = {-15.0f * crouch, 0, 0};
    p[Bone::Spine] = {12.0f * crouch, 0, 0};
    p[Bone::UpperArmL] = {-10, 0, 25};
    p[Bone::UpperArmR] = {-35, 0, -20};
    p[Bone::LowerArmR] = {-30, 0, 0};
    p[Bone::LowerArmL] = {-15, 0, 0};
    p.lift = -0.05f * crouch;
    return p;
}

// A strike of the sword arm from `from` to `to` (degrees about X), the chest twisting with it.
Pose Strike(float phase, float from, float to, float twist) {
    Pose p = Ride();
    // The phase has three stretches: swing from `from` to `to` until 0.3, hold, then from 0.7 ease
    // to -35, the X angle of the sword arm in Ride. For Attack (-170 to -40), phase 0.15 gives
    // swing 0.5 and -105 degrees, 0.5 gives -40, and 0.85 gives back 0.5 and -37.5.
    const float swing = phase < 0.3f ? Ease(phase / 0.3f) : 1.0f;
    const float back = phase < 0.7f ? 0.0f : Ease((phase - 0.7f) / 0.3f);
    const float angle = glm::mix(glm::mix(from, to, swing), -35.0f, back);
    p[Bone::UpperArmR] = {angle, 0, -25};
    p[Bone::LowerArmR] = {-20.0f * (1.0f - back), 0, 0};
    p[Bone::Chest] = {0, twist * Bell(phase), 0};
    p[Bone::Spine] = {12.0f + 8.0f * Bell(phase), 0, 0};
    return p;
}

// `name` serves as file name, clip name and state name; `loop` also decides the key count and the
// wrap mode.
struct ClipDef {
    const char* name;
    float length;
    bool loop;
    PoseAt pose;
};

// A looping pose has to come out the same at phase 0 and 1, because ClipJson writes the pose of
// phase 0 as its last key.
std::vector<ClipDef> ClipDefs() {
    return {
        {"Idle", 2.0f, true, [](float t) {
             Pose p;
             p[Bone::Spine] = {2.0f * Wave(t), 0, 0};
             p[Bone::Chest] = {1.5f * Wave(t), 0, 0};
             p[Bone::UpperArmL] = {0, 0, 8.0f + 2.0f * Wave(t)};
             p[Bone::UpperArmR] = {0, 0, -8.0f - 2.0f * Wave(t)};
             p[Bone::Head] = {0, 6.0f * Wave(t, 0.5f), 0};
             return p;
         }},
        {"Run", 0.8f, true, [](float t) {
             Pose p = Ride();
             p[Bone::Spine].z = 3.0f * Wave(t);
             p[Bone::Chest].y = 4.0f * Wave(t);
             // Two waves per loop, so the body bobs twice while the chest sways once.
             p.lift = -0.05f + 0.01f * Wave(t, 2.0f);
             return p;
         }},
        {"Sprint", 0.6f, true, [](float t) {
             Pose p = Ride(1.5f);
             p[Bone::Spine].x = 28.0f;
             p[Bone::UpperArmL] = {20, 0, 40};
             p[Bone::UpperArmR] = {20, 0, -40};
             p.lift = -0.08f + 0.012f * Wave(t, 2.0f);
             return p;
         }},
        {"Left", 0.35f, false, [](float t) {
             Pose p = Ride();
             p[Bone::Hips].z = -14.0f * Bell(t);
             p[Bone::Spine].z = -6.0f * Bell(t);
             return p;
         }},
        {"Right", 0.35f, false, [](float t) {
             Pose p = Ride();
             p[Bone::Hips].z = 14.0f * Bell(t);
             p[Bone::Spine].z = 6.0f * Bell(t);
             return p;
         }},
        {"Attack", 0.4f, false, [](float t) { return Strike(t, -170.0f, -40.0f, 35.0f); }},
        {"AttackUp", 0.4f, false, [](float t) { return Strike(t, -20.0f, -175.0f, -35.0f); }},
        {"AttackNormal", 0.5f, false, [](float t) { return Strike(t, -140.0f, -50.0f, 20.0f); }},
        {"AttackUpNormal", 0.5f, false, [](float t) { return Strike(t, -40.0f, -150.0f, -20.0f); }},
        {"AttackRoll", 0.6f, false, [](float t) {
             // The upper sword arm is overwritten below, so Strike is used here for its forearm,
             // its spine pitch and the crouch around them.
             Pose p = Strike(t, -90.0f, -90.0f, 0.0f);
             // One full turn over the clip. Sampled at seven keys it advances about 27, 67, 87,
             // 87, 67 and 27 degrees, so no step between keys reaches a half turn, where the
             // direction of rotation would become ambiguous.
             p[Bone::Hips].y = 360.0f * Ease(t);
             p[Bone::UpperArmR] = {-90, 0, -80};
             return p;
         }},
        {"SurfaceStart", 1.0f, true, [](float t) {
             Pose p = Ride(1.3f);
             p[Bone::Hips].y = -35.0f;
             p[Bone::UpperArmL] = {-60, 0, 50};
             p[Bone::Spine].z = 4.0f * Wave(t);
             return p;
         }},
        {"SurfaceEnd", 0.4f, false, [](float t) {
             // Begins in SurfaceStart's crouch and hip turn (1.3 and -35) and ends in plain
             // Ride(), the stance Run moves around.
             Pose p = Ride(1.3f - 0.3f * t);
             p[Bone::Hips].y = -35.0f * (1.0f - Ease(t));
             return p;
         }},
        {"Win", 1.2f, false, [](float t) {
             Pose p = Ride(1.0f - Bell(t));
             p[Bone::UpperArmL] = {-170.0f * Bell(t), 0, 20};
             p[Bone::UpperArmR] = {-170.0f * Bell(t), 0, -20};
             p.lift = 0.35f * Bell(t);
             return p;
         }},
        {"IdleWin", 1.5f, true, [](float t) {
             Pose p;
             p[Bone::UpperArmL] = {-160, 0, 20.0f + 15.0f * Wave(t, 2.0f)};
             p[Bone::UpperArmR] = {-160, 0, -20.0f - 15.0f * Wave(t, 2.0f)};
             p[Bone::Head] = {-10, 0, 8.0f * Wave(t)};
             // The absolute value gives four hops a loop. The nine keys fall on phases k/8,
             // exactly on each peak and each landing.
             p.lift = 0.04f * std::abs(Wave(t, 2.0f));
             return p;
         }},
        {"Fail", 1.0f, false, [](float t) {
             Pose p;
             const float k = Ease(t);
             p[Bone::Spine] = {30.0f * k, 0, 0};
             p[Bone::Head] = {25.0f * k, 0, 0};
             p[Bone::UpperArmL] = {0, 0, 5};
             p[Bone::UpperArmR] = {0, 0, -5};
             p[Bone::UpperLegL] = {-20.0f * k, 0, 0};
             p[Bone::LowerLegL] = {35.0f * k, 0, 0};
             return p;
         }},
        {"IdleFail", 2.0f, true, [](float t) {
             Pose p;
             // Swings around the end pose of Fail (spine 30, head 25, left leg -20 and 35), so the
             // change from Fail to this loop is not a jump in those bones.
             p[Bone::Spine] = {30.0f + 2.0f * Wave(t), 0, 0};
             p[Bone::Head] = {25, 10.0f * Wave(t, 0.5f), 0};
             p[Bone::UpperLegL] = {-20, 0, 0};
             p[Bone::LowerLegL] = {35, 0, 0};
             return p;
         }},
        {"Die", 1.0f, false, [](float t) {
             Pose p = Ride(1.0f - t);
             // The fall is complete at t = 1 / 1.4, about 0.71, and holds from there; min keeps
             // Ease within its range.
             const float k = Ease(std::min(1.0f, t * 1.4f));
             p[Bone::Hips].x = -70.0f * k;
             p[Bone::UpperArmL] = {-120.0f * k, 0, 30};
             p[Bone::UpperArmR] = {-120.0f * k, 0, -30};
             p.lift = -0.45f * k;
             return p;
         }},
    };
}

// Glitch-free numbers in the files: keys on a fixed grid.
float Q(float v) { return Quantise(v, 65536.0f); }

std::string ClipJson(const ClipDef& def) {
    const int keys = def.loop ? 9 : 7;
    std::vector<Pose> poses;
    std::vector<float> times;
    for (int k = 0; k < keys; ++k) {
        // Both ends are keyed, hence the division by keys - 1: loops step by 1/8 of the phase,
        // one-shot clips by 1/6.
        const float phase = static_cast<float>(k) / static_cast<float>(keys - 1);
        times.push_back(Quantise(phase * def.length, 1000.0f));
        // A looping clip ends where it starts.
        poses.push_back(def.pose(def.loop && k == keys - 1 ? 0.0f : phase));
    }
    json curves = json::array();
    for (std::size_t b = 0; b < Bones().size(); ++b) {
        std::array<json, 4> channel{json::array(), json::array(), json::array(), json::array()};
        for (int k = 0; k < keys; ++k) {
            const Vec3 e = glm::radians(poses[static_cast<std::size_t>(k)].euler[b]);
            const Quat g = EulerQuat(e);
            // The engine mirrors glTF on X: rotations keep x and w, negate y and z.
            const float engine[4] = {g.x, -g.y, -g.z, g.w};
            // Poses are stored by key while the file wants one curve per bone and component, so
            // each key adds a [time, value] pair to four arrays.
            for (int c = 0; c < 4; ++c) channel[static_cast<std::size_t>(c)].push_back({times[static_cast<std::size_t>(k)], Q(engine[c])});
        }
        const char* axes[] = {"x", "y", "z", "w"};
        for (int c = 0; c < 4; ++c)
            curves.push_back({{"path", std::string(kRigTop) + "/" + BonePath(static_cast<int>(b))},
                              {"type", "Transform"},
                              {"property", std::string("localRotation.") + axes[c]},
                              {"keys", channel[static_cast<std::size_t>(c)]}});
    }
    json lift = json::array();
    for (int k = 0; k < keys; ++k) lift.push_back({times[static_cast<std::size_t>(k)], Q(poses[static_cast<std::size_t>(k)].lift)});
    curves.push_back({{"path", kRigTop}, {"type", "Transform"}, {"property", "localPosition.y"}, {"keys", lift}});
    json clip = {{"name", def.name},
                 {"length", def.length},
                 {"loop", def.loop},
                 {"wrapMode", def.loop ? "Loop" : "ClampForever"},
                 {"frameRate", 30},
                 {"curves", curves}};
    return clip.dump(1) + "\n";
}

json Condition(const char* parameter, const char* mode) { return {{"parameter", parameter}, {"mode", mode}, {"threshold", 0}}; }

std::string ControllerJson() {
    // Triggers and the states they start.
    const std::pair<const char*, const char*> triggers[] = {
        {"attack", "Attack"},         {"attackup", "AttackUp"},     {"attacknormal", "AttackNormal"},
        {"attackupnormal", "AttackUpNormal"}, {"attackRoll", "AttackRoll"}, {"left", "Left"},
        {"right", "Right"},           {"run", "Run"},               {"win", "Win"},
        {"fail", "Fail"},             {"idlefail", "IdleFail"},     {"idlewin", "IdleWin"},
        {"idlenormal", "Idle"},       {"surfaceStart", "SurfaceStart"}, {"surfaceEnd", "SurfaceEnd"},
    };
    json parameters = json::array();
    for (const auto& [name, state] : triggers) parameters.push_back({{"name", name}, {"type", "Trigger"}});
    parameters.push_back({{"name", "die"}, {"type", "Bool"}, {"default", false}});
    parameters.push_back({{"name", "sprint"}, {"type", "Bool"}, {"default", false}});
    // The speeds multiply their states' speed, so they start at 1.
    parameters.push_back({{"name", "atkRollSpeed"}, {"type", "Float"}, {"default", 1}});
    parameters.push_back({{"name", "AttackSpeed"}, {"type", "Float"}, {"default", 1}});

    json states = json::array();
    for (const ClipDef& def : ClipDefs()) {
        json s = {{"name", def.name}, {"clip", def.name}, {"loop", def.loop}};
        const std::string n = def.name;
        // AttackRoll also starts with "Attack", so it has to be tested first to get its own speed
        // parameter.
        if (n == "AttackRoll") s["speedParameter"] = "atkRollSpeed";
        else if (n.starts_with("Attack")) s["speedParameter"] = "AttackSpeed";
        states.push_back(s);
    }
    json transitions = json::array();
    for (const auto& [name, state] : triggers)
        transitions.push_back({{"from", "Any"}, {"to", state}, {"duration", 0.08}, {"conditions", json::array({Condition(name, "If")})}});
    // Bools are read from the states they leave, so a held flag does not restart its state.
    for (const char* from : {"Idle", "Run", "Sprint", "SurfaceStart"})
        transitions.push_back({{"from", from}, {"to", "Die"}, {"duration", 0.1}, {"conditions", json::array({Condition("die", "If")})}});
    // IfNot undoes a flag: clearing `die` or `sprint` leads back to Run.
    transitions.push_back({{"from", "Die"}, {"to", "Run"}, {"duration", 0.2}, {"conditions", json::array({Condition("die", "IfNot")})}});
    transitions.push_back({{"from", "Run"}, {"to", "Sprint"}, {"duration", 0.15}, {"conditions", json::array({Condition("sprint", "If")})}});
    transitions.push_back({{"from", "Sprint"}, {"to", "Run"}, {"duration", 0.15}, {"conditions", json::array({Condition("sprint", "IfNot")})}});
    // One-shot moves ride on when they end, sprinting when the flag is up.
    for (const char* from : {"Attack", "AttackUp", "AttackNormal", "AttackUpNormal", "AttackRoll", "Left", "Right", "SurfaceEnd"}) {
        // The second transition has no condition and applies whenever the clip ends, so the
        // sprinting one stands before it.
        transitions.push_back({{"from", from}, {"to", "Sprint"}, {"duration", 0.1}, {"hasExitTime", true}, {"exitTime", 1.0},
                               {"conditions", json::array({Condition("sprint", "If")})}});
        transitions.push_back({{"from", from}, {"to", "Run"}, {"duration", 0.1}, {"hasExitTime", true}, {"exitTime", 1.0}});
    }
    // With exit time 1 and no condition, the idle state follows by itself once the clip has played
    // through.
    transitions.push_back({{"from", "Win"}, {"to", "IdleWin"}, {"duration", 0.2}, {"hasExitTime", true}, {"exitTime", 1.0}});
    transitions.push_back({{"from", "Fail"}, {"to", "IdleFail"}, {"duration", 0.2}, {"hasExitTime", true}, {"exitTime", 1.0}});
    json controller = {{"parameters", parameters},
                       {"layers", json::array({{{"name", "Base"}, {"weight", 1}, {"defaultState", "Idle"}, {"states", states},
                                                {"transitions", transitions}}})}};
    return controller.dump(1) + "\n";
}

}  // namespace

std::vector<Output> PlayerClips() {
    std::vector<Output> out;
    for (const ClipDef& def : ClipDefs()) out.push_back({std::string(def.name) + ".anim.json", ClipJson(def)});
    // Paths here are bare file names; MakeAll puts kClipFolder in front.
    out.push_back({std::string(kControllerName) + ".controller.json", ControllerJson()});
    return out;
}

}  // namespace models
