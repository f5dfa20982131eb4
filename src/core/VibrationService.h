#pragma once
// src/core/VibrationService.h — short vibrations of the phone, when the player has vibration on
// and the current scene allows it.
//
// Vibrate checks the saved vibration switch (it must be exactly 1) and the `enabled` predicate
// that the level scene sets (until then nothing vibrates). Queued vibrations fire after a number
// of frames, at the end of the frame, through the VibrationBehaviour that Init makes. Durations
// of 0 ms or less, empty patterns and repeat indexes outside the pattern are ignored. Main
// thread only.

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace core {

class VibrationBehaviour;

class VibrationService {
public:
    static constexpr std::string_view vibrate = "vibrate";

    // Whether vibration is allowed now; none until a level scene sets it.
    static inline std::function<bool()> enabled;

    // Prepares the service once: makes the delayed-vibration component (on an object that
    // survives scene loads). The vibrator is the platform's, asked for at each call, so a
    // replaced platform service is used at once.
    static void Init();
    // Vibrates for `milliseconds` when allowed.
    static void Vibrate(std::int64_t milliseconds);
    // Queues one short vibration after `frames` frames (0 or less: the next end of frame).
    static void VibrateDelay(std::int64_t unused, int frames);
    // Off / on durations in milliseconds; `repeat` is the index to loop from, -1 for once.
    static void Vibrate(const std::vector<std::int64_t>& pattern, int repeat);
    // Stops a running vibration when allowed (whatever the saved switch says).
    static void Cancel();

private:
    static bool Allowed();

    static inline bool inited = false;
    static inline engine::Ref<VibrationBehaviour> behaviour;
};

class VibrationBehaviour : public engine::Component {
    ENGINE_COMPONENT(VibrationBehaviour)
public:
    // Frames still to wait for each queued vibration, in the order queued.
    std::vector<int> countList;

    void Start() override;

private:
    engine::Task CountFrames();
};

}  // namespace core
