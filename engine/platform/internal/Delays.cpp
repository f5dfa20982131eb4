#include "engine/platform/internal/Delays.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine::platform_detail {

namespace {
double Now(Delays::Clock clock) {
    return clock == Delays::Clock::Scaled ? Time::TimeSinceStartAsDouble() : static_cast<double>(Time::UnscaledTime());
}
}  // namespace

void Delays::After(double seconds, std::function<void()> action, Clock clock) {
    items_.push_back({Now(clock) + (seconds > 0.0 ? seconds : 0.0), clock, next_++, std::move(action)});
}

void Delays::Run() {
    std::vector<Item> due;
    std::erase_if(items_, [&](Item& item) {
        if (item.due > Now(item.clock)) return false;
        due.push_back(std::move(item));
        return true;
    });
    // Due times of different clocks do not compare; those run in the order they were added.
    std::stable_sort(due.begin(), due.end(), [](const Item& a, const Item& b) {
        return a.clock == b.clock && a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (Item& item : due) item.action();
}

}  // namespace engine::platform_detail
