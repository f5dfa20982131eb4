#pragma once
// src/diy/analysis/Analysis.h — one frequency band of a song, followed frame by frame.
//
// For every analysis frame the band's magnitude (the sum of its bins) is recorded, smoothed,
// differenced into flux, and flux peaks above an adaptive threshold become onsets, ranked later
// against their neighbours; an envelope average runs through the smoothed magnitude's extrema.
// Each step works a fixed number of frames behind the newest (flux 10, onset decisions 20, ranks
// 100), so a song is analysed in one pass. The values are the level: every constant, comparison
// and the order of the float operations matter.
//
// Threads: an Analysis is used by one thread at a time (the driver's worker while it analyses,
// the main thread when it is initialised or restored). AnalysisData reads the same lists; the
// driver hands it out only after the worker has ended.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "src/diy/analysis/ReadOnlyDictionary.h"

namespace diy::analysis {

struct Onset {
    int index = 0;
    float strength = 0.0f;
    // 0 to 5, set 100 frames after the onset.
    int rank = 0;

    Onset() = default;
    Onset(int i, float s, int r) : index(i), strength(s), rank(r) {}
    bool operator==(const Onset&) const = default;
};

// Comparisons where an absent onset takes part (none is below everything).
bool OnsetGreater(const Onset* onset, float number);
bool OnsetGreater(const Onset* onset, const Onset* other);
bool OnsetLess(const Onset* onset, float number);
bool OnsetLess(const Onset* onset, const Onset* other);
float OnsetValue(const Onset* onset);

// The read-only face of a band: made by an Analysis it views its lists, made by a restore it owns
// the restored ones.
class AnalysisData {
public:
    using Series = std::vector<float>;
    using OnsetMap = std::map<int, Onset>;

    AnalysisData(std::string name, std::shared_ptr<const Series> magnitude, std::shared_ptr<const Series> flux,
                 std::shared_ptr<const Series> smooth, std::shared_ptr<const Series> average,
                 std::shared_ptr<const OnsetMap> onsets);

    std::string name;
    const Series& magnitude() const { return *magnitude_; }
    const Series& flux() const { return *flux_; }
    const Series& magnitudeSmooth() const { return *smooth_; }
    const Series& magnitudeAvg() const { return *average_; }
    ReadOnlyDictionary<int, Onset> onsets() const { return ReadOnlyDictionary<int, Onset>(onsets_); }
    // The onset at that frame, or none.
    const Onset* GetOnset(int index) const;

private:
    std::shared_ptr<const Series> magnitude_, flux_, smooth_, average_;
    std::shared_ptr<const OnsetMap> onsets_;
};

class Analysis {
public:
    static constexpr float thresholdMultiplier = 1.9f;
    static constexpr int thresholdWindow = 6;

    // The band is spectrum entries start ... end-1.
    Analysis(int start, int end, std::string name);

    // A new song of totalFrames frames: zeroed lists, no onsets. A band outside the driver's
    // spectrum is logged and kept.
    void Init(int totalFrames);
    // Takes over a stored band (after Init with the same frame count); no Analyze follows.
    void Init(const AnalysisData& data);
    // Frame `index` with its magnitude spectrum; frames come once each, in increasing order.
    void Analyze(const std::vector<float>& spectrum, int index);
    const Onset* GetOnset(int index) const;
    const std::shared_ptr<AnalysisData>& analysisData() const { return analysisData_; }
    const std::string& name() const { return name_; }
    int frameCount() const { return frameCount_; }

private:
    float S(int i) const;
    void SmoothAt(std::vector<float>& list, int i, int w) const;
    float ThresholdAt(const std::vector<float>& flux, int i) const;
    void RankOnset(int i);
    void FillAverage(int from, int to);

    std::shared_ptr<AnalysisData> analysisData_;
    std::vector<int> onsetIndexList_;
    std::shared_ptr<std::map<int, Onset>> onsetMap_;
    std::shared_ptr<std::vector<float>> magnitudeList_, smoothList_, fluxList_, averageList_;
    int previousMinimum_ = 0, lastMinimum_ = 0, previousMaximum_ = 0, lastMaximum_ = 0;
    int startBin_ = 0, endBin_ = 0;
    int frameCount_ = 0;
    std::string name_;
};

}  // namespace diy::analysis
