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
    if (!tEvent || tEvent->times == 0) return;
    tEvent->SetExcuteTime(tEvent->delay);
    timedActions_.push_back(tEvent);
}

void TimeEventManager::RemoveTimeEvent(const std::shared_ptr<TimedAction>& tEvent) {
    const auto it = std::find(timedActions_.begin(), timedActions_.end(), tEvent);
    if (it != timedActions_.end()) timedActions_.erase(it);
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

bool TimeEventManager::RunTimedActions() {
    for (std::size_t i = 0; i < timedActions_.size();) {
        if (GameTimeNow() < timedActions_[i]->excuteTime) {
            ++i;
            continue;
        }
        const std::shared_ptr<TimedAction> called = timedActions_[i];
        if (called->action) Guarded(str::kTimedActionFailed, [&] { called->action(); });
        if (timedActions_.size() < i + 1) return false;

        // The action may have removed records before its own; count and re-arm the record that
        // was called, wherever it stands now, not whatever slid into its place.
        std::size_t at = i;
        if (timedActions_[at] != called) {
            const auto it = std::find(timedActions_.begin(), timedActions_.end(), called);
            if (it == timedActions_.end()) continue;
            at = static_cast<std::size_t>(it - timedActions_.begin());
        }
        // A negative count repeats for good; it is left as it is, so it can never wrap to 0.
        if (called->times > 0) --called->times;
        if (called->times != 0) {
            called->excuteTime = GameTimeNow() + called->interval;
            i = at + 1;
        } else {
            timedActions_.erase(timedActions_.begin() + static_cast<std::ptrdiff_t>(at));
            i = at;
        }
    }
    return true;
}

void TimeEventManager::RunDailyRefresh() {
    if (dailyRefresh_.empty()) return;
    const engine::DateTime now = internal::LocalNow();
    due_.clear();
    for (IDailyRefresh* item : dailyRefresh_) {
        if (CommonUtils::IsNewerDay(now, item->AddTime())) due_.push_back(item);
    }
    for (IDailyRefresh* item : due_) {
        const auto it = std::find(dailyRefresh_.begin(), dailyRefresh_.end(), item);
        // An earlier refresh of this pass may have removed it.
        if (it == dailyRefresh_.end()) continue;
        dailyRefresh_.erase(it);
        Guarded(str::kDailyRefreshFailed, [&] { item->OnDailyRefresh(); });
    }
}

}  // namespace core
