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

#include "src/core/TimeEventManager.h"

namespace services {

class DelayTimer {
public:
    // Calls `callback` once, `delay` seconds of game time from now; nothing without an Engine.
    static void In(float delay, std::function<void()> callback) {
        auto* timers = core::TimeEventManager::Instance();
        if (timers == nullptr || !callback) return;
        timers->AddTimeEvent(std::make_shared<core::TimedAction>(delay, std::move(callback), 1, 0.0f));
    }
};

}  // namespace services
