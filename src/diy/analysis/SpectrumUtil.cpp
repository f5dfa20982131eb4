/*
 * Turns interleaved stereo samples into a magnitude spectrum and offers the summing, smoothing and
 * stretching applied to such arrays. Working buffers and the transform with its tables live in one
 * per-thread object, so repeated calls of equal length reuse them.
 */
#include "src/diy/analysis/SpectrumUtil.h"

#include <algorithm>
#include <cmath>

namespace diy::analysis {

namespace {

struct Buffers {
    FftCalculator sharedFft;
    std::vector<float> monoBuffer;
    std::vector<float> magnitudeBuffer;
    std::vector<float> stretchBuffer;
};

Buffers& Shared() {
    thread_local Buffers buffers;
    return buffers;
}

// Zeroes the buffer only when its length changes; otherwise the previous call's values remain
// until they are overwritten.
void Size(std::vector<float>& buffer, std::size_t length) {
    if (buffer.size() != length) buffer.assign(length, 0.0f);
}

}  // namespace

const std::vector<float>& SpectrumUtil::GetSpectrum(std::span<const float> samples) {
    Buffers& b = Shared();
    const std::size_t half = samples.size() / 2;
    Size(b.monoBuffer, half);
    for (std::size_t i = 0; i < half; ++i) b.monoBuffer[i] = (samples[2 * i] + samples[2 * i + 1]) * 0.5f * 1.4f;
    b.sharedFft.RealFFT(b.monoBuffer, true);
    return SpectrumMagnitude(b.monoBuffer);
}

// The first pair holds the two real-only bins, so reading starts at the second: 1024 packed floats
// give 511 magnitudes, entry 0 being bin 1.
const std::vector<float>& SpectrumUtil::SpectrumMagnitude(std::span<const float> packed) {
    Buffers& b = Shared();
    const std::size_t count = packed.size() < 2 ? 0 : (packed.size() - 2) / 2;
    Size(b.magnitudeBuffer, count);
    for (std::size_t i = 0; i < count; ++i) {
        const float re = packed[2 * i + 2];
        const float im = packed[2 * i + 3];
        b.magnitudeBuffer[i] = std::sqrt(re * re + im * im);
    }
    return b.magnitudeBuffer;
}

float SpectrumUtil::Sum(std::span<const float> values, int start, int end) {
    float sum = 0.0f;
    for (int i = std::max(start, 0); i < end && i < static_cast<int>(values.size()); ++i) sum += values[i];
    return sum;
}

// Position 0 is overwritten but never enters a sum. With a window of 4, the values 0, 4, 4, 4
// start as 4/4 = 1, then (4 + 4)/4 = 2, then (2 + 4 + 4)/4 = 2.5.
std::span<float> SpectrumUtil::Smooth(std::span<float> values, int windowSize) {
    const int length = static_cast<int>(values.size());
    const int h = windowSize / 2;
    const float divisor = static_cast<float>(windowSize);
    for (int i = 0; i < length; ++i) {
        float sum = 0.0f;
        for (int j = std::max(i - h, 1); j < i + h && j < length; ++j) sum += values[j];
        values[i] = sum / divisor;
    }
    return values;
}

const std::vector<float>& SpectrumUtil::StretchArray(std::span<const float> values, int factor) {
    Buffers& b = Shared();
    // A negative factor counts as 0 here, since converting it to an unsigned size would ask for a
    // huge buffer.
    Size(b.stretchBuffer, values.size() * static_cast<std::size_t>(std::max(factor, 0)));
    const float f = static_cast<float>(factor);
    for (std::size_t l = 0; l + 1 < values.size(); ++l) {
        for (int i = 0; i < factor; ++i) {
            const float t = static_cast<float>(i) / f;
            // Values 2 and 6 with factor 4 give 2, 3, 4, 5; the 6 itself would open the next
            // group.
            b.stretchBuffer[l * factor + i] = values[l] + t * (values[l + 1] - values[l]);
        }
    }
    return b.stretchBuffer;
}

}  // namespace diy::analysis
