/*
 * Builds the short sounds and the calibration loop as stereo buffers in memory; main.cpp names the
 * files and writes them. Each clip starts as a silent buffer of fixed length, and layers are mixed
 * into it, either notes from the shared song voices or the sweeps, glides and crowd noise made
 * here. Noise comes from seeds written into the code, so a repeated run draws the same sequences.
 * The calibration loop is laid out in whole frames rather than seconds, because its end has to
 * meet its start.
 */
#include "Sounds.h"

#include <algorithm>
#include <cmath>

#include "src/core/Strings.h"
#include "Voices.h"

namespace music {
namespace {

Stereo Blank(double seconds) { return Stereo(size_t(seconds * kRate)); }

// Here `len` is the gate, not the audible length: bells and drums ignore it and the other voices
// add a release. The seed matters only to the noise voices, so most callers leave it at the
// default.
void Note(Stereo& out, double t, double len, Instrument inst, int midi, float vel, float pan = 0.0f, uint64_t seed = 7) {
    RenderNote({t, len, inst, midi, vel, pan}, seed, out);
}

// A sine sweeping from `fromHz` to `toHz` (exponentially) under an exponential decay.
void Glide(Stereo& out, double t, double seconds, double fromHz, double toHz, double decay, float vel) {
    size_t start = size_t(t * kRate);
    size_t n = size_t(seconds * kRate);
    // Phase is summed sample by sample because the pitch moves; sin(2*pi*hz*t) with a changing hz
    // would bend the sweep away from its target. Both frequencies must be above zero for the ratio
    // to work. Halfway through 1400 to 900 Hz the pitch is about 1122 Hz.
    double phase = 0.0;
    for (size_t i = 0; i < n; ++i) {
        double x = double(i) / double(n);
        double hz = fromHz * std::pow(toHz / fromHz, x);
        phase += hz / kRate;
        // Decay is measured over the whole glide, not per second: a decay of 6 ends near 0.0025
        // whatever the duration. The 48-sample ramp, 1 ms, keeps the start from clicking.
        double env = std::exp(-x * decay) * std::min(1.0, double(i) / 48.0);
        out.Add(start + i, float(std::sin(2.0 * kPi * phase) * env * vel), 0.0f);
    }
}

// Filtered noise whose cutoff sweeps: risers and whooshes.
void Sweep(Stereo& out, double t, double seconds, double fromHz, double toHz, float vel, uint64_t seed, bool swell) {
    Rng rng(seed);
    Svf bp;
    size_t start = size_t(t * kRate);
    size_t n = size_t(seconds * kRate);
    for (size_t i = 0; i < n; ++i) {
        double x = double(i) / double(n);
        bp.Set(fromHz * std::pow(toHz / fromHz, x), 2.0);
        bp.Update(rng.Noise());
        // A swell climbs slowly, peaks near 0.62 at 85% of the sweep and drops to zero at the end,
        // so a hit can land there. The other shape is a half sine, loudest in the middle.
        double env = swell ? x * x * (1.0 - std::pow(x, 12.0)) : std::sin(kPi * x);
        // Pan drifts from -0.3 to just under 0.3 over the sweep.
        out.Add(start + i, float(bp.Band() * env * vel), float(x - 0.5) * 0.6f);
    }
}

// A crowd: many voices of formant-filtered noise, each swelling at its own time.
void Crowd(Stereo& out, double seconds, uint64_t seed) {
    Rng rng(seed);
    for (int v = 0; v < 24; ++v) {
        // The draws from `rng` happen in a fixed order for each voice; adding or moving one
        // changes every voice after it. The noise has its own generator, so clip length does not
        // disturb these draws.
        double onset = rng.Uniform() * 0.3;
        double formant = 500.0 + rng.Uniform() * 1800.0;
        float pan = rng.Noise() * 0.8f;
        Svf bp;
        bp.Set(formant, 4.0);
        Rng noise(seed + uint64_t(v) * 7919ull);
        size_t start = size_t(onset * kRate);
        // Voices start at different times but all end at `seconds`, which must exceed the latest
        // onset or the frame count would be negative before its conversion.
        size_t n = size_t((seconds - onset) * kRate);
        double wobble = 4.0 + rng.Uniform() * 5.0;
        for (size_t i = 0; i < n; ++i) {
            double x = double(i) / double(n);
            double t = double(i) / kRate;
            bp.Update(noise.Noise());
            // Three factors: a rise over a sixth of a second, a straight fade to zero, and a
            // flutter between 0.2 and 1.0 at the voice's own rate.
            double env = std::min(1.0, t * 6.0) * (1.0 - x) * (0.6 + 0.4 * std::sin(2.0 * kPi * wobble * t));
            out.Add(start + i, float(bp.Band() * env * 0.35), pan);
        }
    }
}

// A blade strike: a noise swish into a short metallic ping; `variant` shifts pitch and colour.
Stereo Hit(int variant) {
    Stereo s = Blank(0.35);
    Sweep(s, 0.0, 0.08, 2500.0 + variant * 300.0, 9000.0, 0.9f, 900 + uint64_t(variant), false);
    Note(s, 0.0, 0.05, Instrument::Snare, 60, 0.5f, 0.0f, 31 + uint64_t(variant));
    // Steps of 7 wrapped at 12 give variants 0 to 9 ten different pitches: variant 3 gives 21 % 12
    // = 9, so note 93.
    Note(s, 0.01, 0.08, Instrument::Bell, 84 + (variant * 7) % 12, 0.6f);
    return s;
}

}  // namespace

// main.cpp lower-cases each name to make the file name, so two names differing only in case would
// write to the same file.
std::vector<SoundSpec> MakeSounds(const std::string& hitPrefix) {
    using namespace core::str;
    std::vector<SoundSpec> out;
    auto add = [&out](std::string_view name, Stereo audio) { out.push_back({std::string(name), std::move(audio)}); };

    {
        Stereo s = Blank(1.4);
        Note(s, 0.0, 0.3, Instrument::Bell, 84, 0.8f);
        Note(s, 0.08, 0.3, Instrument::Bell, 91, 0.7f);
        Sweep(s, 0.0, 0.4, 4000.0, 12000.0, 0.3f, 11, false);
        add(kSoundSettlementStar, std::move(s));
    }
    {
        Stereo s = Blank(0.12);
        Glide(s, 0.0, 0.1, 1400.0, 900.0, 6.0, 0.7f);
        add(kSoundTapMainMenu, std::move(s));
    }
    {
        Stereo s = Blank(0.9);
        Sweep(s, 0.0, 0.35, 300.0, 3000.0, 0.9f, 12, false);
        Note(s, 0.2, 0.2, Instrument::Pluck, 67, 0.8f);
        Note(s, 0.3, 0.3, Instrument::Pluck, 74, 0.8f);
        add(kSoundPackage, std::move(s));
    }
    {
        Stereo s = Blank(1.0);
        Sweep(s, 0.0, 0.8, 800.0, 8000.0, 0.7f, 13, true);
        Note(s, 0.1, 0.6, Instrument::Pad, 72, 0.8f);
        Note(s, 0.1, 0.6, Instrument::Pad, 79, 0.6f);
        add(kSoundShield, std::move(s));
    }
    {
        Stereo s = Blank(0.8);
        Note(s, 0.0, 0.1, Instrument::Bell, 88, 0.7f, -0.2f);
        Note(s, 0.06, 0.1, Instrument::Bell, 95, 0.6f, 0.2f);
        add(kSoundAddDiamond, std::move(s));
    }
    {
        Stereo s = Blank(1.0);
        Note(s, 0.0, 0.1, Instrument::Bell, 84, 0.6f, -0.3f);
        Note(s, 0.07, 0.1, Instrument::Bell, 88, 0.6f, 0.0f);
        Note(s, 0.14, 0.1, Instrument::Bell, 91, 0.6f, 0.3f);
        add(kSoundAddDiamond2, std::move(s));
    }
    {
        Stereo s = Blank(1.6);
        const int notes[] = {60, 64, 67, 72};
        // The last of the four rising notes is held and starts at 0.3 s, together with the string
        // chord below.
        for (int i = 0; i < 4; ++i) Note(s, i * 0.1, i == 3 ? 0.6 : 0.09, Instrument::Lead, notes[i] + 12, 0.8f);
        Note(s, 0.3, 0.8, Instrument::Strings, 60, 0.6f);
        Note(s, 0.3, 0.8, Instrument::Strings, 64, 0.6f);
        Note(s, 0.3, 0.8, Instrument::Strings, 67, 0.6f);
        add(kSoundLevelup, std::move(s));
    }
    {
        Stereo s = Blank(1.3);
        Sweep(s, 0.0, 0.5, 400.0, 6000.0, 0.8f, 14, true);
        for (int m : {69, 73, 76}) Note(s, 0.45, 0.5, Instrument::Piano, m, 0.7f);
        add(kSoundOpenCardReward, std::move(s));
    }
    {
        Stereo s = Blank(0.6);
        Sweep(s, 0.0, 0.15, 1500.0, 7000.0, 0.7f, 15, false);
        Note(s, 0.08, 0.2, Instrument::Pluck, 79, 0.8f);
        add(kSoundGetEachCard, std::move(s));
    }
    {
        Stereo s = Blank(1.5);
        Sweep(s, 0.0, 1.0, 200.0, 10000.0, 0.8f, 16, true);
        // Crash and lead enter at 1.0 s, exactly where the riser's swell has fallen to zero.
        Note(s, 1.0, 0.3, Instrument::Crash, 60, 0.6f, 0.0f, 17);
        Note(s, 1.0, 0.3, Instrument::Lead, 76, 0.7f);
        add(kSoundFeverStart, std::move(s));
    }
    {
        Stereo s = Blank(0.2);
        Glide(s, 0.0, 0.08, 1800.0, 1700.0, 14.0, 0.8f);
        Note(s, 0.0, 0.03, Instrument::HatClosed, 60, 0.6f, 0.0f, 18);
        add(kSoundReviveCount, std::move(s));
    }
    {
        Stereo s = Blank(0.9);
        Glide(s, 0.0, 0.5, 500.0, 2000.0, 2.0, 0.4f);
        Note(s, 0.1, 0.3, Instrument::Bell, 86, 0.5f, 0.3f);
        Sweep(s, 0.0, 0.6, 1000.0, 9000.0, 0.4f, 19, false);
        add(kSoundChangeSkin, std::move(s));
    }
    {
        Stereo s = Blank(2.0);
        Crowd(s, 2.0, 20);
        add(kSoundCheer, std::move(s));
    }
    {
        Stereo s = Blank(1.6);
        const int notes[] = {67, 63, 60, 55};
        for (int i = 0; i < 4; ++i) Note(s, i * 0.22, i == 3 ? 0.7 : 0.2, Instrument::Piano, notes[i], 0.8f);
        add(kSoundSettlementFailed, std::move(s));
    }
    {
        Stereo s = Blank(0.15);
        Glide(s, 0.0, 0.09, 300.0, 1100.0, 5.0, 0.8f);
        add(kSoundPop, std::move(s));
    }
    {
        Stereo s = Blank(0.5);
        Note(s, 0.0, 0.07, Instrument::Lead, 83, 0.7f);
        Note(s, 0.07, 0.25, Instrument::Lead, 88, 0.7f);
        add(kSoundCollect, std::move(s));
    }
    // The default strike is drawn with the same arguments as numbered strike 3.
    add(kDefaultHitSound, Hit(3));
    for (int i = 0; i < 10; ++i) add(hitPrefix + std::to_string(i), Hit(i));
    return out;
}

CalibrationLoop MakeCalibrationLoop() {
    CalibrationLoop loop;
    loop.bpm = 90.0;
    const int beats = 4;
    // At a tempo that does not divide evenly, the cut fraction would make the beats slightly
    // shorter than `bpm` says.
    const size_t beatFrames = size_t(kRate * 60.0 / loop.bpm);  // 32000: whole samples, so the seam is exact
    const size_t frames = beatFrames * beats;
    loop.length = double(frames) / kRate;
    // Render twice the length, then fold the second half onto the first: tails that ring past
    // the end come back at the start, which is what a listener hears when it loops.
    Stereo twice(frames * 2);
    for (int b = 0; b < beats; ++b) {
        // Taken from the frame count, so the reported beats match the audio: 0, 0.667, 1.333 and
        // 2.0 s in a loop of 2.667 s.
        double t = double(b * beatFrames) / kRate;
        loop.beats.push_back(t);
        // The louder first kick marks the start of the bar. Kicks share one seed and differ only
        // in level, while each hat gets its own noise.
        RenderNote({t, 0.05, Instrument::Kick, 60, b == 0 ? 1.0f : 0.8f, 0.0f}, 40, twice);
        RenderNote({t, 0.05, Instrument::HatClosed, 60, 0.5f, 0.0f}, 41 + uint64_t(b), twice);
    }
    loop.audio = Stereo(frames);
    for (size_t i = 0; i < frames; ++i) {
        loop.audio.left[i] = (twice.left[i] + twice.left[i + frames]) * 0.7f;
        loop.audio.right[i] = (twice.right[i] + twice.right[i + frames]) * 0.7f;
    }
    return loop;
}

}  // namespace music
