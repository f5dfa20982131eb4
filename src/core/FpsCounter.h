#pragma once
// src/core/FpsCounter.h — the frame rate, measured on real time and drawn in the debug overlay.
//
// Counts frames and, once more than f_UpdateInterval real seconds have passed since the last
// measurement, sets f_Fps to the frames per real second over that span. The overlay box at
// (10, 10), 100 x 50 points, shows the rate in green above 50, yellow above 40, else red. The
// object survives scene loads.

#include "engine/core/Component.h"
#include "engine/core/TypeImpl.h"

namespace core {

class FpsCounter : public engine::Component {
    ENGINE_COMPONENT(FpsCounter)
public:
    static inline float f_Fps = 0.0f;  // the last measured rate
    float f_UpdateInterval = 0.5f;     // real seconds between measurements

    static void DeclareFields(engine::FieldList<FpsCounter>& f) {
        f.Add("f_UpdateInterval", &FpsCounter::f_UpdateInterval);
    }

    void Awake() override;
    void Update() override;
    void OnGUI() override;

private:
    int frames_ = 0;
    float lastInterval_ = 0.0f;
};

}  // namespace core
