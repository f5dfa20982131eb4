#pragma once
// src/diy/BasicController.h — turns the beats found in an own song into plain arc rows.

#include <memory>
#include <vector>

#include "src/gameplay/RingData.h"

namespace diy {

class BasicController {
public:
    // One Type 1 arc per beat (seconds), its Time in whole milliseconds, at the bottom of the
    // tunnel (270 degrees), 90 wide with a 60-degree perfect band and sound 0. Beats that are not
    // finite or not after 0 are dropped: a row of time 0 would join the previous point.
    static std::vector<std::shared_ptr<gameplay::RingData>> MakeRows(const std::vector<float>& beatSeconds);
};

}  // namespace diy
