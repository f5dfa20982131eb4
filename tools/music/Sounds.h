#pragma once
// tools/music/Sounds.h — the game's short sounds (interface, rewards, hits) and the calibration
// loop, each drawn from the same voices as the songs.
#include <string>
#include <vector>

#include "Dsp.h"

namespace music {

struct SoundSpec {
    std::string name;  // file name without extension, from the game's string table
    Stereo audio;
};

// Every sound, in a fixed order; `hitPrefix` + 0..9 are the strike sounds a ring may name.
std::vector<SoundSpec> MakeSounds(const std::string& hitPrefix);

struct CalibrationLoop {
    Stereo audio;                // exactly `beats` beats long; its tail wraps, so it loops seamlessly
    double bpm = 90.0;
    std::vector<double> beats;   // beat times in seconds from the clip's start
    double length = 0.0;
};
CalibrationLoop MakeCalibrationLoop();

}  // namespace music
