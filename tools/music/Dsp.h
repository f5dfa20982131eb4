#pragma once
// tools/music/Dsp.h — the small signal pieces every voice is made of: a seeded random source,
// oscillators, envelopes and filters. Everything is deterministic: the same seed gives the same
// samples on every machine (no clock, no global state, -ffp-contract=off as in the rest of the build).
#include <cmath>
#include <cstdint>
#include <vector>

namespace music {

inline constexpr int kRate = 48000;
inline constexpr double kPi = 3.14159265358979323846;

// SplitMix64: tiny, fast and well mixed; one per song or voice, seeded from the song file.
class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed) {}
    uint64_t Next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [0, 1).
    double Uniform() { return double(Next() >> 11) * (1.0 / 9007199254740992.0); }
    // Uniform in [-1, 1).
    float Noise() { return float(Uniform() * 2.0 - 1.0); }
    int Below(int n) { return n <= 0 ? 0 : int(Next() % uint64_t(n)); }

private:
    uint64_t state_;
};

inline double MidiToHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }
inline float DbToGain(double db) { return float(std::pow(10.0, db / 20.0)); }

// Band-limited enough for our purposes: PolyBLEP corrects the two discontinuous shapes.
inline double PolyBlep(double t, double dt) {
    if (t < dt) { t /= dt; return t + t - t * t - 1.0; }
    if (t > 1.0 - dt) { t = (t - 1.0) / dt; return t * t + t + t + 1.0; }
    return 0.0;
}

class Osc {
public:
    enum class Shape { Sine, Saw, Square, Triangle };
    Osc(Shape shape, double hz) : shape_(shape), dt_(hz / kRate) {}
    void SetHz(double hz) { dt_ = hz / kRate; }
    float Next() {
        double v = 0.0;
        switch (shape_) {
        case Shape::Sine: v = std::sin(2.0 * kPi * phase_); break;
        case Shape::Saw: v = 2.0 * phase_ - 1.0 - PolyBlep(phase_, dt_); break;
        case Shape::Square:
            v = (phase_ < 0.5 ? 1.0 : -1.0) + PolyBlep(phase_, dt_) - PolyBlep(std::fmod(phase_ + 0.5, 1.0), dt_);
            break;
        case Shape::Triangle: v = 1.0 - 4.0 * std::fabs(phase_ - 0.5); break;
        }
        phase_ += dt_;
        if (phase_ >= 1.0) phase_ -= 1.0;
        return float(v);
    }

private:
    Shape shape_;
    double dt_;
    double phase_ = 0.0;
};

// Attack, decay to sustain, release after `gate` seconds; linear segments, exponential-ish decay.
struct Adsr {
    double attack = 0.005, decay = 0.1, sustain = 0.7, release = 0.1;
    float At(double t, double gate) const {
        double level;
        if (t < attack) level = t / attack;
        else if (t < attack + decay) level = 1.0 - (1.0 - sustain) * ((t - attack) / decay);
        else level = sustain;
        if (t >= gate) {
            double held = gate < attack ? gate / attack : (gate < attack + decay ? 1.0 - (1.0 - sustain) * ((gate - attack) / decay) : sustain);
            double r = (t - gate) / release;
            level = r >= 1.0 ? 0.0 : held * (1.0 - r) * (1.0 - r);
        }
        return float(level);
    }
    double Length(double gate) const { return gate + release; }
};

// Trapezoidal state-variable filter: low, band and high outputs from one update, stable at any
// cutoff and resonance (the naive form blows up near a quarter of the sample rate).
class Svf {
public:
    void Set(double cutoffHz, double q) {
        double g = std::tan(kPi * std::fmin(cutoffHz, kRate * 0.45) / kRate);
        k_ = 1.0 / std::fmax(q, 0.5);
        a1_ = 1.0 / (1.0 + g * (g + k_));
        a2_ = g * a1_;
        a3_ = g * a2_;
    }
    void Update(float in) {
        double v3 = in - ic2_;
        double v1 = a1_ * ic1_ + a2_ * v3;
        double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
        ic1_ = 2.0 * v1 - ic1_;
        ic2_ = 2.0 * v2 - ic2_;
        low_ = v2;
        band_ = v1;
        high_ = in - k_ * v1 - v2;
    }
    float Low() const { return float(low_); }
    float Band() const { return float(band_); }
    float High() const { return float(high_); }

private:
    double k_ = 1.0, a1_ = 1.0, a2_ = 0.0, a3_ = 0.0;
    double ic1_ = 0.0, ic2_ = 0.0;
    double low_ = 0.0, band_ = 0.0, high_ = 0.0;
};

// Stereo float buffer of the whole song.
struct Stereo {
    std::vector<float> left, right;
    explicit Stereo(size_t frames = 0) : left(frames, 0.0f), right(frames, 0.0f) {}
    size_t Frames() const { return left.size(); }
    void Add(size_t i, float v, float pan) {
        if (i >= left.size()) return;
        // Constant-power pan, pan in [-1, 1]; a voice keeps its pan, so the gains are cached.
        if (pan != pan_) {
            double a = (pan + 1.0) * 0.25 * kPi;
            pan_ = pan;
            gainL_ = float(std::cos(a));
            gainR_ = float(std::sin(a));
        }
        left[i] += v * gainL_;
        right[i] += v * gainR_;
    }
    void Mix(const Stereo& other, float gain) {
        for (size_t i = 0; i < left.size() && i < other.left.size(); ++i) {
            left[i] += other.left[i] * gain;
            right[i] += other.right[i] * gain;
        }
    }

private:
    float pan_ = 0.0f, gainL_ = float(std::cos(0.25 * kPi)), gainR_ = float(std::sin(0.25 * kPi));
};

}  // namespace music
