#pragma once
// src/diy/analysis/SpectrumUtil.h — the array operations of the own-song analysis.
//
// GetSpectrum, SpectrumMagnitude and StretchArray each return a buffer of their own that is
// reused while the length stays the same: a result is valid until the next call of the same
// operation. The buffers are per thread, so two analyses on two threads never share one; one
// thread calls one operation at a time. Nothing allocates once the buffers have their length.

#include <span>
#include <vector>

#include "src/diy/analysis/FftCalculator.h"

namespace diy::analysis {

class SpectrumUtil {
public:
    // Magnitudes of bins 1 ... L/4-1 of the L/2-point transform of the mono mix of `samples`
    // (interleaved pairs, scaled by 1.4, no window). L/2 must be a power of two of at least 4.
    static const std::vector<float>& GetSpectrum(std::span<const float> samples);
    // |X[i+1]| for the packed output of RealFFT, leaving out the constant and half-rate bins.
    static const std::vector<float>& SpectrumMagnitude(std::span<const float> packed);
    // values[start] + ... + values[end-1]; 0 when start >= end.
    static float Sum(std::span<const float> values, int start, int end);
    // In-place moving average over [i - w/2, i + w/2) from position 1 on, always divided by w:
    // later positions already see the smoothed earlier ones.
    static std::span<float> Smooth(std::span<float> values, int windowSize);
    // length * factor values interpolated between neighbours; the last `factor` stay 0.
    static const std::vector<float>& StretchArray(std::span<const float> values, int factor);
};

}  // namespace diy::analysis
