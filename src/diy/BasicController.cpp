#include "src/diy/BasicController.h"

#include <cmath>

namespace diy {

std::vector<std::shared_ptr<gameplay::RingData>> BasicController::MakeRows(const std::vector<float>& beatSeconds) {
    std::vector<std::shared_ptr<gameplay::RingData>> rows;
    rows.reserve(beatSeconds.size());
    for (const float beat : beatSeconds) {
        if (!std::isfinite(beat)) continue;
        const float ms = std::round(beat * 1000.0f);
        if (!(ms > 0.0f) || ms > 1.0e9f) continue;
        auto row = std::make_shared<gameplay::RingData>();
        row->Type = 1;
        row->Time = ms;
        row->MidAngle = 270.0f;
        row->AngleArea = 90.0f;
        row->PerfectAngleArea = 60.0f;
        row->SoundEff = 0;
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace diy
