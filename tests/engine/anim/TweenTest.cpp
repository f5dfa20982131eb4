/*
 * Tests tweens and sequences by stepping a real engine with fixed time steps and checking the
 * animated floats, callbacks and active state after a known number of frames. The fixture installs
 * the tween system into its engine, so Engine::Step is what moves the tweens on. Steps are mostly
 * 1/8 s, which binary floats hold exactly, so times such as 1.625 s carry no rounding error.
 * Tweens write through references to locals of the test, and callbacks set local flags, which is
 * how the results become visible.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Anim.h"
#include "engine/anim/Tween.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

class TweenTest : public ::testing::Test {
protected:
    void SetUp() override { Anim::Install(engine); }
    // A float tween on `value` with linear easing.
    std::shared_ptr<ValueTween<float>> Linear(float& value, float to, float duration) {
        // Both lambdas hold a reference to the float, so it must outlive the tween's last update.
        auto t = Tweens::To<float>([&value] { return value; }, [&value](const float& v) { value = v; }, to, duration);
        // Set explicitly because the default ease is curved, and the expected values below assume
        // equal progress per frame.
        t->SetEase(Ease::Linear);
        return t;
    }
    // Steps frames of 1/8 s; returns the frame number (1-based) at which `done` first held.
    int StepUntil(const bool& done, int maxFrames) {
        // The flag is taken by reference, so a callback that sets it during Step is seen straight
        // after that step. Returns -1 if it never held.
        for (int frame = 1; frame <= maxFrames; ++frame) {
            engine.Step(0.125f);
            if (done) return frame;
        }
        return -1;
    }
    Engine engine;
};

TEST_F(TweenTest, SequenceWithJoinInsertAndCallbackCompletesOnTheRightFrame) {
    float a = 0, b = 0, c = 0;
    std::vector<std::string> events;
    bool complete = false;
    auto seq = Tweens::NewSequence();
    seq->Append(Linear(a, 1.0f, 1.0f));      // 0 .. 1
    seq->Join(Linear(b, 2.0f, 0.5f));        // 0 .. 0.5
    seq->Insert(1.5f, Linear(c, 3.0f, 0.5f));  // 1.5 .. 2
    // Appending goes to the current end, which the insert has pushed out to 2.0 s, so this fires
    // on frame 2.0 / 0.125 = 16.
    seq->AppendCallback([&] { events.push_back("callback at " + std::to_string(Time::FrameCount())); });
    seq->OnComplete([&] {
        events.push_back("complete at " + std::to_string(Time::FrameCount()));
        complete = true;
    });
    EXPECT_FLOAT_EQ(seq->Duration(), 2.0f);

    for (int i = 0; i < 4; ++i) engine.Step(0.125f);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FLOAT_EQ(b, 2.0f);
    EXPECT_FLOAT_EQ(c, 0.0f);
    for (int i = 0; i < 9; ++i) engine.Step(0.125f);  // t = 1.625
    EXPECT_FLOAT_EQ(a, 1.0f);
    // c started at 1.5 s, so at 1.625 s it is 0.125 / 0.5 = a quarter of the way to 3.
    EXPECT_FLOAT_EQ(c, 0.75f);
    EXPECT_EQ(StepUntil(complete, 10), 3);  // frame 16, t = 2.0
    EXPECT_FLOAT_EQ(c, 3.0f);
    // When both fall on the same frame, the sequence's last callback runs before its completion.
    EXPECT_EQ(events, (std::vector<std::string>{"callback at 16", "complete at 16"}));
    EXPECT_FALSE(seq->IsActive());
}

TEST_F(TweenTest, AKilledTweenDoesNotComplete) {
    float v = 0, w = 0;
    bool completed = false, killed = false;
    auto t = Linear(v, 1.0f, 1.0f);
    t->OnComplete([&] { completed = true; }).OnKill([&] { killed = true; });
    for (int i = 0; i < 4; ++i) engine.Step(0.125f);
    t->Kill();
    for (int i = 0; i < 8; ++i) engine.Step(0.125f);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(killed);
    EXPECT_FALSE(t->IsActive());
    // The value stays where the kill left it: four frames of 1/8 s, or halfway.
    EXPECT_FLOAT_EQ(v, 0.5f);

    // Killing with completion jumps to the end first.
    bool secondCompleted = false;
    auto u = Linear(w, 4.0f, 1.0f);
    u->OnComplete([&] { secondCompleted = true; });
    engine.Step(0.125f);
    u->Kill(true);
    EXPECT_TRUE(secondCompleted);
    EXPECT_FLOAT_EQ(w, 4.0f);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, LoopsRestartOrGoBackAndForth) {
    float yoyo = 0, restart = 0;
    auto y = Linear(yoyo, 1.0f, 1.0f);
    y->SetLoops(2, LoopType::Yoyo);
    auto r = Linear(restart, 1.0f, 1.0f);
    r->SetLoops(3, LoopType::Restart);
    for (int i = 0; i < 12; ++i) engine.Step(0.125f);  // 1.5 s
    // At 1.5 s the yoyo is halfway back from 1 and the other halfway through its second run, so
    // both read 0.5.
    EXPECT_FLOAT_EQ(yoyo, 0.5f);
    EXPECT_FLOAT_EQ(restart, 0.5f);
    EXPECT_EQ(r->CompletedLoops(), 1);
    for (int i = 0; i < 4; ++i) engine.Step(0.125f);  // 2 s
    // An even number of yoyo loops ends on the start value, not the target.
    EXPECT_FLOAT_EQ(yoyo, 0.0f);
    EXPECT_FALSE(y->IsActive());
    for (int i = 0; i < 8; ++i) engine.Step(0.125f);  // 3 s
    EXPECT_FLOAT_EQ(restart, 1.0f);
    EXPECT_FALSE(r->IsActive());
}

TEST_F(TweenTest, WithoutAutoKillASequenceReplaysFromItsStartAfterItsDelay) {
    float a = 0;
    int calls = 0;
    auto seq = Tweens::NewSequence();
    seq->Append(Linear(a, 1.0f, 0.5f));
    seq->AppendCallback([&] { ++calls; });
    seq->SetAutoKill(false).SetDelay(0.25f);
    for (int i = 0; i < 8; ++i) engine.Step(0.125f);
    EXPECT_TRUE(seq->IsComplete());
    // With auto kill off, a finished sequence stays active, which is what lets Restart work below.
    EXPECT_TRUE(seq->IsActive());
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_EQ(calls, 1);

    seq->Restart();
    // Restart puts the value back at once, before any step, and then the delay runs again.
    EXPECT_FLOAT_EQ(a, 0.0f);
    engine.Step(0.125f);
    engine.Step(0.125f);
    EXPECT_FLOAT_EQ(a, 0.0f);  // still in the delay
    engine.Step(0.125f);
    // Three frames are 0.375 s; less the 0.25 s delay, that is 0.125 of 0.5 s.
    EXPECT_FLOAT_EQ(a, 0.25f);
    for (int i = 0; i < 4; ++i) engine.Step(0.125f);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(seq->IsComplete());
}

TEST_F(TweenTest, CreatedPausedWaitsAndDelayReadsTheStartLate) {
    float v = 0;
    auto t = Linear(v, 10.0f, 1.0f);
    t->Pause();
    engine.Step(0.125f);
    EXPECT_FLOAT_EQ(v, 0.0f);
    EXPECT_FALSE(t->IsPlaying());
    v = 2.0f;  // changed before the tween starts: the start value is read when it starts
    t->SetDelay(0.25f);
    t->Play();
    engine.Step(0.125f);
    engine.Step(0.125f);
    EXPECT_FLOAT_EQ(v, 2.0f);
    engine.Step(0.5f);
    // Halfway from 2 to 10 is 6; a start value read at creation would have given 5.
    EXPECT_FLOAT_EQ(v, 6.0f);
}

TEST_F(TweenTest, DestroyingTheTargetStopsTheTween) {
    GameObject* coin = GameObject::Create("coin");
    bool completed = false, killed = false;
    auto t = Tweens::Move(coin->GetTransform(), {5, 0, 0}, 1.0f);
    t->OnComplete([&] { completed = true; }).OnKill([&] { killed = true; });
    engine.Step(0.125f);
    DestroyImmediate(coin);
    engine.Step(0.125f);
    EXPECT_FALSE(t->IsActive());
    EXPECT_FALSE(completed);
    // Losing the target counts as a kill, so OnKill runs but OnComplete does not.
    EXPECT_TRUE(killed);
}

TEST_F(TweenTest, IgnoringTimeScaleKeepsMovingWhileTheGameIsPaused) {
    float scaled = 0, unscaled = 0;
    Linear(scaled, 1.0f, 1.0f);
    // The returned pointer is dropped, yet the tween goes on: the caller need not keep it.
    Linear(unscaled, 1.0f, 1.0f)->SetIgnoreTimeScale(true);
    Time::SetTimeScale(0.0f);
    for (int i = 0; i < 4; ++i) engine.Step(0.125f);
    // Time scale is set through a static call, so it is put back before the checks.
    Time::SetTimeScale(1.0f);
    EXPECT_FLOAT_EQ(scaled, 0.0f);
    EXPECT_FLOAT_EQ(unscaled, 0.5f);
}

TEST_F(TweenTest, EasesStartAndEndOnTheirValues) {
    // Walks the enum by number, so an ease placed outside Linear..InOutBounce would not be
    // covered.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        EXPECT_NEAR(EaseValue(static_cast<Ease>(e), 0.0f), 0.0f, 1e-4f) << e;
        EXPECT_NEAR(EaseValue(static_cast<Ease>(e), 1.0f), 1.0f, 1e-4f) << e;
    }
    EXPECT_NEAR(EaseValue(kDefaultEase, 0.5f), 0.75f, 1e-6f);
    // OutBack passes its target before settling, so results above 1 are expected inside the range.
    EXPECT_GT(EaseValue(Ease::OutBack, 0.8f), 1.0f);
}

}  // namespace
}  // namespace engine
