/*
 * Windows a block of samples, runs a real FFT on it with kiss_fftr and scales the length of each
 * complex bin. WindowedSpectrum gets its plan from PlanFor, which builds one per size and thread
 * on first use and keeps it until the thread ends, so later calls of that size reuse its buffers.
 */
#include "engine/audio/internal/Spectrum.h"

#include <kiss_fftr.h>

#include <array>
#include <bit>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace engine::audio_detail {
namespace {

// The FFT plan, window and buffers of one size. kiss_fftr writes into its plan while it runs,
// so each thread keeps its own.
struct Plan {
    // A real transform of n samples gives n / 2 + 1 bins, so 2048 samples need room for 1025.
    explicit Plan(int n) : window(static_cast<std::size_t>(n)), input(static_cast<std::size_t>(n)),
                           output(static_cast<std::size_t>(n / 2 + 1)) {
        config = kiss_fftr_alloc(n, 0, nullptr, nullptr);
        // Four-term Blackman-Harris, periodic form (the one that suits a DFT of n points).
        constexpr double a0 = 0.35875, a1 = 0.48829, a2 = 0.14128, a3 = 0.01168;
        double sum = 0.0;
        for (int i = 0; i < n; ++i) {
            const double x = 2.0 * std::numbers::pi * i / n;
            const double w = a0 - a1 * std::cos(x) + a2 * std::cos(2.0 * x) - a3 * std::cos(3.0 * x);
            window[static_cast<std::size_t>(i)] = static_cast<float>(w);
            sum += w;
        }
        scale = static_cast<float>(1.0 / sum);
    }
    ~Plan() { kiss_fftr_free(config); }
    Plan(const Plan&) = delete;
    Plan& operator=(const Plan&) = delete;

    kiss_fftr_cfg config = nullptr;
    std::vector<float> window;
    std::vector<float> input;
    std::vector<kiss_fft_cpx> output;
    float scale = 1.0f;
};

Plan& PlanFor(int n) {
    thread_local std::array<std::unique_ptr<Plan>, 32> plans;
    // For a power of two the trailing zero count is the exponent, so each size has its own slot:
    // 2048 uses slot 11.
    std::unique_ptr<Plan>& plan = plans[static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(n)))];
    if (!plan) plan = std::make_unique<Plan>(n);
    return *plan;
}

}  // namespace

void WindowedSpectrum(const float* samples, int bins, float* out) {
    const int n = 2 * bins;
    Plan& plan = PlanFor(n);
    float* input = plan.input.data();
    const float* window = plan.window.data();
    for (int i = 0; i < n; ++i) input[i] = samples[i] * window[i];
    kiss_fftr(plan.config, input, plan.output.data());
    const kiss_fft_cpx* bin = plan.output.data();
    const float scale = plan.scale;
    // Stopping at bins leaves out the transform's last value, the one at half the sample rate.
    for (int k = 0; k < bins; ++k) out[k] = std::sqrt(bin[k].r * bin[k].r + bin[k].i * bin[k].i) * scale;
}

}  // namespace engine::audio_detail
