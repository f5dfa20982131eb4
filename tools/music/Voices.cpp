/*
 * Turns a note event into samples: RenderNote picks a voice by instrument, and the voice adds its
 * sound to the caller's buffer from the note's start frame, so overlapping notes mix. Pitched
 * voices mostly run oscillators through a filter and an envelope, while drums and the pluck start
 * from seeded noise. Oscillator, filter and phase state lives inside one call, so notes do not
 * affect each other. SoundingLength repeats the voices' durations as plain numbers and has to
 * change along with them.
 */
#include "Voices.h"

#include <algorithm>
#include <array>

namespace music {
namespace {

struct Spec {
    std::string_view name;
    bool drum;
};

// Indexed by the enum's value, so the order must match Instrument exactly. A missing entry still
// compiles and leaves an empty name with `drum` false at the end.
constexpr std::array<Spec, size_t(Instrument::Count)> kSpecs{{
    {"kick", true}, {"snare", true}, {"clap", true}, {"hat", true}, {"open_hat", true}, {"crash", true},
    {"tom", true}, {"bass", false}, {"pad", false}, {"piano", false}, {"strings", false}, {"organ", false},
    {"guitar", false}, {"lead", false}, {"pluck", false}, {"bell", false},
}};

// Rounds instead of truncating, since a time such as 2/3 s may land a hair under frame 32000 and
// would slip to 31999. The time must not be negative, because the result is unsigned.
size_t Start(const NoteEvent& n) { return size_t(std::llround(n.time * kRate)); }

// Drums ---------------------------------------------------------------------------------------

void Kick(const NoteEvent& n, uint64_t seed, Stereo& out) {
    const size_t start = Start(n);
    // Fixed length: the gate is ignored, and by 0.45 s the body has decayed to about 4%.
    const size_t len = size_t(0.45 * kRate);
    double phase = 0.0;
    Rng rng(seed);
    for (size_t i = 0; i < len; ++i) {
        double t = double(i) / kRate;
        // Pitch falls from 155 Hz towards 45 Hz and is near 72 Hz after 50 ms. Because it moves,
        // phase is accumulated rather than computed from t.
        double hz = 45.0 + 110.0 * std::exp(-t * 28.0);
        phase += hz / kRate;
        double body = std::sin(2.0 * kPi * phase) * std::exp(-t * 7.0);
        // The beater: a few milliseconds of noise, what makes a kick cut through a full pad.
        double click = i < 192 ? (1.0 - double(i) / 192.0) * (0.35 + 0.3 * rng.Noise()) : 0.0;
        out.Add(start + i, float((body + click) * n.velocity), n.pan);
    }
}

// Shared by snare, hats and crash: noise limited to the band from `lowHz` to `highHz`, plus an
// optional sine body that `tone` 0 switches off. `decay` is per second, so change it together with
// `seconds`: the snare's 16 over 0.25 s ends near 2%, and a longer decay would be cut off audibly.
void NoiseDrum(const NoteEvent& n, uint64_t seed, Stereo& out, double seconds, double decay, double lowHz,
               double highHz, double tone, double toneHz) {
    Rng rng(seed);
    Svf hp, lp;
    hp.Set(lowHz, 0.7);
    lp.Set(highHz, 0.7);
    const size_t start = Start(n);
    const size_t len = size_t(seconds * kRate);
    for (size_t i = 0; i < len; ++i) {
        double t = double(i) / kRate;
        hp.Update(rng.Noise());
        // The low-pass takes the high-pass output of this same sample, so the two updates must
        // stay in this order.
        lp.Update(hp.High());
        double env = std::exp(-t * decay);
        double body = tone * std::sin(2.0 * kPi * toneHz * t) * std::exp(-t * 30.0);
        double attack = std::min(1.0, double(i) / 24.0);
        out.Add(start + i, float((lp.Low() * env + body) * attack * n.velocity), n.pan);
    }
}

void Clap(const NoteEvent& n, uint64_t seed, Stereo& out) {
    // Three quick bursts then a tail: the bursts are what makes it read as hands.
    Rng rng(seed);
    Svf bp;
    bp.Set(1400.0, 1.5);
    const size_t start = Start(n);
    const size_t len = size_t(0.3 * kRate);
    for (size_t i = 0; i < len; ++i) {
        double t = double(i) / kRate;
        // Bursts open at 0, 11 and 22 ms for 4 ms each: at 13 ms the remainder is 2 ms, so it
        // sounds; at 18 ms it is 7 ms, so it is silent. From 33 ms the tail starts at full level.
        double burst = std::fmod(t, 0.011) < 0.004 && t < 0.033 ? 1.0 : 0.0;
        double env = t < 0.033 ? burst : std::exp(-(t - 0.033) * 18.0);
        // The filter is fed through the gaps as well, so each burst opens on noise already running
        // instead of a filter starting up.
        bp.Update(rng.Noise());
        out.Add(start + i, float(bp.Band() * 2.2 * env * n.velocity), n.pan);
    }
}

void Tom(const NoteEvent& n, Stereo& out) {
    const size_t start = Start(n);
    const size_t len = size_t(0.5 * kRate);
    double phase = 0.0;
    double base = MidiToHz(n.midi);
    for (size_t i = 0; i < len; ++i) {
        double t = double(i) / kRate;
        // The only drum that follows the note's pitch. It starts at 1.6 times the base and
        // settles: a base of 110 Hz begins at 176 Hz and is near 134 Hz after 50 ms.
        phase += (base * (1.0 + 0.6 * std::exp(-t * 20.0))) / kRate;
        out.Add(start + i, float(std::sin(2.0 * kPi * phase) * std::exp(-t * 8.0) * n.velocity * 0.8), n.pan);
    }
}

// Pitched --------------------------------------------------------------------------------------

void Bass(const NoteEvent& n, Stereo& out) {
    Adsr env{0.004, 0.12, 0.75, 0.06};
    Osc saw(Osc::Shape::Saw, MidiToHz(n.midi));
    Osc sub(Osc::Shape::Sine, MidiToHz(n.midi - 12));
    Svf lp;
    const size_t start = Start(n);
    const size_t len = size_t(env.Length(n.length) * kRate);
    for (size_t i = 0; i < len; ++i) {
        double t = double(i) / kRate;
        // The cutoff closes from 1580 Hz towards 180 Hz, giving a bright start and a dull sustain.
        // The sub, an octave down, is mixed in after the filter and keeps its weight as the saw
        // darkens.
        lp.Set(180.0 + 1400.0 * std::exp(-t * 12.0), 1.2);
        lp.Update(saw.Next());
        double v = (lp.Low() * 0.6 + sub.Next() * 0.5) * env.At(t, n.length);
        out.Add(start + i, float(v * n.velocity), n.pan);
    }
}

void Pad(const NoteEvent& n, Stereo& out) {
    Adsr env{0.35, 0.5, 0.8, 0.6};
    double hz = MidiToHz(n.midi);
    // The two saws sit 0.3% either side of the note and beat slowly against each other, about 2.6
    // times a second at 440 Hz. The triangle adds the octave below.
    Osc a(Osc::Shape::Saw, hz * 0.997), b(Osc::Shape::Saw, hz * 1.003), c(Osc::Shape::Triangle, hz * 0.5);
    Svf lp;
    lp.Set(1800.0, 0.8);
    const size_t start = Start(n);
    const size_t len = size_t(env.Length(n.length) * kRate);
    for (size_t i = 0; i < len; ++i) {
        double t = double(i) / kRate;
        lp.Update((a.Next() + b.Next()) * 0.5f + c.Next() * 0.3f);
        out.Add(start + i, float(lp.Low() * env.At(t, n.length) * n.velocity * 0.5), n.pan);
    }
}

void Strings(const NoteEvent& n, Stereo& out) {
    Adsr env{0.18, 0.3, 0.85, 0.45};
    double hz = MidiToHz(n.midi);
    Osc a(Osc::Shape::Saw, hz), b(Osc::Shape::Saw, hz * 1.004);
    Osc vib(Osc::Shape::Sine, 5.2);
    Svf lp;
    lp.Set(2600.0, 0.7);
    const size_t start = Start(n);
    const size_t len = size_t(env.Length(n.length) * kRate);
    for (size_t i = 0; i < len; ++i) {
        double t = double(i) / kRate;
        // Vibrato grows to its full 0.3% over the first half second, so short notes stay steady.
        // `vib` must advance exactly once per sample to keep its 5.2 Hz rate.
        double wobble = 1.0 + 0.003 * vib.Next() * std::min(1.0, t * 2.0);
        a.SetHz(hz * wobble);
        // Both saws take the same wobble, which keeps their 1.004 detune constant.
        b.SetHz(hz * 1.004 * wobble);
        lp.Update((a.Next() + b.Next()) * 0.5f);
        out.Add(start + i, float(lp.Low() * env.At(t, n.length) * n.velocity * 0.45), n.pan);
    }
}

void Piano(const NoteEvent& n, Stereo& out) {
    // Additive: a few partials, the upper ones dying faster, each a rotating phasor (a sine a
    // sample would cost more than everything else in the voice).
    double hz = MidiToHz(n.midi);
    Adsr env{0.002, 1.6, 0.0, 0.25};
    const size_t start = Start(n);
    // The envelope falls to a sustain of zero in 1.6 s, so holding the gate longer would only
    // render silence. SoundingLength uses the same 1.6 and 0.25.
    const double gate = std::min(n.length, 1.6);
    const size_t len = size_t(env.Length(gate) * kRate);
    constexpr std::array<double, 5> amp{1.0, 0.45, 0.25, 0.12, 0.06};
    std::array<double, 5> re{}, im{}, rotRe{}, rotIm{}, level{}, decay{};
    for (size_t k = 0; k < amp.size(); ++k) {
        // Upper partials are stretched slightly sharp, as on a real string: the fifth lies at
        // about 5.03 times the fundamental instead of 5.
        double w = 2.0 * kPi * hz * double(k + 1) * (1.0 + 0.0004 * double(k * k)) / kRate;
        // With `re` 1 and `im` 0, and `im` as the output, each partial starts at zero like a sine.
        re[k] = 1.0;
        rotRe[k] = std::cos(w);
        rotIm[k] = std::sin(w);
        level[k] = amp[k];
        // Turns a decay per second into a factor per sample; the rates run from 1.5 for the
        // fundamental to 11.5 for the fifth partial.
        decay[k] = std::exp(-(1.5 + 2.5 * double(k)) / kRate);
    }
    for (size_t i = 0; i < len; ++i) {
        double t = double(i) / kRate;
        double v = 0.0;
        for (size_t k = 0; k < amp.size(); ++k) {
            v += level[k] * im[k];
            // `r` holds the new real part until `im` is updated, because that update still needs
            // the old `re`.
            double r = re[k] * rotRe[k] - im[k] * rotIm[k];
            im[k] = re[k] * rotIm[k] + im[k] * rotRe[k];
            re[k] = r;
            level[k] *= decay[k];
        }
        out.Add(start + i, float(v * env.At(t, gate) * n.velocity * 0.55), n.pan);
    }
}

void Organ(const NoteEvent& n, Stereo& out) {
    Adsr env{0.01, 0.05, 0.9, 0.08};
    double hz = MidiToHz(n.midi);
    const size_t start = Start(n);
    const size_t len = size_t(env.Length(n.length) * kRate);
    for (size_t i = 0; i < len; ++i) {
        double t = double(i) / kRate;
        // Frequencies are constant here, so phase can come straight from t. The partials are the
        // note, its second and third harmonics and the octave below.
        double v = std::sin(2.0 * kPi * hz * t) + 0.5 * std::sin(2.0 * kPi * hz * 2.0 * t) +
                   0.25 * std::sin(2.0 * kPi * hz * 3.0 * t) + 0.2 * std::sin(2.0 * kPi * hz * 0.5 * t);
        out.Add(start + i, float(v * 0.3 * env.At(t, n.length) * n.velocity), n.pan);
    }
}

void Guitar(const NoteEvent& n, Stereo& out) {
    // A power chord (root and fifth) of two saws, driven into soft clipping.
    Adsr env{0.003, 0.25, 0.7, 0.08};
    double hz = MidiToHz(n.midi);
    // 1.4983 is seven equal-tempered semitones, a fifth. A quieter third saw doubles the root an
    // octave up.
    Osc r(Osc::Shape::Saw, hz), f(Osc::Shape::Saw, hz * 1.4983), o(Osc::Shape::Saw, hz * 2.0);
    Svf lp;
    lp.Set(2200.0, 0.9);
    const size_t start = Start(n);
    const size_t len = size_t(env.Length(n.length) * kRate);
    for (size_t i = 0; i < len; ++i) {
        double t = double(i) / kRate;
        // The saws are summed before the tanh so they distort together as one chord; shaping each
        // alone would lose the tones they create between them. The low-pass then softens the harsh
        // top.
        double raw = (r.Next() + f.Next() * 0.8 + o.Next() * 0.4) * 1.8;
        lp.Update(float(std::tanh(raw)));
        out.Add(start + i, float(lp.Low() * 0.5 * env.At(t, n.length) * n.velocity), n.pan);
    }
}

void Lead(const NoteEvent& n, Stereo& out) {
    Adsr env{0.01, 0.15, 0.7, 0.12};
    double hz = MidiToHz(n.midi);
    Osc sq(Osc::Shape::Square, hz), saw(Osc::Shape::Saw, hz * 1.005), vib(Osc::Shape::Sine, 5.5);
    Svf lp;
    const size_t start = Start(n);
    const size_t len = size_t(env.Length(n.length) * kRate);
    for (size_t i = 0; i < len; ++i) {
        double t = double(i) / kRate;
        // Vibrato reaches its full 0.4% after a third of a second, leaving the attack in tune.
        double wobble = 1.0 + 0.004 * vib.Next() * std::min(1.0, t * 3.0);
        sq.SetHz(hz * wobble);
        saw.SetHz(hz * 1.005 * wobble);
        lp.Set(900.0 + 3000.0 * std::exp(-t * 6.0), 1.4);
        lp.Update(sq.Next() * 0.5f + saw.Next() * 0.5f);
        out.Add(start + i, float(lp.Low() * 0.42 * env.At(t, n.length) * n.velocity), n.pan);
    }
}

void Pluck(const NoteEvent& n, uint64_t seed, Stereo& out) {
    // Karplus-Strong: a burst of noise circulating through a damped delay line.
    Rng rng(seed);
    double hz = MidiToHz(n.midi);
    // The line length sets the pitch in whole samples: 440 Hz gives 109.09, so 109. Tuning gets
    // coarser for higher notes, and the minimum of 2 keeps the line usable for extreme ones.
    size_t period = std::max<size_t>(2, size_t(std::llround(kRate / hz)));
    std::vector<float> line(period);
    for (auto& s : line) s = rng.Noise();
    const size_t start = Start(n);
    const size_t len = size_t(std::min(1.2, n.length + 0.5) * kRate);
    size_t idx = 0;
    float prev = 0.0f;
    for (size_t i = 0; i < len; ++i) {
        float cur = line[idx];
        // Averaging neighbours dulls the tone on every pass, and 0.496 instead of 0.5 makes even
        // the lowest frequencies lose about 0.8% a pass. A factor above 0.5 would let them grow.
        float next = 0.496f * (cur + prev);
        prev = cur;
        line[idx] = next;
        idx = (idx + 1) % period;
        double t = double(i) / kRate;
        // Fades over the last 2400 samples, 50 ms, since the string may still ring when the length
        // cap cuts it. Written as a sum because `len - 2400` could wrap for an unsigned value.
        double fade = i + 2400 > len ? double(len - i) / 2400.0 : 1.0;
        double attack = std::min(1.0, t * 2000.0);
        out.Add(start + i, float(cur * 0.6 * fade * attack * n.velocity), n.pan);
    }
}

void Bell(const NoteEvent& n, Stereo& out) {
    // Two-operator FM with an inharmonic ratio.
    double hz = MidiToHz(n.midi);
    const size_t start = Start(n);
    // Rings for 2 s whatever the gate, by which time its decay is near 1%.
    const size_t len = size_t(2.0 * kRate);
    for (size_t i = 0; i < len; ++i) {
        double t = double(i) / kRate;
        // The modulation depth dies faster than the volume, so the clang of the strike fades into
        // an almost pure sine.
        double index = 3.0 * std::exp(-t * 3.0);
        double mod = std::sin(2.0 * kPi * hz * 3.5 * t) * index;
        double v = std::sin(2.0 * kPi * hz * t + mod) * std::exp(-t * 2.2);
        double attack = std::min(1.0, t * 1500.0);
        out.Add(start + i, float(v * 0.35 * attack * n.velocity), n.pan);
    }
}

}  // namespace

std::string_view InstrumentName(Instrument instrument) { return kSpecs[size_t(instrument)].name; }
bool IsDrum(Instrument instrument) { return kSpecs[size_t(instrument)].drum; }

// Must never be shorter than what the voice writes. The default covers the fixed drums too: the
// longest, the tom, lasts 0.5 s, under the 0.6 added to any non-negative gate. The pluck needs at
// most the gate plus 0.5.
double SoundingLength(const NoteEvent& n) {
    switch (n.instrument) {
    case Instrument::Crash: return 1.6;
    case Instrument::Bell: return 2.0;
    case Instrument::Piano: return std::min(n.length, 1.6) + 0.25;
    case Instrument::Pad: return n.length + 0.6;
    case Instrument::Strings: return n.length + 0.45;
    default: return n.length + 0.6;
    }
}

// Only the noise voices receive the seed; the others give the same samples for the same note. A
// new instrument needs a case here, a row in kSpecs at its enum position and a check of
// SoundingLength.
void RenderNote(const NoteEvent& n, uint64_t seed, Stereo& out) {
    switch (n.instrument) {
    case Instrument::Kick: Kick(n, seed, out); break;
    case Instrument::Snare: NoiseDrum(n, seed, out, 0.25, 16.0, 900.0, 9000.0, 0.45, 185.0); break;
    case Instrument::Clap: Clap(n, seed, out); break;
    case Instrument::HatClosed: NoiseDrum(n, seed, out, 0.06, 70.0, 7000.0, 16000.0, 0.0, 0.0); break;
    case Instrument::HatOpen: NoiseDrum(n, seed, out, 0.35, 9.0, 6500.0, 16000.0, 0.0, 0.0); break;
    case Instrument::Crash: NoiseDrum(n, seed, out, 1.6, 2.6, 3500.0, 15000.0, 0.0, 0.0); break;
    case Instrument::Tom: Tom(n, out); break;
    case Instrument::Bass: Bass(n, out); break;
    case Instrument::Pad: Pad(n, out); break;
    case Instrument::Piano: Piano(n, out); break;
    case Instrument::Strings: Strings(n, out); break;
    case Instrument::Organ: Organ(n, out); break;
    case Instrument::Guitar: Guitar(n, out); break;
    case Instrument::Lead: Lead(n, out); break;
    case Instrument::Pluck: Pluck(n, seed, out); break;
    case Instrument::Bell: Bell(n, out); break;
    case Instrument::Count: break;
    }
}

}  // namespace music
