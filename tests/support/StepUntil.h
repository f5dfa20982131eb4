#pragma once
// tests/support/StepUntil.h — stepping a test world frame by frame until a condition holds.

#include <functional>

namespace test_support {

// Steps `world` one frame at a time until `done`, at most `limit` frames; the count of frames
// stepped when `done` first held, -1 when it never did. `World` is anything with `Step()`.
template <class World>
int StepUntil(World& world, const std::function<bool()>& done, int limit) {
    for (int frame = 1; frame <= limit; ++frame) {
        world.Step();
        if (done()) return frame;
    }
    return -1;
}

}  // namespace test_support
