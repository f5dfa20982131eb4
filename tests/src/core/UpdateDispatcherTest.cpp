/*
 * Steps an engine by hand and records in a list of strings which dispatcher callbacks ran, in what
 * order and sometimes in which frame. The requests fall into two kinds: those that count frames
 * and ignore the time scale, and those that wait for scaled seconds and freeze with it. Several
 * tests step once before their request, so that the dispatcher has started and the frame counts
 * are exact. The last test does without the dispatcher and checks a component that hides an object
 * tree for a while.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "src/core/Delay.h"
#include "src/core/UpdateDispatcher.h"

namespace core {
namespace {

// Seconds per frame. The waits in the dispatcher tests lie between multiples of it, so rounding
// cannot move a call to another frame: 0.25 is passed in the third frame, at 0.3.
constexpr float kDt = 0.1f;

class UpdateDispatcherTest : public ::testing::Test {
protected:
    UpdateDispatcherTest() { engine::Log::SetDefaultSinkMuted(true); }
    ~UpdateDispatcherTest() override { engine::Log::SetDefaultSinkMuted(false); }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Step(kDt);
    }
    engine::Engine engine;
    // Needs the engine above it, and the dispatcher below needs this object, so the order of these
    // members matters.
    engine::GameObject* host = engine::GameObject::Create("host");
    UpdateDispatcher* d = UpdateDispatcher::Attach(host);
    std::vector<std::string> calls;
};

TEST_F(UpdateDispatcherTest, AttachAddsOnceAndRefusesDestroyedObjects) {
    EXPECT_EQ(UpdateDispatcher::Attach(host), d);
    EXPECT_EQ(UpdateDispatcher::Attach(nullptr), nullptr);
    // Destroyed during a frame: its memory stays until the frame's walk is over.
    engine::GameObject* gone = engine::GameObject::Create("gone");
    // Starts as a real pointer, so the null at the end proves that the callback ran and that
    // Attach refused the object.
    UpdateDispatcher* attached = d;
    d->OnUpdate = [&] {
        engine::DestroyImmediate(gone);
        attached = UpdateDispatcher::Attach(gone);
        d->OnUpdate = nullptr;
    };
    Step(2);
    EXPECT_EQ(attached, nullptr);
}

TEST_F(UpdateDispatcherTest, PerFrameCallbacksRunUpdateThenLate) {
    d->OnUpdate = [&] { calls.push_back("update"); };
    d->OnLateFrame = [&] { calls.push_back("late"); };
    Step(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"update", "late", "update", "late"}));
}

TEST_F(UpdateDispatcherTest, NextFrameActionRunsInTheSecondCallThenItsCompletion) {
    Step();  // the dispatcher has started
    d->DoOnNextFrame([&] { calls.push_back("a@" + std::to_string(engine::Time::FrameCount())); }, 1)
        ->OnComplete([&] { calls.push_back("b@" + std::to_string(engine::Time::FrameCount())); });
    // The request was made in this frame. With a count of 1 the next frame passes without a call,
    // and the action and its completion both run in the one after, hence requested + 2. Four steps
    // are taken to show that neither runs again.
    const int requested = engine::Time::FrameCount();
    Step(4);
    const std::string at = std::to_string(requested + 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a@" + at, "b@" + at}));
}

TEST_F(UpdateDispatcherTest, RequestsFromInsideTheCallbacks) {
    Step();
    // From the next action: dropped. From the completion: kept, without a completion.
    d->DoOnNextFrame(
         [&] {
             calls.push_back("a");
             d->DoOnNextFrame([&] { calls.push_back("dropped"); }, 1);
         },
         1)
        ->OnComplete([&] {
            calls.push_back("b");
            d->DoOnNextFrame([&] { calls.push_back("c"); }, 1);
        });
    // Enough frames for the request made in the completion to run as well, and for the dropped one
    // to show up if it had been kept.
    Step(6);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(UpdateDispatcherTest, NextFrameCountsCallsEvenWhileTimeIsStopped) {
    Step();
    engine::Time::SetTimeScale(0.0f);
    d->DoOnNextFrame([&] { calls.push_back("a"); }, 3);
    // A count of 3 stays silent for three frames and fires in the fourth, one call later than the
    // number says, just as a count of 1 fires in the second.
    Step(3);
    EXPECT_TRUE(calls.empty());
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
    // Below 1 never fires.
    d->DoOnNextFrame([&] { calls.push_back("never"); }, 0);
    Step(3);
    EXPECT_EQ(calls.size(), 1u);
}

// Both delays are kept but the action is shared, and the later request replaces it. The first
// delay ends in frame three (0.3) and the second in frame five (0.5), and each of them calls
// "second".
TEST_F(UpdateDispatcherTest, TwoInvokesBothRunTheSecondAction) {
    d->DoInvoke([&] { calls.push_back("first"); }, 0.25f);
    d->DoInvoke([&] { calls.push_back("second"); }, 0.45f);
    Step(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"second"}));
    Step(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"second", "second"}));
}

TEST_F(UpdateDispatcherTest, DelayedRoutinesWaitTheirOwnTimeButCallTheLastAction) {
    // The frame number is recorded with the name, so the test can show that the two waits end in
    // different frames although both call the same action.
    d->DoRoutine([&] { calls.push_back("first@" + std::to_string(engine::Time::FrameCount())); }, 0.25f);
    d->DoRoutine([&] { calls.push_back("second@" + std::to_string(engine::Time::FrameCount())); }, 0.55f);
    Step(8);
    // Scaled time 0.3 in frame 3, 0.6 in frame 6 (the wait starts at frame 0's end).
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].substr(0, 7), "second@");
    EXPECT_EQ(calls[1].substr(0, 7), "second@");
    EXPECT_LT(std::stoi(calls[0].substr(7)), std::stoi(calls[1].substr(7)));
}

TEST_F(UpdateDispatcherTest, DelayedCallsFreezeWithTheTimeScale) {
    engine::Time::SetTimeScale(0.0f);
    d->DoInvoke([&] { calls.push_back("invoke"); }, 0.05f);
    d->DoRoutine([&] { calls.push_back("routine"); }, 0.05f);
    // Five frames at scale 0 add no scaled time, so even a wait of 0.05 does not end. Afterwards
    // both requests are still pending and run once time moves again.
    Step(5);
    EXPECT_TRUE(calls.empty());
    engine::Time::SetTimeScale(1.0f);
    Step(2);
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(UpdateDispatcherTest, RoutineOfACallbackWaitsForItsTask) {
    bool done = false;
    d->DoRoutine(CustomCorutineAction([&]() -> engine::Task {
        calls.push_back("begin");
        co_await engine::NextFrame();
        calls.push_back("end");
        done = true;
    }));
    // Checked before any step: the task runs up to its first co_await inside DoRoutine itself.
    EXPECT_EQ(calls, (std::vector<std::string>{"begin"}));
    Step(2);
    EXPECT_TRUE(done);
    // Its tasks stop with the object.
    d->DoRoutine([&] { calls.push_back("never"); }, 0.05f);
    engine::DestroyImmediate(host);
    Step(3);
    // The wait of 0.05 would have ended within these frames, so "end" being last shows that the
    // pending routine went with its object.
    EXPECT_EQ(calls.back(), "end");
}

TEST(DelayTest, HidesTheTreeAtStartAndShowsItAfterItsTime) {
    engine::Engine engine;
    engine::GameObject* root = engine::GameObject::Create("banner");
    engine::GameObject* child = engine::GameObject::Create("label", &root->GetTransform());
    // The time is assigned after the component is added, so it has to be read no earlier than the
    // first step.
    root->AddComponent<Delay>()->delayTime = 0.5f;
    engine.Step(0.1f);
    EXPECT_FALSE(root->ActiveSelf());
    // The child is switched off itself, not merely hidden through its parent, so showing the tree
    // has to switch it on again too.
    EXPECT_FALSE(child->ActiveSelf());
    for (int i = 0; i < 4; ++i) engine.Step(0.1f);
    EXPECT_FALSE(root->ActiveSelf());
    engine.Step(0.1f);
    // A second step of slack, so the check does not depend on the exact frame in which the sum of
    // 0.1 steps reaches 0.5.
    engine.Step(0.1f);
    EXPECT_TRUE(root->ActiveSelf());
    EXPECT_TRUE(child->ActiveInHierarchy());
}

}  // namespace
}  // namespace core
