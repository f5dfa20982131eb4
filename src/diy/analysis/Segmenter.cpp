/*
 * Follows the difference between neighbouring averages frame by frame and keeps an open rise and
 * an open fall in the detection state. When one closes, its size decides whether a change is
 * recorded, in a map from frame to value and in a sorted list of the same frames. Queries search
 * the list for a frame and then take its value from the map.
 */
#include "src/diy/analysis/Segmenter.h"

#include <algorithm>
#include <cmath>

namespace diy::analysis {

namespace {
// Frames outside the list read as 0, so looking one frame ahead at the end of the data is allowed.
float Read(const std::vector<float>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(i)] : 0.0f;
}
}  // namespace

// The map is created once and only its contents change afterwards, so views handed out by
// changes() follow every later reset or restore.
Segmenter::Segmenter(std::shared_ptr<const AnalysisData> analysis)
    : analysis_(std::move(analysis)), changeMap_(std::make_shared<std::map<int, float>>()) {}

void Segmenter::Init() {
    state_ = State{};
    changeMap_->clear();
    changeIndexList_.clear();
}

void Segmenter::Init(const Segmenter& stored) {
    changeIndexList_ = stored.changeIndexList_;
    *changeMap_ = *stored.changeMap_;
}

float Segmenter::V(int i) const { return analysis_ ? Read(analysis_->magnitudeAvg(), i) : 0.0f; }
float Segmenter::S(int i) const { return analysis_ ? Read(analysis_->magnitudeSmooth(), i) : 0.0f; }

void Segmenter::Record(int key, float value) {
    // One change a frame and the list stays sorted: a repeated frame keeps its first value.
    if (changeMap_->count(key) != 0) return;
    (*changeMap_)[key] = value;
    changeIndexList_.insert(std::upper_bound(changeIndexList_.begin(), changeIndexList_.end(), key), key);
}

// Expects consecutive frames in ascending order, since stretches open and close on the step from
// previousDelta to d. A rise opens at 0.05 but closes below 0.04, so small wobbles between the two
// do not split it.
void Segmenter::DetectChanges(int i) {
    if (i < 0) return;
    State& st = state_;
    const float d = V(i + 1) - V(i);
    if (d >= 0.05f && st.previousDelta < 0.05f && !st.rising) {
        st.rising = true;
        st.riseStart = i;
    }
    if (d <= -0.08f && st.previousDelta > -0.08f && !st.falling) {
        st.falling = true;
        st.fallStart = i;
    }
    if (d < 0.04f && st.previousDelta > 0.04f && st.rising) {
        st.rising = false;
        st.riseEnd = i;
        int key = st.riseStart;
        float best = 0.0f;
        for (int a = st.riseStart; a < st.riseEnd; ++a) {
            const float s = S(a + 1) - S(a);
            if (s > best) {
                best = s;
                key = a;
            }
        }
        const float dx = static_cast<float>(st.riseEnd) * 0.1f - static_cast<float>(st.riseStart) * 0.1f;
        const float dy = V(st.riseEnd) - V(st.riseStart);
        const float distance = std::sqrt(dx * dx + dy * dy);
        // A rise that levels off needs less size than one that turns straight into a fall. From
        // frame 100 to 140 with the average up by 12, dx is 4 and the distance sqrt(16 + 144) =
        // 12.65: enough for 12, not for 22.
        const float limit = d > -0.04f ? 12.0f : 22.0f;
        if (distance > limit) Record(key, V(st.riseEnd));
    }
    if (d > -0.04f && st.previousDelta < -0.04f && st.falling) {
        st.falling = false;
        st.fallEnd = i;
        int key = st.fallStart;
        float best = 0.0f;
        for (int a = st.fallStart; a < st.fallEnd; ++a) {
            const float s = S(a + 1) - S(a);
            if (s < best) {
                best = s;
                key = a;
            }
        }
        const float dx = static_cast<float>(st.fallEnd) * 0.1f - static_cast<float>(st.fallStart) * 0.1f;
        const float dy = V(st.fallEnd) - V(st.fallStart);
        const float distance = std::sqrt(dx * dx + dy * dy);
        const float limit = d < 0.04f ? 15.0f : 22.0f;
        if (distance > limit) Record(key, -V(st.fallEnd));
    }
    st.previousDelta = d;
}

// First change at or after i, or the last one when i lies beyond it. With changes at 10, 50 and
// 90, 50 gives 50, 60 gives 90 and 100 gives 90.
int Segmenter::NextChangeIndex(int i) const {
    const auto& list = changeIndexList_;
    if (list.empty()) return 0;
    const auto it = std::lower_bound(list.begin(), list.end(), i);
    return it == list.end() ? list.back() : *it;
}

// Strictly before i, unlike the forward search: with the same list 50 gives 10. At or before the
// first change it returns that first change.
int Segmenter::PrevChangeIndex(int i) const {
    const auto& list = changeIndexList_;
    if (list.empty()) return 0;
    const auto it = std::lower_bound(list.begin(), list.end(), i);
    return it == list.begin() ? list.front() : *(it - 1);
}

// The empty check matters for frame 0, because the search also answers 0 when there are no
// changes.
bool Segmenter::IsChange(int i) const { return !changeMap_->empty() && NextChangeIndex(i) == i; }

float Segmenter::NextChange(int i) const {
    if (changeMap_->empty()) return 0.0f;
    const auto it = changeMap_->find(NextChangeIndex(i));
    return it == changeMap_->end() ? 0.0f : it->second;
}

float Segmenter::PrevChange(int i) const {
    if (changeMap_->empty()) return 0.0f;
    const auto it = changeMap_->find(PrevChangeIndex(i));
    return it == changeMap_->end() ? 0.0f : it->second;
}

Segmenter::State Segmenter::SaveState() const { return state_; }

// The indices must be the sorted keys of the changes; nothing here checks it, and the binary
// searches depend on it.
void Segmenter::LoadState(const State& state, std::vector<int> indices, std::map<int, float> changes) {
    state_ = state;
    changeIndexList_ = std::move(indices);
    *changeMap_ = std::move(changes);
}

}  // namespace diy::analysis
