#pragma once
// engine/platform/internal/Delays.h — actions a desktop service runs after a delay. Private to
// the platform module.
//
// Each service owns its list, so replacing a service drops its pending answers with it.

#include <cstdint>
#include <functional>
#include <vector>

namespace engine::platform_detail {

class Delays {
public:
    enum class Clock : std::uint8_t {
        Scaled,    // Time::TimeSinceStart: stops while the game's time scale is 0
        Unscaled,  // Time::UnscaledTime: full-screen adverts go on while the game is paused
    };
    // Runs `action` in the first Run() at or after `seconds` from now on that clock.
    void After(double seconds, std::function<void()> action, Clock clock = Clock::Scaled);
    // Runs the due actions in the order they fall due (then in the order they were added).
    void Run();
    void Clear() { items_.clear(); }
    bool Empty() const { return items_.empty(); }

private:
    struct Item {
        double due;
        Clock clock;
        std::uint64_t order;
        std::function<void()> action;
    };
    std::vector<Item> items_;
    std::uint64_t next_ = 0;
};

}  // namespace engine::platform_detail
