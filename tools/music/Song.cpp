/*
 * Turns a small JSON song description into timed notes, plus a beat grid saying when they fall.
 * ParseSongFile reads and range-checks the description, and Arrange leans on those checks: it
 * looks up the named arrangement, walks the sections bar by bar and turns each bar's chord into
 * drum, bass, harmony and lead notes. Start times all come from Timing::Step, so the voices and
 * the grid share one clock. Melodies draw from a single generator seeded by the song, which makes
 * the order of draws part of the result. The onset list and the song length are derived last, from
 * the finished notes.
 */
#include "Song.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "engine/core/Json.h"

namespace music {
namespace {

// The whole number `v` holds, clamped into int's range so that a huge value fails the caller's
// own range check; nlohmann's get<int> of such a value (or of a fraction) would not be defined.
int WholeNumber(const nlohmann::json& v) {
    if (!v.is_number_integer()) throw nlohmann::json::type_error::create(302, "expected a whole number", &v);
    // Unsigned values need their own branch: one above the signed range, such as 2^64 - 1, would
    // turn into -1 in get<long long>. Here it becomes 1073741824 instead.
    if (v.is_number_unsigned()) return static_cast<int>(std::min<unsigned long long>(v.get<unsigned long long>(), 1u << 30));
    return static_cast<int>(std::clamp<long long>(v.get<long long>(), -(1LL << 30), 1LL << 30));
}

// One arrangement: its drum patterns (16 steps a bar, 'x' hit, 'a' accent), how the bass and the
// chords move, and which voices carry harmony and lead.
struct Arrangement {
    std::string name;
    // A drum the style leaves out is an empty string rather than null: Pattern accepts either, but
    // Arrange reads snare[0] directly.
    const char* kick;
    const char* snare;
    const char* clap;
    const char* hat;
    const char* openHat;     // used from intensity 3 (drops) or where the style always has it
    bool openHatAlways;
    // Arrange reads 16 characters of `bass` and of `comp` without looking for a terminator, so
    // both must be full length, unlike the drum strings.
    const char* bass;        // 'r' root, 'o' octave, 'f' fifth, '-' holds the previous note
    Instrument harmony;
    const char* comp;        // 'x' strikes the chord, '-' holds, '.' rests; 'a' arpeggiates a step
    Instrument lead;
    // Must not exceed 16: MakeMotif draws until it holds this many different slots out of 16, so a
    // larger value would loop forever.
    int leadDensity;         // onsets in a two-bar motif
    Instrument second;       // a counter voice in choruses (or Count for none)
    double swing;            // delay of every odd 16th, as a share of a 16th
    bool toms;               // tom fills and downbeats (the classical arrangements' timpani)
};

const std::vector<Arrangement>& Arrangements() {
    // Built on first use and constant afterwards, so the pointers FindArrangement returns into it
    // stay valid for the rest of the run.
    static const std::vector<Arrangement> list = {
        {"edm_drive", "x...x...x...x...", "", "....x.......x...", "..x...x...x...x.", "..x...x...x...x.", false,
         "..r-..r-..r-..o-", Instrument::Pad, "x---------------", Instrument::Lead, 8, Instrument::Pluck, 0.0, false},
        {"edm_bounce", "x...x...x...x...", "....x.......x...", "", "xxxxxxxxxxxxxxxx", "..x...x...x...x.", false,
         "rrorrrorrrorrfor", Instrument::Pluck, "x..x..x...x..x..", Instrument::Lead, 9, Instrument::Bell, 0.0, false},
        {"pop_bright", "x.......x.x.....", "....x.......x...", "", "x.x.x.x.x.x.x.x.", "", false,
         "r---r-r-f---o---", Instrument::Piano, "x...x...x...x...", Instrument::Pluck, 7, Instrument::Bell, 0.0, false},
        {"pop_soft", "x.......x.......", "....x.......x...", "", "x.x.x.x.x.x.x.x.", "", false,
         "r-------f-------", Instrument::Strings, "x---------------", Instrument::Piano, 6, Instrument::Bell, 0.0, false},
        {"rock_drive", "x.x.....x.x.....", "....x.......x...", "", "x.x.x.x.x.x.x.x.", "", false,
         "r-r-r-r-r-r-r-o-", Instrument::Guitar, "x-x-x-x-x-x-x-x-", Instrument::Lead, 7, Instrument::Organ, 0.0, false},
        {"rock_half", "x.......x..x....", "........x.......", "", "x.x.x.x.x.x.x.x.", "", false,
         "r-------r---f---", Instrument::Guitar, "x-------x-------", Instrument::Lead, 6, Instrument::Organ, 0.0, true},
        {"hip_boom", "x.....x...x.....", "....x.......x...", "", "x.x.x.x.x.x.x.x.", "", false,
         "r-----r-..f-r---", Instrument::Piano, "x.....x...x.....", Instrument::Bell, 5, Instrument::Pad, 0.28, false},
        {"hip_trap", "x.........x.....", "", "........x.......", "x.xxx.x.x.xxx.xx", "", false,
         "r---------------", Instrument::Pad, "x---------------", Instrument::Pluck, 7, Instrument::Bell, 0.0, false},
        {"cls_chamber", "", "", "", "", "", false,
         "r-------f-------", Instrument::Strings, "x---------------", Instrument::Piano, 8, Instrument::Pluck, 0.0, true},
        {"cls_march", "", "x..xx...x..xx...", "", "", "", false,
         "r---f---r---f---", Instrument::Strings, "x-------x-------", Instrument::Bell, 6, Instrument::Piano, 0.0, true},
        {"xm_bells", "x.......x.......", "....x.......x...", "", "xxxxxxxxxxxxxxxx", "", false,
         "r---f---r---f---", Instrument::Strings, "x---------------", Instrument::Bell, 7, Instrument::Piano, 0.0, false},
        {"test_click", "x...x...x...x...", "", "", "..x...x...x...x.", "", false,
         "r---r---r---r---", Instrument::Piano, "x...............", Instrument::Lead, 4, Instrument::Count, 0.0, false},
    };
    return list;
}

// Matches the exact, case-sensitive name; null means there is none, which both callers turn into
// an error.
const Arrangement* FindArrangement(const std::string& name) {
    for (const auto& a : Arrangements())
        if (a.name == name) return &a;
    return nullptr;
}

// Ranks a section from 0 to 3, and Arrange compares that rank to decide which voices play. Any
// unlisted name falls through to 3, so KnownKind has to reject misspellings first.
int Intensity(const std::string& kind) {
    if (kind == "intro" || kind == "outro") return 0;
    if (kind == "verse" || kind == "bridge" || kind == "build") return 1;
    if (kind == "chorus") return 2;
    return 3;  // drop
}

bool KnownKind(const std::string& kind) {
    static const std::array<const char*, 7> kinds{"intro", "verse", "build", "chorus", "drop", "bridge", "outro"};
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// Semitones above C, with sharps and flats of the same pitch sharing a number. A spelling outside
// the table gives -1, which ParseSongFile reports as an unknown key.
int PitchClass(const std::string& key) {
    static const std::map<std::string, int> names{{"C", 0}, {"C#", 1}, {"Db", 1}, {"D", 2}, {"D#", 3}, {"Eb", 3},
                                                  {"E", 4}, {"F", 5}, {"F#", 6}, {"Gb", 6}, {"G", 7}, {"G#", 8},
                                                  {"Ab", 8}, {"A", 9}, {"A#", 10}, {"Bb", 10}, {"B", 11}};
    auto it = names.find(key);
    return it == names.end() ? -1 : it->second;
}

// Semitones above the key's root of scale degree `degree` (1-based, any octave).
int ScaleStep(bool minor, int degree) {
    static constexpr std::array<int, 7> major{0, 2, 4, 5, 7, 9, 11};
    static constexpr std::array<int, 7> natural{0, 2, 3, 5, 7, 8, 10};
    int d = degree - 1;
    // Integer division truncates toward zero, so degrees below 1 need this form to round down and
    // keep `idx` within 0..6. Degree 0 gives d = -1, octave -1, idx 6: in major -12 + 11 = -1, the
    // note just under the root.
    int octave = d >= 0 ? d / 7 : -((-d + 6) / 7);
    int idx = d - octave * 7;
    return octave * 12 + (minor ? natural[size_t(idx)] : major[size_t(idx)]);
}

struct Timing {
    double beat, sixteenth, firstBeat, swing;
    // Counts from the first beat instead of adding up step by step, so rounding does not build up
    // over a long song. Only odd steps swing. At 120 bpm with swing 0.28, bar 2 step 3 is 0.5 + 35
    // * 0.125 + 0.035 = 4.91 s.
    double Step(int bar, int step) const {
        double t = firstBeat + (bar * 16 + step) * sixteenth;
        if (step % 2 == 1) t += swing * sixteenth;
        return t;
    }
};

void Pattern(const char* pattern, int bar, const Timing& tm, Instrument inst, float velocity, float pan,
             std::vector<NoteEvent>& out, bool halfDensity = false) {
    if (!pattern) return;
    for (int s = 0; s < 16 && pattern[s]; ++s) {
        if (pattern[s] != 'x' && pattern[s] != 'a') continue;
        // Thinning keeps steps 2, 6, 10 and 14, the off-beat eighths, so a hat on all 16 steps
        // drops to four hits.
        if (halfDensity && s % 4 != 2) continue;
        // An 'x' away from the beat is softened, for example 0.35 to 0.287, while an 'a' keeps
        // full velocity on any step.
        float v = pattern[s] == 'a' ? velocity : velocity * (s % 4 == 0 ? 1.0f : 0.82f);
        out.push_back({tm.Step(bar, s), tm.sixteenth, inst, 60, v, pan});
    }
}

// A two-bar melody: per onset, the 8th slot, its length in 8ths and a pitch rule.
struct MotifNote {
    int slot;
    int length;
    int chordTone;  // >= 0: that tone of the chord (0 root, 1 third, 2 fifth, 3 octave); < 0 a step
    int step;       // scale steps from the previous note when chordTone < 0
};

std::vector<MotifNote> MakeMotif(Rng& rng, int density) {
    std::vector<int> slots;
    // Slot 0 is always taken, and being a strong slot it gets a chord tone, so the walk in Arrange
    // has a real pitch to start from.
    slots.push_back(0);
    while (int(slots.size()) < density) {
        int s = rng.Below(16);
        if (std::find(slots.begin(), slots.end(), s) == slots.end()) slots.push_back(s);
    }
    std::sort(slots.begin(), slots.end());
    std::vector<MotifNote> motif;
    for (size_t i = 0; i < slots.size(); ++i) {
        int next = i + 1 < slots.size() ? slots[i + 1] : 16;
        // Cut at the next onset so that motif notes never overlap; the last one may run to slot
        // 16, the end of the second bar.
        int length = std::max(1, std::min(next - slots[i], 1 + rng.Below(3)));
        bool strong = slots[i] % 4 == 0;
        // Strong slots (0, 4, 8, 12) are beats one and three of each bar. They take two draws here
        // and weak slots only one, so adding, dropping or reordering draws changes the melodies of
        // existing seeds.
        MotifNote n{slots[i], length, strong ? rng.Below(4) : -1, rng.Below(5) - 2};
        // A zero step would only repeat the previous pitch, so a weak note moves up one degree
        // instead.
        if (!strong && n.step == 0) n.step = 1;
        motif.push_back(n);
    }
    return motif;
}

}  // namespace

std::vector<std::string> ArrangementNames() {
    std::vector<std::string> names;
    for (const auto& a : Arrangements()) names.push_back(a.name);
    return names;
}

// Reads the fields first, then checks their ranges. `out` should arrive freshly constructed,
// because progression and sections are appended to, and after a failure it may be partly filled.
bool ParseSongFile(const std::string& text, const std::string& where, SongFile& out, std::string& error) {
    // A failed parse becomes a null value, so bad syntax and a non-object top level share the
    // error below.
    const nlohmann::json j = engine::ParseJson(text).value_or(nlohmann::json());
    if (!j.is_object()) {
        error = "not a JSON object: " + where;
        return false;
    }
    try {
        out.file = j.at("file").get<std::string>();
        out.arrangement = j.at("arrangement").get<std::string>();
        out.keyRoot = PitchClass(j.at("key").get<std::string>());
        out.minor = j.at("mode").get<std::string>() == "minor";
        for (const auto& d : j.at("progression")) out.progression.push_back(WholeNumber(d));
        const auto& seed = j.at("seed");
        // Negative and fractional seeds are refused here; the exception is caught below like those
        // from missing keys or wrong types.
        if (!seed.is_number_unsigned()) throw nlohmann::json::type_error::create(302, "seed: expected a whole number", &seed);
        out.seed = seed.get<uint64_t>();
        for (const auto& s : j.at("sections")) out.sections.push_back({s.at("kind").get<std::string>(), WholeNumber(s.at("bars"))});
        if (j.contains("mix")) {
            // `j` is const, where operator[] on a missing key is undefined, hence the contains()
            // test. Absent entries inside `mix` count as 0.
            const auto& m = j["mix"];
            out.mixDrums = m.value("drums", 0.0f);
            out.mixBass = m.value("bass", 0.0f);
            out.mixHarmony = m.value("harmony", 0.0f);
            out.mixLead = m.value("lead", 0.0f);
        }
    } catch (const nlohmann::json::exception& e) {
        error = where + ": " + e.what();
        return false;
    }
    if (out.keyRoot < 0) { error = where + ": unknown key"; return false; }
    if (out.progression.empty()) { error = where + ": empty progression"; return false; }
    for (int d : out.progression)
        if (d < 1 || d > 7) { error = where + ": progression degree outside 1..7"; return false; }
    if (out.sections.empty()) { error = where + ": no sections"; return false; }
    for (const auto& s : out.sections) {
        if (!KnownKind(s.kind)) { error = where + ": unknown section kind " + s.kind; return false; }
        if (s.bars < 1 || s.bars > 64) { error = where + ": section bars outside 1..64"; return false; }
    }
    if (!FindArrangement(out.arrangement)) { error = where + ": unknown arrangement " + out.arrangement; return false; }
    return true;
}

// The half-second lead-in plus four beats per bar: 8 bars at 120 bpm give 0.5 + 16 = 16.5 s. The
// lead-in must match firstBeat in Arrange. Ringing tails are not counted, so the length in the
// grid comes out longer.
double SectionsLength(const SongFile& song, double bpm) {
    int bars = 0;
    for (const auto& s : song.sections) bars += s.bars;
    return 0.5 + bars * 4 * 60.0 / bpm;
}

nlohmann::json BeatGrid::ToJson() const {
    // Times are rounded to the microsecond, so 0.8333333... is stored as 0.833333.
    auto round6 = [](double v) { return std::round(v * 1e6) / 1e6; };
    nlohmann::json j;
    j["file"] = file;
    j["bpm"] = bpm;
    j["firstBeat"] = round6(firstBeat);
    j["beatsPerBar"] = beatsPerBar;
    j["length"] = round6(length);
    // Starting from an explicit array makes an empty list come out as [] and not null; the two
    // lists below do the same.
    nlohmann::json b = nlohmann::json::array();
    for (double t : bars) b.push_back(round6(t));
    j["bars"] = b;
    nlohmann::json s = nlohmann::json::array();
    for (const auto& sec : sections) s.push_back({{"start", round6(sec.start)}, {"bar", sec.bar}, {"kind", sec.kind}});
    j["sections"] = s;
    nlohmann::json o = nlohmann::json::array();
    for (const auto& on : onsets) o.push_back({{"t", round6(on.time)}, {"inst", std::string(InstrumentName(on.instrument))}});
    j["onsets"] = o;
    return j;
}

// Appends to the lists in `out`, so pass an empty one: leftover notes would also enter the onsets
// and the length. The name and tempo are checked before anything is added.
bool Arrange(const SongFile& song, double bpm, Arranged& out, std::string& error) {
    const Arrangement* arr = FindArrangement(song.arrangement);
    if (!arr) { error = "unknown arrangement " + song.arrangement; return false; }
    // Written as a negated range so that NaN, which fails both comparisons, is rejected too.
    if (!(bpm >= 40.0 && bpm <= 240.0)) { error = "tempo outside 40..240"; return false; }
    Rng rng(song.seed);
    // A sixteenth is a quarter of a beat, hence 15 / bpm: at 120 bpm, 0.5 s and 0.125 s.
    Timing tm{60.0 / bpm, 15.0 / bpm, 0.5, arr->swing};
    const int root = 48 + song.keyRoot;  // chords around C3..B3

    std::map<std::string, std::vector<MotifNote>> motifs;
    int bar = 0;
    for (size_t si = 0; si < song.sections.size(); ++si) {
        const Section& sec = song.sections[si];
        const int intensity = Intensity(sec.kind);
        const bool nextIsBig = si + 1 < song.sections.size() && Intensity(song.sections[si + 1].kind) >= 2;
        out.grid.sections.push_back({tm.Step(bar, 0), bar, sec.kind});
        // One motif per kind of section, drawn when that kind first appears, so a second chorus
        // repeats the first one's melody over whatever chords it meets.
        if (!motifs.count(sec.kind)) motifs[sec.kind] = MakeMotif(rng, arr->leadDensity);
        const auto& motif = motifs[sec.kind];
        int prevLead = root + 24;
        for (int b = 0; b < sec.bars; ++b, ++bar) {
            // Indexed by the bar of the whole song, so chords run on across sections: with four
            // chords, a section starting at bar 6 opens on the third. An empty progression would
            // divide by zero here; ParseSongFile refuses it.
            const int degree = song.progression[size_t(bar) % song.progression.size()];
            const int chordRoot = root + ScaleStep(song.minor, degree);
            // Stacks every other scale degree, so the scale decides whether a chord is major or
            // minor. Degree 5 in C major gives 55, 59, 62 and the octave 67.
            const std::array<int, 4> chord{chordRoot, root + ScaleStep(song.minor, degree + 2),
                                           root + ScaleStep(song.minor, degree + 4), chordRoot + 12};
            out.grid.bars.push_back(tm.Step(bar, 0));
            const bool lastBar = b == sec.bars - 1;

            // Drums: quiet sections keep only a thinned hat; fills lead into big sections.
            if (intensity >= 1) {
                Pattern(arr->kick, bar, tm, Instrument::Kick, 1.0f, 0.0f, out.drums);
                Pattern(arr->snare, bar, tm, Instrument::Snare, 0.8f, 0.05f, out.drums);
                Pattern(arr->clap, bar, tm, Instrument::Clap, 0.75f, -0.05f, out.drums);
                Pattern(arr->hat, bar, tm, Instrument::HatClosed, 0.35f, 0.3f, out.drums);
                if (intensity >= 3 || arr->openHatAlways) Pattern(arr->openHat, bar, tm, Instrument::HatOpen, 0.3f, -0.3f, out.drums);
                // The fill rises from 0.5 to 0.8 over the last four steps, on top of the normal
                // pattern. Styles with an empty snare pattern get none.
                if (lastBar && nextIsBig && arr->snare[0])
                    for (int s = 12; s < 16; ++s) out.drums.push_back({tm.Step(bar, s), tm.sixteenth, Instrument::Snare, 60, 0.5f + 0.1f * float(s - 12), 0.05f});
            } else {
                Pattern(arr->hat, bar, tm, Instrument::HatClosed, 0.25f, 0.3f, out.drums, true);
            }
            if (b == 0 && intensity >= 2) out.drums.push_back({tm.Step(bar, 0), 0.1, Instrument::Crash, 60, 0.55f, -0.2f});
            if (arr->toms && intensity >= 1 && b % 2 == 0)
                out.drums.push_back({tm.Step(bar, 0), 0.3, Instrument::Tom, chordRoot - 12, 0.9f, 0.0f});
            // Four hits on steps 8, 10, 12 and 14, each two semitones above the one before.
            if (arr->toms && lastBar && nextIsBig)
                for (int s = 8; s < 16; s += 2) out.drums.push_back({tm.Step(bar, s), 0.2, Instrument::Tom, chordRoot - 12 + (s - 8), 0.7f, 0.1f});

            // Bass.
            if (intensity >= 1) {
                int last = -1;
                for (int s = 0; s < 16; ++s) {
                    char c = arr->bass[s];
                    if (c != 'r' && c != 'o' && c != 'f') continue;
                    // Dashes extend the note up to the bar line at most; nothing is tied into the
                    // next bar. In "r-----r-..f-r---" the first note lasts 6 sixteenths.
                    int len = 1;
                    while (s + len < 16 && arr->bass[s + len] == '-') ++len;
                    int note = chordRoot - 12 + (c == 'o' ? 12 : c == 'f' ? 7 : 0);
                    out.bass.push_back({tm.Step(bar, s), len * tm.sixteenth * 0.95, Instrument::Bass, note, 0.9f, 0.0f});
                    last = s;
                }
                (void)last;
            }

            // Harmony: chords struck or held by the comping pattern; 'a' plays one tone a step.
            for (int s = 0; s < 16; ++s) {
                char c = arr->comp[s];
                if (c != 'x' && c != 'a') continue;
                int len = 1;
                while (s + len < 16 && arr->comp[s + len] == '-') ++len;
                // Held chords fill their whole length and so join up; a single-step strike is
                // shortened to stay detached.
                double gate = len * tm.sixteenth * (len > 1 ? 1.0 : 0.8);
                float vel = intensity == 0 ? 0.55f : 0.75f;
                // Only root, third and fifth sound, spread left, centre and right; the octave in
                // chord[3] is there for the lead.
                for (int k = 0; k < 3; ++k)
                    out.harmony.push_back({tm.Step(bar, s), gate, arr->harmony, chord[size_t(k)], vel, float(k - 1) * 0.35f});
            }

            // Lead: the section's motif over the current chord; counter voice doubles choruses.
            bool leadPlays = intensity >= 2 || sec.kind == "bridge" || (sec.kind == "verse" && b % 4 >= 2);
            // In a verse the lead rests for two bars and plays for two, always entering on an even
            // bar, where the motif begins.
            if (leadPlays) {
                int half = b % 2;
                for (const auto& m : motif) {
                    // Slots 0..7 belong to the first bar of a pair and 8..15 to the second,
                    // counted from the start of the section.
                    if (m.slot / 8 != half) continue;
                    int pitch;
                    if (m.chordTone >= 0) pitch = chord[size_t(m.chordTone)] + 24;
                    else {
                        // Walk the scale from the previous note, staying in a two-octave window.
                        int rel = prevLead - root;
                        int deg = 1;
                        // ScaleStep rises with the degree, so the last match is the highest
                        // scanned degree not above the previous note. In C major, 76 is 28 above
                        // the root, degree 17; a step of -2 leads to degree 15, pitch 72.
                        for (int d = -7; d < 22; ++d) if (ScaleStep(song.minor, d) <= rel) deg = d;
                        pitch = root + ScaleStep(song.minor, deg + m.step);
                        // Shifting by a whole octave keeps the note in the scale: with root 48, a
                        // walk down to 65 becomes 77.
                        if (pitch < root + 19) pitch += 12;
                        if (pitch > root + 40) pitch -= 12;
                    }
                    // Chord tones update this as well, so the next weak note steps away from
                    // whatever the lead last played, even across a bar line.
                    prevLead = pitch;
                    // A slot is an eighth, two steps wide, so the lead lands on even steps and is
                    // never swung: slot 11 is step 6 of the second bar.
                    double t = tm.Step(bar, (m.slot % 8) * 2);
                    double gate = m.length * 2 * tm.sixteenth * 0.9;
                    out.lead.push_back({t, gate, arr->lead, pitch, 0.8f, 0.1f});
                    if (intensity >= 2 && arr->second != Instrument::Count)
                        out.lead.push_back({t, gate, arr->second, pitch - 12, 0.45f, -0.4f});
                }
            }
        }
    }

    out.grid.file = song.file;
    out.grid.bpm = bpm;
    out.grid.firstBeat = tm.firstBeat;
    out.grid.beatsPerBar = 4;
    for (const auto* list : {&out.drums, &out.bass, &out.harmony, &out.lead}) {
        for (const auto& n : *list) {
            // Chords sound as one onset: keep one entry per instrument and start time.
            out.grid.onsets.push_back({n.time, n.instrument});
        }
    }
    // std::unique drops only neighbouring duplicates, so ties in time are ordered by instrument to
    // bring equal entries together.
    std::sort(out.grid.onsets.begin(), out.grid.onsets.end(), [](const Onset& a, const Onset& b) {
        return a.time != b.time ? a.time < b.time : int(a.instrument) < int(b.instrument);
    });
    // Exact comparison of doubles works because notes on the same bar and step get their time from
    // the same calculation.
    out.grid.onsets.erase(std::unique(out.grid.onsets.begin(), out.grid.onsets.end(),
                                      [](const Onset& a, const Onset& b) { return a.time == b.time && a.instrument == b.instrument; }),
                          out.grid.onsets.end());
    // `bar` now holds the total number of bars, so this is the bar line after the last one; a note
    // still sounding there pushes the end further.
    double end = tm.Step(bar, 0);
    for (const auto* list : {&out.drums, &out.bass, &out.harmony, &out.lead})
        for (const auto& n : *list) end = std::max(end, n.time + SoundingLength(n));
    // Half a second of room, then up to the next tenth: an end at 16.73 s gives 17.3 s. RenderSong
    // sizes its buffers from this value.
    out.grid.length = std::ceil((end + 0.5) * 10.0) / 10.0;
    return true;
}

}  // namespace music
