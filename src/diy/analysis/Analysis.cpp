/*
 * Follows one frequency band through a song and finds its onsets. Analyze takes the frames in
 * order, stores the band's sum for the newest and then revisits older frames at fixed distances,
 * so that flux, onset decision, smoothing, ranking and envelope average each find the later frames
 * they read. The results sit in lists shared with the AnalysisData made in the constructor, which
 * is why both Init overloads refill those lists in place. Init(int) has to run first, since it
 * alone sets the frame count.
 */
#include "src/diy/analysis/Analysis.h"

#include <algorithm>
#include <cmath>

#include "src/core/GameLog.h"
#include "src/diy/DiyStrings.h"
#include "src/diy/analysis/SpectrumUtil.h"

namespace diy::analysis {

bool OnsetGreater(const Onset* onset, float number) { return onset && onset->strength > number; }
bool OnsetGreater(const Onset* onset, const Onset* other) {
    return onset && (!other || onset->strength > other->strength);
}
// An absent onset is below any number, even a negative one, while two absent onsets are neither
// less nor greater than each other.
bool OnsetLess(const Onset* onset, float number) { return !onset || onset->strength < number; }
bool OnsetLess(const Onset* onset, const Onset* other) {
    if (!onset) return other != nullptr;
    return other && onset->strength < other->strength;
}
float OnsetValue(const Onset* onset) { return onset ? onset->strength : 0.0f; }

AnalysisData::AnalysisData(std::string bandName, std::shared_ptr<const Series> magnitude,
                           std::shared_ptr<const Series> flux, std::shared_ptr<const Series> smooth,
                           std::shared_ptr<const Series> average, std::shared_ptr<const OnsetMap> onsets)
    : name(std::move(bandName)),
      magnitude_(std::move(magnitude)),
      flux_(std::move(flux)),
      smooth_(std::move(smooth)),
      average_(std::move(average)),
      onsets_(std::move(onsets)) {}

// The pointer leads into the map: adding later onsets leaves it valid, the next Init does not.
const Onset* AnalysisData::GetOnset(int index) const {
    const auto it = onsets_->find(index);
    return it == onsets_->end() ? nullptr : &it->second;
}

Analysis::Analysis(int start, int end, std::string name)
    : onsetMap_(std::make_shared<std::map<int, Onset>>()),
      magnitudeList_(std::make_shared<std::vector<float>>()),
      smoothList_(std::make_shared<std::vector<float>>()),
      fluxList_(std::make_shared<std::vector<float>>()),
      averageList_(std::make_shared<std::vector<float>>()),
      startBin_(start),
      endBin_(end),
      name_(std::move(name)) {
    analysisData_ = std::make_shared<AnalysisData>(name_, magnitudeList_, fluxList_, smoothList_, averageList_,
                                                   onsetMap_);
}

void Analysis::Init(int totalFrames) {
    frameCount_ = std::max(totalFrames, 0);
    onsetIndexList_.clear();
    onsetMap_->clear();
    for (auto* list : {magnitudeList_.get(), smoothList_.get(), fluxList_.get(), averageList_.get()}) {
        list->assign(static_cast<std::size_t>(frameCount_), 0.0f);
    }
    previousMinimum_ = lastMinimum_ = previousMaximum_ = lastMaximum_ = 0;
    // The bins the driver's window can hold: (4096 - 2) / 2.
    constexpr int H = (4096 - 2) / 2;
    // The end is exclusive, so it may equal 2047 while the start may not: 0 to 2047 passes, 2047
    // to 2047 is logged.
    if (!(0 <= startBin_ && startBin_ <= endBin_ && startBin_ < H && endBin_ <= H)) {
        core::GameLog::Error(std::string(str::kBandOutOfRange) + name_ + std::string(str::kBandOutOfRangeEnd));
    }
}

void Analysis::Init(const AnalysisData& data) {
    // The index list stays empty after a restore: only Analyze and RankOnset use it, and stored
    // onsets already carry their ranks.
    onsetIndexList_.clear();
    *magnitudeList_ = data.magnitude();
    *fluxList_ = data.flux();
    *smoothList_ = data.magnitudeSmooth();
    *averageList_ = data.magnitudeAvg();
    *onsetMap_ = data.onsets().map();
}

const Onset* Analysis::GetOnset(int index) const { return analysisData_->GetOnset(index); }

// Gives 0 outside the list, so the extremum tests need no bounds checks of their own in very short
// songs.
float Analysis::S(int i) const {
    const auto& s = *smoothList_;
    return i >= 0 && i < static_cast<int>(s.size()) ? s[static_cast<std::size_t>(i)] : 0.0f;
}

void Analysis::SmoothAt(std::vector<float>& list, int i, int w) const {
    if (i < 0 || i >= frameCount_) return;
    float sum = 0.0f;
    // With w = 10, frame 20 takes frames 15 to 24. Frame 0 never counts, and the divisor stays w
    // at the edges: frame 0 becomes the sum of frames 1 to 4 divided by 10. The list is changed in
    // place, so the earlier frames of the window already carry this pass.
    for (int j = std::max(i - w / 2, 1); j < i + w / 2 && j < frameCount_; ++j) sum += list[j];
    list[i] = sum / static_cast<float>(w);
}

float Analysis::ThresholdAt(const std::vector<float>& flux, int i) const {
    const int lo = std::max(0, i - thresholdWindow);
    const int hi = std::min(i + thresholdWindow, frameCount_ - 1);
    float s = 0.0f;
    for (int j = lo; j <= hi; ++j) s += std::fabs(flux[j]);
    const float value = s / static_cast<float>(hi - lo) * thresholdMultiplier;
    // In mid-song, fluxes summing to 24 give 24 / 12 * 1.9 = 3.8; a sum of 12 gives 1.9 and is
    // raised to 3, so small changes in quiet passages make no onsets.
    if (value < 3.0f) return 3.0f;
    if (value > 70.0f) return 70.0f;
    return value;
}

void Analysis::Analyze(const std::vector<float>& spectrum, int index) {
    if (index < 0 || index >= frameCount_) return;
    auto& M = *magnitudeList_;
    auto& S = *smoothList_;
    auto& F = *fluxList_;
    if (index == frameCount_ - 1) lastMaximum_ = lastMinimum_ = index;

    M[index] = SpectrumUtil::Sum(spectrum, startBin_, endBin_);
    S[index] = M[index];

    const int a = std::max(index - 10, 0);
    SmoothAt(S, a, 10);
    F[a] = a >= 1 ? M[a] - M[a - 1] : 0.0f;

    // Twenty frames back, flux is known up to b + 10, which covers the neighbour b + 1 and the
    // threshold window up to b + 6.
    const int b = std::max(index - 20, 0);
    SmoothAt(S, b, 10);
    const float t = ThresholdAt(F, b);
    // At b = 0 the flux is 0 and fails the first test, so F[b - 1] is not read there, and the
    // repeated visits to frame 0 add no onset.
    if (F[b] > t && F[b] > F[b + 1] && F[b] > F[b - 1]) {
        (*onsetMap_)[b] = Onset(b, F[b], 0);
        onsetIndexList_.push_back(b);
    }

    SmoothAt(S, std::max(index - 30, 0), 10);
    // Onsets in the last hundred frames of a song are not reached here and keep rank 0.
    RankOnset(std::max(index - 100, 0));
    for (int d = 40; d <= 90; d += 10) SmoothAt(S, std::max(index - d, 1), 10);

    const int e = std::max(index - 100, 1);
    // this->S is the bounds-checked reader; plain S is the local vector. A frame first reached
    // here, 100 frames back, has had all nine smoothing passes.
    if (this->S(e) < this->S(e - 1) && this->S(e) < this->S(e + 1)) {
        previousMinimum_ = lastMinimum_;
        lastMinimum_ = e;
    }
    // A minimum between two maxima: with maxima at 200 and 230 and the minimum at 215, frames 200
    // to 214 are filled. A next minimum at 245 lets the mirrored test below fill 215 to 229, so
    // the stretches join without a gap.
    if (lastMinimum_ != previousMinimum_ && lastMinimum_ < lastMaximum_ && previousMaximum_ < lastMinimum_) {
        FillAverage(previousMaximum_, lastMinimum_ - 1);
    }
    if (this->S(e) > this->S(e - 1) && this->S(e) > this->S(e + 1)) {
        previousMaximum_ = lastMaximum_;
        lastMaximum_ = e;
    }
    if (previousMaximum_ != lastMaximum_ && lastMaximum_ < lastMinimum_ && previousMinimum_ < lastMaximum_) {
        FillAverage(previousMinimum_, lastMaximum_ - 1);
    }
}

void Analysis::FillAverage(int from, int to) {
    auto& V = *averageList_;
    const int pMin = previousMinimum_, lMin = lastMinimum_, pMax = previousMaximum_, lMax = lastMaximum_;
    // Both callers' conditions make the two minima differ and the two maxima differ, so neither
    // divisor is zero.
    const float lowSlope = (S(lMin) - S(pMin)) / static_cast<float>(lMin - pMin);
    const float highSlope = (S(lMax) - S(pMax)) / static_cast<float>(lMax - pMax);
    for (int x = std::max(from, 0); x <= to && x < frameCount_; ++x) {
        const float low = S(pMin) + lowSlope * static_cast<float>(x - pMin);
        const float high = S(pMax) + highSlope * static_cast<float>(x - pMax);
        V[x] = 0.5f * (low + high);
    }
}

void Analysis::RankOnset(int i) {
    const auto found = onsetMap_->find(i);
    if (found == onsetMap_->end()) return;
    const auto& L = onsetIndexList_;
    // Binary search works because frames arrive in increasing order and the list is only appended
    // to.
    const auto pos = std::lower_bound(L.begin(), L.end(), i);
    if (pos == L.end() || *pos != i) return;
    const int p = static_cast<int>(pos - L.begin());
    const int length = static_cast<int>(L.size());
    const auto& F = *fluxList_;
    int rank = 0;
    // k runs from far to near and later hits overwrite, so the nearest pair that passes decides:
    // failing at k = 1 but beating both onsets two places away gives rank 4. A pair more than 25
    // frames away on both sides also counts as passed.
    for (int k = 5; k >= 1; --k) {
        if (p - k >= 1 && p + k < length) {
            const int a = L[p - k];
            const int b = L[p + k];
            if (F[i] > F[a] && F[i] > F[b]) rank = 6 - k;
            if (a < i - 25 && b > i + 25) rank = 6 - k;
        }
    }
    found->second.rank = rank;
}

}  // namespace diy::analysis
