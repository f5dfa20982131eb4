/*
 * Evaluates keyframe curves and colour gradients, and translates layer names to mask bits.
 * Evaluation walks keys in time order, so every way of setting keys keeps them sorted; curves also
 * drop keys of equal time, while gradients keep them. AnimationCurve::Evaluate first folds the
 * time into the key range with WrapTime, then blends the segment around it. Layer names live in
 * one process-wide table behind LayerNames().
 */
#include "engine/core/Curve.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

// ---- AnimationCurve ------------------------------------------------------------------------

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) { Sort(); }

void AnimationCurve::Sort() {
    // The sort must be stable, since the loop below relies on equal times staying in the order
    // given: (1, 5), (0, 2), (1, 7) becomes (0, 2), (1, 7). Unique times also keep dt in Evaluate
    // from being zero.
    std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    // Of keys with the same time the last one given wins.
    std::vector<Keyframe> unique;
    unique.reserve(keys_.size());
    for (const Keyframe& k : keys_) {
        if (!unique.empty() && unique.back().time == k.time) {
            unique.back() = k;
        } else {
            unique.push_back(k);
        }
    }
    keys_ = std::move(unique);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times would divide by zero below, so the result is a single key and valueEnd is
    // dropped.
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    // Only the two tangents facing the segment carry the slope, as Evaluate never reads the outer
    // ones. From (0, 0) to (2, 10) the slope is 5, and time 1 gives 5.
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve({Keyframe(timeStart, valueStart, 0.0f, slope), Keyframe(timeEnd, valueEnd, slope, 0.0f)});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve({Keyframe(timeStart, value), Keyframe(timeEnd, value)});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    // Keyframe's default tangents of 0 make the ease: from 0 to 10, a quarter of the way in time
    // gives about 1.56, not 2.5.
    return AnimationCurve({Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)});
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    keys_ = std::move(keys);
    Sort();
}

int AnimationCurve::AddKey(const Keyframe& key) {
    auto it = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    // The existing key is left unchanged, whereas MoveKey overwrites a key it lands on.
    if (it != keys_.end() && it->time == key.time) return -1;
    it = keys_.insert(it, key);
    return static_cast<int>(it - keys_.begin());
}

void AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= Length()) return;
    keys_.erase(keys_.begin() + index);
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
    if (index < 0 || index >= Length()) return -1;
    // Erased before the search, so the key cannot collide with its own old time. Landing on
    // another key's time replaces that key and shortens the curve: with keys at 0, 1 and 2, moving
    // index 0 to time 2 leaves 1 and 2 and returns 1.
    keys_.erase(keys_.begin() + index);
    auto it = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    if (it != keys_.end() && it->time == key.time) {
        *it = key;
    } else {
        it = keys_.insert(it, key);
    }
    return static_cast<int>(it - keys_.begin());
}

namespace {

float WrapTime(float t, float start, float end, CurveWrapMode mode) {
    const float span = end - start;
    if (span <= 0.0f) return start;
    switch (mode) {
        case CurveWrapMode::Clamp:
            return std::clamp(t, start, end);
        case CurveWrapMode::Loop: {
            // fmod keeps the sign of its first argument, hence the correction: on 0..2, -0.5
            // leaves -0.5 and becomes 1.5.
            float r = std::fmod(t - start, span);
            if (r < 0.0f) r += span;
            return start + r;
        }
        case CurveWrapMode::PingPong: {
            // One period runs forth and back, so it is twice the span. On 0..2, time 3 is on the
            // way back and gives 4 - 3 = 1.
            float r = std::fmod(t - start, 2.0f * span);
            if (r < 0.0f) r += 2.0f * span;
            return start + (r <= span ? r : 2.0f * span - r);
        }
    }
    return std::clamp(t, start, end);
}

}  // namespace

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (keys_.size() == 1) return keys_.front().value;
    const float start = keys_.front().time;
    const float end = keys_.back().time;
    float t = time;
    // Times inside the range, both ends included, are not wrapped. With Loop on 0..2, time 2 gives
    // the last key's value but time 4 the first key's.
    if (t < start) t = WrapTime(t, start, end, preWrapMode);
    if (t > end) t = WrapTime(t, start, end, postWrapMode);
    // Catches NaN, which fails both comparisons above, and infinite times under Loop or PingPong,
    // where fmod returns NaN. Clamp has already turned infinities into an end of the range.
    if (!std::isfinite(t)) return keys_.front().value;

    // The segment [k0, k1] with k0.time <= t < k1.time (the last key closes the last segment).
    auto it = std::upper_bound(keys_.begin(), keys_.end(), t, [](float v, const Keyframe& k) { return v < k.time; });
    if (it == keys_.end()) return keys_.back().value;
    if (it == keys_.begin()) return keys_.front().value;
    const Keyframe& k1 = *it;
    const Keyframe& k0 = *(it - 1);
    const float dt = k1.time - k0.time;
    // An infinite slope would turn the sum below into infinity or NaN, so the segment holds its
    // left value.
    if (!std::isfinite(k0.outTangent) || !std::isfinite(k1.inTangent)) return k0.value;
    // s runs from 0 to 1 within the segment. Tangents are slopes per second, so they are scaled by
    // dt to match.
    const float s = (t - k0.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

// ---- Gradient ------------------------------------------------------------------------------

Gradient::Gradient()
    : colorKeys_{{Color::White(), 0.0f}, {Color::White(), 1.0f}}, alphaKeys_{{1.0f, 0.0f}, {1.0f, 1.0f}} {}

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    SetColorKeys(std::move(colorKeys));
    SetAlphaKeys(std::move(alphaKeys));
}

