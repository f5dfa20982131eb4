#pragma once
// engine/anim/Animator.h — animation state machines.
//
// An AnimatorController (a shared asset, read from JSON) holds parameters (float, int, bool,
// trigger) and layers; a layer holds states (a clip, a speed, optionally a float parameter that
// multiplies the speed) and transitions (from a state or from any state, with conditions on the
// parameters, an optional exit time, a duration and an entry offset). An Animator component plays
// a controller on its object tree: each update every layer advances its state, takes the first
// transition whose conditions hold (any-state transitions first; a trigger is used up by the
// transition that reads it), cross-fades over the transition's duration, fires the clips' events
// (GameObject::SendMessage on the animator's object) and poses the tree. Higher layers replace
// lower ones by their weight.
//
// Where in the frame: the Animators slot (Anim::Install registers Animator::UpdateAll) advances
// every active, enabled animator by the scaled frame time times Speed() (unscaled time with
// AnimatorUpdateMode::UnscaledTime). A disabled animator does not advance; re-enabling it
// restarts every layer in its default state with the parameters at their defaults. Play and
// CrossFade take effect at the next update; Advance(0) right after them shows the new pose at once.
// Main thread only.
//
// Controller JSON:
//   {"parameters": [{"name": "run", "type": "Trigger|Bool|Float|Int", "default": v}],
//    "clips": {"Run": <clip JSON of AnimationClip.h>},          (optional; else the resolver)
//    "layers": [{"name": "Base", "weight": 1, "defaultState": "Idle",
//      "states": [{"name": "Idle", "clip": "Idle", "speed": 1, "speedParameter": "p", "loop": true}],
//      "transitions": [{"from": "Idle" | "Any", "to": "Run", "duration": 0.25,
//                       "fixedDuration": true, "offset": 0, "hasExitTime": false, "exitTime": 0.9,
//                       "conditions": [{"parameter": "run", "mode": "If|IfNot|Greater|Less|Equals|NotEqual",
//                                       "threshold": 0}]}]}]}
// A duration is in seconds with fixedDuration (the default), else a fraction of the source
// state's length. A malformed controller logs "[anim] bad animator controller: <what> (<detail>)"
// and loads as null.

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"

namespace engine {

namespace anim_detail {
class Rig;
}

enum class AnimatorParameterType : std::uint8_t { Float, Int, Bool, Trigger };
enum class AnimatorConditionMode : std::uint8_t { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorParameter {
    std::string name;
    int nameHash = 0;
    AnimatorParameterType type = AnimatorParameterType::Float;
    // Float and int defaults as a number; bool as 0/1.
    float defaultValue = 0.0f;
};

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    int parameter = -1;
    float threshold = 0.0f;
};

struct AnimatorTransition {
    // Source state index, or -1 for any state.
    int from = -1;
    int to = 0;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    // Normalised time of the source state.
    float exitTime = 1.0f;
    float duration = 0.0f;
    bool fixedDuration = true;
    // Normalised time the destination starts at.
    float offset = 0.0f;
};

struct AnimatorStateDef {
    std::string name;
    int nameHash = 0;
    int fullPathHash = 0;
    std::shared_ptr<AnimationClip> clip;
    float speed = 1.0f;
    int speedParameter = -1;
    bool loop = false;
};

struct AnimatorLayerDef {
    std::string name;
    float weight = 1.0f;
    int defaultState = 0;
    std::vector<AnimatorStateDef> states;
    std::vector<AnimatorTransition> transitions;
};

class AnimatorController final : public Asset {
    ENGINE_ASSET(AnimatorController)
public:
    // Finds a clip named in a state that the controller's own "clips" lacks; null when unknown.
    using ClipResolver = std::function<std::shared_ptr<AnimationClip>(const std::string& name)>;
    static std::shared_ptr<AnimatorController> LoadFromJson(const std::string& text, const std::string& what,
                                                            const ClipResolver& resolver = {});

    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayerDef> layers;

    // Index of a parameter by name hash, or -1.
    int FindParameter(int nameHash) const;
    // Index of a state of a layer by short or full-path name hash, or -1.
    int FindState(int layer, int nameHash) const;
};

// What a layer plays now (or next, during a transition).
struct AnimatorStateInfo {
    int shortNameHash = 0;
    int fullPathHash = 0;
    // Loops count: 1.5 is halfway through the second pass.
    float normalizedTime = 0.0f;
    // Seconds of the state's clip.
    float length = 0.0f;
    float speed = 1.0f;
    bool loop = false;
    // True for the state's name or "Layer.State".
    bool IsName(const std::string& name) const;
};

enum class AnimatorUpdateMode : std::uint8_t { Normal, UnscaledTime };

class Animator : public Component {
    ENGINE_COMPONENT(Animator)
public:
    Animator();
    ~Animator() override;

