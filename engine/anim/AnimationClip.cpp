/*
 * Holds keyframe curves and timed events as one clip, and builds such clips from JSON.
 * LoadFromJson parses text and passes it to FromJson, which fills the clip through SetCurve and
 * AddEvent, so loaded and hand-built clips keep the same rules: one curve per binding, events in
 * time order. Players read the curves through a rig and call FireEvents with the stretch of time
 * they have just passed. A load either yields a complete clip or logs the reason and returns null.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/anim/internal/Rig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<AnimationClip> AnimationClip::Create(const std::string& name) {
    auto c = std::make_shared<AnimationClip>();
    c->SetName(name);
    return c;
}

// Path, type and property together identify a curve, so setting the same three again replaces it
// in place and keeps its position in the list.
void AnimationClip::SetCurve(const std::string& path, const std::string& type, const std::string& property,
                             AnimationCurve curve) {
    const CurveBinding binding{path, type, property};
    auto it = std::find_if(curves_.begin(), curves_.end(), [&](const Curve& c) { return c.binding == binding; });
    if (curve.Length() == 0) {
        if (it != curves_.end()) curves_.erase(it);
    } else if (it != curves_.end()) {
        it->curve = std::move(curve);
    } else {
        curves_.push_back({binding, std::move(curve)});
    }
    // The count moves even if an empty curve matched nothing, so a changed version does not prove
    // that the content differs.
    ++version_;
}

void AnimationClip::ClearCurves() {
    curves_.clear();
    ++version_;
}

float AnimationClip::Length() const {
    // A negative length_ means not set, while 0 is a real length. When unset, the end is worked
    // out on each call: a last key at 0.8 and an event at 1.0 give 1.0.
    if (length_ >= 0.0f) return length_;
    float end = 0.0f;
    for (const Curve& c : curves_) end = std::max(end, c.curve.EndTime());
    for (const AnimationEvent& e : events_) end = std::max(end, e.time);
    return end;
}

void AnimationClip::AddEvent(AnimationEvent event) {
    // upper_bound places a new event after those with the same time, so simultaneous events fire
    // in the order they were added.
    auto it = std::upper_bound(events_.begin(), events_.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    events_.insert(it, std::move(event));
    ++version_;
}

void AnimationClip::FireEvents(GameObject& target, float from, float to) const {
    if (events_.empty() || to < from) return;
    Ref<GameObject> ref(&target);
    for (const AnimationEvent& e : events_) {
        // The window excludes its start and includes its end, so consecutive windows share no
        // event: one at 0.5 fires in (0.4, 0.5] and not again in (0.5, 0.6]. An event at exactly 0
        // needs a negative from. An event with a negative time is never due.
        const bool due = from < 0.0f ? (e.time >= 0.0f && e.time <= to) : (e.time > from && e.time <= to);
        if (!due) continue;
        // An earlier receiver may have destroyed the target, so it is tested before each message.
        if (!ref) return;
        if (!ref->SendMessage(e.functionName, e.argument)) {
            Log::Warning("[anim] animation event has no receiver: " + Name() + " (" + e.functionName + " on " +
                         ref->Name() + ")");
        }
    }
}

// The rig lives only for this call, and time is passed on as given, without applying the clip's
// wrap mode or loop flag.
void AnimationClip::SampleAnimation(GameObject& root, float time) const {
    anim_detail::Rig rig(root);
    rig.BeginPose();
    rig.BeginLayer();
    rig.Add(*this, time, 1.0f);
    rig.EndLayer(1.0f);
    rig.Apply();
}

namespace {

bool Fail(const std::string& what, const std::string& detail) {
    Log::Error("[anim] bad animation clip: " + what + " (" + detail + ")");
    return false;
}

// Fills out only when every key is valid; otherwise error names the first bad key and out is
// untouched.
bool ReadKeys(const nlohmann::json& keys, AnimationCurve& out, std::string& error) {
    if (!keys.is_array()) {
        error = "keys must be a list";
        return false;
    }
    std::vector<Keyframe> frames;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const auto& k = keys[i];
        if (!k.is_array() || (k.size() != 2 && k.size() != 4)) {
            error = "key " + std::to_string(i) + " must be [time, value] or [time, value, in, out]";
            return false;
        }
        // Missing tangents stay 0, so [0.5, 2] becomes a key at 0.5 with value 2 and flat
        // tangents.
        float v[4] = {0, 0, 0, 0};
        for (std::size_t n = 0; n < k.size(); ++n) {
            if (!k[n].is_number()) {
                error = "key " + std::to_string(i) + " must hold numbers";
                return false;
            }
            v[n] = k[n].get<float>();
        }
        frames.emplace_back(v[0], v[1], v[2], v[3]);
    }
    out.SetKeys(std::move(frames));
    return true;
}

}  // namespace

std::shared_ptr<AnimationClip> AnimationClip::FromJson(const nlohmann::json& j, const std::string& what) {
    if (!j.is_object()) {
        Fail(what, "expected an object");
        return nullptr;
    }
    auto clip = Create(j.value("name", what));
    try {
        // A negative number here has the same effect as leaving the length out.
        if (j.contains("length")) clip->length_ = j.at("length").get<float>();
        clip->loop = j.value("loop", false);
        clip->frameRate = j.value("frameRate", 60.0f);
        if (j.contains("wrapMode")) {
            const std::string mode = j.at("wrapMode").get<std::string>();
            static const std::pair<const char*, AnimationWrapMode> modes[] = {
                {"Default", AnimationWrapMode::Default}, {"Once", AnimationWrapMode::Once},
                {"Loop", AnimationWrapMode::Loop},       {"PingPong", AnimationWrapMode::PingPong},
                {"ClampForever", AnimationWrapMode::ClampForever}};
            auto it = std::find_if(std::begin(modes), std::end(modes), [&](const auto& m) { return mode == m.first; });
            if (it == std::end(modes)) {
                Fail(what, "unknown wrapMode '" + mode + "'");
                return nullptr;
            }
            clip->wrapMode = it->second;
        }
        if (j.contains("curves")) {
            const auto& curves = j.at("curves");
            if (!curves.is_array()) {
                Fail(what, "curves must be a list");
                return nullptr;
            }
            for (std::size_t i = 0; i < curves.size(); ++i) {
                const auto& c = curves[i];
                if (!c.is_object() || !c.contains("type") || !c.contains("property") || !c.contains("keys")) {
                    Fail(what, "curve " + std::to_string(i) + " needs type, property and keys");
                    return nullptr;
                }
                AnimationCurve curve;
                std::string error;
                if (!ReadKeys(c.at("keys"), curve, error)) {
                    Fail(what, "curve " + std::to_string(i) + ": " + error);
                    return nullptr;
                }
                // A later entry with the same binding replaces the earlier one, and an empty key
                // list removes it.
                clip->SetCurve(c.value("path", ""), c.at("type").get<std::string>(), c.at("property").get<std::string>(),
                               std::move(curve));
            }
        }
        if (j.contains("events")) {
            for (const auto& e : j.at("events")) {
                AnimationEvent ev;
                ev.time = e.at("time").get<float>();
                ev.functionName = e.at("function").get<std::string>();
                if (e.contains("int")) {
                    const auto number = JsonInteger<int>(e.at("int"));
                    if (!number) {
                        Fail(what, "event int: " + JsonExcerpt(e.at("int")) + " is not a whole number in range");
                        return nullptr;
                    }
                    ev.argument = *number;
                }
                // When an event gives several arguments the last one tested wins: string over
                // float over int.
                if (e.contains("float")) ev.argument = e.at("float").get<float>();
                if (e.contains("string")) ev.argument = e.at("string").get<std::string>();
                clip->AddEvent(std::move(ev));
            }
        }
    } catch (const nlohmann::json::exception& e) {
        // Wrong value types and missing event keys end up here, as the JSON library reports them
        // by throwing. The partly filled clip is dropped.
        Fail(what, e.what());
        return nullptr;
    }
    return clip;
}

std::shared_ptr<AnimationClip> AnimationClip::LoadFromJson(const std::string& text, const std::string& what) {
    std::string error;
    const std::optional<nlohmann::json> j = ParseJson(text, &error);
    if (!j) {
        Fail(what, error);
        return nullptr;
    }
    auto clip = FromJson(*j, what);
    // The path is set only here, so clips built through FromJson directly, such as those embedded
    // in a controller, do not get one.
    if (clip) clip->SetPath(what);
    return clip;
}

}  // namespace engine
