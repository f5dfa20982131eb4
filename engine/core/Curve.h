#pragma once
// engine/core/Curve.h — keyframed curves, colour gradients and layer masks.
//
// Plain values: copy them freely, no engine needed, any thread may read a value it owns.
//   AnimationCurve  keyframes (time, value, in/out tangents) evaluated with cubic Hermite pieces;
//                   before the first and after the last key the wrap modes apply.
//   Gradient        colour keys and alpha keys evaluated separately, blended or stepped.
//   LayerMask       a 32-bit mask of object layers, with the layer-name table (main thread).
// Templates read them through the field traits of engine/core/CurveFields.h.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// ---- AnimationCurve ------------------------------------------------------------------------

// What a curve does outside its keys.
enum class CurveWrapMode : std::uint8_t { Clamp, Loop, PingPong };

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    // Slopes (value per second) arriving at and leaving the key; an infinite slope makes the
    // segment hold the previous key's value (a step).
    float inTangent = 0.0f;
    float outTangent = 0.0f;
    constexpr Keyframe() = default;
    constexpr Keyframe(float t, float v, float in = 0.0f, float out = 0.0f)
        : time(t), value(v), inTangent(in), outTangent(out) {}
    bool operator==(const Keyframe&) const = default;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys are sorted by time; keys of equal time keep the last one given.
    explicit AnimationCurve(std::vector<Keyframe> keys);
    AnimationCurve(std::initializer_list<Keyframe> keys) : AnimationCurve(std::vector<Keyframe>(keys)) {}

    // A straight line between two keys.
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // The same value over a span.
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);
    // Flat tangents at both ends: slow in, slow out.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

    // The value at `time`; 0 for a curve without keys, the key's value for a single key.
    float Evaluate(float time) const;

    const std::vector<Keyframe>& Keys() const { return keys_; }
    // Replaces every key (sorted as in the constructor).
    void SetKeys(std::vector<Keyframe> keys);
    int Length() const { return static_cast<int>(keys_.size()); }
    // Adds a key in time order; returns its index, or -1 when a key already has that time.
    int AddKey(const Keyframe& key);
    int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
    // Removes the key at `index`; out of range does nothing.
    void RemoveKey(int index);
    // Replaces the key at `index` and returns its new index (keys stay sorted); -1 when out of range.
    int MoveKey(int index, const Keyframe& key);

    // Time of the first and the last key (0 without keys).
    float StartTime() const { return keys_.empty() ? 0.0f : keys_.front().time; }
    float EndTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

    CurveWrapMode preWrapMode = CurveWrapMode::Clamp;
    CurveWrapMode postWrapMode = CurveWrapMode::Clamp;

    bool operator==(const AnimationCurve&) const = default;

private:
    void Sort();
    std::vector<Keyframe> keys_;
};

// ---- Gradient ------------------------------------------------------------------------------

struct GradientColorKey {
    // The key's colour; Evaluate takes red, green and blue from here, alpha from the alpha keys.
    Color color = Color::White();
    float time = 0.0f;
    bool operator==(const GradientColorKey&) const = default;
};

struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;
    bool operator==(const GradientAlphaKey&) const = default;
};

// Blend interpolates between keys; Fixed takes the colour of the next key at or after the time.
enum class GradientMode : std::uint8_t { Blend, Fixed };

class Gradient {
public:
    // Opaque white from 0 to 1.
    Gradient();
    Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);

    // The colour at `time` (clamped to 0..1).
    Color Evaluate(float time) const;

    const std::vector<GradientColorKey>& ColorKeys() const { return colorKeys_; }
    const std::vector<GradientAlphaKey>& AlphaKeys() const { return alphaKeys_; }
    // Replaces both key lists (each sorted by time; an empty list means opaque white).
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    void SetColorKeys(std::vector<GradientColorKey> colorKeys);
    void SetAlphaKeys(std::vector<GradientAlphaKey> alphaKeys);

    GradientMode mode = GradientMode::Blend;

    bool operator==(const Gradient&) const = default;

private:
    std::vector<GradientColorKey> colorKeys_;
    std::vector<GradientAlphaKey> alphaKeys_;
};

// ---- LayerMask -----------------------------------------------------------------------------

// Layers 0..31 of GameObject::Layer(). Built-in names: 0 "Default", 1 "TransparentFX",
// 2 "Ignore Raycast", 4 "Water", 5 "UI"; the game names the others with SetLayerName.
struct LayerMask {
    std::uint32_t value = 0;

    constexpr LayerMask() = default;
    constexpr explicit LayerMask(std::uint32_t bits) : value(bits) {}
    static constexpr LayerMask Everything() { return LayerMask(0xFFFFFFFFu); }
    static constexpr LayerMask Nothing() { return LayerMask(0u); }

    // True when the layer's bit is set; false for a layer outside 0..31.
    constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value >> layer) & 1u; }
    // The mask of the named layers; unknown names add nothing.
    static LayerMask GetMask(std::initializer_list<std::string> names);
    static LayerMask GetMask(const std::vector<std::string>& names);
    // The layer of that name, or -1.
    static int NameToLayer(const std::string& name);
    // The name of a layer, empty when unnamed or out of range.
    static std::string LayerToName(int layer);
    // Names a layer (empty clears it); out of range is logged and ignored.
    static void SetLayerName(int layer, const std::string& name);
    // Back to the built-in names only.
    static void ResetLayerNames();

    bool operator==(const LayerMask&) const = default;
};

}  // namespace engine
