#pragma once
// src/diy/analysis/BeatTracker.h — tempo and beats of a song from its onset strength.
//
// One sample a frame (the flux of the frame); the last 310 are kept. Every 20 samples after the
// 310th a tempo search (autocorrelation, periodicity, candidate gaps into a period histogram, a
// phase comb) refines the period and nudges the phase. A phase accumulator advances 4 quarter
// frames a sample and emits a beat, 305 frames behind the newest sample, each time it passes the
// period. Periods, lags and the phase are in quarter frames.
//
// The search runs on the tracker's own thread, right after the sample that hands it its snapshot,
// so its results count from the next sample and a song always gives the same beats. One thread at
// a time: the driver's worker while it tracks, then the main thread for FillStart, FillEnd and
// the queries.

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "src/diy/analysis/ReadOnlyDictionary.h"

namespace diy::analysis {

struct Beat {
    // Frames.
    float length = 0.0f;
    // A whole number 0 ... 199.
    float bpm = 0.0f;
    int index = 0;
    bool operator==(const Beat&) const = default;
};

class BeatTracker {
public:
    static constexpr int kSignalLength = 310;
    static constexpr int searchInterval = 20;

    BeatTracker();

    // A new song; frameLength in seconds per frame.
    void Init(float frameLength);
    // The stored beats of a restored song; the tracking state stays.
    void Init(const BeatTracker& stored);
    void TrackBeat(float sample);
    // Completes the beats before the first reliable one and after the last one.
    void FillStart();
    void FillEnd();

    ReadOnlyDictionary<int, Beat> beats() const { return ReadOnlyDictionary<int, Beat>(beatMap_); }
    const std::vector<int>& beatIndices() const { return beatIndexList_; }

    // With no beats the index queries give 0, the beat queries an all-zero Beat, IsBeat 0.
    int NextBeatIndex(int index) const;
    int PrevBeatIndex(int index) const;
    Beat NextBeat(int index) const;
    Beat PrevBeat(int index) const;
    // 1 on a beat, 2 on a half beat, 4 on a quarter beat, else 0; min is the shortest part (frames).
    int IsBeat(int index, int min) const;
    // The fraction of the current beat gone by at a fractional frame.
    float BeatTimer(float position) const;

    int period() const { return period_; }
    float phase() const { return phase_; }
    int sampleCount() const { return sampleCount_; }
    float frameLength() const { return frameLength_; }

    // The tracking state as stored with an own song, for the stored-analysis file.
    struct State {
        std::vector<float> signal, snapshot, autocorrelation, periodicity, phaseComb, periodHistogram;
        std::vector<int> candidateLags, bpmHistogram;
        int bestLag = 0, period = 0, sampleCount = 0;
        float snapshotPhase = 0.0f, phase = 0.0f, frameLength = 0.0f;
    };
    State SaveState() const;
    void LoadState(State state, std::vector<int> beatIndices, std::map<int, Beat> beatMap);

private:
    void SearchTempo();
    void AddBeat(int index, float length);
    Beat At(int index) const;

    std::vector<float> signal_, snapshot_, autocorrelation_, periodicity_, phaseComb_;
    std::vector<int> candidateLags_;
    int bestLag_ = 0;
    int period_ = 0;
    float snapshotPhase_ = 0.0f;
    int sampleCount_ = 0;
    std::vector<int> beatIndexList_;
    std::shared_ptr<std::map<int, Beat>> beatMap_;
    float phase_ = 0.0f;
    std::vector<float> periodHistogram_;
    std::vector<int> bpmHistogram_;
    float frameLength_ = 0.0f;
    bool searchDue_ = false;
};

}  // namespace diy::analysis
