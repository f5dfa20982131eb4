/*
 * Plays named clips on one object and blends them while one fades into another. The public fields
 * clip and clips are the source; EnsureStates turns them into entries of states_, and the play,
 * stop and rewind methods work by setting enabled, time and weight on those entries. UpdateAll
 * calls Step on active components. Step moves a running fade, advances the times, fires clip
 * events and then calls Sample, which hands the enabled states to the rig. fadingIn_ is an index
 * into states_, or -1 when no fade runs.
 */
#include "engine/anim/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/internal/Rig.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeImpl.h"

namespace engine {

namespace {
// A local static is built on first use, so the list exists before the first constructor registers
// itself.
std::vector<Animation*>& AnimationList() {
    static std::vector<Animation*> list;
    return list;
}
}  // namespace

// The array size is written out, so a new mode needs a larger count as well as an entry.
// AnimationClip::FromJson keeps its own table of the same names for clip files.
inline auto EnumNames(AnimationWrapMode) {
    return std::array<std::pair<const char*, AnimationWrapMode>, 5>{{{"Default", AnimationWrapMode::Default},
                                                                    {"Once", AnimationWrapMode::Once},
                                                                    {"Loop", AnimationWrapMode::Loop},
                                                                    {"PingPong", AnimationWrapMode::PingPong},
                                                                    {"ClampForever", AnimationWrapMode::ClampForever}}};
}

ENGINE_DEFINE_COMPONENT(Animation, Component)

Animation::Animation() { AnimationList().push_back(this); }
// UpdateAll dereferences the listed pointers, so an entry must not outlive its component.
Animation::~Animation() { std::erase(AnimationList(), this); }

void Animation::DeclareFields(FieldList<Animation>& f) {
    f.Add("clip", &Animation::clip);
    f.Add("clips", &Animation::clips);
    f.Add("playAutomatically", &Animation::playAutomatically);
    f.Add("wrapMode", &Animation::wrapMode);
}

// Runs at the start of most entry points because clip and clips are public and can change at any
// time. It only adds missing names: an entry that exists keeps its clip, so a replacement made by
// AddClip is not undone by a field entry of the same name.
void Animation::EnsureStates() {
    auto add = [&](const std::shared_ptr<AnimationClip>& c) {
        if (!c) return;
        for (const AnimationState& s : states_) {
            if (s.name == c->Name()) return;
        }
        AnimationState s;
        s.name = c->Name();
        s.clip = c;
        states_.push_back(std::move(s));
    };
    add(clip);
    for (const auto& c : clips) add(c);
}

void Animation::AddClip(std::shared_ptr<AnimationClip> c, const std::string& name) {
    if (!c) return;
    EnsureStates();
    for (AnimationState& s : states_) {
        if (s.name == name) {
            s.clip = std::move(c);
            return;
        }
    }
    AnimationState s;
    s.name = name;
    s.clip = std::move(c);
    states_.push_back(std::move(s));
}

void Animation::RemoveClip(const std::string& name) {
    EnsureStates();
    std::erase_if(states_, [&](const AnimationState& s) { return s.name == name; });
    // The fields must lose the clip too, or the next EnsureStates would create the state again.
    std::erase_if(clips, [&](const auto& c) { return c && c->Name() == name; });
    if (clip && clip->Name() == name) clip.reset();
}

int Animation::GetClipCount() const {
    const_cast<Animation*>(this)->EnsureStates();
    return static_cast<int>(states_.size());
}

std::shared_ptr<AnimationClip> Animation::GetClip(const std::string& name) {
    AnimationState* s = State(name);
    return s ? s->clip : nullptr;
}

AnimationState* Animation::State(const std::string& name) {
    EnsureStates();
    for (AnimationState& s : states_) {
        if (s.name == name) return &s;
    }
    return nullptr;
}

bool Animation::Play() {
    if (!clip) return false;
    return Play(clip->Name());
}

bool Animation::Play(const std::string& name) {
    AnimationState* target = State(name);
    if (target == nullptr) {
        Log::Warning("[anim] animation clip not found: " + GetGameObject().Name() + " (" + name + ")");
        return false;
    }
    for (AnimationState& s : states_) {
        if (&s == target) continue;
        s.enabled = false;
        s.weight = 0.0f;
        s.time = 0.0f;
    }
    // Playing what already plays goes on from where it is.
    if (!target->enabled) target->time = 0.0f;
    target->enabled = true;
    target->weight = 1.0f;
    fadingIn_ = -1;
    return true;
}

void Animation::CrossFade(const std::string& name, float fadeLength) {
    AnimationState* target = State(name);
    if (target == nullptr) {
        Log::Warning("[anim] animation clip not found: " + GetGameObject().Name() + " (" + name + ")");
        return;
    }
    // With nothing playing there is no pose to blend from, so the clip starts at full weight. This
    // also guarantees fadeLength_ > 0 when Step divides by it.
    if (fadeLength <= 0.0f || !IsPlaying()) {
        Play(name);
        return;
    }
    // A clip that is already playing keeps its time.
    if (!target->enabled) {
        target->time = 0.0f;
        target->weight = 0.0f;
    }
    target->enabled = true;
    fadingIn_ = static_cast<int>(target - states_.data());
    fadeLength_ = fadeLength;
    fadeElapsed_ = 0.0f;
}

void Animation::Stop() {
    for (AnimationState& s : states_) {
        s.enabled = false;
        s.time = 0.0f;
    }
    fadingIn_ = -1;
}

void Animation::Stop(const std::string& name) {
    if (AnimationState* s = State(name)) {
        s->enabled = false;
        s->time = 0.0f;
    }
}

bool Animation::IsPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const AnimationState& s) { return s.enabled; });
}

