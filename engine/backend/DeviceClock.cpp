/*
 * Blends two time sources into one reading. The audio callback stores frame counts and a timestamp
 * under deviceMutex_; RealSeconds works out a device position from them and steers its own value
 * towards it. Steady time is read before the lock is taken, so the mutex covers plain arithmetic
 * only. runEpoch_ moves on when the device stops or a report finds it stopped, and a mismatch with
 * anchoredEpoch_ makes the next reading choose a new offset.
 */
#include "engine/backend/DeviceClock.h"

#include <algorithm>
#include <cmath>

namespace engine::backend {

DeviceClock::DeviceClock(std::function<double()> steadySeconds) : steady_(std::move(steadySeconds)) {
    if (!steady_) {
        steady_ = [] {
            return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
        };
    }
    start_ = steady_();
    lastSteady_ = 0.0;
}

double DeviceClock::Steady() const { return steady_() - start_; }

void DeviceClock::OnDeviceFrames(int frames, int sampleRate) {
    const double now = Steady();
    std::lock_guard lock(deviceMutex_);
    if (!running_) {
        running_ = true;
        ++runEpoch_;
    }
    framesTaken_ += frames;
    lastBlockFrames_ = frames;
    sampleRate_ = sampleRate;
    lastReport_ = now;
}

void DeviceClock::SetDeviceRunning(bool running) {
    std::lock_guard lock(deviceMutex_);
    if (running_ == running) return;
    running_ = running;
    // The next report after a resume starts a new epoch; the main thread re-anchors on it.
    if (!running) ++runEpoch_;
}

// The caller must hold deviceMutex_. With 1440 frames taken, a last block of 480 and 48000 Hz, 4
// ms after the report gives 0.02 + 0.004 = 0.024 s, and the estimate stops at 0.03 s until another
// report. The lower bound covers a report stamped after `steady` was read.
double DeviceClock::DeviceSecondsAt(double steady) const {
    if (sampleRate_ <= 0) return 0.0;
    // At the report the device had played everything before the block it was handed; it plays
    // that block over the following block's duration.
    const double block = static_cast<double>(lastBlockFrames_) / sampleRate_;
    const double before = static_cast<double>(framesTaken_ - lastBlockFrames_) / sampleRate_;
    return before + std::clamp(steady - lastReport_, 0.0, block);
}

double DeviceClock::DeviceSeconds() const {
    const double now = Steady();
    std::lock_guard lock(deviceMutex_);
    return DeviceSecondsAt(now);
}

double DeviceClock::UnplayedSeconds() const {
    const double now = Steady();
    std::lock_guard lock(deviceMutex_);
    if (sampleRate_ <= 0) return 0.0;
    return static_cast<double>(framesTaken_) / sampleRate_ - DeviceSecondsAt(now);
}

double DeviceClock::RealSeconds() const {
    const double now = Steady();
    const double dt = std::max(0.0, now - lastSteady_);
    lastSteady_ = std::max(lastSteady_, now);
    double next = value_ + dt;
    {
        std::lock_guard lock(deviceMutex_);
        if (running_ && sampleRate_ > 0) {
            const double device = DeviceSecondsAt(now);
            if (anchoredEpoch_ != runEpoch_) {
                anchoredEpoch_ = runEpoch_;
                // Makes device + offset_ equal to next, so the error below is 0 on this reading.
                offset_ = next - device;
            }
            const double error = device + offset_ - next;
            if (std::abs(error) > kResyncThreshold) {
                offset_ -= error;
            } else {
                // With dt = 0.02 s the step is at most 0.001 s either way, so next still grows.
                next += std::clamp(error, -kMaxSlew * dt, kMaxSlew * dt);
            }
        }
    }
    value_ = std::max(value_, next);
    return value_;
}

}  // namespace engine::backend
