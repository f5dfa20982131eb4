/*
 * Drives one object with an animator controller and another with a tween under the same engine,
 * then checks that five frames of 0.125 s move both by known amounts. The animation module is
 * installed on the engine first, and from then on stepping the engine is what moves the objects.
 */
#include <gtest/gtest.h>

#include "engine/anim/Anim.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {

// The normal path: a controller from JSON drives an object; a tween slides another; both advance
// as frames are stepped.
TEST(AnimExample, AnimatorAndTweenMoveObjectsAsFramesRun) {
    Engine engine;
    Anim::Install(engine);

    auto controller = AnimatorController::LoadFromJson(R"({
        "parameters": [{"name": "go", "type": "Trigger"}],
        "clips": {"Rise": {"loop": false, "curves": [
            {"type": "Transform", "property": "localPosition.y", "keys": [[0, 0, 2, 2], [1, 2, 2, 2]]}]}},
        "layers": [{"states": [{"name": "Idle"}, {"name": "Rise", "clip": "Rise"}],
                    "transitions": [{"from": "Idle", "to": "Rise", "conditions": [{"parameter": "go"}]}]}]
    })", "Example.controller");
    ASSERT_NE(controller, nullptr);

    GameObject* hero = GameObject::Create("hero");
    auto* animator = hero->AddComponent<Animator>();
    animator->SetController(controller);
    animator->SetTrigger("go");

    GameObject* coin = GameObject::Create("coin");
    auto tween = Tweens::Move(coin->GetTransform(), {4, 0, 0}, 1.0f);
    tween->SetEase(Ease::Linear);

    // Five frames are 0.625 s, so the linear tween reaches 4 * 0.625 = 2.5. Rise climbs 2 units a
    // second and stands at 1.0, which is 0.5 s: the first frame takes the trigger's transition and
    // the clip advances on the other four.
    for (int i = 0; i < 5; ++i) engine.Step(0.125f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Rise"));
    EXPECT_NEAR(hero->GetTransform().LocalPosition().y, 1.0f, 1e-4f);
    EXPECT_NEAR(coin->GetTransform().Position().x, 2.5f, 1e-4f);
}

}  // namespace
}  // namespace engine
