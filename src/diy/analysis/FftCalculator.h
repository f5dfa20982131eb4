#pragma once
// src/diy/analysis/FftCalculator.h — radix-2 Fourier transforms in place on float arrays.
//
// Complex data is (real, imaginary) pairs: value j at 2j and 2j+1. A forward transform of n
// points is scaled by n^((A-1)/2) and uses e^(+2*pi*i*B*j*k/n); an inverse one is scaled by
// n^(-(A+1)/2) and uses the opposite sign. With A 0 both are scaled by 1/sqrt(n), so forward then
// inverse gives the input back. The arithmetic is single precision on purpose: the own-song
// analysis derives a level from these values, so the same song must give the same numbers.
//
// Lengths must be powers of two; any other length throws std::invalid_argument and leaves the
// data untouched. One instance belongs to one thread at a time.

#include <span>
#include <vector>

namespace diy::analysis {

class FftCalculator {
public:
    int A() const { return a_; }
    void SetA(int value) { a_ = value; }
    int B() const { return b_; }
    void SetB(int value) { b_ = value; }

    // Complex transform of data.size()/2 values, twiddle factors from tables kept per length.
    void TableFFT(std::span<float> data, bool forward);
    // The same transform with the factors rotated stage by stage instead of tabled.
    void FFT(std::span<float> data, bool forward);
    // Transform of data.size() real values (at least 4). Forward output: data[0] = X[0],
    // data[1] = X[N/2], then (re, im) of X[1] ... X[N/2-1].
    void RealFFT(std::span<float> data, bool forward);

    const std::vector<float>& cosTable() const { return cosTable_; }
    const std::vector<float>& sinTable() const { return sinTable_; }

private:
    void BuildTwiddleTables(int n);
    void ApplyScale(std::span<float> data, int n, bool forward) const;

    int a_ = 0;
    int b_ = 1;
    std::vector<float> cosTable_;
    std::vector<float> sinTable_;
};

}  // namespace diy::analysis
