#pragma once
// src/diy/analysis/Segmenter.h — where a song turns louder or quieter.
//
// Watches one band's envelope average: a rise or fall steep and long enough records one change at
// the steepest slope of the smoothed magnitude inside it (positive for a rise, negative for a
// fall). The driver examines each frame once, 350 frames behind its newest one. One thread at a
// time: the worker while it detects, the main thread for restores and queries.

#include <map>
#include <memory>
#include <vector>

#include "src/diy/analysis/Analysis.h"
#include "src/diy/analysis/ReadOnlyDictionary.h"

namespace diy::analysis {

class Segmenter {
public:
    explicit Segmenter(std::shared_ptr<const AnalysisData> analysis);

    void Init();
    // The stored changes of a restored song; the detection state stays.
    void Init(const Segmenter& stored);
    // Examines frame i (negative frames are ignored); reads the average at i + 1.
    void DetectChanges(int i);

    bool IsChange(int i) const;
    int NextChangeIndex(int i) const;
    int PrevChangeIndex(int i) const;
    float NextChange(int i) const;
    float PrevChange(int i) const;

    ReadOnlyDictionary<int, float> changes() const { return ReadOnlyDictionary<int, float>(changeMap_); }
    const std::vector<int>& changeIndices() const { return changeIndexList_; }

    struct State {
        float previousDelta = 0.0f;
        int riseStart = 0, riseEnd = 0, fallStart = 0, fallEnd = 0;
        bool rising = false, falling = false;
    };
    State SaveState() const;
    void LoadState(const State& state, std::vector<int> indices, std::map<int, float> changes);

private:
    float V(int i) const;
    float S(int i) const;
    void Record(int key, float value);

    std::shared_ptr<const AnalysisData> analysis_;
    State state_;
    std::shared_ptr<std::map<int, float>> changeMap_;
    std::vector<int> changeIndexList_;
};

}  // namespace diy::analysis
