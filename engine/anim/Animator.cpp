/*
 * Loads state machine controllers from JSON and runs them on objects. The controller is shared,
 * read-only data during playback; each Animator keeps its own parameter values in values_ and
 * per-layer playback in layers_, both indexed in parallel with the controller's lists. Play and
 * the CrossFade methods only record a request through Request. Advance, called by UpdateAll,
 * carries it out, then moves time, fires events, takes transitions and poses each layer through
 * one rig. ResetToDefaults must have sized both lists for the controller before anything indexes
 * them.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/anim/internal/Rig.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeImpl.h"

namespace engine {

// ---- Controller ----------------------------------------------------------------------------

int Animator::StringToHash(const std::string& name) {
    // FNV-1a: cheap, stable across runs and platforms.
    std::uint32_t h = 2166136261u;
    // Reading bytes as unsigned gives the same hash for non-ASCII names whether or not the
    // platform's char is signed.
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    // The upper half of the unsigned range turns negative, so a negative hash is valid and must
    // not be treated as not found.
    return static_cast<int>(h);
}

// The index returned also addresses the animator's values_, so the order of parameters must not
// change while an animator uses the controller.
int AnimatorController::FindParameter(int nameHash) const {
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].nameHash == nameHash) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::FindState(int layer, int nameHash) const {
    if (layer < 0 || layer >= static_cast<int>(layers.size())) return -1;
    const auto& states = layers[static_cast<std::size_t>(layer)].states;
    for (std::size_t i = 0; i < states.size(); ++i) {
        // Accepts the short name or the layer-qualified one, so both "Run" and "Base Layer.Run"
        // find the state Run in the layer Base Layer.
        if (states[i].nameHash == nameHash || states[i].fullPathHash == nameHash) return static_cast<int>(i);
    }
    return -1;
}

namespace {

// Thrown to leave the nested loading loops from any depth; LoadFromJson catches it and turns it
// into one log line and a null result.
struct ControllerError {
    std::string detail;
};

// Being noreturn lets functions with a result, such as ParameterType, end in a call to it without
// a return statement.
[[noreturn]] void Bad(const std::string& detail) { throw ControllerError{detail}; }

// The result refers into j, so j must outlive it. find gives end() for a value that is not an
// object, so such an entry is reported as lacking the key.
const nlohmann::json& Need(const nlohmann::json& j, const char* key, const std::string& where) {
    auto it = j.find(key);
    if (it == j.end()) Bad(where + " needs \"" + key + "\"");
    return *it;
}

AnimatorParameterType ParameterType(const std::string& s, const std::string& where) {
    if (s == "Float") return AnimatorParameterType::Float;
    if (s == "Int") return AnimatorParameterType::Int;
    if (s == "Bool") return AnimatorParameterType::Bool;
    if (s == "Trigger") return AnimatorParameterType::Trigger;
    Bad(where + ": unknown parameter type '" + s + "'");
}

AnimatorConditionMode ConditionMode(const std::string& s, const std::string& where) {
    static const std::pair<const char*, AnimatorConditionMode> modes[] = {
        {"If", AnimatorConditionMode::If},         {"IfNot", AnimatorConditionMode::IfNot},
        {"Greater", AnimatorConditionMode::Greater}, {"Less", AnimatorConditionMode::Less},
        {"Equals", AnimatorConditionMode::Equals},   {"NotEqual", AnimatorConditionMode::NotEqual}};
    for (const auto& [name, mode] : modes) {
        if (s == name) return mode;
    }
    Bad(where + ": unknown condition mode '" + s + "'");
}

}  // namespace

// The reading order matters: clips and parameters come before layers because states refer to both,
// and conditions store parameter indices. Within a layer, all states are read before the default
// state and the transitions are resolved, so these may name any state in it.
std::shared_ptr<AnimatorController> AnimatorController::LoadFromJson(const std::string& text, const std::string& what,
                                                                     const ClipResolver& resolver) {
    std::string error;
    // Text that fails to parse becomes a null value, which the object check below rejects together
    // with valid JSON of another kind.
    const nlohmann::json j = ParseJson(text, &error).value_or(nlohmann::json());
    if (!j.is_object()) {
        Log::Error("[anim] bad animator controller: " + what + " (not a JSON object" + (error.empty() ? "" : ": " + error) +
                   ")");
        return nullptr;
    }
    auto c = std::make_shared<AnimatorController>();
    c->SetName(what);
    c->SetPath(what);
    try {
        std::unordered_map<std::string, std::shared_ptr<AnimationClip>> clips;
        if (j.contains("clips")) {
            const auto& list = j.at("clips");
            if (!list.is_object()) Bad("clips must be an object of name: clip");
            for (auto it = list.begin(); it != list.end(); ++it) {
                // A malformed clip is logged twice: by FromJson with its detail, then here as the
                // reason the controller failed.
                auto clip = AnimationClip::FromJson(it.value(), what + ":" + it.key());
                if (!clip) Bad("clip '" + it.key() + "' is malformed");
                // The key takes the place of any name inside the clip, so the clip's name matches
                // what states refer to.
                clip->SetName(it.key());
                clips[it.key()] = std::move(clip);
            }
        }
        if (j.contains("parameters")) {
            for (const auto& p : j.at("parameters")) {
                AnimatorParameter param;
                param.name = Need(p, "name", "parameter").get<std::string>();
                param.nameHash = Animator::StringToHash(param.name);
                param.type = ParameterType(Need(p, "type", "parameter " + param.name).get<std::string>(), param.name);
                if (p.contains("default")) {
                    const auto& d = p.at("default");
                    // Values are kept as floats whatever the type, so true becomes 1 and false 0.
                    param.defaultValue = d.is_boolean() ? (d.get<bool>() ? 1.0f : 0.0f) : d.get<float>();
                }
                // Compares hashes, not names, because lookup at run time has only the hash. Two
                // different names with equal hashes are refused as well.
                if (c->FindParameter(param.nameHash) >= 0) Bad("parameter '" + param.name + "' is declared twice");
                c->parameters.push_back(std::move(param));
            }
        }
        const auto& layers = Need(j, "layers", "controller");
        if (!layers.is_array() || layers.empty()) Bad("layers must be a non-empty list");
        for (const auto& l : layers) {
            AnimatorLayerDef layer;
            layer.name = l.value("name", "Base Layer");
            // Layers after the first start at weight 0 unless the file says otherwise, so they
            // stay without influence until SetLayerWeight raises them.
            layer.weight = l.value("weight", c->layers.empty() ? 1.0f : 0.0f);
            const auto& states = Need(l, "states", "layer " + layer.name);
            if (!states.is_array() || states.empty()) Bad("layer " + layer.name + " has no states");
            for (const auto& s : states) {
                AnimatorStateDef state;
                state.name = Need(s, "name", "state").get<std::string>();
                state.nameHash = Animator::StringToHash(state.name);
                state.fullPathHash = Animator::StringToHash(layer.name + "." + state.name);
                state.speed = s.value("speed", 1.0f);
                if (s.contains("clip")) {
                    const std::string clipName = s.at("clip").get<std::string>();
                    auto it = clips.find(clipName);
                    // Embedded clips take priority over the resolver, which is asked only for
                    // names not found among them. A state may leave out the clip altogether, but a
                    // named clip that cannot be found fails the load.
                    if (it != clips.end()) state.clip = it->second;
                    if (!state.clip && resolver) state.clip = resolver(clipName);
                    if (!state.clip) Bad("state " + state.name + ": clip '" + clipName + "' not found");
                }
                // The state's own setting overrides the clip's loop flag, so two states can share
                // one clip and loop differently.
                state.loop = s.value("loop", state.clip ? state.clip->loop : false);
                if (s.contains("speedParameter")) {
                    const std::string p = s.at("speedParameter").get<std::string>();
                    // The parameter's type is not restricted here; a Bool multiplies the speed by
                    // 0 or 1.
                    state.speedParameter = c->FindParameter(Animator::StringToHash(p));
                    if (state.speedParameter < 0) Bad("state " + state.name + ": unknown speed parameter '" + p + "'");
                }
                for (const auto& other : layer.states) {
                    if (other.nameHash == state.nameHash) Bad("layer " + layer.name + ": state '" + state.name + "' twice");
                }
                layer.states.push_back(std::move(state));
            }
            // Matches by name and never returns for an unknown one, so the indices stored in the
            // transitions are valid for this layer.
            auto stateIndex = [&](const std::string& name, const std::string& where) {
                for (std::size_t i = 0; i < layer.states.size(); ++i) {
                    if (layer.states[i].name == name) return static_cast<int>(i);
                }
                Bad(where + ": unknown state '" + name + "'");
            };
            layer.defaultState = l.contains("defaultState")
                                     ? stateIndex(l.at("defaultState").get<std::string>(), "layer " + layer.name)
                                     : 0;
            if (l.contains("transitions")) {
                for (const auto& t : l.at("transitions")) {
                    AnimatorTransition tr;
                    const std::string from = Need(t, "from", "transition").get<std::string>();
                    const std::string to = Need(t, "to", "transition").get<std::string>();
                    const std::string where = "transition " + from + " -> " + to;
                    // -1 marks a transition that can leave from any state. "Any" is therefore
                    // reserved as a source name, while a destination is always looked up as a
                    // state.
                    tr.from = from == "Any" ? -1 : stateIndex(from, where);
                    tr.to = stateIndex(to, where);
                    tr.duration = t.value("duration", 0.0f);
                    tr.fixedDuration = t.value("fixedDuration", true);
                    tr.offset = t.value("offset", 0.0f);
                    tr.hasExitTime = t.value("hasExitTime", false);
                    tr.exitTime = t.value("exitTime", 1.0f);
                    if (t.contains("conditions")) {
                        for (const auto& cond : t.at("conditions")) {
                            AnimatorCondition ac;
                            const std::string param = Need(cond, "parameter", where).get<std::string>();
                            ac.parameter = c->FindParameter(Animator::StringToHash(param));
                            if (ac.parameter < 0) Bad(where + ": unknown parameter '" + param + "'");
                            const auto type = c->parameters[static_cast<std::size_t>(ac.parameter)].type;
                            const bool flag = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
                            // Flags default to being set and numbers to being above the threshold,
                            // which is itself 0 by default. A condition that names only a Float
                            // parameter holds when the value is positive.
                            ac.mode = ConditionMode(cond.value("mode", flag ? "If" : "Greater"), where);
                            ac.threshold = cond.value("threshold", 0.0f);
                            tr.conditions.push_back(ac);
                        }
                    }
                    // Without conditions or exit time it would fire every update.
                    if (tr.conditions.empty() && !tr.hasExitTime) Bad(where + " has neither conditions nor an exit time");
                    layer.transitions.push_back(std::move(tr));
                }
            }
            // Any-state transitions are checked first.
            std::stable_partition(layer.transitions.begin(), layer.transitions.end(),
                                  [](const AnimatorTransition& t) { return t.from < 0; });
            c->layers.push_back(std::move(layer));
        }
    } catch (const ControllerError& e) {
        Log::Error("[anim] bad animator controller: " + what + " (" + e.detail + ")");
        return nullptr;
    } catch (const nlohmann::json::exception& e) {
        Log::Error("[anim] bad animator controller: " + what + " (" + e.what() + ")");
        return nullptr;
    }
    return c;
}

bool AnimatorStateInfo::IsName(const std::string& name) const {
    const int h = Animator::StringToHash(name);
    return h == shortNameHash || h == fullPathHash;
}

// ---- Animator ------------------------------------------------------------------------------

namespace {
std::vector<Animator*>& AnimatorList() {
    static std::vector<Animator*> list;
    return list;
}

float ClipLength(const AnimatorStateDef& s) { return s.clip ? s.clip->Length() : 0.0f; }

// Counts whole passes as well as the fraction: 5 seconds into a 2-second clip is 2.5. A state
// without a length reads 0 until any time has passed and 1 after that, so an exit time of 1 is
// reached on its first positive step.
float Normalized(const AnimatorStateDef& s, float time) {
    const float len = ClipLength(s);
    return len > 0.0f ? time / len : (time > 0.0f ? 1.0f : 0.0f);
}

// The clip time a state shows after `time` seconds.
float SampleTime(const AnimatorStateDef& s, float time) {
    const float len = ClipLength(s);
    if (len <= 0.0f) return 0.0f;
    // fmod keeps the sign of the time, so playing backwards needs the correction: -0.5 in a
    // 2-second clip becomes 1.5.
    if (s.loop) {
        float t = std::fmod(time, len);
        if (t < 0.0f) t += len;
        return t;
    }
    return std::clamp(time, 0.0f, len);
}
}  // namespace

// The entry count is part of the type, so a new mode means raising it too.
inline auto EnumNames(AnimatorUpdateMode) {
    return std::array<std::pair<const char*, AnimatorUpdateMode>, 2>{
        {{"Normal", AnimatorUpdateMode::Normal}, {"UnscaledTime", AnimatorUpdateMode::UnscaledTime}}};
}

ENGINE_DEFINE_COMPONENT(Animator, Component)

Animator::Animator() { AnimatorList().push_back(this); }
Animator::~Animator() { std::erase(AnimatorList(), this); }

// The controller field is written directly, without SetController, which is why OnEnable, Request
// and Advance compare list sizes before relying on them.
void Animator::DeclareFields(FieldList<Animator>& f) {
    f.Add("controller", &Animator::controller_);
    f.Add("speed", &Animator::speed_);
    f.Add("updateMode", &Animator::updateMode);
}

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
    controller_ = std::move(controller);
    // The rig was built up for the old controller's clips; Advance creates a new one when it next
    // runs.
    rig_.reset();
    ResetToDefaults();
}

// Rebuilds both lists from the controller, dropping running transitions and pending requests along
// with the old values.
void Animator::ResetToDefaults() {
    values_.clear();
    layers_.clear();
    if (!controller_) return;
    for (const auto& p : controller_->parameters) {
        // Triggers start unset even if the file gives them a default, so none fires a transition
        // by itself after a reset.
        values_.push_back(p.type == AnimatorParameterType::Trigger ? 0.0f : p.defaultValue);
    }
    for (const auto& l : controller_->layers) {
        LayerState s;
        s.current = l.defaultState;
        s.weight = l.weight;
        layers_.push_back(s);
    }
}

void Animator::OnEnable() {
    // A controller set as a field (a template, a copy) has not sized the parameters and layers yet.
    const std::size_t parameters = controller_ ? controller_->parameters.size() : 0;
    const std::size_t layers = controller_ ? controller_->layers.size() : 0;
    if (restartOnEnable_ || values_.size() != parameters || layers_.size() != layers) {
        restartOnEnable_ = false;
        ResetToDefaults();
    }
}

// The reset waits for the next enable, so values and states can still be read while disabled.
// Anything set in the meantime, parameters included, is overwritten by that reset.
void Animator::OnDisable() { restartOnEnable_ = true; }

void Animator::Rebind() {
    // Without a rig there is nothing to renew, as Advance creates one when needed.
    if (rig_) rig_->Rebind();
}

// Turns a hash into an index for the getters and setters below, or -1 if the parameter is missing,
// has another type or has no value yet. Callers must test the sign before indexing.
int Animator::ParameterIndex(int hash, AnimatorParameterType expected) const {
    const int i = controller_ ? controller_->FindParameter(hash) : -1;
    const bool ok = i >= 0 && controller_->parameters[static_cast<std::size_t>(i)].type == expected;
    // Warns once per hash for this animator, so a script that sets a wrong name every frame does
    // not flood the log. The list is shared by all expected types.
    if (!ok && std::find(reportedUnknown_.begin(), reportedUnknown_.end(), hash) == reportedUnknown_.end()) {
        reportedUnknown_.push_back(hash);
        Log::Warning("[anim] animator parameter does not exist or has another type: " + GetGameObject().Name() +
                     " (hash " + std::to_string(hash) + ")");
    }
    // Before the first enable the values may not be sized for the controller yet.
    return ok && static_cast<std::size_t>(i) < values_.size() ? i : -1;
}

void Animator::SetFloat(int hash, float value) {
    if (const int i = ParameterIndex(hash, AnimatorParameterType::Float); i >= 0) values_[static_cast<std::size_t>(i)] = value;
}
float Animator::GetFloat(int hash) const {
    const int i = ParameterIndex(hash, AnimatorParameterType::Float);
    return i >= 0 ? values_[static_cast<std::size_t>(i)] : 0.0f;
}
void Animator::SetInteger(int hash, int value) {
    if (const int i = ParameterIndex(hash, AnimatorParameterType::Int); i >= 0) {
        // Stored as a float, which represents whole numbers exactly up to 16777216 in magnitude.
        values_[static_cast<std::size_t>(i)] = static_cast<float>(value);
    }
}
int Animator::GetInteger(int hash) const {
    const int i = ParameterIndex(hash, AnimatorParameterType::Int);
    return i >= 0 ? static_cast<int>(values_[static_cast<std::size_t>(i)]) : 0;
}
void Animator::SetBool(int hash, bool value) {
    if (const int i = ParameterIndex(hash, AnimatorParameterType::Bool); i >= 0) {
        values_[static_cast<std::size_t>(i)] = value ? 1.0f : 0.0f;
    }
}
bool Animator::GetBool(int hash) const {
    const int i = ParameterIndex(hash, AnimatorParameterType::Bool);
    return i >= 0 && values_[static_cast<std::size_t>(i)] != 0.0f;
}
// The trigger stays set until a transition that reads it is taken or ResetTrigger clears it, so it
// may be set well before the state that waits for it is reached.
void Animator::SetTrigger(int hash) {
    if (const int i = ParameterIndex(hash, AnimatorParameterType::Trigger); i >= 0) values_[static_cast<std::size_t>(i)] = 1.0f;
}
void Animator::ResetTrigger(int hash) {
    if (const int i = ParameterIndex(hash, AnimatorParameterType::Trigger); i >= 0) values_[static_cast<std::size_t>(i)] = 0.0f;
}

int Animator::LayerCount() const { return static_cast<int>(layers_.size()); }

float Animator::GetLayerWeight(int layer) const {
    return layer >= 0 && layer < LayerCount() ? layers_[static_cast<std::size_t>(layer)].weight : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight) {
    // The weight of layer 0 is stored and can be read back, but Advance poses that layer at full
    // weight regardless.
    if (layer >= 0 && layer < LayerCount()) layers_[static_cast<std::size_t>(layer)].weight = std::clamp(weight, 0.0f, 1.0f);
}

bool Animator::HasState(int layer, int stateHash) const {
    return controller_ && controller_->FindState(layer, stateHash) >= 0;
}

// Resolves the layer and state now but leaves the change to the next Advance. Each layer has one
// pending slot, so a later request before that update replaces an earlier one. The flag seconds
// applies to both time and fadeDuration.
void Animator::Request(int hash, const std::string& label, int layer, float time, bool fade, float fadeDuration,
                       bool seconds) {
    if (!controller_) {
        Log::Warning("[anim] animator has no controller: " + GetGameObject().Name() + " (cannot play " + label + ")");
        return;
    }
    if (layers_.size() != controller_->layers.size()) ResetToDefaults();
    int target = -1;
    // A hash of 0 stands for the layer's current state, with layer 0 used when none is given.
    if (hash == 0) {
        if (layer < 0) layer = 0;
        if (layer < LayerCount()) target = layers_[static_cast<std::size_t>(layer)].current;
    } else if (layer < 0) {
        // A negative layer searches from the first layer on and settles on the first that has the
        // state.
        for (int l = 0; l < LayerCount() && target < 0; ++l) {
            target = controller_->FindState(l, hash);
            if (target >= 0) layer = l;
        }
    } else {
        target = controller_->FindState(layer, hash);
    }
    if (target < 0 || layer >= LayerCount()) {
        Log::Warning("[anim] animator state not found: " + GetGameObject().Name() + " (" + label + ")");
        return;
    }
    LayerState& s = layers_[static_cast<std::size_t>(layer)];
    s.pending = target;
    s.pendingTime = time;
    s.pendingIsFade = fade;
    s.pendingFade = fadeDuration;
    s.pendingTimeIsSeconds = seconds;
}

void Animator::Play(const std::string& state, int layer, float normalizedTime) {
    Request(StringToHash(state), state, layer, normalizedTime, false, 0.0f, false);
}

// Only the hash is known here, so the label used in warnings is made from the number.
void Animator::Play(int stateHash, int layer, float normalizedTime) {
    Request(stateHash, "hash " + std::to_string(stateHash), layer, normalizedTime, false, 0.0f, false);
}

// The duration is a fraction of the current state's length, and the start time a fraction of the
// target's. With 0.25 and a 2-second current clip the fade takes 0.5 seconds.
void Animator::CrossFade(const std::string& state, float normalizedDuration, int layer, float normalizedTime) {
    Request(StringToHash(state), state, layer, normalizedTime, true, normalizedDuration, false);
}

void Animator::CrossFadeInFixedTime(const std::string& state, float seconds, int layer, float fixedTime) {
    Request(StringToHash(state), state, layer, fixedTime, true, seconds, true);
}

float Animator::StateSpeed(const AnimatorStateDef& s) const {
    float v = s.speed;
    // The parameter scales the state's own speed rather than replacing it: a speed of 2 with a
    // value of 0.5 plays at 1. The index is valid only once values_ is sized.
    if (s.speedParameter >= 0) v *= values_[static_cast<std::size_t>(s.speedParameter)];
    return v;
}

// All conditions must hold. An empty list holds too, which is how a transition with only an exit
// time passes.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        const float v = values_[static_cast<std::size_t>(c.parameter)];
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If: ok = v != 0.0f; break;
            case AnimatorConditionMode::IfNot: ok = v == 0.0f; break;
            case AnimatorConditionMode::Greater: ok = v > c.threshold; break;
            case AnimatorConditionMode::Less: ok = v < c.threshold; break;
            // The comparison is exact, which suits Int values and floats that were set to exactly
            // the threshold.
            case AnimatorConditionMode::Equals: ok = v == c.threshold; break;
            case AnimatorConditionMode::NotEqual: ok = v != c.threshold; break;
        }
        if (!ok) return false;
    }
    return true;
}

// Returns a default-constructed info when there is no such state. The normalized time is not
// wrapped, so a looping state reports more than 1 after its first pass.
AnimatorStateInfo Animator::Info(int layer, int state, float time) const {
    AnimatorStateInfo info;
    if (!controller_ || layer < 0 || layer >= LayerCount() || state < 0) return info;
    const AnimatorStateDef& s = controller_->layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(state)];
    info.shortNameHash = s.nameHash;
    info.fullPathHash = s.fullPathHash;
    info.normalizedTime = Normalized(s, time);
    info.length = ClipLength(s);
    info.speed = StateSpeed(s);
    info.loop = s.loop;
    return info;
}

// Reads the state as of the last update: after Play, the old state is reported until Advance has
// carried out the request.
AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= LayerCount()) return {};
    const LayerState& s = layers_[static_cast<std::size_t>(layer)];
    return Info(layer, s.current, s.time);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= LayerCount()) return {};
    const LayerState& s = layers_[static_cast<std::size_t>(layer)];
    return s.next >= 0 ? Info(layer, s.next, s.nextTime) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) const {
    // A non-negative next is the only mark of a running transition; it falls back to -1 when the
    // fade completes or a direct Play takes over.
    return layer >= 0 && layer < LayerCount() && layers_[static_cast<std::size_t>(layer)].next >= 0;
}

// For each layer in turn: apply the pending request, move time, fire events, finish or start a
// transition, then add the pose. Layers run in order and share values_, so a trigger used up by
// one is already clear for the next.
void Animator::Advance(float rawDt) {
    if (!controller_) return;
    // A controller set through a template field arrives without its layer states.
    if (layers_.size() != controller_->layers.size()) ResetToDefaults();
    if (!rig_) rig_ = std::make_unique<anim_detail::Rig>(GetGameObject());
    Ref<GameObject> self(&GetGameObject());
    // This scaled step also drives the fades, so at speed_ 2 a half-second transition takes a
    // quarter of a second of incoming time.
    const float dt = rawDt * speed_;
    rig_->BeginPose();
    for (std::size_t li = 0; li < layers_.size(); ++li) {
        const AnimatorLayerDef& def = controller_->layers[li];
        LayerState& ls = layers_[li];
        auto state = [&](int i) -> const AnimatorStateDef& { return def.states[static_cast<std::size_t>(i)]; };

        if (ls.pending >= 0) {
            const AnimatorStateDef& target = state(ls.pending);
            const float len = ClipLength(target);
            const bool keep = ls.pendingTime == kKeepTime;
            // Brings the start to seconds: a normalized 0.5 in a 2-second clip starts at 1.
            // kKeepTime is a marker and not a time, so it must be replaced before this arithmetic.
            const float start = keep ? 0.0f : (ls.pendingTimeIsSeconds ? ls.pendingTime : ls.pendingTime * len);
            if (!ls.pendingIsFade) {
                // Time is kept only if the layer already shows this state with no transition
                // running; in other cases kKeepTime means starting from 0.
                if (!(keep && ls.current == ls.pending && ls.next < 0)) ls.time = start;
                ls.current = ls.pending;
                ls.next = -1;
            } else {
                const float from = ClipLength(state(ls.current));
                ls.fadeDuration = ls.pendingTimeIsSeconds ? ls.pendingFade : ls.pendingFade * from;
                // A current state without a clip has length 0, so a normalized fade out of it
                // comes to 0 and the switch is immediate. This keeps fadeDuration positive
                // whenever next is set from here.
                if (ls.fadeDuration <= 0.0f) {
                    ls.current = ls.pending;
                    ls.time = start;
                    ls.next = -1;
                } else {
                    // Replaces the target of a transition already running. The state that was
                    // fading in is dropped, and the blend starts again from current.
                    ls.next = ls.pending;
                    ls.nextTime = start;
                    ls.fadeElapsed = 0.0f;
                }
            }
            ls.pending = -1;
            ls.fresh = true;
        }

        // Advance; remember where the clips were for the events.
        const AnimatorStateDef& cur = state(ls.current);
        const float prev = ls.time;
        ls.time += dt * StateSpeed(cur);
        float prevNext = 0.0f;
        if (ls.next >= 0) {
            prevNext = ls.nextTime;
            // Each state moves at its own speed, while the fade counts plain dt, so its duration
            // does not depend on either state's speed.
            ls.nextTime += dt * StateSpeed(state(ls.next));
            ls.fadeElapsed += dt;
        }

        if (cur.clip && self) {
            const float len = cur.clip->Length();
            if (len > 0.0f && cur.loop) {
                // Every pass through the clip fires its events once.
                const float a = ls.fresh ? -1.0f : prev;
                const int loopsA = a < 0.0f ? 0 : static_cast<int>(std::floor(a / len));
                const int loopsB = static_cast<int>(std::floor(ls.time / len));
                // With a length of 1 and a time going from 0.8 to 2.3, pass 0 fires after 0.8 up
                // to 1, pass 1 fires from 0 to 1, and pass 2 fires from 0 to 0.3. Landing exactly
                // on 1.0 already includes the next pass's event at 0, and the following update
                // starts just after it.
                for (int k = loopsA; k <= loopsB && self; ++k) {
                    const float from = k == loopsA ? (a < 0.0f ? -1.0f : a - static_cast<float>(k) * len) : -1.0f;
                    const float to = k == loopsB ? ls.time - static_cast<float>(k) * len : len;
                    cur.clip->FireEvents(*self, from, to);
                }
            } else {
                // Both ends are capped at the length, so once the clip has ended the window is
                // empty and the last event is not repeated.
                cur.clip->FireEvents(*self, ls.fresh ? -1.0f : std::min(prev, len), std::min(ls.time, len));
            }
        }
        ls.fresh = false;
        // An event has destroyed the object, so the rest of the update, Apply included, is
        // skipped.
        if (!self) return;

        if (ls.next >= 0) {
            const AnimatorStateDef& nxt = state(ls.next);
            // The incoming state fires its events during the fade too, whatever its weight. A
            // start at 0 is widened to -1 so that an event at time 0 is included.
            if (nxt.clip) nxt.clip->FireEvents(*self, prevNext <= 0.0f ? -1.0f : prevNext, SampleTime(nxt, ls.nextTime));
            if (ls.fadeElapsed >= ls.fadeDuration) {
                // The incoming state carries on from the time it reached during the fade instead
                // of restarting. Its events up to there have been sent, so fresh stays false.
                ls.current = ls.next;
                ls.time = ls.nextTime;
                ls.next = -1;
            }
        } else {
            // Transitions out of the current state (any-state ones come first in the list).
            const float ntPrev = Normalized(cur, prev);
            // Transitions are examined only while none is running, so one cannot interrupt
            // another; a request can. cur is still the state that was advanced above, which both
            // normalized times need.
            const float nt = Normalized(cur, ls.time);
            for (const AnimatorTransition& t : def.transitions) {
                if (t.from >= 0 && t.from != ls.current) continue;
                // Without this an any-state transition whose condition stays true would restart
                // its own destination on every update.
                if (t.from < 0 && t.to == ls.current) continue;
                if (t.hasExitTime) {
                    // A looping state offers the exit once per pass, in the update that crosses
                    // the point. With an exit time of 0.75, going from 0.7 to 0.8 gives floors of
                    // -1 and 0 and passes; 0.8 to 0.9 gives 0 and 0 and does not; 1.7 to 1.8
                    // passes again. A state that does not loop stays eligible once it is past the
                    // point.
                    const bool crossed = cur.loop ? (nt >= t.exitTime && std::floor(nt - t.exitTime) > std::floor(ntPrev - t.exitTime))
                                                  : nt >= t.exitTime;
                    if (!crossed) continue;
                }
                // Tested after the exit time and before any trigger is cleared, so a transition
                // that is not taken leaves its triggers set.
                if (!ConditionsHold(t)) continue;
                // The transition uses up the triggers it reads.
                for (const AnimatorCondition& c : t.conditions) {
                    if (controller_->parameters[static_cast<std::size_t>(c.parameter)].type == AnimatorParameterType::Trigger) {
                        values_[static_cast<std::size_t>(c.parameter)] = 0.0f;
                    }
                }
                const AnimatorStateDef& dest = state(t.to);
                // The offset is a fraction of the destination's length: 0.5 into a 2-second clip
                // starts at 1 second.
                const float start = t.offset * ClipLength(dest);
                // A duration that is not fixed is a fraction of the state being left: 0.25 of a
                // 2-second clip is 0.5 seconds. If that state has no clip the result is 0 and the
                // change is a cut.
                const float duration = t.fixedDuration ? t.duration : t.duration * ClipLength(cur);
                if (duration <= 0.0f) {
                    ls.current = t.to;
                    ls.time = start;
                    // Makes the next update's event window begin before 0, so an event at the very
                    // start of the new state is not missed.
                    ls.fresh = true;
                } else {
                    ls.next = t.to;
                    ls.nextTime = start;
                    ls.fadeDuration = duration;
                    ls.fadeElapsed = 0.0f;
                }
                // At most one transition starts per layer and update; the first eligible in list
                // order wins.
                break;
            }
        }

        // Pose this layer.
        rig_->BeginLayer();
        // Looked up again because current may have changed since cur was taken, after a finished
        // fade or a cut.
        const AnimatorStateDef& shown = state(ls.current);
        // The two weights add up to 1: at 0.1 of a 0.4-second fade the incoming state gets 0.25
        // and the current one 0.75. A transition started in this update still has weight 0.
        const float w = ls.next >= 0 && ls.fadeDuration > 0.0f ? std::clamp(ls.fadeElapsed / ls.fadeDuration, 0.0f, 1.0f) : 0.0f;
        if (shown.clip) rig_->Add(*shown.clip, SampleTime(shown, ls.time), 1.0f - w);
        if (ls.next >= 0) {
            const AnimatorStateDef& nxt = state(ls.next);
            if (nxt.clip) rig_->Add(*nxt.clip, SampleTime(nxt, ls.nextTime), w);
        }
        // The first layer is the base and always counts fully; the others use their own weight.
        rig_->EndLayer(li == 0 ? 1.0f : ls.weight);
    }
    // Applied once, after every layer has been added, so the object receives only the combined
    // result.
    rig_->Apply();
}

// The list is static and refilled at the start, so an event receiver must not call this again
// while the loop is running over it.
void Animator::UpdateAll() {
    const float scaled = Time::DeltaTime();
    const float unscaled = Time::UnscaledDeltaTime();
    // A copy, as an animator's events may add or remove animators; kept between frames so that
    // a frame allocates nothing once the list stops growing.
    static std::vector<Animator*> animators;
    animators.assign(AnimatorList().begin(), AnimatorList().end());
    for (Animator* a : animators) {
        if (a->IsDestroyed() || !a->IsActiveAndEnabled()) continue;
        // The mode is read for each animator on each update, so changing it takes effect the next
        // time the animator is advanced.
        a->Advance(a->updateMode == AnimatorUpdateMode::UnscaledTime ? unscaled : scaled);
    }
}

}  // namespace engine
