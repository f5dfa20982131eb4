#pragma once
// engine/anim/Animation.h — plays clips by name on an object, without a state machine.
//
// An Animation component holds named clips and plays one at a time (CrossFade blends into
// another). Each playing clip has an AnimationState (time, speed, wrap mode). Wrap modes: Once
// stops at the end and rewinds, Loop repeats, PingPong runs back and forth, ClampForever holds the
// last pose while still playing; Default takes the clip's mode, then the component's. Events of
// the clip fire as playback passes them. Advanced in the Animators slot (Anim::Install registers
// Animation::UpdateAll) with scaled time while active and enabled; playAutomatically plays the
// default clip whenever the component becomes enabled. Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"

namespace engine {

namespace anim_detail {
class Rig;
}

struct AnimationState {
    std::string name;
    std::shared_ptr<AnimationClip> clip;
    // Seconds since the state began (not wrapped).
    float time = 0.0f;
    float speed = 1.0f;
    float weight = 0.0f;
    bool enabled = false;
    AnimationWrapMode wrapMode = AnimationWrapMode::Default;
    float Length() const { return clip ? clip->Length() : 0.0f; }
    float NormalizedTime() const { return Length() > 0.0f ? time / Length() : 0.0f; }
    void SetNormalizedTime(float t) { time = t * Length(); }
};

class Animation : public Component {
    ENGINE_COMPONENT(Animation)
public:
    Animation();
    ~Animation() override;

    // The clip Play() with no name plays (also added under its own name).
    std::shared_ptr<AnimationClip> clip;
    // Clips added in templates, each under its own name.
    std::vector<std::shared_ptr<AnimationClip>> clips;
    bool playAutomatically = true;
    AnimationWrapMode wrapMode = AnimationWrapMode::Default;

    // Adds (or replaces) a clip under `name`.
    void AddClip(std::shared_ptr<AnimationClip> clip, const std::string& name);
    void RemoveClip(const std::string& name);
    int GetClipCount() const;
    std::shared_ptr<AnimationClip> GetClip(const std::string& name);

    // Plays the default clip; false when there is none.
    bool Play();
    // Plays the named clip from its start and stops the others; false (logged) when unknown.
    bool Play(const std::string& name);
    // Fades the named clip in (and the others out) over `fadeLength` seconds.
    void CrossFade(const std::string& name, float fadeLength = 0.3f);
    void Stop();
    void Stop(const std::string& name);
    // Any clip / that clip plays.
    bool IsPlaying() const;
    bool IsPlaying(const std::string& name) const;
    void Rewind(const std::string& name);
    // The state of a clip, or null.
    AnimationState* State(const std::string& name);
    // Poses the object at the current states without advancing.
    void Sample();

    // Advances by `dt` seconds and poses.
    void Step(float dt);
    static void UpdateAll();

    void OnEnable() override;
    static void DeclareFields(FieldList<Animation>& f);

private:
    void EnsureStates();
    AnimationWrapMode ModeOf(const AnimationState& s) const;
    float WrappedTime(const AnimationState& s) const;

    std::vector<AnimationState> states_;
    std::unique_ptr<anim_detail::Rig> rig_;
    float fadeLength_ = 0.0f;
    float fadeElapsed_ = 0.0f;
    int fadingIn_ = -1;
};

}  // namespace engine
