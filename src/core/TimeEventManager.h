#pragma once
// src/core/TimeEventManager.h — counted or repeating actions on game time, and one-shot actions
// at the change of the calendar day.
//
//     auto tick = std::make_shared<core::TimedAction>(0.0f, [this] { Tick(); }, -1, 1.0f);
//     core::TimeEventManager::Instance()->AddTimeEvent(tick);      // every second until removed
//     core::TimeEventManager::Instance()->RemoveTimeEvent(tick);
//
// Game time is the engine's scaled time since start: while the time scale is 0 no timed action
// becomes due. Day changes follow the local date of the engine's clock and fire also while the
// time scale is 0. Both passes run once a frame in the manager's Update. An action or a refresh
// that throws is logged and the pass goes on.
//
// Daily-refresh items are held by pointer: whoever adds one removes it before it is destroyed.
// A refresh item is taken off the list before it is called, so one that adds itself again from
// its OnDailyRefresh stays listed for the next day.

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/DateTime.h"
#include "src/core/BehaviourSingleton.h"

namespace core {

class TimedAction {
public:
    // `times` calls (negative: without end), the first after `delay` seconds, then every `interval`.
    TimedAction(float delay, std::function<void()> action, int times, float interval);

    // Due `delayTime` seconds of game time from now.
    void SetExcuteTime(float delayTime);

    std::function<void()> action;  // may be empty
    float delay = 0.0f;            // seconds from registration to the first call
    float interval = 0.0f;         // seconds from one call to the next
    int times = 0;                 // calls left; negative repeats without end
    double excuteTime = 0.0;       // game time of the next call
};

class IDailyRefresh {
public:
    virtual ~IDailyRefresh() = default;
    virtual engine::DateTime AddTime() const = 0;
    virtual void SetAddTime(const engine::DateTime& time) = 0;
    virtual void OnDailyRefresh() = 0;
};

class TimeEventManager : public BehaviourSingleton<TimeEventManager> {
    ENGINE_COMPONENT(TimeEventManager)
public:
    // Lists the record, due `delay` from now; ignored when its `times` is 0. A record added twice
    // is listed (and runs) twice.
    void AddTimeEvent(const std::shared_ptr<TimedAction>& tEvent);
    // Removes the first listing of the record, if any. O(log n).
    void RemoveTimeEvent(const std::shared_ptr<TimedAction>& tEvent);
    // Lists the item with AddTime set to now; ignored when already listed.
    void AddDailyRefreshEvent(IDailyRefresh* dailyRefresh);
    void RemoveDailyRefreshEvent(IDailyRefresh* dailyRefresh);

    void Update() override;

private:
    // One listing. Listings keep the order they were added in; `seq` grows with each, so a
    // listing is found by binary search, and a removed one is left empty until the list is
    // compacted outside a pass (removal never shifts the list under a running pass).
    struct Listing {
        std::uint64_t seq = 0;
        std::shared_ptr<TimedAction> action;  // null once removed
    };

    // False when an action shortened the list under the current position: the frame's work ends.
    bool RunTimedActions();
    void RunDailyRefresh();
    void Unlist(std::size_t index);
    void Compact();

    std::vector<Listing> timedActions_;
    // Each listed record's listings, oldest first (a record added twice has two).
    std::unordered_map<const TimedAction*, std::vector<std::uint64_t>> listingsOf_;
    std::uint64_t nextSeq_ = 0;
    std::size_t removed_ = 0;  // empty listings in timedActions_
    // While a pass runs: its position, and how many empty listings lie before it.
    bool inPass_ = false;
    std::size_t cursor_ = 0;
    std::size_t removedBeforeCursor_ = 0;
    std::vector<IDailyRefresh*> dailyRefresh_;
    std::vector<IDailyRefresh*> due_;
};

}  // namespace core
