/*
 * Copies curves, gradients and layer masks as declared fields and reads them from template JSON.
 * Each Read builds its result in a local value and assigns dst only once everything has been
 * accepted, so a failed read returns false and leaves the old value in place. The EnumNames
 * overloads pair the spellings of the modes with their values.
 */
#pragma once
// Field traits for engine/core/Curve.h types (AnimationCurve, Gradient, LayerMask) live here.
// Included at the end of TypeImpl.h, so every FieldTraits above is visible.
//
// JSON shapes a template may use:
//   AnimationCurve  [[time, value], [time, value, inTangent, outTangent], ...]
//                   or {"keys": [...], "preWrapMode": "Clamp|Loop|PingPong", "postWrapMode": ...}
//   Gradient        {"colorKeys": [{"color": <colour>, "time": t}, ...],
//                    "alphaKeys": [{"alpha": a, "time": t}, ...], "mode": "Blend|Fixed"}
//   LayerMask       a number (the bits) or a list of layer names

#include "engine/core/Curve.h"

namespace engine {

// The unnamed parameter only selects the overload. A new mode needs a higher array size as well:
// too small a size does not compile, and too large a one leaves an entry with a null name.
inline auto EnumNames(CurveWrapMode) {
    return std::array<std::pair<const char*, CurveWrapMode>, 3>{
        {{"Clamp", CurveWrapMode::Clamp}, {"Loop", CurveWrapMode::Loop}, {"PingPong", CurveWrapMode::PingPong}}};
}
inline auto EnumNames(GradientMode) {
    return std::array<std::pair<const char*, GradientMode>, 2>{
        {{"Blend", GradientMode::Blend}, {"Fixed", GradientMode::Fixed}}};
}

template <>
struct FieldTraits<AnimationCurve> {
    static const char* Name() { return "curve"; }
    // A curve holds plain values and no references to objects, so the CloneMap is not needed.
    static void Copy(AnimationCurve& dst, const AnimationCurve& src, const CloneMap&) { dst = src; }
    static bool Read(AnimationCurve& dst, const nlohmann::json& j, FieldReader& reader, std::string& error) {
        // Points at the whole value, or at its "keys" member when j is an object, so one loop
        // serves both shapes.
        const nlohmann::json* keys = &j;
        AnimationCurve out;
        if (j.is_object()) {
            auto it = j.find("keys");
            if (it == j.end()) {
                error = "curve needs \"keys\"";
                return false;
            }
            keys = &*it;
            // Read into out, not dst, so a later bad key cannot leave half a change behind. An
            // absent mode stays Clamp.
            if (j.contains("preWrapMode") &&
                !FieldTraits<CurveWrapMode>::Read(out.preWrapMode, j["preWrapMode"], reader, error)) {
                return false;
            }
            if (j.contains("postWrapMode") &&
                !FieldTraits<CurveWrapMode>::Read(out.postWrapMode, j["postWrapMode"], reader, error)) {
                return false;
            }
        }
        if (!keys->is_array()) {
            error = "expected a list of curve keys";
            return false;
        }
        std::vector<Keyframe> frames;
        for (std::size_t i = 0; i < keys->size(); ++i) {
            const nlohmann::json& k = (*keys)[i];
            // Tangents come as a pair or not at all, so a key of three numbers is refused.
            if (!k.is_array() || (k.size() != 2 && k.size() != 4)) {
                error = "curve key " + std::to_string(i) + ": expected [time, value] or [time, value, in, out]";
                return false;
            }
            // The zeros stand in for omitted tangents: [1, 5] becomes time 1, value 5, flat on
            // both sides.
            float v[4] = {0, 0, 0, 0};
            for (std::size_t n = 0; n < k.size(); ++n) {
                if (!k[n].is_number()) {
                    error = "curve key " + std::to_string(i) + ": expected numbers";
                    return false;
                }
                v[n] = k[n].get<float>();
            }
            frames.emplace_back(v[0], v[1], v[2], v[3]);
        }
        // SetKeys sorts, so a template may list keys in any order, and the last of several with
        // equal time wins. An empty list is accepted and gives a curve that evaluates to 0.
        out.SetKeys(std::move(frames));
        dst = std::move(out);
        return true;
    }
};

template <>
struct FieldTraits<Gradient> {
    static const char* Name() { return "gradient"; }
    static void Copy(Gradient& dst, const Gradient& src, const CloneMap&) { dst = src; }
    static bool Read(Gradient& dst, const nlohmann::json& j, FieldReader& reader, std::string& error) {
        if (!j.is_object()) {
            error = "expected a gradient object";
            return false;
        }
        std::vector<GradientColorKey> colors;
        std::vector<GradientAlphaKey> alphas;
        if (auto it = j.find("colorKeys"); it != j.end()) {
            if (!it->is_array()) {
                error = "colorKeys: expected a list";
                return false;
            }
            for (std::size_t i = 0; i < it->size(); ++i) {
                const nlohmann::json& k = (*it)[i];
                GradientColorKey key;
                // The contains() tests must come before k["time"]: operator[] on a const json
                // value requires the key to exist.
                if (!k.is_object() || !k.contains("color") || !k.contains("time") || !k["time"].is_number()) {
                    error = "colour key " + std::to_string(i) + ": expected {\"color\", \"time\"}";
                    return false;
                }
                // Any alpha in this colour has no effect on Gradient::Evaluate, which takes alpha
                // from the alpha keys alone.
                if (!FieldTraits<Color>::Read(key.color, k["color"], reader, error)) {
                    // Puts the key's index in front of the reader's own message, so the bad entry
                    // can be found in a long list.
                    error = "colour key " + std::to_string(i) + ": " + error;
                    return false;
                }
                key.time = k["time"].get<float>();
                colors.push_back(key);
            }
        }
        if (auto it = j.find("alphaKeys"); it != j.end()) {
            if (!it->is_array()) {
                error = "alphaKeys: expected a list";
                return false;
            }
            for (std::size_t i = 0; i < it->size(); ++i) {
                const nlohmann::json& k = (*it)[i];
                if (!k.is_object() || !k.contains("alpha") || !k.contains("time") || !k["alpha"].is_number() ||
                    !k["time"].is_number()) {
                    error = "alpha key " + std::to_string(i) + ": expected {\"alpha\", \"time\"}";
                    return false;
                }
                alphas.push_back({k["alpha"].get<float>(), k["time"].get<float>()});
            }
        }
        // Starts as the default gradient. A list that is absent or empty keeps its white or opaque
        // keys, and an absent mode stays Blend.
        Gradient out;
        if (!colors.empty()) out.SetColorKeys(std::move(colors));
        if (!alphas.empty()) out.SetAlphaKeys(std::move(alphas));
        if (j.contains("mode") && !FieldTraits<GradientMode>::Read(out.mode, j["mode"], reader, error)) return false;
        dst = std::move(out);
        return true;
    }
};

template <>
struct FieldTraits<LayerMask> {
    static const char* Name() { return "layer mask"; }
    static void Copy(LayerMask& dst, const LayerMask& src, const CloneMap&) { dst = src; }
    static bool Read(LayerMask& dst, const nlohmann::json& j, FieldReader&, std::string& error) {
        if (j.is_number_integer()) {
            // Read as a 64-bit value so that the range test sees the number before it is narrowed:
            // 4294967295 passes, while -2 and 4294967296 are refused. A number written with a
            // fraction, such as 3.0, is not an integer here and ends at the last error.
            const long long v = j.get<long long>();
            if (v < -1 || v > 0xFFFFFFFFLL) {
                error = "layer mask out of range";
                return false;
            }
            // -1 is the usual way of writing "every layer".
            dst = LayerMask(v == -1 ? 0xFFFFFFFFu : static_cast<std::uint32_t>(v));
            return true;
        }
        if (j.is_array()) {
            LayerMask mask;
            for (const auto& name : j) {
                if (!name.is_string()) {
                    error = "layer mask: expected layer names";
                    return false;
                }
                // Looked up while the template is read, so the game's SetLayerName calls must come
                // first. An unknown name fails the read, whereas LayerMask::GetMask would skip it.
                const int layer = LayerMask::NameToLayer(name.get<std::string>());
                if (layer < 0) {
                    error = "unknown layer '" + name.get<std::string>() + "'";
                    return false;
                }
                // ["Default", "UI"] gives 1 | 32 = 33 with the built-in names. Repeated names
                // change nothing, and an empty list yields a mask of no layers.
                mask.value |= 1u << layer;
            }
            dst = mask;
            return true;
        }
        error = "expected a layer mask (number or list of layer names)";
        return false;
    }
};

}  // namespace engine
