#pragma once
// src/services/DelayTimer.h — a call once, some seconds of game time from now.
//
//     services::DelayTimer::In(3.0f, [] { GiveUpWaiting(); });
//
// The call runs on the main thread, in the timed-action pass of core::TimeEventManager, so it
// follows scaled game time and waits while the time scale is 0. Main thread only.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "src/core/TimeEventManager.h"

namespace services {

class DelayTimer {
public:
    // Calls `callback` once, `delay` seconds of game time from now; nothing without an Engine.
    static void In(float delay, std::function<void()> callback) {
        auto* timers = core::TimeEventManager::Instance();
        if (timers == nullptr || !callback) return;
        auto action = std::make_shared<core::TimedAction>(delay, std::move(callback), 1, 0.0f);
        std::erase_if(scheduled_, [](const std::weak_ptr<core::TimedAction>& w) { return w.expired(); });
        scheduled_.push_back(action);
        timers->AddTimeEvent(action);
    }
    // Cancels every call In scheduled that has not run yet; other timed actions are left alone.
    static void CancelAll() {
        auto* timers = core::TimeEventManager::Instance();
        for (const auto& weak : scheduled_) {
            if (auto action = weak.lock(); action && timers != nullptr) timers->RemoveTimeEvent(action);
        }
        scheduled_.clear();
    }

private:
    static inline std::vector<std::weak_ptr<core::TimedAction>> scheduled_;
};

}  // namespace services
