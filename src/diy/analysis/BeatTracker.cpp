/*
 * Finds the tempo of a song from a stream of one sample per frame and lays a beat grid over it.
 * TrackBeat shifts each sample into a window, advances a phase and emits a beat whenever the phase
 * passes the period; at intervals SearchTempo re-estimates the period from a snapshot and nudges
 * the phase. Periods and phase count quarter frames, while beat indices and lengths count frames.
 * After the last sample, FillStart and FillEnd extend the grid to both ends, and the queries read
 * the ascending index list together with the beat map.
 */
#include "src/diy/analysis/BeatTracker.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "src/diy/analysis/SpectrumUtil.h"

namespace diy::analysis {

namespace {

// Halves until the value just halved was at most 181: folds a gap above 90 into 45 ... 90.
int FoldDown(int d) {
    int halved = 0;
    // 300 becomes 150, then 75, and stops because 150 was at most 181. At least one halving always
    // happens, so callers pass only values above 90.
    do {
        halved = d;
        d /= 2;
    } while (halved > 181);
    return d;
}

// The most frequent length of beats [first, last) in list order; ties go to the earliest.
float MostFrequentLength(const std::vector<int>& indices, const std::map<int, Beat>& beats, std::size_t first,
                         std::size_t last) {
    float best = 0.0f;
    int bestCount = 0;
    for (std::size_t i = first; i < last; ++i) {
        const float length = beats.at(indices[i]).length;
        int count = 0;
        // Exact float equality works here because equal lengths come from the same integer period
        // times 0.25.
        for (std::size_t j = first; j < last; ++j) count += beats.at(indices[j]).length == length ? 1 : 0;
        if (count > bestCount) {
            bestCount = count;
            best = length;
        }
    }
    return best;
}

}  // namespace

BeatTracker::BeatTracker() : beatMap_(std::make_shared<std::map<int, Beat>>()) {}

void BeatTracker::Init(float frameLength) {
    frameLength_ = frameLength;
    // The sizes follow the highest index used: periods up to 90, tempos up to 199, folded lags up
    // to 179.
    periodHistogram_.assign(91, 0.0f);
    bpmHistogram_.assign(200, 0);
    signal_.assign(kSignalLength, 0.0f);
    autocorrelation_.assign(600, 0.0f);
    snapshot_.assign(signal_.size(), 0.0f);
    periodicity_.assign(180, 0.0f);
    phaseComb_.assign(100, 0.0f);
    sampleCount_ = 0;
    phase_ = 0.0f;
    bestLag_ = 0;
    period_ = 0;
    snapshotPhase_ = 0.0f;
    searchDue_ = false;
    beatIndexList_.clear();
    beatMap_->clear();
}

// Takes over only the beats, which is all the queries need; LoadState also restores what tracking
// needs to go on.
void BeatTracker::Init(const BeatTracker& stored) {
    beatIndexList_ = stored.beatIndexList_;
    *beatMap_ = *stored.beatMap_;
}

void BeatTracker::TrackBeat(float sample) {
    if (signal_.size() != static_cast<std::size_t>(kSignalLength)) Init(frameLength_);
    std::move(signal_.begin() + 1, signal_.end(), signal_.begin());
    signal_.back() = sample;
    // The first search waits until the window holds only real samples. It works on a copy because
    // SearchTempo smooths and blanks its input, and the phase is noted at the same moment so that
    // the two can be compared.
    if (sampleCount_ > kSignalLength && sampleCount_ % searchInterval == 0) {
        snapshot_ = signal_;
        snapshotPhase_ = phase_;
        searchDue_ = true;
    }
    // The period is 0 until the first search, so no beat appears before it. Each frame adds 4
    // quarter frames: a period of 86 gives a beat about every 21.5 frames, and subtracting the
    // period instead of resetting the phase keeps the remainder.
    if (period_ >= 6) {
        if (period_ >= 21 && phase_ > static_cast<float>(period_)) {
            phase_ -= static_cast<float>(period_);
            AddBeat(sampleCount_ - 305, static_cast<float>(period_) * 0.25f);
        }
        phase_ += 4.0f;
    }
    sampleCount_ += 1;
    if (searchDue_) {
        searchDue_ = false;
        SearchTempo();
    }
}

// Autocorrelates the stretched snapshot, picks strong lags, lets the gaps between them vote in a
// histogram kept across searches, and takes the winner as period. A comb with that period then
// locates the beats within the window and corrects the phase.
void BeatTracker::SearchTempo() {
    SpectrumUtil::Smooth(snapshot_, 4);
    SpectrumUtil::Smooth(snapshot_, 4);
    for (int i = 0; i < 5; ++i) {
        snapshot_[i] = 0.0f;
        snapshot_[snapshot_.size() - 1 - i] = 0.0f;
    }
    const std::vector<float>& s = SpectrumUtil::StretchArray(std::span<const float>(snapshot_).subspan(5, 300), 4);
    const int n = static_cast<int>(s.size());  // 1200

    // Eight lags at a time: each lag still adds its products in increasing m, so the sums are
    // the plain loop's to the bit, while the eight running sums fill a vector register.
    auto& ac = autocorrelation_;
    constexpr int kLanes = 8;
    for (int l0 = 0; l0 < 600; l0 += kLanes) {
        float sums[kLanes] = {};
        // The last m valid for all eight lags. For l0 = 0 and n = 1200 it is 1192; the tail loop
        // then takes lag 0 on to 1199, while lag 7 is already complete.
        const int common = n - 1 - (l0 + kLanes - 1);
        for (int m = 0; m <= common; ++m) {
            for (int j = 0; j < kLanes; ++j) sums[j] += s[m] * s[m + l0 + j];
        }
        for (int j = 0; j < kLanes; ++j) {
            const int l = l0 + j;
            for (int m = common + 1; m <= n - 1 - l; ++m) sums[j] += s[m] * s[m + l];
            // Dividing by the number of products keeps long lags, which have fewer, comparable
            // with short ones.
            ac[l] = sums[j] / static_cast<float>(n - l) * 10.0f;
        }
    }
    // The search starts at 40 because a signal resembles itself at very short lags whatever its
    // tempo.
    bestLag_ = 40;
    for (int m = 41; m <= 594; ++m) {
        if (ac[m] > ac[bestLag_]) bestLag_ = m;
    }
    const float peak = ac[bestLag_];
    // From here on the values are relative to the best lag, which the fixed thresholds below rely
    // on.
    for (float& v : ac) v /= peak;

    auto& per = periodicity_;
    // Averages the correlation at all multiples of v below 600: 45 has thirteen of them, 179 has
    // three. A true period scores high at its multiples too.
    for (int v = 45; v <= 179; ++v) {
        float sum = 0.0f;
        int count = 0;
        for (int k = 1; k * v < 600; ++k) {
            sum += ac[k * v];
            ++count;
        }
        per[v] = sum / static_cast<float>(count);
    }
    int C = 45;
    for (int v = 46; v <= 178; ++v) {
        if (per[v] > per[C]) C = v;
    }

    candidateLags_.clear();
    // While the current period has fewer than 7 votes, weaker peaks are admitted. The decay below
    // leaves an established winner at 7, so the stricter limit still holds after it.
    const float threshold = periodHistogram_[period_] < 7.0f ? 0.25f : 0.425f;
    for (int i = 1; i <= 594; ++i) {
        int f = i;
        while (f < 45) f *= 2;
        while (f > 179) f /= 2;
        // Lag 400 folds to 100, and the better of 100 and 50 supports it. With a periodicity of
        // 0.6 and a correlation of 0.8 the product 0.48 passes either threshold.
        const int g = per[f / 2] > per[f] ? f / 2 : f;
        if (ac[i] > ac[i + 1] && ac[i] * std::max(per[g], 0.0f) > threshold && ac[i] > ac[i - 1]) {
            candidateLags_.push_back(i);
        }
    }
    if (candidateLags_.empty()) {
        // With no clear peaks, the best lag still counts if half or twice of it correlates
        // strongly as well.
        if (ac[bestLag_ / 2] > 0.75f || (bestLag_ * 2 < 600 && ac[bestLag_ * 2] > 0.75f)) {
            candidateLags_.push_back(bestLag_);
        }
    }
    // Last resort while there is no tempo yet: C = 60 goes to 120 and back to 60, C = 100 to 50.
    // 90 is exempt because FoldDown would halve it.
    if (candidateLags_.empty() && period_ <= 5) {
        int G = C;
        while (G < 90) G *= 2;
        candidateLags_.push_back(G == 90 ? 90 : FoldDown(G));
    }
    // The leading 0 makes the first lag itself count as a gap: lags 86, 172 and 260 vote twice for
    // 86 and once for 88.
    candidateLags_.insert(candidateLags_.begin(), 0);

    for (std::size_t i = 1; i < candidateLags_.size(); ++i) {
        int d = candidateLags_[i] - candidateLags_[i - 1];
        if (d < 4) continue;
        while (d < 45) d *= 2;
        if (d > 90) d = FoldDown(d);
        periodHistogram_[d] += 1.0f;
    }
    // Without any votes the period stays 1, which TrackBeat treats as no tempo; votes lie between
    // 45 and 90. Ties go to the shorter period.
    period_ = 1;
    for (int h = 2; h <= 90; ++h) {
        if (periodHistogram_[h] > periodHistogram_[period_]) period_ = h;
    }
    if (periodHistogram_[period_] > 15.0f) {
        // Votes of 16, 10 and 5 become 7, 3 and 0, so a changed tempo can overtake an old one
        // within a few searches.
        for (float& e : periodHistogram_) e = std::clamp(e - 7.0f, 0.0f, 7.0f);
    }

    for (int K = 0; K < 100; ++K) {
        float sum = 0.0f;
        for (int L = 0; L < n - K; L += period_) sum += s[K + L];
        phaseComb_[K] = sum / static_cast<float>((n - K) / period_);
    }
    int M = 0;
    for (int L = 1; L <= 98; ++L) {
        if (phaseComb_[L] > phaseComb_[M] && phaseComb_[L] > phaseComb_[L + 1] && phaseComb_[L] > phaseComb_[L - 1]) {
            M = L;
        }
    }
    // With period 80 and the comb peak at 95, the target phase is 80 - 15 = 65. A snapshot phase
    // of 70 gives -5, so the phase drops by 2.
    const float P = static_cast<float>(period_ - (M % period_));
    const float diff = P - snapshotPhase_;
    // Beyond half a period the shorter way runs round the wrap: target 75 against phase 5 differs
    // by 70 of 80, so the phase goes down, not up. Fixed steps of 2 keep one bad search from
    // moving the grid far.
    if (std::fabs(diff) > static_cast<float>(period_) * 0.5f) {
        phase_ += diff > 0.0f ? -2.0f : 2.0f;
    } else {
        if (diff > 2.0f) phase_ += 2.0f;
        if (diff < -2.0f) phase_ -= 2.0f;
    }
}

void BeatTracker::AddBeat(int index, float length) {
    beatIndexList_.push_back(index);
    const int n = static_cast<int>(beatIndexList_.size());
    int gapSum = 0;
    int gaps = 0;
    // Averages up to eleven recent gaps, which evens out whole-frame rounding. A first beat has no
    // gap and uses its own length.
    for (int k = std::max(n - 11, 1); k <= n - 1; ++k) {
        gapSum += beatIndexList_[k] - beatIndexList_[k - 1];
        ++gaps;
    }
    float tempo = 0.0f;
    if (gaps > 0) {
        const float mean = static_cast<float>(gapSum) / static_cast<float>(gaps);
        tempo = 60.0f / (mean * frameLength_);
    } else {
        tempo = 60.0f / (frameLength_ * length);
    }
    const float rounded = std::nearbyint(tempo);
    // Limited while still a float, since converting an out-of-range float to int is undefined; an
    // infinite tempo lands in 199.
    const int r = rounded > 199.0f ? 199 : (rounded > 0.0f ? static_cast<int>(rounded) : 0);
    bpmHistogram_[r] += 1;
    const int W = static_cast<int>(std::max_element(bpmHistogram_.begin(), bpmHistogram_.end()) - bpmHistogram_.begin());
    // The beat gets the most frequent tempo so far, not its own. Taking 10 off every entry once
    // the winner reaches 21 lets a new tempo win sooner.
    if (bpmHistogram_[W] >= 21) {
        for (int& e : bpmHistogram_) e = std::max(e - 10, 0);
    }
    (*beatMap_)[index] = Beat{length, static_cast<float>(W), index};
}

void BeatTracker::FillStart() {
    const std::size_t count = beatIndexList_.size();
    if (count < 10) return;
    const float b = MostFrequentLength(beatIndexList_, *beatMap_, 0, std::min<std::size_t>(count, 20));
    // The loop below steps back by b, so a tiny or zero length would crowd beats together or never
    // end.
    if (b < 1.0f) return;
    int anchor = 0;
    for (std::size_t i = 0; i < std::min<std::size_t>(count, 20); ++i) {
        if (beatMap_->at(beatIndexList_[i]).length == b) {
            anchor = beatIndexList_[i];
            break;
        }
    }
    // Beats before the first one of the common length are replaced by the regular grid, so they
    // leave both containers.
    while (!beatIndexList_.empty() && beatIndexList_.front() < anchor) {
        beatMap_->erase(beatIndexList_.front());
        beatIndexList_.erase(beatIndexList_.begin());
    }
    const float tempo = beatMap_->at(beatIndexList_.back()).bpm;
    std::vector<int> front;
    // d stays a float so that rounding does not add up: anchor 100 and length 21.5 give beats at
    // 78, 57, 36 and 14.
    float d = static_cast<float>(anchor);
    while (d > b) {
        d -= b;
        const int k = static_cast<int>(std::nearbyint(d));
        front.push_back(k);
        (*beatMap_)[k] = Beat{b, tempo, k};
    }
    // front was collected backwards; inserting it reversed keeps the list ascending, as the binary
    // searches need.
    beatIndexList_.insert(beatIndexList_.begin(), front.rbegin(), front.rend());
}

// TrackBeat dates its beats 305 frames back, so the end of the song has none yet. With 5000
// samples, a last beat at 4690 and length 20, c is 15.5 and fourteen beats follow, from 4710 to
// 4970.
void BeatTracker::FillEnd() {
    const std::size_t count = beatIndexList_.size();
    if (count < 40) return;
    const float b = MostFrequentLength(beatIndexList_, *beatMap_, count - 30, count);
    const int last = beatIndexList_.back();
    const float c = static_cast<float>(sampleCount_ - last) / b;
    if (std::isinf(c) || !(c >= 2.0f)) return;
    const int step = static_cast<int>(b);
    const int steps = static_cast<int>(c);
    for (int j = 1; j <= steps - 1; ++j) AddBeat(last + j * step, b);
}

// A beat at index itself counts as next but not as previous: with beats at 80, 100 and 120, index
// 100 gives 100 here and 80 from PrevBeatIndex. Beyond either end of the list both return the same
// outermost beat.
int BeatTracker::NextBeatIndex(int index) const {
    if (beatIndexList_.empty()) return 0;
    const auto it = std::lower_bound(beatIndexList_.begin(), beatIndexList_.end(), index);
    return it == beatIndexList_.end() ? beatIndexList_.back() : *it;
}

int BeatTracker::PrevBeatIndex(int index) const {
    if (beatIndexList_.empty()) return 0;
    const auto it = std::lower_bound(beatIndexList_.begin(), beatIndexList_.end(), index);
    return it == beatIndexList_.begin() ? beatIndexList_.front() : *(it - 1);
}

Beat BeatTracker::At(int index) const {
    const auto it = beatMap_->find(index);
    return it == beatMap_->end() ? Beat{} : it->second;
}

Beat BeatTracker::NextBeat(int index) const { return beatIndexList_.empty() ? Beat{} : At(NextBeatIndex(index)); }
Beat BeatTracker::PrevBeat(int index) const { return beatIndexList_.empty() ? Beat{} : At(PrevBeatIndex(index)); }

// Returns 1 on a beat, 2 halfway, 4 on a quarter, else 0. Between beats 80 and 100, frame 90 gives
// 2 and frames 85 and 95 give 4. min is the shortest subdivision allowed in frames: with length 20
// and min 6 the quarters of 5 are refused.
int BeatTracker::IsBeat(int index, int min) const {
    if (beatIndexList_.empty()) return 0;
    const int next = NextBeatIndex(index);
    const int prev = PrevBeatIndex(index);
    const float L = At(prev).length;
    const int d = next - prev;
    const int r = next - index;
    if (r == 0) return 1;
    if (L * 0.5f < static_cast<float>(min)) return 0;
    if (r == d / 2) return 2;
    if (L * 0.25f < static_cast<float>(min)) return 0;
    if (r == d / 4 || r == d / 2 + d / 4) return 4;
    return 0;
}

// Runs from just above 0 after a beat to 1 on the next: position 95 between 80 and 100 gives 0.75.
// Outside the grid next equals prev, and the early return avoids dividing by zero.
float BeatTracker::BeatTimer(float position) const {
    if (beatIndexList_.empty()) return 0.0f;
    const int a = static_cast<int>(std::ceil(position));
    const int next = NextBeatIndex(a);
    const int prev = PrevBeatIndex(a);
    if (next == prev) return 0.0f;
    return 1.0f - (static_cast<float>(next) - position) / static_cast<float>(next - prev);
}

BeatTracker::State BeatTracker::SaveState() const {
    // The values are given by position, so their order must match State. searchDue_ is left out
    // because TrackBeat always clears it before returning, and the beats travel separately into
    // LoadState.
    return State{signal_, snapshot_, autocorrelation_, periodicity_, phaseComb_, periodHistogram_,
                 candidateLags_, bpmHistogram_, bestLag_, period_, sampleCount_, snapshotPhase_,
                 phase_, frameLength_};
}

void BeatTracker::LoadState(State state, std::vector<int> beatIndices, std::map<int, Beat> beatMap) {
    signal_ = std::move(state.signal);
    snapshot_ = std::move(state.snapshot);
    autocorrelation_ = std::move(state.autocorrelation);
    periodicity_ = std::move(state.periodicity);
    phaseComb_ = std::move(state.phaseComb);
    periodHistogram_ = std::move(state.periodHistogram);
    candidateLags_ = std::move(state.candidateLags);
    bpmHistogram_ = std::move(state.bpmHistogram);
    bestLag_ = state.bestLag;
    period_ = state.period;
    sampleCount_ = state.sampleCount;
    snapshotPhase_ = state.snapshotPhase;
    phase_ = state.phase;
    frameLength_ = state.frameLength;
    beatIndexList_ = std::move(beatIndices);
    *beatMap_ = std::move(beatMap);
}

}  // namespace diy::analysis
