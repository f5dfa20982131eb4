#pragma once
// tools/music/Voices.h — the instruments: each note event renders itself into a bus buffer.
#include <string>
#include <string_view>

#include "Dsp.h"

namespace music {

enum class Instrument {
    Kick, Snare, Clap, HatClosed, HatOpen, Crash, Tom,   // drums: these are the grid's percussive onsets
    Bass, Pad, Piano, Strings, Organ, Guitar, Lead, Pluck, Bell,
    Count
};

// The instrument's name as the beat grid writes it.
std::string_view InstrumentName(Instrument instrument);
bool IsDrum(Instrument instrument);

struct NoteEvent {
    double time = 0.0;      // seconds from the start of the song
    double length = 0.1;    // gate, seconds
    Instrument instrument = Instrument::Kick;
    int midi = 60;
    float velocity = 1.0f;  // 0..1
    float pan = 0.0f;       // -1..1
};

// Adds the event's sound into `out`; `seed` varies the noise of drums between hits.
void RenderNote(const NoteEvent& note, uint64_t seed, Stereo& out);

// Seconds the event sounds beyond its start (gate plus release), for sizing buffers.
double SoundingLength(const NoteEvent& note);

}  // namespace music
