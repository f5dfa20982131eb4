#pragma once
// engine/core/Time.h — frame time, time scale, clocks.
//
// Values are fixed at the start of each frame (the time slot) and read by everything in it.
// Scaled time stops while the time scale is 0; unscaled and real time go on. In headless runs the
// real clock is a stepped clock that moves by exactly each frame's time, so tests are exact; the
// window backend uses the system clock. The wall-clock date (DateTime-style "now") comes from the
// same injectable clock.

#include <chrono>
#include <cstdint>
#include <memory>

namespace engine {

// The engine's source of real time and of the wall-clock date.
class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since the clock was made; never goes backwards.
    virtual double RealSeconds() const = 0;
    // The wall-clock time now.
    virtual std::chrono::system_clock::time_point Now() const = 0;
    // Called by Engine::Step with each frame's unscaled time.
    virtual void OnStep(double /*seconds*/) {}
};

// Moves only when stepped (or set): deterministic for tests and headless runs.
class SteppedClock final : public Clock {
public:
    explicit SteppedClock(std::chrono::system_clock::time_point start = std::chrono::system_clock::now())
        : start_(start) {}
    double RealSeconds() const override { return seconds_; }
    std::chrono::system_clock::time_point Now() const override {
        return start_ + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                            std::chrono::duration<double>(seconds_));
    }
    void OnStep(double seconds) override { seconds_ += seconds; }
    // Moves real time and the date on without a frame.
    void Advance(double seconds) { seconds_ += seconds; }
    // Sets the date that RealSeconds() == 0 maps to.
    void SetStart(std::chrono::system_clock::time_point start) { start_ = start; }

private:
    std::chrono::system_clock::time_point start_;
    double seconds_ = 0.0;
};

// The machine's clocks.
class SystemClock final : public Clock {
public:
    double RealSeconds() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }
    std::chrono::system_clock::time_point Now() const override { return std::chrono::system_clock::now(); }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

class Time {
public:
    // Scaled seconds of this frame (unscaled * time scale).
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float TimeScale();
    // 0 stops scaled time; negative values are clamped to 0.
    static void SetTimeScale(float scale);
    // Scaled seconds since start, at the start of this frame.
    static float TimeSinceStart();
    static double TimeSinceStartAsDouble();
    // Unscaled seconds since start, at the start of this frame.
    static float UnscaledTime();
    // Real seconds since start, read now from the clock.
    static float RealtimeSinceStartup();
    // Frames begun so far (1 during the first frame).
    static int FrameCount();
    // Seconds of one fixed step (default 0.02).
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    // The frame rate the window backend aims at; -1 for the display's own.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);
    // The wall-clock time now, from the engine's clock.
    static std::chrono::system_clock::time_point Now();
    // The engine's clock (always set while an Engine exists).
    static Clock& GetClock();
};

}  // namespace engine
