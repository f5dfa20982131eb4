/*
 * Steps coroutine tasks and delayed invokes through frames and checks when each resumes, ends or
 * is refused. StartTask runs a task up to its first wait, and the rest happens inside
 * Engine::Step; the tests record frame numbers, counters or words, so the timing can be compared
 * exactly. A task ends when its host's object is deactivated or destroyed, whereas an invoke lasts
 * as long as the component. TaskHandle lets a caller watch or stop a task and must never name a
 * later one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeImpl.h"
#include "tests/support/ExpectedErrors.h"

namespace engine {
namespace {

class Host : public Component {
    ENGINE_COMPONENT(Host)
public:
    int pings = 0;
    void Ping() { ++pings; }
    static void DeclareMethods(MethodList<Host>& m) { m.Add("Ping", &Host::Ping); }
};
ENGINE_DEFINE_COMPONENT(Host, Component)

class TaskTest : public ::testing::Test {
protected:
    void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) engine.Step(dt);
    }
    Engine engine;
    // Members are initialised in the order they are declared, so the engine has to stand above
    // this line: creating the object needs it alive.
    Host* host = GameObject::Create("host")->AddComponent<Host>();
    std::vector<int> marks;
};

// Has no end of its own, so it runs until it is stopped or its host goes. It holds the vector by
// reference, which therefore has to outlive the task.
Task Counter(std::vector<int>& marks) {
    for (int i = 0;; ++i) {
        marks.push_back(i);
        co_await NextFrame();
    }
}

TEST_F(TaskTest, FirstStepRunsAtOnceThenOneAFrame) {
    TaskHandle h = host->StartTask(Counter(marks));
    EXPECT_EQ(marks, std::vector<int>{0});
    Frames(2);
    EXPECT_EQ(marks, (std::vector<int>{0, 1, 2}));
    h.Stop();
    Frames(2);
    EXPECT_EQ(marks.size(), 3u);
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(TaskTest, TaskStopsWhenHostIsDeactivatedButNotWhenDisabled) {
    TaskHandle h = host->StartTask(Counter(marks));
    host->SetEnabled(false);
    Frames(1);
    EXPECT_EQ(marks.size(), 2u);
    host->GetGameObject().SetActive(false);
    EXPECT_FALSE(h.IsRunning());
    // Reactivating does not bring the task back. Deactivation ended it for good, and the marks
    // stay at two.
    host->GetGameObject().SetActive(true);
    Frames(2);
    EXPECT_EQ(marks.size(), 2u);
}

TEST_F(TaskTest, TaskStopsWhenHostIsDestroyed) {
    TaskHandle h = host->StartTask(Counter(marks));
    DestroyImmediate(&host->GetGameObject());
    EXPECT_FALSE(h.IsRunning());
    Frames(2);
    EXPECT_EQ(marks.size(), 1u);
}

Task WaitScaled(std::vector<int>& marks, float seconds) {
    co_await WaitForSeconds(seconds);
    marks.push_back(Time::FrameCount());
}

Task WaitReal(std::vector<int>& marks, float seconds) {
    co_await WaitForSecondsRealtime(seconds);
    marks.push_back(Time::FrameCount());
}

TEST_F(TaskTest, ScaledWaitsFreezeAtTimeScaleZeroRealWaitsDoNot) {
    host->StartTask(WaitScaled(marks, 0.25f));
    host->StartTask(WaitReal(marks, 0.25f));
    Time::SetTimeScale(0.0f);
    Frames(3);  // real time 0.3 s
    EXPECT_EQ(marks, std::vector<int>{3});
    // While the scale was 0 the scaled wait gained nothing, and the real one passed 0.25 s in
    // frame 3. Now frames 4 to 6 add 0.3 s, so the scaled wait ends in frame 6.
    Time::SetTimeScale(1.0f);
    Frames(3);
    EXPECT_EQ(marks, (std::vector<int>{3, 6}));
}

TEST_F(TaskTest, WaitForSecondsZeroWaitsOneFrameAndWaitsAreReusable) {
    auto task = [](std::vector<int>& marks) -> Task {
        // Each co_await starts the full time again. At 0.1 s a frame, 0.15 s takes two frames,
        // giving marks in frames 2 and 4, and the wait of zero adds one more frame for 5.
        WaitForSeconds wait(0.15f);
        co_await wait;
        marks.push_back(Time::FrameCount());
        co_await wait;
        marks.push_back(Time::FrameCount());
        co_await WaitForSeconds(0.0f);
        marks.push_back(Time::FrameCount());
    };
    host->StartTask(task(marks));
    Frames(6);
    EXPECT_EQ(marks, (std::vector<int>{2, 4, 5}));
}

TEST_F(TaskTest, NestedTaskResumesOuterWhenInnerEnds) {
    auto inner = [](std::vector<int>& marks) -> Task {
        marks.push_back(10);
        co_await NextFrame();
        marks.push_back(11);
    };
    // The capture lives in the lambda object and not in the coroutine's frame, so the lambda must
    // stay in scope until the task has ended. The vector is passed as a parameter.
    auto outer = [inner](std::vector<int>& marks) -> Task {
        marks.push_back(1);
        co_await inner(marks);
        marks.push_back(2);
    };
    host->StartTask(outer(marks));
    EXPECT_EQ(marks, (std::vector<int>{1, 10}));
    Frames(1);
    // The outer task goes on in the same frame in which the inner one ends; nesting costs no extra
    // frame.
    EXPECT_EQ(marks, (std::vector<int>{1, 10, 11, 2}));
}

TEST_F(TaskTest, PredicateOperationOtherTaskAndEndOfFrameWaits) {
    bool flag = false;
    auto op = std::make_shared<AsyncOperation>();
    std::vector<std::string> order;
    auto untilFlag = [&]() -> Task {
        co_await WaitUntil([&] { return flag; });
        order.push_back("flag");
    };
    auto untilOp = [&]() -> Task {
        co_await op;
        order.push_back("op");
    };
    TaskHandle first = host->StartTask(untilFlag());
    host->StartTask(untilOp());
    auto afterFirst = [&]() -> Task {
        co_await WaitForTask(first);
        order.push_back("after");
    };
    host->StartTask(afterFirst());
    auto endOfFrame = [&]() -> Task {
        co_await WaitForEndOfFrame();
        order.push_back("eof" + std::to_string(Time::FrameCount()));
    };
    host->StartTask(endOfFrame());
    Frames(1);
    EXPECT_EQ(order, std::vector<std::string>{"eof1"});
    flag = true;
    op->Succeed();
    Frames(1);
    // All three finish in frame 2. The task waiting on the first one is resumed in the same frame,
    // after the flag task has ended.
    EXPECT_EQ(order, (std::vector<std::string>{"eof1", "flag", "op", "after"}));
}

TEST_F(TaskTest, ExceptionEndsOnlyThatTask) {
    test_support::ExpectedErrors log;
    auto bad = []() -> Task {
        co_await NextFrame();
        throw std::runtime_error("task failed");
    };
    TaskHandle b = host->StartTask(bad());
    // Runs on the same host as the failing task, which shows that an exception neither stops its
    // neighbours nor the host.
    TaskHandle good = host->StartTask(Counter(marks));
    Frames(2);
    EXPECT_FALSE(b.IsRunning());
    EXPECT_TRUE(good.IsRunning());
    EXPECT_TRUE(log.Contains("task failed"));
    EXPECT_TRUE(log.Contains("'host'"));
}

Task WaitWithCapture(std::shared_ptr<int> held) {
    // Made before the co_await: GCC 12 destroys a capturing lambda inside a co_await twice.
    const WaitUntil wait([held] { return *held > 0; });
    co_await wait;
}

// Ended tasks' records and frames are reused by later starts: an old handle stays ended, and a
// reused record holds nothing of the task before (its predicate's captures are released).
TEST_F(TaskTest, ReusedRecordsForgetTheEndedTask) {
    auto held = std::make_shared<int>(0);
    TaskHandle first = host->StartTask(WaitWithCapture(held));
    // The waiting task keeps copies of the pointer, in its parameter and in the predicate. A count
    // back at 1 after it ends means that only the test's own copy is left.
    EXPECT_GT(held.use_count(), 1);
    *held = 1;
    Frames(1);
    EXPECT_FALSE(first.IsRunning());
    EXPECT_EQ(held.use_count(), 1);
    for (int round = 0; round < 3; ++round) {
        marks.clear();
        TaskHandle next = host->StartTask(Counter(marks));
        // Each round may receive the record the first task used. The old handle must neither
        // compare equal to the new one nor report it as running.
        EXPECT_NE(next, first);
        EXPECT_TRUE(next.IsRunning());
        EXPECT_FALSE(first.IsRunning());
        Frames(2);
        EXPECT_EQ(marks, (std::vector<int>{0, 1, 2}));
        next.Stop();
        Frames(1);
        EXPECT_FALSE(next.IsRunning());
    }
}

TEST_F(TaskTest, StartTaskOnInactiveObjectIsRefused) {
    test_support::ExpectedErrors log;
    host->GetGameObject().SetActive(false);
    // Counter(marks) is called before StartTask can refuse it. The empty vector therefore shows
    // that calling a task function runs none of its body.
    EXPECT_FALSE(host->StartTask(Counter(marks)));
    EXPECT_TRUE(marks.empty());
    EXPECT_TRUE(log.Contains(LogChannel::Error, "inactive"));
}

TEST_F(TaskTest, InvokesSurviveDeactivationAndDieWithTheComponent) {
    host->Invoke("Ping", 0.25f);
    // Due at 0.1, 0.3 and 0.5 s, which are frames 1, 3 and 5. "Ping" is found by its declared name
    // and falls due in frame 3. Both run although the object is inactive by then.
    host->InvokeRepeating("tick", [this] { marks.push_back(Time::FrameCount()); }, 0.1f, 0.2f);
    EXPECT_TRUE(host->IsInvoking("Ping"));
    host->GetGameObject().SetActive(false);
    Frames(5);  // 0.5 s
    EXPECT_EQ(host->pings, 1);
    EXPECT_FALSE(host->IsInvoking("Ping"));
    EXPECT_EQ(marks, (std::vector<int>{1, 3, 5}));
    host->CancelInvoke("tick");
    Frames(3);
    EXPECT_EQ(marks.size(), 3u);
    host->InvokeRepeating("tick", [this] { marks.push_back(0); }, 0.1f, 0.1f);
    // Destroys the component, not its object. A repeat every 0.1 s would otherwise have added
    // marks in the three frames that follow.
    DestroyImmediate(host);
    Frames(3);
    EXPECT_EQ(marks.size(), 3u);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// A handle kept past its engine (by an object that outlives it) names no task of the next engine.
TEST(TaskAcrossEngines, AHandleFromAnEarlierEngineNeverStopsALaterTask) {
    // Both vectors are declared ahead of the engines because the tasks write to them by reference.
    std::vector<int> first;
    std::vector<int> second;
    TaskHandle stale;
    {
        Engine engine;
        Host* host = GameObject::Create("host")->AddComponent<Host>();
        stale = host->StartTask(Counter(first));
        ASSERT_TRUE(stale.IsRunning());
    }
    Engine engine;
    Host* host = GameObject::Create("host")->AddComponent<Host>();
    TaskHandle live = host->StartTask(Counter(second));
    EXPECT_FALSE(stale.IsRunning());
    // Each handle belongs to the first task of its engine, so one that held nothing but a position
    // could match the live task. Stop on the stale handle must leave that task running, and the
    // mark of the next frame shows that it does.
    stale.Stop();
    engine.Step(0.1f);
    EXPECT_TRUE(live.IsRunning());
    EXPECT_EQ(second, (std::vector<int>{0, 1}));
}

}  // namespace
}  // namespace engine
