/*
 * Checks the state machine behind Animator: transitions, cross-fades, clip events, enabling,
 * copying, layers and the errors for malformed controllers. Most tests share a fixture that loads
 * one JSON controller and puts it on a hero with a child named Sword and an event receiver. A test
 * sets parameters or asks for a state, steps the engine by fixed frames, then reads the current
 * and next state and the animated transform. Idle and Walk hold x at 0 and Run holds it at 10, so
 * the hero's x divided by 10 is Run's weight in a blend.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Anim.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeImpl.h"
#include "tests/support/ExpectedErrors.h"

namespace engine {
namespace {

// Receives the clips' events by method name.
class HitReceiver : public Component {
    ENGINE_COMPONENT(HitReceiver)
public:
    std::vector<int> hits;
    void OnHit(int power) { hits.push_back(power); }
    // Clip events name their method as text, so OnHit has to be registered under the same string
    // that the Attack clip's event uses.
    static void DeclareMethods(MethodList<HitReceiver>& m) { m.Add("OnHit", &HitReceiver::OnHit); }
};
ENGINE_DEFINE_COMPONENT(HitReceiver, Component)

// Idle holds x at 0 for 1 s, Walk at 0 for 2 s, Run at 10; the trigger "run" fades Idle into Run over 0.5 s, and the same
// trigger would bring Run back to Idle if a transition did not use it up.
const char* kController = R"({
    "parameters": [{"name": "run", "type": "Trigger"}, {"name": "die", "type": "Bool"},
                   {"name": "atkSpeed", "type": "Float", "default": 2.0}],
    "clips": {
        "Idle": {"loop": true, "curves": [{"type": "Transform", "property": "localPosition.x", "keys": [[0, 0], [1, 0]]}]},
        "Run": {"loop": true, "curves": [{"type": "Transform", "property": "localPosition.x", "keys": [[0, 10], [1, 10]]}]},
        "Walk": {"loop": true, "curves": [{"type": "Transform", "property": "localPosition.x", "keys": [[0, 0], [2, 0]]}]},
        "Attack": {"curves": [{"path": "Sword", "type": "Transform", "property": "localEulerAngles.z",
                               "keys": [[0, 0, 90, 90], [1, 90, 90, 90]]}],
                   "events": [{"time": 0.5, "function": "OnHit", "int": 3}]},
        "Die": {"curves": [{"type": "GameObject", "property": "active", "keys": [[0, 1], [0.5, 1], [0.51, 0]]}]}
    },
    "layers": [{"name": "Base", "defaultState": "Idle",
        "states": [{"name": "Idle", "clip": "Idle"}, {"name": "Run", "clip": "Run"}, {"name": "Walk", "clip": "Walk"},
                   {"name": "Attack", "clip": "Attack", "speedParameter": "atkSpeed"},
                   {"name": "Die", "clip": "Die"}],
        "transitions": [
            {"from": "Idle", "to": "Run", "duration": 0.5, "conditions": [{"parameter": "run"}]},
            {"from": "Run", "to": "Idle", "duration": 0.5, "conditions": [{"parameter": "run"}]},
            {"from": "Attack", "to": "Idle", "hasExitTime": true, "exitTime": 1.0},
            {"from": "Any", "to": "Die", "conditions": [{"parameter": "die", "mode": "If"}]}]}]
})";

// The engine is the first member, so it is built before the objects made in SetUp and destroyed
// after the controller reference is released. The object and component pointers are plain and the
// fixture never deletes them.
class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        Anim::Install(engine);
        controller = AnimatorController::LoadFromJson(kController, "Hero.controller");
        // A fatal failure here makes the test framework skip the test body, so the tests can use
        // the controller and the pointers set below without checking them.
        ASSERT_NE(controller, nullptr);
        hero = GameObject::Create("hero");
        // The name must match the Attack clip's curve path, which is looked up below the
        // animator's own object.
        sword = GameObject::Create("Sword", &hero->GetTransform());
        receiver = hero->AddComponent<HitReceiver>();
        animator = hero->AddComponent<Animator>();
        animator->SetController(controller);
    }
    float X() const { return hero->GetTransform().LocalPosition().x; }

    Engine engine;
    std::shared_ptr<AnimatorController> controller;
    GameObject* hero = nullptr;
    GameObject* sword = nullptr;
    HitReceiver* receiver = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, CrossFadesOnATriggerAndUsesItUp) {
    engine.Step(0.125f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    // A state answers to its short name and also to the name prefixed with its layer.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Base.Idle"));
    animator->SetTrigger("run");
    // This frame takes the trigger and begins the fade, with Idle still current and Run next; the
    // fade's time starts counting on the following frame.
    engine.Step(0.125f);
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Run"));
    // Each 0.125 s frame is a quarter of the 0.5 s fade, so Run's weight goes 0.25, 0.5, 0.75, 1
    // and x is ten times that.
    const float expected[] = {2.5f, 5.0f, 7.5f, 10.0f};
    for (float x : expected) {
        engine.Step(0.125f);
        EXPECT_NEAR(X(), x, 1e-4f);
    }
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Run"));
    // A further second is twice as long as the fade back to Idle would take, so a trigger left set
    // would show up here as a departure from Run.
    for (int i = 0; i < 8; ++i) engine.Step(0.125f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Run"));
    EXPECT_NEAR(X(), 10.0f, 1e-4f);
}

// From Walk (a 2 s clip) into Run: x is Run's weight times 10 over the fade, then Run alone.
TEST_F(AnimatorTest, CrossFadesBlendOverTheirDuration) {
    struct Case {
        const char* what;
        std::function<void(Animator&)> start;
        std::vector<float> xDuringFade;  // after each 0.125 s frame
    };
    const std::vector<Case> cases = {
        // A quarter of Walk's length: 0.5 s.
        {"CrossFade", [](Animator& a) { a.CrossFade("Run", 0.25f); }, {2.5f, 5.0f, 7.5f}},
        {"CrossFadeInFixedTime", [](Animator& a) { a.CrossFadeInFixedTime("Run", 0.25f); }, {5.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The case before ends in Run; Play cuts straight back to Walk, so each case fades from
        // the same state.
        animator->Play("Walk");
        engine.Step(0.125f);
        ASSERT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Walk"));
        c.start(*animator);
        // A fade asked for by code already advances on its first frame, unlike the one a trigger
        // starts. One frame is a quarter of CrossFade's 0.5 s, giving 2.5, and half of
        // CrossFadeInFixedTime's 0.25 s, giving 5.
        for (float x : c.xDuringFade) {
            engine.Step(0.125f);
            EXPECT_NEAR(X(), x, 1e-4f);
            EXPECT_TRUE(animator->IsInTransition(0));
            EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Walk"));
            EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Run"));
        }
        // One more frame completes the fade and Run becomes the current state. Its clip has run
        // since the fade began, so its normalized time is 0.5 after the four frames of the first
        // case and 0.25 after the two of the second.
        engine.Step(0.125f);
        EXPECT_NEAR(X(), 10.0f, 1e-4f);
        EXPECT_FALSE(animator->IsInTransition(0));
        EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Run"));
        // Run played on through the fade: a quarter of its 1 s loop per frame.
        EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.125f * static_cast<float>(c.xDuringFade.size() + 1), 1e-4f);
    }
}

TEST_F(AnimatorTest, PlayWithUpdateZeroPosesAtOnceAndEventsFireOnce) {
    animator->Play("Attack", -1, 0.25f);
    // Advancing by zero applies the requested state and pose at once without spending any time. A
    // quarter of the way through the swing from 0 to 90 degrees is 22.5.
    animator->Advance(0.0f);
    EXPECT_NEAR(sword->GetTransform().LocalEulerAngles().z, 22.5f, 1e-3f);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f, 1e-6f);
    // The speed parameter doubles the state's speed: 0.125 s of frame time is 0.25 of the clip.
    engine.Step(0.125f);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-6f);
    // The event sits at 0.5, exactly where this frame ends, so reaching an event's time is enough
    // to fire it; 3 is the int from the clip's event.
    EXPECT_EQ(receiver->hits, (std::vector<int>{3}));
    // Hash 0 replays whatever the layer plays now.
    animator->Play(0, -1, 0.25f);
    animator->Advance(0.0f);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f, 1e-6f);
    engine.Step(0.125f);
    EXPECT_EQ(receiver->hits, (std::vector<int>{3, 3}));
    // These frames start at 0.5 and reach 0.75 and then 1.0. The event at 0.5 already fired on
    // arrival and must not fire again on leaving.
    engine.Step(0.125f);
    engine.Step(0.125f);
    // The exit time took it back to Idle; the event fired once per pass.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_EQ(receiver->hits.size(), 2u);
}

TEST_F(AnimatorTest, DisabledAnimatorHoldsAndReEnablingRestartsFromTheDefault) {
    // With a zero duration the switch is complete within one step, so x shows Run alone.
    animator->CrossFadeInFixedTime("Run", 0.0f);
    engine.Step(0.125f);
    EXPECT_NEAR(X(), 10.0f, 1e-4f);
    animator->SetBool("die", false);
    animator->SetEnabled(false);
    const float before = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    engine.Step(0.125f);
    // Compared exactly, because a disabled animator must not advance by even a fraction of the
    // frame.
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, before);
    animator->SetEnabled(true);
    // The reset to the default state happens inside SetEnabled, before any step; the pose follows
    // with the next frame, when x returns to 0.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_FLOAT_EQ(animator->GetFloat("atkSpeed"), 2.0f);
    engine.Step(0.125f);
    EXPECT_NEAR(X(), 0.0f, 1e-4f);
}

// A copy (as a template's instance is made) carries the controller as a field only: its
// parameters and layers are sized when it is enabled, so setting one right away is safe.
TEST_F(AnimatorTest, ACopiedAnimatorTakesItsControllersParametersAndPlays) {
    GameObject* copy = Instantiate(*hero);
    auto* copied = copy->GetComponent<Animator>();
    ASSERT_NE(copied, nullptr);
    ASSERT_EQ(copied->Controller(), controller);
    // Read before the copy has taken a step: the default of 2.0 shows that its parameters are
    // already in place.
    EXPECT_FLOAT_EQ(copied->GetFloat("atkSpeed"), 2.0f);
    copied->SetTrigger("run");
    // The trigger set before the copy's first frame is still honoured by it: the fade to Run
    // begins while Idle remains current.
    engine.Step(0.125f);
    EXPECT_TRUE(copied->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_TRUE(copied->GetNextAnimatorStateInfo(0).IsName("Run"));
}

TEST_F(AnimatorTest, AnyStateTransitionAndActiveFlagCurve) {
    animator->SetBool("die", true);
    // The transition has no duration, so Die is current after one frame, with its clip still at
    // time 0.
    engine.Step(0.25f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Die"));
    EXPECT_TRUE(hero->ActiveSelf());
    // Any-state transitions do not restart the state they lead to.
    engine.Step(0.25f);
    engine.Step(0.25f);
    // The clip is now at 0.5 s, the last key that keeps the object active. The bool is still true,
    // and had it restarted Die on each frame, the clip would never get past this point.
    EXPECT_TRUE(hero->ActiveSelf());
    // Brings the clip to 0.625 s, past the key at 0.51 that switches the object off.
    engine.Step(0.125f);
    EXPECT_FALSE(hero->ActiveSelf());
}

TEST(AnimatorControllerTest, MalformedControllersAreLoggedAndGiveNull) {
    test_support::ExpectedErrors log;
    struct Bad {
        const char* json;
        const char* fragment;
    };
    // Each entry breaks one rule of the format and is paired with a part of the message that names
    // it, so a controller rejected for some other reason fails the test.
    const Bad cases[] = {
        {"{not json", "not a JSON object"},
        {R"({"layers": []})", "layers must be a non-empty list"},
        {R"({"layers": [{"states": [{"name": "A", "clip": "Missing"}]}]})", "clip 'Missing' not found"},
        {R"({"layers": [{"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B", "hasExitTime": true}]}]})",
         "unknown state 'B'"},
        {R"({"layers": [{"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A",
             "conditions": [{"parameter": "x"}]}]}]})",
         "unknown parameter 'x'"},
        {R"({"layers": [{"states": [{"name": "A"}, {"name": "B"}], "transitions": [{"from": "A", "to": "B"}]}]})",
         "neither conditions nor an exit time"},
        {R"({"parameters": [{"name": "p", "type": "Colour"}], "layers": [{"states": [{"name": "A"}]}]})",
         "unknown parameter type"},
        {R"({"clips": {"C": {"curves": [{"type": "Transform"}]}}, "layers": [{"states": [{"name": "A"}]}]})",
         "bad animation clip"},
    };
    for (const Bad& b : cases) {
        // Drops the messages of the case before, which could otherwise satisfy this one's checks.
        log.Clear();
        EXPECT_EQ(AnimatorController::LoadFromJson(b.json, "Bad.controller"), nullptr) << b.json;
        EXPECT_TRUE(log.Contains(LogChannel::Error, b.fragment)) << b.json;
        EXPECT_TRUE(log.Contains("[anim] bad ")) << b.json;
    }
}

TEST(AnimatorLayerTest, HigherLayerReplacesByItsWeight) {
    Engine engine;
    Anim::Install(engine);
    auto controller = AnimatorController::LoadFromJson(R"({
        "clips": {"Low": {"curves": [{"type": "Transform", "property": "localScale.y", "keys": [[0, 1], [1, 1]]}]},
                  "High": {"curves": [{"type": "Transform", "property": "localScale.y", "keys": [[0, 3], [1, 3]]}]}},
        "layers": [{"name": "Base", "states": [{"name": "Low", "clip": "Low"}]},
                   {"name": "Upper", "weight": 0.5, "states": [{"name": "High", "clip": "High"}]}]
    })", "Layers.controller");
    ASSERT_NE(controller, nullptr);
    GameObject* go = GameObject::Create("go");
    auto* animator = go->AddComponent<Animator>();
    animator->SetController(controller);
    engine.Step(0.125f);
    // The upper layer moves the base value towards its own by its weight: 1 + 0.5 * (3 - 1) = 2.
    EXPECT_NEAR(go->GetTransform().LocalScale().y, 2.0f, 1e-5f);
    // At full weight the upper layer replaces the base value entirely, giving 3.
    animator->SetLayerWeight(1, 1.0f);
    engine.Step(0.125f);
    EXPECT_NEAR(go->GetTransform().LocalScale().y, 3.0f, 1e-5f);
    EXPECT_EQ(animator->LayerCount(), 2);
}

}  // namespace
}  // namespace engine
