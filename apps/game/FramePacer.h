#pragma once
// apps/game/FramePacer.h — holds a headless run to real time: one frame every `frameSeconds`.
//
// Headless frames are stepped with a fixed frame time; without pacing they follow each other as
// fast as the machine goes, and every timer that counts frame time (the resource server's 3 s,
// a download's stall check) fires long before the network could have answered. The pacer keeps a
// schedule of frame starts and sleeps until the next one. A run that falls more than a few frames
// behind (a long load) starts a new schedule instead of racing to catch up. The clock and the
// sleep are parameters so that tests can drive the schedule.

#include <chrono>
#include <functional>
#include <thread>

namespace game_app {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    using Now = std::function<Clock::time_point()>;
    using SleepUntil = std::function<void(Clock::time_point)>;

    // Frames this far behind the schedule are dropped from it rather than run back to back.
    static constexpr int kMaxFramesBehind = 4;

    explicit FramePacer(double frameSeconds, Now now = &Clock::now,
                        SleepUntil sleepUntil = [](Clock::time_point t) { std::this_thread::sleep_until(t); })
        : frame_(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(frameSeconds))),
          now_(std::move(now)),
          sleepUntil_(std::move(sleepUntil)),
          next_(now_() + frame_) {}

    // Called after each frame: returns when the next frame is due.
    void WaitForNextFrame() {
        const Clock::time_point now = now_();
        if (now < next_) {
            sleepUntil_(next_);
            next_ += frame_;
            return;
        }
        next_ = now - next_ > frame_ * kMaxFramesBehind ? now + frame_ : next_ + frame_;
    }

    // When the next frame starts.
    Clock::time_point NextFrame() const { return next_; }

private:
    Clock::duration frame_;
    Now now_;
    SleepUntil sleepUntil_;
    Clock::time_point next_;
};

}  // namespace game_app
