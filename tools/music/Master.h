#pragma once
// tools/music/Master.h — from arranged notes to a finished file: buses, room, loudness, limiter,
// and the Vorbis encode with a check of what a player's decoder will read back.
#include <string>

#include "Dsp.h"
#include "Song.h"

namespace music {

inline constexpr double kTargetLufs = -16.0;   // every song within +-1 LU of this
inline constexpr double kCeilingDb = -1.5;     // true peak before encoding; decoded stays under -1 dBFS
inline constexpr double kVorbisQuality = 0.38; // libsndfile's 0..1 scale: near 128 kbit/s at 48 kHz stereo

// Renders every bus of the song and mixes them (no normalising yet).
Stereo RenderSong(const SongFile& song, const Arranged& arranged);

struct Loudness {
    double integratedLufs = -70.0;
    double truePeakDb = -100.0;
    double samplePeakDb = -100.0;
};
// Integrated loudness; with `peaks`, also the true and sample peaks (dearer).
Loudness Measure(const Stereo& audio, bool peaks);

// Brings the audio to kTargetLufs with its true peak under `ceilingDb` (a look-ahead limiter
// takes what the gain alone cannot).
void Normalise(Stereo& audio, double targetLufs, double ceilingDb);

// Writes an OGG Vorbis (or WAV when the path ends in .wav) file; false with `error` on failure.
bool WriteAudio(const std::string& path, const Stereo& audio, std::string& error);
// Reads any file libsndfile decodes into 48 kHz stereo floats; false with `error` otherwise.
bool ReadAudio(const std::string& path, Stereo& audio, int& rate, int& channels, std::string& error);

// Normalises, encodes and re-checks the decoded file, lowering the gain until it meets the rules.
bool Finish(const std::string& path, Stereo audio, Loudness& decoded, std::string& error);

}  // namespace music
