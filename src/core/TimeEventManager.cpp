/*
 * Runs counted or repeating actions when game time reaches them, and one-shot refreshes when the
 * calendar day changes. Listings sit in a vector sorted by sequence number, with a map from each
 * record to its numbers, so AddTimeEvent and Unlist must change both together. A removal empties
 * its slot at once, and Compact drops the empty slots only when no pass is indexing the vector.
 * Update runs the timed pass first and reaches the daily one only if the timed pass finished.
 */
#include "src/core/TimeEventManager.h"

#include <algorithm>
#include <exception>

#include "engine/core/Time.h"
#include "engine/core/TypeImpl.h"
#include "src/core/CommonUtils.h"
#include "src/core/GameLog.h"
#include "src/core/Strings.h"
#include "src/core/internal/LocalTime.h"

namespace core {

ENGINE_DEFINE_COMPONENT(TimeEventManager, engine::Component)

namespace {
double GameTimeNow() { return engine::Time::TimeSinceStartAsDouble(); }

// Swallowing exceptions also lets RunTimedActions reach its closing steps: one that escaped would
// leave inPass_ true, and RemoveTimeEvent would then stop compacting.
template <typename F>
void Guarded(std::string_view pattern, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        GameLog::Error(pattern, e.what());
    } catch (...) {
        GameLog::Error(pattern, "unknown exception");
    }
}
}  // namespace

TimedAction::TimedAction(float delay_, std::function<void()> action_, int times_, float interval_)
    : action(std::move(action_)), delay(delay_), interval(interval_), times(times_) {}

void TimedAction::SetExcuteTime(float delayTime) { excuteTime = GameTimeNow() + delayTime; }

void TimeEventManager::AddTimeEvent(const std::shared_ptr<TimedAction>& tEvent) {
    // A zero count must be refused here, because the pass calls first and counts afterwards, so
    // such a record would still run once.
    if (!tEvent || tEvent->times == 0) return;
    tEvent->SetExcuteTime(tEvent->delay);
    const std::uint64_t seq = nextSeq_++;
    timedActions_.push_back({seq, tEvent});
    listingsOf_[tEvent.get()].push_back(seq);
}

void TimeEventManager::RemoveTimeEvent(const std::shared_ptr<TimedAction>& tEvent) {
    const auto it = listingsOf_.find(tEvent.get());
    if (it == listingsOf_.end()) return;
    const std::uint64_t seq = it->second.front();
    const auto at = std::lower_bound(timedActions_.begin(), timedActions_.end(), seq,
                                     [](const Listing& l, std::uint64_t s) { return l.seq < s; });
    Unlist(static_cast<std::size_t>(at - timedActions_.begin()));
    // Waiting until more than half the slots are empty spreads the cost of compacting: with 5
    // slots the third removal triggers it (3 > 2).
    if (!inPass_ && removed_ > timedActions_.size() / 2) Compact();
}

void TimeEventManager::Unlist(std::size_t index) {
    Listing& listing = timedActions_[index];
    const auto it = listingsOf_.find(listing.action.get());
    std::erase(it->second, listing.seq);
    if (it->second.empty()) listingsOf_.erase(it);
    listing.action.reset();
    ++removed_;
    // The slot at cursor_ itself is left out, as RunTimedActions counts that one.
    if (inPass_ && index < cursor_) ++removedBeforeCursor_;
}

void TimeEventManager::Compact() {
    std::erase_if(timedActions_, [](const Listing& l) { return !l.action; });
    removed_ = 0;
}

void TimeEventManager::AddDailyRefreshEvent(IDailyRefresh* dailyRefresh) {
    if (dailyRefresh == nullptr) return;
    if (std::find(dailyRefresh_.begin(), dailyRefresh_.end(), dailyRefresh) != dailyRefresh_.end()) return;
    dailyRefresh->SetAddTime(internal::LocalNow());
    dailyRefresh_.push_back(dailyRefresh);
}

void TimeEventManager::RemoveDailyRefreshEvent(IDailyRefresh* dailyRefresh) {
    const auto it = std::find(dailyRefresh_.begin(), dailyRefresh_.end(), dailyRefresh);
    if (it != dailyRefresh_.end()) dailyRefresh_.erase(it);
}

void TimeEventManager::Update() {
    if (!RunTimedActions()) return;
    RunDailyRefresh();
}

// One linear pass. Positions are those of the list without its empty listings, so the rules read
// as if each removal closed its gap at once: the called record is the one re-armed or dropped,
// and an action that leaves the list shorter than its own position ends the frame's work.
bool TimeEventManager::RunTimedActions() {
    const double now = GameTimeNow();
    inPass_ = true;
    removedBeforeCursor_ = 0;
    bool finished = true;
    for (cursor_ = 0; cursor_ < timedActions_.size(); ++cursor_) {
        if (!timedActions_[cursor_].action) {
            ++removedBeforeCursor_;
            continue;
        }
        if (now < timedActions_[cursor_].action->excuteTime) continue;
        // The copy keeps the record alive if its action removes it, and the slot is indexed afresh
        // afterwards because an added event may reallocate the vector.
        const std::shared_ptr<TimedAction> called = timedActions_[cursor_].action;
        const std::size_t position = cursor_ - removedBeforeCursor_;
        if (called->action) Guarded(str::kTimedActionFailed, [&] { called->action(); });
        // With 3 live listings and position 2, removing an earlier one leaves 2 < 3, so the pass
        // stops and the called record is neither counted nor re-armed.
        if (timedActions_.size() - removed_ < position + 1) {
            finished = false;
            break;
        }
        // Removed by its own action: nothing to count.
        if (!timedActions_[cursor_].action) {
            ++removedBeforeCursor_;
            continue;
        }
        // A negative count repeats for good; it is left as it is, so it can never wrap to 0.
        if (called->times > 0) --called->times;
        if (called->times != 0) {
            // Counting from now skips missed intervals: due at 10.0 and run at 10.4 with interval
            // 1, the next call is due at 11.4.
            called->excuteTime = now + called->interval;
        } else {
            Unlist(cursor_);
            ++removedBeforeCursor_;
        }
    }
    inPass_ = false;
    if (removed_ > 0) Compact();
    return finished;
}

void TimeEventManager::RunDailyRefresh() {
    if (dailyRefresh_.empty()) return;
    const engine::DateTime now = internal::LocalNow();
    due_.clear();
    for (IDailyRefresh* item : dailyRefresh_) {
        if (CommonUtils::IsNewerDay(now, item->AddTime())) due_.push_back(item);
    }
    // Due items are gathered first because a refresh may change dailyRefresh_, which would break a
    // loop running over it.
    for (IDailyRefresh* item : due_) {
        const auto it = std::find(dailyRefresh_.begin(), dailyRefresh_.end(), item);
        // An earlier refresh of this pass may have removed it.
        if (it == dailyRefresh_.end()) continue;
        dailyRefresh_.erase(it);
        Guarded(str::kDailyRefreshFailed, [&] { item->OnDailyRefresh(); });
    }
}

}  // namespace core
