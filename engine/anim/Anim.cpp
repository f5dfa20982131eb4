#include "engine/anim/Anim.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/core/Engine.h"

namespace engine {

void Anim::RegisterTypes() {
    // Touching each type record links its object file in and registers the name for templates.
    (void)Animator::StaticType();
    (void)Animation::StaticType();
}

std::vector<int> Anim::Install(Engine& engine) {
    RegisterTypes();
    Tweens::Reset();
    return {
        engine.AddSystem(FrameSlot::Tweens, "anim.tweens", [] { Tweens::Update(); }),
        engine.AddSystem(FrameSlot::Animators, "anim.animators", [] { Animator::UpdateAll(); }),
        engine.AddSystem(FrameSlot::Animators, "anim.animations", [] { Animation::UpdateAll(); }),
    };
}

}  // namespace engine
