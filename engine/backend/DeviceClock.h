#pragma once
// engine/backend/DeviceClock.h — the engine's real-time clock, following the sound device.
//
// What it is for: in a windowed run the engine's frame times come from this clock, so the song
// time that the game adds up frame by frame keeps pace with the audio the device actually plays.
// Between device reports it runs on the machine's steady clock; each reading nudges it towards
// the device position by at most kMaxSlew of the time gone by (a 5% faster or slower pace), so
// a correction is never a visible jump and the clock never runs backwards. A constant latency
// between clock and device is absorbed when the device starts or resumes; only the pace is followed.
//
// Threads: OnDeviceFrames runs on the audio device's thread; everything else on the main thread.
// Hand it to the Engine through EngineConfig::clock; the Backend finds it there (Time::GetClock())
// and lets its audio device feed it.

#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>

#include "engine/core/Time.h"

namespace engine::backend {

class DeviceClock final : public Clock {
public:
    // Largest correction, as a fraction of the time gone by since the previous reading.
    static constexpr double kMaxSlew = 0.05;
    // A difference larger than this (seconds; an underrun, a device change) is taken as the new
    // offset instead of being slewed away over many seconds.
    static constexpr double kResyncThreshold = 0.5;

    // `steadySeconds`: the monotonic time source in seconds (default: std::chrono::steady_clock).
    explicit DeviceClock(std::function<double()> steadySeconds = {});

    // Seconds since the clock was made; never decreases between calls.
    double RealSeconds() const override;
    std::chrono::system_clock::time_point Now() const override { return std::chrono::system_clock::now(); }

    // Audio thread: the device takes `frames` more frames at `sampleRate`, now.
    void OnDeviceFrames(int frames, int sampleRate);
    // The device started (true) or stopped (false) pulling; the clock runs free while stopped
    // and takes the device's position as its new reference when it runs again.
    void SetDeviceRunning(bool running);

    // The device's play position in seconds, estimated for now; 0 before its first report.
    double DeviceSeconds() const;
    // Seconds the device has taken but not yet played, estimated for now (within one block).
    double UnplayedSeconds() const;

private:
    double Steady() const;
    double DeviceSecondsAt(double steady) const;

    std::function<double()> steady_;
    double start_ = 0.0;

    // Written by the audio thread.
    mutable std::mutex deviceMutex_;
    std::int64_t framesTaken_ = 0;
    int lastBlockFrames_ = 0;
    int sampleRate_ = 0;
    double lastReport_ = 0.0;
    bool running_ = false;
    std::uint64_t runEpoch_ = 0;

    // Main thread only.
    mutable double value_ = 0.0;
    mutable double lastSteady_ = 0.0;
    mutable double offset_ = 0.0;
    mutable std::uint64_t anchoredEpoch_ = 0;
};

}  // namespace engine::backend
