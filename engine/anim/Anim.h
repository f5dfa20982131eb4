#pragma once
// engine/anim/Anim.h — the animation module: what it holds and where its work runs.
//
// What it is for: moving things over time. Keyframed clips of object properties
// (AnimationClip.h) played by name (Animation.h) or by state machines with parameters and
// cross-fades (Animator.h); tweens and sequences of tweens with easing, delays, loops and
// callbacks (Tween.h).
//
// Ownership and lifetime: Animation and Animator are components of their objects; clips and
// controllers are shared assets; tweens are kept by the tween system until killed.
//
// Threads: main thread only.
//
// Where in the frame (Install registers these systems):
//   Tweens     Tweens::Update          tweens and sequences advance; their callbacks run
//   Animators  Animator::UpdateAll     state machines advance, clip events fire, poses are written
//   Animators  Animation::UpdateAll    clip players advance and pose

#include <vector>

namespace engine {

class Engine;

class Anim {
public:
    // Registers the module's per-frame systems on `engine` and drops tweens left from an earlier
    // engine; returns the system tokens.
    static std::vector<int> Install(Engine& engine);
    // Registers the module's component types by name (Install does it too).
    static void RegisterTypes();
};

}  // namespace engine
