/*
 * Reorders complex values by bit-reversed index, then combines them in stages whose width doubles
 * until one transform is left. The two complex transforms differ in where the rotation factors
 * come from: tables kept in the object, or a running rotation. The real transform treats its input
 * as half as many complex values and reuses the tabled one. Its extra pass over mirrored bins
 * comes after that transform going forward and before it going back.
 */
#include "src/diy/analysis/FftCalculator.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>
#include <utility>

#include "src/diy/DiyStrings.h"

namespace diy::analysis {

namespace {

// Works on the float count and runs before anything is written, so a rejected length leaves the
// data alone. 8 & 7 is 0 and passes; 12 & 11 is 8 and throws.
void CheckLength(std::size_t length) {
    if ((length & (length - 1)) != 0) {
        throw std::invalid_argument(std::string(str::kFftLengthBefore) + std::to_string(length) +
                                    std::string(str::kFftLengthAfter));
    }
}

// The bit-reversed index of every index below n, made once per length.
const std::vector<int>& BitReversal(int n) {
    // Holds one length at a time: a call with another n refills it, which also changes what an
    // earlier reference on this thread shows.
    thread_local std::vector<int> table;
    if (table.size() != static_cast<std::size_t>(n)) {
        table.assign(static_cast<std::size_t>(n), 0);
        int bits = 0;
        while ((1 << bits) < n) ++bits;
        for (int j = 0; j < n; ++j) {
            int r = 0;
            // Moves bit b to its mirrored place: n = 8 has 3 bits, so index 3 (011) maps to 6
            // (110).
            for (int b = 0; b < bits; ++b) r |= ((j >> b) & 1) << (bits - 1 - b);
            table[static_cast<std::size_t>(j)] = r;
        }
    }
    return table;
}

void BitReverse(std::span<float> data, int n) {
    const std::vector<int>& reversed = BitReversal(n);
    for (int j = 0; j < n; ++j) {
        const int r = reversed[static_cast<std::size_t>(j)];
        // The loop meets a pair twice, as (j, r) and as (r, j); swapping in only one case keeps
        // the second visit from undoing the first.
        if (j < r) {
            std::swap(data[2 * j], data[2 * r]);
            std::swap(data[2 * j + 1], data[2 * r + 1]);
        }
    }
}

// One butterfly: v = w * x[h], x[h] = x[g] - v, x[g] = x[g] + v. The butterflies of a stage
// touch distinct values, so running them group by group gives the same numbers as factor by
// factor, and keeps the memory walk sequential.
inline void Butterfly(std::span<float> data, int g, int h, float wr, float wi) {
    const float xr = data[2 * h];
    const float xi = data[2 * h + 1];
    const float vr = wr * xr - wi * xi;
    const float vi = wr * xi + wi * xr;
    data[2 * h] = data[2 * g] - vr;
    data[2 * h + 1] = data[2 * g + 1] - vi;
    data[2 * g] = data[2 * g] + vr;
    data[2 * g + 1] = data[2 * g + 1] + vi;
}

void Multiply(std::span<float> data, float factor) {
    for (float& v : data) v *= factor;
}

}  // namespace

void FftCalculator::ApplyScale(std::span<float> data, int n, bool forward) const {
    if (forward && a_ != 1) {
        Multiply(data, static_cast<float>(std::pow(static_cast<double>(n), (a_ - 1) / 2.0)));
    } else if (!forward && a_ != -1) {
        Multiply(data, static_cast<float>(std::pow(static_cast<double>(n), -(a_ + 1) / 2.0)));
    }
}

// Lays the stages end to end: stage m has m factors and starts at 1 + 2 + ... + m/2 = m - 1, the
// offset TableFFT reads from. For n = 8 the stages start at 0, 1 and 3, and the eighth entry stays
// 0.
void FftCalculator::BuildTwiddleTables(int n) {
    cosTable_.assign(static_cast<std::size_t>(n), 0.0f);
    sinTable_.assign(static_cast<std::size_t>(n), 0.0f);
    std::size_t pos = 0;
    for (int m = 1; m < n; m *= 2) {
        const double theta = std::numbers::pi / m;
        const float alpha = static_cast<float>(std::sin(theta / 2.0));
        const float beta = static_cast<float>(std::sin(theta));
        const float rho = -2.0f * alpha * alpha;
        float wr = 1.0f;
        float wi = 0.0f;
        for (int k = 0; k < m; ++k) {
            cosTable_[pos] = wr;
            sinTable_[pos] = wi;
            ++pos;
            const float nr = wr + rho * wr - wi * beta;
            const float ni = wi + wr * beta + rho * wi;
            wr = nr;
            wi = ni;
        }
    }
}

void FftCalculator::TableFFT(std::span<float> data, bool forward) {
    CheckLength(data.size());
    const int n = static_cast<int>(data.size() / 2);
    BitReverse(data, n);
    if (cosTable_.size() != static_cast<std::size_t>(n)) BuildTwiddleTables(n);
    // The tables hold positive angles without B or the direction, so changing either needs no
    // rebuild. With B 1 the inverse gets -1, which conjugates the factors.
    const float sign = static_cast<float>(forward ? b_ : -b_);
    for (int m = 1; m < n; m *= 2) {
        for (int g0 = 0; g0 < n; g0 += 2 * m) {
            for (int k = 0; k < m; ++k) {
                Butterfly(data, g0 + k, g0 + k + m, cosTable_[m - 1 + k], sinTable_[m - 1 + k] * sign);
            }
        }
    }
    ApplyScale(data, n, forward);
}

void FftCalculator::FFT(std::span<float> data, bool forward) {
    CheckLength(data.size());
    const int n = static_cast<int>(data.size() / 2);
    BitReverse(data, n);
    for (int m = 1; m < n; m *= 2) {
        const double theta = (forward ? b_ : -b_) * std::numbers::pi / m;
        const float c = static_cast<float>(std::cos(theta));
        const float s = static_cast<float>(std::sin(theta));
        float wr = 1.0f;
        float wi = 0.0f;
        for (int k = 0; k < m; ++k) {
            for (int g = k; g < n; g += 2 * m) Butterfly(data, g, g + m, wr, wi);
            const float nr = wr * c - wi * s;
            const float ni = wr * s + wi * c;
            wr = nr;
            wi = ni;
        }
    }
    ApplyScale(data, n, forward);
}

void FftCalculator::RealFFT(std::span<float> data, bool forward) {
    CheckLength(data.size());
    const int n = static_cast<int>(data.size());
    if (forward) {
        TableFFT(data, true);
        // TableFFT has scaled for n/2 points; this supplies the rest. With A 0 and n = 8: 0.5 *
        // 0.7071 = 0.3536 = 8^(-1/2).
        if (a_ != 1) Multiply(data, static_cast<float>(std::pow(2.0, (a_ - 1) / 2.0)));
    }
    const float s = forward ? 1.0f : -1.0f;
    const double theta = s * b_ * 2.0 * std::numbers::pi / n;
    const float wpr = static_cast<float>(std::cos(theta));
    const float wpi = static_cast<float>(std::sin(theta));
    float wr = wpr;
    float wi = wpi;
    // Bins j and n/2 - j are each computed from both, so all four floats are read before any is
    // written. For n = 8, bin 1 pairs with 3 and bin 2 with itself. Bin 0 is handled outside the
    // loop, so the factor starts one step into the rotation.
    for (int j = 1; j <= n / 4; ++j) {
        const int k = n / 2 - j;
        const float tjr = data[2 * j];
        const float tji = data[2 * j + 1];
        const float tkr = data[2 * k];
        const float tki = data[2 * k + 1];
        const float a = (tjr - tkr) * wi;
        const float b = (tji + tki) * wr;
        const float c = (tjr - tkr) * wr;
        const float d = (tji + tki) * wi;
        const float e = tjr + tkr;
        const float f = tji - tki;
        data[2 * j] = 0.5f * (e + s * (a + b));
        data[2 * j + 1] = 0.5f * (f + s * (d - c));
        data[2 * k] = 0.5f * (e - s * (a + b));
        data[2 * k + 1] = 0.5f * (s * (d - c) - f);
        const float nr = wr * wpr - wi * wpi;
        const float ni = wr * wpi + wi * wpr;
        wr = nr;
        wi = ni;
    }
    if (forward) {
        // X[0] and X[N/2] are both real and share the first pair: 3 and 1 become 4 and 2, and the
        // inverse branch turns those back into 3 and 1.
        const float d0 = data[0];
        const float d1 = data[1];
        data[0] = d0 + d1;
        data[1] = d0 - d1;
    } else {
        const float d0 = data[0];
        const float d1 = data[1];
        data[0] = 0.5f * (d0 + d1);
        data[1] = 0.5f * (d0 - d1);
        TableFFT(data, false);
        // Completes the scale from n/2 to n points; the leading 2 makes up for a transform that
        // sums half as many terms.
        Multiply(data, static_cast<float>(2.0 * std::pow(2.0, -(a_ + 1) / 2.0)));
    }
}

}  // namespace diy::analysis
