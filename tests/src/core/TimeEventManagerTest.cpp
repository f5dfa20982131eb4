/*
 * Tests the timer and daily-refresh manager, together with the calendar helpers for days, under a
 * clock that moves only when told to. Timed actions follow game time and are worked through in
 * list order once a frame; daily refreshes follow the clock's date and come after the timers in
 * the same frame. Several tests depend on that order, since a timer pass that ends early also
 * skips the refreshes. The engine must exist before the manager is fetched. Refresh items are
 * handed over as plain pointers to locals, so a test takes out an item that may still be listed
 * before it goes out of scope.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "src/core/CommonUtils.h"
#include "src/core/TimeEventManager.h"

namespace core {
namespace {

using engine::DateTime;

// A daily-refresh item; it can add itself again from its refresh.
struct Reader : IDailyRefresh {
    // The manager writes this when the item is added, so a test that wants an old date sets it
    // after the add.
    engine::DateTime added;
    int fired = 0;
    bool readd = false;
    // Needed only when readd is set; otherwise it may stay null.
    TimeEventManager* manager = nullptr;
    engine::DateTime AddTime() const override { return added; }
    void SetAddTime(const engine::DateTime& t) override { added = t; }
    void OnDailyRefresh() override {
        ++fired;
        // Runs while the manager is still handling this item, so the manager has to cope with its
        // list changing during the refresh.
        if (readd) manager->AddDailyRefreshEvent(this);
    }
};

std::unique_ptr<engine::SteppedClock> ClockAt(const DateTime& start) {
    return std::make_unique<engine::SteppedClock>(start.ToTimePoint());
}

class TimeEventManagerTest : public ::testing::Test {
protected:
    // Starts at noon, well away from midnight, so short runs do not change the day by accident.
    explicit TimeEventManagerTest(DateTime start = DateTime(2024, 3, 10, 12, 0, 0))
        : engine(engine::EngineConfig{ClockAt(start)}) {
        engine::Log::SetDefaultSinkMuted(true);
        manager = TimeEventManager::Instance();
    }
    ~TimeEventManagerTest() override { engine::Log::SetDefaultSinkMuted(false); }

    // Steps whole frames of `dt` seconds until the game time reaches `seconds`.
    void RunUntil(double seconds, float dt = 0.1f) {
        while (engine::Time::TimeSinceStartAsDouble() + 1e-6 < seconds) engine.Step(dt);
    }
    // Builds a record that notes its name and the game time of each run in calls. It is not listed
    // until the test passes it to AddTimeEvent.
    std::shared_ptr<TimedAction> Record(const std::string& name, float delay, int times, float interval) {
        return std::make_shared<TimedAction>(
            delay, [this, name] { calls.push_back(name + "@" + std::to_string(engine::Time::TimeSinceStart())); },
            times, interval);
    }

    engine::Engine engine;
    TimeEventManager* manager = nullptr;
    std::vector<std::string> calls;
};

TEST_F(TimeEventManagerTest, CountedActionRunsItsTimesAtItsInterval) {
    // Starting at 10 s shows that the delay counts from the moment of adding and not from time
    // zero.
    RunUntil(10.0);
    std::vector<double> at;
    auto record = std::make_shared<TimedAction>(0.0f, [&] { at.push_back(engine::Time::TimeSinceStartAsDouble()); }, 3, 1.0f);
    manager->AddTimeEvent(record);
    RunUntil(15.0);
    // Running on to 15 s leaves time for runs at 13.1 and 14.1, so a size of three proves that the
    // count stopped them.
    ASSERT_EQ(at.size(), 3u);
    EXPECT_NEAR(at[0], 10.1, 1e-3);  // the first frame after it was added
    EXPECT_NEAR(at[1], 11.1, 1e-3);
    EXPECT_NEAR(at[2], 12.1, 1e-3);
    EXPECT_EQ(record->times, 0);
}

TEST_F(TimeEventManagerTest, EndlessZeroAndDoubleAddedRecords) {
    // A count of -1 never runs out, while a count of 0 means the action does not run at all.
    auto endless = std::make_shared<TimedAction>(0.5f, [&] { calls.push_back("endless"); }, -1, 0.5f);
    auto never = std::make_shared<TimedAction>(0.0f, [&] { calls.push_back("never"); }, 0, 0.1f);
    manager->AddTimeEvent(endless);
    manager->AddTimeEvent(never);
    // Frames of 0.1 s carry the time to 5.1, so a first delay of 0.5 s and gaps of 0.5 s give ten
    // runs.
    RunUntil(5.05);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "endless"), 10);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "never"), 0);
    manager->RemoveTimeEvent(endless);

    // Listed twice, an every-frame record runs twice a frame; one removal takes one listing.
    int runs = 0;
    auto everyFrame = std::make_shared<TimedAction>(0.0f, [&] { ++runs; }, -1, 0.0f);
    manager->AddTimeEvent(everyFrame);
    manager->AddTimeEvent(everyFrame);
    engine.Step(0.1f);
    EXPECT_EQ(runs, 2);
    manager->RemoveTimeEvent(everyFrame);
    engine.Step(0.1f);
    EXPECT_EQ(runs, 3);
    manager->RemoveTimeEvent(everyFrame);
    // Emptied so that a further run of the endless record, removed above, would show up in the
    // next three seconds.
    calls.clear();
    RunUntil(8.0);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(runs, 3);
}

TEST_F(TimeEventManagerTest, RemovingTheLastRecordEndsThatFramesWork) {
    Reader refresh;
    // Declared ahead of its value because the action has to name its own record. Capturing it by
    // reference also keeps the record from owning itself.
    std::shared_ptr<TimedAction> self;
    int other = 0;
    auto first = std::make_shared<TimedAction>(0.0f, [&] { ++other; }, -1, 0.0f);
    self = std::make_shared<TimedAction>(0.0f, [&] { manager->RemoveTimeEvent(self); }, -1, 0.0f);
    manager->AddTimeEvent(first);
    manager->AddTimeEvent(self);
    manager->AddDailyRefreshEvent(&refresh);
    refresh.added = DateTime(2024, 3, 9);  // due: yesterday
    // The second record sits at position 1 and removes itself, which leaves a list of length 1.
    // Position 1 is now past the end, so the frame's work stops before the refreshes.
    engine.Step(0.1f);
    EXPECT_EQ(other, 1);
    EXPECT_EQ(refresh.fired, 0);  // skipped with the rest of the frame
    // Now the list holds just the first record, the pass ends normally and the overdue refresh
    // gets its turn.
    engine.Step(0.1f);
    EXPECT_EQ(other, 2);
    EXPECT_EQ(refresh.fired, 1);
    manager->RemoveTimeEvent(first);
}

// Positions count as if each removal closed its gap at once: removals after the current record
// leave the pass going, records added during it run in the same pass, and removals before it
// that leave the list shorter than its position end the frame before it is counted.
TEST_F(TimeEventManagerTest, PassKeepsItsOrderThroughRemovalsAndAdditions) {
    auto log = [this](const char* name) { return [this, name] { calls.emplace_back(name); }; };
    auto a = std::make_shared<TimedAction>(0.0f, log("A"), 1, 0.0f);
    auto c = std::make_shared<TimedAction>(0.0f, log("C"), 1, 0.0f);
    auto d = std::make_shared<TimedAction>(0.0f, log("D"), -1, 0.0f);
    auto f = std::make_shared<TimedAction>(0.0f, log("F"), 1, 0.0f);
    // D stands after B in the list, so it is gone before its turn and never runs.
    auto b = std::make_shared<TimedAction>(0.0f, [&] { calls.emplace_back("B"); manager->RemoveTimeEvent(d); }, -1, 0.0f);
    auto e = std::make_shared<TimedAction>(0.0f, [&] { calls.emplace_back("E"); manager->AddTimeEvent(f); }, 1, 0.0f);
    for (const auto& r : {a, b, c, d, e}) manager->AddTimeEvent(r);
    engine.Step(0.1f);
    // A leaves after its single run and B moves into its place. B takes out D, C runs and leaves,
    // then E appends F, which the same pass still reaches.
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B", "C", "E", "F"}));
    calls.clear();
    engine.Step(0.1f);
    // A, C, E and F have used up their single runs. B removes D again, which is no longer listed,
    // and that does no harm.
    EXPECT_EQ(calls, (std::vector<std::string>{"B"}));
    manager->RemoveTimeEvent(b);

    Reader refresh;
    manager->AddDailyRefreshEvent(&refresh);
    refresh.added = DateTime(2024, 3, 9);
    auto x = std::make_shared<TimedAction>(0.0f, log("X"), -1, 0.0f);
    auto y = std::make_shared<TimedAction>(0.0f, log("Y"), -1, 0.0f);
    auto z = std::make_shared<TimedAction>(0.0f, [&] {
        calls.emplace_back("Z");
        // Z runs at position 2. Removing X and Y leaves a list of length 1, so the frame ends
        // before Z's count is lowered and before the refreshes.
        manager->RemoveTimeEvent(x);
        manager->RemoveTimeEvent(y);
    }, 1, 0.0f);
    for (const auto& r : {x, y, z}) manager->AddTimeEvent(r);
    calls.clear();
    engine.Step(0.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"X", "Y", "Z"}));
    EXPECT_EQ(z->times, 1) << "the frame ended before Z was counted";
    EXPECT_EQ(refresh.fired, 0);
    // Z is now alone at position 0 and its two removals find nothing, so it is counted down to 0
    // and the refresh follows.
    engine.Step(0.1f);
    EXPECT_EQ(z->times, 0);
    EXPECT_EQ(refresh.fired, 1);
    manager->RemoveDailyRefreshEvent(&refresh);
}

TEST_F(TimeEventManagerTest, ThrowingActionIsLoggedAndThePassGoesOn) {
    engine::LogCapture log;
    auto bad = std::make_shared<TimedAction>(0.0f, [] { throw std::runtime_error("broken timer"); }, 2, 0.0f);
    manager->AddTimeEvent(bad);
    manager->AddTimeEvent(Record("after", 0.0f, 1, 0.0f));
    engine.Step(0.1f);
    EXPECT_TRUE(log.Contains(engine::LogChannel::Error, "broken timer"));
    EXPECT_EQ(calls.size(), 1u);
    // A run that throws still uses up one of the two, and the record stays listed for the other.
    EXPECT_EQ(bad->times, 1);
    manager->RemoveTimeEvent(bad);
}

TEST_F(TimeEventManagerTest, StoppedTimeHoldsTimersButNotTheDay) {
    Reader refresh;
    manager->AddTimeEvent(Record("timer", 1.0f, 1, 0.0f));
    manager->AddDailyRefreshEvent(&refresh);
    // At scale 0 game time stands still, so the 50 frames of one second below never reach the
    // timer's one-second delay.
    engine::Time::SetTimeScale(0.0f);
    for (int i = 0; i < 50; ++i) engine.Step(1.0f);
    EXPECT_TRUE(calls.empty());
    // Noon plus 13 hours is about one in the morning of the next day. The refresh goes by this
    // clock, which the time scale does not hold back.
    static_cast<engine::SteppedClock&>(engine::Time::GetClock()).Advance(13 * 3600.0);  // past midnight
    engine.Step(1.0f);
    EXPECT_EQ(refresh.fired, 1);
    EXPECT_TRUE(calls.empty());
}

TEST(DailyRefresh, FiresOnceAcrossMidnightAndSurvivesReAdding) {
    // One start time, a jump of the clock, and how many refreshes that jump should cause.
    struct Case {
        DateTime start;
        double advance;  // seconds of real time moved on
        int fired;
    };
    const Case cases[] = {
        {DateTime(2024, 2, 28, 23, 59, 0), 120.0, 1},   // into the leap day
        {DateTime(2024, 2, 29, 23, 59, 0), 120.0, 1},   // out of it
        {DateTime(2023, 12, 31, 23, 59, 0), 120.0, 1},  // New Year
        {DateTime(2024, 6, 1, 0, 1, 0), 3600.0, 0},     // later the same day
    };
    for (const Case& c : cases) {
        // A new engine for each case, because the start time is fixed when the clock is built.
        engine::Engine engine(engine::EngineConfig{ClockAt(c.start)});
        TimeEventManager* manager = TimeEventManager::Instance();
        Reader reader;
        reader.manager = manager;
        reader.readd = true;
        manager->AddDailyRefreshEvent(&reader);
        engine.Step(0.1f);
        // From 23:59:00, 120 s lead to 00:01 the next day; from 00:01, 3600 s lead only to 01:01
        // on the same day.
        static_cast<engine::SteppedClock&>(engine::Time::GetClock()).Advance(c.advance);
        engine.Step(0.1f);
        // A second frame on the same day: the item has just listed itself again and must not fire
        // twice.
        engine.Step(0.1f);
        EXPECT_EQ(reader.fired, c.fired) << c.start.ToString();
        // Re-added from inside its own refresh: listed again, for the next day.
        static_cast<engine::SteppedClock&>(engine::Time::GetClock()).Advance(24 * 3600.0);
        engine.Step(0.1f);
        // A full day later the item fires once more, also in the case where the first jump stayed
        // within its day.
        EXPECT_EQ(reader.fired, c.fired + 1) << c.start.ToString();
        // The item is listed again at this point, and the reader is destroyed before the engine at
        // the end of the loop body.
        manager->RemoveDailyRefreshEvent(&reader);
    }
}

TEST(DailyRefresh, ClockSetBackDoesNotFire) {
    engine::Engine engine(engine::EngineConfig{ClockAt(DateTime(2024, 5, 2, 0, 30, 0))});
    Reader reader;
    reader.manager = TimeEventManager::Instance();
    reader.manager->AddDailyRefreshEvent(&reader);
    // The player sets the phone's date a day back.
    static_cast<engine::SteppedClock&>(engine::Time::GetClock()).SetStart(DateTime(2024, 5, 1, 0, 30, 0).ToTimePoint());
    // The date now differs from the day of adding but is earlier. Only a later day counts, so
    // merely comparing for a different date would fire here.
    for (int i = 0; i < 5; ++i) engine.Step(0.1f);
    EXPECT_EQ(reader.fired, 0);
    reader.manager->RemoveDailyRefreshEvent(&reader);
}

TEST(CommonUtilsDays, NewerDayAndDayStamp) {
    struct Case {
        DateTime time0, time1;
        bool newer;
    };
    // The calendar day decides, not the time between: two minutes across midnight count as newer,
    // while almost 24 hours within one day do not.
    const Case cases[] = {
        {DateTime(2024, 3, 2, 0, 1), DateTime(2024, 3, 1, 23, 59), true},
        {DateTime(2024, 3, 1, 23, 59), DateTime(2024, 3, 1, 0, 1), false},
        {DateTime(2024, 3, 1, 0, 1), DateTime(2024, 3, 2, 23, 59), false},  // earlier: never newer
        {DateTime(2024, 1, 1, 0, 0), DateTime(2023, 12, 31, 23, 59), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CommonUtils::IsNewerDay(c.time0, c.time1), c.newer) << c.time0.ToString() << " / " << c.time1.ToString();
    }
    // The stamp is year * 1000 + day of the year: 29 February is day 31 + 29 = 60, which gives
    // 2024060. Stamps keep rising over New Year, from 2024366 to 2025001.
    EXPECT_EQ(CommonUtils::GetDayStamp(DateTime(2024, 2, 29)), 2024060);
    EXPECT_EQ(CommonUtils::GetDayStamp(DateTime(2024, 12, 31)), 2024366);
    EXPECT_EQ(CommonUtils::GetDayStamp(DateTime(2025, 1, 1)), 2025001);
    EXPECT_EQ(CommonUtils::GetDayStamp(DateTime(2023, 12, 31)), 2023365);
}

}  // namespace
}  // namespace core