void Gradient::SetColorKeys(std::vector<GradientColorKey> colorKeys) {
    // Keys of equal time all stay, in the order given, which allows a hard edge: with red then
    // blue at 0.5, time 0.5 gives red and anything just after starts from blue.
    std::stable_sort(colorKeys.begin(), colorKeys.end(),
                     [](const GradientColorKey& a, const GradientColorKey& b) { return a.time < b.time; });
    colorKeys_ = std::move(colorKeys);
}

void Gradient::SetAlphaKeys(std::vector<GradientAlphaKey> alphaKeys) {
    std::stable_sort(alphaKeys.begin(), alphaKeys.end(),
                     [](const GradientAlphaKey& a, const GradientAlphaKey& b) { return a.time < b.time; });
    alphaKeys_ = std::move(alphaKeys);
}

namespace {

// Interpolates a sorted key list: `get` reads a key's value, `lerp` mixes two values.
template <typename Key, typename Value, typename Get, typename Mix>
Value EvaluateKeys(const std::vector<Key>& keys, float t, GradientMode mode, Value fallback, Get get, Mix mix) {
    if (keys.empty()) return fallback;
    if (t <= keys.front().time) return get(keys.front());
    if (t >= keys.back().time) return get(keys.back());
    for (std::size_t i = 1; i < keys.size(); ++i) {
        // Stops at the first key at or after t, so t lies between keys i - 1 and i. With keys at
        // 0.2 and 0.6, t = 0.3 blends with f = 0.25.
        if (t > keys[i].time) continue;
        if (mode == GradientMode::Fixed) return get(keys[i]);
        const float span = keys[i].time - keys[i - 1].time;
        const float f = span > 0.0f ? (t - keys[i - 1].time) / span : 1.0f;
        return mix(get(keys[i - 1]), get(keys[i]), f);
    }
    return get(keys.back());
}

}  // namespace

Color Gradient::Evaluate(float time) const {
    // NaN and both infinities count as 0. Colour and alpha are then looked up separately, since
    // their keys need not share times.
    const float t = std::isfinite(time) ? std::clamp(time, 0.0f, 1.0f) : 0.0f;
    const Color rgb = EvaluateKeys(
        colorKeys_, t, mode, Color::White(), [](const GradientColorKey& k) { return k.color; },
        [](const Color& a, const Color& b, float f) {
            return Color(a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f, 1.0f);
        });
    const float alpha = EvaluateKeys(
        alphaKeys_, t, mode, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; },
        [](float a, float b, float f) { return a + (b - a) * f; });
    return {rgb.r, rgb.g, rgb.b, alpha};
}

// ---- LayerMask -----------------------------------------------------------------------------

namespace {

// Returns the table itself, so SetLayerName writes through the reference. Slots without a name,
// such as 3 at first, hold an empty string.
std::array<std::string, 32>& LayerNames() {
    static std::array<std::string, 32> names = [] {
        std::array<std::string, 32> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}

}  // namespace

LayerMask LayerMask::GetMask(std::initializer_list<std::string> names) {
    return GetMask(std::vector<std::string>(names));
}

LayerMask LayerMask::GetMask(const std::vector<std::string>& names) {
    LayerMask mask;
    for (const std::string& name : names) {
        const int layer = NameToLayer(name);
        // With the built-in names, "Water" and "UI" give 16 | 32 = 48.
        if (layer >= 0) mask.value |= 1u << layer;
    }
    return mask;
}

int LayerMask::NameToLayer(const std::string& name) {
    // Without this test an empty name would match the first unnamed slot.
    if (name.empty()) return -1;
    const auto& names = LayerNames();
    for (int i = 0; i < 32; ++i) {
        // Names are not kept unique, so if two layers share one, the lowest number is returned.
        if (names[static_cast<std::size_t>(i)] == name) return i;
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= 32) return {};
    return LayerNames()[static_cast<std::size_t>(layer)];
}

void LayerMask::SetLayerName(int layer, const std::string& name) {
    if (layer < 0 || layer >= 32) {
        Log::Error("[core] cannot name layer: " + std::to_string(layer) + " (layers are 0..31)");
        return;
    }
    LayerNames()[static_cast<std::size_t>(layer)] = name;
}

void LayerMask::ResetLayerNames() {
    auto& names = LayerNames();
    // Clearing first drops names the game has set. The list below repeats the one in LayerNames(),
    // so a change to either must be made in both.
    for (auto& n : names) n.clear();
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
}

}  // namespace engine
