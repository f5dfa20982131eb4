/*
 * Pins down when the engine calls components, over their whole life and within one frame. Test
 * components append to one static list from their callbacks, the tests advance time by calling
 * Engine::Step, and comparing the list then exposes missing, extra or misplaced calls. The list
 * outlives each engine, so the fixture empties it before every test. The slot tests also write
 * down which slot the engine reports at that moment, and the last test applies the same stepping
 * to the debug GUI.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/DebugGui.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Task.h"
#include "engine/core/ThreadPool.h"
#include "engine/core/TypeImpl.h"
#include "tests/support/ExpectedErrors.h"

namespace engine {
namespace {

std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

class Recorder : public Component {
    ENGINE_COMPONENT(Recorder)
public:
    // Read at the moment of each call. On an active object Awake and OnEnable run before
    // AddComponent returns, so they log "r" even if the caller sets another label straight
    // afterwards.
    std::string label = "r";
    void Awake() override { Calls().push_back(label + ".Awake"); }
    void OnEnable() override { Calls().push_back(label + ".OnEnable"); }
    void Start() override { Calls().push_back(label + ".Start"); }
    void Update() override { Calls().push_back(label + ".Update"); }
    void LateUpdate() override { Calls().push_back(label + ".LateUpdate"); }
    void OnDisable() override { Calls().push_back(label + ".OnDisable"); }
    void OnDestroy() override { Calls().push_back(label + ".OnDestroy"); }
};
ENGINE_DEFINE_COMPONENT(Recorder, Component)

class Thrower : public Component {
    ENGINE_COMPONENT(Thrower)
public:
    void Update() override { throw std::runtime_error("boom"); }
};
ENGINE_DEFINE_COMPONENT(Thrower, Component)

class SelfDestroyer : public Component {
    ENGINE_COMPONENT(SelfDestroyer)
public:
    // The component goes away while its own Awake is still running, so nothing after this call may
    // touch its members.
    void Awake() override { DestroyImmediate(&GetGameObject()); }
};
ENGINE_DEFINE_COMPONENT(SelfDestroyer, Component)

// Makes a Recorder during its Update, to see which frame the new one starts in.
class Spawner : public Component {
    ENGINE_COMPONENT(Spawner)
public:
    bool spawned = false;
    void Update() override {
        // Without the flag every later Update would add one more Recorder, and the second frame of
        // the test would log extra Awake calls.
        if (spawned) return;
        spawned = true;
        GameObject::Create("late")->AddComponent<Recorder>()->label = "late";
    }
};
ENGINE_DEFINE_COMPONENT(Spawner, Component)

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { Calls().clear(); }
    // Each test gets a fixture of its own and so a fresh engine, built before SetUp runs and torn
    // down after the test body.
    Engine engine;
};

TEST_F(LifecycleTest, ComponentLifecycleRunsInOrder) {
    GameObject* go = GameObject::Create("hero");
    auto* r = go->AddComponent<Recorder>();
    // Awake and OnEnable run inside AddComponent; Start waits for the first frame.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    engine.Step(1.0f / 60);
    engine.Step(1.0f / 60);
    Ref<Recorder> ref(r);
    // Queued between two frames, so the third frame still runs Update and LateUpdate in full
    // before OnDisable and OnDestroy. The Ref shows the moment of destruction, when the raw
    // pointer would already be dangling.
    Destroy(go);
    EXPECT_TRUE(ref) << "a destroy waits for the end of the frame";
    engine.Step(1.0f / 60);
    EXPECT_FALSE(ref);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate",
                                                 "r.Update", "r.LateUpdate", "r.Update", "r.LateUpdate",
                                                 "r.OnDisable", "r.OnDestroy"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesWhenActivated) {
    GameObject* parent = GameObject::Create("parent");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("child", &parent->GetTransform());
    // Nothing wakes under an inactive parent, so this label is in place before Awake reads it. The
    // child's Recorder is also added before the parent's, which means the order checked below
    // comes from the hierarchy and not from the order of adding.
    child->AddComponent<Recorder>()->label = "child";
    parent->AddComponent<Recorder>()->label = "parent";
    EXPECT_TRUE(Calls().empty());
    EXPECT_FALSE(child->ActiveInHierarchy());
    parent->SetActive(true);
    // Parent before children.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"parent.Awake", "parent.OnEnable", "child.Awake", "child.OnEnable"}));
    Calls().clear();
    parent->SetActive(false);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"parent.OnDisable", "child.OnDisable"}));
}

TEST_F(LifecycleTest, EnabledFlagStopsUpdateAndStart) {
    GameObject* go = GameObject::Create("a");
    auto* r = go->AddComponent<Recorder>();
    // Disabled before its first frame, the component has not used up its Start. Start then runs in
    // the first frame that finds it enabled, after the second OnEnable, while Awake is not
    // repeated.
    r->SetEnabled(false);
    engine.Step(0.016f);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.OnDisable"}));
    Calls().clear();
    r->SetEnabled(true);
    engine.Step(0.016f);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, ObjectMadeDuringUpdateStartsNextFrame) {
    GameObject::Create("spawner")->AddComponent<Spawner>();
    engine.Step(0.016f);
    // Awake ran inside AddComponent, before the label was set.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    // By now the label is set, so the calls held back until this frame appear as "late".
    engine.Step(0.016f);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"r.Awake", "r.OnEnable", "late.Start", "late.Update",
                                                 "late.LateUpdate"}));
}

TEST_F(LifecycleTest, ExceptionInOneComponentDoesNotStopTheFrame) {
    test_support::ExpectedErrors log;
    GameObject::Create("bad")->AddComponent<Thrower>();
    // Made after the throwing object, so an exception that escaped the update loop would cost this
    // one its Update. The log must carry both the name of the failing object and the text of the
    // exception.
    GameObject::Create("good")->AddComponent<Recorder>();
    engine.Step(0.016f);
    EXPECT_TRUE(log.Contains(LogChannel::Error, "'bad'"));
    EXPECT_TRUE(log.Contains("boom"));
    EXPECT_NE(std::find(Calls().begin(), Calls().end(), "r.Update"), Calls().end());
}

TEST_F(LifecycleTest, AwakeMayDestroyItsObject) {
    GameObject* go = GameObject::Create("doomed");
    Ref<GameObject> ref(go);
    go->AddComponent<Recorder>();
    LogCapture log;
    // AddComponent gives null when Awake has destroyed the object, so a caller that may add such a
    // component has to check the result before using it. The Recorder added earlier goes with the
    // object; the calls it logs on the way out are cleared below, so only calls made after the
    // destruction would fail the test.
    EXPECT_EQ(go->AddComponent<SelfDestroyer>(), nullptr);
    EXPECT_FALSE(ref);
    // The object went at once: the next frame neither starts nor updates what it held.
    Calls().clear();
    engine.Step(0.016f);
    EXPECT_TRUE(Calls().empty()) << ::testing::PrintToString(Calls());
    EXPECT_EQ(log.Count(LogChannel::Error), 0);
}

TEST_F(LifecycleTest, RefsEmptyAfterDestroy) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", &parent->GetTransform());
    Ref<GameObject> parentRef(parent);
    Ref<GameObject> childRef(child);
    Ref<Recorder> recorder(child->AddComponent<Recorder>());
    // Destroying the parent takes the child and the child's component along, which is why all
    // three refs are checked after the frame.
    Destroy(parent);
    EXPECT_TRUE(parentRef);  // deferred to the end of the frame
    engine.Step(0.016f);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(recorder);
    EXPECT_EQ(GameObject::Find("child"), nullptr);
    // A second destroy of a gone object is harmless: nothing runs again and nothing is logged.
    LogCapture log;
    Calls().clear();
    // Both refs are already empty, so these calls receive whatever Get returns for an object that
    // is gone.
    Destroy(parentRef.Get());
    DestroyImmediate(childRef.Get());
    engine.Step(0.016f);
    EXPECT_TRUE(Calls().empty()) << ::testing::PrintToString(Calls());
    EXPECT_EQ(log.Count(LogChannel::Error), 0);
}

TEST_F(LifecycleTest, DestroyAfterDelayFollowsScaledTime) {
    Ref<GameObject> ref(GameObject::Create("timed"));
    Destroy(ref.Get(), 0.5f);
    for (int i = 0; i < 20; ++i) engine.Step(0.02f);  // 0.4 s
    EXPECT_TRUE(ref);
    // 26 steps make 0.52 s, just past the delay. Stopping at 25 would land on 0.5 s itself, where
    // float rounding would decide the result.
    for (int i = 0; i < 6; ++i) engine.Step(0.02f);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DestroyingAComponentKeepsItsObject) {
    GameObject* go = GameObject::Create("a");
    Ref<Recorder> r(go->AddComponent<Recorder>());
    // Given a component, DestroyImmediate removes just that one, at once and without a frame step;
    // the object can still be asked for its components afterwards.
    DestroyImmediate(r.Get());
    EXPECT_FALSE(r);
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(Calls().back(), "r.OnDestroy");
}

// ---- One frame, slot by slot ----

// Writes what ran and the slot the engine said it was in, as "what@Slot".
void Mark(const std::string& what) {
    // With no engine alive the entry gets the name of FrameSlot::None instead of going through a
    // null pointer.
    const Engine* engine = Engine::Instance();
    Calls().push_back(what + "@" + FrameSlotName(engine != nullptr ? engine->CurrentSlot() : FrameSlot::None));
}

class SlotRecorder : public Component {
    ENGINE_COMPONENT(SlotRecorder)
public:
    std::string label;
    void Start() override { Mark(label + ".Start"); }
    void FixedUpdate() override { Mark(label + ".FixedUpdate"); }
    void Update() override { Mark(label + ".Update"); }
    void LateUpdate() override { Mark(label + ".LateUpdate"); }
    void OnGUI() override { Mark(label + ".OnGUI"); }
};
ENGINE_DEFINE_COMPONENT(SlotRecorder, Component)

class DestroyRecorder : public Component {
    ENGINE_COMPONENT(DestroyRecorder)
public:
    void OnDestroy() override { Mark("OnDestroy"); }
};
ENGINE_DEFINE_COMPONENT(DestroyRecorder, Component)

Task MarkAfterSeconds() {
    // A wait of zero still suspends. Without it the mark would be written inside StartTask, before
    // the frame begins, and show None instead of Tasks.
    co_await WaitForSeconds(0.0f);
    Mark("task");
}

Task MarkAtEndOfFrame() {
    co_await WaitForEndOfFrame();
    Mark("end-of-frame task");
}

TEST_F(LifecycleTest, OneFrameRunsTheSlotsInTheWrittenOrder) {
    // One system per slot, named after it, so each slot leaves a line in the list even when no
    // component has work there. The lambda owns a string copy of the name because it runs in later
    // frames.
    for (int i = 0; i < static_cast<int>(FrameSlot::Count); ++i) {
        const auto slot = static_cast<FrameSlot>(i);
        engine.AddSystem(slot, FrameSlotName(slot), [name = std::string(FrameSlotName(slot))] { Mark("system " + name); });
    }
    // A component started in an earlier frame takes part in every pass; one added since only starts.
    auto* started = GameObject::Create("started")->AddComponent<SlotRecorder>();
    started->label = "started";
    GameObject* doomed = GameObject::Create("doomed");
    doomed->AddComponent<DestroyRecorder>();
    // Gets the Start of "started" out of the way, so the measured frame shows only its recurring
    // calls. What this frame logs is thrown away.
    engine.Step(Time::FixedDeltaTime());
    Calls().clear();

    GameObject::Create("fresh")->AddComponent<SlotRecorder>()->label = "fresh";
    Destroy(doomed);
    // The order of queueing has no influence on the order of running. The posted work is queued
    // last here yet runs first, because its slot comes earliest, and the object destroyed above
    // lives on until DelayedDestroys, after LateUpdate.
    started->Invoke("invoke", [] { Mark("invoke"); }, 0.0f);
    started->StartTask(MarkAfterSeconds());
    started->StartTask(MarkAtEndOfFrame());
    MainThread::Post([] { Mark("posted work"); });
    EXPECT_EQ(engine.CurrentSlot(), FrameSlot::None);

    // Exactly one fixed step.
    engine.Step(Time::FixedDeltaTime());

    // In a slot that has both, the engine's own work comes before the added systems, except in
    // Render, where OnGUI follows the system. "fresh" has no FixedUpdate line because its Start
    // comes only at the beginning of the Update slot, after the fixed step; from there on it takes
    // part in Update, LateUpdate and OnGUI of the same frame.
    EXPECT_EQ(Calls(), (std::vector<std::string>{
                           "system Time@Time",
                           "system Input@Input",
                           "system EventDispatch@EventDispatch",
                           "posted work@MainThreadQueue",
                           "system MainThreadQueue@MainThreadQueue",
                           "system WebPolling@WebPolling",
                           "started.FixedUpdate@FixedUpdate",
                           "system FixedUpdate@FixedUpdate",
                           "fresh.Start@Update",
                           "started.Update@Update",
                           "fresh.Update@Update",
                           "system Update@Update",
                           "invoke@Invokes",
                           "system Invokes@Invokes",
                           "task@Tasks",
                           "system Tasks@Tasks",
                           "system Tweens@Tweens",
                           "system Animators@Animators",
                           "system Particles@Particles",
                           "started.LateUpdate@LateUpdate",
                           "fresh.LateUpdate@LateUpdate",
                           "system LateUpdate@LateUpdate",
                           "system CameraBrain@CameraBrain",
                           "system Layout@Layout",
                           "OnDestroy@DelayedDestroys",
                           "system DelayedDestroys@DelayedDestroys",
                           "system Render@Render",
                           "started.OnGUI@Render",
                           "fresh.OnGUI@Render",
                           "end-of-frame task@EndOfFrame",
                           "system EndOfFrame@EndOfFrame",
                           "system PrefsFlush@PrefsFlush",
                       }));
    EXPECT_EQ(engine.CurrentSlot(), FrameSlot::None);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

class FrameCounterGui : public Component {
    ENGINE_COMPONENT(FrameCounterGui)
public:
    int clicks = 0;
    void OnGUI() override {
        DebugGui::Label({0, 0, 100, 20}, "frame " + std::to_string(Time::FrameCount()));
        // Button both draws itself and reports a click, so it has to be called in each frame that
        // should show it or react to it.
        if (DebugGui::Button({0, 20, 100, 20}, "reset")) ++clicks;
    }
};
ENGINE_DEFINE_COMPONENT(FrameCounterGui, Component)

TEST(DebugGuiTest, OnGuiDrawsEachFrameAndButtonsSeeReleases) {
    Engine engine;
    auto* gui = GameObject::Create("counter")->AddComponent<FrameCounterGui>();
    engine.Step(0.016f);
    engine.Step(0.016f);
    // Two frames with two draw calls each still leave two commands: the list holds the latest
    // frame only, and its text says frame 2.
    ASSERT_EQ(DebugGui::Commands().size(), 2u);
    EXPECT_EQ(DebugGui::Commands()[0].text, "frame 2");
    // The point lies in the button, which spans x 0 to 100 and y 20 to 40, and below the label. A
    // release arriving between frames is seen by the next OnGUI and then used up, so the fourth
    // frame does not count it again.
    DebugGui::PointerReleased({10, 30});
    engine.Step(0.016f);
    EXPECT_EQ(gui->clicks, 1);
    engine.Step(0.016f);
    EXPECT_EQ(gui->clicks, 1);
}

}  // namespace
}  // namespace engine
