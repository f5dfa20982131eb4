// The analysis' numeric base: the transforms against a direct DFT, the spectrum of known signals,
// and the array operations whose quirks (in-place smoothing, unfilled stretch tail) the level
// depends on.

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <random>
#include <stdexcept>
#include <vector>

#include "src/diy/analysis/FftCalculator.h"
#include "src/diy/analysis/SpectrumUtil.h"

namespace diy::analysis {
namespace {

// X[k] = scale * sum_j x[j] e^(sign * 2 pi i j k / n), in double precision.
std::vector<std::complex<double>> Dft(const std::vector<std::complex<double>>& x, int sign, double scale) {
    const std::size_t n = x.size();
    std::vector<std::complex<double>> out(n);
    for (std::size_t k = 0; k < n; ++k) {
        std::complex<double> sum = 0.0;
        for (std::size_t j = 0; j < n; ++j) {
            // The factor repeats every n steps, so reducing j * k modulo n leaves it unchanged but
            // keeps the angle within one turn, where it loses less precision. With n = 8, j = 3
            // and k = 5, 15 becomes 7.
            sum += x[j] * std::polar(1.0, sign * 2.0 * std::numbers::pi * static_cast<double>(j * k % n) / n);
        }
        out[k] = sum * scale;
    }
    return out;
}

std::vector<float> Random(std::size_t n, unsigned seed) {
    // A fixed seed gives the same numbers on each run, so a failure can be repeated.
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> d(-1.0f, 1.0f);
    std::vector<float> v(n);
    for (float& x : v) x = d(rng);
    return v;
}

TEST(SpectrumTest, ComplexTransformsMatchTheDirectSumForEachScalingAndSign) {
    struct Case {
        int a, b;
        bool tabled;
    };
    for (const Case c : {Case{0, 1, true}, Case{0, -1, true}, Case{1, 1, true}, Case{-1, 1, false}, Case{0, 1, false}}) {
        SCOPED_TRACE(testing::Message() << "A " << c.a << " B " << c.b << (c.tabled ? " table" : " rotated"));
        const int n = 128;
        // Each complex value takes two floats, real then imaginary, so 128 values need 256 floats.
        const std::vector<float> input = Random(2 * n, 7);
        std::vector<std::complex<double>> x(n);
        for (int j = 0; j < n; ++j) x[j] = {input[2 * j], input[2 * j + 1]};
        // A sets the scale n^((A-1)/2) and B the sign of the exponent. For n = 128, A = 1 gives 1,
        // A = 0 gives 1/sqrt(128), about 0.088, and A = -1 gives 1/128. Dividing by 2.0 keeps the
        // half power that integer division would lose.
        const auto expected = Dft(x, c.b, std::pow(n, (c.a - 1) / 2.0));

        FftCalculator fft;
        fft.SetA(c.a);
        fft.SetB(c.b);
        // The transforms work in place, so a copy is passed and `input` stays whole for the round
        // trip.
        std::vector<float> data = input;
        c.tabled ? fft.TableFFT(data, true) : fft.FFT(data, true);
        for (int k = 0; k < n; ++k) {
            ASSERT_NEAR(data[2 * k], expected[k].real(), 2e-4) << k;
            ASSERT_NEAR(data[2 * k + 1], expected[k].imag(), 2e-4) << k;
        }
        c.tabled ? fft.TableFFT(data, false) : fft.FFT(data, false);
        // The round trip is compared only at A = 0, where the forward scale is 1/sqrt(n) and the
        // same factor on the way back restores the input.
        if (c.a == 0) {
            for (int i = 0; i < 2 * n; ++i) ASSERT_NEAR(data[i], input[i], 1e-5) << i;
        }
    }
}

TEST(SpectrumTest, RealTransformPacksTheDirectSumAndInvertsBack) {
    const int n = 2048;
    const std::vector<float> input = Random(n, 11);
    std::vector<std::complex<double>> x(input.begin(), input.end());
    // No A or B is set on the calculator below, so this sign and scale also pin down its defaults.
    const auto expected = Dft(x, 1, 1.0 / std::sqrt(static_cast<double>(n)));

    FftCalculator fft;
    std::vector<float> data = input;
    fft.RealFFT(data, true);
    EXPECT_NEAR(data[0], expected[0].real(), 1e-4);
    // For real input, bins 0 and n/2 have no imaginary part, so they share the first pair: data[1]
    // holds bin 1024. The bins above n/2 mirror the lower ones as conjugates and are not stored.
    EXPECT_NEAR(data[1], expected[n / 2].real(), 1e-4);
    for (int k = 1; k < n / 2; ++k) {
        ASSERT_NEAR(data[2 * k], expected[k].real(), 1e-4) << k;
        ASSERT_NEAR(data[2 * k + 1], expected[k].imag(), 1e-4) << k;
    }
    // A copy, not a reference; otherwise the comparison after the inverse would set the table
    // against itself.
    const std::vector<float> tables = fft.cosTable();
    fft.RealFFT(data, false);
    for (int i = 0; i < n; ++i) ASSERT_NEAR(data[i], input[i], 1e-5) << i;
    EXPECT_EQ(fft.cosTable(), tables);  // same length: the tables stay
}

TEST(SpectrumTest, LengthsThatAreNotPowersOfTwoAreRefusedUntouched) {
    FftCalculator fft;
    // 1000 floats are 1000 real values or 500 complex ones, and neither is a power of two, so one
    // buffer serves all three calls.
    std::vector<float> data = Random(1000, 3);
    const std::vector<float> before = data;
    EXPECT_THROW(fft.RealFFT(data, true), std::invalid_argument);
    EXPECT_THROW(fft.TableFFT(data, true), std::invalid_argument);
    EXPECT_THROW(fft.FFT(data, false), std::invalid_argument);
    EXPECT_EQ(data, before);
}

TEST(SpectrumTest, SpectrumOfSilenceConstantAndACosine) {
    // 4096 floats are 2048 stereo frames with left and right interleaved.
    std::vector<float> window(4096, 0.0f);
    const auto& silent = SpectrumUtil::GetSpectrum(window);
    ASSERT_EQ(silent.size(), 1023u);
    for (const float v : silent) EXPECT_EQ(v, 0.0f);

    std::fill(window.begin(), window.end(), 1.0f);
    // A constant has all its energy in bin 0, which has no entry in the result: entry b stands for
    // bin b + 1. That is why the 8-cycle cosine below shows up at entry 7.
    for (const float v : SpectrumUtil::GetSpectrum(window)) EXPECT_NEAR(v, 0.0f, 1e-3);

    // 8 cycles over 2048 frames, amplitude 1 on both channels: 1.4 * sqrt(2048) / 2 at entry 7.
    for (int i = 0; i < 2048; ++i) {
        const float v = static_cast<float>(std::cos(2.0 * std::numbers::pi * 8.0 * i / 2048.0));
        window[2 * i] = window[2 * i + 1] = v;
    }
    const auto& cosine = SpectrumUtil::GetSpectrum(window);
    for (std::size_t b = 0; b < cosine.size(); ++b) {
        EXPECT_NEAR(cosine[b], b == 7 ? 1.4f * std::sqrt(2048.0f) / 2.0f : 0.0f, 2e-3) << b;
    }
    EXPECT_NEAR(cosine[7], 31.68f, 0.01f);
}

TEST(SpectrumTest, ArrayOperations) {
    std::vector<float> values = {4, 4, 4, 4};
    SpectrumUtil::Smooth(values, 2);
    // Entry 0 becomes 0, and each later one averages its own value with the already smoothed one
    // before it: (0+4)/2 = 2, (2+4)/2 = 3, (3+4)/2 = 3.5. Working from the old values would end in
    // 4.
    EXPECT_EQ(values, (std::vector<float>{0, 2, 3, 3.5f}));
    std::vector<float> one = {5, 6, 7};
    SpectrumUtil::Smooth(one, 1);
    // A width of 1 does not leave the values as they were: they all become 0.
    EXPECT_EQ(one, (std::vector<float>{0, 0, 0}));

    // The climb from 0 to 1 fills four entries in steps of 1/4. The last value has no successor to
    // climb to, so its four entries stay 0, and a single value, as in the next check, gives only
    // zeros.
    EXPECT_EQ(SpectrumUtil::StretchArray(std::vector<float>{0, 1}, 4),
              (std::vector<float>{0, 0.25f, 0.5f, 0.75f, 0, 0, 0, 0}));
    EXPECT_EQ(SpectrumUtil::StretchArray(std::vector<float>{9}, 3), (std::vector<float>{0, 0, 0}));

    std::vector<float> bins(1023);
    for (std::size_t i = 0; i < bins.size(); ++i) bins[i] = static_cast<float>(i + 1);
    EXPECT_EQ(SpectrumUtil::Sum(bins, 5, 5), 0.0f);
    // The end index is excluded: entries 0 to 899 hold 1 to 900, which add up to 405450. Floats
    // hold whole numbers of this size exactly, so an exact comparison works.
    EXPECT_EQ(SpectrumUtil::Sum(bins, 0, 900), 900.0f * 901.0f / 2.0f);
}

}  // namespace
}  // namespace diy::analysis
