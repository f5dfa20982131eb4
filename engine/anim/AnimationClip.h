#pragma once
// engine/anim/AnimationClip.h — keyframed animation of object properties.
//
// A clip is a shared asset: a set of curves, each bound to one property of an object found by a
// path below the animated root ("" is the root itself, "Body/Arm" a descendant), plus events that
// call a method by name on the root's components (GameObject::SendMessage) when playback passes
// their time. Bindings (type, property):
//   "Transform"       localPosition.x|y|z, localRotation.x|y|z|w, localEulerAngles.x|y|z,
//                     localScale.x|y|z
//   "GameObject"      active (on when > 0.5)
//   any component     enabled (on when > 0.5)
//   any renderer      material.<property> (a float) or material.<property>.r|g|b|a (a colour);
//                     these give the renderer its own material copy
//   "SpriteRenderer"  color.r|g|b|a
//   any component     <field>: a declared number field (Type.h) of that component
// Bindings that find nothing are skipped. Clips play through Animation (Animation.h) and Animator
// (Animator.h); SampleAnimation poses an object directly. Main thread only.
//
// JSON form (LoadFromJson):
//   {"name": "Run", "length": 1.0 (optional: else the last key), "loop": true,
//    "wrapMode": "Once|Loop|PingPong|ClampForever", "frameRate": 60,
//    "curves": [{"path": "Body", "type": "Transform", "property": "localPosition.y",
//                "keys": [[t, v], [t, v, inTangent, outTangent], ...]}],
//    "events": [{"time": 0.5, "function": "OnStep", "int"|"float"|"string": arg}]}

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Asset.h"
#include "engine/core/Curve.h"
#include "engine/core/Type.h"

namespace engine {

class GameObject;

// How playback continues past the end. Default takes the clip's own mode (Once when it has none).
enum class AnimationWrapMode : std::uint8_t { Default, Once, Loop, PingPong, ClampForever };

struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
    MessageArg argument;
};

struct CurveBinding {
    std::string path;
    std::string type;
    std::string property;
    bool operator==(const CurveBinding&) const = default;
};

class AnimationClip final : public Asset {
    ENGINE_ASSET(AnimationClip)
public:
    struct Curve {
        CurveBinding binding;
        AnimationCurve curve;
    };

    static std::shared_ptr<AnimationClip> Create(const std::string& name = "Clip");
    // Null (logged "[anim] bad animation clip: <what> (<detail>)") on malformed JSON.
    static std::shared_ptr<AnimationClip> LoadFromJson(const std::string& text, const std::string& what);
    static std::shared_ptr<AnimationClip> FromJson(const nlohmann::json& j, const std::string& what);

    // Adds or replaces the curve of a binding; a curve without keys removes it.
    void SetCurve(const std::string& path, const std::string& type, const std::string& property, AnimationCurve curve);
    const std::vector<Curve>& Curves() const { return curves_; }
    void ClearCurves();

    // Seconds: the set length, else the latest key or event.
    float Length() const;
    void SetLength(float seconds) { length_ = seconds; }
    float frameRate = 60.0f;
    AnimationWrapMode wrapMode = AnimationWrapMode::Default;
    // Whether an animator state playing this clip loops.
    bool loop = false;

    void AddEvent(AnimationEvent event);
    // Sorted by time.
    const std::vector<AnimationEvent>& Events() const { return events_; }
    // Sends every event with from < time <= to (from < 0 includes events at 0).
    void FireEvents(GameObject& target, float from, float to) const;

    // Poses `root` at `time` (binds every curve on each call; players cache bindings).
    void SampleAnimation(GameObject& root, float time) const;

    // Moves on with every change of curves or events.
    std::uint64_t Version() const { return version_; }

private:
    std::vector<Curve> curves_;
    std::vector<AnimationEvent> events_;
    float length_ = -1.0f;
    std::uint64_t version_ = 1;
};

}  // namespace engine