    // A stable 32-bit hash of a name (parameters, states).
    static int StringToHash(const std::string& name);

    const std::shared_ptr<AnimatorController>& Controller() const { return controller_; }
    // Binds the controller to this object's tree and starts every layer in its default state.
    void SetController(std::shared_ptr<AnimatorController> controller);
    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    // ---- Parameters (unknown names are logged once and ignored; getters give 0 / false) ----
    void SetFloat(const std::string& name, float value) { SetFloat(StringToHash(name), value); }
    void SetFloat(int hash, float value);
    float GetFloat(const std::string& name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(int hash) const;
    void SetInteger(const std::string& name, int value) { SetInteger(StringToHash(name), value); }
    void SetInteger(int hash, int value);
    int GetInteger(const std::string& name) const { return GetInteger(StringToHash(name)); }
    int GetInteger(int hash) const;
    void SetBool(const std::string& name, bool value) { SetBool(StringToHash(name), value); }
    void SetBool(int hash, bool value);
    bool GetBool(const std::string& name) const { return GetBool(StringToHash(name)); }
    bool GetBool(int hash) const;
    // A trigger stays set until a transition uses it or ResetTrigger.
    void SetTrigger(const std::string& name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(int hash);
    void ResetTrigger(const std::string& name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(int hash);

    // ---- Playing states ----
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();
    // Jumps to a state (layer -1: the first layer that has it). normalizedTime kKeepTime: from the
    // start, unless the layer already plays that state. Unknown states are logged and ignored.
    void Play(const std::string& state, int layer = -1, float normalizedTime = kKeepTime);
    // The same by state hash; hash 0 means the layer's current state (layer -1: the first layer).
    void Play(int stateHash, int layer = -1, float normalizedTime = kKeepTime);
    // Blends into a state over `normalizedDuration` of the current state's length.
    void CrossFade(const std::string& state, float normalizedDuration, int layer = -1,
                   float normalizedTime = kKeepTime);
    // The same with the duration and start in seconds.
    void CrossFadeInFixedTime(const std::string& state, float seconds, int layer = -1, float fixedTime = kKeepTime);

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // The destination during a transition, else an empty info.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    bool HasState(int layer, int stateHash) const;
    int LayerCount() const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    // Advances by `dt` seconds (times Speed()) and poses the tree; works while disabled too. Not
    // named Update: that would hide the per-frame hook (the Animators slot calls this instead).
    void Advance(float dt);
    // Re-binds the clips' curves (after the tree changed).
    void Rebind();
    // Every active, enabled animator (the Animators slot calls it).
    static void UpdateAll();

    void OnEnable() override;
    void OnDisable() override;

    static void DeclareFields(FieldList<Animator>& f);

private:
    struct LayerState {
        int current = -1;
        float time = 0.0f;  // seconds into the current state (speed applied)
        int next = -1;
        float nextTime = 0.0f;
        float fadeDuration = 0.0f;
        float fadeElapsed = 0.0f;
        float weight = 1.0f;
        // A Play or CrossFade waiting for the next update.
        int pending = -1;
        float pendingTime = kKeepTime;
        float pendingFade = 0.0f;
        bool pendingIsFade = false;
        bool pendingTimeIsSeconds = false;
        bool fresh = true;
    };

    void ResetToDefaults();
    int ParameterIndex(int hash, AnimatorParameterType expected) const;
    float StateSpeed(const AnimatorStateDef& s) const;
    bool ConditionsHold(const AnimatorTransition& t) const;
    void Request(int hash, const std::string& label, int layer, float time, bool fade, float fadeDuration,
                 bool seconds);
    AnimatorStateInfo Info(int layer, int state, float time) const;

    std::shared_ptr<AnimatorController> controller_;
    std::vector<float> values_;
    std::vector<LayerState> layers_;
    std::unique_ptr<anim_detail::Rig> rig_;
    float speed_ = 1.0f;
    bool restartOnEnable_ = false;
    mutable std::vector<int> reportedUnknown_;
};

}  // namespace engine