bool Animation::IsPlaying(const std::string& name) const {
    return std::any_of(states_.begin(), states_.end(),
                       [&](const AnimationState& s) { return s.enabled && s.name == name; });
}

void Animation::Rewind(const std::string& name) {
    if (AnimationState* s = State(name)) s->time = 0.0f;
}

// The first mode that is not Default wins: state, then clip, then component, then Once. A Default
// state with a Loop clip loops whatever the component says.
AnimationWrapMode Animation::ModeOf(const AnimationState& s) const {
    AnimationWrapMode m = s.wrapMode;
    if (m == AnimationWrapMode::Default && s.clip) m = s.clip->wrapMode;
    if (m == AnimationWrapMode::Default) m = wrapMode;
    return m == AnimationWrapMode::Default ? AnimationWrapMode::Once : m;
}

float Animation::WrappedTime(const AnimationState& s) const {
    const float len = s.Length();
    if (len <= 0.0f) return 0.0f;
    switch (ModeOf(s)) {
        case AnimationWrapMode::Loop: {
            float t = std::fmod(s.time, len);
            return t < 0.0f ? t + len : t;
        }
        case AnimationWrapMode::PingPong: {
            // One cycle is there and back, twice the length. With a length of 2 and a time of 3, t
            // is 3, past the turn, and the result is 4 - 3 = 1.
            float t = std::fmod(s.time, 2.0f * len);
            if (t < 0.0f) t += 2.0f * len;
            return t <= len ? t : 2.0f * len - t;
        }
        default:
            return std::clamp(s.time, 0.0f, len);
    }
}

void Animation::Sample() {
    if (!rig_) rig_ = std::make_unique<anim_detail::Rig>(GetGameObject());
    rig_->BeginPose();
    rig_->BeginLayer();
    for (const AnimationState& s : states_) {
        // The floor passes an enabled clip with a positive weight even at the very start of its
        // fade.
        if (s.enabled && s.clip) rig_->Add(*s.clip, WrappedTime(s), std::max(s.weight, 1e-6f));
    }
    rig_->EndLayer(1.0f);
    rig_->Apply();
}

void Animation::Step(float dt) {
    EnsureStates();
    if (!IsPlaying()) return;
    // Event receivers may destroy the object; the reference is tested before each use after that.
    Ref<GameObject> self(&GetGameObject());
    if (fadingIn_ >= 0) {
        fadeElapsed_ += dt;
        const float w = std::clamp(fadeElapsed_ / fadeLength_, 0.0f, 1.0f);
        for (std::size_t i = 0; i < states_.size(); ++i) {
            if (!states_[i].enabled) continue;
            if (static_cast<int>(i) == fadingIn_) {
                states_[i].weight = w;
            } else {
                // The minimum stops a partly faded clip from jumping up. One at 0.3 stays there
                // until w passes 0.7, then falls with 1 - w.
                states_[i].weight = std::min(states_[i].weight, 1.0f - w);
            }
        }
        if (w >= 1.0f) {
            for (std::size_t i = 0; i < states_.size(); ++i) {
                if (static_cast<int>(i) != fadingIn_) {
                    states_[i].enabled = false;
                    states_[i].time = 0.0f;
                }
            }
            fadingIn_ = -1;
        }
    }
    std::vector<std::size_t> finished;
    for (std::size_t i = 0; i < states_.size(); ++i) {
        AnimationState& s = states_[i];
        if (!s.enabled || !s.clip) continue;
        const float before = WrappedTime(s);
        const float prevRaw = s.time;
        s.time += dt * s.speed;
        const float len = s.Length();
        const AnimationWrapMode mode = ModeOf(s);
        if (self) {
            // The step passed the end of a loop, so the event window is split. With a length of 1
            // and a time going from 0.9 to 1.1, events after 0.9 up to 1 fire first, then those
            // from 0 to 0.1.
            if (mode == AnimationWrapMode::Loop && len > 0.0f && std::floor(s.time / len) > std::floor(prevRaw / len)) {
                s.clip->FireEvents(*self, before, len);
                s.clip->FireEvents(*self, -1.0f, WrappedTime(s));
            } else {
                s.clip->FireEvents(*self, prevRaw <= 0.0f ? -1.0f : before, WrappedTime(s));
            }
        }
        // Only noted here and switched off after Sample, so the last pose is still applied before
        // the state rewinds. ClampForever is not noted and stays enabled.
        if (mode == AnimationWrapMode::Once && s.time >= len) finished.push_back(i);
    }
    if (!self) return;
    Sample();
    for (std::size_t i : finished) {
        states_[i].enabled = false;
        states_[i].time = 0.0f;
    }
}

void Animation::OnEnable() {
    EnsureStates();
    // A clip that is already playing when the component is enabled is not replaced by the default
    // one.
    if (playAutomatically && clip && !IsPlaying()) Play();
}

void Animation::UpdateAll() {
    const float dt = Time::DeltaTime();
    // Iterates over a copy, since events fired in Step may create or remove components and change
    // the list.
    const auto list = AnimationList();
    for (Animation* a : list) {
        if (!a->IsDestroyed() && a->IsActiveAndEnabled()) a->Step(dt);
    }
}

}  // namespace engine
