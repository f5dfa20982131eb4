#pragma once
// tools/music/Song.h — a song file (key, chords, sections, arrangement, seed) turned into note
// events and the beat grid that tells, exactly, where every beat, bar, section and onset lies.
//
// Song file (tools/music/songs/<File>.json):
//   {"file": "song_8001", "arrangement": "edm_drive", "key": "A", "mode": "minor",
//    "progression": [1, 6, 3, 7], "seed": 8001,
//    "sections": [{"kind": "intro", "bars": 8}, {"kind": "chorus", "bars": 16}, ...],
//    "mix": {"drums": 0, "bass": 0, "harmony": 0, "lead": 0}}          (dB, optional)
// The tempo is not in the file: it is the song row's BPM, so the table stays the one truth.
// Section kinds: intro, verse, build, chorus, drop, bridge, outro.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Voices.h"

namespace music {

struct Section {
    std::string kind;
    int bars = 0;
};

struct SongFile {
    std::string file;
    std::string arrangement;
    int keyRoot = 9;            // pitch class, 0 = C
    bool minor = false;
    std::vector<int> progression;  // scale degrees 1..7, one chord a bar
    std::vector<Section> sections;
    uint64_t seed = 1;
    float mixDrums = 0, mixBass = 0, mixHarmony = 0, mixLead = 0;  // dB
};

// Parses a song file; on error returns false with `error` saying what and where.
bool ParseSongFile(const std::string& text, const std::string& where, SongFile& out, std::string& error);

struct GridSection {
    double start = 0.0;
    int bar = 0;
    std::string kind;
};

struct Onset {
    double time = 0.0;
    Instrument instrument = Instrument::Kick;
};

struct BeatGrid {
    std::string file;
    double bpm = 120.0;
    double firstBeat = 0.0;
    int beatsPerBar = 4;
    double length = 0.0;               // seconds of audio
    std::vector<double> bars;          // bar starts, seconds
    std::vector<GridSection> sections;
    std::vector<Onset> onsets;         // sorted by time
    nlohmann::json ToJson() const;
};

struct Arranged {
    std::vector<NoteEvent> drums, bass, harmony, lead;
    BeatGrid grid;
};

// Names of the arrangements the tool knows, and whether `name` is one of them.
std::vector<std::string> ArrangementNames();

// Lays out every note of the song at `bpm`; false with `error` for an unknown arrangement.
bool Arrange(const SongFile& song, double bpm, Arranged& out, std::string& error);

// Seconds the song's sections last at `bpm` (first beat included, tail excluded).
double SectionsLength(const SongFile& song, double bpm);

}  // namespace music
